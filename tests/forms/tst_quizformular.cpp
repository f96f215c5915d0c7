/*
 * Qt Test suite that drives the quiz-form editor frmPWFragen and the PFIFFW and DATEI routines
 * around it, then checks both the widgets and the shared PW state. initTestCase writes a topic
 * list into a temporary folder. Before each test, init resets every PW store and builds a fresh
 * frmMDI whose named child widgets and click-counting buttons are what the editor's name lookups
 * find. Tests queue dialog answers with DIALOG::antworte before the action that asks, and
 * afterwards read DIALOG::gezeigt and DIALOG::zuletzt to see which dialogs appeared and what they
 * said. PW::form, regeln, datei, shell and einst are shared by the editor and the checks, and
 * FormularGeaendert is read throughout as the changed-flag.
 */
#include "testhilfen.h"
#include "core/brett.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "forms/frmPWFragen.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>

namespace {

using enum PW::Antwortcode;
using Antworten = QList<PW::Antwortcode>;

// A stand-in for the test editor: a child window with the test tag whose close routine
// may refuse.
class TestAttrappe : public QWidget {
public:
    // When true, closeEvent ignores the close, so the window and its sub-window stay open;
    // offenesTestformularZuerstSchliessen sets this per data row and turns it off again before
    // cleanup.
    bool verweigern = false;
    // The tag is set as a dynamic property in the constructor, so it is already there when the
    // widget is added to the MDI area.
    TestAttrappe() { setProperty("Tag", QStringLiteral("WFFragen")); }
protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Ignoring the event keeps the widget alive; accepting it lets the sub-window close and,
        // with WA_DeleteOnClose, be deleted.
        if (verweigern) e->ignore();
        else e->accept();
    }
};

using TESTHILFEN::aufraeumen;

