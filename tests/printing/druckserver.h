#pragma once
// A print server of a test's own: its configuration, spool and logs in a temporary folder,
// reached through a socket there, never through the system's.
#include "core/zustand.h"
#include "druckhilfen.h"
#include "printing/drucken.h"
#include "shell/dialogschicht.h"
#include "testhilfen.h"
#include "vermittler.h"
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <optional>
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>

namespace DRUCKSERVER {

inline const QString kWarteschlange = QStringLiteral("PWTest");

// A print server of the test's own: its configuration, spool and logs in a temporary folder,
// reached through a socket there, never through the system's. The program reaches it through
// a go-between (`vermittler()`), which can change the server's answers; the test's own
// commands reach it directly. Its one device writes each job's file whole into `ausgabe()`,
// the job's title into `titel()`, its options into `optionen()` and its copies into `kopien()`.
class Druckserver {
public:
    Druckserver()
    {
        QFile::setPermissions(m_ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther);
        for (const char* d : {"bin/backend", "spool", "cache", "state", "tmp", "log", "aus", "dienst"})
            QDir().mkpath(pfad(QLatin1String(d)));
        // The sockets lie in a folder that only root may enter: no other user of the machine
        // reaches the server, which runs as root.
        QFile::setPermissions(pfad(QStringLiteral("dienst")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The server runs its helper programs from its own folder of programs.
        QFile::link(QStringLiteral("/usr/lib/cups/daemon"), pfad(QStringLiteral("bin/daemon")));
        // The device writes only into its own output folder: its address names a file there,
        // by its name alone or by its path; any other address cancels the job unwritten.
        const QString geraet = pfad(QStringLiteral("bin/backend/pwdatei"));
        TESTHILFEN::schreibe(geraet, QStringLiteral("#!/bin/sh\n"
                                                    "[ $# -ge 5 ] || exit 0\n"
                                                    "aus='%1'\n"
                                                    "ziel=\"${DEVICE_URI#pwdatei:}\"\n"
                                                    "name=\"${ziel##*/}\"\n"
                                                    "case \"$ziel\" in \"$name\"|\"$aus/$name\") ;; *) name= ;; esac\n"
                                                    "case \"$name\" in\n"
                                                    "  ''|.*) echo \"ERROR: pwdatei writes only into $aus\" >&2; exit 5 ;;\n"
                                                    "esac\n"
                                                    "ziel=\"$aus/$name\"\n"
                                                    "printf '%s' \"$3\" > \"$ziel.titel\"\n"
                                                    "printf '%s' \"$5\" > \"$ziel.optionen\"\n"
                                                    "printf '%s' \"$4\" > \"$ziel.kopien\"\n"
                                                    "if [ $# -ge 6 ]; then cat \"$6\"; else cat; fi > \"$ziel.neu\" && mv \"$ziel.neu\" \"$ziel\"\n")
                                         .arg(pfad(QStringLiteral("aus")))
                                         .toUtf8());
        // Only a device program that no one else may run runs with the server's rights.
        QFile::setPermissions(geraet, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Anyone who reaches the server may print and handle their own jobs; only root
        // administers it (queues, their devices, accepting and stopping them).
        TESTHILFEN::schreibe(pfad(QStringLiteral("cupsd.conf")),
                             QStringLiteral("Listen %1\n"
                                            "LogLevel warn\n"
                                            "Browsing No\n"
                                            "WebInterface No\n"
                                            "DefaultAuthType Basic\n"
                                            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                            "<Location /admin>\n  AuthType Default\n  Require user root\n</Location>\n"
                                            "<Policy default>\n"
                                            "  <Limit Create-Job Print-Job Print-URI Validate-Job>\n    Order deny,allow\n  </Limit>\n"
                                            "  <Limit Send-Document Send-URI Hold-Job Release-Job Restart-Job Purge-Jobs "
                                            "Set-Job-Attributes Create-Job-Subscription Renew-Subscription Cancel-Subscription "
                                            "Get-Notifications Reprocess-Job Cancel-Current-Job Suspend-Current-Job Resume-Job "
                                            "Cancel-My-Jobs Close-Job CUPS-Move-Job CUPS-Get-Document Cancel-Job "
                                            "CUPS-Authenticate-Job>\n"
                                            "    Require user @OWNER root\n    Order deny,allow\n  </Limit>\n"
                                            "  <Limit CUPS-Add-Modify-Printer CUPS-Delete-Printer CUPS-Add-Modify-Class "
                                            "CUPS-Delete-Class CUPS-Set-Default CUPS-Get-Devices Pause-Printer Resume-Printer "
                                            "Enable-Printer Disable-Printer Pause-Printer-After-Current-Job Hold-New-Jobs "
                                            "Release-Held-New-Jobs Deactivate-Printer Activate-Printer Restart-Printer "
                                            "Shutdown-Printer Startup-Printer Promote-Job Schedule-Job-After Cancel-Jobs "
                                            "CUPS-Accept-Jobs CUPS-Reject-Jobs>\n"
                                            "    AuthType Default\n    Require user root\n    Order deny,allow\n  </Limit>\n"
                                            "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                            "</Policy>\n")
                                 .arg(dienstSocket())
                                 .toUtf8());
        TESTHILFEN::schreibe(pfad(QStringLiteral("cups-files.conf")),
                             QStringLiteral("ServerRoot %1\nServerBin %1/bin\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                            "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                            "AccessLog %1/log/access_log\nPageLog %1/log/page_log\nSystemGroup root\n")
                                 .arg(m_ordner.path())
                                 .toUtf8());
    }
    ~Druckserver() { anhalten(); }
    Druckserver(const Druckserver&) = delete;
    Druckserver& operator=(const Druckserver&) = delete;

    QString pfad(const QString& name) const { return m_ordner.filePath(name); }
    // The socket the program is pointed at: the go-between's.
    QString socket() const { return pfad(QStringLiteral("dienst/cups.sock")); }
    QString ausgabe() const { return pfad(QStringLiteral("aus/auftrag.pdf")); }
    QString titel() const { return ausgabe() + QStringLiteral(".titel"); }
    QString optionen() const { return ausgabe() + QStringLiteral(".optionen"); }
    // The file that a further queue's device writes, and the options of its job.
    QString ausgabe(const QString& warteschlange) const { return pfad(QStringLiteral("aus/%1.pdf").arg(warteschlange)); }
    QString optionen(const QString& warteschlange) const { return ausgabe(warteschlange) + QStringLiteral(".optionen"); }
    // The number of copies the job asks of the device.
    QString kopien(const QString& warteschlange) const { return ausgabe(warteschlange) + QStringLiteral(".kopien"); }
    bool laeuft() const { return m_server.state() == QProcess::Running; }
    VERMITTLER::Vermittler& vermittler() { return m_vermittler; }

    // Starts the server and waits until it answers; false, with the reason, when it does not.
    bool starten(QString& grund)
    {
        if (laeuft()) return true;
        const QString cupsd = programm(QStringLiteral("cupsd"));
        if (cupsd.isEmpty()) {
            grund = QStringLiteral("no cupsd: scripts/setup installs it");
            return false;
        }
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // The server ends with the test, also with a test that crashes.
        m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), pfad(QStringLiteral("cupsd.conf")),
                               QStringLiteral("-s"), pfad(QStringLiteral("cups-files.conf"))});
        m_server.waitForStarted(30000);
        // Asked until it answers: a loaded machine may take its time, a working one takes
        // a fraction of a second.
        for (int versuch = 0; versuch < 600 && laeuft(); ++versuch) {
            QString antwort;
            if (befehl(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &antwort)
                && antwort.contains(QStringLiteral("scheduler is running"))) {
                if (m_vermittler.oeffnen(socket())) return true;
                grund = QStringLiteral("the go-between could not listen on ") + socket();
                anhalten();
                return false;
            }
            QThread::msleep(50);
        }
        grund = QStringLiteral("cupsd did not answer: ") + QString::fromLocal8Bit(m_server.readAll())
              + QString::fromLocal8Bit(TESTHILFEN::inhalt(pfad(QStringLiteral("log/error_log"))));
        anhalten();
        return false;
    }

    void anhalten()
    {
        m_vermittler.schliessen();
        if (m_server.state() == QProcess::NotRunning) return;
        m_server.terminate();
        if (!m_server.waitForFinished(30000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    // Runs one of the print service's commands against this server.
    bool befehl(const QString& name, const QStringList& argumente, QString* ausgabe = nullptr) const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        // Its answers are read: in the language they are looked for in.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        umgebung.insert(QStringLiteral("CUPS_SERVER"), dienstSocket());
        p.setProcessEnvironment(umgebung);
        p.start(programm(name), argumente);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (ausgabe) *ausgabe = QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    // The queue, accepting jobs, as the system's default printer.
    // This process's print service is this server (before anything asks for printers).
    void alsDruckdienst() const
    {
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }

    // The server running with its queue; a test that cannot have it fails: the print
    // service is part of what scripts/setup installs, and the tests run as root.
    void bereit()
    {
        if (laeuft()) return;
        QString grund;
        QVERIFY2(starten(grund), qPrintable(grund));
        QVERIFY2(warteschlange(), "the queue could not be made");
    }

    bool warteschlange()
    {
        return befehl(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kWarteschlange, QStringLiteral("-E"),
                                                 QStringLiteral("-v"), QStringLiteral("pwdatei:") + ausgabe(),
                                                 QStringLiteral("-m"), QStringLiteral("raw")})
            && befehl(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kWarteschlange})
            && befehl(QStringLiteral("cupsaccept"), {kWarteschlange});
    }

    // A further queue, accepting jobs, beside the default one.
    bool weitereWarteschlange(const QString& name)
    {
        QFile::remove(ausgabe(name));
        QFile::remove(optionen(name));
        return befehl(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                                 QStringLiteral("pwdatei:") + ausgabe(name), QStringLiteral("-m"),
                                                 QStringLiteral("raw")})
            && befehl(QStringLiteral("cupsaccept"), {name});
    }
    // Where a driver file lets the printer print on a sheet: the margins in points (left,
    // top, right, bottom), as the driver files of office printers give them.
    struct Treiberraender {
        double links, oben, rechts, unten;
    };
    // A further queue with a driver file of its own, as a desktop's printers have: its paper
    // is A4 unless chosen otherwise, A5 can be chosen, and its colour ("Farbe": "Farbe" by
    // default, or "Graustufen") sits on the driver's own page of options. The driver takes
    // the PDF as it is, so that its device writes the job's file unchanged. `a4` and `a5` are
    // the margins on either paper. A printer that prints `beidseitig` (on both sides) does so
    // along the long edge unless told otherwise, as office printers come set up.
    bool treiberWarteschlange(const QString& name, Treiberraender a4 = {12, 12, 12, 12},
                              std::optional<Treiberraender> a5 = std::nullopt, bool beidseitig = false)
    {
        QFile::remove(ausgabe(name));
        QFile::remove(optionen(name));
        // The printable area as the driver file gives it: lower left and upper right corner,
        // from the sheet's lower left corner.
        const auto bereich = [](double breite, double hoehe, const Treiberraender& r) {
            return QStringLiteral("%1 %2 %3 %4")
                .arg(r.links, 0, 'g', 8)
                .arg(r.unten, 0, 'g', 8)
                .arg(breite - r.rechts, 0, 'g', 8)
                .arg(hoehe - r.oben, 0, 'g', 8)
                .toLatin1();
        };
        const QString treiber = pfad(name + QStringLiteral(".ppd"));
        TESTHILFEN::schreibe(treiber, "*PPD-Adobe: \"4.3\"\n"
                                      "*FormatVersion: \"4.3\"\n"
                                      "*FileVersion: \"1.0\"\n"
                                      "*LanguageVersion: English\n"
                                      "*LanguageEncoding: ISOLatin1\n"
                                      "*PCFileName: \"PWTEST.PPD\"\n"
                                      "*Manufacturer: \"Pfiffwerk\"\n"
                                      "*Product: \"(Pfiffwerk Testdrucker)\"\n"
                                      "*ModelName: \"Pfiffwerk Testdrucker\"\n"
                                      "*ShortNickName: \"Pfiffwerk Testdrucker\"\n"
                                      "*NickName: \"Pfiffwerk Testdrucker\"\n"
                                      "*PSVersion: \"(3010.000) 0\"\n"
                                      "*LanguageLevel: \"3\"\n"
                                      "*ColorDevice: True\n"
                                      "*DefaultColorSpace: RGB\n"
                                      "*FileSystem: False\n"
                                      "*Throughput: \"1\"\n"
                                      "*LandscapeOrientation: Plus90\n"
                                      "*TTRasterizer: Type42\n"
                                      "*cupsVersion: 2.4\n"
                                      "*cupsFilter: \"application/pdf 0 -\"\n"
                                      "*OpenUI *PageSize/Page Size: PickOne\n"
                                      "*OrderDependency: 10 AnySetup *PageSize\n"
                                      "*DefaultPageSize: A4\n"
                                      "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                                      "*PageSize A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n"
                                      "*CloseUI: *PageSize\n"
                                      "*OpenUI *PageRegion/Page Region: PickOne\n"
                                      "*OrderDependency: 10 AnySetup *PageRegion\n"
                                      "*DefaultPageRegion: A4\n"
                                      "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                                      "*PageRegion A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n"
                                      "*CloseUI: *PageRegion\n"
                                      "*DefaultImageableArea: A4\n"
                                      "*ImageableArea A4/A4: \"" + bereich(595, 842, a4) + "\"\n"
                                      "*ImageableArea A5/A5: \"" + bereich(420, 595, a5.value_or(a4)) + "\"\n"
                                      "*DefaultPaperDimension: A4\n"
                                      "*PaperDimension A4/A4: \"595 842\"\n"
                                      "*PaperDimension A5/A5: \"420 595\"\n"
                                      "*OpenUI *ColorModel/Farbe: PickOne\n"
                                      "*OrderDependency: 20 AnySetup *ColorModel\n"
                                      "*DefaultColorModel: RGB\n"
                                      "*ColorModel RGB/Farbe: \"\"\n"
                                      "*ColorModel Gray/Graustufen: \"\"\n"
                                      "*CloseUI: *ColorModel\n"
                                      + QByteArray(beidseitig ? "*OpenUI *Duplex/Beidseitig: PickOne\n"
                                                                "*OrderDependency: 30 AnySetup *Duplex\n"
                                                                "*DefaultDuplex: DuplexNoTumble\n"
                                                                "*Duplex None/Aus: \"<</Duplex false>>setpagedevice\"\n"
                                                                "*Duplex DuplexNoTumble/Lange Seite: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
                                                                "*Duplex DuplexTumble/Kurze Seite: \"<</Duplex true/Tumble true>>setpagedevice\"\n"
                                                                "*CloseUI: *Duplex\n"
                                                              : ""));
        return befehl(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                                 QStringLiteral("pwdatei:") + ausgabe(name), QStringLiteral("-P"), treiber})
            && befehl(QStringLiteral("cupsaccept"), {name});
    }
    bool entfernen(const QString& warteschlange)
    {
        return befehl(QStringLiteral("lpadmin"), {QStringLiteral("-x"), warteschlange});
    }

