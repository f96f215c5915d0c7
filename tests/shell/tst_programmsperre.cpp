// One copy of the program per program folder. The other copy is a real second process (this
// test executable started again, holding the folder as the program does), so the lock is
// seen as another running program sees it.
#include "testhilfen.h"
#include "core/programmsperre.h"
#include "core/zustand.h"
#include "shell/dialogschicht.h"
#include "shell/programmstart.h"
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

namespace {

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

} // namespace

class TestProgrammsperre : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QByteArray m_ini;

    // Starts the other copy on the program folder and waits until it holds it.
    void andereKopieStarten(QProcess& p)
    {
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--halten"), m_ordner.path()});
        QVERIFY(p.waitForReadyRead(10000));
        QCOMPARE(p.readAllStandardOutput().trimmed(), QByteArray("gehalten"));
    }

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
    }

    void cleanup() { QCOMPARE(DIALOG::offeneAntworten(), 0); }

    // A second start says so in the message window and ends; the first copy keeps its lock,
    // also when it has been running for hours.
    void zweiterStartEndet()
    {
        QProcess erste;
        andereKopieStarten(erste);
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
        erste.waitForFinished(10000);
    }

    // A copy that died (killed, crashed) leaves its lock behind: the next start takes it over
    // without a word, and gives the folder free again when it ends.
    void verwaisteSperreBlockiertNicht()
    {
        QProcess erste;
        andereKopieStarten(erste);
        const qint64 tot = erste.processId();
        erste.kill();
        QVERIFY(erste.waitForFinished(10000));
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
        andereKopieStarten(naechste);
        naechste.kill();
        naechste.waitForFinished(10000);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--halten") == 0) return andereKopie(argc, argv);
    QApplication app(argc, argv);
    TestProgrammsperre t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_programmsperre.moc"
