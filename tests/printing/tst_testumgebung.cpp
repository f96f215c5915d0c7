// A test process finds no printer of the machine it runs on: whatever print service, default
// printer and personal print settings that machine has, a test reaches only a print server
// it started itself, and there the server's own default. The machine is played by a print
// server of this test's with two queues, "PWTest" its default and "Zweite", and by the
// settings a desktop has; the test program is started on it as a child process.
#include "druckserver.h"
#include "testhilfen.h"
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPrinterInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_LINUX
using DRUCKSERVER::Druckserver;
using DRUCKSERVER::kWarteschlange;

namespace {

const QString kZweite = QStringLiteral("Zweite");
// Told to the child process: the machine's home, and the print server the child reaches on
// its own (as a print test does), if any.
constexpr char kMaschinenheim[] = "PW_MASCHINENHEIM";
constexpr char kEigenerDienst[] = "PW_EIGENER_DRUCKDIENST";

} // namespace

class TestTestumgebung : public QObject {
    Q_OBJECT
    Druckserver m_server;
    QTemporaryDir m_maschine;

    QString maschine(const QString& name) const { return m_maschine.filePath(name); }

    // The machine's print service's default printer as its own client names it, in the
    // surroundings `umgebung`: the setting is real there.
    static QString standardDerMaschine(const QProcessEnvironment& umgebung)
    {
        QProcess p;
        QProcessEnvironment u = umgebung;
        u.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        p.setProcessEnvironment(u);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("lpstat"), {QStringLiteral("-d")});
        if (!p.waitForFinished(60000)) return QStringLiteral("(no answer)");
        return QString::fromLocal8Bit(p.readAll()).section(QLatin1Char(':'), 1).trimmed();
    }

