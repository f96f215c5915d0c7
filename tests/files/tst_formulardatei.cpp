/*
 * Tests loading and saving of form files against real files in a temporary folder. It covers
 * fixtures that are loaded and then saved back byte for byte, and files that are damaged, missing,
 * empty or of the other kind. It also covers backups, failed writes, full disks and device errors.
 * The dialog layer runs in test mode: each case queues the answers its message boxes will get with
 * DIALOG::antworte, then checks the recorded boxes through DIALOG::gezeigt and DIALOG::zuletzt,
 * and cleanup fails any case that left a queued answer unused. Failed loads are judged by
 * comparing a byte snapshot of the whole program state before and after, and hooks, file-size
 * limits and real modal boxes are undone by scope guards or block ends before the checks run.
 */
#include "testhilfen.h"
#include "core/dateizugriff.h"
#include "core/einstellungsdatei.h"
#include "core/formulardatei.h"
#include "core/zustand.h"
#include "files/formulardatei.h"
#include "files/fragendatei.h"
#include "files/sicherung.h"
#include "shell/dialogschicht.h"
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <unistd.h>

using enum PW::Antwortcode;
constexpr PW::Antwortcode keine{};   // no window comes, no answer is queued

using DIALOG::Art;

namespace {
using TESTHILFEN::fixture;
using TESTHILFEN::schreibe;
using TESTHILFEN::inhalt;

// Everything a read may change, in one comparable value.
QByteArray schnappschuss()
{
    using namespace FORMULARDATEI;
    // The quiz tables, the test tables, the settings, the form kind, the form file name and the
    // note text are serialized and chained, with '|' between the last three, so a change to any
    // one of them alters the returned bytes.
    return Schreiben(AusTabellen(ArtPW)) + Schreiben(AusTabellen(ArtTest)) + INI::Schreiben(INI::AusZustand())
        + PW::form().FormularTyp.toUtf8() + '|' + PW::datei().FormularDatei.toUtf8() + '|'
        + PW::datei().Notiztext.toUtf8();
}

// Collects the text of every recorded box in the order shown, so a case can compare the whole
// sequence of messages at once, duplicates included.
QStringList texte()
{
    QStringList t;
    for (const auto& g : DIALOG::gezeigt()) t << g.text;
    return t;
}
} // namespace

