/*
 * Drives the test-form editor frmWFFragen through a Qt Test suite, inside one frmMDI main window
 * that is built once with stub controls named as the editor expects. initTestCase also copies the
 * topic list W_WF.TXT into a temporary program directory. init resets the global PW state and
 * switches DIALOG into test mode. Each test queues answers with DIALOG::antworte, runs a PFIFFW
 * command or an editor handler, calls aufraeumen, and then checks the editor's widgets, the PW
 * tables and the dialogs recorded in DIALOG::gezeigt. cleanup unloads the editor, closes every
 * subwindow and fails if a queued answer was left unused.
 */
#include "testhilfen.h"
#include "core/zustand.h"
#include "forms/frmWFFragen.h"
#include "forms/testformular.h"
#include "platform/spinbutton.h"
#include "platform/steuerelemente.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QtTest>

namespace {

using enum PW::Antwortcode;
using Antworten = QList<PW::Antwortcode>;

// A stand-in for the quiz editor: a child window with the quiz tag whose close routine
// may refuse.
class QuizAttrappe : public QWidget {
public:
    // When true, closeEvent ignores the close, so the subwindow stays open; the "verweigert" row
    // of offenesQuizformularZuerstSchliessen depends on this.
    bool verweigern = false;
    // The "PWFragen" tag is what marks this widget as the quiz editor for the new-form command.
    QuizAttrappe() { setProperty("Tag", QStringLiteral("PWFragen")); }
protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (verweigern) e->ignore();
        else e->accept();
    }
};

// Colour of the application's button face, which the tests expect as the background of empty rows.
QColor knopfflaeche() { return QApplication::palette().color(QPalette::Button); }
// Base-role colour of an edit, that is, the background behind its text.
QColor hinten(QPlainTextEdit* t) { return t->palette().color(QPalette::Base); }

using TESTHILFEN::aufraeumen;

} // namespace

class TestTesteditor : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    frmMDI* m_mdi = nullptr;

    // Looks up a main-window control by its object name through frmMDI::control.
    QWidget* haupt(const char* name) { return m_mdi->control(QString::fromLatin1(name)); }
    // Text of the main window's points panel, which the tests expect to mirror the form's total.
    QString wfPun() { return steuerText(haupt("pnlWFPun")); }

    // Opens a new test form, answering Ja to its first question.
    frmWFFragen* neu()
    {
        // The new-form command asks its first question before anything else, so the answer must be
        // queued first; cleanup fails if any queued answer goes unused.
        DIALOG::antworte(Ja);
        PFIFFW::NeuesTestformular();
        aufraeumen();
        // Q_ASSERT only fires in debug builds, so callers still get null in release if the editor
        // was not opened.
        auto* f = frmWFFragen::instanz();
        Q_ASSERT(f);
        return f;
    }

    void klick(SpinButton* s, bool hoch)
    {
        // A click 2 pixels below the top edge counts as a step up, and one 3 pixels above the
        // bottom edge as a step down; the x position is the middle of the button.
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, hoch ? 2 : s->height() - 3));
    }

