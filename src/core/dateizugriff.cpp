#include "core/dateizugriff.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <algorithm>
#include <limits>

namespace DATEI {

namespace {
FEHLER::Fehler fehler(int n) { return {n, FEHLER::Beschreibung(n)}; }

// Qt reports a full disk as a plain write error; its text and the free space tell it apart.
int schreibfehler(const QSaveFile& f, const QString& pfad, qint64 groesse)
{
    // A short write may come without any error set.
    int n = FEHLER::AusDateifehler(f.error(), pfad, true);
    if (n == FEHLER::Kein) n = FEHLER::GeraetEA;
    if (n != FEHLER::GeraetEA) return n;
    if (f.errorString() == qt_error_string(ENOSPC)) return FEHLER::DatentraegerVoll;
    const QStorageInfo platz(QFileInfo(pfad).absolutePath());
    if (platz.isValid() && platz.bytesAvailable() >= 0 && platz.bytesAvailable() < groesse + 4096)
        return FEHLER::DatentraegerVoll;
    return n;
}
} // namespace

FEHLER::Fehler GanzLesen(const QString& Pfad, QByteArray& bytes, qint64 maxGroesse)
{
    bytes.clear();
    if (Pfad.isEmpty()) return fehler(FEHLER::DateinameFalsch);
    const QFileInfo fi(Pfad);
    if (!fi.exists() || fi.isDir()) return fehler(FEHLER::AusDateifehler(QFileDevice::OpenError, Pfad));
    QFile f(Pfad);
    if (!f.open(QIODevice::ReadOnly)) return fehler(FEHLER::AusDateifehler(f.error(), Pfad));
    if (f.size() > maxGroesse) return fehler(FEHLER::KeinSpeicher);
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        bytes.clear();
        return fehler(FEHLER::AusDateifehler(f.error(), Pfad));
    }
    if (bytes.size() > maxGroesse) {
        bytes.clear();
        return fehler(FEHLER::KeinSpeicher);
    }
    return {};
}

FEHLER::Fehler GanzSchreiben(const QString& Pfad, const QByteArray& bytes)
{
    if (Pfad.isEmpty()) return fehler(FEHLER::DateinameFalsch);
    if (QFileInfo(Pfad).isDir()) return fehler(FEHLER::PfadZugriff);
    QSaveFile f(Pfad);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return fehler(FEHLER::AusDateifehler(f.error(), Pfad, true));
    if (f.write(bytes) != bytes.size()) {
        const int n = schreibfehler(f, Pfad, bytes.size());
        f.cancelWriting();
        return fehler(n);
    }
    if (!f.commit()) return fehler(schreibfehler(f, Pfad, bytes.size()));
    return {};
}

FEHLER::Fehler Kopieren(const QString& Quelle, const QString& Ziel)
{
    QByteArray bytes;
    if (auto f = GanzLesen(Quelle, bytes, std::numeric_limits<qint64>::max() / 2)) return f;
    return GanzSchreiben(Ziel, bytes);
}

QString BackUpName(const QString& Pfad)
{
    const qsizetype trenner = std::max(Pfad.lastIndexOf(u'/'), Pfad.lastIndexOf(u'\\'));
    const qsizetype punkt = Pfad.lastIndexOf(u'.');
    const QString ohne = punkt > trenner ? Pfad.left(punkt) : Pfad;
    return ohne + QStringLiteral(".BAK");
}

bool SelbeDatei(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
#ifdef Q_OS_WIN
    return fa.absoluteFilePath().compare(fb.absoluteFilePath(), Qt::CaseInsensitive) == 0;
#else
    return fa.absoluteFilePath() == fb.absoluteFilePath();
#endif
}

} // namespace DATEI
