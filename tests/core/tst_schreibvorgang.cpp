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
#include <vector>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using TESTHILFEN::inhalt;
using TESTHILFEN::schreibe;
using TESTHILFEN::Datentraeger;

// Makes a link at pfad that points at ziel, as written.
bool verweis(const QString& ziel, const QString& pfad)
{
    return ::symlink(QFile::encodeName(ziel).constData(), QFile::encodeName(pfad).constData()) == 0;
}

bool fifo(const QString& pfad) { return ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0; }

// Sets a file's (or a link's own) times back by that many seconds.
bool zuruecksetzen(const QString& pfad, int sekunden)
{
    const timespec t[2] = {{::time(nullptr) - sekunden, 0}, {::time(nullptr) - sekunden, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(pfad).constData(), t, AT_SYMLINK_NOFOLLOW) == 0;
}

// A process of its own starts to write "neu" into datei and is killed in the middle.
void getoetetBeimSchreiben(const QString& datei)
{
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
}

// Everything in a folder, hidden files included.
QStringList eintraege(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSchreibvorgang : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        DATEI::SchreibenPruefen({});
        DATEI::UnbenannteDateienVerwenden(true);
    }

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

    // A link that reaches its file through a linked folder and "..": the file the system finds
    // there is written, as any other program would write it, and the link stays.
    void verweisUeberVerlinktenOrdner()
    {
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("A/tief")));
        schreibe(ordner.filePath(QStringLiteral("A/QUIZ.PWK")), "alt");
        QVERIFY(verweis(QStringLiteral("A/tief"), ordner.filePath(QStringLiteral("UNTER"))));
        QVERIFY(verweis(QStringLiteral("UNTER/../QUIZ.PWK"), ordner.filePath(QStringLiteral("LINK.PWK"))));
        QCOMPARE(DATEI::GanzSchreiben(ordner.filePath(QStringLiteral("LINK.PWK")), "neu").nummer, 0);
        QCOMPARE(inhalt(ordner.filePath(QStringLiteral("A/QUIZ.PWK"))), QByteArray("neu"));
        QCOMPARE(TESTHILFEN::bestand(ordner.path()),
                 (QStringList{QStringLiteral("A 40000 "), QStringLiteral("A/QUIZ.PWK 100000 6e6575"),
                              QStringLiteral("A/tief 40000 "), QStringLiteral("LINK.PWK 120000 UNTER/../QUIZ.PWK"),
                              QStringLiteral("UNTER 120000 A/tief")}));
    }

    // Something that is no regular file where a file is to be written: a FIFO, a device or a
    // folder behind a link, or a link that leads round in a circle. The write and a copy onto
    // it are refused, and nothing changes anywhere: no temporary file is left, the links point
    // where they did, the FIFO is still a FIFO. A folder is told by the system's cause for
    // writing there; the rest with the message that names the file, as the readers refuse it.
    // The last case puts a FIFO in the file's place only while the new bytes are written.
    void keineRegulaereDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("nummer");
        const int keine = FEHLER::KeineTextdatei;
        QTest::newRow("FIFO behind a link") << QStringLiteral("FIFO") << keine;
        QTest::newRow("device node behind a link") << QStringLiteral("Geraet") << keine;
        QTest::newRow("folder behind a link") << QStringLiteral("Ordner") << int(FEHLER::PfadZugriff);
        QTest::newRow("FIFO behind a link through a linked folder") << QStringLiteral("ueberOrdner") << keine;
        QTest::newRow("link that loops") << QStringLiteral("Schleife") << keine;
        QTest::newRow("FIFO put in place during the write") << QStringLiteral("waehrend") << keine;
    }
    void keineRegulaereDatei()
    {
        QFETCH(QString, art);
        QFETCH(int, nummer);
        QTemporaryDir ordner;
        const auto pfad = [&](const char* name) { return ordner.filePath(QLatin1String(name)); };
        const QString ziel = pfad("LINK.PWK");
        schreibe(pfad("QUELLE.PWK"), "neu");
        if (art == QLatin1String("FIFO")) {
            QVERIFY(fifo(pfad("KNOTEN")));
            QVERIFY(verweis(QStringLiteral("KNOTEN"), ziel));
        } else if (art == QLatin1String("Geraet")) {
            // The same device as the system's null device, made here: the real one is never
            // put at risk.
            if (::mknod(QFile::encodeName(pfad("KNOTEN")).constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
                QSKIP("no device node can be made here (root only)");
            QVERIFY(verweis(pfad("KNOTEN"), ziel));
        } else if (art == QLatin1String("Ordner")) {
            QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("KNOTEN")));
            QVERIFY(verweis(QStringLiteral("KNOTEN"), ziel));
        } else if (art == QLatin1String("ueberOrdner")) {
            // Followed as the system follows it, the link ends at A/KNOTEN; "UNTER/.." read as
            // text would end at a KNOTEN beside the link, where there is none.
            QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("A/tief")));
            QVERIFY(fifo(pfad("A/KNOTEN")));
            QVERIFY(verweis(QStringLiteral("A/tief"), pfad("UNTER")));
            QVERIFY(verweis(QStringLiteral("UNTER/../KNOTEN"), ziel));
        } else if (art == QLatin1String("Schleife")) {
            QVERIFY(verweis(QStringLiteral("LINK2.PWK"), ziel));
            QVERIFY(verweis(QStringLiteral("LINK.PWK"), pfad("LINK2.PWK")));
        } else {
            schreibe(ziel, "alt");
        }
        QStringList vorher = TESTHILFEN::bestand(ordner.path());
        if (art == QLatin1String("waehrend")) {
            DATEI::SchreibenPruefen([&](const QString&) {
                if (QFileInfo(ziel).isFile() && QFile::remove(ziel) && fifo(ziel))
                    vorher = TESTHILFEN::bestand(ordner.path());
                return true;
            });
        }

        const QString text = nummer == FEHLER::KeineTextdatei ? FEHLER::KeineTextdateiText(QDir::toNativeSeparators(ziel))
                                                              : FEHLER::Beschreibung(nummer);
        const FEHLER::Fehler geschrieben = DATEI::GanzSchreiben(ziel, "neu");
        QCOMPARE(geschrieben.nummer, nummer);
        QCOMPARE(geschrieben.text, text);
        const FEHLER::Fehler kopiert = DATEI::Kopieren(pfad("QUELLE.PWK"), ziel);
        QCOMPARE(kopiert.nummer, nummer);
        QCOMPARE(kopiert.text, text);
        QCOMPARE(TESTHILFEN::bestand(ordner.path()), vorher);
    }

    // A writer that is killed in the middle of a save leaves the folder as it was.
    void getoetet()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("QUIZ.PWK"));
        schreibe(datei, "alt");
        getoetetBeimSchreiben(datei);
        QCOMPARE(inhalt(datei), QByteArray("alt"));
        QCOMPARE(eintraege(ordner.path()), QStringList{QStringLiteral("QUIZ.PWK")});
    }

    // Where the file system has no unnamed files, a save that is killed leaves its temporary
    // file. The next save into that folder removes such files once they are an hour old, and
    // only those: not a fresh one that another copy may be writing, not a file of another
    // name, not a link of that name nor what it points at, not a folder.
    void uebrigeTemporaerdateien()
    {
        DATEI::UnbenannteDateienVerwenden(false);
        QTemporaryDir ordner, anderswo;
        const QString datei = ordner.filePath(QStringLiteral("QUIZ.PWK"));
        schreibe(datei, "alt");
        getoetetBeimSchreiben(datei);
        QStringList uebrig = eintraege(ordner.path());
        uebrig.removeOne(QStringLiteral("QUIZ.PWK"));
        QCOMPARE(uebrig.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\.pfiffwerk-[a-z0-9]{6}\\.tmp$")).match(uebrig[0]).hasMatch(),
                 qPrintable(uebrig[0]));
        QVERIFY(zuruecksetzen(ordner.filePath(uebrig[0]), 3700));

        // What stays, all as old as the leftover but the fresh one.
        const QStringList bleiben{
            QStringLiteral(".pfiffwerk-Frisch.tmp"),   QStringLiteral(".pfiffwerk-abc123.tmp.bak"),
            QStringLiteral("pfiffwerk-abc123.tmp"),    QStringLiteral(".pfiffwerk-abc1234.tmp"),
            QStringLiteral(".pfiffwerk-abc12.tmp"),    QStringLiteral(".pfiffwerk-abc_12.tmp"),
            QStringLiteral(".pfiffwerk-abc123.TMP"),   QStringLiteral(".pfiffwerk-link00.tmp"),
            QStringLiteral(".pfiffwerk-ordner.tmp"),
        };
        const QString verwiesen = anderswo.filePath(QStringLiteral("ALT.PWK"));
        schreibe(verwiesen, "verwiesen");
        QVERIFY(zuruecksetzen(verwiesen, 7200));
        for (const QString& name : bleiben) {
            const QString p = ordner.filePath(name);
            if (name.contains(QLatin1String("link"))) QVERIFY(verweis(verwiesen, p));
            else if (name.contains(QLatin1String("ordner"))) QVERIFY(QDir(ordner.path()).mkdir(name));
            else schreibe(p, "fremd");
            if (!name.contains(QLatin1String("Frisch"))) QVERIFY(zuruecksetzen(p, 7200));
        }

        QCOMPARE(DATEI::GanzSchreiben(datei, "neu").nummer, 0);
        QCOMPARE(inhalt(datei), QByteArray("neu"));
        QStringList erwartet = bleiben;
        erwartet << QStringLiteral("QUIZ.PWK");
        erwartet.sort();
        QStringList danach = eintraege(ordner.path());
        danach.sort();
        QCOMPARE(danach, erwartet);
        QCOMPARE(inhalt(verwiesen), QByteArray("verwiesen"));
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

    // A file whose owner write-protected it, in a folder the writer may write, is not replaced,
    // neither by a whole-file write nor by a backup's copy: root's own and another user's, which
    // root could write all the same, and a user's own. Access refused, naming the file; the
    // file and the folder stay as they were.
    void schreibgeschuetzteDatei_data()
    {
        QTest::addColumn<bool>("sicherung");   // a backup's copy, else a whole-file write
        QTest::addColumn<QString>("wessen");   // root's own, another user's (root writes), the writer's own
        for (const bool sicherung : {false, true})
            for (const char* wessen : {"root", "fremd", "eigen"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(sicherung ? "backup" : "file"), QLatin1String(wessen))))
                    << sicherung << QString::fromLatin1(wessen);
    }
    void schreibgeschuetzteDatei()
    {
        QFETCH(bool, sicherung);
        QFETCH(QString, wessen);
        const auto schreiben = [sicherung](const QString& ordner) {
            const QString ziel = ordner + QStringLiteral("/ZIEL.PWK");
            const FEHLER::Fehler f = sicherung ? DATEI::BackUpKopieren(ordner + QStringLiteral("/QUELLE.PWK"), ziel)
                                               : DATEI::GanzSchreiben(ziel, "neu");
            QCOMPARE(f.nummer, int(FEHLER::Zugriff));
            QCOMPARE(sicherung ? f.backUp : f.datei, QDir::toNativeSeparators(ziel));
        };
        if (!TESTHILFEN::vorbereiteterOrdner().isEmpty()) {
            schreiben(TESTHILFEN::vorbereiteterOrdner());
            return;
        }
        const bool eigen = wessen == QLatin1String("eigen");
        if (::geteuid() != 0 && !eigen) QSKIP("only root may write what is write-protected");
        // Root's case of a writer's own file runs as nobody.
        const bool alsNiemand = eigen && ::geteuid() == 0;
        constexpr uid_t niemand = 65534;
        const uid_t besitzer = wessen == QLatin1String("root") ? 0 : eigen && !alsNiemand ? ::geteuid() : niemand;
        QTemporaryDir ordner(QStringLiteral("/tmp/pfiffwerk-XXXXXX"));
        QVERIFY(ordner.isValid());
        if (alsNiemand) QVERIFY(::chown(QFile::encodeName(ordner.path()).constData(), niemand, niemand) == 0);
        QVERIFY(QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
        const QString ziel = ordner.filePath(QStringLiteral("ZIEL.PWK"));
        schreibe(ordner.filePath(QStringLiteral("QUELLE.PWK")), "neu");
        schreibe(ziel, "alt");
        const QByteArray z = QFile::encodeName(ziel);
        QVERIFY(::chown(z.constData(), besitzer, gid_t(-1)) == 0 && ::chmod(z.constData(), 0444) == 0);

        if (alsNiemand) {
            QByteArray ausgabe;
            const QByteArray fall = "schreibgeschuetzteDatei:" + QByteArray(QTest::currentDataTag());
            const int code = TESTHILFEN::alsNormalerNutzer(fall.constData(), ausgabe, {}, ordner.path());
            if (code < 0) QSKIP("no ordinary user to run the case as");
            QVERIFY2(code == 0 && ausgabe.contains("PASS   : TestSchreibvorgang::schreibgeschuetzteDatei("),
                     ausgabe.constData());
        } else {
            schreiben(ordner.path());
        }
        QCOMPARE(inhalt(ziel), QByteArray("alt"));
        QCOMPARE(eintraege(ordner.path()), (QStringList{QStringLiteral("QUELLE.PWK"), QStringLiteral("ZIEL.PWK")}));
        struct stat st {};
        QVERIFY(::stat(z.constData(), &st) == 0);
        QCOMPARE(st.st_uid, besitzer);
        QCOMPARE(st.st_mode & 07777, mode_t(0444));
    }

    // A save keeps the file's owner and group as far as the system lets the writer: root keeps
    // both, a member of the file's group keeps the group (not the owner, which only root may
    // give away), and someone who is neither saves all the same, the file then being theirs.
    // The access rights are kept each time, and a backup copy made new takes the file's owner,
    // group and rights the same way. Root makes the folder ready; the others save as nobody.
    void besitzBleibt_data()
    {
        QTest::addColumn<QString>("nutzer");
        QTest::addColumn<bool>("unbenannt");
        QTest::newRow("root, unnamed file") << QStringLiteral("root") << true;
        QTest::newRow("root, named temporary file") << QStringLiteral("root") << false;
        QTest::newRow("member of its group, unnamed file") << QStringLiteral("Mitglied") << true;
        QTest::newRow("member of its group, named temporary file") << QStringLiteral("Mitglied") << false;
        QTest::newRow("neither owner nor member, unnamed file") << QStringLiteral("fremd") << true;
        QTest::newRow("neither owner nor member, named temporary file") << QStringLiteral("fremd") << false;
    }
    void besitzBleibt()
    {
        QFETCH(QString, nutzer);
        QFETCH(bool, unbenannt);
        const auto speichern = [unbenannt](const QString& ordner) {
            DATEI::UnbenannteDateienVerwenden(unbenannt);
            const QString datei = ordner + QStringLiteral("/QUIZ.PWK");
            QCOMPARE(DATEI::GanzSchreiben(datei, "neu").nummer, 0);
            QCOMPARE(DATEI::BackUpKopieren(datei, DATEI::BackUpName(datei)).nummer, 0);
        };
        if (!TESTHILFEN::vorbereiteterOrdner().isEmpty()) {
            speichern(TESTHILFEN::vorbereiteterOrdner());
            return;
        }
        if (::geteuid() != 0) QSKIP("only root gives a file to someone else");

        constexpr uid_t besitzer = 4711, niemand = 65534;
        constexpr gid_t gruppe = 4712;
        struct Fall {
            gid_t ordnerGruppe;
            mode_t ordnerRechte, rechte;
            std::vector<gid_t> gruppen;
            uid_t uidDanach;
            gid_t gidDanach;
        };
        const Fall f = nutzer == QLatin1String("root")       ? Fall{0, 0700, 0640, {}, besitzer, gruppe}
                     : nutzer == QLatin1String("Mitglied") ? Fall{gruppe, 0770, 0660, {gruppe}, niemand, gruppe}
                                                           : Fall{0, 0777, 0666, {}, niemand, niemand};
        // Below /tmp, where nobody reaches it.
        QTemporaryDir ordner(QStringLiteral("/tmp/pfiffwerk-XXXXXX"));
        QVERIFY(ordner.isValid());
        const QByteArray o = QFile::encodeName(ordner.path());
        const QString datei = ordner.filePath(QStringLiteral("QUIZ.PWK"));
        const QByteArray d = QFile::encodeName(datei);
        schreibe(datei, "alt");
        QVERIFY(::chown(o.constData(), 0, f.ordnerGruppe) == 0 && ::chmod(o.constData(), f.ordnerRechte) == 0);
        QVERIFY(::chown(d.constData(), nutzer == QLatin1String("root") ? besitzer : 0, gruppe) == 0);
        QVERIFY(::chmod(d.constData(), f.rechte) == 0);

        if (nutzer == QLatin1String("root")) {
            speichern(ordner.path());
        } else {
            QByteArray ausgabe;
            const QByteArray fall = "besitzBleibt:" + QByteArray(QTest::currentDataTag());
            const int code = TESTHILFEN::alsNormalerNutzer(fall.constData(), ausgabe, f.gruppen, ordner.path());
            if (code < 0) QSKIP("no ordinary user to run the case as");
            QVERIFY2(code == 0 && ausgabe.contains("PASS   : TestSchreibvorgang::besitzBleibt("), ausgabe.constData());
        }
        QCOMPARE(eintraege(ordner.path()), (QStringList{QStringLiteral("QUIZ.BAK"), QStringLiteral("QUIZ.PWK")}));
        for (const QString& name : {QStringLiteral("QUIZ.PWK"), QStringLiteral("QUIZ.BAK")}) {
            const QString p = ordner.filePath(name);
            QCOMPARE(inhalt(p), QByteArray("neu"));
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(p).constData(), &st) == 0);
            QCOMPARE(st.st_uid, f.uidDanach);
            QCOMPARE(st.st_gid, f.gidDanach);
            QCOMPARE(st.st_mode & 07777, f.rechte);
        }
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