// Every case shares one temporary folder held by m_dir, so files written by earlier cases stay
// until the test object is destroyed; a case that counts files relies on slots running in
// declaration order.
class TestFormulardateiDatei : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Builds a path inside the shared temporary folder; names may contain subfolders such as
    // "A.B/QUIZ.PWK", which the case must create first.
    QString pfad(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Test mode is switched on once, before any case runs, so every dialog of every case goes
    // through the recording layer.
    void initTestCase() { DIALOG::testbetrieb(true); }
    void init()
    {
        // Program state and the record of shown boxes are cleared before each case (and each data
        // row), so no form, flag or message leaks from one case into the next.
        PW::resetAll();
        DIALOG::leeren();
    }
    // Each case must use up every answer it queued; an answer left over means a box the case
    // expected was never shown.
    void cleanup() { QCOMPARE(DIALOG::offeneAntworten(), 0); }

    void ladenUndSpeichernByteGleich_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("art");
        // Both form kinds are read and written back, and the saved file must equal the fixture
        // byte for byte.
        QTest::newRow("quiz") << fixture("RUNDE07.PWK") << FORMULARDATEI::ArtPW;
        QTest::newRow("test") << fixture("TEST01.PWK") << FORMULARDATEI::ArtTest;
    }
    void ladenUndSpeichernByteGleich()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, art);
        const QString quelle = pfad(QStringLiteral("QUELLE.PWK"));
        schreibe(quelle, datei);
        // A good file loads without any box, so no answer is queued before this call.
        QCOMPARE(DATEI::Laden_Formulardatei(quelle), DATEI::Geladen);
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(PW::form().FormularTyp, art);
        QCOMPARE(PW::datei().FormularDatei, quelle);

        // The changed flag is set by hand so the check below can show that a successful save
        // clears it.
        PW::shell().FormularGeaendert = 1;
        const QString ziel = pfad(QStringLiteral("ZIEL.PWK"));
        // One OK for the single "saved" box, message 998; no backup box comes, since backups are
        // off after the reset.
        DIALOG::antworte(OK);
        QVERIFY(DATEI::Speichern_Formular(art, ziel));
        QCOMPARE(inhalt(ziel), datei);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Datei gespeichert unter  [ ZIEL.PWK ]"));
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Schön"));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        // After a successful save the form's file name becomes the target, not the source it was
        // loaded from.
        QCOMPARE(PW::datei().FormularDatei, ziel);
        // Only the temporary file's replacement is left: no stray files.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
    }

    // The kind written is the one passed in, whatever else the tables hold.
    void artKommtVomAufrufer()
    {
        const QString quelle = pfad(QStringLiteral("Q.PWK"));
        schreibe(quelle, fixture("RUNDE07.PWK"));
        // The quiz fixture is loaded so the tables hold quiz content, and only the form kind is
        // then set to the test kind.
        QCOMPARE(DATEI::Laden_Formulardatei(quelle), DATEI::Geladen);
        PW::form().FormularTyp = FORMULARDATEI::ArtTest;   // whatever it says
        DIALOG::antworte(OK);
        QVERIFY(DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, quelle));
        // The bytes equal the quiz fixture, so the kind written came from the ArtPW argument and
        // not from FormularTyp.
        QCOMPARE(inhalt(quelle), fixture("RUNDE07.PWK"));
        // No form kind: nothing is written over the file.
        QVERIFY(!DATEI::Speichern_Formular(QString(), quelle));
        // The refused save queues no answer and shows no box, or cleanup would fail.
        QCOMPARE(inhalt(quelle), fixture("RUNDE07.PWK"));
    }

    // The header items are what the open editor shows, not the header read last.
    void kopfKommtAusDemEditor()
    {
        // If the header were taken from the form state, "alt" would appear in the file instead of
        // the field texts.
        PW::form().PWNr = QStringLiteral("alt");
        // The widget and its three fields carry the object names the save takes the header from;
        // the fields are children of the editor and are freed with it.
        QWidget editor;
        editor.setObjectName(QStringLiteral("frmPWFragen"));
        for (const char* name : {"txtNr", "txtDatum", "txtZeit"}) {
            auto* t = new QLineEdit(&editor);
            t->setObjectName(QLatin1String(name));
            // Each field's text starts with its own object name, so the expected bytes show which
            // field went to which line.
            t->setText(QLatin1String(name) + QStringLiteral(" „neu“"));
        }
        const QString ziel = pfad(QStringLiteral("KOPF.PWK"));
        DIALOG::antworte(OK);
        QVERIFY(DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, ziel));
        // The three header lines must follow the [ALLGEMEINES] line directly, in the order Nr,
        // Datum, Zeit.
        QVERIFY(inhalt(ziel).contains("\"[ALLGEMEINES]\"\r\n\"txtNr \x84neu\x93\"\r\n\"txtDatum \x84neu\x93\"\r\n"
                                      "\"txtZeit \x84neu\x93\"\r\n"));
    }

    void leererNameSpeichertNicht()
    {
        DIALOG::antworte(OK);
        // Backups are on, yet the only box is message 234: an empty name is refused before any
        // backup is tried.
        PW::einst().SpeichernMitBackUp = 1;
        QVERIFY(!DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, QString()));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("234"));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Speichern unter abgebrochen"));
        QCOMPARE(DIALOG::gezeigt().size(), 1);
    }

    // Damaged files: each gives its messages, and nothing of the open form changes.
    void beschaedigteDatei_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<QStringList>("meldungen");
        const QByteArray quiz = fixture("RUNDE07.PWK");
        const QStringList kurz{QStringLiteral("Fehler Nummer 62 occurred at line 0"),
                               QStringLiteral("Dateilänge nicht korrekt oder so ...")};
        // A file holding nothing but the magic line is taken for a short file: result 3 and the
        // two length messages.
        QTest::newRow("magic only") << QByteArray("\"Pfiffwerk\"\r\n") << 3 << kurz;
        // The magic is compared with its case, so an upper-case magic is refused as no form file,
        // with result 1 and no box.
        QTest::newRow("wrong magic") << QByteArray(quiz).replace("Pfiffwerk", "PFIFFWERK") << 1 << QStringList{};
        // A form kind the program does not know is refused in the same silent way as a wrong
        // magic.
        QTest::newRow("unknown kind") << QByteArray(quiz).replace("\"PW\"\r\n\"[", "\"Quiz\"\r\n\"[") << 1 << QStringList{};
        // Control bytes inside a word make the file count as not text, which is refused silently.
        QTest::newRow("not text") << QByteArray(quiz).replace("Knoten", QByteArray("Kno\x01\x02n", 6)) << 1 << QStringList{};
        // Cutting the fixture in half ends it inside [FRAGEN]; this gives the same two messages as
        // the magic-only file.
        QTest::newRow("cut in [FRAGEN]") << quiz.left(quiz.size() / 2) << 3 << kurz;
        // The number 30 becomes 99999, which does not fit its field; the messages are error 6 and
        // the overflow text instead of the length message.
        QTest::newRow("number out of range")
            << QByteArray(quiz).replace("\r\n30\r\n", "\r\n99999\r\n") << 3
            << QStringList{QStringLiteral("Fehler Nummer 6 occurred at line 0"),
                           QStringLiteral("DATEI : Laden_Formulardatei :\r\nÜberlauf")};
        // A quoted date left open runs the read to the end of the file, which gives the short-file
        // messages.
        QTest::newRow("date without closing quote")
            << QByteArray(quiz).replace("\"14. M\xe4rz 2026\"", "\"Halb offen") << 3 << kurz;
        // A word where a number belongs gives error 13 followed by the same length message as a
        // short file.
        QTest::newRow("no number") << QByteArray(quiz).replace("\r\n30\r\n", "\r\ndreißig\r\n") << 3
                                   << QStringList{QStringLiteral("Fehler Nummer 13 occurred at line 0"), kurz[1]};
    }
    void beschaedigteDatei()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, ergebnis);
        QFETCH(QStringList, meldungen);
        // An open quiz form with content and a file of its own.
        schreibe(pfad(QStringLiteral("OFFEN.PWK")), fixture("RUNDE07.PWK"));
        QCOMPARE(DATEI::Laden_Formulardatei(pfad(QStringLiteral("OFFEN.PWK"))), DATEI::Geladen);
        // The open form is then changed without saving, so a failed read that overwrote or reset
        // anything would alter the snapshot.
        PW::form().PWFrage[1] = QStringLiteral("noch nicht gespeichert");
        PW::regeln().PunkteAktion = 0;
        const QByteArray vorher = schnappschuss();

        const QString kaputt = pfad(QStringLiteral("KAPUTT.PWK"));
        schreibe(kaputt, datei);
        // One OK per expected box; a case expecting no box queues nothing.
        for (int i = 0; i < meldungen.size(); ++i) DIALOG::antworte(OK);
        // The number starts at -1 so that the check for a positive value proves the load wrote it.
        int nummer = -1;
        QCOMPARE(int(DATEI::Laden_Formulardatei(kaputt, &nummer)), ergebnis);
        QCOMPARE(texte(), meldungen);
        QCOMPARE(schnappschuss(), vorher);
        // Only result 3 carries an error number; for result 1 the number is not checked.
        if (ergebnis == 3) QVERIFY(nummer > 0);
    }

    void fehlendeDatei()
    {
        const QByteArray vorher = schnappschuss();
        // Two OKs: the error-number box comes first, then the file-name box checked at index 1.
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        int nummer = 0;
        QCOMPARE(DATEI::Laden_Formulardatei(pfad(QStringLiteral("GIBTSNICHT.PWK")), &nummer), DATEI::LadenFehlgeschlagen);
        // A missing file reports number 53 through the out parameter, which started at 0.
        QCOMPARE(nummer, 53);
        QCOMPARE(DIALOG::gezeigt().at(1).text, QStringLiteral("Mit dem Dateinamen stimmt etwas nicht !"));
        QCOMPARE(DIALOG::gezeigt().at(1).titel, QStringLiteral("Fehler beim Laden !"));
        QCOMPARE(schnappschuss(), vorher);
    }

    // An empty file holds no form: refused like any file that is no form file, nothing changes.
    void leereDatei()
    {
        // A form kind, an unsaved question and a file name are set so that a load which reset or
        // took over anything would change the snapshot.
        PW::form().FormularTyp = FORMULARDATEI::ArtPW;
        PW::form().PWFrage[3] = QStringLiteral("bleibt");
        PW::datei().FormularDatei = pfad(QStringLiteral("EIGENE.PWK"));
        const QByteArray vorher = schnappschuss();
        schreibe(pfad(QStringLiteral("LEER.PWK")), QByteArray());
        // No answer is queued, and none may be needed: the empty file is refused without a box.
        QCOMPARE(DATEI::Laden_Formulardatei(pfad(QStringLiteral("LEER.PWK"))), DATEI::KeinPfiffwerk);
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(schnappschuss(), vorher);
    }

    void andereArtOffen_data()
    {
        QTest::addColumn<QString>("offen");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("test file, quiz open") << FORMULARDATEI::ArtPW << fixture("TEST01.PWK")
                                              << QStringLiteral("Ich kann jetzt kein Testformular laden.\r\nDu mußt erst das Pfiffwerkformular schließen.")
                                              << QStringLiteral("Den Gefallen kann ich dir tun !");
        QTest::newRow("quiz file, test open") << FORMULARDATEI::ArtTest << fixture("RUNDE07.PWK")
                                              << QStringLiteral("Ich kann jetzt kein Pfiffwerkformular laden.\r\nDu mußt erst das Testformular schließen.")
                                              << QStringLiteral("Das ist kein Problem, das mache ich doch sofort !");
    }
    void andereArtOffen()
    {
        QFETCH(QString, offen);
        QFETCH(QByteArray, datei);
        QFETCH(QString, text);
        QFETCH(QString, knopf);
        // Only the open form kind is set; the file is of the other kind, so the load must refuse
        // it without touching either table.
        PW::form().FormularTyp = offen;
        const QByteArray vorher = schnappschuss();
        schreibe(pfad(QStringLiteral("ANDERS.PWK")), datei);
        DIALOG::antworte(OK);
        QCOMPARE(DATEI::Laden_Formulardatei(pfad(QStringLiteral("ANDERS.PWK"))), DATEI::AndereArt);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("32"));
        // Both rows use message 32 with symbol 5, and only the text and the button differ with the
        // open kind.
        QCOMPARE(DIALOG::zuletzt().symbol, 5);
        QCOMPARE(DIALOG::zuletzt().text, text);
        QCOMPARE(DIALOG::zuletzt().knopf, knopf);
        QCOMPARE(schnappschuss(), vorher);
    }

    void backUpName_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("backup");
        // Only an extension in the file name itself is replaced: the last dot after the last
        // separator, if there is one, is cut and ".BAK" is added.
        QTest::newRow("form file") << "/d/PFIFF/QUIZ.PWK" << "/d/PFIFF/QUIZ.BAK";
        QTest::newRow("no extension") << "/d/PFIFF/QUIZ" << "/d/PFIFF/QUIZ.BAK";
        // The only dot is in the folder name, so ".BAK" is appended: "/d/A.B/RUNDE" gives
        // "/d/A.B/RUNDE.BAK".
        QTest::newRow("dot in folder") << "/d/A.B/RUNDE" << "/d/A.B/RUNDE.BAK";
        // Only the last extension goes: "R.1.PWK" keeps "R.1" and becomes "R.1.BAK".
        QTest::newRow("two dots") << "/d/R.1.PWK" << "/d/R.1.BAK";
        // A trailing dot is an empty extension, so "RUNDE." becomes "RUNDE.BAK" without a double
        // dot.
        QTest::newRow("trailing dot") << "/d/RUNDE." << "/d/RUNDE.BAK";
        // Backslashes count as separators too, so the dot in "A.B" is not taken for an extension
        // here either.
        QTest::newRow("backslashes") << "C:\\A.B\\RUNDE" << "C:\\A.B\\RUNDE.BAK";
    }
    void backUpName()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, backup);
        QCOMPARE(DATEI::BackUpName(pfad), backup);
    }

    void backUpBeimSpeichern()
    {
        PW::einst().SpeichernMitBackUp = 1;
        // The folder name holds a dot so that a backup name built from the first dot of the path
        // would land as A.BAK in the parent folder, which is checked against below.
        QDir(m_dir.path()).mkdir(QStringLiteral("A.B"));
        const QString datei = pfad(QStringLiteral("A.B/QUIZ.PWK"));
        PW::form().PWFrage[1] = QStringLiteral("erste Fassung");

        // First save: no file yet, message 1, no backup, the form is saved all the same.
        DIALOG::antworte(OK);
        // Two answers: the box about the missing backup (message 1), then the "saved" box (998).
        DIALOG::antworte(OK);
        QVERIFY(DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei));
        QCOMPARE(DIALOG::gezeigt().at(0).nr, QStringLiteral("1"));
        QCOMPARE(DIALOG::gezeigt().at(0).text,
                 QStringLiteral("Ich konnte kein BackUp anlegen von : \r\n[ QUIZ.PWK ]\r\n"
                                "(Die Datei gab es bisher wahrscheinlich noch nicht.)"));
        QCOMPARE(DIALOG::gezeigt().at(0).knopf, QStringLiteral("Das finde ich nicht so gut"));
        QCOMPARE(DIALOG::gezeigt().at(1).nr, QStringLiteral("998"));
        QVERIFY(!QFile::exists(pfad(QStringLiteral("A.B/QUIZ.BAK"))));
        // The bytes of the first save are kept to show that the second save moves them into the
        // backup.
        const QByteArray erste = inhalt(datei);

        // Second save: the old file becomes QUIZ.BAK beside it (not in the folder above).
        DIALOG::leeren();
        PW::form().PWFrage[1] = QStringLiteral("zweite Fassung");
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        QVERIFY(DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei));
        // The backup box, message 994, comes before the "saved" box, and its text names only the
        // backup's file name.
        QCOMPARE(DIALOG::gezeigt().at(0).nr, QStringLiteral("994"));
        QCOMPARE(DIALOG::gezeigt().at(0).text, QStringLiteral("BackUp angelegt :   [ QUIZ.BAK ]"));
        QCOMPARE(inhalt(pfad(QStringLiteral("A.B/QUIZ.BAK"))), erste);
        QVERIFY(inhalt(datei).contains("zweite Fassung"));
        // No backup was made from a name cut at the folder's dot.
        QVERIFY(!QFile::exists(pfad(QStringLiteral("A.BAK"))));

        // A file without extension.
        DIALOG::leeren();
        const QString ohne = pfad(QStringLiteral("A.B/RUNDE"));
        // A plain file without an extension is written to show that its backup gets ".BAK"
        // appended and keeps the old bytes.
        schreibe(ohne, "alt");
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        QVERIFY(DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, ohne));
        QCOMPARE(inhalt(pfad(QStringLiteral("A.B/RUNDE.BAK"))), QByteArray("alt"));

        // Backups off: no copy, no message but the saved one.
        DIALOG::leeren();
        PW::einst().SpeichernMitBackUp = 0;
        // The earlier backup is removed so that its absence afterwards proves no new copy was
        // made.
        QFile::remove(pfad(QStringLiteral("A.B/RUNDE.BAK")));
        DIALOG::antworte(OK);
        QVERIFY(DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, ohne));
        // With backups off, the one box left is the "saved" box.
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QVERIFY(!QFile::exists(pfad(QStringLiteral("A.B/RUNDE.BAK"))));
    }

    // A backup that cannot be made stops the save before the form file is touched.
    void backUpScheitert()
    {
        PW::einst().SpeichernMitBackUp = 1;
        const QString datei = pfad(QStringLiteral("SPERRE.PWK"));
        schreibe(datei, "alt");
        // The backup cannot be written because the name is already taken by a folder.
        QDir(m_dir.path()).mkdir(QStringLiteral("SPERRE.BAK"));   // a folder where the backup should go
        PW::shell().FormularGeaendert = 1;
        DIALOG::antworte(OK);
        QVERIFY(!DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("1"));
        // The system's cause for a folder where the backup should be written, and the backup.
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Speichern_Formular :\r\n 75 : Fehler beim Zugriff auf Pfad/Datei\r\n")
                                             + FEHLER::BackUpNichtAngelegtText(QDir::toNativeSeparators(pfad(QStringLiteral("SPERRE.BAK")))));
        // The form file keeps its old bytes: the save stopped at the backup.
        QCOMPARE(inhalt(datei), QByteArray("alt"));
        // The flag stays set because nothing was saved.
        QCOMPARE(PW::shell().FormularGeaendert, 1);
    }

    // Writes that fail: reported naming the file, the result is false, the unsaved flag and
    // the old file stay.
    void schreibenScheitert_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<QString>("text");
        QTest::newRow("below a regular file") << "DATEI.TXT/QUIZ.PWK" << "Diesen Pfad kenne ich nicht !";
        QTest::newRow("folder missing") << "FEHLT/QUIZ.PWK" << "Diesen Pfad kenne ich nicht !";
    }
    void schreibenScheitert()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, text);
        // DATEI.TXT is a regular file, so the first row puts the target below a file rather than
        // below a folder.
        schreibe(pfad(QStringLiteral("DATEI.TXT")), "x");
        PW::shell().FormularGeaendert = 1;
        // The previous form file name must survive the failed save; only a successful save takes
        // over the new name.
        PW::datei().FormularDatei = QStringLiteral("/alt.PWK");
        DIALOG::antworte(OK);
        QVERIFY(!DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, pfad(ziel)));
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
        QCOMPARE(DIALOG::zuletzt().text, text + QStringLiteral("\r\n") + FEHLER::NichtGespeichertText(QDir::toNativeSeparators(pfad(ziel))));
        // Exactly one box: neither a backup box nor a "saved" box follows the failure.
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(PW::datei().FormularDatei, QStringLiteral("/alt.PWK"));
        // The regular file under which the first row tried to write keeps its content.
        QCOMPARE(inhalt(pfad(QStringLiteral("DATEI.TXT"))), QByteArray("x"));
    }

    void ordnerOhneSchreibrecht()
    {
        if (::geteuid() == 0) {
            // Root may write into any folder: the case runs in a process of an ordinary user.
            QByteArray ausgabe;
            // The same case is run in another process as an ordinary user; a negative code means
            // that was not possible here.
            const int code = TESTHILFEN::alsNormalerNutzer("ordnerOhneSchreibrecht", ausgabe);
            if (code >= 0) {
                QVERIFY2(code == 0, ausgabe.constData());
                // Both a zero exit code and the PASS line are required, so the child must really
                // have run and passed this case, not merely exited.
                QVERIFY2(ausgabe.contains("PASS   : TestFormulardateiDatei::ordnerOhneSchreibrecht()"), ausgabe.constData());
                return;
            }
            // No other user can run the test here: a write the system refuses all the same.
            const QString datei = pfad(QStringLiteral("GRENZE.PWK"));
            schreibe(datei, "alt");
            PW::shell().FormularGeaendert = 1;
            DIALOG::antworte(OK);
            bool ok = true;
            {
                // The file-size limit of 2 bytes holds only inside this block, so it is lifted
                // before any check below.
                TESTHILFEN::Dateigrenze grenze(2);
                ok = DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei);
            }
            QVERIFY(!ok);
            QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
            QCOMPARE(inhalt(datei), QByteArray("alt"));
            QCOMPARE(PW::shell().FormularGeaendert, 1);
            return;
        }
        QDir(m_dir.path()).mkdir(QStringLiteral("NUR_LESEN"));
        const QString datei = pfad(QStringLiteral("NUR_LESEN/QUIZ.PWK"));
        schreibe(datei, "alt");
        // Without the write right on the folder, a new file cannot be created in it, although the
        // old one can still be read.
        QFile::setPermissions(pfad(QStringLiteral("NUR_LESEN")), QFile::ReadOwner | QFile::ExeOwner);
        PW::shell().FormularGeaendert = 1;
        DIALOG::antworte(OK);
        const bool ok = DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei);
        // The rights are restored before any check, so the temporary folder can still be removed
        // when a check ends the case early.
        QFile::setPermissions(pfad(QStringLiteral("NUR_LESEN")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!ok);
        QVERIFY(DIALOG::zuletzt().text.startsWith(QStringLiteral("DATEI : Speichern_Formular :")));
        // The system's refusal is reported as error 70 under the save function's name.
        QVERIFY(DIALOG::zuletzt().text.contains(QStringLiteral("70")));
        QCOMPARE(inhalt(datei), QByteArray("alt"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
    }

    // No room for the new file (a full disk; here a file-size limit, which the program takes
    // for the same): the file error 61 is shown, naming the file or the backup that could not
    // be written, nothing is reported as saved, the old file and its backup stay byte for byte,
    // and the form still counts as changed.
    void keinPlatz_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("form file") << false;
        QTest::newRow("its backup") << true;
    }
    void keinPlatz()
    {
        QFETCH(bool, backup);
        // With backups on, the copy to VOLL.BAK is the first write and hits the limit first, so
        // the message names the backup; with backups off it names the form file.
        PW::einst().SpeichernMitBackUp = backup ? 1 : 0;
        const QString datei = pfad(QStringLiteral("VOLL.PWK"));
        const QString sicherung = pfad(QStringLiteral("VOLL.BAK"));
        schreibe(datei, fixture("RUNDE07.PWK"));
        // An old backup is written beforehand to show that a failed new backup leaves it byte for
        // byte.
        schreibe(sicherung, "alte Sicherung");
        QCOMPARE(DATEI::Laden_Formulardatei(datei), DATEI::Geladen);
        PW::form().PWFrage[1] = QStringLiteral("noch nicht gespeichert");
        PW::shell().FormularGeaendert = 1;
        DIALOG::antworte(OK);
        bool ok = true;
        {
            // A 64-byte limit lets the file be opened but not filled; the limit ends with the
            // block, before the checks.
            TESTHILFEN::Dateigrenze grenze(64);
            ok = DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei);
        }
        QVERIFY(!ok);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("Diskette oder\r\nFestplatte voll !")
                     + QStringLiteral("\r\n")
                     + (backup ? FEHLER::BackUpNichtAngelegtText(QDir::toNativeSeparators(sicherung))
                               : FEHLER::NichtGespeichertText(QDir::toNativeSeparators(datei))));
        QCOMPARE(inhalt(datei), fixture("RUNDE07.PWK"));
        QCOMPARE(inhalt(sicherung), QByteArray("alte Sicherung"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        // Only the two files written beforehand remain, so no partly written file is left behind.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("VOLL*")}, QDir::Files),
                 (QStringList{QStringLiteral("VOLL.BAK"), QStringLiteral("VOLL.PWK")}));
    }

    // A device that fails: a write that the system refuses with its input/output error, or a
    // file that does not read back as it was written, is no saved file. It is the file error
    // 57, told as an error of the storage device (never as a full disk) and naming the file;
    // nothing is reported as saved, the work stays unsaved, and a refused write leaves the old
    // file as it was.
    void geraetefehler_data()
    {
        QTest::addColumn<bool>("formular");   // else a question file
        QTest::addColumn<bool>("ruecklesen");   // else the write step fails
        QTest::newRow("form, write fails") << true << false;
        QTest::newRow("form, read-back differs") << true << true;
        QTest::newRow("question file, write fails") << false << false;
        QTest::newRow("question file, read-back differs") << false << true;
    }
    void geraetefehler()
    {
        QFETCH(bool, formular);
        QFETCH(bool, ruecklesen);
        // A .PWK target goes through the form save and a .TXT target through the question file
        // save, which writes NotizDatei.
        const QString datei = pfad(formular ? QStringLiteral("ANDERS.PWK") : QStringLiteral("ANDERS.TXT"));
        schreibe(datei, "alt");
        PW::shell().FormularGeaendert = 1;
        PW::shell().NotizGeaendert = 1;
        PW::datei().FormularDatei = QStringLiteral("/alt.PWK");
        PW::datei().NotizDatei = datei;
        // The note text holds the word that the read-back hook alters, so a question file written
        // from it reads back changed.
        PW::datei().Notiztext = QStringLiteral("Pfiffwerk");
        // Both hooks are cleared when the case ends, even when a check ends it early, so later
        // cases read and write normally.
        const auto zurueck = qScopeGuard([] {
            DATEI::LesenBeobachten({});
            DATEI::SchreibenScheitern({});
        });
        if (ruecklesen) {
            DATEI::LesenBeobachten([&](const QString& p, QByteArray& b) {
                // Only the target's bytes are altered, and only in what is read back, not on disk.
                if (p == datei) b.replace("Pfiffwerk", "Pfiffwerx");
            });
        } else {
            // Writes to the target fail with the system's input/output error, and every other path
            // writes normally.
            DATEI::SchreibenScheitern([&](const QString& p) { return p == datei ? EIO : 0; });
        }
        DIALOG::antworte(OK);
        // The write fails in both branches; the form branch passes its kind, and the question
        // branch takes name and text from the file state set above.
        const bool ok = formular ? DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei) : DATEI::SpeichernUnter_Fragen();
        QVERIFY(!ok);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Fehler beim Lesen oder Schreiben auf dem Datenträger !\r\n")
                                             + FEHLER::NichtGespeichertText(QDir::toNativeSeparators(datei)));
        // No box may mention "gespeichert", so no success message slipped in before the error.
        QVERIFY(!texte().join(u'|').contains(QStringLiteral("gespeichert")));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(PW::shell().NotizGeaendert, 1);
        QCOMPARE(PW::datei().FormularDatei, QStringLiteral("/alt.PWK"));
        // In the read-back rows the file was written before the check failed, so its bytes are not
        // compared.
        if (!ruecklesen) QCOMPARE(inhalt(datei), QByteArray("alt"));
    }

    // A full disk is number 61, and the old file survives.
    void datentraegerVoll()
    {
        QTemporaryDir mp;
        // A 16 KB tmpfs is mounted as the full device; where the mount command fails, for instance
        // without the right to mount, the case is skipped.
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                       QStringLiteral("size=16k"), QStringLiteral("tmpfs"), mp.path()}) != 0)
            QSKIP("no small file system to fill");
        const QString datei = mp.filePath(QStringLiteral("VOLL.PWK"));
        schreibe(datei, "alt");
        // 30000 characters in one question make the file larger than the 16 KB file system can
        // hold.
        PW::form().PWFrage[1] = QString(30000, u'x');
        DIALOG::antworte(OK);
        const bool ok = DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, datei);
        // The last box, the file bytes and the file list are all taken before unmounting, since
        // the files vanish with the mount and a failed check would leave the mount in place.
        const auto letzte = DIALOG::zuletzt();
        const QByteArray danach = inhalt(datei);
        const QStringList rest = QDir(mp.path()).entryList(QDir::Files);
        QProcess::execute(QStringLiteral("umount"), {mp.path()});
        QVERIFY(!ok);
        QCOMPARE(letzte.text, QStringLiteral("Diskette oder\r\nFestplatte voll !\r\n")
                                  + FEHLER::NichtGespeichertText(QDir::toNativeSeparators(datei)));
        QCOMPARE(danach, QByteArray("alt"));
        // Only the old file remains, so no partly written file is left on the full device.
        QCOMPARE(rest, QStringList{QStringLiteral("VOLL.PWK")});
    }

    void dateifehler_data()
    {
        using DATEI::Dateifehlerwahl;
        using PW::Knopfsatz;
        QTest::addColumn<int>("nummer");
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::addColumn<Dateifehlerwahl>("ergebnis");
        QTest::addColumn<Knopfsatz>("knoepfe");
        QTest::addColumn<QString>("text");
        // 61, 57 and 52 each show one OK box and report the box as closed.
        QTest::newRow("61") << 61 << OK << Dateifehlerwahl::Geschlossen << Knopfsatz::OK
                            << "Diskette oder\r\nFestplatte voll !";
        QTest::newRow("57") << 57 << OK << Dateifehlerwahl::Geschlossen << Knopfsatz::OK
                            << "Fehler beim Lesen oder Schreiben auf dem Datenträger !";
        QTest::newRow("52") << 52 << OK << Dateifehlerwahl::Geschlossen << Knopfsatz::OK
                            << "Dieser Dateiname\r\nist nicht zulässig !";
        // 68 offers another try: Wiederholen gives Nochmal, Abbrechen gives Geschlossen.
        QTest::newRow("68 retry") << 68 << Wiederholen << Dateifehlerwahl::Nochmal << Knopfsatz::WiederholenAbbrechen
                                  << "Dieses Gerät scheint nicht verfügbar zu sein !";
        QTest::newRow("68 cancel") << 68 << Abbrechen << Dateifehlerwahl::Geschlossen
                                   << Knopfsatz::WiederholenAbbrechen << "Dieses Gerät scheint nicht verfügbar zu sein !";
        // 53, 70 and 0 show no box at all and report OhneText, so no answer is queued for them.
        QTest::newRow("53") << 53 << keine << Dateifehlerwahl::OhneText << Knopfsatz::OK << "";
        QTest::newRow("70") << 70 << keine << Dateifehlerwahl::OhneText << Knopfsatz::OK << "";
        QTest::newRow("0") << 0 << keine << Dateifehlerwahl::OhneText << Knopfsatz::OK << "";
    }
    void dateifehler()
    {
        QFETCH(int, nummer);
        QFETCH(PW::Antwortcode, antwort);
        QFETCH(DATEI::Dateifehlerwahl, ergebnis);
        QFETCH(PW::Knopfsatz, knoepfe);
        QFETCH(QString, text);
        // An answer is queued only when a box is expected, or cleanup would find it unused.
        if (antwort != keine) DIALOG::antworte(antwort);
        QCOMPARE(DATEI::Dateifehler(nummer), ergebnis);
        if (text.isEmpty()) {
            QVERIFY(DIALOG::gezeigt().isEmpty());
        } else {
            QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
            QCOMPARE(DIALOG::zuletzt().text, text);
            QCOMPARE(DIALOG::zuletzt().knoepfe, knoepfe);
        }
    }

    // The file-error box that offers another try, shown for real: Escape and its close box
    // give up, and the failing step is not tried again; Enter takes its first button,
    // Wiederholen, and the step runs once more.
    void dateifehlerBoxEcht_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("geschrieben");
        QTest::addColumn<int>("versuche");
        QTest::newRow("Escape") << "escape" << false << 1;
        QTest::newRow("Schließfeld") << "schliessfeld" << false << 1;
        QTest::newRow("Enter: Wiederholen") << "enter" << true << 2;
    }
    void dateifehlerBoxEcht()
    {
        QFETCH(QString, weg);
        QFETCH(bool, geschrieben);
        QFETCH(int, versuche);
        // The helper waits for the next modal window, records its class and ends it the way given
        // by the row.
        TESTHILFEN::ModalesFenster fenster([&weg](QWidget* w) { TESTHILFEN::ModalesFenster::beenden(w, weg); });
        // Boxes of the system kind are shown as real windows from here on, while they are still
        // recorded.
        DIALOG::echtZeigen(Art::System);
        // The device is away for the first write and back for the next.
        int n = 0;
        // The step counts its runs: the first fails with the device-not-ready error and the second
        // succeeds.
        const bool ok = DATEI::Schreibversuch(QStringLiteral("TEST : Schreiben"), [&n]() -> FEHLER::Fehler {
            if (++n == 1) return {FEHLER::GeraetNichtBereit, FEHLER::Beschreibung(FEHLER::GeraetNichtBereit)};
            return {};
        });
        QCOMPARE(fenster.klasse, QByteArray("QMessageBox"));
        // The box did not stay open after the chosen way was used.
        QVERIFY(!fenster.blieb);
        QCOMPARE(ok, geschrieben);
        QCOMPARE(n, versuche);
        // Only one box is recorded in each row: after a retry the second run succeeds, so no
        // second box comes.
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
    }

    // A form file that cannot be read for a device error: after the error number comes the
    // system box "Laufwerk nicht bereit." with OK and Abbrechen, shown for real. Escape and
    // its close box end the read at once; OK (Enter) reads again, and Abbrechen the second
    // time ends it.
    void laufwerkNichtBereitEcht_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("boxen");
        QTest::newRow("Escape") << "escape" << 1;
        QTest::newRow("Schließfeld") << "schliessfeld" << 1;
        QTest::newRow("Enter: OK") << "enter" << 2;
    }
    void laufwerkNichtBereitEcht()
    {
#ifndef Q_OS_LINUX
        QSKIP("Needs a file whose reads fail with the system's input/output error.");
#else
        QFETCH(QString, weg);
        QFETCH(int, boxen);
        // This process's own memory as a file: every read at its start (address 0) fails
        // with the system's input/output error, as a failing disk's does.
        const QString datei = QStringLiteral("/proc/self/mem");
        const QByteArray vorher = schnappschuss();
        TESTHILFEN::ModalesFenster fenster([&weg](QWidget* w) { TESTHILFEN::ModalesFenster::beenden(w, weg); });
        // A read tried more often than answered shows in the counts below.
        DIALOG::beiUnerwartet([](const DIALOG::Gezeigt&) {});
        // The allowance for unexpected boxes is removed when the case ends, even when a check ends
        // it early.
        const auto zurueck = qScopeGuard([] { DIALOG::beiUnerwartet({}); });
        DIALOG::antworte(OK);   // "Fehler Nummer 57 occurred at line 0"
        DIALOG::echtZeigen(Art::System);
        // In the Enter row, OK reads again: the second error-number box gets an OK, and the second
        // system box gets the queued Abbrechen instead of a real window.
        if (boxen == 2) {
            DIALOG::antworte(OK);
            DIALOG::antworteAuf(Art::System, Abbrechen);
        }
        int nummer = 0;
        QCOMPARE(DATEI::Laden_Formulardatei(datei, &nummer), DATEI::LadenFehlgeschlagen);
        // The number is the device input/output error in every row, however the box was ended.
        QCOMPARE(nummer, int(FEHLER::GeraetEA));
        QCOMPARE(fenster.klasse, QByteArray("QMessageBox"));
        QVERIFY(!fenster.blieb);
        const QString laufwerk = QStringLiteral("Laufwerk nicht bereit.\r\nVersuche es noch einmal !");
        // Each round shows one error-number box and one drive box, so both counts equal the number
        // of rounds.
        QCOMPARE(texte().count(laufwerk), boxen);
        QCOMPARE(texte().count(QStringLiteral("Fehler Nummer 57 occurred at line 0")), boxen);
        QCOMPARE(DIALOG::gezeigt().at(1).art, Art::System);
        QCOMPARE(DIALOG::gezeigt().at(1).titel, QStringLiteral("Fehler beim Laden !"));
        QCOMPARE(DIALOG::gezeigt().at(1).knoepfe, PW::Knopfsatz::OKAbbrechen);
        // Escape and the close box are taken as Abbrechen too, like the Abbrechen of the Enter
        // row's second round.
        QCOMPARE(PW::shell().MeldungsErgebnis, Abbrechen);
        // The failed read leaves every part of the program state as it was.
        QCOMPARE(schnappschuss(), vorher);
#endif
    }

    void backUpFragen()
    {
        PW::einst().SpeichernMitBackUp = 1;
        const QString datei = pfad(QStringLiteral("FRAGEN.TXT"));
        DIALOG::antworte(OK);
        // No file exists yet, so no backup is made and the message names the file itself, in
        // native separators.
        QVERIFY(!DATEI::BackUp_Fragen(datei));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ich konnte kein BackUp anlegen von : \r\n[ ")
                                             + QDir::toNativeSeparators(datei) + QStringLiteral(" ]"));
        schreibe(datei, "Fragen");
        DIALOG::leeren();
        DIALOG::antworte(OK);
        // Now a backup is made, yet the result is false as before; the two cases differ in the
        // message and the copy.
        QVERIFY(!DATEI::BackUp_Fragen(datei));
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("BackUp angelegt : \r\n[ ")
                                             + QDir::toNativeSeparators(pfad(QStringLiteral("FRAGEN.BAK")))
                                             + QStringLiteral(" ]"));
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Wirklich ?!"));
        // The backup FRAGEN.BAK holds the old file's bytes.
        QCOMPARE(inhalt(pfad(QStringLiteral("FRAGEN.BAK"))), QByteArray("Fragen"));
    }
};

// QTEST_MAIN creates the application object that the widget and message-box cases need, then runs
// every private slot in declaration order.
QTEST_MAIN(TestFormulardateiDatei)
#include "tst_formulardatei.moc"
