// Backup copies of the form file, the question file and the settings file: each takes its
// file's owner, group and rights, also where it replaces an older backup of another user with
// other rights, so that nobody is locked out of saving by an old backup and nobody reads a
// backup who may not read its file. A backup that cannot be written is named in the message.
// Root makes each folder ready; the cases of an ordinary user run again as nobody.
#include "testhilfen.h"
#include "core/einstellungsdatei.h"
#include "core/fehler.h"
#include "core/formulardatei.h"
#include "core/zustand.h"
#include "files/formulardatei.h"
#include "files/fragendatei.h"
#include "shell/dialogschicht.h"
#include "shell/meldungen.h"
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

using enum PW::Antwortcode;

namespace {
using TESTHILFEN::inhalt;
using TESTHILFEN::schreibe;

constexpr uid_t kBesitzer = 4711, kFremder = 4713, kNiemand = 65534;
constexpr gid_t kGruppe = 4712, kFremdeGruppe = 4714, kKeineGruppe = 65534;

// The file of each kind and its backup's name beside it.
QString dateiname(const QString& art)
{
    if (art == QLatin1String("Formular")) return QStringLiteral("QUIZ.PWK");
    if (art == QLatin1String("Fragen")) return QStringLiteral("FRAGEN.TXT");
    return QStringLiteral("Pfiffwerk.INI");
}
QString backUpName(const QString& art)
{
    if (art == QLatin1String("Formular")) return QStringLiteral("QUIZ.BAK");
    if (art == QLatin1String("Fragen")) return QStringLiteral("FRAGEN.BAK");
    return QStringLiteral("Pfiffwerk.BAK");
}

QStringList nummern()
{
    QStringList n;
    for (const auto& g : DIALOG::gezeigt()) n << g.nr;
    return n;
}

// Saves the file of the kind `art` at `datei` as the program does, with backups on: the form
// and the question file through their save routines, whose messages are answered; the
// settings file as the settings dialog and the program end save it, after it could not be
// read whole (the one case in which it gets a backup). Gives the error the save ended with,
// as the user was shown it (the location and text of the message), or empty.
QString speichern(const QString& art, const QString& datei)
{
    PW::resetAll();
    PW::einst().SpeichernMitBackUp = 1;
    DIALOG::leeren();
    // A message out of turn shows in the numbers compared below.
    DIALOG::beiUnerwartet([](const DIALOG::Gezeigt&) {});
    const auto zurueck = qScopeGuard([] {
        DIALOG::beiUnerwartet({});
        DIALOG::leeren();
    });
    const auto gemeldet = [](const QStringList& erwartet) {
        return nummern() == erwartet ? QString() : QStringLiteral("shown: ") + nummern().join(u' ');
    };
    if (art == QLatin1String("Formular")) {
        PW::form().FormularTyp = FORMULARDATEI::ArtPW;
        PW::shell().FormularGeaendert = 1;
        for (int i = 0; i < 2; ++i) DIALOG::antworte(OK);   // backup made, form saved
        if (!DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei)) return DIALOG::zuletzt().text;
        return gemeldet({QStringLiteral("994"), QStringLiteral("998")});
    }
    if (art == QLatin1String("Fragen")) {
        auto& d = PW::datei();
        d.NotizDatei = datei;
        d.Laufname = QStringLiteral("Neue Fragen");
        d.Notiztext = QStringLiteral("neu");
        PW::shell().NotizGeaendert = 1;
        for (int i = 0; i < 2; ++i) DIALOG::antworte(OK);   // backup made, file saved
        if (!DATEI::SpeichernUnter_Fragen()) return DIALOG::zuletzt().text;
        return gemeldet({QStringLiteral("1"), QStringLiteral("157")});
    }
    PW::datei().IniUnvollstaendig = datei;
    const FEHLER::Fehler f = DATEI::Speichern_Ini(datei);
    if (!f) return gemeldet({});
    DIALOG::antworte(OK);
    SHELL::Fehlermeldung(QStringLiteral("DATEI : Speichern_Ini"), f);
    return DIALOG::zuletzt().text;
}

