// Saving, opening and closing forms, and the form picker, driven as a user drives them:
// through the editors, the file dialog and the questions, in a temporary program folder.
#include "testhilfen.h"
#include "core/ablage.h"
#include "core/fehler.h"
#include "core/formulardatei.h"
#include "core/zustand.h"
#include "files/dateilisten.h"
#include "files/formularablage.h"
#include "files/frmPWformulare.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "platform/klang.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using DIALOG::Art;

namespace {
using TESTHILFEN::fixture;
using TESTHILFEN::schreibe;
using TESTHILFEN::inhalt;
using enum PW::Antwortcode;

using TESTHILFEN::aufraeumen;

// Answers for the file dialog: a chosen path, or a cancel.
void datei(const QString& pfad) { DIALOG::antworteAuf(Art::Datei, OK, pfad); }
void dateiAbbrechen() { DIALOG::antworteAuf(Art::Datei, Abbrechen); }

QStringList texte()
{
    QStringList t;
    for (const auto& g : DIALOG::gezeigt()) t << g.text;
    return t;
}

// Types into a box and leaves it, as the user does.
void tippen(QPlainTextEdit* box, const QString& text)
{
    QFocusEvent rein(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(box, &rein);
    box->setPlainText(text);
    QFocusEvent raus(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(box, &raus);
}

QString titel(QWidget* editor)
{
    auto* sub = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
    return sub ? sub->windowTitle() : editor->windowTitle();
}

} // namespace

class TestFormularablage : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    frmMDI* m_mdi = nullptr;

    QString pfiff(const QString& name) const { return m_ordner.path() + QStringLiteral("/PFIFF/") + name; }
    QString test(const QString& name) const { return m_ordner.path() + QStringLiteral("/TEST/") + name; }

    frmPWFragen* neuesQuiz()
    {
        DIALOG::antworte(Ja);
        PFIFFW::NeuesPWFormular();
        aufraeumen();
        return frmPWFragen::instanz();
    }
    frmWFFragen* neuerTest()
    {
        DIALOG::antworte(Ja);
        PFIFFW::NeuesTestformular();
        aufraeumen();
        return frmWFFragen::instanz();
    }

    // A quiz form with a few questions typed in (changed, not yet saved).
    frmPWFragen* quizMitFragen()
    {
        auto* f = neuesQuiz();
        tippen(f->txtFrage(1), QStringLiteral("Wie hoch ist die Zugspitze?"));
        tippen(f->txtAntwort(1), QStringLiteral("2962 m"));
        tippen(f->txtFrage(12), QStringLiteral("Wer malte \"Die Sonnenblumen\", 1888?"));
        tippen(f->txtAntwort(12), QStringLiteral("Vincent van Gogh"));
        f->txtNr->setText(QStringLiteral("12"));
        f->txtDatum->setText(QStringLiteral("14.12.2026"));
        f->pnlSpezial_Click(7);
        f->cmbSpezial_Click(2);   // "G"
        return f;
    }

    // A test form with three rows typed in.
    frmWFFragen* testMitFragen()
    {
        auto* f = neuerTest();
        const char* fragen[] = {"Wie knotet man einen Palstek?", "Was gehört in den Rucksack?", "Wo ist Norden?"};
        for (int r = 1; r <= 3; ++r) {
            tippen(f->txtFrage[r], QString::fromUtf8(fragen[r - 1]));
            tippen(f->txtAntwort[r], QStringLiteral("Antwort %1").arg(r));
            for (int n = 0; n < r * 2; ++n) f->spnPunkte_SpinUp(r);
        }
        f->pnlTitel->setCaption(QStringLiteral(" Wissenstest Winter"));
        return f;
    }

    // The main window's save buttons: collect the editor, then save.
    bool speichernPW()
    {
        PFIFFW::PWFormularMerken();
        return DATEI::Speichern();
    }
    bool speichernWF()
    {
        PFIFFW::WFFormularMerken();
        return DATEI::Speichern();
    }

private slots:
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        KLANG::testbetrieb(true);
        QDir d(m_ordner.path());
        for (const char* u : {"PFIFF", "TEST", "WISSEN/WF"}) QVERIFY(d.mkpath(QLatin1String(u)));
        QByteArray liste = "Gebiete\r\n";
        for (int n = 1; n <= 20; ++n) liste += "Gebiet " + QByteArray::number(n) + "\r\n";
        schreibe(m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT"), liste);
        QByteArray themen = "\"Themen\"";
        for (int n = 1; n <= 20; ++n) themen += ",\"Thema " + QByteArray::number(n) + "\"";
        schreibe(m_ordner.path() + QStringLiteral("/WISSEN/WF/W_WF.TXT"), themen + "\r\n");
    }

    void init()
    {
        PW::resetAll();
        DIALOG::leeren();
        PW::shell().ProgrammPfad = m_ordner.path();
        // The rule values as the settings file brings them.
        const int punkte[] = {5, 10, 10, 5, 0}, felder[] = {2, 2, 2, 4, 2};
        for (int a = 0; a < PW::ARTEN; ++a) {
            PW::regeln().Punkte(a) = punkte[a];
            PW::regeln().Felder(a) = felder[a];
        }
        for (const QString& u : {QStringLiteral("PFIFF"), QStringLiteral("TEST")}) {
            QDir d(m_ordner.path() + QLatin1Char('/') + u);
            for (const QString& n : d.entryList(QDir::Files)) d.remove(n);
        }
        m_mdi = new frmMDI();
        m_mdi->resize(1280, 1000);
        m_mdi->show();
        DIALOG::leeren();
    }

    void cleanup() { TESTHILFEN::hauptfensterAbbauen(m_mdi); }

    // ---- The main road: make, save, close, find, open, change, save again -----------------

    void quizHinUndZurueck()
    {
        PW::einst().SpeichernMitBackUp = 1;
        auto* f = quizMitFragen();
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        DIALOG::leeren();

        // Saving a form without a name asks for one; the form folder is where it goes.
        datei(pfiff(QStringLiteral("RUNDE1")));
        DIALOG::antworte(OK);   // no backup yet: the file is new
        DIALOG::antworte(OK);   // saved
        QVERIFY(speichernPW());
        QCOMPARE(DIALOG::gezeigt().first().art, Art::Datei);
        QCOMPARE(QDir::currentPath(), QDir(m_ordner.path() + QStringLiteral("/PFIFF")).absolutePath());
        const QString datei1 = pfiff(QStringLiteral("RUNDE1.PWK"));
        QCOMPARE(PW::datei().FormularDatei, datei1);
        QCOMPARE(titel(f), QStringLiteral(" RUNDE1.PWK"));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        const QByteArray erstes = inhalt(datei1);
        QVERIFY(erstes.startsWith("\"Pfiffwerk\"\r\n\"PW\"\r\n"));
        QVERIFY(!QFileInfo::exists(pfiff(QStringLiteral("RUNDE1.BAK"))));

        // Close it, find it in the picker tomorrow, open it with a double click.
        const int gesamt = PW::form().FragenGesamt, proWissen = PW::form().FragenProWissen;
        QCOMPARE(DATEI::Schliessen_PWFormular(), PW::Nachfrage::Weiter);
        aufraeumen();
        QVERIFY(!frmPWFragen::instanz());
        PW::resetAll();
        PW::shell().ProgrammPfad = m_ordner.path();
        PW::einst().SpeichernMitBackUp = 1;
        auto* p = frmPWformulare::holen();
        p->cmdNeuPW_Click();
        QCOMPARE(p->filDateiliste->count(), 1);
        QCOMPARE(p->filDateiliste->item(0)->text(), QStringLiteral("RUNDE1.PWK"));
        p->filDateiliste_Click(QStringLiteral("RUNDE1.PWK"));
        p->filDateiliste_MouseUp();
        QCOMPARE(p->lblDateiInfo->text(), ABLAGE::PickerInfo(gesamt, 6, proWissen));
        p->filDateiliste_DblClick(QStringLiteral("RUNDE1.PWK"));
        aufraeumen();

        f = frmPWFragen::instanz();
        QVERIFY(f);
        QCOMPARE(titel(f), QStringLiteral(" RUNDE1.PWK"));
        QCOMPARE(f->txtFrage(1)->toPlainText(), QStringLiteral("Wie hoch ist die Zugspitze?"));
        QCOMPARE(f->txtFrage(12)->toPlainText(), QStringLiteral("Wer malte \"Die Sonnenblumen\", 1888?"));
        QCOMPARE(f->txtAntwort(12)->toPlainText(), QStringLiteral("Vincent van Gogh"));
        QCOMPARE(f->txtNr->text(), QStringLiteral("12"));
        QCOMPARE(f->pnlSpezial(7)->caption(), QStringLiteral("G"));
        QCOMPARE(PW::regeln().SpezialAnzahl[PW::Glueck], 1);
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QCOMPARE(PW::datei().FormularDatei, datei1);
        // The recent-file list of the quiz editor's file menu.
        QCOMPARE(f->mDateiGeoeffnet(0)->data().toString(), datei1);
        QVERIFY(f->mDateiGeoeffnet(0)->isVisible());
        QVERIFY(!f->mDateiGeoeffnet(1)->isVisible());
        QCOMPARE(PW::einst().Dateiliste1, datei1);

        // Saved again unchanged: the same bytes, and the old file as its backup.
        DIALOG::leeren();
        DIALOG::antworte(OK);   // backup made
        DIALOG::antworte(OK);   // saved
        QVERIFY(speichernPW());
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::gezeigt().at(0).nr, QStringLiteral("994"));
        QCOMPARE(inhalt(datei1), erstes);
        QCOMPARE(inhalt(pfiff(QStringLiteral("RUNDE1.BAK"))), erstes);

        // Changed and saved: the file has the change, the backup the day before.
        tippen(f->txtFrage(30), QStringLiteral("Neue Frage"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        QVERIFY(speichernPW());
        QVERIFY(inhalt(datei1).contains("\"Neue Frage\"\r\n"));
        QCOMPARE(inhalt(pfiff(QStringLiteral("RUNDE1.BAK"))), erstes);
        QCOMPARE(PW::shell().FormularGeaendert, 0);
    }

    void testHinUndZurueck()
    {
        PW::einst().SpeichernMitBackUp = 1;
        auto* f = testMitFragen();
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        DIALOG::leeren();
        datei(test(QStringLiteral("winter.pwk")));
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        QVERIFY(speichernWF());
        const QString datei1 = test(QStringLiteral("winter.pwk"));   // a .pwk name keeps its case
        QCOMPARE(PW::datei().FormularDatei, datei1);
        QCOMPARE(titel(f), QStringLiteral(" winter.pwk"));   // no " Test : " after a save
        const QByteArray erstes = inhalt(datei1);
        QVERIFY(erstes.startsWith("\"Pfiffwerk\"\r\n\"Test\"\r\n"));

        QCOMPARE(DATEI::Schliessen_WFFormular(), PW::Nachfrage::Weiter);
        aufraeumen();
        QVERIFY(!frmWFFragen::instanz());
        PW::resetAll();
        PW::shell().ProgrammPfad = m_ordner.path();
        PW::einst().SpeichernMitBackUp = 1;

        // Opened through the open command and its file dialog.
        datei(datei1);
        DATEI::Oeffnen_Formular(0);
        aufraeumen();
        f = frmWFFragen::instanz();
        QVERIFY(f);
        QCOMPARE(titel(f), QStringLiteral(" Test : winter.pwk"));
        QCOMPARE(f->pnlTest->caption(), QStringLiteral(" winter.pwk"));
        QCOMPARE(f->pnlTitel->caption(), QStringLiteral(" Wissenstest Winter"));
        QCOMPARE(f->txtFrage[2]->toPlainText(), QStringLiteral("Was gehört in den Rucksack?"));
        QCOMPARE(f->txtAntwort[3]->toPlainText(), QStringLiteral("Antwort 3"));
        QCOMPARE(PW::form().WFPunkte[3], 6);
        QCOMPARE(f->pnlPunktkontrolle->caption(), QStringLiteral(" Gesamtpunkte : 12"));
        QCOMPARE(f->pnlGesamtpunkte->caption(), QStringLiteral(" Punkte :           / 12"));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QVERIFY(PW::einst().Dateiliste1.isEmpty());   // the list keeps quiz forms only

        DIALOG::leeren();
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        QVERIFY(speichernWF());
        QCOMPARE(inhalt(datei1), erstes);
        QCOMPARE(inhalt(test(QStringLiteral("winter.BAK"))), erstes);

        tippen(f->txtFrage[4], QStringLiteral("Vierte Frage"));
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        QVERIFY(speichernWF());
        QVERIFY(inhalt(datei1).contains("\"Vierte Frage\"\r\n"));
        QCOMPARE(inhalt(test(QStringLiteral("winter.BAK"))), erstes);
    }

    // A form written elsewhere comes back unchanged after an open and a save, also with
    // no-break spaces (0xA0) in its questions and answers.
    void fremdeDateiUnveraendert_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray nbsp("\xA0");
        QByteArray quiz = fixture("RUNDE07.PWK");
        QTest::newRow("Quiz") << true << quiz;
        quiz.replace("\"Welcher Baum", "\"Welcher" + nbsp + "Baum").replace("\"Die Eiche\"", "\"Die" + nbsp + "Eiche\"");
        QTest::newRow("Quiz, geschützte Leerzeichen") << true << quiz;
        QByteArray test = fixture("TEST01.PWK");
        test.replace("\"Welche Nummer", "\"Welche" + nbsp + "Nummer").replace("\"Bewusstsein und", "\"Bewusstsein" + nbsp + "und");
        QTest::newRow("Test, geschützte Leerzeichen") << false << test;
    }
    void fremdeDateiUnveraendert()
    {
        QFETCH(bool, quiz);
        QFETCH(QByteArray, bytes);
        const QString ziel = quiz ? pfiff(QStringLiteral("RUNDE07.PWK")) : test(QStringLiteral("TEST01.PWK"));
        schreibe(ziel, bytes);
        QVERIFY(DATEI::Laden_Formular(ziel));
        aufraeumen();
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        DIALOG::antworte(OK);
        QVERIFY(quiz ? speichernPW() : speichernWF());
        // The test form's subject is written from its caption, with the caption's blank; from
        // the first row on the file is the same.
        const QByteArray ab = quiz ? "\"Pfiffwerk\"" : "\"Welche";
        const QByteArray geschrieben = inhalt(ziel);
        QVERIFY(bytes.indexOf(ab) >= 0);
        QCOMPARE(geschrieben.mid(geschrieben.indexOf(ab)), bytes.mid(bytes.indexOf(ab)));
    }

    // ---- The file changed on disk since it was read or written -----------------------------

    // Another program (or another copy of this one) wrote the open form's file meanwhile:
    // the save asks before it writes over that work. Nein keeps the file and the form
    // unsaved, and the close that asked for the save stops. The same bytes written again,
    // or a file that is gone, lose nothing and are written without a question.
    void aufDerPlatteGeaendert_data()
    {
        QTest::addColumn<QString>("draussen");
        QTest::addColumn<PW::Antwortcode>("antwort");   // to the question, when one comes
        QTest::newRow("nichts") << QStringLiteral("nichts") << OK;
        QTest::newRow("gleiche Bytes neu geschrieben") << QStringLiteral("gleich") << OK;
        QTest::newRow("gelöscht") << QStringLiteral("weg") << OK;
        QTest::newRow("geändert, Nein") << QStringLiteral("anders") << Nein;
        QTest::newRow("geändert, Ja") << QStringLiteral("anders") << Ja;
    }
    void aufDerPlatteGeaendert()
    {
        QFETCH(QString, draussen);
        QFETCH(PW::Antwortcode, antwort);
        const QString ziel = pfiff(QStringLiteral("RUNDE07.PWK"));
        const QByteArray original = fixture("RUNDE07.PWK");
        // The other copy's change has the same size: only the contents tell it apart.
        QByteArray fremd = original;
        fremd.replace("\"[ALLGEMEINES]\"\r\n\"7\"", "\"[ALLGEMEINES]\"\r\n\"8\"");
        QVERIFY(fremd != original);
        schreibe(ziel, original);
        QVERIFY(DATEI::Laden_Formular(ziel));
        aufraeumen();
        auto* f = frmPWFragen::instanz();
        tippen(f->txtFrage(1), QStringLiteral("EINS"));
        DIALOG::leeren();

        if (draussen == QLatin1String("gleich")) schreibe(ziel, original);
        if (draussen == QLatin1String("weg")) QVERIFY(QFile::remove(ziel));
        if (draussen == QLatin1String("anders")) schreibe(ziel, fremd);
        const bool fragt = draussen == QLatin1String("anders");

        if (fragt) DIALOG::antworte(antwort);
        if (antwort != Nein) DIALOG::antworte(OK);   // 998 saved
        const bool ok = speichernPW();
        if (fragt) {
            const auto frage = DIALOG::gezeigt().first();
            QCOMPARE(frage.art, Art::Nachricht);
            QCOMPARE(frage.symbol, 7);
            QCOMPARE(frage.text, QStringLiteral("Die Datei\r\n[ ") + QDir::toNativeSeparators(ziel)
                                     + QStringLiteral(" ]\r\nwurde inzwischen von einem anderen Programm geändert !\r\n"
                                                      "Soll ich sie trotzdem überschreiben ?"));
            QCOMPARE(frage.knoepfe, PW::Knopfsatz::JaNein);
        }
        QCOMPARE(DIALOG::gezeigt().size(), int(fragt) + int(antwort != Nein));
        if (antwort == Nein) {
            QVERIFY(!ok);
            QCOMPARE(inhalt(ziel), fremd);
            QCOMPARE(PW::shell().FormularGeaendert, 1);
            // Closing with Ja at the close question meets the same question; Nein stops it.
            DIALOG::leeren();
            DIALOG::antworte(Ja);
            DIALOG::antworte(Nein);
            QCOMPARE(DATEI::Schliessen_PWFormular(), PW::Nachfrage::Abbruch);
            aufraeumen();
            QCOMPARE(frmPWFragen::instanz(), f);
            QCOMPARE(f->txtFrage(1)->toPlainText(), QStringLiteral("EINS"));
            QCOMPARE(inhalt(ziel), fremd);
            return;
        }
        QVERIFY(ok);
        QVERIFY(inhalt(ziel).contains("\"EINS\"\r\n"));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        // What was just written is the new point of comparison: the next save asks nothing.
        tippen(f->txtFrage(1), QStringLiteral("EINS und mehr"));
        DIALOG::antworte(OK);
        QVERIFY(speichernPW());
        QVERIFY(inhalt(ziel).contains("\"EINS und mehr\"\r\n"));
    }

    // ---- Save as ----------------------------------------------------------------------------

    void speichernUnterUeberschreiben_data()
    {
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::newRow("Abbrechen") << Abbrechen;
        QTest::newRow("Ja") << Ja;
    }
    void speichernUnterUeberschreiben()
    {
        QFETCH(PW::Antwortcode, antwort);
        const QString vorhanden = pfiff(QStringLiteral("ALT.PWK"));
        schreibe(vorhanden, "vorher");
        auto* f = quizMitFragen();
        const QString titelVorher = titel(f);
        PFIFFW::PWFormularMerken();
        DIALOG::leeren();
        datei(pfiff(QStringLiteral("ALT")));
        DIALOG::antworte(antwort);
        DIALOG::antworte(OK);   // "abgebrochen" or "gespeichert"
        const bool ok = DATEI::SpeichernUnter_Formular(0);
        const auto frage = DIALOG::gezeigt().at(1);
        QCOMPARE(frage.titel, QStringLiteral(" Speichern unter ..."));
        QCOMPARE(frage.text, QStringLiteral("Die Auswertung\r\n[ ") + vorhanden
                                 + QStringLiteral(" ]\r\nist bereits vorhanden !\r\nSoll ich diese Datei überschreiben ?"));
        QCOMPARE(frage.knoepfe, PW::Knopfsatz::JaAbbrechen);
        QCOMPARE(frage.nr, QStringLiteral("1111"));
        QCOMPARE(KLANG::aufrufe().last(), QStringLiteral("freiz_2"));
        if (antwort == Abbrechen) {
            QVERIFY(!ok);
            QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Speichern unter... abgebrochen"));
            QCOMPARE(inhalt(vorhanden), QByteArray("vorher"));
            QCOMPARE(PW::shell().FormularGeaendert, 1);
            QCOMPARE(titel(f), titelVorher);
            // The refused file never becomes the form's file: the next save asks again.
            QVERIFY(PW::datei().FormularDatei.isEmpty());
            dateiAbbrechen();
            QVERIFY(!DATEI::Speichern());
            QCOMPARE(inhalt(vorhanden), QByteArray("vorher"));
        } else {
            QVERIFY(ok);
            QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
            QVERIFY(inhalt(vorhanden).startsWith("\"Pfiffwerk\""));
            QCOMPARE(PW::datei().FormularDatei, vorhanden);
            QCOMPARE(titel(f), QStringLiteral(" ALT.PWK"));
        }
    }

    // ---- Cancelled and failed saves lose nothing --------------------------------------------

    // Each way a save can stop leaves the form open, changed, and its questions in place;
    // the command that asked for the save stops.
    void abbruchVerliertNichts_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Abbrechen an der Speicherfrage") << QStringLiteral("frage");
        QTest::newRow("Namensdialog abgebrochen") << QStringLiteral("name");
        QTest::newRow("Schreiben scheitert") << QStringLiteral("schreiben");
    }
    void abbruchVerliertNichts()
    {
        QFETCH(QString, weg);
        schreibe(pfiff(QStringLiteral("DATEI.TXT")), "x");
        schreibe(pfiff(QStringLiteral("ANDERE.PWK")), fixture("RUNDE07.PWK"));
        auto* f = quizMitFragen();
        if (weg == QLatin1String("schreiben")) PW::datei().FormularDatei = pfiff(QStringLiteral("DATEI.TXT/QUIZ.PWK"));
        const QString eigene = PW::datei().FormularDatei;
        DIALOG::leeren();

        // The open command: the save question comes first.
        DIALOG::antworte(weg == QLatin1String("frage") ? Abbrechen : Ja);
        if (weg == QLatin1String("name")) dateiAbbrechen();
        if (weg == QLatin1String("schreiben")) DIALOG::antworte(OK);   // the file error
        DATEI::Oeffnen_Formular(0);
        aufraeumen();
        for (const auto& g : DIALOG::gezeigt()) {
            QVERIFY2(!g.text.contains(QStringLiteral("gespeichert !")), qPrintable(g.text));
            QVERIFY(g.titel != QStringLiteral("Öffnen"));
        }
        QCOMPARE(DIALOG::gezeigt().first().titel, QStringLiteral("Auswertung speichern !"));
        QCOMPARE(frmPWFragen::instanz(), f);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(f->txtFrage(1)->toPlainText(), QStringLiteral("Wie hoch ist die Zugspitze?"));
        QCOMPARE(PW::datei().FormularDatei, eigene);

        // The close routine stops the same way.
        DIALOG::leeren();
        DIALOG::antworte(weg == QLatin1String("frage") ? Abbrechen : Ja);
        if (weg == QLatin1String("name")) dateiAbbrechen();
        if (weg == QLatin1String("schreiben")) DIALOG::antworte(OK);
        QCOMPARE(DATEI::Schliessen_PWFormular(), PW::Nachfrage::Abbruch);
        aufraeumen();
        QCOMPARE(frmPWFragen::instanz(), f);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(f->txtAntwort(12)->toPlainText(), QStringLiteral("Vincent van Gogh"));
        QCOMPARE(inhalt(pfiff(QStringLiteral("DATEI.TXT"))), QByteArray("x"));
    }

