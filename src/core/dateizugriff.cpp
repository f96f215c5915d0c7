#include "core/dateizugriff.h"
#include "core/cp1252.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <csignal>
#include <algorithm>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace DATEI {

namespace {
FEHLER::Fehler fehler(int n) { return {n, FEHLER::Beschreibung(n)}; }

std::function<void(const QString&, QByteArray&)> g_lesenBeobachter;

// A full disk, a file-size limit and a used-up quota are one case for the user: no room.
bool keinPlatz(int e)
{
    if (e == ENOSPC || e == EFBIG) return true;
#ifdef EDQUOT
    if (e == EDQUOT) return true;
#endif
    return false;
}

// The one way a file is written. Qt keeps small writes in a buffer, and on Qt 6.4 a buffer
// that cannot be written out at the end does not stop QSaveFile::commit() from replacing the
// old file: so every piece is checked, the buffer is flushed by hand and its error looked at
// before anything is committed.
class Schreibvorgang {
public:
    explicit Schreibvorgang(const QString& pfad) : m_pfad(pfad), m_datei(pfad) {}
    ~Schreibvorgang() { if (m_datei.isOpen()) m_datei.cancelWriting(); }

    FEHLER::Fehler oeffnen()
    {
#ifdef SIGXFSZ
        // A write past a file-size limit then fails like one on a full disk and is reported
        // as such, instead of the signal ending the program with the user's work.
        static const bool signalAus = (std::signal(SIGXFSZ, SIG_IGN), true);
        Q_UNUSED(signalAus);
#endif
        if (m_pfad.isEmpty()) return fehler(FEHLER::DateinameFalsch);
        if (QFileInfo(m_pfad).isDir()) return fehler(FEHLER::PfadZugriff);
        m_datei.setDirectWriteFallback(false);
        if (!m_datei.open(QIODevice::WriteOnly))
            return fehler(FEHLER::AusDateifehler(m_datei.error(), m_pfad, true));
        return {};
    }

    // False once a piece could not be written; the rest is then not tried.
    bool schreiben(QByteArrayView teil)
    {
        if (m_fehlgeschlagen) return false;
        errno = 0;
        if (m_datei.write(teil.data(), teil.size()) != teil.size() || m_datei.error() != QFileDevice::NoError) {
            m_ursache = errno;
            m_fehlgeschlagen = true;
            return false;
        }
        m_laenge += teil.size();
        return true;
    }

    // Everything on disk, then the old file is replaced; on any failure the write is cancelled.
    FEHLER::Fehler abschliessen()
    {
        if (!m_fehlgeschlagen) {
            errno = 0;
            if (!m_datei.flush() || m_datei.error() != QFileDevice::NoError) {
                m_ursache = errno;
                m_fehlgeschlagen = true;
            }
        }
        if (m_fehlgeschlagen) {
            const int n = nummer();
            m_datei.cancelWriting();
            return fehler(n);
        }
        if (!m_datei.commit()) return fehler(nummer());
        return {};
    }

private:
    int nummer() const
    {
        if (keinPlatz(m_ursache)) return FEHLER::DatentraegerVoll;
        const QString text = m_datei.errorString();
        if (text == qt_error_string(ENOSPC) || text == qt_error_string(EFBIG)) return FEHLER::DatentraegerVoll;
        // A short write may come without any error set.
        int n = FEHLER::AusDateifehler(m_datei.error(), m_pfad, true);
        if (n == FEHLER::Kein) n = FEHLER::GeraetEA;
        if (n != FEHLER::GeraetEA) return n;
        // Where the system gives no cause, the free space tells a full disk apart.
        const QStorageInfo platz(QFileInfo(m_pfad).absolutePath());
        if (platz.isValid() && platz.bytesAvailable() >= 0 && platz.bytesAvailable() < m_laenge + 4096)
            return FEHLER::DatentraegerVoll;
        return n;
    }

    QString m_pfad;
    QSaveFile m_datei;
    qint64 m_laenge = 0;
    int m_ursache = 0;
    bool m_fehlgeschlagen = false;
};
} // namespace

FEHLER::Fehler LesendOeffnen(const QString& Pfad, QFile& f)
{
    if (Pfad.isEmpty()) return fehler(FEHLER::DateinameFalsch);
    const QFileInfo fi(Pfad);
    if (!fi.exists()) return fehler(FEHLER::AusDateifehler(QFileDevice::OpenError, Pfad));
    // Reading a device or a FIFO never ends, or never begins: only a regular file is read.
    const FEHLER::Fehler keineDatei{FEHLER::KeineTextdatei, FEHLER::KeineTextdateiText(QDir::toNativeSeparators(Pfad))};
    if (!fi.isFile()) return keineDatei;
    f.setFileName(Pfad);
#ifdef Q_OS_UNIX
    // Between the look above and the open the name may come to mean something else: the
    // open must not wait for a FIFO's writer, and what was opened is looked at once more.
    const int fd = ::open(QFile::encodeName(Pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        return fehler(FEHLER::AusDateifehler(e == EACCES || e == EPERM ? QFileDevice::PermissionsError
                                                                       : QFileDevice::OpenError,
                                             Pfad));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return keineDatei;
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

FEHLER::Fehler TextLesen(const QString& Pfad, QByteArray& bytes, qint64 maxGroesse)
{
    FEHLER::Fehler f = GanzLesen(Pfad, bytes, maxGroesse);
    if (f.nummer == FEHLER::KeinSpeicher || (!f && !CP1252::IstText(bytes))) {
        bytes.clear();
        return {FEHLER::KeineTextdatei, FEHLER::KeineTextdateiText(QDir::toNativeSeparators(Pfad))};
    }
    if (!f) bytes = CP1252::AusDatei(bytes);
    return f;
}

FEHLER::Fehler GanzSchreiben(const QString& Pfad, QByteArrayView bytes)
{
    Schreibvorgang s(Pfad);
    if (auto f = s.oeffnen()) return f;
    s.schreiben(bytes);
    return s.abschliessen();
}

FEHLER::Fehler Kopieren(const QString& Quelle, const QString& Ziel)
{
    QFile q;
    if (auto f = LesendOeffnen(Quelle, q)) return f;
    Schreibvorgang s(Ziel);
    if (auto f = s.oeffnen()) return f;
    for (;;) {
        const QByteArray teil = q.read(1 << 16);
        if (teil.isEmpty() || !s.schreiben(teil)) break;
    }
    // A source that could not be read whole leaves the target as it was.
    if (q.error() != QFileDevice::NoError) return fehler(FEHLER::AusDateifehler(q.error(), Quelle));
    return s.abschliessen();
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

} // namespace DATEI
