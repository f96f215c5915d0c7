// The one write routine: what it leaves on disk, and the cause each failure is given.
#include "testhilfen.h"
#include "core/dateizugriff.h"
#include "core/fehler.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using TESTHILFEN::inhalt;
using TESTHILFEN::schreibe;
using TESTHILFEN::Datentraeger;

// Everything in a folder, hidden files included.
QStringList eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSchreibvorgang : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { DATEI::SchreibenPruefen({}); }

    // A file whose name is as long as the file system allows is saved back over itself, and
    // copied to its backup.
    void langerName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("249 bytes") << QString(245, u'B') + QStringLiteral(".PWK");
        QTest::newRow("255 bytes") << QString(251, u'A') + QStringLiteral(".PWK");
        QTest::newRow("255 bytes, umlauts") << QStringLiteral("x") + QString(125, u'Ä') + QStringLiteral(".PWK");
    }
    void langerName()
    {
        QFETCH(QString, name);
        QCOMPARE(QFile::encodeName(name).size() <= 255, true);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(name);
        schreibe(datei, "alt");
        QCOMPARE(DATEI::GanzSchreiben(datei, "neu").nummer, 0);
        QCOMPARE(inhalt(datei), QByteArray("neu"));
        QCOMPARE(DATEI::Kopieren(datei, DATEI::BackUpName(datei)).nummer, 0);
        QCOMPARE(inhalt(DATEI::BackUpName(datei)), QByteArray("neu"));
        QCOMPARE(eintraege(ordner.path()).size(), 2);
    }

    // The new file takes the old one's access rights; a save through a link writes the linked
    // file and keeps the link; a new file gets the rights the user's mask gives; nothing else
    // is left beside them.
    void ersetzen()
    {
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(QStringLiteral("ZIEL.PWK"));
        schreibe(ziel, "alt");
        QVERIFY(::chmod(QFile::encodeName(ziel).constData(), 0640) == 0);
        QVERIFY(QFile::link(ziel, ordner.filePath(QStringLiteral("LINK.PWK"))));
        QCOMPARE(DATEI::GanzSchreiben(ordner.filePath(QStringLiteral("LINK.PWK")), "neu").nummer, 0);
        QCOMPARE(inhalt(ziel), QByteArray("neu"));
        QVERIFY(QFileInfo(ordner.filePath(QStringLiteral("LINK.PWK"))).isSymLink());
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(ziel).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));

        const mode_t maske = ::umask(0022);
        const QString neu = ordner.filePath(QStringLiteral("NEU.PWK"));
        QCOMPARE(DATEI::GanzSchreiben(neu, "neu").nummer, 0);
        ::umask(maske);
        QVERIFY(::stat(QFile::encodeName(neu).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0644));
        QCOMPARE(eintraege(ordner.path()),
                 (QStringList{QStringLiteral("LINK.PWK"), QStringLiteral("NEU.PWK"), QStringLiteral("ZIEL.PWK")}));
    }

    // A writer that is killed in the middle of a save leaves the folder as it was.
    void getoetet()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("QUIZ.PWK"));
        schreibe(datei, "alt");
        const pid_t kind = ::fork();
        if (kind == 0) {
            DATEI::SchreibenPruefen([](const QString&) {
                ::raise(SIGKILL);
                return true;
            });
            DATEI::GanzSchreiben(datei, "neu");
            ::_exit(0);
        }
        QVERIFY(kind > 0);
        int status = 0;
        QCOMPARE(::waitpid(kind, &status, 0), kind);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        QCOMPARE(inhalt(datei), QByteArray("alt"));
        QCOMPARE(eintraege(ordner.path()), QStringList{QStringLiteral("QUIZ.PWK")});
    }

    // A medium that takes no writes, or has no room for one more file: the old file stays,
    // a new one is not made, and the failure names the cause.
    void datentraeger_data()
    {
        QTest::addColumn<QByteArray>("optionen");
        QTest::addColumn<bool>("nurLesen");
        QTest::addColumn<int>("nummer");
        QTest::newRow("read-only") << QByteArray("size=64k") << true << int(FEHLER::Zugriff);
        QTest::newRow("no inodes left") << QByteArray("size=64k,nr_inodes=2") << false << int(FEHLER::DatentraegerVoll);
    }
    void datentraeger()
    {
        QFETCH(QByteArray, optionen);
        QFETCH(bool, nurLesen);
        QFETCH(int, nummer);
        Datentraeger d(optionen.constData());
        if (!d.da()) QSKIP("no file system of its own can be mounted here");
        const QString alt = d.pfad(QStringLiteral("QUIZ.PWK"));
        schreibe(alt, "alt");
        if (nurLesen) QVERIFY(d.nurLesen());
        QCOMPARE(DATEI::GanzSchreiben(alt, "neu").nummer, nummer);
        QCOMPARE(DATEI::GanzSchreiben(d.pfad(QStringLiteral("NEU.PWK")), "neu").nummer, nummer);
        QCOMPARE(inhalt(alt), QByteArray("alt"));
        QCOMPARE(eintraege(d.pfad()), QStringList{QStringLiteral("QUIZ.PWK")});
    }

    // A write-protected file in a folder the user may write is not replaced: access refused.
    void schreibgeschuetzteDatei()
    {
        if (::geteuid() == 0) {
            QByteArray ausgabe;
            const int code = TESTHILFEN::alsNormalerNutzer("schreibgeschuetzteDatei", ausgabe);
            if (code < 0) QSKIP("no ordinary user to run the case as");
            QVERIFY2(code == 0 && ausgabe.contains("PASS   : TestSchreibvorgang::schreibgeschuetzteDatei()"),
                     ausgabe.constData());
            return;
        }
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("QUIZ.PWK"));
        schreibe(datei, "alt");
        QVERIFY(QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QCOMPARE(DATEI::GanzSchreiben(datei, "neu").nummer, int(FEHLER::Zugriff));
        QCOMPARE(inhalt(datei), QByteArray("alt"));
        QCOMPARE(eintraege(ordner.path()), QStringList{QStringLiteral("QUIZ.PWK")});
    }

    // A write that fails without a cause from the system: a disk without room is full (61),
    // one with room has a device error (57).
    void ohneUrsache_data()
    {
        QTest::addColumn<bool>("voll");
        QTest::addColumn<int>("nummer");
        QTest::newRow("room left") << false << int(FEHLER::GeraetEA);
        QTest::newRow("disk full") << true << int(FEHLER::DatentraegerVoll);
    }
    void ohneUrsache()
    {
        QFETCH(bool, voll);
        QFETCH(int, nummer);
        std::optional<Datentraeger> d;
        if (voll) {
            d.emplace("size=64k");
            if (!d->da()) QSKIP("no small file system to fill");
        }
        QTemporaryDir ordner;
        const QString platz = voll ? d->pfad() : ordner.path();
        const QString datei = platz + QStringLiteral("/QUIZ.PWK");
        schreibe(datei, "alt");
        if (voll) d->fuellen();
        const QStringList vorher = eintraege(platz);
        DATEI::SchreibenPruefen([&](const QString& p) { return p != datei; });
        QCOMPARE(DATEI::GanzSchreiben(datei, QByteArray(1000, 'n')).nummer, nummer);
        QCOMPARE(inhalt(datei), QByteArray("alt"));
        QCOMPARE(eintraege(platz), vorher);
    }
};

QTEST_GUILESS_MAIN(TestSchreibvorgang)
#include "tst_schreibvorgang.moc"