    // After Nein the other form replaces the changed one; nothing is written. A form of the
    // other kind closes the changed one on the way, and that close asks nothing again.
    void speicherfrageNein_data()
    {
        QTest::addColumn<bool>("andereArt");
        QTest::newRow("gleiche Art") << false;
        QTest::newRow("andere Art") << true;
    }
    void speicherfrageNein()
    {
        QFETCH(bool, andereArt);
        const QString andere = andereArt ? test(QStringLiteral("ANDERE.PWK")) : pfiff(QStringLiteral("ANDERE.PWK"));
        schreibe(andere, fixture(andereArt ? "TEST01.PWK" : "RUNDE07.PWK"));
        quizMitFragen();
        DIALOG::leeren();
        DIALOG::antworte(Nein);
        DIALOG::antworte(OK);   // "Formular wird nicht gespeichert !"
        datei(andere);
        DATEI::Oeffnen_Formular(0);
        aufraeumen();
        QCOMPARE(texte().at(1), QStringLiteral("Formular wird nicht gespeichert !"));
        QCOMPARE(DIALOG::gezeigt().size(), 3);   // question, notice, file dialog
        QCOMPARE(PW::datei().FormularDatei, andere);
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        if (andereArt) {
            QVERIFY(!frmPWFragen::instanz());
            QVERIFY(frmWFFragen::instanz());
            QCOMPARE(titel(frmWFFragen::instanz()), QStringLiteral(" Test : ANDERE.PWK"));
        } else {
            QCOMPARE(titel(frmPWFragen::instanz()), QStringLiteral(" ANDERE.PWK"));
        }
        QCOMPARE(QDir(m_ordner.path() + QStringLiteral("/PFIFF")).entryList(QDir::Files).size(), andereArt ? 0 : 1);
    }

