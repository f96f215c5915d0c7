// The surroundings every test process starts in, whatever the machine it runs on has: a home
// folder of its own, made fresh before the test's main() and removed at its end, and a print
// service that does not exist. No test reads the user's settings or the machine's printer
// choice, writes into the user's home, or hands a job to a real printer; a test that prints
// on a queue starts a print server of its own and points the service's address at it.
//
// Linked into every test program, so that it holds however the test is started (CTest, by
// hand, in the sanitizer build). The processes a test starts (the program, the test again on
// a virtual screen, a print command) inherit these surroundings and keep them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <optional>

namespace {

// Set in a test process's environment once its surroundings are made.
constexpr char kMarke[] = "PW_TESTHEIM";

class Testumgebung {
public:
    Testumgebung()
    {
        if (qEnvironmentVariableIsSet(kMarke)) return;   // a child of a test: its parent's
        m_heim.emplace(QDir::tempPath() + QStringLiteral("/pfiffwerk-test-XXXXXX"));
        if (!m_heim->isValid()) qFatal("the test's own home folder could not be made: %s", qPrintable(m_heim->errorString()));
        const QString heim = m_heim->path();
        const auto ordner = [&heim](const char* name) {
            const QString pfad = heim + QLatin1Char('/') + QLatin1String(name);
            if (!QDir().mkpath(pfad)) qFatal("the test's folder %s could not be made", qPrintable(pfad));
            return QFile::encodeName(pfad);
        };
        const auto setzen = [](const char* name, const QByteArray& wert) {
            if (!qputenv(name, wert)) qFatal("%s could not be set", name);
        };

        // The home and what desktop programs and libraries keep below it (Qt's standard
        // paths, fontconfig's cache, the print service's ~/.cups with its lpoptions and
        // client.conf); set one by one, since a desktop may point them elsewhere.
        setzen("HOME", QFile::encodeName(heim));
        setzen("XDG_CONFIG_HOME", ordner(".config"));
        setzen("XDG_DATA_HOME", ordner(".local/share"));
        setzen("XDG_STATE_HOME", ordner(".local/state"));
        setzen("XDG_CACHE_HOME", ordner(".cache"));
        const QByteArray laufzeit = ordner("laufzeit");
        QFile::setPermissions(QFile::decodeName(laufzeit),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setzen("XDG_RUNTIME_DIR", laufzeit);

        // The print service: its address is a socket no server listens on, so the process
        // finds no printer. Its system-wide settings (client.conf naming another server,
        // lpoptions naming a default) are looked for in an empty folder of the test's, and
        // a default printer from the environment is dropped.
        setzen("CUPS_SERVER", QFile::encodeName(heim + QStringLiteral("/kein-druckdienst")));
        setzen("CUPS_SERVERROOT", ordner("druckdienst"));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        // Nor does it reach the desktop's message buses: the system bus is where the print
        // service's client looks for printers on the network, the session bus where tray
        // icons, notifications and the desktop's opening of links go.
        const QByteArray keinBus = "unix:path=" + QFile::encodeName(heim + QStringLiteral("/kein-bus"));
        setzen("DBUS_SYSTEM_BUS_ADDRESS", keinBus);
        setzen("DBUS_SESSION_BUS_ADDRESS", keinBus);

        setzen(kMarke, QFile::encodeName(heim));
    }

private:
    std::optional<QTemporaryDir> m_heim;
};

const Testumgebung g_testumgebung;

} // namespace