private slots:
    void initTestCase()
    {
        // The child: it needs no machine.
        if (qEnvironmentVariableIsSet(kMaschinenheim) || !TESTHILFEN::vorbereiteterOrdner().isEmpty()) return;
        QString grund;
        QVERIFY2(m_server.starten(grund), qPrintable(grund));
        QVERIFY2(m_server.warteschlange(), "the queue could not be made");
        QVERIFY(m_server.weitereWarteschlange(kZweite));
        // The desktop's personal print settings, and the system-wide ones, each naming the
        // second queue as the default.
        for (const char* d : {"heim/.cups", "heim/.config", "system", "laufzeit"})
            QVERIFY(QDir().mkpath(maschine(QLatin1String(d))));
        QFile::setPermissions(maschine(QStringLiteral("laufzeit")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const char* f : {"heim/.cups/lpoptions", "system/lpoptions"})
            TESTHILFEN::schreibe(maschine(QLatin1String(f)), "Default " + kZweite.toUtf8() + "\n");
        TESTHILFEN::schreibe(maschine(QStringLiteral("system/client.conf")),
                             "ServerName " + QFile::encodeName(m_server.socket()) + "\n");
    }
    void cleanupTestCase() { m_server.anhalten(); }

    // The printers this process finds: none, or where the machine (the parent's row) told
    // it a print server of its own, that server's queues with the server's default. Runs in
    // the suite too, where it checks the suite's own process.
    void druckerDiesesProzesses()
    {
        const QString eigener = qEnvironmentVariable(kEigenerDienst);
        if (!eigener.isEmpty()) qputenv("CUPS_SERVER", QFile::encodeName(eigener));
        const QStringList drucker = QPrinterInfo::availablePrinterNames();
        if (eigener.isEmpty()) {
            QCOMPARE(drucker, QStringList());
            QCOMPARE(QPrinterInfo::defaultPrinterName(), QString());
        } else {
            QVERIFY2(drucker.contains(kWarteschlange) && drucker.contains(kZweite), qPrintable(drucker.join(u' ')));
            QCOMPARE(QPrinterInfo::defaultPrinterName(), kWarteschlange);
        }
        // Nor does it use the user's home or the desktop's folders for settings.
        const QString heim = qEnvironmentVariable(kMaschinenheim, QStringLiteral("/nirgends"));
        QVERIFY(!QDir::homePath().startsWith(heim));
        for (auto ort : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
                         QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation})
            QVERIFY2(!QStandardPaths::writableLocation(ort).startsWith(heim), qPrintable(QStandardPaths::writableLocation(ort)));
    }

    // A test started on a machine that has a default printer: its print service, the
    // user's and the system's lpoptions, the variables naming a default, a desktop's folders.
    void aufDerMaschine_data()
    {
        // NAME=value; in the value %s is the machine's print service, %m its folder.
        QTest::addColumn<QStringList>("einstellungen");
        QTest::addColumn<bool>("eigenerDienst");          // the test points at a print server of its own
        QTest::addColumn<QString>("standard");            // the default that the machine's client names
        const QString dienst = QStringLiteral("CUPS_SERVER=%s");
        QTest::newRow("the print service") << QStringList{dienst} << false << kWarteschlange;
        QTest::newRow("the system's client.conf") << QStringList{QStringLiteral("CUPS_SERVERROOT=%m/system")} << false
                                                 << kZweite;
        QTest::newRow("the user's lpoptions")
            << QStringList{dienst, QStringLiteral("HOME=%m/heim"), QStringLiteral("XDG_CONFIG_HOME=%m/heim/.config")} << true
            << kZweite;
        QTest::newRow("the system's lpoptions") << QStringList{dienst, QStringLiteral("CUPS_SERVERROOT=%m/system")} << true
                                               << kZweite;
        QTest::newRow("PRINTER") << QStringList{dienst, QStringLiteral("PRINTER=Zweite")} << true << kZweite;
        QTest::newRow("LPDEST") << QStringList{dienst, QStringLiteral("LPDEST=Zweite")} << true << kZweite;
    }
    void aufDerMaschine()
    {
        QFETCH(QStringList, einstellungen);
        QFETCH(bool, eigenerDienst);
        QFETCH(QString, standard);
        // The machine: a desktop's surroundings, none of this test's own.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const QString& name : umgebung.keys())
            if (name.startsWith(QLatin1String("XDG_")) || name.startsWith(QLatin1String("CUPS_"))
                || name.startsWith(QLatin1String("DBUS_")) || name == QLatin1String("PW_TESTHEIM"))
                umgebung.remove(name);
        // Its home and its system-wide print settings hold nothing unless the row says so;
        // the settings of the computer the test runs on play no part.
        umgebung.insert(QStringLiteral("HOME"), maschine(QStringLiteral("leer")));
        umgebung.insert(QStringLiteral("CUPS_SERVERROOT"), maschine(QStringLiteral("leer")));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), maschine(QStringLiteral("laufzeit")));
        for (QString e : einstellungen) {
            e.replace(QStringLiteral("%s"), m_server.socket()).replace(QStringLiteral("%m"), m_maschine.path());
            umgebung.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
        }
        QCOMPARE(standardDerMaschine(umgebung), standard);

        QProcess test;
        umgebung.insert(QLatin1String(kMaschinenheim), m_maschine.path());
        if (eigenerDienst) umgebung.insert(QLatin1String(kEigenerDienst), m_server.socket());
        test.setProcessEnvironment(umgebung);
        test.setProcessChannelMode(QProcess::MergedChannels);
        test.start(QCoreApplication::applicationFilePath(), {QStringLiteral("druckerDiesesProzesses")});
        QVERIFY(test.waitForFinished(120000));
        const QByteArray ausgabe = test.readAll();
        QVERIFY2(test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0, ausgabe.constData());
        // Nothing was printed on the way.
        QCOMPARE(m_server.auftraege(kWarteschlange) + m_server.auftraege(kZweite), 0);
    }

    // The test's print server is root's alone: a user of the machine who is not root reaches
    // neither its socket nor the go-between's, so cannot print there, nor set up a queue whose
    // device writes where root may write.
    void fremderNutzer()
    {
        if (::geteuid() != 0) QSKIP("the print server runs as root");
        QByteArray ausgabe;
        // The folder of both sockets: the go-between's and the server's own.
        const int code =
            TESTHILFEN::alsNormalerNutzer("fremderNutzerVersucht", ausgabe, {}, QFileInfo(m_server.socket()).absolutePath());
        if (code < 0) QSKIP("no ordinary user to run the case as");
        QVERIFY2(code == 0 && ausgabe.contains("PASS   : TestTestumgebung::fremderNutzerVersucht()"), ausgabe.constData());
        QCOMPARE(m_server.auftraege(kWarteschlange) + m_server.auftraege(kZweite), 0);
        QVERIFY(!m_server.befehl(QStringLiteral("lpstat"), {QStringLiteral("-v"), QStringLiteral("Fremd")}));
    }
    // The case that fremderNutzer runs as an ordinary user.
    void fremderNutzerVersucht()
    {
        const QString ordner = TESTHILFEN::vorbereiteterOrdner();
        if (ordner.isEmpty()) QSKIP("run by fremderNutzer");
        QVERIFY(::geteuid() != 0);
        for (const char* name : {"cups.sock", "cupsd.sock"}) {
            QLocalSocket s;
            s.connectToServer(ordner + QLatin1Char('/') + QLatin1String(name));
            QVERIFY2(!s.waitForConnected(10000), name);
        }
        QTemporaryDir hier;
        const QString datei = hier.filePath(QStringLiteral("seite.txt"));
        TESTHILFEN::schreibe(datei, "Seite\n");
        for (const QStringList& befehl :
             {QStringList{QStringLiteral("lp"), QStringLiteral("-d"), kWarteschlange, datei},
              QStringList{QStringLiteral("lpadmin"), QStringLiteral("-p"), QStringLiteral("Fremd"), QStringLiteral("-E"),
                          QStringLiteral("-v"), QStringLiteral("pwdatei:/etc/pfiffwerk-fremd"), QStringLiteral("-m"),
                          QStringLiteral("raw")}}) {
            QProcess p;
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("CUPS_SERVER"), ordner + QStringLiteral("/cups.sock"));
            p.setProcessEnvironment(umgebung);
            p.start(befehl.first(), befehl.mid(1));
            QVERIFY(p.waitForFinished(60000));
            QVERIFY2(p.exitCode() != 0, qPrintable(befehl.join(QLatin1Char(' '))));
        }
    }

    // The queue's device writes into its own output folder only: its address names a file
    // there, by name or by path; any other address cancels the job, nothing written.
    void geraetNurImEigenenOrdner_data()
    {
        QTest::addColumn<QString>("adresse");   // %a the output folder, %t a folder of the test's
        QTest::addColumn<QString>("datei");     // the file written; empty: none
        QTest::newRow("Name") << QStringLiteral("eigen.pdf") << QStringLiteral("%a/eigen.pdf");
        QTest::newRow("Pfad im Ordner") << QStringLiteral("%a/eigen.pdf") << QStringLiteral("%a/eigen.pdf");
        QTest::newRow("anderer Ordner") << QStringLiteral("%t/fremd.pdf") << QString();
        QTest::newRow("Ordner darüber") << QStringLiteral("%a/../fremd.pdf") << QString();
        QTest::newRow("Unterordner") << QStringLiteral("%a/unter/fremd.pdf") << QString();
        QTest::newRow("verborgen") << QStringLiteral(".fremd") << QString();
    }
    void geraetNurImEigenenOrdner()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, datei);
        QTemporaryDir anderswo;
        QVERIFY(QDir().mkpath(m_server.pfad(QStringLiteral("aus/unter"))));
        const auto einsetzen = [&](QString t) {
            return t.replace(QStringLiteral("%a"), m_server.pfad(QStringLiteral("aus"))).replace(QStringLiteral("%t"), anderswo.path());
        };
        const QString warteschlange = QStringLiteral("Ziel");
        QVERIFY(m_server.befehl(QStringLiteral("lpadmin"), {QStringLiteral("-p"), warteschlange, QStringLiteral("-E"), QStringLiteral("-v"),
                                                            QStringLiteral("pwdatei:") + einsetzen(adresse), QStringLiteral("-m"),
                                                            QStringLiteral("raw")}));
        const auto weg = qScopeGuard([&] { m_server.entfernen(warteschlange); });
        const QString seite = anderswo.filePath(QStringLiteral("seite.txt"));
        TESTHILFEN::schreibe(seite, "Seite\n");
        QVERIFY(m_server.befehl(QStringLiteral("lp"), {QStringLiteral("-d"), warteschlange, seite}));
        QVERIFY(QTest::qWaitFor([&] { return m_server.auftraege(warteschlange, QStringLiteral("not-completed")) == 0; }, 60000));

        QStringList geschrieben;
        for (const QString& ordner : {m_server.pfad(QStringLiteral("aus")), m_server.pfad(QStringLiteral("aus/unter")), anderswo.path(),
                                      m_server.pfad(QString())})
            for (const QString& name : QDir(ordner).entryList({QStringLiteral("*fremd*"), QStringLiteral("eigen.pdf")},
                                                              QDir::Files | QDir::Hidden))
                geschrieben << QDir::cleanPath(ordner + QLatin1Char('/') + name);
        QCOMPARE(geschrieben, datei.isEmpty() ? QStringList() : QStringList{einsetzen(datei)});
        for (const QString& f : std::as_const(geschrieben)) QFile::remove(f);
    }

    // The go-between in front of the print server, as the service's own client meets it when
    // asking twice for the default printer: each way it treats a chosen request, at the
    // request chosen, and only there.
    void vermittler_data()
    {
        using VERMITTLER::Eingriff;
        QTest::addColumn<Eingriff>("eingriff");
        QTest::addColumn<int>("ab");
        QTest::addColumn<int>("anzahl");
        // Of each question: 0 not answered, 1 answered, 2 answered only once let go.
        QTest::addColumn<QList<int>>("antworten");
        QTest::newRow("durchlassen") << Eingriff::Durchlassen << 1 << 0 << QList<int>{1, 1};
        QTest::newRow("schliessen") << Eingriff::Schliessen << 1 << 0 << QList<int>{0, 0};
        QTest::newRow("schliessen, nur die zweite") << Eingriff::Schliessen << 2 << 1 << QList<int>{1, 0};
        QTest::newRow("halb antworten, nur die erste") << Eingriff::HalbAntworten << 1 << 1 << QList<int>{0, 1};
        QTest::newRow("halten bis zur Freigabe") << Eingriff::Halten << 1 << 0 << QList<int>{2, 1};
    }
    void vermittler()
    {
        QFETCH(VERMITTLER::Eingriff, eingriff);
        QFETCH(int, ab);
        QFETCH(int, anzahl);
        QFETCH(QList<int>, antworten);
        VERMITTLER::Vermittler& v = m_server.vermittler();
        const auto weg = qScopeGuard([&v] { v.zuruecksetzen(); });
        constexpr int frage = VERMITTLER::OP::CupsGetDefault;
        v.eingreifen(frage, eingriff, ab, anzahl);
        int getroffen = 0;
        for (const int antwort : antworten) {
            QProcess p;
            QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
            umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
            umgebung.insert(QStringLiteral("CUPS_SERVER"), m_server.socket());
            p.setProcessEnvironment(umgebung);
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QStringLiteral("lpstat"), {QStringLiteral("-d")});
            if (antwort == 2) {
                QTRY_COMPARE_WITH_TIMEOUT(v.getroffen(frage), getroffen + 1, 60000);
                // Held: the client still waits for its answer.
                QVERIFY(!p.waitForFinished(500));
                v.freigeben();
            }
            QVERIFY(p.waitForFinished(60000));
            const QString ausgabe = QString::fromLocal8Bit(p.readAll());
            QVERIFY2(ausgabe.contains(QStringLiteral("system default destination: PWTest")) == (antwort > 0),
                     qPrintable(ausgabe));
            if (antwort != 1) ++getroffen;
        }
        QCOMPARE(v.getroffen(frage), getroffen);
    }
};

#else
// The print server of the test's own is a Linux one.
class TestTestumgebung : public QObject {
    Q_OBJECT
private slots:
    void nurUnterLinux() { QSKIP("the test's own print server runs on Linux"); }
};
#endif

QTEST_MAIN(TestTestumgebung)
#include "tst_testumgebung.moc"
