#include "core/dateizugriff.h"
#include "core/cp1252.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <algorithm>
#include <utility>
#ifdef Q_OS_UNIX
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#else
#include <QDateTime>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>
#include <system_error>
#endif

namespace DATEI {

namespace {
FEHLER::Fehler fehler(int n) { return {n, FEHLER::Beschreibung(n)}; }

// The one refusal of something that is no file, for readers and writers alike: it names the
// file as the user gave it. A writer meeting a folder tells the system's cause instead.
FEHLER::Fehler keineDatei(const QString& pfad)
{
    return {FEHLER::KeineTextdatei, FEHLER::KeineTextdateiText(QDir::toNativeSeparators(pfad))};
}

std::function<void(const QString&, QByteArray&)> g_lesenBeobachter;

std::function<bool(const QString&)> g_schreibPruefer;

std::function<int(const QString&)> g_schreibUrsache;

bool g_unbenannt = true;

// A failure of writing the file at pfad names it in its messages; the refusal of something
// that is no file names it in its own text already.
FEHLER::Fehler benannt(FEHLER::Fehler f, const QString& pfad)
{
    if (f && f.nummer != FEHLER::KeineTextdatei) f.datei = QDir::toNativeSeparators(pfad);
    return f;
}

#ifdef Q_OS_UNIX
// A file whose owner took the owner's own write right away is kept, whoever writes: root too,
// whom the system lets write any file, and a user whom the group's or others' rights would let
// write it. Files copied from a CD come so, and so does a file its owner protected on purpose.
bool schreibgeschuetzt(const struct stat& st) { return !(st.st_mode & S_IWUSR); }
#else
bool schreibgeschuetzt(const QFileInfo& fi) { return !fi.permissions().testFlag(QFileDevice::WriteOwner); }
#endif

// What stands at a path once links are followed.
enum class Art { Nichts, Datei, Ordner, Anderes };

Art artVon(const QString& pfad)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) == 0)
        return S_ISREG(st.st_mode) ? Art::Datei : S_ISDIR(st.st_mode) ? Art::Ordner : Art::Anderes;
    // A link that leads round in a circle is there, though no file is behind it.
    return errno == ELOOP ? Art::Anderes : Art::Nichts;
#else
    QFileInfo fi(pfad);
    if (fi.exists()) return fi.isFile() ? Art::Datei : fi.isDir() ? Art::Ordner : Art::Anderes;
    for (int i = 0; i < 40 && fi.isSymLink(); ++i) fi.setFile(fi.symLinkTarget());
    return fi.isSymLink() ? Art::Anderes : Art::Nichts;
#endif
}

// The name of a temporary file beside the target: short, so that it fits beside any name the
// file system allows, and plain to a user who finds one left after a power cut.
QString temporaererName()
{
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral(".pfiffwerk-");
    for (int i = 0; i < 6; ++i) name += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(36)]);
    return name + QStringLiteral(".tmp");
}