// Delivers a focus event synchronously through sendEvent, so the widget's focus handlers have run
// before this returns; QApplication's actual focus widget is not changed by it.
void fokus(QWidget* w, QEvent::Type art)
{
    QFocusEvent e(art, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// Types into a box as the user does: focus in, the text, focus out.
void tippen(QPlainTextEdit* box, const QString& text)
{
    // Focus in comes first so the editor sees the box being entered before the text changes; the
    // focus out that follows is what collects the text into PW::form.
    fokus(box, QEvent::FocusIn);
    box->setPlainText(text);
    fokus(box, QEvent::FocusOut);
}

// The question marker begins with CR LF, while the answer marker has no leading line break;
// eingabenSammeln and jokerWiederFrage compare collected and shown Joker texts against these exact
// strings.
const QString JOKER_FRAGE = QStringLiteral("\r\n----- Joker ! -----");
const QString JOKER_ANTWORT = QStringLiteral("----- Joker ! -----");

// Items of the special-code chooser by their code.
int eintrag(const QString& code)
{
    // The list position is the chooser item index: empty is 0, J 1, G 2, R 3, A 4, E 5, so
    // eintrag("G") is 2; a code not in the list gives -1 from indexOf.
    static const QStringList codes = {QString(), "J", "G", "R", "A", "E"};
    return int(codes.indexOf(code));
}

} // namespace

// Each slot gets its own frame from init and loses it in cleanup, while the topic list in m_ordner
// lives for the whole run.
class TestQuizformular : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Owned through the test's lifetime only; cleanup hands it to hauptfensterAbbauen and init
    // replaces it.
    frmMDI* m_mdi = nullptr;
    // Keyed by button object name; cleared in init, and menues expects exactly 1 for each button
    // after its menu item fires.
    QMap<QString, int> m_gedrueckt;   // presses of the main window's buttons

    // Looks up a main-window control by object name through PFIFFW, so the checks see the widgets
    // init created.
    QWidget* haupt(const QString& name) { return PFIFFW::Hauptsteuerelement(name); }

    // Opens a new quiz form, answering Ja to its first question.
    frmPWFragen* neu()
    {
        // The answer must be queued before NeuesPWFormular, whose first question consumes it;
        // aufraeumen runs before the instance is read.
        DIALOG::antworte(Ja);
        PFIFFW::NeuesPWFormular();
        aufraeumen();
        return frmPWFragen::instanz();
    }

    // Clicking marker k opens the special chooser for that field, then the item index from eintrag
    // picks the code; auswahlOrtUndVerschraenkung shows the choice lands on the field the chooser
    // was opened for.
    void waehlen(frmPWFragen* f, int k, const QString& code)
    {
        f->pnlSpezial_Click(k);
        f->cmbSpezial_Click(eintrag(code));
    }

private slots:
    void initTestCase()
    {
        // Dialog test mode is switched on once for the whole run, so queued answers replace user
        // input.
        DIALOG::testbetrieb(true);
        // Builds WISSEN/WISSEN.TXT with a heading line and then "Gebiet 1" to "Gebiet 20", CR LF
        // separated; gebietWaehlen expects area chooser item n to read "Gebiet n", with item 0
        // empty.
        QDir(m_ordner.path()).mkpath(QStringLiteral("WISSEN"));
        QFile liste(m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT"));
        // A failed QVERIFY in initTestCase aborts the whole run, as every later test reads from
        // this folder.
        QVERIFY(liste.open(QIODevice::WriteOnly));
        liste.write("Gebiete\r\n");
        for (int n = 1; n <= 20; ++n) liste.write("Gebiet " + QByteArray::number(n) + "\r\n");
    }

    void init()
    {
        // Every PW store is reset first, so values set by an earlier test, such as rule limits or
        // counts, cannot carry over.
        PW::resetAll();
        DIALOG::leeren();
        m_gedrueckt.clear();
        // Points the program folder at the temporary directory that holds the WISSEN list.
        PW::shell().ProgrammPfad = m_ordner.path();
        m_mdi = new frmMDI();
        // One frame per field, named picJoker(k) for k from 1 to FELDER, as children of the frame
        // so name lookups find them.
        for (int k = 1; k <= PW::FELDER; ++k) {
            auto* q = new QFrame(m_mdi);
            q->setObjectName(QStringLiteral("picJoker(%1)").arg(k));
        }
        // Plain widgets under the names the form-switching code shows and hides.
        for (const char* name : {"picPfiff", "picPW", "picWF", "cmdEnde", "pnlPWFelder"}) {
            auto* w = new QWidget(m_mdi);
            w->setObjectName(QLatin1String(name));
        }
        // picPW and pnlPWFelder start hidden and the others visible; neuesFormularAnfangszustand
        // checks that opening a form reverses this.
        m_mdi->control(QStringLiteral("picPW"))->hide();
        m_mdi->control(QStringLiteral("pnlPWFelder"))->hide();
        for (const char* name : {"cmdPWFLaden", "cmdPWFLoeschen", "cmdPWSLaden", "cmdPWSLoeschen", "cmdPWSchliessen",
                                 "cmdIni", "cmdPWZurueck", "cmdAuswahl(0)", "cmdEdit"}) {
            // A disabled QAbstractButton emits no clicked signal on click(), so a button only
            // counts once something has enabled it; menues enables some of them for this reason.
            auto* b = new SSCommand(m_mdi);
            const QString n = QLatin1String(name);
            b->setObjectName(n);
            b->setEnabled(false);
            // The name is captured by value, as the loop's pointer goes out of scope after each
            // pass.
            connect(b, &QAbstractButton::clicked, this, [this, n] { ++m_gedrueckt[n]; });
        }
        auto* ribbon = new SSRibbon(m_mdi);
        ribbon->setObjectName(QStringLiteral("grpPWWF"));
        // Checkable, so the mThemenWF menu item can switch its value on and off.
        ribbon->setCheckable(true);
        // The Datei menu is added only to an empty bar; schliessen compares the bar after closing
        // the editor against the actions captured before it opened.
        if (m_mdi->menuBar()->actions().isEmpty()) m_mdi->menuBar()->addMenu(QStringLiteral("&Datei"));
        // A fixed size gives the same layout in every run for the position checks.
        m_mdi->resize(1280, 1000);
        m_mdi->show();
    }

    // Tears the frame down so the next init starts with a new one and no editor instance.
    void cleanup() { TESTHILFEN::hauptfensterAbbauen(m_mdi); }

    // ---- New form, quiz mode ---------------------------------------------------------------

    void neuesFormularAnfangszustand()
    {
        // An editor with an earlier form in it gives way to a fresh one.
        PW::form().PWNr = QStringLiteral("3");
        // Stale content from an earlier form: number, a question, a Joker code and a file name,
        // all of which must be gone after the new form opens.
        PW::form().PWFrage[4] = QStringLiteral("alt");
        PW::form().PWSpezial[4] = QStringLiteral("J");
        PW::datei().Dateiname = QStringLiteral("/tmp/alt.PWK");
        auto* f = neu();
        QVERIFY(f);
        // Only the confirmation dialog appears; after resetAll the flag is 0, so no save question
        // follows.
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Neues Pfiffwerk-Formular"));
        QCOMPARE(DIALOG::zuletzt().knoepfe, PW::Knopfsatz::JaAbbrechen);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("1111"));

        const auto& F = PW::form();
        QCOMPARE(F.FormularTyp, QStringLiteral("PW"));
        // Unset counts come up as the defaults of 6 areas and 5 questions per area.
        QCOMPARE(F.AnzahlWissen, 6);
        QCOMPARE(F.FragenProWissen, 5);
        QVERIFY(!haupt("picPW")->isHidden());
        QVERIFY(haupt("picPfiff")->isHidden());
        QVERIFY(haupt("picWF")->isHidden());
        QVERIFY(haupt("cmdEnde")->isHidden());
        QVERIFY(!haupt("pnlPWFelder")->isHidden());
        QVERIFY(haupt("cmdPWFLaden")->isEnabled());
        QVERIFY(haupt("cmdIni")->isEnabled());

        // The window title begins with a space before the form name.
        QCOMPARE(f->windowTitle(), QStringLiteral(" Neues Pfiffwerk-Formular"));
        QVERIFY(f->txtNr->text().isEmpty() && f->txtDatum->text().isEmpty() && f->txtZeit->text().isEmpty());
        for (int c = 1; c <= PW::WISSEN; ++c) {
            QCOMPARE(f->pnlWissen(c)->caption(), QStringLiteral("Wissen"));
            QCOMPARE(F.PWWissen[c], QStringLiteral("Wissen"));
        }
        for (int k = 1; k <= PW::FELDER; ++k) {
            QVERIFY(f->txtFrage(k)->toPlainText().isEmpty());
            QVERIFY(f->txtAntwort(k)->toPlainText().isEmpty());
            QVERIFY(f->pnlSpezial(k)->caption().isEmpty());
            QVERIFY(!f->txtFrage(k)->isHidden());
            QVERIFY(F.PWFrage[k].isEmpty() && F.PWAntwort[k].isEmpty() && F.PWSpezial[k].isEmpty());
        }
        // The Joker count is 0 again although field 4 carried a J before the new form.
        QCOMPARE(PW::regeln().SpezialAnzahl[PW::Joker], 0);
        QVERIFY(PW::datei().Dateiname.isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 0);

        // The frame shows the editor's menus while it is the active child.
        QCOMPARE(m_mdi->mdiArea()->activeSubWindow(), f->unterfenster());
        // Seven menu actions while the editor is active, matching the seven titles checked in
        // menues; index 1 is the editor's Formular menu.
        QCOMPARE(m_mdi->menuBar()->actions().size(), 7);
        QCOMPARE(m_mdi->menuBar()->actions().at(1)->text(), QStringLiteral("&Formular"));
    }

    void neuesFormularAbbruch_data()
    {
        // Each row lists the answers in the order the dialogs ask and how many dialogs should
        // appear before the cancel stops everything.
        QTest::addColumn<Antworten>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::newRow("Abbrechen an der ersten Frage") << Antworten{Abbrechen} << 1;
        QTest::newRow("Abbrechen an der Speicherfrage") << Antworten{Ja, Abbrechen} << 2;
        QTest::newRow("Ja, aber Namensdialog abgebrochen") << Antworten{Ja, Ja, Abbrechen} << 3;
        // Ja for a new form, Nein to saving, then Abbrechen at the editor's own close question.
        QTest::newRow("Nein, dann Abbrechen beim Schliessen") << Antworten{Ja, Nein, Abbrechen} << 3;
    }
    void neuesFormularAbbruch()
    {
        QFETCH(Antworten, antworten);
        QFETCH(int, fragen);
        auto* f = neu();
        // Typing, a header number and a G code make the form changed, so a save question follows
        // the confirmation.
        tippen(f->txtFrage(2), QStringLiteral("Getippt"));
        f->txtNr->setText(QStringLiteral("9"));
        waehlen(f, 7, QStringLiteral("G"));
        // Title and file name are set so the checks can show a cancelled new form leaves them as
        // they were.
        f->setWindowTitle(QStringLiteral(" gespeichert.PWK"));
        PW::datei().Dateiname = QStringLiteral("/tmp/gespeichert.PWK");
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        // The record is emptied so gezeigt counts only the dialogs of the cancelled attempt.
        DIALOG::leeren();

        // Answers are queued in order, one consumed per dialog shown.
        for (PW::Antwortcode a : antworten) DIALOG::antworte(a);
        PFIFFW::NeuesPWFormular();
        aufraeumen();
        QCOMPARE(DIALOG::gezeigt().size(), fragen);
        // The same editor instance stays, with its boxes, store, header and code unchanged.
        QCOMPARE(frmPWFragen::instanz(), f);
        QCOMPARE(f->windowTitle(), QStringLiteral(" gespeichert.PWK"));
        QCOMPARE(f->txtFrage(2)->toPlainText(), QStringLiteral("Getippt"));
        QCOMPARE(PW::form().PWFrage[2], QStringLiteral("Getippt"));
        QCOMPARE(f->txtNr->text(), QStringLiteral("9"));
        QCOMPARE(f->pnlSpezial(7)->caption(), QStringLiteral("G"));
        // No form file was set, so no save ran in any of the cancel paths.
        QVERIFY(PW::datei().FormularDatei.isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));
    }

    void neuesFormularNachNein()
    {
        auto* alt = neu();
        tippen(alt->txtFrage(1), QStringLiteral("Weg damit"));
        DIALOG::leeren();
        // Ja: new form; Nein: don't save; Nein again at the editor's own close question
        for (PW::Antwortcode a : {Ja, Nein, Nein}) DIALOG::antworte(a);
        PFIFFW::NeuesPWFormular();
        aufraeumen();
        QCOMPARE(DIALOG::gezeigt().size(), 3);
        // The third dialog has the same title that schliessen looks for, the editor's close
        // question.
        QCOMPARE(DIALOG::gezeigt().at(2).titel, QStringLiteral("Neues Test-Formular"));
        auto* f = frmPWFragen::instanz();
        // A new editor, empty and unchanged, different from the old pointer.
        QVERIFY(f && f != alt);
        QVERIFY(f->txtFrage(1)->toPlainText().isEmpty());
        QVERIFY(PW::form().PWFrage[1].isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 0);
    }

    void offenesTestformularZuerstSchliessen_data()
    {
        QTest::addColumn<bool>("verweigert");
        QTest::newRow("schliesst") << false;
        QTest::newRow("verweigert") << true;
    }
    void offenesTestformularZuerstSchliessen()
    {
        QFETCH(bool, verweigert);
        auto* test = new TestAttrappe;
        test->verweigern = verweigert;
        // QPointer goes null when the sub-window is deleted; with WA_DeleteOnClose a completed
        // close deletes it, so !sub means the window closed.
        QPointer<QMdiSubWindow> sub = m_mdi->mdiArea()->addSubWindow(test);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        // Store values as if a test form were open, to show whether the new quiz form replaced it.
        PW::form().FormularTyp = QStringLiteral("Test");
        PW::datei().Dateiname = QStringLiteral("/tmp/test.PWK");

        DIALOG::antworte(Ja);
        PFIFFW::NeuesPWFormular();
        aufraeumen();
        // A refused close stops the new form: no quiz editor, and the test form's type and file
        // name remain.
        if (verweigert) {
            QVERIFY(sub);
            QVERIFY(!frmPWFragen::instanz());
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("Test"));
            QCOMPARE(PW::datei().Dateiname, QStringLiteral("/tmp/test.PWK"));
            // Switched off so cleanup can close the window.
            test->verweigern = false;
        } else {
            QVERIFY(!sub);
            QVERIFY(frmPWFragen::instanz());
            QCOMPARE(PW::form().FormularTyp, QStringLiteral("PW"));
            QVERIFY(PW::datei().Dateiname.isEmpty());
        }
    }

    void quizModus_data()
    {
        QTest::addColumn<int>("wissen");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<int>("wissenDanach");
        QTest::addColumn<int>("fragenDanach");
        // A 0 count is replaced by the default, 6 areas or 5 questions; a nonzero count is kept,
        // so "0 und 3" becomes 6 and 3.
        QTest::newRow("0 und 3") << 0 << 3 << 6 << 3;
        QTest::newRow("2 und 0") << 2 << 0 << 2 << 5;
        QTest::newRow("4 und 4") << 4 << 4 << 4 << 4;
    }
    void quizModus()
    {
        QFETCH(int, wissen);
        QFETCH(int, fragen);
        PW::form().AnzahlWissen = wissen;
        PW::form().FragenProWissen = fragen;
        PFIFFW::PWModusZeigen();
        // QTEST compares against the named column of the current data row.
        QTEST(PW::form().AnzahlWissen, "wissenDanach");
        QTEST(PW::form().FragenProWissen, "fragenDanach");
        QVERIFY(!frmPWFragen::instanz());   // the mode switch never opens the editor
    }

    // ---- Editing and collecting ------------------------------------------------------------

    void eingabenSammeln()
    {
        auto* f = neu();
        auto& F = PW::form();

        // Focus in and out without a change: nothing collected, form unchanged.
        fokus(f->txtFrage(3), QEvent::FocusIn);
        fokus(f->txtFrage(3), QEvent::FocusOut);
        // Entering and leaving without editing leaves the flag at 0.
        QCOMPARE(PW::shell().FormularGeaendert, 0);

        tippen(f->txtFrage(3), QStringLiteral("Wie hoch\nist der Turm?"));
        // A line feed typed in the box is stored as CR LF.
        QCOMPARE(F.PWFrage[3], QStringLiteral("Wie hoch\r\nist der Turm?"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        tippen(f->txtAntwort(3), QStringLiteral("40 m"));
        QCOMPARE(F.PWAntwort[3], QStringLiteral("40 m"));
        QCOMPARE(PFIFFW::Hintergrund(f->txtFrage(3)), QColor(255, 255, 255));   // a filled plain field is white

        // Only the letter case changes: that is a change.
        PW::shell().FormularGeaendert = 0;
        // Comparison is case sensitive, so "40 m" to "40 M" sets the flag.
        tippen(f->txtAntwort(3), QStringLiteral("40 M"));
        QCOMPARE(F.PWAntwort[3], QStringLiteral("40 M"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);

        // A box written without leaving it is collected once another field is left.
        f->txtFrage(8)->setPlainText(QStringLiteral("ohne Verlassen"));
        // Not collected yet, because box 8 was never left.
        QVERIFY(F.PWFrage[8].isEmpty());
        tippen(f->txtFrage(9), QStringLiteral("neun"));
        QCOMPARE(F.PWFrage[8], QStringLiteral("ohne Verlassen"));

        // Header boxes mark the form changed but are never collected.
        PW::shell().FormularGeaendert = 0;
        f->txtNr->setText(QStringLiteral("12"));
        f->txtDatum->setText(QStringLiteral("1.5."));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        PFIFFW::PWFormularMerken();
        // The header texts stay out of PWNr and PWDatum even after PWFormularMerken.
        QVERIFY(F.PWNr.isEmpty() && F.PWDatum.isEmpty());

        // A Joker field is collected with its marker texts; an unnamed area as "Wissen".
        waehlen(f, 10, QStringLiteral("J"));
        PFIFFW::PWFormularMerken();
        QCOMPARE(F.PWFrage[10], JOKER_FRAGE);
        QCOMPARE(F.PWAntwort[10], JOKER_ANTWORT);
        QCOMPARE(F.PWSpezial[10], QStringLiteral("J"));
        QCOMPARE(F.PWWissen[1], QStringLiteral("Wissen"));
    }

    void gebietWaehlen()
    {
        auto* f = neu();
        // Clicking header 2 hides it and shows the area chooser at the left margin plus one column
        // spacing, converted from twips to pixels.
        f->pnlWissen_Click(2);
        QVERIFY(f->pnlWissen(2)->isHidden());
        QVERIFY(!f->cmbWissen->isHidden());
        QCOMPARE(f->cmbWissen->x(), TW::px(PW::geo().RandLinks + PW::geo().SpaltenAbstand));
        // Another header before choosing: the combo moves, the first header comes back unchanged.
        f->pnlWissen_Click(4);
        QVERIFY(!f->pnlWissen(2)->isHidden());
        QCOMPARE(f->pnlWissen(2)->caption(), QStringLiteral("Wissen"));
        // Item 3 of the list written in initTestCase goes to header 4, the one last clicked.
        f->cmbWissen_Click(3);
        QCOMPARE(f->pnlWissen(4)->caption(), QStringLiteral("Gebiet 3"));
        QVERIFY(f->cmbWissen->isHidden() && !f->pnlWissen(4)->isHidden());
        QCOMPARE(PW::shell().FormularGeaendert, 1);

        // The empty item gives an empty caption; the same area twice is accepted.
        PW::shell().FormularGeaendert = 0;
        // Item 0 clears the caption, and that still counts as a change.
        f->pnlWissen_Click(1);
        f->cmbWissen_Click(0);
        QCOMPARE(f->pnlWissen(1)->caption(), QString());
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        // The same area in two headers is not refused.
        f->pnlWissen_Click(5);
        f->cmbWissen_Click(3);
        QCOMPARE(f->pnlWissen(5)->caption(), QStringLiteral("Gebiet 3"));
        PFIFFW::PWFormularMerken();
        // Collection copies captions into PWWissen, including the empty caption of header 1.
        QCOMPARE(PW::form().PWWissen[4], QStringLiteral("Gebiet 3"));
        QCOMPARE(PW::form().PWWissen[1], QString());
    }

    // ---- Special-code chooser --------------------------------------------------------------

    void grenzen_data()
    {
        // code is the chosen code, erlaubt the limit set for its kind, vorhanden how many are
        // already placed, regel the RegelMaxSpezial switch, angenommen whether the choice should
        // stick.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("erlaubt");
        QTest::addColumn<int>("vorhanden");
        QTest::addColumn<int>("regel");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<int>("erstes");   // the ones already placed run from this field on
        const QStringList arten = {"A", "E", "G", "J", "R"};
        // For each kind: 2 of 2 placed is refused, 1 of 2 is accepted, 3 placed over a limit of 1
        // is refused, and with the rule off 3 over 1 is accepted.
        for (const QString& a : arten) {
            QTest::addRow("%s voll", qPrintable(a)) << a << 2 << 2 << 1 << false << 1;
            QTest::addRow("%s frei", qPrintable(a)) << a << 2 << 1 << 1 << true << 1;
            QTest::addRow("%s ueber der Grenze", qPrintable(a)) << a << 1 << 3 << 1 << false << 1;
            QTest::addRow("%s Regel aus", qPrintable(a)) << a << 1 << 3 << 0 << true << 1;
        }
        // A limit of 0 refuses the first G.
        QTest::newRow("erlaubt 0") << "G" << 0 << 0 << 1 << false << 1;
        // A plain choice is never refused, even with 3 R fields placed over a limit of 0.
        QTest::newRow("Frage nie verweigert") << "" << 0 << 3 << 1 << true << 1;
        // The placed Jokers sit on fields 29 and 30, the end of the board.
        QTest::newRow("voll bis Feld 30") << "J" << 2 << 2 << 1 << false << 29;
    }
    void grenzen()
    {
        QFETCH(QString, code);
        QFETCH(int, erlaubt);
        QFETCH(int, vorhanden);
        QFETCH(int, regel);
        QFETCH(bool, angenommen);
        QFETCH(int, erstes);
        auto* f = neu();
        auto& R = PW::regeln();
        R.RegelMaxSpezial = regel;
        // An empty code has no kind of its own, so the limit and the placed fields use the Risiko
        // slot and code R.
        const int art = code.isEmpty() ? PW::Risiko : PW::SpezialIndex(code);
        R.Felder(art) = erlaubt;
        const QString fremd = code.isEmpty() ? QStringLiteral("R") : code;
        // Captions are set directly, bypassing the limit check; SpezialfelderZaehlen then counts
        // them, so SpezialAnzahl[art] equals vorhanden.
        for (int k = erstes; k < erstes + vorhanden; ++k) f->pnlSpezial(k)->setCaption(fremd);   // placed under other rules
        PFIFFW::SpezialfelderZaehlen();
        // The chosen field is a Glück field for a plain choice, else plain.
        const int k = 20;
        const QString vorher = code.isEmpty() ? QStringLiteral("G") : QString();
        f->pnlSpezial(k)->setCaption(vorher);
        PW::form().PWSpezial[k] = vorher;
        // A second count takes in the G on field 20 before the flag and dialog record are reset.
        PFIFFW::SpezialfelderZaehlen();
        PW::shell().FormularGeaendert = 0;
        DIALOG::leeren();
        // A refused choice shows one notice, answered OK.
        if (!angenommen) DIALOG::antworte(OK);

        waehlen(f, k, code);
        // Accepted or refused, the chooser closes and the marker shows again.
        QVERIFY(!f->pnlSpezial(k)->isHidden());
        QVERIFY(f->cmbSpezial->isHidden());
        if (angenommen) {
            QVERIFY(DIALOG::gezeigt().isEmpty());
            QCOMPARE(f->pnlSpezial(k)->caption(), code);
            QCOMPARE(PW::form().PWSpezial[k], code);
            QCOMPARE(PW::shell().FormularGeaendert, 1);
            // The count rises by one, so "A frei" goes from 1 to 2.
            if (!code.isEmpty()) QCOMPARE(R.SpezialAnzahl[art], vorhanden + 1);
        } else {
            QCOMPARE(DIALOG::gezeigt().size(), 1);
            const auto m = DIALOG::zuletzt();
            QCOMPARE(m.art, DIALOG::Art::Meldung);
            // The notice has number 65, symbol 4, a fixed button text and the text from GrenzText
            // for this code and limit, which holds "von " and the limit, such as "von 2 ".
            QCOMPARE(m.nr, QStringLiteral("65"));
            QCOMPARE(m.symbol, 4);
            QCOMPARE(m.knopf, QStringLiteral("Akzeptiert"));
            QCOMPARE(m.text, BRETT::GrenzText(code, erlaubt));
            QVERIFY(m.text.contains(QStringLiteral("von %1 ").arg(erlaubt)));
            // A refusal leaves the caption, the stored code, the count and the flag as they were.
            QCOMPARE(f->pnlSpezial(k)->caption(), vorher);
            QCOMPARE(PW::form().PWSpezial[k], vorher);
            QCOMPARE(R.SpezialAnzahl[art], vorhanden);
            QCOMPARE(PW::shell().FormularGeaendert, 0);
        }
    }

    void verweigerterJokerLaesstGlueckStehen()
    {
        auto* f = neu();
        // With a limit of 4 Jokers, fields 1 to 4 fill it and field 9 takes a G within its limit
        // of 2.
        PW::regeln().RegelMaxSpezial = 1;
        PW::regeln().FelderJoker = 4;
        PW::regeln().FelderGlueck = 2;
        for (int k : {1, 2, 3, 4}) waehlen(f, k, QStringLiteral("J"));
        waehlen(f, 9, QStringLiteral("G"));
        const QColor gruen = f->pnlSpezial(9)->backColor();
        PW::shell().FormularGeaendert = 0;
        DIALOG::leeren();
        DIALOG::antworte(OK);
        // The fifth Joker is refused, with the limit of 4 in the notice text.
        waehlen(f, 9, QStringLiteral("J"));
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("Wir wollten uns an die Spielregeln halten -\r\nDie maximale Anzahl von 4 Jokern wurde bereits erreicht !"));
        // The refused Joker leaves field 9's G caption, its colour and both counts untouched.
        QCOMPARE(f->pnlSpezial(9)->caption(), QStringLiteral("G"));
        QCOMPARE(f->pnlSpezial(9)->backColor(), gruen);
        QCOMPARE(PW::regeln().SpezialAnzahl[PW::Glueck], 1);
        QCOMPARE(PW::regeln().SpezialAnzahl[PW::Joker], 4);
        QCOMPARE(PW::shell().FormularGeaendert, 0);

        // The code the field has already changes nothing.
        waehlen(f, 9, QStringLiteral("G"));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
    }

    void auswahlOrtUndVerschraenkung()
    {
        auto* f = neu();
        f->pnlSpezial_Click(17);
        QVERIFY(f->pnlSpezial(17)->isHidden());
        QVERIFY(!f->cmbSpezial->isHidden());
        // The expected spot comes from SpezialAuswahlOrt with the board geometry, field 17 and the
        // chooser's height in twips, converted to pixels.
        const auto ort = BRETT::SpezialAuswahlOrt(PW::geo(), 17, TW::height(f->cmbSpezial));
        QCOMPARE(f->cmbSpezial->pos(), QPoint(TW::px(ort.links), TW::px(ort.oben)));
        // Marker click elsewhere moves it; the first marker comes back.
        f->pnlSpezial_Click(12);
        QVERIFY(!f->pnlSpezial(17)->isHidden());
        f->pnlSpezial_Click(17);

        // The area chooser in between: each chooser acts on what it was opened for.
        f->pnlWissen_Click(2);
        // The special choice goes to field 17 only; field 2's marker and header 2 stay as they
        // were.
        f->cmbSpezial_Click(eintrag(QStringLiteral("G")));
        QCOMPARE(f->pnlSpezial(17)->caption(), QStringLiteral("G"));
        QVERIFY(f->pnlSpezial(2)->caption().isEmpty());
        QCOMPARE(f->pnlWissen(2)->caption(), QStringLiteral("Wissen"));
        // The area choice goes to header 2, and field 17 keeps its G.
        f->cmbWissen_Click(1);
        QCOMPARE(f->pnlWissen(2)->caption(), QStringLiteral("Gebiet 1"));
        QCOMPARE(f->pnlSpezial(17)->caption(), QStringLiteral("G"));
    }

    void markerNurImBrett()
    {
        auto* f = neu();
        // With the field rule on and 3 questions per area, BrettEinteilen hides the rows past
        // those in use.
        PW::regeln().RegelMaxFelder = 1;
        PW::form().FragenProWissen = 3;
        PFIFFW::BrettEinteilen();
        // Rows in use stay after the switch went off (the board keeps its layout).
        PW::regeln().RegelMaxFelder = 0;
        // The rule is off again when the chooser opens; marker 1 is hidden by its own chooser, so
        // the loop skips it.
        f->pnlSpezial_Click(1);
        for (int k = 1; k <= PW::FELDER; ++k)
            if (k != 1) QCOMPARE(f->pnlSpezial(k)->isHidden(), f->txtFrage(k)->isHidden());
        // Field 2 is one of the rows the layout hid.
        QVERIFY(f->txtFrage(2)->isHidden());
    }

    // A Joker or Ereignis field made plain again: the marker text never stays behind as a
    // question, and the question it had before comes back.
    void jokerWiederFrage()
    {
        auto* f = neu();
        auto& F = PW::form();
        tippen(f->txtFrage(3), QStringLiteral("Hauptstadt?"));
        tippen(f->txtAntwort(3), QStringLiteral("Bern"));
        waehlen(f, 3, QStringLiteral("J"));
        // BoxText reads what the question box shows, here the Joker marker.
        QCOMPARE(PFIFFW::BoxText(f->txtFrage(3)), JOKER_FRAGE);
        // Leaving box 5 also collects field 3's marker texts.
        tippen(f->txtFrage(5), QStringLiteral("andere Frage"));   // collects the marker texts
        QCOMPARE(F.PWFrage[3], JOKER_FRAGE);
        // Even through E and back to plain, the question and answer from before the Joker come
        // back.
        waehlen(f, 3, QStringLiteral("E"));
        waehlen(f, 3, QString());
        QCOMPARE(f->txtFrage(3)->toPlainText(), QStringLiteral("Hauptstadt?"));
        QCOMPARE(f->txtAntwort(3)->toPlainText(), QStringLiteral("Bern"));
        PFIFFW::PWFormularMerken();
        QCOMPARE(F.PWFrage[3], QStringLiteral("Hauptstadt?"));

        // A form that came with a Joker field (its question is the marker text): plain
        // gives empty boxes.
        F.PWFrage[7] = JOKER_FRAGE;
        F.PWAntwort[7] = JOKER_ANTWORT;
        F.PWSpezial[7] = QStringLiteral("J");
        PFIFFW::PWFormularZeigen();
        PFIFFW::PWSpezialZeigen();
        // Going from the Joker to G leaves both boxes empty instead of showing the marker.
        waehlen(f, 7, QStringLiteral("G"));
        QVERIFY(f->txtFrage(7)->toPlainText().isEmpty());
        QVERIFY(f->txtAntwort(7)->toPlainText().isEmpty());

        // Special fields removed, then the questions put back: no marker text as a question.
        waehlen(f, 8, QStringLiteral("E"));
        PFIFFW::PWFormularMerken();
        PFIFFW::SpezialfelderLoeschen();
        PFIFFW::PWFormularZeigen();
        QVERIFY(f->txtFrage(8)->toPlainText().isEmpty());
    }

    // ---- Clearing and restoring ------------------------------------------------------------

    void leerenUndZurueckholen()
    {
        auto* f = neu();
        auto& F = PW::form();
        // Every field gets its own text, F1 with A1 and so on, so each box's origin is visible.
        for (int k = 1; k <= PW::FELDER; ++k) {
            F.PWFrage[k] = QStringLiteral("F%1").arg(k);
            F.PWAntwort[k] = QStringLiteral("A%1").arg(k);
        }
        F.PWWissen[2] = QStringLiteral("Tiere");
        F.PWNr = QStringLiteral("4");
        F.PWDatum = QStringLiteral("3.3.");
        F.PWZeit = QStringLiteral("60 min");
        // Shows the header and the fields from the store.
        PFIFFW::PWKopfZeigen();
        PFIFFW::PWFormularZeigen();
        QCOMPARE(f->txtFrage(30)->toPlainText(), QStringLiteral("F30"));
        QCOMPARE(f->pnlWissen(2)->caption(), QStringLiteral("Tiere"));
        QCOMPARE(f->txtZeit->text(), QStringLiteral("60 min"));
        waehlen(f, 6, QStringLiteral("J"));
        waehlen(f, 11, QStringLiteral("R"));

        // Clears the boxes only; the store keeps F1, FelderLeeren is 0 afterwards, and the Joker
        // box keeps its marker.
        PFIFFW::PWFragenLoeschen();
        QCOMPARE(PW::einst().FelderLeeren, 0);
        QVERIFY(f->txtFrage(1)->toPlainText().isEmpty());
        QVERIFY(f->txtAntwort(11)->toPlainText().isEmpty());
        QCOMPARE(PFIFFW::BoxText(f->txtFrage(6)), JOKER_FRAGE);   // the Joker keeps its marker
        QCOMPARE(F.PWFrage[1], QStringLiteral("F1"));

        // Showing again restores the boxes from the store, and the special codes are left as they
        // are.
        PFIFFW::PWFormularZeigen();
        QCOMPARE(f->txtFrage(1)->toPlainText(), QStringLiteral("F1"));
        QCOMPARE(f->txtAntwort(11)->toPlainText(), QStringLiteral("A11"));
        QCOMPARE(f->pnlSpezial(11)->caption(), QStringLiteral("R"));   // codes stay as they are

        // Clears the header boxes while PWNr keeps its value.
        PFIFFW::PWKopfLoeschen();
        QVERIFY(f->txtNr->text().isEmpty() && f->txtZeit->text().isEmpty() && f->txtDatum->text().isEmpty());
        QCOMPARE(F.PWNr, QStringLiteral("4"));

        // Clears the store, the codes and the boxes, resets every area name to "Wissen" and the
        // Risiko count to 0.
        PFIFFW::PWFormularLeeren();
        for (int k = 1; k <= PW::FELDER; ++k) {
            QVERIFY(F.PWFrage[k].isEmpty() && F.PWAntwort[k].isEmpty());
            QVERIFY(f->pnlSpezial(k)->caption().isEmpty());
            QVERIFY(f->txtFrage(k)->toPlainText().isEmpty());
        }
        for (int c = 1; c <= PW::WISSEN; ++c) QCOMPARE(F.PWWissen[c], QStringLiteral("Wissen"));
        QCOMPARE(PW::regeln().SpezialAnzahl[PW::Risiko], 0);
    }

    // ---- Close routine ---------------------------------------------------------------------

    void schliessen_data()
    {
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::addColumn<bool>("offen");
        // Abbrechen keeps the editor open; Ja tries to save, but cancelling the name dialog makes
        // the save fail, so it stays open; Nein closes without saving.
        QTest::newRow("Abbrechen") << Abbrechen << true;
        QTest::newRow("Ja, Speichern scheitert") << Ja << true;
        QTest::newRow("Nein") << Nein << false;
    }
    void schliessen()
    {
        QFETCH(PW::Antwortcode, antwort);
        QFETCH(bool, offen);
        // The frame's menu actions are captured before the editor opens, for comparison once it
        // has closed.
        const auto eigene = m_mdi->menuBar()->actions();
        auto* f = neu();
        waehlen(f, 4, QStringLiteral("J"));
        // Joker field 4's mini field shows the colour 255, 255, 0.
        QCOMPARE(PFIFFW::Hintergrund(PFIFFW::MiniFeld(4)), QColor(255, 255, 0));
        DIALOG::antworte(antwort);
        if (antwort == Ja) DIALOG::antworteAuf(DIALOG::Art::Datei, Abbrechen);   // the form has no name: cancel the name
        // The return value tells whether the close went on or was cancelled.
        const PW::Nachfrage r = DATEI::Schliessen_PWFormular();
        aufraeumen();
        QString frage;
        // Keeps the title of the last message-type dialog, the editor's close question.
        for (const auto& g : DIALOG::gezeigt())
            if (g.art == DIALOG::Art::Nachricht) frage = g.titel;
        QCOMPARE(frage, QStringLiteral("Neues Test-Formular"));
        QCOMPARE(r, offen ? PW::Nachfrage::Abbruch : PW::Nachfrage::Weiter);
        QCOMPARE(frmPWFragen::instanz() != nullptr, offen);
        // An editor left open keeps its changed-flag, its enabled button and its coloured mini
        // field; a closed one clears them, with the mini field back to the palette's button
        // colour.
        QCOMPARE(PW::shell().FormularGeaendert, offen ? 1 : 0);
        QCOMPARE(haupt("cmdPWFLaden")->isEnabled(), offen);
        QCOMPARE(PFIFFW::Hintergrund(PFIFFW::MiniFeld(4)),
                 offen ? QColor(255, 255, 0) : QApplication::palette().color(QPalette::Button));
        if (!offen) {
            // A closed editor clears the form type and gives the frame back its own menus.
            QVERIFY(PW::form().FormularTyp.isEmpty());
            QCOMPARE(m_mdi->menuBar()->actions(), eigene);   // the frame's own menus again
        }
    }

    // ---- Menus -----------------------------------------------------------------------------

    void menues()
    {
        auto* f = neu();
        // Disabled buttons emit no clicked signal, so these three are enabled for their menu items
        // to be counted.
        for (const char* n : {"cmdPWZurueck", "cmdAuswahl(0)", "cmdEdit"})
            haupt(QLatin1String(n))->setEnabled(true);   // enabled with the quiz tool bar
        // Object name, expected text and shortcut of each menu item; an empty sequence means no
        // shortcut.
        struct Punkt { const char* name; const char* titel; QKeySequence taste; };
        const Punkt punkte[] = {
            {"mDateiPW(1)", "&Neues Formular", QKeySequence(Qt::Key_F2)},
            {"mDateiPW(3)", "Ö&ffnen", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"mDateiPW(5)", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mDateiPW(6)", "Speichern &unter", QKeySequence(Qt::CTRL | Qt::Key_U)},
            {"mDateiPW(8)", "Formular &drucken", QKeySequence(Qt::CTRL | Qt::Key_D)},
            {"mDateiPW(9)", "leeres Formular drucken", QKeySequence(Qt::CTRL | Qt::Key_L)},
            {"mDateiPW(10)", "Drucker &einrichten", QKeySequence(Qt::CTRL | Qt::Key_E)},
            {"mDateiPW(12)", "&Ende", {}},
            {"mPWFormular(1)", "&schließen", QKeySequence(Qt::Key_F4)},
            {"mPWFormular(3)", "&Fragen", {}},
            {"mPWFragen(1)", "&Fragen entfernrn", {}},
            {"mPWFragen(2)", "Fragen &einfügen", {}},
            {"mPWFormular(4)", "Spe&zialfelder", {}},
            {"mPWSpezial(1)", "&Spezialfelder entfernen", {}},
            {"mPWSpezial(2)", "Spezialfelder &einfügen", {}},
            {"mThemenWF", "Unterthemen aus WF", {}},
            {"mPWFragenauswahl", "Fragen&auswahl", QKeySequence(Qt::Key_F8)},
            {"mVorgaben", "&Optionsbox", {}},
            {"mPWInfo(1)", "&Moran", QKeySequence(Qt::Key_F5)},
            {"mPWInfo(2)", "&Dalwick", QKeySequence(Qt::Key_F6)},
            {"mEditorPW", "&Editor aufrufen", QKeySequence(Qt::Key_F12)},
            {"mHilfePW", "&Hilfe", QKeySequence(Qt::Key_F1)},
        };
        for (const auto& p : punkte) {
            QAction* a = f->menuPunkt(QLatin1String(p.name));
            QVERIFY2(a, p.name);
            // fromUtf8 keeps the umlauts and ß in the titles.
            QCOMPARE(a->text(), QString::fromUtf8(p.titel));
            QCOMPARE(a->shortcut(), p.taste);
        }
        QStringList titel;
        for (QMenu* m : f->menus()) titel << m->title();
        QCOMPARE(titel, (QStringList{"&Datei", "&Formular", "Fr&agen", "&Optionen", "&Info", "&Editor", "&Hilfe"}));
        // Item 2 of the Datei menu is a separator, and the recent-file item 0 is hidden.
        QVERIFY(f->menuPunkt(QStringLiteral("mDateiPW(2)"))->isSeparator());
        QVERIFY(!f->mDateiGeoeffnet(0)->isVisible());
        QVERIFY(!f->menuPunkt(QStringLiteral("mThemenWF"))->isChecked());

        // Items that press main-window buttons.
        const QList<QPair<const char*, const char*>> knoepfe = {
            {"mPWFormular(1)", "cmdPWZurueck"}, {"mPWFragen(1)", "cmdPWFLoeschen"}, {"mPWFragen(2)", "cmdPWFLaden"},
            {"mPWSpezial(1)", "cmdPWSLoeschen"}, {"mPWSpezial(2)", "cmdPWSLaden"},
            {"mPWFragenauswahl", "cmdAuswahl(0)"}, {"mEditorPW", "cmdEdit"}};
        // Each item presses its main-window button exactly once.
        for (const auto& [punkt, knopf] : knoepfe) {
            f->menuPunkt(QLatin1String(punkt))->trigger();
            QVERIFY2(m_gedrueckt.value(QLatin1String(knopf)) == 1, punkt);
        }
        // The prints: without a paper size they refuse with their notice; the empty print
        // leaves LeerDrucken at 0 even then.
        for (const char* p : {"mDateiPW(8)", "mDateiPW(9)"}) {
            // One OK is queued per print, for its notice.
            DIALOG::antworte(OK);
            f->menuPunkt(QLatin1String(p))->trigger();
            QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Mir fehlt die Angabe der Papiergröße."));
        }
        QCOMPARE(PW::einst().LeerDrucken, 0);
        // The printer setup dialog is cancelled; only its title is checked.
        DIALOG::antworte(Abbrechen);
        f->menuPunkt(QStringLiteral("mDateiPW(10)"))->trigger();
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Drucker einrichten"));
        // Opening a submenu closes nothing.
        f->menuPunkt(QStringLiteral("mPWFormular(3)"))->trigger();
        QVERIFY(frmPWFragen::instanz());

        auto* ribbon = qobject_cast<SSRibbon*>(haupt("grpPWWF"));
        // Each trigger toggles both the item's check and the ribbon's value.
        f->menuPunkt(QStringLiteral("mThemenWF"))->trigger();
        QVERIFY(f->menuPunkt(QStringLiteral("mThemenWF"))->isChecked());
        QVERIFY(ribbon->value());
        f->menuPunkt(QStringLiteral("mThemenWF"))->trigger();
        QVERIFY(!ribbon->value());

        // Help shows notice 11 with its own text and button.
        DIALOG::antworte(OK);
        f->menuPunkt(QStringLiteral("mHilfePW"))->trigger();
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("11"));
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("Falls erforderlich,\r\nwird noch ein zusätzliches Hilfesystem implementiert !"));
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Ich glaube, das ist nicht nötig"));

        // Saving from the menu collects the editor first.
        PW::datei().FormularDatei = m_ordner.path() + QStringLiteral("/menue.PWK");
        f->txtFrage(2)->setPlainText(QStringLiteral("gesammelt"));
        DIALOG::antworte(OK);   // "Datei gespeichert unter ..."
        // The save collects box 2 first, shows confirmation 998 and writes the file.
        f->menuPunkt(QStringLiteral("mDateiPW(5)"))->trigger();
        QCOMPARE(PW::form().PWFrage[2], QStringLiteral("gesammelt"));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        QVERIFY(QFileInfo::exists(m_ordner.path() + QStringLiteral("/menue.PWK")));
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestQuizformular)
#include "tst_quizformular.moc"