struct Eintrag {
    uid_t uid;
    gid_t gid;
    mode_t rechte;
    QByteArray bytes;
};
Eintrag eintrag(const QString& pfad)
{
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return {uid_t(-1), gid_t(-1), 0, {}};
    return {st.st_uid, st.st_gid, mode_t(st.st_mode & 07777), inhalt(pfad)};
}
bool anlegen(const QString& pfad, const Eintrag& e)
{
    schreibe(pfad, e.bytes);
    const QByteArray p = QFile::encodeName(pfad);
    return ::chown(p.constData(), e.uid, e.gid) == 0 && ::chmod(p.constData(), e.rechte) == 0;
}
} // namespace

class TestSicherung : public QObject {
    Q_OBJECT

    // Runs the case again as nobody on the folder root made ready; false where that cannot
    // run here (the case is then skipped).
    bool alsNiemand(const QString& ordner)
    {
        QByteArray ausgabe;
        const QByteArray fall = QByteArray(QTest::currentTestFunction()) + ':' + QTest::currentDataTag();
        const int code = TESTHILFEN::alsNormalerNutzer(fall.constData(), ausgabe, {}, ordner);
        if (code < 0) return false;
        const QByteArray bestanden =
            "PASS   : TestSicherung::" + QByteArray(QTest::currentTestFunction()) + '(' + QTest::currentDataTag() + ')';
        [&] { QVERIFY2(code == 0 && ausgabe.contains(bestanden), ausgabe.constData()); }();
        return true;
    }

private slots:
    void initTestCase() { DIALOG::testbetrieb(true); }
    void cleanup() { QCOMPARE(DIALOG::offeneAntworten(), 0); }

