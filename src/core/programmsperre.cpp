#include "core/programmsperre.h"
#include <QDir>
#include <QLockFile>

namespace PW {

Programmsperre::Programmsperre(const QString& ordner) : m_datei(std::make_unique<QLockFile>(Dateiname(ordner)))
{
    // A copy of the program runs for hours: its lock never goes stale by age, only when
    // the process that it names is gone.
    m_datei->setStaleLockTime(0);
    if (!m_datei->tryLock(0)) m_belegt = m_datei->error() == QLockFile::LockFailedError;
}

Programmsperre::~Programmsperre() = default;   // QLockFile removes its file when it holds it

bool Programmsperre::gehalten() const { return m_datei->isLocked(); }

QString Programmsperre::Dateiname(const QString& ordner)
{
    return QDir(ordner).filePath(QStringLiteral("Pfiffwerk.LCK"));
}

} // namespace PW
