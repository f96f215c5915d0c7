// One copy of the program per program folder. The other copy is a real second process (this
// test executable started again, holding the folder as the program does, or running the
// program itself as app/main.cpp runs it), so the lock is seen as another running program
// sees it.
#include "testhilfen.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/programmsperre.h"
#include "shell/dialogschicht.h"
#include "shell/frmStart.h"
#include "shell/programmstart.h"
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace {

bool g_enden = false;

// The program, run as app/main.cpp runs it, on the program folder argv[2]. It writes each
// window it shows ("gezeigt: " and its text) and "laeuft" once its start window is up and
// waits for its user; with "--enden" it then ends.
int programm(int argc, char** argv)
{
    g_enden = argc >= 4 && qstrcmp(argv[3], "--enden") == 0;
    PW::setzeProgrammordner(QString::fromLocal8Bit(argv[2]));
    DIALOG::testbetrieb(true);
    DIALOG::beiUnerwartet([](const DIALOG::Gezeigt& g) {
        std::printf("gezeigt: %s\n", g.text.simplified().toUtf8().constData());
        std::fflush(stdout);
    });
    // Called as the application object is made, before the program's start goes on.
    qAddPreRoutine([] {
        auto* uhr = new QTimer(QCoreApplication::instance());
        QObject::connect(uhr, &QTimer::timeout, [uhr] {
            if (!frmStart::instanz() || !frmStart::instanz()->isVisible()) return;
            uhr->stop();
            std::puts("laeuft");
            std::fflush(stdout);
            if (g_enden) QCoreApplication::quit();
        });
        uhr->start(20);
    });
    return PROGRAMMSTART::Programmlauf(argc, argv);
}

// The other copy: takes the folder and holds it until it is ended.
int andereKopie(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pfiffwerk"));
    PW::Programmsperre sperre(QString::fromLocal8Bit(argv[2]));
    std::puts(sperre.gehalten() ? "gehalten" : "nicht gehalten");
    std::fflush(stdout);
    return app.exec();
}

qint64 besitzer(const QString& ordner)
{
    qint64 pid = 0;
    QLockFile(PW::Programmsperre::Dateiname(ordner)).getLockInfo(&pid, nullptr, nullptr);
    return pid;
}

// A program folder from which the program starts without a word: its start picture.
void programmordnerAnlegen(const QString& ordner)
{
    QVERIFY(QDir(ordner).mkpath(QStringLiteral("BITMAP")));
    QVERIFY(QFile::copy(QStringLiteral(PW_PROGRAM_DIR "/BITMAP/PW_START.bmp"), ordner + QStringLiteral("/BITMAP/PW_START.bmp")));
}

// Starts the program on a folder (see `programm`).
void programmStarten(QProcess& p, const QString& ordner, bool enden = false)
{
    QStringList argumente{QStringLiteral("--programm"), ordner};
    if (enden) argumente << QStringLiteral("--enden");
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), argumente);
}

// Waits until the program's start window is up; false when it ended before.
bool laeuft(QProcess& p, QByteArray& ausgabe)
{
    while (!ausgabe.contains("laeuft\n") && p.waitForReadyRead(60000)) ausgabe += p.readAllStandardOutput();
    return ausgabe.contains("laeuft\n");
}

} // namespace