private slots:
    void initTestCase()
    {
        // The editor reads its topic list from ProgrammPfad/WISSEN/WF, so the file is copied into
        // the temporary tree; fehlendeThemenliste renames it temporarily.
        QDir().mkpath(m_dir.path() + "/WISSEN/WF");
        QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WF/W_WF.TXT"), m_dir.path() + "/WISSEN/WF/W_WF.TXT"));
        m_mdi = new frmMDI();
        // the main window's controls that the test editor switches
        auto* picWF = new QWidget(m_mdi);
        picWF->setObjectName("picWF");
        picWF->hide();
        // Starts at "0" and is read by wfPun; it is a child of picWF, like the buttons below.
        auto* pun = new SSPanel(picWF, QStringLiteral("0"));
        pun->setObjectName("pnlWFPun");
        // Main-window parts that opening a test form is expected to hide.
        for (const char* n : {"picPfiff", "picPW", "cmdEnde", "pnlPWFelder"}) {
            auto* w = new QWidget(m_mdi);
            w->setObjectName(n);
        }
        for (const char* n : {"cmdWFFLaden", "cmdWFFLoeschen", "cmdWFALaden", "cmdWFALoeschen", "cmdWFPLaden",
                              "cmdWFPLoeschen", "cmdWFSchliessen"}) {
            // The buttons start disabled; the editor enables them and disables them again on close
            // (checked in schliessenMitAbbrechenBleibtOffen).
            auto* b = new SSCommand(picWF);
            b->setObjectName(n);
            b->setEnabled(false);
        }
        // Large enough to hold the 627 x 804 child window at position 0,0.
        m_mdi->resize(1000, 900);
        m_mdi->show();
    }

    void init()
    {
        // Resetting wipes ProgrammPfad as well, so it is set again after each reset.
        PW::resetAll();
        PW::shell().ProgrammPfad = m_dir.path();
        // The tests rely on this mode: dialogs take the answers queued with antworte, and
        // gezeigt/zuletzt report what was shown.
        DIALOG::testbetrieb(true);
        // Empties both the answer queue and the record, so each test counts only its own dialogs.
        DIALOG::leeren();
    }

    void cleanup()
    {
        // Unloads any editor left open, so the next neu() starts from a fresh instance.
        if (auto* f = frmWFFragen::instanz()) f->entladen();
        for (auto* s : m_mdi->mdiArea()->subWindowList()) s->close();
        aufraeumen();
        // A nonzero count means a test queued more answers than its dialogs consumed.
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        QVERIFY(!frmWFFragen::instanz());
    }

    // A character the form file cannot hold becomes '?' as it is typed or pasted.
    void zeichenAusserhalbDerCodeseite()
    {
        auto* f = neu();
        auto* antwort = f->txtAntwort[2];
        antwort->setFocus();
        // Typed through key events: the character outside the code page arrives as '?'.
        TESTHILFEN::tasten(antwort, QStringLiteral("Nord \u2191"));
        QCOMPARE(antwort->toPlainText(), QStringLiteral("Nord ?"));
        // The pasted text mixes a character the code page holds (ü stays) with one it cannot hold
        // (becomes '?').
        QGuiApplication::clipboard()->setText(QStringLiteral(" & S\u00fcd \u2193"));
        QTest::keyClick(antwort, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(antwort->toPlainText(), QStringLiteral("Nord ? & S\u00fcd ?"));
        // Collecting copies the edit texts into the PW::form() tables.
        PFIFFW::WFFormularMerken();
        QCOMPARE(PW::form().WFAntwort[2], QStringLiteral("Nord ? & S\u00fcd ?"));
    }

    void neuesFormularAnfangszustand()
    {
        // tables from an earlier test form stay; the new sheet is empty
        PW::form().WFFrage[3] = QStringLiteral("Alte Frage");
        PW::form().WFPunkte[3] = 7;
        PW::form().WFGesamtpunkte = 7;
        PW::datei().Dateiname = QStringLiteral("/irgendwo/alt.PWK");
        setzeSteuerText(haupt("pnlWFPun"), QStringLiteral("7"));
        QCOMPARE(PW::einst().FormularFarbe, 0);   // no colour in the settings

        auto* f = neu();
        // Exactly one dialog: the confirmation with symbol 6, Ja/Abbrechen buttons and number
        // 1111.
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const auto q = DIALOG::gezeigt().first();
        QCOMPARE(q.symbol, 6);
        QCOMPARE(q.titel, QStringLiteral("Neues Test-Formular"));
        QCOMPARE(q.text, QStringLiteral("Ich besorge dir ein neues Test-Formular !"));
        QCOMPARE(q.knoepfe, PW::Knopfsatz::JaAbbrechen);
        QCOMPARE(q.nr, QStringLiteral("1111"));

        QCOMPARE(f->objectName(), QStringLiteral("frmWFFragen"));
        QCOMPARE(f->property("Tag").toString(), QStringLiteral("WFFragen"));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Neues Testformular"));
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        QVERIFY(sub);
        // 9405 x 12060 twips less a child window's frame of 2 x 4 pixels and a 19-pixel
        // caption is the client area; the real frame comes on top, and the footer shows whole.
        QCOMPARE(sub->pos(), QPoint(0, 0));
        // At 15 twips per pixel, 9405 x 12060 twips is 627 x 804; less 8 and 19 this gives a
        // client size of 619 x 785.
        QCOMPARE(f->size(), QSize(627 - 8, 804 - 19));
        // The real frame of the subwindow adds to the height, so the subwindow must be taller than
        // the form.
        QVERIFY(sub->height() > f->height());
        auto* fuss = f->findChild<QWidget*>(QStringLiteral("pnlGesamtpunkte"));
        QVERIFY(fuss);
        QVERIFY(fuss->geometry().bottom() < f->height());

        // Colour 0 becomes 7, as in the quiz editor: the sheet shows the warm grey between its
        // controls.
        QCOMPARE(PW::einst().FormularFarbe, 7);
        QCOMPARE(f->palette().color(QPalette::Window), QColor(188, 184, 176));
        // Scans a 3-pixel grid for a point with no child widget, then grabs the subwindow to prove
        // the sheet itself paints the grey there.
        QPoint frei(-1, -1);
        for (int y = 2; y < f->height() && frei.x() < 0; y += 3)
            for (int x = 2; x < f->width() && frei.x() < 0; x += 3)
                if (!f->childAt(x, y)) frei = QPoint(x, y);
        QVERIFY(frei.x() >= 0);
        QCOMPARE(sub->grab().toImage().pixelColor(f->mapTo(sub, frei)), QColor(188, 184, 176));

        // The new sheet is marked as a test, has no file name and counts as unchanged.
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
        QVERIFY(PW::datei().Dateiname.isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QVERIFY(!haupt("picWF")->isHidden());
        QVERIFY(haupt("picPfiff")->isHidden());
        QVERIFY(haupt("picPW")->isHidden());
        QVERIFY(haupt("cmdEnde")->isHidden());
        QVERIFY(haupt("pnlPWFelder")->isHidden());
        QVERIFY(haupt("cmdWFPLaden")->isEnabled());
        QVERIFY(haupt("cmdWFSchliessen")->isEnabled());

        // Rows are indexed 1 to 10; every row starts empty, with the button colour and a visible
        // spin.
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(f->pnlNr[r]->caption(), QString::number(r));
            QVERIFY(f->txtFrage[r]->toPlainText().isEmpty());
            QVERIFY(f->txtAntwort[r]->toPlainText().isEmpty());
            QCOMPARE(hinten(f->txtFrage[r]), knopfflaeche());
            QCOMPARE(hinten(f->txtAntwort[r]), knopfflaeche());
            QVERIFY(f->pnlPunkte[r]->caption().isEmpty());
            QVERIFY(!f->spnPunkte[r]->isHidden());
        }
        // Child object names follow the pattern "txtFrage(n)", so they can be found by name.
        QCOMPARE(f->findChild<QPlainTextEdit*>("txtFrage(7)"), f->txtFrage[7]);
        QCOMPARE(f->pnlTitel->caption(), QStringLiteral(" TEST  WFZ"));
        QCOMPARE(f->pnlFach->caption(), QStringLiteral(" Fach"));
        QCOMPARE(f->pnlTest->caption(), QStringLiteral(" Nr. :"));
        QCOMPARE(f->pnlGruppe->caption(), QStringLiteral(" Gruppe :"));
        QCOMPARE(f->pnlPunktkontrolle->caption(), QStringLiteral(" Gesamtpunkte :"));
        QCOMPARE(f->pnlGesamtpunkte->caption(), QStringLiteral(" Punkte :"));
        QCOMPARE(f->pnlNote->caption(), QStringLiteral(" Note :"));
        QCOMPARE(f->pnlBewertet->caption(), QStringLiteral(" Bewertet :"));
        // cmbFach always has 20 entries; with the topic list present the first is "Andacht" (see
        // fehlendeThemenliste for the empty case).
        QCOMPARE(f->cmbTitel->count(), 4);
        QCOMPARE(f->cmbFach->count(), 20);
        QCOMPARE(f->cmbFach->itemText(0), QStringLiteral("Andacht"));
        QCOMPARE(f->cmbGruppe->count(), 4);
        // The header lists stay hidden until their panel is clicked.
        QVERIFY(f->cmbTitel->isHidden() && f->cmbFach->isHidden() && f->cmbGruppe->isHidden());

        // the test tables are kept; the total follows the (empty) rows
        QCOMPARE(PW::form().WFFrage[3], QStringLiteral("Alte Frage"));
        QCOMPARE(PW::form().WFPunkte[3], 7);
        QCOMPARE(PW::form().WFGesamtpunkte, 0);
        // The main panel was "7" before and now follows the recomputed total of 0.
        QCOMPARE(wfPun(), QStringLiteral("0"));
        // the insert command brings the previous questions back
        PFIFFW::WFFragenZeigen();
        QCOMPARE(f->txtFrage[3]->toPlainText(), QStringLiteral("Alte Frage"));
    }

    void punkteUndSumme_data()
    {
        // The absolute value selects the row and the sign selects the direction.
        QTest::addColumn<QList<int>>("schritte");   // row r: +r one step up, -r one step down
        QTest::addColumn<QStringList>("zeilen");    // captions of rows 1..3
        QTest::addColumn<int>("gesamt");
        QTest::newRow("hoch auf leer") << QList<int>{1} << QStringList{"1", "", ""} << 1;
        // Stepping down from an empty row wraps to 20.
        QTest::newRow("runter auf leer") << QList<int>{-2} << QStringList{"", "20", ""} << 20;
        // Down to 20, then up past 20 wraps to 0.
        QTest::newRow("hoch ueber 20") << QList<int>{-1, 1} << QStringList{"0", "", ""} << 0;
        // Up to 1, down to 0, then down again wraps to 20.
        QTest::newRow("runter unter 0") << QList<int>{1, -1, -1} << QStringList{"20", "", ""} << 20;
        QList<int> s;
        for (int i = 0; i < 5; ++i) s << 1;
        for (int i = 0; i < 12; ++i) s << 2;
        for (int i = 0; i < 3; ++i) s << 3;
        // 5 + 12 + 3 = 20 steps up across three rows.
        QTest::newRow("5, 12, 3") << s << QStringList{"5", "12", "3"} << 20;
    }
    void punkteUndSumme()
    {
        QFETCH(QList<int>, schritte);
        QFETCH(QStringList, zeilen);
        QFETCH(int, gesamt);
        auto* f = neu();
        // std::abs picks the spin of the row; s > 0 chooses up.
        for (int s : schritte) klick(f->spnPunkte[std::abs(s)], s > 0);
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(f->pnlPunkte[r]->caption(), zeilen[r - 1]);
            QCOMPARE(PW::form().WFPunkte[r], zeilen[r - 1].toInt());
        }
        QCOMPARE(PW::form().WFGesamtpunkte, gesamt);
        QCOMPARE(f->pnlPunktkontrolle->caption(), QStringLiteral(" Gesamtpunkte : %1").arg(gesamt));
        QCOMPARE(f->pnlGesamtpunkte->caption(), QStringLiteral(" Punkte :           / %1").arg(gesamt));
        QCOMPARE(wfPun(), QString::number(gesamt));
        // Any spin click marks the form as changed.
        QCOMPARE(PW::shell().FormularGeaendert, 1);
    }

    void summeFolgtJedemWegDerPunkte()
    {
        auto* f = neu();
        klick(f->spnPunkte[1], true);
        QCOMPARE(PW::form().WFGesamtpunkte, 1);
        // removing the points empties the rows: the total is 0 again, everywhere
        PFIFFW::WFPunkteLoeschen();
        QVERIFY(f->pnlPunkte[1]->caption().isEmpty());
        QCOMPARE(PW::form().WFGesamtpunkte, 0);
        QCOMPARE(f->pnlPunktkontrolle->caption(), QStringLiteral(" Gesamtpunkte : 0"));
        QCOMPARE(wfPun(), QStringLiteral("0"));
        // inserting stored points shows their sum (row 1 kept the 1 of the spin)
        PW::form().WFPunkte[2] = 8;
        PW::form().WFPunkte[10] = 4;
        // Sum of the table: 1 (row 1) + 8 (row 2) + 4 (row 10) = 13; row 3 shows the table's 0
        // rather than an empty caption.
        PFIFFW::WFPunkteZeigen();
        QCOMPARE(f->pnlPunkte[1]->caption(), QStringLiteral("1"));
        QCOMPARE(f->pnlPunkte[3]->caption(), QStringLiteral("0"));
        QCOMPARE(f->pnlPunkte[2]->caption(), QStringLiteral("8"));
        QCOMPARE(PW::form().WFGesamtpunkte, 13);
        QCOMPARE(f->pnlGesamtpunkte->caption(), QStringLiteral(" Punkte :           / 13"));
        QCOMPARE(wfPun(), QStringLiteral("13"));
    }

    void merkenUndZeigenZehnZeilen()
    {
        auto* f = neu();
        // Opens the subject list and picks index 5, which the collect below stores as " Erzählen".
        f->cmdFach_Click();
        f->cmbFach_Click(5);
        for (int r = 1; r <= 10; ++r) {
            // The commas, quotes and the line break in the answers must survive the round trip
            // through the tables.
            f->txtFrage[r]->setPlainText(QStringLiteral("Frage %1, \"mit\" Komma").arg(r));
            f->txtAntwort[r]->setPlainText(QStringLiteral("Antwort %1\nzweite Zeile").arg(r));
            // Row r gets r steps up, so the total is 1 + 2 + … + 10 = 55.
            for (int i = 0; i < r; ++i) klick(f->spnPunkte[r], true);
        }
        PFIFFW::WFFormularMerken();
        QCOMPARE(PW::form().WFFach, QStringLiteral(" Erzählen"));
        QCOMPARE(PW::form().WFGesamtpunkte, 55);

        PFIFFW::WFFragenLoeschen();
        PFIFFW::WFAntwortenLoeschen();
        PFIFFW::WFPunkteLoeschen();
        for (int r = 1; r <= 10; ++r) {
            QVERIFY(f->txtFrage[r]->toPlainText().isEmpty());
            QVERIFY(f->pnlPunkte[r]->caption().isEmpty());
            QCOMPARE(PW::form().WFPunkte[r], r);   // the tables keep what was collected
        }
        PFIFFW::WFFragenZeigen();
        PFIFFW::WFAntwortenZeigen();
        PFIFFW::WFPunkteZeigen();
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(f->txtFrage[r]->toPlainText(), QStringLiteral("Frage %1, \"mit\" Komma").arg(r));
            QCOMPARE(f->txtAntwort[r]->toPlainText(), QStringLiteral("Antwort %1\nzweite Zeile").arg(r));
            QCOMPARE(f->pnlPunkte[r]->caption(), QString::number(r));
        }
        QCOMPARE(PW::form().WFGesamtpunkte, 55);

        // after removing the points, the next collect stores 0 for every row
        PFIFFW::WFPunkteLoeschen();
        PFIFFW::WFFormularMerken();
        for (int r = 1; r <= 10; ++r) QCOMPARE(PW::form().WFPunkte[r], 0);
        QCOMPARE(PW::form().WFGesamtpunkte, 0);

        // one row only
        f->txtFrage[4]->setPlainText(QStringLiteral("Nur Zeile 4"));
        f->txtFrage[5]->setPlainText(QStringLiteral("Nicht gemerkt"));
        // FeldNr picks the single row that WFFeldMerken collects; row 5 keeps its earlier table
        // value.
        PW::form().FeldNr = 4;
        PFIFFW::WFFeldMerken();
        QCOMPARE(PW::form().WFFrage[4], QStringLiteral("Nur Zeile 4"));
        QCOMPARE(PW::form().WFFrage[5], QStringLiteral("Frage 5, \"mit\" Komma"));
    }

    void zeilenFaerben()
    {
        auto* f = neu();
        f->txtFrage[1]->setPlainText(QStringLiteral("Frage"));
        f->txtAntwort[2]->setPlainText(QStringLiteral("nur eine Antwort"));
        // The test expects a row's colour to follow its question: row 1 has only a question and
        // both its fields turn white, while row 2 has only an answer and keeps the button colour.
        PFIFFW::WFFelderFaerben();
        QCOMPARE(hinten(f->txtFrage[1]), QColor(255, 255, 255));
        QCOMPARE(hinten(f->txtAntwort[1]), QColor(255, 255, 255));
        QCOMPARE(hinten(f->txtFrage[2]), knopfflaeche());
        QCOMPARE(hinten(f->txtAntwort[2]), knopfflaeche());
    }

    void kopfListen()
    {
        auto* f = neu();
        // Opening the list swaps the panel for the combo box; choosing an entry swaps back and
        // marks the form changed.
        f->cmdGruppe_Click();
        QVERIFY(f->pnlGruppe->isHidden());
        QVERIFY(!f->cmbGruppe->isHidden());
        QCOMPARE(PW::shell().FormularGeaendert, 0);   // opening the list is no change
        f->cmbGruppe_Click(1);
        QCOMPARE(f->lblGruppe->text(), QStringLiteral(" II"));
        QVERIFY(!f->pnlGruppe->isHidden());
        QVERIFY(f->cmbGruppe->isHidden());
        QCOMPARE(PW::shell().FormularGeaendert, 1);

        // A double click on the title panel opens the title list; entry 3 becomes the caption.
        f->pnlTitel_DblClick();
        QVERIFY(f->pnlTitel->isHidden());
        f->cmbTitel_Click(3);
        QCOMPARE(f->pnlTitel->caption(), QStringLiteral(" Späherprüfung"));
    }

    // Every way out of the new-form command before the new sheet leaves everything as it was.
    void neuesFormularAbbruch_data()
    {
        // The answers to queue, and how many dialogs are expected before the command stops.
        QTest::addColumn<Antworten>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::newRow("Abbrechen an der ersten Frage") << Antworten{Abbrechen} << 1;
        QTest::newRow("Abbrechen an der Speicherfrage") << Antworten{Ja, Abbrechen} << 2;
        QTest::newRow("Ja, aber Namensdialog abgebrochen") << Antworten{Ja, Ja, Abbrechen} << 3;
        QTest::newRow("Nein, dann Abbrechen beim Schliessen") << Antworten{Ja, Nein, Abbrechen} << 3;
    }
    void neuesFormularAbbruch()
    {
        QFETCH(Antworten, antworten);
        QFETCH(int, fragen);
        auto* f = neu();
        // Typed text, a point, a title and a file name make the form look saved but changed, so
        // the command asks about saving.
        f->txtFrage[2]->setPlainText(QStringLiteral("Getippt"));
        klick(f->spnPunkte[2], true);
        f->setWindowTitle(QStringLiteral(" Test : gespeichert.PWK"));
        PW::datei().Dateiname = QStringLiteral("/tmp/gespeichert.PWK");
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        // Clears the record of neu()'s own question, so gezeigt counts only this command's
        // dialogs.
        DIALOG::leeren();

        for (PW::Antwortcode a : antworten) DIALOG::antworte(a);
        PFIFFW::NeuesTestformular();
        aufraeumen();
        QCOMPARE(DIALOG::gezeigt().size(), fragen);
        // The same instance, with its contents, title and flag untouched.
        QCOMPARE(frmWFFragen::instanz(), f);
        QCOMPARE(f->windowTitle(), QStringLiteral(" Test : gespeichert.PWK"));
        QCOMPARE(f->txtFrage[2]->toPlainText(), QStringLiteral("Getippt"));
        QCOMPARE(f->pnlPunkte[2]->caption(), QStringLiteral("1"));
        QVERIFY(PW::datei().FormularDatei.isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
        PW::shell().FormularGeaendert = 0;   // lets cleanup close without a question
    }

    void neuesFormularNachNein()
    {
        auto* alt = neu();
        alt->txtFrage[1]->setPlainText(QStringLiteral("Weg damit"));
        DIALOG::leeren();
        // Ja: new form; Nein: don't save; Nein again at the editor's own close question
        DIALOG::antworte(Ja);
        DIALOG::antworte(Nein);
        DIALOG::antworte(Nein);
        PFIFFW::NeuesTestformular();
        aufraeumen();
        // Three dialogs: the new-form question, the save question and the editor's own close
        // question.
        QCOMPARE(DIALOG::gezeigt().size(), 3);
        auto* f = frmWFFragen::instanz();
        QVERIFY(f);
        QVERIFY(f->txtFrage[1]->toPlainText().isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
    }

    void offenesQuizformularZuerstSchliessen_data()
    {
        QTest::addColumn<bool>("verweigert");
        QTest::newRow("schliesst") << false;
        QTest::newRow("verweigert") << true;
    }
    void offenesQuizformularZuerstSchliessen()
    {
        QFETCH(bool, verweigert);
        // WA_DeleteOnClose deletes the subwindow once it closes, which nulls the QPointer; that is
        // how the test tells whether it closed.
        auto* quiz = new QuizAttrappe;
        quiz->verweigern = verweigert;
        QPointer<QMdiSubWindow> sub = m_mdi->mdiArea()->addSubWindow(quiz);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        // Quiz-form state that the command must either replace or leave as it is.
        PW::form().FormularTyp = QStringLiteral("PW");
        PW::datei().Dateiname = QStringLiteral("/tmp/quiz.PWK");

        DIALOG::antworte(Ja);
        PFIFFW::NeuesTestformular();
        aufraeumen();
        // If the quiz editor refuses to close, no test editor appears and the quiz state stays.
        if (verweigert) {
            QVERIFY(sub);
            QVERIFY(!frmWFFragen::instanz());
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));
            QCOMPARE(PW::datei().Dateiname, QStringLiteral("/tmp/quiz.PWK"));
            quiz->verweigern = false;
        } else {
            QVERIFY(!sub);
            QVERIFY(frmWFFragen::instanz());
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
            QVERIFY(PW::datei().Dateiname.isEmpty());
        }
    }

    void schliessenMitAbbrechenBleibtOffen()
    {
        auto* f = neu();
        f->txtAntwort[3]->setPlainText(QStringLiteral("Etwas"));
        DIALOG::leeren();
        DIALOG::antworte(Abbrechen);
        // schliessen returns false when the save question is cancelled.
        QVERIFY(!f->schliessen());
        aufraeumen();
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Soll ich das vorhandene Formular vorher speichern ?"));
        QCOMPARE(frmWFFragen::instanz(), f);
        QCOMPARE(f->txtAntwort[3]->toPlainText(), QStringLiteral("Etwas"));
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));

        // Nein closes it: the test buttons go off, the flag is clear, the kind is empty
        DIALOG::antworte(Nein);
        // With Nein the save is skipped and schliessen returns true.
        QVERIFY(f->schliessen());
        aufraeumen();
        QVERIFY(!frmWFFragen::instanz());
        QVERIFY(PW::form().FormularTyp.isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QVERIFY(!haupt("cmdWFFLaden")->isEnabled());
    }

    void fehlendeThemenliste()
    {
        // Hides the topic list to force the notice path.
        QVERIFY(QFile::rename(m_dir.path() + "/WISSEN/WF/W_WF.TXT", m_dir.path() + "/WISSEN/WF/weg.TXT"));
        DIALOG::antworte(Ja);
        DIALOG::antworte(OK);   // the notice about the handbook topics
        PFIFFW::NeuesTestformular();
        aufraeumen();
        // Restored before the checks, so later tests find the file even if a check below fails and
        // returns early.
        QVERIFY(QFile::rename(m_dir.path() + "/WISSEN/WF/weg.TXT", m_dir.path() + "/WISSEN/WF/W_WF.TXT"));
        auto* f = frmWFFragen::instanz();
        QVERIFY(f);
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Meldung);
        // The list still has 20 entries, but without the topic file the first is empty.
        QCOMPARE(f->cmbFach->count(), 20);
        QVERIFY(f->cmbFach->itemText(0).isEmpty());
    }
};

// QTEST_MAIN supplies main with a QApplication; the .moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestTesteditor)
#include "tst_testeditor.moc"
