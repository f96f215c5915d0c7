#include "platform/programmsperre.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace PW {

namespace {

// Whether a lock file names a copy on another computer. The lock file class writes one line
// each for the process number, the program, the computer's name and (since long) the
// computer's identity and its boot; the identity, where both sides know it, outranks the
// name, as the lock file class itself decides, so that a computer that was renamed still
// knows its own lock file. The computer's name is left in `rechner`.
bool andererRechner(const QString& datei, QString& rechner)
{
    QFile f(datei);
    // Only a regular file is read, and no more of it than a lock file holds.
    if (!QFileInfo(datei).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> zeilen = f.read(4096).split('\n');
    bool zahl = false;
    if (zeilen.value(0).trimmed().toLongLong(&zahl) <= 0 || !zahl) return false;   // names no process at all
    rechner = QString::fromUtf8(zeilen.value(2).trimmed());
    const QByteArray id = zeilen.value(3).trimmed();
    const QByteArray eigeneId = QSysInfo::machineUniqueId();
    if (!id.isEmpty() && !eigeneId.isEmpty()) return id != eigeneId;
    return !rechner.isEmpty() && rechner != QSysInfo::machineHostName();
}

} // namespace

Programmsperre::Programmsperre(const QString& ordner)
    : m_ordner(ordner), m_datei(std::make_unique<QLockFile>(Dateiname(ordner)))
{
    // A copy of the program runs for hours: its lock never goes stale by age, only when
    // the process that it names is gone.
    m_datei->setStaleLockTime(0);
    ordnerSperren();
    if (m_stand == Stand::Belegt) return;   // the copy that runs here keeps its lock file as it is
    // Something else by the lock file's name (a folder, a pipe) is never opened: the lock
    // file class would wait on a pipe for ever. The folder's own lock holds it alone then.
    const QFileInfo datei(Dateiname(ordner));
    if (datei.exists() && !datei.isFile()) return;
    if (!m_datei->tryLock(0) && m_datei->error() == QLockFile::LockFailedError) vorhandeneDateiPruefen();
}

Programmsperre::~Programmsperre()
{
    // The lock file goes first: a copy that finds the folder's lock free must neither find
    // a file that still names this process nor have its own file removed by this one's end.
    m_datei.reset();
    ordnerFreigeben();
}

void Programmsperre::vorhandeneDateiPruefen()
{
    const QString datei = Dateiname(m_ordner);
    if (andererRechner(datei, m_rechner)) {
        m_stand = Stand::Fremd;
        m_seit = QFileInfo(datei).lastModified();
        return;
    }
    // The lock file is this computer's (or names nobody). While this process holds the
    // folder's own lock, no copy runs here, whatever the file says: the process it names
    // has ended, and its number may since belong to another program, even to a copy of
    // this one on another folder. Without that lock the file is all there is to go by.
    if (!m_ordnerGehalten) {
        m_stand = Stand::Belegt;
        return;
    }
    // Where the file cannot be removed (a folder that cannot be written) the folder's own
    // lock holds it alone.
    if (m_datei->removeStaleLockFile()) m_datei->tryLock(0);
}

void Programmsperre::uebernehmen()
{
    if (m_stand != Stand::Fremd) return;
    m_stand = Stand::Frei;
    m_datei->removeStaleLockFile();
    if (m_datei->tryLock(0) || m_datei->error() != QLockFile::LockFailedError) return;
    // The file is still in the way: its copy still holds it (a share that passes the lock
    // on), or another copy took the folder just now. In a folder that cannot be written the
    // start goes on, as nothing can be saved there either.
    if (QFileInfo(m_ordner).isWritable()) m_stand = Stand::Belegt;
}

bool Programmsperre::gehalten() const
{
    return m_stand == Stand::Frei && (m_ordnerGehalten || m_datei->isLocked());
}

QString Programmsperre::Dateiname(const QString& ordner)
{
    return QDir(ordner).filePath(QStringLiteral("Pfiffwerk.LCK"));
}

#ifdef Q_OS_UNIX
// The system's lock on the folder itself: it needs neither free space nor write access,
// and it ends with the process however that ends. It is not handed on to programs this
// one starts (the system's text editor), which could outlive it.
void Programmsperre::ordnerSperren()
{
    const int handle = ::open(QFile::encodeName(m_ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;   // a folder that cannot be opened offers no lock of its own
    int r;
    do {
        r = ::flock(handle, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        m_ordnerHandle = handle;
        m_ordnerGehalten = true;
        return;
    }
    const int fehler = errno;
    ::close(handle);
    // Only a lock that another process holds means a running copy. A file system without
    // this lock (some network shares refuse it on a folder) leaves the lock file to decide.
    if (fehler == EWOULDBLOCK) m_stand = Stand::Belegt;
}

void Programmsperre::ordnerFreigeben()
{
    if (m_ordnerHandle >= 0) ::close(m_ordnerHandle);
    m_ordnerHandle = -1;
    m_ordnerGehalten = false;
}
#else
// Elsewhere the lock file decides alone.
void Programmsperre::ordnerSperren() {}
void Programmsperre::ordnerFreigeben() {}
#endif

} // namespace PW