    // Each kind's backup, made new or replacing an older one of another user with other
    // rights (among them root's private one in its owner's own folder, which every save of its
    // owner met until now): afterwards it holds what the file held, with the file's owner,
    // group and rights; the file keeps them too.
    void besitzUndRechte_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("vorhanden");   // an older backup of another user is there
        QTest::addColumn<QString>("nutzer");   // who saves: root, or the file's owner
        for (const QString& art : {QStringLiteral("Formular"), QStringLiteral("Fragen"), QStringLiteral("Einstellungen")}) {
            const QByteArray a = art.toLatin1();
            QTest::newRow(a + ", new backup, root saves") << art << false << QStringLiteral("root");
            QTest::newRow(a + ", another user's backup, root saves") << art << true << QStringLiteral("root");
            QTest::newRow(a + ", root's backup, its owner saves") << art << true << QStringLiteral("Besitzer");
        }
    }
    void besitzUndRechte()
    {
        QFETCH(QString, art);
        QFETCH(bool, vorhanden);
        QFETCH(QString, nutzer);
        if (!TESTHILFEN::vorbereiteterOrdner().isEmpty()) {
            const QString fehler = speichern(art, TESTHILFEN::vorbereiteterOrdner() + u'/' + dateiname(art));
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            return;
        }
        if (::geteuid() != 0) QSKIP("only root gives a file to someone else");

        const bool root = nutzer == QLatin1String("root");
        // A settings file is private; a form or question file its group may read.
        const mode_t rechte = art == QLatin1String("Einstellungen") ? 0600 : 0640;
        const Eintrag datei{root ? kBesitzer : kNiemand, root ? kGruppe : kKeineGruppe, rechte, "alte Fassung"};
        const Eintrag altesBackUp{root ? kFremder : 0, root ? kFremdeGruppe : 0, 0604, "uralt"};
        QTemporaryDir ordner(QStringLiteral("/tmp/pfiffwerk-XXXXXX"));
        QVERIFY(ordner.isValid());
        const QByteArray o = QFile::encodeName(ordner.path());
        QVERIFY(::chown(o.constData(), datei.uid, datei.gid) == 0 && ::chmod(o.constData(), 0700) == 0);
        const QString pfad = ordner.filePath(dateiname(art));
        const QString backUp = ordner.filePath(backUpName(art));
        QVERIFY(anlegen(pfad, datei));
        if (vorhanden) QVERIFY(anlegen(backUp, altesBackUp));

        if (root) {
            const QString fehler = speichern(art, pfad);
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        } else if (!alsNiemand(ordner.path())) {
            QSKIP("no ordinary user to run the case as");
        }
        if (QTest::currentTestFailed()) return;

        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
        const Eintrag b = eintrag(backUp);
        QCOMPARE(b.bytes, datei.bytes);
        QCOMPARE(b.uid, datei.uid);
        QCOMPARE(b.gid, datei.gid);
        QCOMPARE(b.rechte, datei.rechte);
        const Eintrag d = eintrag(pfad);
        QVERIFY(d.bytes != datei.bytes);
        QCOMPARE(d.uid, datei.uid);
        QCOMPARE(d.gid, datei.gid);
        QCOMPARE(d.rechte, datei.rechte);
    }

    // A backup that its owner's save cannot replace: root's, in a folder where each may remove
    // only their own files; or the owner's own, which the owner write-protected, also where the
    // owner is root, who could write it all the same. The save stops before the file is
    // touched, and the message names the backup, not only the refused access. File and backup
    // stay as they were.
    void gesperrtesBackUp_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ort");
        // "root" in a shared folder, the saver's own, or another user's in the saver's folder
        QTest::addColumn<QString>("backUpVon");
        QTest::addColumn<QString>("nutzer");      // who saves: root, or nobody
        const QList<std::pair<QString, QString>> arten{
            {QStringLiteral("Formular"), QStringLiteral("DATEI : Speichern_Formular")},
            {QStringLiteral("Fragen"), QStringLiteral("DATEI : SpeichernUnter_Fragen")},
            {QStringLiteral("Einstellungen"), QStringLiteral("DATEI : Speichern_Ini")}};
        const QString root = QStringLiteral("root"), eigenes = QStringLiteral("eigenes"), niemand = QStringLiteral("niemand");
        for (const auto& [art, ort] : arten) {
            QTest::newRow(qPrintable(art + QStringLiteral(", root's in a shared folder"))) << art << ort << root << niemand;
            QTest::newRow(qPrintable(art + QStringLiteral(", own, write-protected"))) << art << ort << eigenes << niemand;
            QTest::newRow(qPrintable(art + QStringLiteral(", root's own, write-protected"))) << art << ort << eigenes << root;
            QTest::newRow(qPrintable(art + QStringLiteral(", another user's, write-protected, root saves")))
                << art << ort << QStringLiteral("fremdes") << root;
        }
    }
    void gesperrtesBackUp()
    {
        QFETCH(QString, art);
        QFETCH(QString, ort);
        QFETCH(QString, backUpVon);
        QFETCH(QString, nutzer);
        const auto gemeldet = [&](const QString& ordner) {
            const QString backUp = QDir::toNativeSeparators(ordner + u'/' + backUpName(art));
            return ort + QStringLiteral(" :\r\n 70 : Zugriff verweigert\r\nDas BackUp\r\n[ ") + backUp
                 + QStringLiteral(" ]\r\nkonnte ich nicht anlegen !");
        };
        const QString vorbereitet = TESTHILFEN::vorbereiteterOrdner();
        if (!vorbereitet.isEmpty()) {
            QCOMPARE(speichern(art, vorbereitet + u'/' + dateiname(art)), gemeldet(vorbereitet));
            return;
        }
        if (::geteuid() != 0) QSKIP("only root gives a file to someone else");

        const bool eigenes = backUpVon == QLatin1String("eigenes");
        const bool fremdes = backUpVon == QLatin1String("fremdes");
        const bool alsRoot = nutzer == QLatin1String("root");
        const uid_t wer = alsRoot ? 0 : kNiemand;
        const gid_t gruppe = alsRoot ? 0 : kKeineGruppe;
        QTemporaryDir ordner(QStringLiteral("/tmp/pfiffwerk-XXXXXX"));
        QVERIFY(ordner.isValid());
        const QByteArray o = QFile::encodeName(ordner.path());
        if (eigenes || fremdes) QVERIFY(::chown(o.constData(), wer, gruppe) == 0 && ::chmod(o.constData(), 0700) == 0);
        else QVERIFY(::chmod(o.constData(), 01777) == 0);
        const QString pfad = ordner.filePath(dateiname(art));
        const QString backUp = ordner.filePath(backUpName(art));
        const Eintrag datei{wer, gruppe, 0644, "alte Fassung"};
        const Eintrag altesBackUp = eigenes   ? Eintrag{wer, gruppe, 0444, "uralt"}
                                  : fremdes ? Eintrag{kNiemand, kKeineGruppe, 0444, "uralt"}
                                            : Eintrag{0, 0, 0644, "uralt"};
        QVERIFY(anlegen(pfad, datei));
        QVERIFY(anlegen(backUp, altesBackUp));
        if (alsRoot) QCOMPARE(speichern(art, pfad), gemeldet(ordner.path()));
        else if (!alsNiemand(ordner.path())) QSKIP("no ordinary user to run the case as");
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);
        for (const auto& [p, e] : {std::pair{pfad, datei}, std::pair{backUp, altesBackUp}}) {
            const Eintrag jetzt = eintrag(p);
            QCOMPARE(jetzt.bytes, e.bytes);
            QCOMPARE(jetzt.uid, e.uid);
            QCOMPARE(jetzt.rechte, e.rechte);
        }
    }

    // A file whose owner write-protected it, as files copied from a CD come: root's own or
    // another user's, which root could write all the same, or an ordinary user's own. Each
    // kind's save (backups on) is refused with the access error naming the file, before its
    // backup is made, so that no write-protected backup stands in the way of later saves:
    // nothing in the folder changes, and the work stays unsaved.
    void schreibgeschuetzteDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("wessen");   // root's own, another user's (root saves), or nobody's own
        const QList<std::pair<QString, QString>> arten{
            {QStringLiteral("Formular"), QStringLiteral("DATEI : Speichern_Formular")},
            {QStringLiteral("Fragen"), QStringLiteral("DATEI : SpeichernUnter_Fragen")},
            {QStringLiteral("Einstellungen"), QStringLiteral("DATEI : Speichern_Ini")}};
        for (const auto& [art, ort] : arten)
            for (const QString& wessen : {QStringLiteral("root"), QStringLiteral("fremd"), QStringLiteral("eigen")})
                QTest::newRow(qPrintable(art + u'/' + wessen)) << art << ort << wessen;
    }
    void schreibgeschuetzteDatei()
    {
        QFETCH(QString, art);
        QFETCH(QString, ort);
        QFETCH(QString, wessen);
        const auto pruefen = [&](const QString& ordner) {
            const QString datei = ordner + u'/' + dateiname(art);
            QCOMPARE(speichern(art, datei), ort + QStringLiteral(" :\r\n 70 : Zugriff verweigert\r\n")
                                                + FEHLER::NichtGespeichertText(QDir::toNativeSeparators(datei)));
            if (art == QLatin1String("Formular")) QCOMPARE(PW::shell().FormularGeaendert, 1);
            if (art == QLatin1String("Fragen")) QCOMPARE(PW::shell().NotizGeaendert, 1);
        };
        const QString vorbereitet = TESTHILFEN::vorbereiteterOrdner();
        if (!vorbereitet.isEmpty()) {
            pruefen(vorbereitet);
            return;
        }
        if (::geteuid() != 0) QSKIP("only root gives a file to someone else");

        const bool alsRoot = wessen != QLatin1String("eigen");
        const uid_t besitzer = wessen == QLatin1String("root") ? 0 : kNiemand;
        const gid_t gruppe = besitzer == 0 ? 0 : kKeineGruppe;
        QTemporaryDir ordner(QStringLiteral("/tmp/pfiffwerk-XXXXXX"));
        QVERIFY(ordner.isValid());
        const QByteArray o = QFile::encodeName(ordner.path());
        // The saver's folder, which the saver may write.
        QVERIFY(::chown(o.constData(), alsRoot ? 0 : kNiemand, alsRoot ? 0 : kKeineGruppe) == 0
                && ::chmod(o.constData(), 0755) == 0);
        QVERIFY(anlegen(ordner.filePath(dateiname(art)), Eintrag{besitzer, gruppe, 0444, "von der CD"}));
        const QStringList vorher = TESTHILFEN::bestand(ordner.path());

        if (alsRoot) pruefen(ordner.path());
        else if (!alsNiemand(ordner.path())) QSKIP("no ordinary user to run the case as");
        if (QTest::currentTestFailed()) return;
        QCOMPARE(TESTHILFEN::bestand(ordner.path()), vorher);
        const Eintrag danach = eintrag(ordner.filePath(dateiname(art)));
        QCOMPARE(danach.uid, besitzer);
        QCOMPARE(danach.rechte, mode_t(0444));
    }
};

QTEST_MAIN(TestSicherung)
#include "tst_sicherung.moc"