class TestProgrammsperre : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QByteArray m_ini;

    // Starts the other copy on a program folder and waits until it holds it; false when it
    // does not.
    [[nodiscard]] static bool andereKopieStarten(QProcess& p, const QString& ordner)
    {
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--halten"), ordner});
        return p.waitForReadyRead(60000) && p.readAllStandardOutput().trimmed() == "gehalten";
    }
    [[nodiscard]] bool andereKopieStarten(QProcess& p) { return andereKopieStarten(p, m_ordner.path()); }

    QStringList ordnerinhalt() const
    {
        return QDir(m_ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        QVERIFY(QDir(m_ordner.path()).mkpath(QStringLiteral("CONFIG")));
        m_ini = TESTHILFEN::fixture("Pfiffwerk.INI");
        TESTHILFEN::schreibe(m_ordner.filePath(QStringLiteral("CONFIG/Pfiffwerk.INI")), m_ini);
    }

    void init()
    {
        PW::resetAll();
        DIALOG::leeren();
        PW::shell().ProgrammPfad = m_ordner.path();
        QFile::remove(PW::Programmsperre::Dateiname(m_ordner.path()));
    }

    void cleanup() { QCOMPARE(DIALOG::offeneAntworten(), 0); }

    // A second start says so in the message window and ends; the first copy keeps its lock,
    // also when it has been running for hours.
    void zweiterStartEndet()
    {
        QProcess erste;
        QVERIFY(andereKopieStarten(erste));
        const QStringList vorher = ordnerinhalt();
        for (const bool stundenSpaeter : {false, true}) {
            if (stundenSpaeter) {
                QFile f(PW::Programmsperre::Dateiname(m_ordner.path()));
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
            }
            DIALOG::leeren();
            DIALOG::antworte(PW::Antwortcode::OK);
            QVERIFY(!PROGRAMMSTART::Sperren());
            QCOMPARE(DIALOG::gezeigt().size(), 1);
            const DIALOG::Gezeigt m = DIALOG::zuletzt();
            QCOMPARE(m.art, DIALOG::Art::Meldung);
            QCOMPARE(m.symbol, 3);
            QCOMPARE(m.text, QStringLiteral("Pfiffwerk läuft schon.\r\nBitte im offenen Fenster weiterarbeiten."));
            QCOMPARE(m.knopf, QStringLiteral("Ach ja, das hatte ich vergessen"));
            QCOMPARE(besitzer(m_ordner.path()), erste.processId());
            QCOMPARE(ordnerinhalt(), vorher);
            QCOMPARE(TESTHILFEN::inhalt(m_ordner.filePath(QStringLiteral("CONFIG/Pfiffwerk.INI"))), m_ini);
        }
        erste.kill();
        erste.waitForFinished(60000);
    }

    // A copy that died (killed, crashed) leaves its lock behind: the next start takes it over
    // without a word, and gives the folder free again when it ends.
    void verwaisteSperreBlockiertNicht()
    {
        QProcess erste;
        QVERIFY(andereKopieStarten(erste));
        const qint64 tot = erste.processId();
        erste.kill();
        QVERIFY(erste.waitForFinished(60000));
        QCOMPARE(besitzer(m_ordner.path()), tot);
        {
            const auto sperre = PROGRAMMSTART::Sperren();
            QVERIFY(sperre);
            QVERIFY(sperre->gehalten());
            QVERIFY(DIALOG::gezeigt().isEmpty());
            QCOMPARE(besitzer(m_ordner.path()), QCoreApplication::applicationPid());
        }
        QVERIFY(!QFile::exists(PW::Programmsperre::Dateiname(m_ordner.path())));
        QProcess naechste;
        QVERIFY(andereKopieStarten(naechste));
        naechste.kill();
        naechste.waitForFinished(60000);
    }

    // A lock file of this computer that no running copy holds is taken over without a word,
    // also one the lock file class alone would keep: an empty one (the power failed as it
    // was written) and one whose process number now belongs to another running program.
    void liegengebliebeneSperre_data()
    {
        QTest::addColumn<bool>("leer");
        QTest::newRow("empty") << true;
        QTest::newRow("number taken by another program") << false;
    }
    void liegengebliebeneSperre()
    {
        QFETCH(bool, leer);
        QProcess anderes;
        QByteArray vermerk;
        if (!leer) {
            anderes.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(anderes.waitForStarted(60000));
            vermerk = QByteArray::number(anderes.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8()
                + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
        }
        TESTHILFEN::schreibe(PW::Programmsperre::Dateiname(m_ordner.path()), vermerk);
        const auto sperre = PROGRAMMSTART::Sperren();
        QVERIFY(sperre && sperre->gehalten());
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(besitzer(m_ordner.path()), QCoreApplication::applicationPid());
    }

    // The program's own start holds its folder for as long as it runs: while it waits for
    // its user the lock file names its process, and a second start of the program is
    // refused with the message and ends.
    void programmHaeltSeinenOrdner()
    {
        QTemporaryDir ordner;
        programmordnerAnlegen(ordner.path());
        QProcess erste;
        programmStarten(erste, ordner.path());
        QByteArray ausgabe;
        QVERIFY2(laeuft(erste, ausgabe), ausgabe.constData());
        QVERIFY2(!ausgabe.contains("gezeigt"), ausgabe.constData());
        QCOMPARE(besitzer(ordner.path()), erste.processId());

        QProcess zweite;
        programmStarten(zweite, ordner.path());
        QVERIFY(zweite.waitForFinished(60000));
        const QByteArray zweiteAusgabe = zweite.readAllStandardOutput();
        QCOMPARE(zweite.exitCode(), 1);
        QCOMPARE(zweiteAusgabe, QByteArray("gezeigt: Pfiffwerk läuft schon. Bitte im offenen Fenster weiterarbeiten.\n"));
        QCOMPARE(erste.state(), QProcess::Running);
        QCOMPARE(besitzer(ordner.path()), erste.processId());
        erste.kill();
        erste.waitForFinished(60000);
    }

    // Where no lock file can be made (a folder without write access, for an ordinary user)
    // the program starts without a word and ends as usual; also where the folder cannot even
    // be read, so that no lock of any kind can be had.
    void ordnerOhneSchreibrecht()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0) {
            QByteArray ausgabe;
            const int code = TESTHILFEN::alsNormalerNutzer("ordnerOhneSchreibrecht", ausgabe);
            if (code < 0) QSKIP("no ordinary user to run the case as");
            QVERIFY2(code == 0 && ausgabe.contains("PASS   : TestProgrammsperre::ordnerOhneSchreibrecht()"),
                     ausgabe.constData());
            return;
        }
#endif
        const QFile::Permissions offen = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const QFile::Permissions rechte : {QFile::ReadOwner | QFile::ExeOwner, QFile::Permissions(QFile::ExeOwner)}) {
            QTemporaryDir ordner;
            programmordnerAnlegen(ordner.path());
            QVERIFY(QFile::setPermissions(ordner.path(), rechte));
            QProcess p;
            programmStarten(p, ordner.path(), true);
            const bool geendet = p.waitForFinished(60000);
            QVERIFY(QFile::setPermissions(ordner.path(), offen));
            QVERIFY(geendet);
            const QByteArray ausgabe = p.readAllStandardOutput();
            QCOMPARE(ausgabe, QByteArray("laeuft\n"));
            QCOMPARE(p.exitCode(), 0);
        }
    }

    // A lock file that names a copy on another computer (a folder on a USB stick or a share
    // used there): the question window asks whether to start anyway, naming the computer and
    // since when. Ja takes the folder over; Nein ends and leaves the file as it is. While a
    // copy runs on this computer no such question comes: its start is refused as ever.
    void andererComputer_data()
    {
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::addColumn<bool>("kopieHier");
        QTest::newRow("Ja") << PW::Antwortcode::Ja << false;
        QTest::newRow("Nein") << PW::Antwortcode::Nein << false;
        QTest::newRow("a copy runs here") << PW::Antwortcode::OK << true;
    }
    void andererComputer()
    {
        QFETCH(PW::Antwortcode, antwort);
        QFETCH(bool, kopieHier);
        const QString datei = PW::Programmsperre::Dateiname(m_ordner.path());
        QProcess hier;
        if (kopieHier) QVERIFY(andereKopieStarten(hier));
        const QByteArray fremd("4711\npfiffwerk\nbuero-laptop\n0f1e2d3c4b5a69788796a5b4c3d2e1f0\n"
                               "9a8b7c6d-0000-4000-8000-123456789abc\n");
        TESTHILFEN::schreibe(datei, fremd);
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime(QDate(2026, 3, 14), QTime(9, 5)), QFileDevice::FileModificationTime));
        }
        DIALOG::antworte(antwort);
        const auto sperre = PROGRAMMSTART::Sperren();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const DIALOG::Gezeigt g = DIALOG::zuletzt();
        if (kopieHier) {
            QCOMPARE(g.art, DIALOG::Art::Meldung);
            QCOMPARE(g.text, QStringLiteral("Pfiffwerk läuft schon.\r\nBitte im offenen Fenster weiterarbeiten."));
            hier.kill();
            hier.waitForFinished(60000);
        } else {
            QCOMPARE(g.art, DIALOG::Art::Nachricht);
            QCOMPARE(g.symbol, 7);
            QCOMPARE(g.titel, QStringLiteral("Pfiffwerk auf einem anderen Computer ?"));
            QCOMPARE(g.text, QStringLiteral("Pfiffwerk läuft schon auf dem Computer [ buero-laptop ],\r\n"
                                            "seit dem 14.03.2026 um 09:05 Uhr.\r\n"
                                            "Wenn es dort nicht mehr läuft, kann ich hier starten.\r\n"
                                            "Soll ich trotzdem starten ?"));
            QCOMPARE(g.knoepfe, PW::Knopfsatz::JaNein);
        }
        if (antwort == PW::Antwortcode::Ja) {
            QVERIFY(sperre && sperre->gehalten());
            QCOMPARE(besitzer(m_ordner.path()), QCoreApplication::applicationPid());
        } else {
            QVERIFY(!sperre);
            QCOMPARE(TESTHILFEN::inhalt(datei), fremd);
        }
    }

    // Which computer a lock file names decides its identity first and its name second, as
    // the lock file class decides: a computer that was renamed (and perhaps started anew)
    // still knows its own lock file and takes it over without a word when its copy is gone,
    // also where the process number it names now belongs to another running copy of the
    // program (on another folder), which the lock file class cannot tell from it; a cloned
    // system that bears this computer's name is another computer, and the question comes.
    // Through the program's own start, on a lock file written as the lock file class writes it.
    void rechnerkennungVorRechnername_data()
    {
        QTest::addColumn<bool>("eigeneKennung");
        QTest::addColumn<bool>("eigenerName");
        QTest::addColumn<bool>("eigenerStart");   // the boot the file names is this one
        QTest::addColumn<bool>("nummerVergeben");   // its process number is another copy's now
        QTest::newRow("renamed, its number another copy's") << true << false << true << true;
        QTest::newRow("renamed and started anew") << true << false << false << false;
        QTest::newRow("cloned, same name") << false << true << true << false;
    }
    void rechnerkennungVorRechnername()
    {
        QFETCH(bool, eigeneKennung);
        QFETCH(bool, eigenerName);
        QFETCH(bool, eigenerStart);
        QFETCH(bool, nummerVergeben);
        const QByteArray kennung = QSysInfo::machineUniqueId();
        if (kennung.isEmpty()) QSKIP("this system names no identity of its own");
        QTemporaryDir ordner;
        programmordnerAnlegen(ordner.path());
        // The copy the file names is gone; its number has ended too, or is this test's now.
        qint64 nummer = QCoreApplication::applicationPid();
        QByteArray programm = QFile::encodeName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        if (!nummerVergeben) {
            QProcess weg;
            weg.start(QStringLiteral("true"));
            QVERIFY(weg.waitForStarted(60000));
            nummer = weg.processId();
            QVERIFY(weg.waitForFinished(60000));
            programm = "Pfiffwerk";
        }
        const QString rechner = eigenerName ? QSysInfo::machineHostName() : QStringLiteral("alter-name");
        const QByteArray vermerk = QByteArray::number(nummer) + '\n' + programm + '\n' + rechner.toUtf8() + '\n'
            + (eigeneKennung ? kennung : QByteArray("0f1e2d3c4b5a69788796a5b4c3d2e1f0")) + '\n'
            + (eigenerStart ? QSysInfo::bootUniqueId() : QByteArray("9a8b7c6d-0000-4000-8000-123456789abc")) + '\n';
        const QString datei = PW::Programmsperre::Dateiname(ordner.path());
        TESTHILFEN::schreibe(datei, vermerk);

        QProcess p;
        programmStarten(p, ordner.path());
        QByteArray ausgabe;
        const bool gestartet = laeuft(p, ausgabe);
        if (eigeneKennung) {
            QVERIFY2(gestartet, ausgabe.constData());
            QVERIFY2(!ausgabe.contains("gezeigt"), ausgabe.constData());
            QCOMPARE(besitzer(ordner.path()), p.processId());
            p.kill();
            p.waitForFinished(60000);
        } else {
            // The question goes unanswered (as its close box): the start ends, the file stays.
            if (gestartet) p.kill();
            if (p.state() != QProcess::NotRunning) QVERIFY(p.waitForFinished(60000));
            ausgabe += p.readAllStandardOutput();
            QVERIFY2(!gestartet, ausgabe.constData());
            QVERIFY2(ausgabe.startsWith("gezeigt: Pfiffwerk läuft schon auf dem Computer [ " + rechner.toUtf8() + " ],"),
                     ausgabe.constData());
            QCOMPARE(p.exitCode(), 1);
            QCOMPARE(TESTHILFEN::inhalt(datei), vermerk);
        }
    }

    // A disk without free space or without free inodes, where no lock file can be made:
    // a copy that runs there still holds its folder, and a second start is refused. A lock
    // file that a killed copy left before the disk filled up, and the lock of a copy killed
    // on the full disk, are taken over without a word.
    void vollerDatentraeger_data()
    {
        QTest::addColumn<QString>("optionen");
        QTest::addColumn<bool>("inodes");
        QTest::addColumn<bool>("alteSperre");
        const QString klein = QStringLiteral("size=64k,nr_inodes=16");
        QTest::newRow("no space") << klein << false << false;
        QTest::newRow("no inodes") << klein << true << false;
        QTest::newRow("no space, lock of a killed copy") << klein << false << true;
        QTest::newRow("no inodes, lock of a killed copy") << klein << true << true;
    }
    void vollerDatentraeger()
    {
        QFETCH(QString, optionen);
        QFETCH(bool, inodes);
        QFETCH(bool, alteSperre);
        TESTHILFEN::Datentraeger d(optionen.toLatin1().constData());
        if (!d.da()) QSKIP("no file system of its own can be mounted here");
        const QString ordner = d.pfad();
        const QString datei = PW::Programmsperre::Dateiname(ordner);
        PW::shell().ProgrammPfad = ordner;
        if (alteSperre) {
            QProcess tot;
            QVERIFY(andereKopieStarten(tot, ordner));
            tot.kill();
            QVERIFY(tot.waitForFinished(60000));
            QVERIFY(QFile::exists(datei));
        }
        if (inodes) {
            for (int i = 0; QFile(QStringLiteral("%1/F%2").arg(ordner).arg(i)).open(QIODevice::WriteOnly); ++i) {}
        } else {
            d.fuellen();
        }

        QProcess erste;
        QVERIFY(andereKopieStarten(erste, ordner));
        DIALOG::antworte(PW::Antwortcode::OK);
        QVERIFY(!PROGRAMMSTART::Sperren());
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Pfiffwerk läuft schon.\r\nBitte im offenen Fenster weiterarbeiten."));
        QCOMPARE(erste.state(), QProcess::Running);
        erste.kill();
        QVERIFY(erste.waitForFinished(60000));

        DIALOG::leeren();
        const auto sperre = PROGRAMMSTART::Sperren();
        QVERIFY(sperre && sperre->gehalten());
        QVERIFY(DIALOG::gezeigt().isEmpty());
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--halten") == 0) return andereKopie(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--programm") == 0) return programm(argc, argv);
    QApplication app(argc, argv);
    TestProgrammsperre t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_programmsperre.moc"