// Whether a name is one that this routine gives its temporary files: ".pfiffwerk-", six
// letters or digits (of either case: the portable path's names have both), ".tmp".
bool istTemporaererName(QByteArrayView name)
{
    static constexpr QByteArrayView anfang(".pfiffwerk-"), ende(".tmp");
    if (name.size() != anfang.size() + 6 + ende.size() || !name.startsWith(anfang) || !name.endsWith(ende)) return false;
    const QByteArrayView mitte = name.sliced(anfang.size(), 6);
    return std::all_of(mitte.begin(), mitte.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A temporary file left by a save that never ended (a kill, a power cut where a file system
// has no unnamed files) is removed by a later save into its folder once nobody has written to
// it for this long: a save in progress in another copy writes its file far more often.
constexpr int kUebrigNachSekunden = 3600;

#ifdef Q_OS_UNIX
// The new file takes the owner, group and access rights of the file it stands in for, as far
// as the system lets it: root keeps the owner, a member of the file's group keeps the group.
// Where the system refuses (a user who is neither, a file system without owners), the new
// file stays the writer's own, as any file the writer makes. Only the read, write and run bits
// are carried (a set-ID bit is not the writer's to hand on), and they are set after the owner,
// so that no change of owner takes any of them away again.
bool besitzUndRechteUebernehmen(int fd, const struct stat& vorbild)
{
    if (::fchown(fd, vorbild.st_uid, vorbild.st_gid) != 0) ::fchown(fd, uid_t(-1), vorbild.st_gid);
    return ::fchmod(fd, vorbild.st_mode & 0777) == 0;
}
#endif

// The one way a file is written. The bytes go into a temporary file in the target's folder,
// unnamed where the file system offers that (a program that is killed leaves nothing), else
// under a short name of its own; every piece is checked, and only a file that is complete on
// disk takes the target's place, with the old file's owner, group and access rights (those of
// its model instead, where one is given: a backup's are its file's). A target whose owner
// write-protected it is not replaced, whoever writes, nor one the writer may not write (but for
// an older backup, which goes with its folder), nor anything that is no regular file (a device,
// a FIFO, a socket, a folder, a link that leads round in a circle): a save through a link
// writes the linked file and keeps the link.
class Schreibvorgang {
public:
    explicit Schreibvorgang(const QString& pfad, const QFile* vorbild = nullptr) : m_pfad(pfad), m_vorbild(vorbild) {}
    ~Schreibvorgang() { aufgeben(); }
    Schreibvorgang(const Schreibvorgang&) = delete;
    Schreibvorgang& operator=(const Schreibvorgang&) = delete;

    FEHLER::Fehler oeffnen()
    {
#ifdef SIGXFSZ
        // A write past a file-size limit then fails like one on a full disk and is reported
        // as such, instead of the signal ending the program with the user's work.
        static const bool signalAus = (std::signal(SIGXFSZ, SIG_IGN), true);
        Q_UNUSED(signalAus);
#endif
        if (m_pfad.isEmpty()) return fehler(FEHLER::DateinameFalsch);
        if (!anlegen()) {
            const FEHLER::Fehler f = ergebnis();
            aufgeben();
            return f;
        }
        return {};
    }

    // False once a piece could not be written; the rest is then not tried.
    bool schreiben(QByteArrayView teil)
    {
        if (m_fehlgeschlagen) return false;
        if (g_schreibPruefer && !g_schreibPruefer(m_pfad)) return scheitern(0, teil.size());
        if (g_schreibUrsache)
            if (const int ursache = g_schreibUrsache(m_pfad)) return scheitern(ursache, teil.size());
#ifdef Q_OS_UNIX
        const char* p = teil.data();
        qsizetype rest = teil.size();
        while (rest > 0) {
            const ssize_t n = ::write(m_fd, p, size_t(rest));
            if (n < 0 && errno == EINTR) continue;
            // A short write may come without any error set.
            if (n <= 0) return scheitern(n < 0 ? errno : 0, rest);
            p += n;
            rest -= n;
        }
#else
        errno = 0;
        const qint64 n = m_temp.write(teil.data(), teil.size());
        if (n != teil.size() || m_temp.error() != QFileDevice::NoError)
            return scheitern(errno, teil.size() - std::max<qint64>(n, 0));
#endif
        return true;
    }

    // Everything on disk, then the old file is replaced; on any failure the write is cancelled.
    FEHLER::Fehler abschliessen()
    {
        if (!m_fehlgeschlagen && ersetzen()) uebrigeEntfernen();
        if (m_fehlgeschlagen) {
            const FEHLER::Fehler f = ergebnis();
            aufgeben();
            return f;
        }
        return {};
    }

private:
    bool scheitern(int ursache, qint64 offen = 0)
    {
        m_ursache = ursache;
        m_offen = offen;
        m_fehlgeschlagen = true;
        return false;
    }

    // Something that is no regular file stands where the file should go. A folder there is
    // what the system itself reports on writing (a folder where the file should be), and is
    // told as such, as every failed write is told by its cause; for the rest (a FIFO, a device,
    // a socket, a link that leads round in a circle) the refusal names the file.
    bool keineDateiHier(bool ordner = false)
    {
        if (ordner) return scheitern(EISDIR);
        m_nummer = FEHLER::KeineTextdatei;
        return scheitern(0);
    }

    FEHLER::Fehler ergebnis() const
    {
        const int n = nummer();
        return n == FEHLER::KeineTextdatei ? keineDatei(m_pfad) : fehler(n);
    }

    int nummer() const
    {
        if (m_nummer != FEHLER::Kein) return m_nummer;
        if (m_ursache != 0) return FEHLER::AusSystemfehler(m_ursache);
        // Where the system gives no cause, the free space tells a full disk apart.
        const qint64 frei = freierPlatz();
        if (frei >= 0 && frei < m_offen + 4096) return FEHLER::DatentraegerVoll;
        return FEHLER::GeraetEA;
    }

#ifdef Q_OS_UNIX
    // The target is found as the system finds it: its folder is opened, then the name is
    // followed link by link, each step from the folder the link lies in. The entry found at
    // the end is the one that is looked at, and the one that the rename replaces.
    bool anlegen()
    {
        const QFileInfo angegeben(m_pfad);
        m_name = QFile::encodeName(angegeben.fileName());
        if (m_name.isEmpty()) {
            m_nummer = FEHLER::DateinameFalsch;
            return scheitern(0);
        }
        m_ordnerFd = ::open(QFile::encodeName(angegeben.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_ordnerFd < 0) return ordnerFehlt();
        struct stat alt {};
        bool vorhanden = false;
        for (int schritt = 0;; ++schritt) {
            if (::fstatat(m_ordnerFd, m_name.constData(), &alt, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) return scheitern(errno);
                break;   // a new file; behind a link, the file the link names is made
            }
            if (S_ISREG(alt.st_mode)) {
                vorhanden = true;
                break;
            }
            // Writing into a device or a FIFO never ends, or never begins, and replacing one
            // takes it from whoever uses it. The system gives up on a link after as many steps.
            if (!S_ISLNK(alt.st_mode) || schritt >= 40) return keineDateiHier(S_ISDIR(alt.st_mode));
            if (!verweisFolgen()) return false;
        }
        if (vorhanden && schreibgeschuetzt(alt)) return scheitern(EACCES);
        if (m_vorbild) {
            // A backup is its file's copy, whatever an older backup in its place was: it takes
            // the file's owner, group and rights, and replaces the older one whole, as any file
            // in a folder the user may write may be replaced, also one the user may not write
            // because another wrote it (root, in a save as root), unless its owner
            // write-protected it. Where the folder keeps another's file (a folder where each may
            // remove only their own) or the file is immutable, the replacing step fails and
            // says so.
            if (::fstat(m_vorbild->handle(), &alt) != 0) return scheitern(errno);
        } else if (vorhanden) {
            // A file the user may not write is not replaced, though its folder would allow it.
            if (::faccessat(m_ordnerFd, m_name.constData(), W_OK, AT_EACCESS) != 0) return scheitern(errno);
        }
        const bool wieVorbild = vorhanden || m_vorbild;
        // Nobody else reads the new file before it has the rights of the file it stands in for.
        const mode_t modus = wieVorbild ? 0600 : 0666;
#ifdef O_TMPFILE
        if (g_unbenannt) {
            m_fd = ::openat(m_ordnerFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, modus);
            // A file system without unnamed files answers with one of these; others are real causes.
            if (m_fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
                return scheitern(errno);
        }
#endif
        for (int versuch = 0; m_fd < 0 && versuch < 100; ++versuch) {
            const QByteArray temp = QFile::encodeName(temporaererName());
            m_fd = ::openat(m_ordnerFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
            if (m_fd >= 0)
                m_temp = temp;
            else if (errno != EEXIST)
                return scheitern(errno);
        }
        if (m_fd < 0) return scheitern(EEXIST);
        if (wieVorbild && !besitzUndRechteUebernehmen(m_fd, alt)) return scheitern(errno);
        return true;
    }

    // A folder on the way that could not be opened; one behind links that lead round in a
    // circle is refused as such a link is.
    bool ordnerFehlt() { return errno == ELOOP ? keineDateiHier() : scheitern(errno); }

    // One step along the link m_name: it becomes the name the link points at, in the folder
    // that name lies in.
    bool verweisFolgen()
    {
        QByteArray ziel(PATH_MAX, '\0');
        const ssize_t n = ::readlinkat(m_ordnerFd, m_name.constData(), ziel.data(), size_t(ziel.size()));
        if (n < 0) return scheitern(errno);
        if (n >= ziel.size()) return scheitern(ENAMETOOLONG);
        ziel.truncate(n);
        const qsizetype schnitt = ziel.lastIndexOf('/');
        if (schnitt >= 0) {
            const QByteArray ordner = schnitt == 0 ? QByteArray("/") : ziel.left(schnitt);
            const int fd = ::openat(m_ordnerFd, ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) return ordnerFehlt();
            ::close(std::exchange(m_ordnerFd, fd));
        }
        m_name = ziel.mid(schnitt + 1);
        // A link whose text ends in "/" names a folder.
        if (m_name.isEmpty()) m_name = ".";
        return true;
    }

    bool ersetzen()
    {
        if (::fsync(m_fd) != 0) return scheitern(errno);
        // An unnamed file needs a name for the step that replaces the target.
        for (int versuch = 0; m_temp.isEmpty() && versuch < 100; ++versuch) {
            const QByteArray temp = QFile::encodeName(temporaererName());
#ifdef Q_OS_LINUX
            const QByteArray fdPfad = "/proc/self/fd/" + QByteArray::number(m_fd);
            int r = ::linkat(AT_FDCWD, fdPfad.constData(), m_ordnerFd, temp.constData(), AT_SYMLINK_FOLLOW);
            if (r != 0 && errno == ENOENT)   // no /proc
                r = ::linkat(m_fd, "", m_ordnerFd, temp.constData(), AT_EMPTY_PATH);
#else
            const int r = -1;
            errno = EOPNOTSUPP;
#endif
            if (r == 0)
                m_temp = temp;
            else if (errno != EEXIST)
                return scheitern(errno);
        }
        if (m_temp.isEmpty()) return scheitern(EEXIST);
        // The entry that the rename replaces is looked at once more, in the same folder under the
        // same name: what took the file's place meanwhile (a FIFO, a device, a link) stays.
        struct stat jetzt {};
        if (::fstatat(m_ordnerFd, m_name.constData(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!S_ISREG(jetzt.st_mode)) return keineDateiHier(S_ISDIR(jetzt.st_mode));
        } else if (errno != ENOENT) {
            return scheitern(errno);
        }
        // From here to the rename the file has a name: a program killed in between leaves it.
        if (::renameat(m_ordnerFd, m_temp.constData(), m_ordnerFd, m_name.constData()) != 0) return scheitern(errno);
        m_temp.clear();
        ::close(std::exchange(m_fd, -1));   // its data is on disk already
        // The new name on disk as well; a file system that cannot do this has it there anyway.
        ::fsync(m_ordnerFd);
        return true;
    }

    // The program's own temporary files that earlier saves left in this folder: only names of
    // exactly that form, only regular files (a link of such a name is neither followed nor
    // removed), and only once they are old.
    void uebrigeEntfernen()
    {
        const int fd = ::openat(m_ordnerFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return;
        DIR* ordner = ::fdopendir(fd);
        if (!ordner) {
            ::close(fd);
            return;
        }
        const time_t grenze = ::time(nullptr) - kUebrigNachSekunden;
        while (const dirent* e = ::readdir(ordner)) {
            struct stat st {};
            if (istTemporaererName(e->d_name) && ::fstatat(m_ordnerFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(st.st_mode) && st.st_mtime < grenze)
                ::unlinkat(m_ordnerFd, e->d_name, 0);
        }
        ::closedir(ordner);
    }

    qint64 freierPlatz() const
    {
        struct statvfs platz {};
        if (m_ordnerFd < 0 || ::fstatvfs(m_ordnerFd, &platz) != 0) return -1;
        return qint64(platz.f_bavail) * qint64(platz.f_frsize);
    }

    void aufgeben()
    {
        if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
        if (!m_temp.isEmpty()) ::unlinkat(m_ordnerFd, m_temp.constData(), 0);
        m_temp.clear();
        if (m_ordnerFd >= 0) ::close(std::exchange(m_ordnerFd, -1));
    }

    int m_ordnerFd = -1;   // the folder the target lies in, once links are followed
    QByteArray m_name;     // the target's name in that folder
    int m_fd = -1;
    QByteArray m_temp;   // the temporary file's name in the folder, once it has one
#else
    bool anlegen()
    {
        const Art art = artVon(m_pfad);
        if (art == Art::Ordner || art == Art::Anderes) return keineDateiHier(art == Art::Ordner);
        // A save through a link writes the linked file and keeps the link.
        QFileInfo ziel(m_pfad);
        for (int i = 0; i < 40 && ziel.isSymLink(); ++i) ziel.setFile(ziel.symLinkTarget());
        m_ordner = ziel.absolutePath();
        m_name = ziel.fileName();
        if (m_name.isEmpty()) {
            m_nummer = FEHLER::DateinameFalsch;
            return scheitern(0);
        }
        const QString pfad = QDir(m_ordner).filePath(m_name);
        if (!QFileInfo(m_ordner).isDir()) return scheitern(ENOENT);
        const QFileInfo alt(pfad);
        if (alt.exists() && schreibgeschuetzt(alt)) return scheitern(EACCES);
        if (m_vorbild) {
            // A backup takes its file's rights, whatever an older backup in its place had. A
            // write-protected one is kept (above): here a file's protection is its own flag.
            m_rechte = m_vorbild->permissions();
        } else if (alt.exists()) {
            // A file the user may not write is not replaced, though its folder would allow it.
            if (!alt.isWritable()) return scheitern(EACCES);
            m_rechte = alt.permissions();
        }
        m_temp.setFileTemplate(QDir(m_ordner).filePath(QStringLiteral(".pfiffwerk-XXXXXX.tmp")));
        if (!m_temp.open()) {
            m_nummer = FEHLER::AusDateifehler(m_temp.error(), pfad, true);
            return scheitern(0);
        }
        return true;
    }

    bool ersetzen()
    {
        errno = 0;
        if (!m_temp.flush() || m_temp.error() != QFileDevice::NoError) return scheitern(errno);
        if (m_rechte) m_temp.setPermissions(*m_rechte);
        m_temp.close();
        // What took the file's place meanwhile (a device, a link) stays.
        const QString pfad = QDir(m_ordner).filePath(m_name);
        const QFileInfo jetzt(pfad);
        if (jetzt.isSymLink() || (jetzt.exists() && !jetzt.isFile()))
            return keineDateiHier(!jetzt.isSymLink() && jetzt.isDir());
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(m_temp.fileName().toStdU16String()),
                                std::filesystem::path(pfad.toStdU16String()), ec);
        if (ec) {
            const std::error_condition ursache = ec.default_error_condition();
            return scheitern(ursache.category() == std::generic_category() && ursache.value() ? ursache.value() : EIO);
        }
        m_temp.setAutoRemove(false);
        return true;
    }

    // The program's own temporary files that earlier saves left in this folder: only names of
    // exactly that form, only regular files (never a link of such a name), and only once they
    // are old.
    void uebrigeEntfernen()
    {
        const QDateTime grenze = QDateTime::currentDateTimeUtc().addSecs(-kUebrigNachSekunden);
        const QFileInfoList liste = QDir(m_ordner).entryInfoList({QStringLiteral(".pfiffwerk-*.tmp")},
                                                                 QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        for (const QFileInfo& fi : liste)
            if (!fi.isSymLink() && fi.isFile() && istTemporaererName(QFile::encodeName(fi.fileName()))
                && fi.lastModified() < grenze)
                QFile::remove(fi.filePath());
    }

    qint64 freierPlatz() const
    {
        const QStorageInfo platz(m_ordner);
        return platz.isValid() ? platz.bytesAvailable() : -1;
    }

    void aufgeben()
    {
        if (m_temp.isOpen()) m_temp.close();
    }

    QString m_ordner;
    QString m_name;
    QTemporaryFile m_temp;   // removed with this object unless it replaced the target
    std::optional<QFileDevice::Permissions> m_rechte;
#endif

    QString m_pfad;
    const QFile* m_vorbild;   // the open file whose owner, group and rights the new file takes
    qint64 m_offen = 0;   // bytes of the failed piece that did not reach the file
    int m_ursache = 0;
    int m_nummer = FEHLER::Kein;
    bool m_fehlgeschlagen = false;
};
} // namespace

FEHLER::Fehler LesendOeffnen(const QString& Pfad, QFile& f)
{
    if (Pfad.isEmpty()) return fehler(FEHLER::DateinameFalsch);
    // Reading a device or a FIFO never ends, or never begins: only a regular file is read.
    switch (artVon(Pfad)) {
    case Art::Nichts: return fehler(FEHLER::AusDateifehler(QFileDevice::OpenError, Pfad));
    case Art::Ordner:
    case Art::Anderes: return keineDatei(Pfad);
    case Art::Datei: break;
    }
    f.setFileName(Pfad);
#ifdef Q_OS_UNIX
    // Between the look above and the open the name may come to mean something else: the
    // open must not wait for a FIFO's writer, and what was opened is looked at once more.
    const int fd = ::open(QFile::encodeName(Pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        if (e == ELOOP) return keineDatei(Pfad);
        return fehler(FEHLER::AusDateifehler(e == EACCES || e == EPERM ? QFileDevice::PermissionsError
                                                                       : QFileDevice::OpenError,
                                             Pfad));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return keineDatei(Pfad);
    }
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fehler(FEHLER::AusDateifehler(f.error(), Pfad));
    }
#else
    if (!f.open(QIODevice::ReadOnly)) return fehler(FEHLER::AusDateifehler(f.error(), Pfad));
#endif
    return {};
}

FEHLER::Fehler ErsetzbarPruefen(const QString& Pfad)
{
    switch (artVon(Pfad)) {
    case Art::Ordner: return benannt(fehler(FEHLER::AusSystemfehler(EISDIR)), Pfad);
    case Art::Anderes: return keineDatei(Pfad);
    case Art::Nichts: return {};
    case Art::Datei: break;
    }
    // The same looks as the write routine's, at the file behind the links.
#ifdef Q_OS_UNIX
    const QByteArray p = QFile::encodeName(Pfad);
    struct stat st {};
    int ursache = 0;
    if (::stat(p.constData(), &st) != 0) ursache = errno == ENOENT ? 0 : errno;
    else if (schreibgeschuetzt(st)) ursache = EACCES;
    else if (::faccessat(AT_FDCWD, p.constData(), W_OK, AT_EACCESS) != 0) ursache = errno;
#else
    const QFileInfo fi(Pfad);
    const int ursache = fi.exists() && (schreibgeschuetzt(fi) || !fi.isWritable()) ? EACCES : 0;
#endif
    return ursache ? benannt(fehler(FEHLER::AusSystemfehler(ursache)), Pfad) : FEHLER::Fehler{};
}

FEHLER::Fehler GanzLesen(const QString& Pfad, QByteArray& bytes, qint64 maxGroesse)
{
    bytes.clear();
    QFile f;
    if (auto e = LesendOeffnen(Pfad, f)) return e;
    if (f.size() > maxGroesse) return fehler(FEHLER::KeinSpeicher);
    // The size said before reading is no promise: at most one byte more than allowed is read.
    const qint64 grenze = maxGroesse + 1;
    while (bytes.size() < grenze) {
        const QByteArray teil = f.read(std::min<qint64>(grenze - bytes.size(), 1 << 16));
        if (teil.isEmpty()) break;
        bytes += teil;
    }
    if (f.error() != QFileDevice::NoError) {
        bytes.clear();
        return fehler(FEHLER::AusDateifehler(f.error(), Pfad));
    }
    if (bytes.size() > maxGroesse) {
        bytes.clear();
        return fehler(FEHLER::KeinSpeicher);
    }
    if (g_lesenBeobachter) g_lesenBeobachter(Pfad, bytes);
    return {};
}

FEHLER::Fehler TextLesen(const QString& Pfad, QByteArray& bytes, qint64 maxGroesse, QByteArray* roh)
{
    FEHLER::Fehler f = GanzLesen(Pfad, bytes, maxGroesse);
    if (f.nummer == FEHLER::KeinSpeicher || (!f && !CP1252::IstText(bytes))) {
        bytes.clear();
        return {FEHLER::KeineTextdatei, FEHLER::KeineTextdateiText(QDir::toNativeSeparators(Pfad))};
    }
    if (roh) *roh = f ? QByteArray() : bytes;
    if (!f) bytes = CP1252::AusDatei(bytes);
    return f;
}

FEHLER::Fehler GanzSchreiben(const QString& Pfad, QByteArrayView bytes)
{
    Schreibvorgang s(Pfad);
    if (auto f = s.oeffnen()) return benannt(f, Pfad);
    s.schreiben(bytes);
    return benannt(s.abschliessen(), Pfad);
}

FEHLER::Fehler SchreibenUndPruefen(const QString& Pfad, QByteArrayView bytes)
{
    if (auto f = GanzSchreiben(Pfad, bytes)) return f;
    QByteArray zurueck;
    FEHLER::Fehler f = GanzLesen(Pfad, zurueck, bytes.size());
    // More than was written is as wrong as other bytes.
    if (f.nummer == FEHLER::KeinSpeicher || (!f && zurueck != bytes)) f = fehler(FEHLER::GeraetEA);
    return benannt(f, Pfad);
}

namespace {
FEHLER::Fehler kopieren(const QString& Quelle, const QString& Ziel, bool wieQuelle)
{
    QFile q;
    if (auto f = LesendOeffnen(Quelle, q)) return f;
    Schreibvorgang s(Ziel, wieQuelle ? &q : nullptr);
    if (auto f = s.oeffnen()) return benannt(f, Ziel);
    for (;;) {
        const QByteArray teil = q.read(1 << 16);
        if (teil.isEmpty() || !s.schreiben(teil)) break;
    }
    // A source that could not be read whole leaves the target as it was.
    if (q.error() != QFileDevice::NoError) return fehler(FEHLER::AusDateifehler(q.error(), Quelle));
    return benannt(s.abschliessen(), Ziel);
}
} // namespace

FEHLER::Fehler Kopieren(const QString& Quelle, const QString& Ziel)
{
    return kopieren(Quelle, Ziel, false);
}

FEHLER::Fehler BackUpKopieren(const QString& Quelle, const QString& Ziel)
{
    FEHLER::Fehler f = kopieren(Quelle, Ziel, true);
    // The messages name the backup; the refusal of something that is no file names its file.
    if (f && f.nummer != FEHLER::KeineTextdatei) {
        f.backUp = QDir::toNativeSeparators(Ziel);
        f.datei.clear();
    }
    return f;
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

void LesenBeobachten(std::function<void(const QString& Pfad, QByteArray& bytes)> f)
{
    g_lesenBeobachter = std::move(f);
}

void SchreibenPruefen(std::function<bool(const QString& Pfad)> f)
{
    g_schreibPruefer = std::move(f);
}

void SchreibenScheitern(std::function<int(const QString& Pfad)> f)
{
    g_schreibUrsache = std::move(f);
}

void UnbenannteDateienVerwenden(bool ja)
{
    g_unbenannt = ja;
}

} // namespace DATEI