    // The jobs the server knows of for a queue, finished or not; with `welche`
    // "not-completed", the jobs still to print.
    int auftraege(const QString& warteschlange = kWarteschlange, const QString& welche = QStringLiteral("all")) const
    {
        QString liste;
        befehl(QStringLiteral("lpstat"), {QStringLiteral("-W"), welche, QStringLiteral("-o"), warteschlange}, &liste);
        return int(liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
    }

    // The server stops where it is, as a process does on a host gone to sleep: its socket
    // still takes connections, and nothing answers them until it goes on.
    bool stoppen() { return laeuft() && ::kill(pid_t(m_server.processId()), SIGSTOP) == 0; }
    bool fortsetzen() { return laeuft() && ::kill(pid_t(m_server.processId()), SIGCONT) == 0; }

private:
    static QString programm(const QString& name)
    {
        const QString gefunden = QStandardPaths::findExecutable(name);
        return gefunden.isEmpty()
            ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
            : gefunden;
    }

    // The socket the server itself listens on.
    QString dienstSocket() const { return pfad(QStringLiteral("dienst/cupsd.sock")); }

    QTemporaryDir m_ordner;
    QProcess m_server;
    VERMITTLER::Vermittler m_vermittler{dienstSocket()};
};

// The texts of the windows shown so far, in their order.
inline QStringList texte()
{
    QStringList t;
    for (const auto& g : DIALOG::gezeigt()) t << g.text;
    return t;
}

// Clicks a button of a dialog's button box, as a person does.
inline void klickeKnopf(QDialog* d, QDialogButtonBox::StandardButton knopf)
{
    auto* knoepfe = d->findChild<QDialogButtonBox*>();
    QVERIFY(knoepfe && knoepfe->button(knopf));
    QTest::mouseClick(knoepfe->button(knopf), Qt::LeftButton);
}

// Prints a small quiz form on A4; `fenster` answers are queued for the windows it shows.
inline void druckeQuiz(int fenster)
{
    auto ed = Hilfe::quizEditor();
    Hilfe::setze(ed.get(), QStringLiteral("txtNr"), QStringLiteral("7"));
    Hilfe::setze(ed.get(), Hilfe::name("txtFrage", 1), QStringLiteral("Wie heißt der Knoten?"));
    PW::einst().Papierformat = QStringLiteral("A4 quer");
    for (int i = 0; i < fenster; ++i) DIALOG::antworte(PW::Antwortcode::OK);
    DRUCK::Drucken_PWFormular(ed.get());
}

} // namespace DRUCKSERVER
#endif