    // Refusing to overwrite while answering the save question asks the question again.
    void speicherfrageNachUeberschreibenAbgelehnt()
    {
        const QString vorhanden = pfiff(QStringLiteral("ALT.PWK"));
        schreibe(vorhanden, "vorher");
        quizMitFragen();
        DIALOG::leeren();
        DIALOG::antworte(Ja);
        datei(vorhanden);
        DIALOG::antworte(Abbrechen);   // do not overwrite
        DIALOG::antworte(OK);          // "Speichern unter... abgebrochen"
        DIALOG::antworte(Abbrechen);   // the save question again
        QCOMPARE(DATEI::Speichern_Nachfragen(), PW::Nachfrage::Abbruch);
        const QStringList t = texte();
        QCOMPARE(t.size(), 5);
        QCOMPARE(t.at(3), QStringLiteral("Speichern unter... abgebrochen"));
        QCOMPARE(t.at(4), t.at(0));
        QCOMPARE(inhalt(vorhanden), QByteArray("vorher"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
    }

    // A name that turns out to be unusable leads back to the file dialog, after the system's
    // box with the question icon, shown for real and answered with its one button, OK.
    void fehlendeDateiWaehltNeu()
    {
        datei(pfiff(QStringLiteral("GIBTESNICHT.PWK")));
        DIALOG::antworte(OK);   // "Fehler Nummer 53 ..."
        DIALOG::echtZeigen(Art::System);
        dateiAbbrechen();
        DIALOG::antworte(OK);   // "Keine Datei ausgewählt !"
        // Any other window instead of the box shows in what was recorded.
        DIALOG::beiUnerwartet([](const DIALOG::Gezeigt&) {});
        const auto zurueck = qScopeGuard([] { DIALOG::beiUnerwartet({}); });
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        QString titel, text;
        QStringList knoepfe;
        TESTHILFEN::ModalesFenster fenster([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                symbol = box->icon();
                titel = box->windowTitle();
                text = box->text();
                for (QAbstractButton* k : box->buttons()) knoepfe << k->text();
            }
            TESTHILFEN::ModalesFenster::beenden(w, QStringLiteral("enter"));
        });
        DATEI::Oeffnen_Formular(0);
        QCOMPARE(fenster.klasse, QByteArray("QMessageBox"));
        QVERIFY(!fenster.blieb);
        QCOMPARE(symbol, QMessageBox::Question);
        QCOMPARE(titel, QStringLiteral("Fehler beim Laden !"));
        QCOMPARE(text, QStringLiteral("Mit dem Dateinamen stimmt etwas nicht !"));
        QCOMPARE(knoepfe, QStringList{QStringLiteral("OK")});
        QCOMPARE(DIALOG::gezeigt().size(), 5);
        QCOMPARE(DIALOG::gezeigt().at(2).art, Art::System);
        QCOMPARE(DIALOG::gezeigt().at(2).symbol, int(QMessageBox::Question));
        QCOMPARE(DIALOG::gezeigt().at(2).text, QStringLiteral("Mit dem Dateinamen stimmt etwas nicht !"));
        QCOMPARE(DIALOG::gezeigt().at(3).art, Art::Datei);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Keine Datei ausgewählt !"));
        QVERIFY(!frmPWFragen::instanz() && !frmWFFragen::instanz());
        QVERIFY(PW::datei().FormularDatei.isEmpty());
    }

    // ---- Opening: refused files, the other kind ----------------------------------------------

    void abgelehnteDateiAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("keine Formulardatei") << QByteArray("Hallo\r\n") << QStringLiteral("Evtl. keine Pfiffwerk-Datei !");
        QTest::newRow("leere Datei") << QByteArray("") << QStringLiteral("Evtl. keine Pfiffwerk-Datei !");
        QTest::newRow("kein Name") << QByteArray() << QStringLiteral("Keine Datei ausgewählt !");
    }
    void abgelehnteDateiAendertNichts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, meldung);
        const QString eigene = pfiff(QStringLiteral("EIGENE.PWK"));
        schreibe(eigene, fixture("RUNDE07.PWK"));
        QVERIFY(DATEI::Laden_Formular(eigene));
        aufraeumen();
        auto* f = frmPWFragen::instanz();
        int k = 1;
        while (!PW::form().PWSpezial[k].isEmpty()) ++k;   // a plain field
        tippen(f->txtFrage(k), QStringLiteral("ungespeichert"));
        PW::shell().FormularGeaendert = 0;   // as if just saved: no save question
        const QString fremd = pfiff(QStringLiteral("FREMD.PWK"));
        if (!bytes.isNull()) {
            schreibe(fremd, bytes);
            datei(fremd);
        } else {
            dateiAbbrechen();
        }
        DIALOG::antworte(OK);
        DATEI::Oeffnen_Formular(0);
        aufraeumen();
        QCOMPARE(DIALOG::zuletzt().text, meldung);
        QCOMPARE(frmPWFragen::instanz(), f);
        QCOMPARE(titel(f), QStringLiteral(" EIGENE.PWK"));
        QCOMPARE(f->txtFrage(k)->toPlainText(), QStringLiteral("ungespeichert"));
        QCOMPARE(PW::datei().FormularDatei, eigene);
        QCOMPARE(f->mDateiGeoeffnet(0)->data().toString(), eigene);
        QVERIFY(!f->mDateiGeoeffnet(1)->isVisible());

        // A plain save writes the form's own file, never the refused one.
        DIALOG::antworte(OK);
        QVERIFY(speichernPW());
        QVERIFY(inhalt(eigene).contains("\"ungespeichert\""));
        if (!bytes.isNull()) QCOMPARE(inhalt(fremd), bytes);
    }

    // Opening a form of the other kind closes the open one first, through its close routine.
    void andereArtSchliesstZuerst_data()
    {
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::newRow("Abbrechen") << Abbrechen;
        QTest::newRow("Nein") << Nein;
    }
    void andereArtSchliesstZuerst()
    {
        QFETCH(PW::Antwortcode, antwort);
        const QString t = test(QStringLiteral("T1.PWK"));
        schreibe(t, fixture("TEST01.PWK"));
        auto* quiz = quizMitFragen();
        DIALOG::leeren();
        DIALOG::antworte(antwort);   // the close question of the quiz form
        DATEI::Laden_Formular(t);
        aufraeumen();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Soll ich das vorhandene Formular vorher speichern ?"));
        if (antwort == Abbrechen) {
            QCOMPARE(frmPWFragen::instanz(), quiz);
            QVERIFY(!frmWFFragen::instanz());
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));
            QCOMPARE(PW::shell().FormularGeaendert, 1);
            QCOMPARE(quiz->txtFrage(1)->toPlainText(), QStringLiteral("Wie hoch ist die Zugspitze?"));
        } else {
            QVERIFY(!frmPWFragen::instanz());
            QVERIFY(frmWFFragen::instanz());
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
            auto* t1 = frmWFFragen::instanz();
            QCOMPARE(titel(t1), QStringLiteral(" Test : T1.PWK"));
            QCOMPARE(t1->pnlTest->caption(), QStringLiteral(" T1.PWK"));
            QCOMPARE(t1->pnlPunktkontrolle->caption(), QStringLiteral(" Gesamtpunkte : 57"));
            QCOMPARE(t1->pnlGesamtpunkte->caption(), QStringLiteral(" Punkte :           / 57"));
            QWidget* pun = PFIFFW::Hauptsteuerelement(QStringLiteral("pnlWFPun"));
            QVERIFY(pun);
            QCOMPARE(steuerText(pun), QStringLiteral("57"));
            QCOMPARE(PW::shell().FormularGeaendert, 0);
        }
    }

    // A changed test form open, then a quiz form opened with the test tool bar's open
    // button: the answer to the save question decides what is written, the test form
    // closes without a second question and the quiz form opens; Abbrechen changes nothing.
    // The question typed last, in the last row, is still in its box, not yet collected.
    void testformularDannQuiz_data()
    {
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::newRow("Ja") << Ja;
        QTest::newRow("Nein") << Nein;
        QTest::newRow("Abbrechen") << Abbrechen;
    }
    void testformularDannQuiz()
    {
        QFETCH(PW::Antwortcode, antwort);
        const QString quiz = pfiff(QStringLiteral("RUNDE07.PWK"));
        schreibe(quiz, fixture("RUNDE07.PWK"));
        auto* f = testMitFragen();
        const QString eigene = test(QStringLiteral("T1.PWK"));
        datei(eigene);
        DIALOG::antworte(OK);   // saved
        QVERIFY(speichernWF());
        const QByteArray gespeichert = inhalt(eigene);
        QFocusEvent rein(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(f->txtFrage[10], &rein);
        QTest::keyClicks(f->txtFrage[10], QStringLiteral("Nachgetragen"));
        QCOMPARE(PW::form().WFFrage[10], QString());
        QCOMPARE(PW::shell().FormularGeaendert, 1);

        DIALOG::leeren();
        DIALOG::antworte(antwort);
        if (antwort != Abbrechen) {
            if (antwort == Ja) DIALOG::antworte(OK);   // "Datei gespeichert unter ..."
            DIALOG::antworte(OK);                        // "Formular wurde (wird nicht) gespeichert !"
            datei(quiz);
        }
        QTest::mouseClick(qobject_cast<QAbstractButton*>(m_mdi->control(QStringLiteral("cmdDateiWF(2)"))), Qt::LeftButton);
        aufraeumen();

        QCOMPARE(DIALOG::offeneAntworten(), 0);
        QCOMPARE(DIALOG::gezeigt().first().titel, QStringLiteral("Auswertung speichern !"));
        QVERIFY(!texte().contains(QStringLiteral("Soll ich das vorhandene Formular vorher speichern ?")));
        QCOMPARE(DIALOG::gezeigt().size(), antwort == Ja ? 4 : antwort == Nein ? 3 : 1);
        QCOMPARE(inhalt(quiz), fixture("RUNDE07.PWK"));
        if (antwort == Ja) {
            const FORMULARDATEI::Leseergebnis r = FORMULARDATEI::Lesen(inhalt(eigene));
            QCOMPARE(int(r.stand), int(FORMULARDATEI::Stand::Gelesen));
            QCOMPARE(r.daten.wfFragen->WFFrage[10], QStringLiteral("Nachgetragen"));
            QCOMPARE(r.daten.wfFragen->WFFrage[1], QStringLiteral("Wie knotet man einen Palstek?"));
        } else {
            QCOMPARE(inhalt(eigene), gespeichert);
        }
        if (antwort == Abbrechen) {
            QCOMPARE(frmWFFragen::instanz(), f);
            QVERIFY(!frmPWFragen::instanz());
            QCOMPARE(f->txtFrage[10]->toPlainText(), QStringLiteral("Nachgetragen"));
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
            QCOMPARE(PW::shell().FormularGeaendert, 1);
            QCOMPARE(PW::datei().FormularDatei, eigene);
            QVERIFY(!PFIFFW::Hauptsteuerelement(QStringLiteral("picWF"))->isHidden());
        } else {
            QVERIFY(!frmWFFragen::instanz());
            auto* q = frmPWFragen::instanz();
            QVERIFY(q);
            QCOMPARE(titel(q), QStringLiteral(" RUNDE07.PWK"));
            QCOMPARE(q->txtDatum->text(), QStringLiteral("14. März 2026"));
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));
            QCOMPARE(PW::shell().FormularGeaendert, 0);
            QCOMPARE(PW::datei().FormularDatei, quiz);
            QVERIFY(PFIFFW::Hauptsteuerelement(QStringLiteral("picWF"))->isHidden());
            QVERIFY(!PFIFFW::Hauptsteuerelement(QStringLiteral("picPW"))->isHidden());
        }
    }

    // ---- Picker --------------------------------------------------------------------------------

    void pickerListen()
    {
        schreibe(pfiff(QStringLiteral("B.PWK")), fixture("RUNDE07.PWK"));
        schreibe(pfiff(QStringLiteral("a.pwk")), fixture("RUNDE07.PWK"));
        schreibe(pfiff(QStringLiteral("A.BAK")), fixture("RUNDE07.PWK"));
        schreibe(pfiff(QStringLiteral("notiz.txt")), "x");
        schreibe(test(QStringLiteral("T1.PWK")), fixture("TEST01.PWK"));
        // The main window's load opened the picker on its current folder, PFIFF; loaded
        // again, it lists the files now there.
        QVERIFY(frmPWformulare::instanz());
        frmPWformulare::instanz()->cmdAbbruch_Click();
        aufraeumen();
        auto* p = frmPWformulare::holen();
        QCOMPARE(p->unterfenster()->windowTitle(), QStringLiteral(" Pfiffwerk-Formulare"));
        auto namen = [p] {
            QStringList l;
            for (int i = 0; i < p->filDateiliste->count(); ++i) l << p->filDateiliste->item(i)->text();
            return l;
        };
        QCOMPARE(namen(), (QStringList{"a.pwk", "B.PWK"}));   // the current folder: PFIFF
        QCOMPARE(p->lblDateiInfo->text(), QStringLiteral("Datei-Info :\nDatei mit Linksklick auswählen."));

        p->optPattern[1]->click();
        QCOMPARE(namen(), QStringList{"A.BAK"});
        p->cmdNeuWF_Click();
        QCOMPARE(namen(), QStringList{"T1.PWK"});   // *.PWK again, the *.bak option stays
        QVERIFY(p->optPattern[1]->isChecked());
        QCOMPARE(p->listenArt(), QStringLiteral("WFFragen"));
        p->cmdNeuPW_Click();
        QCOMPARE(namen(), (QStringList{"a.pwk", "B.PWK"}));
        QCOMPARE(p->filDateiliste->palette().color(QPalette::Base), QColor(255, 255, 191));

        // The preview of a test form shows the counts in effect; a missing folder is said.
        p->cmdNeuWF_Click();
        p->filDateiliste_Click(QStringLiteral("T1.PWK"));
        p->filDateiliste_MouseUp();
        QCOMPARE(p->lblDateiInfo->text(), ABLAGE::PickerInfo(0, 0, 0));
        QVERIFY(QDir(m_ordner.path() + QStringLiteral("/TEST")).removeRecursively());
        p->cmdNeuWF_Click();
        QCOMPARE(p->filDateiliste->count(), 0);
        QVERIFY(p->lblDateiInfo->text().contains(QStringLiteral("gibt es nicht")));
        // Back on a folder that exists, the word on the missing one goes.
        p->cmdNeuPW_Click();
        QCOMPARE(p->lblDateiInfo->text(), ABLAGE::PickerInfoStart());
        QVERIFY(QDir(m_ordner.path()).mkpath(QStringLiteral("TEST")));
        // The picker is 1965 twips wide, frame included, however it is dragged.
        auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget());
        QVERIFY(sub);
        QCOMPARE(sub->width(), TW::px(1965));
        sub->resize(sub->width() + 40, sub->height());
        QCOMPARE(sub->width(), TW::px(1965));

        // Closed, it comes back on the next use.
        p->cmdAbbruch_Click();
        aufraeumen();
        QVERIFY(!frmPWformulare::instanz());
        frmPWformulare::ListenknopfSetzen(QStringLiteral("cmdNeuWF"), false);
        QVERIFY(frmPWformulare::instanz());
        QVERIFY(!frmPWformulare::instanz()->cmdNeuWF->isEnabled());
    }

    // A list button sets the form kind to the listed kind, whether a form is open or not: the
    // reader then refuses a form of the other kind with its message, from the list and
    // through the open command; the other list button takes it back. Real clicks throughout.
    void pickerListenknopfSetztArt()
    {
        schreibe(test(QStringLiteral("QUIZ.PWK")), fixture("RUNDE07.PWK"));
        schreibe(test(QStringLiteral("T1.PWK")), fixture("TEST01.PWK"));
        schreibe(pfiff(QStringLiteral("QUIZ.PWK")), fixture("RUNDE07.PWK"));
        auto* p = frmPWformulare::holen();
        const auto doppelklick = [&p](const char* name) {
            auto* l = p->filDateiliste;
            const auto t = l->findItems(QLatin1String(name), Qt::MatchExactly);
            QVERIFY2(!t.isEmpty(), name);
            const QPoint stelle = l->visualItemRect(t.first()).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, stelle);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, stelle);
            aufraeumen();
        };
        const QString nurTest = QStringLiteral("Ich kann jetzt kein Pfiffwerkformular laden.\r\n"
                                               "Du mußt erst das Testformular schließen.");
        // Each refusal is told once, as message 32.
        const auto abgelehnt = [&nurTest] {
            int n = 0;
            for (const auto& g : DIALOG::gezeigt())
                if (g.art == Art::Meldung && g.nr == QStringLiteral("32")) {
                    QCOMPARE(g.text, nurTest);
                    QCOMPARE(g.symbol, 5);
                    QCOMPARE(g.knopf, QStringLiteral("Das ist kein Problem, das mache ich doch sofort !"));
                    ++n;
                }
            QCOMPARE(n, 1);
            QVERIFY(!frmPWFragen::instanz() && !frmWFFragen::instanz());
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
            QVERIFY(PW::datei().FormularDatei.isEmpty());
        };

        // With no form open, the test list: a quiz form lying among the test forms is refused.
        QVERIFY(PW::form().FormularTyp.isEmpty());
        QTest::mouseClick(p->cmdNeuWF, Qt::LeftButton);
        QCOMPARE(p->listenArt(), QStringLiteral("WFFragen"));
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
        DIALOG::leeren();
        DIALOG::antworteAuf(Art::Meldung, OK);
        doppelklick("QUIZ.PWK");
        abgelehnt();
        // So is a quiz form through the open command, from the main window's button.
        DIALOG::leeren();
        datei(pfiff(QStringLiteral("QUIZ.PWK")));
        DIALOG::antworteAuf(Art::Meldung, OK);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(m_mdi->control(QStringLiteral("cmdLaden"))), Qt::LeftButton);
        aufraeumen();
        abgelehnt();
        // A picker that comes back has both list buttons: no form is open.
        QTest::mouseClick(p->cmdAbbruch, Qt::LeftButton);
        aufraeumen();
        p = frmPWformulare::holen();
        QVERIFY(p->cmdNeuPW->isEnabled() && p->cmdNeuWF->isEnabled());
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));

        // The quiz list takes the quiz form.
        QTest::mouseClick(p->cmdNeuPW, Qt::LeftButton);
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));
        DIALOG::leeren();
        doppelklick("QUIZ.PWK");
        QVERIFY(frmPWFragen::instanz());
        QCOMPARE(PW::datei().FormularDatei, pfiff(QStringLiteral("QUIZ.PWK")));
        QVERIFY(DIALOG::gezeigt().isEmpty());
        // While it is open, the test list button is off, and the kind stays the open form's.
        QVERIFY(!p->cmdNeuWF->isEnabled());
        QTest::mouseClick(p->cmdNeuWF, Qt::LeftButton);
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));
        QCOMPARE(p->listenArt(), QStringLiteral("PWFragen"));

        // Closed, the test list takes a test form.
        QCOMPARE(DATEI::Schliessen_PWFormular(), PW::Nachfrage::Weiter);
        aufraeumen();
        QTest::mouseClick(p->cmdNeuWF, Qt::LeftButton);
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
        doppelklick("T1.PWK");
        QVERIFY(frmWFFragen::instanz());
        QCOMPARE(PW::datei().FormularDatei, test(QStringLiteral("T1.PWK")));
        QVERIFY(DIALOG::gezeigt().isEmpty());
    }

    // A form saved while the picker lists its folder shows there at once, and stays after the
    // editor closes; the highlighted file stays highlighted.
    void pickerZeigtGespeichertesFormular()
    {
        schreibe(pfiff(QStringLiteral("ALT.PWK")), fixture("RUNDE07.PWK"));
        auto* p = frmPWformulare::holen();
        p->cmdNeuPW_Click();
        QCOMPARE(p->filDateiliste->count(), 1);
        QTest::mouseClick(p->filDateiliste->viewport(), Qt::LeftButton, {},
                          p->filDateiliste->visualItemRect(p->filDateiliste->item(0)).center());
        QCOMPARE(p->filDateiliste->dateiname(), QStringLiteral("ALT.PWK"));

        quizMitFragen();
        DIALOG::leeren();
        datei(pfiff(QStringLiteral("NEU")));
        DIALOG::antworte(OK);   // saved
        QVERIFY(speichernPW());
        const auto namen = [p] {
            QStringList l;
            for (int i = 0; i < p->filDateiliste->count(); ++i) l << p->filDateiliste->item(i)->text();
            return l;
        };
        QCOMPARE(namen(), (QStringList{"ALT.PWK", "NEU.PWK"}));
        QCOMPARE(p->filDateiliste->dateiname(), QStringLiteral("ALT.PWK"));
        QCOMPARE(DATEI::Schliessen_PWFormular(), PW::Nachfrage::Weiter);
        aufraeumen();
        QCOMPARE(frmPWformulare::instanz(), p);
        QCOMPARE(namen(), (QStringList{"ALT.PWK", "NEU.PWK"}));

        // A file that appeared otherwise shows when an editor closes.
        schreibe(pfiff(QStringLiteral("DRITT.PWK")), fixture("RUNDE07.PWK"));
        quizMitFragen();
        PW::shell().FormularGeaendert = 0;
        QCOMPARE(DATEI::Schliessen_PWFormular(), PW::Nachfrage::Weiter);
        aufraeumen();
        QCOMPARE(namen(), (QStringList{"ALT.PWK", "DRITT.PWK", "NEU.PWK"}));
    }

    // The picker's preview and its chosen file touch nothing of the open form.
    void pickerLaesstOffenesFormularInRuhe()
    {
        auto* f = quizMitFragen();
        PW::form().AnzahlWissen = 4;
        PW::form().FragenProWissen = 3;
        PW::form().FragenGesamt = 12;
        const QString eigene = pfiff(QStringLiteral("EIGENE.PWK"));
        datei(eigene);
        DIALOG::antworte(OK);
        QVERIFY(speichernPW());
        const QString andere = pfiff(QStringLiteral("RUNDE07.PWK"));
        schreibe(andere, fixture("RUNDE07.PWK"));

        auto* p = frmPWformulare::holen();
        p->cmdNeuPW_Click();
        p->filDateiliste_Click(QStringLiteral("RUNDE07.PWK"));
        p->filDateiliste_MouseUp();
        QCOMPARE(p->lblDateiInfo->text(), ABLAGE::PickerInfo(30, 6, 5));
        QCOMPARE(PW::form().AnzahlWissen, 4);
        QCOMPARE(PW::form().FragenProWissen, 3);
        QCOMPARE(PW::form().FragenGesamt, 12);
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));

        // A save after the click writes the open form's own file.
        tippen(f->txtFrage(2), QStringLiteral("nach dem Klick"));
        DIALOG::antworte(OK);
        QVERIFY(speichernPW());
        QCOMPARE(inhalt(andere), fixture("RUNDE07.PWK"));
        QVERIFY(inhalt(eigene).contains("\"nach dem Klick\""));

        // A double click on a changed form asks the save question first; Abbrechen keeps it.
        tippen(f->txtFrage(3), QStringLiteral("noch nicht gespeichert"));
        DIALOG::leeren();
        DIALOG::antworte(Abbrechen);
        p->filDateiliste_DblClick(QStringLiteral("RUNDE07.PWK"));
        aufraeumen();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Auswertung speichern !"));
        QCOMPARE(frmPWFragen::instanz(), f);
        QCOMPARE(f->txtFrage(3)->toPlainText(), QStringLiteral("noch nicht gespeichert"));
        QCOMPARE(PW::datei().FormularDatei, eigene);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
    }

    // Entries of the list that are no form files to read: a link to a device, a link to a
    // FIFO, and a form file with a count no form can have. Clicked and double-clicked with
    // the mouse, none hangs the picker, each is refused by name or for its damage, and none
    // puts counts of its own in the info label.
    void pickerSonderdateien()
    {
        const QString rohr = m_ordner.path() + QStringLiteral("/rohr");
        QFile::remove(rohr);
        QCOMPARE(::mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        QVERIFY(QFile::link(rohr, pfiff(QStringLiteral("ROHR.PWK"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfiff(QStringLiteral("NULL.PWK"))));
        schreibe(pfiff(QStringLiteral("ZAHL.PWK")),
                 QByteArray(fixture("RUNDE07.PWK")).replace("\"[PWINI]\"\r\n\"PW\"\r\n30\r\n5\r\n6\r\n",
                                                            "\"[PWINI]\"\r\n\"PW\"\r\n30\r\n5\r\n40000\r\n"));
        auto* p = frmPWformulare::holen();
        p->cmdNeuPW_Click();
        auto* l = p->filDateiliste;
        const auto stelle = [l](const char* name) {
            const auto t = l->findItems(QLatin1String(name), Qt::MatchExactly);
            return t.isEmpty() ? QPoint(-1, -1) : l->visualItemRect(t.first()).center();
        };
        // The label shows the counts in effect, as over a test form: none of these files.
        const auto& F = PW::form();
        const QString info = ABLAGE::PickerInfo(F.FragenGesamt, F.AnzahlWissen, F.FragenProWissen);
        // Whatever the picker says comes as a notice; each is answered.
        DIALOG::beiUnerwartet([](const DIALOG::Gezeigt&) {});
        for (const char* name : {"NULL.PWK", "ROHR.PWK", "ZAHL.PWK"}) {
            QVERIFY2(stelle(name).x() >= 0, name);
            DIALOG::leeren();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, stelle(name));
            QTest::qWait(50);   // the preview follows the release
            QCOMPARE(p->lblDateiInfo->text(), info);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, stelle(name));
            QTest::qWait(50);
            if (qstrcmp(name, "ZAHL.PWK") != 0) {
                const QString text = FEHLER::KeineTextdateiText(QDir::toNativeSeparators(pfiff(QLatin1String(name))));
                QVERIFY2(texte().contains(QStringLiteral("DATEI : Oeffnen_Vorschau :\r\n") + text), name);
                QVERIFY2(texte().contains(QStringLiteral("DATEI : Laden_Formulardatei :\r\n") + text), name);
            } else {
                QVERIFY(texte().contains(QStringLiteral("DATEI : Laden_Formulardatei :\r\nÜberlauf")));
            }
            QCOMPARE(p->lblDateiInfo->text(), info);
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));   // the listed kind, as before
            QVERIFY(!frmPWFragen::instanz());
        }
        DIALOG::beiUnerwartet(nullptr);
        DIALOG::leeren();
        QFile::remove(rohr);
    }

    // Typing on a list finds an entry by a letter typed with a dead key (´, then E: the input
    // method makes the É, with no key press of it) as by a letter of its own key (Ä): on the
    // picker's file list, whose choice follows the keys, and on a list that opens (the quiz
    // editor's area chooser), closed and open. Real keys on a German keyboard.
    void tippsucheDeutscheTasten_data()
    {
        QTest::addColumn<QString>("liste");        // "Formulare", "Gebiete" or "Gebiete offen"
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("komponiert");   // what the input method makes, if anything
        const QString grossE = QStringLiteral("key 21; keydown 50 key 26 keyup 50");
        QTest::newRow("Formulare: Ä") << "Formulare" << "key 48" << "Ärger.PWK" << "";
        QTest::newRow("Formulare: ´ Umschalt+E") << "Formulare" << grossE << "Ébène.PWK" << "É";
        QTest::newRow("Formulare: ´ e") << "Formulare" << "key 21; key 26" << "Ébène.PWK" << "é";
        QTest::newRow("Gebiete: ´ Umschalt+E") << "Gebiete" << grossE << "Éclairs und Torten" << "É";
        QTest::newRow("Gebiete offen: ´ e, Eingabe") << "Gebiete offen" << "key 21; key 26; key 36"
                                                     << "Éclairs und Torten" << "é";
    }
    void tippsucheDeutscheTasten()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Runs on a display of its own, started by tippsucheAufEigenemBildschirm.");
        QFETCH(QString, liste);
        QFETCH(QString, tasten);
        QFETCH(QString, eintrag);
        QFETCH(QString, komponiert);
        QVERIFY2(TESTHILFEN::deutscheTastatur(), "no setxkbmap: scripts/setup installs it");
        // No Shift stays down for the next case, whatever this one did.
        const auto loslassen = qScopeGuard([] { QProcess::execute(QStringLiteral("xdotool"), {"keyup", "50"}); });
        TESTHILFEN::EchteTasten ereignisse([](const QObject* o) { return o->isWidgetType(); });
        m_mdi->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_mdi));

        if (liste == QLatin1String("Formulare")) {
            for (const char* name : {"Ärger.PWK", "Ebene.PWK", "Ébène.PWK", "Zebra.PWK"})
                schreibe(pfiff(QString::fromUtf8(name)), fixture("RUNDE07.PWK"));
            auto* p = frmPWformulare::holen();
            QTest::mouseClick(p->cmdNeuPW, Qt::LeftButton);
            QCOMPARE(p->filDateiliste->count(), 4);
            p->filDateiliste->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), p->filDateiliste);
            ereignisse.tippen(tasten);
            QTRY_COMPARE(p->filDateiliste->dateiname(), eintrag);
            QCOMPARE(p->auswahl(), pfiff(eintrag));   // chosen as by a click
        } else {
            // The areas as the question bank names them, in the file's own characters.
            const QString wissen = m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT");
            const QByteArray vorher = inhalt(wissen);
            const auto zurueck = qScopeGuard([&] { schreibe(wissen, vorher); });
            QByteArray gebiete = "Gebiete\r\n\xc4gypten\r\nEbbe und Flut\r\n\xc9" "clairs und Torten\r\nZoologie\r\n";
            for (int n = 5; n <= 20; ++n) gebiete += "Gebiet " + QByteArray::number(n) + "\r\n";
            schreibe(wissen, gebiete);
            auto* f = neuesQuiz();
            QVERIFY(f);
            QTest::mouseClick(f->pnlWissen(1), Qt::LeftButton);
            QComboBox* auswahl = f->cmbWissen;
            QTRY_VERIFY(auswahl->isVisible());
            QCOMPARE(auswahl->itemText(3), QStringLiteral("Éclairs und Torten"));
            if (liste == QLatin1String("Gebiete offen")) {
                QTest::mouseClick(auswahl, Qt::LeftButton);
                QTRY_VERIFY(auswahl->view()->isVisible() && QApplication::focusWidget() == auswahl->view());
            } else {
                auswahl->setFocus(Qt::TabFocusReason);
                QTRY_COMPARE(QApplication::focusWidget(), auswahl);
            }
            ereignisse.tippen(tasten);
            QTRY_COMPARE(f->pnlWissen(1)->caption(), eintrag);
        }
        QCOMPARE(ereignisse.zusammengesetzt, komponiert.isEmpty() ? QStringList() : QStringList{komponiert});
    }

    void tippsucheAufEigenemBildschirm()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("Started from the offscreen run only.");
        QByteArray ausgabe;
        const int rc = TESTHILFEN::mitEingabemethode({QStringLiteral("tippsucheDeutscheTasten")}, ausgabe);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
    }

    // ---- Pure rules -----------------------------------------------------------------------------

    void endung_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::newRow("ohne") << "/d/TEST1" << "/d/TEST1.PWK";
        QTest::newRow("klein") << "/d/test1.pwk" << "/d/test1.pwk";
        QTest::newRow("andere") << "/d/TEST1.TXT" << "/d/TEST1.TXT.PWK";
        QTest::newRow("leer") << "" << "";
    }
    void endung()
    {
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QCOMPARE(ABLAGE::EndungAnhaengen(ein), aus);
    }

    void dateiliste()
    {
        std::array<QString, 4> l;
        for (const char* n : {"A", "B", "C", "D", "E"}) QVERIFY(ABLAGE::DateilisteEintragen(l, QLatin1String(n)));
        QCOMPARE(l, (std::array<QString, 4>{"E", "D", "C", "B"}));
        QVERIFY(!ABLAGE::DateilisteEintragen(l, QStringLiteral("C")));   // keeps its place
        QVERIFY(!ABLAGE::DateilisteEintragen(l, QStringLiteral("E")));
        QCOMPARE(l, (std::array<QString, 4>{"E", "D", "C", "B"}));
        QVERIFY(ABLAGE::DateilisteEintragen(l, QStringLiteral("e")));   // compared exactly
        QCOMPARE(l[0], QStringLiteral("e"));
        QCOMPARE(ABLAGE::VorschauHilfe(QStringLiteral("C:\\FORMS\\QUIZ\\RUNDE12.PWK")),
                 QStringLiteral(" Ich lade ...  \\RUNDE12.PWK"));
    }
};

QTEST_MAIN(TestFormularablage)
#include "tst_formularablage.moc"
