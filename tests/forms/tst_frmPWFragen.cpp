/*
 * Qt Test suite for the quiz question editor frmPWFragen and the PFIFFW board routines that draw,
 * count and lay out its thirty fields. Before each test, init resets the global PW state, writes a
 * WISSEN.TXT area list into a temporary program folder and builds a frmMDI main window. oeffnen
 * then fakes the screen size and opens the editor. Dialogs run in test mode, so every answer has
 * to be queued before the code that shows the box. cleanup closes the editor without a save
 * question, deletes the main window and fails the test if any queued answer was left unused.
 */
#include "testhilfen.h"
#include "core/brett.h"
#include "core/zustand.h"
#include "files/formulardatei.h"
#include "files/fragenbank.h"
#include "forms/frmPWFragen.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "platform/bildschirm.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/tips.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QMdiArea>
#include <QtTest>
#include <set>

using enum PW::Antwortcode;

using BRETT::RGB;
using PFIFFW::Farbe;

namespace {

// The board's button-face colour, which the tests expect for plain, empty or cleared fields and
// squares.
QColor knopf() { return Farbe(BRETT::KNOPFFLAECHE); }
QColor farbe(int r, int g, int b) { return QColor(r, g, b); }

using TESTHILFEN::schreibe;

} // namespace

// Each test runs against a fresh main window and freshly loaded editor, while the temporary folder
// stays for the whole run.
class TestQuizEditor : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Created in init and deleted in cleanup, so no test sees another test's window.
    frmMDI* m_mdi = nullptr;

    // The screen size has to be set before holen, because the load picks font size, margins and
    // positions from it: 1280x1024 gives font 10, and anything narrower gives font 8. holen
    // returns the open editor if there is one, so a second call does not reload.
    frmPWFragen* oeffnen(int breite = 1280, int hoehe = 1024)
    {
        BILDSCHIRM::Metriken m;
        m.breitePx = breite;
        m.hoehePx = hoehe;
        BILDSCHIRM::setzeFuerTests(m);
        return frmPWFragen::holen();
    }

    // Does nothing when no editor is open, so cleanup may call it after a test that closed the
    // editor itself.
    void editorZu()
    {
        if (auto* f = frmPWFragen::instanz()) {
            PW::shell().FormularGeaendert = 0;   // no save question on the way out
            f->unterfenster()->close();
            // Delivers pending deferred deletions so that a closed editor is really destroyed and
            // instanz() is null before the main window goes.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Questions and answers in every field, in the boxes and the tables.
    void fuellen(frmPWFragen* f)
    {
        // Fills both the form tables and the boxes, because some drawing steps refill a box from
        // its table and the layout checks look at both.
        auto& F = PW::form();
        // Fields are numbered 1 to FELDER; index 0 of the tables is never filled here.
        for (int k = 1; k <= PW::FELDER; ++k) {
            F.PWFrage[k] = QStringLiteral("Frage %1").arg(k);
            F.PWAntwort[k] = QStringLiteral("Antwort %1").arg(k);
            f->txtFrage(k)->setPlainText(F.PWFrage[k]);
            f->txtAntwort(k)->setPlainText(F.PWAntwort[k]);
        }
    }

private slots:
    // Test mode stays on for the whole run. The WISSEN folder is made once, since the temporary
    // folder outlives every test.
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        QDir(m_ordner.path()).mkpath(QStringLiteral("WISSEN"));
    }

    void init()
    {
        // State and the dialog queue are cleared before the program path is pointed at the
        // temporary folder, which the load reads the area list from.
        PW::resetAll();
        DIALOG::leeren();
        PW::shell().ProgrammPfad = m_ordner.path();
        QByteArray liste = "Gebiete\r\n";
        for (int n = 1; n <= 20; ++n) liste += n == 5 ? QByteArray("Spr\xfc" "che\r\n") : "Gebiet " + QByteArray::number(n) + "\r\n";
        schreibe(m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT"), liste);
        m_mdi = new frmMDI();
        // The main window gets one frame named picJoker(k) for each field before any editor opens.
        for (int k = 1; k <= PW::FELDER; ++k) {
            auto* q = new QFrame(m_mdi);
            q->setObjectName(QStringLiteral("picJoker(%1)").arg(k));
        }
        // Both buttons start disabled, so ladenGrosserBildschirm can check that the load enables
        // them.
        for (const char* name : {"cmdPWFLaden", "cmdIni"}) {
            auto* b = new SSCommand(m_mdi);
            b->setObjectName(QLatin1String(name));
            b->setEnabled(false);
        }
        m_mdi->resize(1280, 1000);
        m_mdi->show();
    }

    // The editor is closed before its main window is deleted. A test that queued more dialog
    // answers than dialogs shown fails here.
    void cleanup()
    {
        editorZu();
        delete m_mdi;
        m_mdi = nullptr;
        BILDSCHIRM::reset();
        QCOMPARE(DIALOG::offeneAntworten(), 0);
    }

    // ---- Load and geometry --------------------------------------------------------------

    void ladenGrosserBildschirm()
    {
        // Each value set before the load shows up after it: the number 7 in txtNr, the Joker limit
        // 4 in a tip, and FormularGeaendert back at 0.
        PW::form().PWNr = QStringLiteral("7");
        PW::regeln().FelderJoker = 4;
        PW::shell().FormularGeaendert = 1;
        auto* f = oeffnen(1280, 1024);
        QCOMPARE(f->objectName(), QStringLiteral("frmPWFragen"));
        QCOMPARE(f->property("Tag").toString(), QStringLiteral("PWFragen"));
        QCOMPARE(f->parentWidget(), f->unterfenster());
        QVERIFY(m_mdi->mdiArea()->subWindowList().contains(f->unterfenster()));
        QCOMPARE(f->schriftgroesse(), 10);
        QCOMPARE(f->txtFrage(1)->font().pointSize(), 10);
        QCOMPARE(f->cmbWissen->font().pointSize(), 10);

        // Places as computed: RandOben 960, column pitch 3060, row pitch 1980.
        QCOMPARE(f->pnlPunkte(1)->geometry(), TW::rect(45, 960, 390, 1320));
        // Field k sits in column (k-1)/5 and row (k-1)%5, so field 30 is column 5, row 4. Its
        // answer box is at x 465 + 5*3060 = 15765 and y 960 + 1320 - 15 + 4*1980 = 10185, in
        // twips.
        QCOMPARE(f->txtAntwort(30)->geometry(), TW::rect(465 + 5 * 3060, 960 + 1320 - 15 + 4 * 1980, 2550, 600));
        // Field 8 is column 1, row 2, so it has one column pitch and two row pitches added.
        QCOMPARE(f->pnlSpezial(8)->geometry(), TW::rect(45 + 3060, 960 + 1320 + 2 * 1980, 390, 585));
        QCOMPARE(f->shpFrage(1)->geometry(), TW::rect(450, 945, 2595, 1950));
        QCOMPARE(f->pnlWissen(6)->geometry(), TW::rect(45 + 5 * 3060, 525, 2970, 360));
        QCOMPARE(f->pnlDatum->geometry(), TW::rect(6165, 60, 2970, 360));
        QCOMPARE(f->cmdPWSchliessen->geometry(), TW::rect(15345, 60, 2970, 375));
        QCOMPARE(f->txtDatum->geometry(), TW::rect(780, 90, 1035, 225));
        QCOMPARE(f->cmbWissen->y(), TW::px(525));
        QCOMPARE(f->cmbWissen->width(), TW::px(2970));
        QCOMPARE(f->picBildNein->y(), TW::px(10890 + 3060));
        // The sheet is 18435 twips wide, and the editor's client width below is that less 60, i.e.
        // 18375 twips.
        QCOMPARE(PW::geo().BlattBreite, 18435.f);
        // Centred on the screen, client area as wide as the sheet less 60 twips.
        QCOMPARE(f->unterfenster()->pos(), QPoint(24, 76));
        QCOMPARE(f->width(), TW::px(18435 - 60));

        // Contents right after the load.
        for (int k = 1; k <= PW::FELDER; ++k) {
            QCOMPARE(f->txtFrage(k)->toPlainText(), QStringLiteral("Frage"));
            QCOMPARE(f->txtAntwort(k)->toPlainText(), QStringLiteral("Antwort"));
            QCOMPARE(f->pnlPunkte(k)->caption(), QString::number((k - 1) % 5 + 1));
            QCOMPARE(PW::form().PWPunkte[k], (k - 1) % 5 + 1);
            QVERIFY(!f->txtFrage(k)->isHidden());
            QVERIFY(f->shpFrage(k)->isHidden());
            QCOMPARE(f->findChild<QPlainTextEdit*>(QStringLiteral("txtFrage(%1)").arg(k)), f->txtFrage(k));
        }
        QCOMPARE(f->txtNr->text(), QStringLiteral("7"));
        QVERIFY(f->cmbWissen->isHidden());
        QVERIFY(f->cmbSpezial->isHidden());
        // 21 items: an empty item 0 followed by the 20 names, with the header line left out.
        QCOMPARE(f->cmbWissen->count(), 21);
        QCOMPARE(f->cmbWissen->itemText(0), QString());
        QCOMPARE(f->cmbWissen->itemText(1), QStringLiteral("Gebiet 1"));
        QCOMPARE(f->cmbWissen->itemText(5), QStringLiteral("Sprüche"));
        QCOMPARE(f->cmbSpezial->count(), 6);
        QCOMPARE(f->cmbSpezial->itemText(0), QStringLiteral("   Frage (Standard)"));
        QCOMPARE(f->cmbSpezial->itemText(2), QStringLiteral("G Glücksfrage"));
        QCOMPARE(f->cmbSpezial->width(), TW::px(1980));

        // Colour 0 becomes 7; rules' working copies are set; the form counts as saved.
        QCOMPARE(PW::einst().FormularFarbe, 7);
        // Colour 7 is painted as 188,184,176 on the editor background.
        QCOMPARE(f->palette().color(QPalette::Window), farbe(188, 184, 176));
        QCOMPARE(PW::regeln().SpezialFelder, (std::array<int, 5>{2, 2, 2, 4, 2}));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QVERIFY(m_mdi->control(QStringLiteral("cmdPWFLaden"))->isEnabled());
        QVERIFY(m_mdi->control(QStringLiteral("cmdIni"))->isEnabled());

        // Tips with the allowed numbers as they stood.
        auto* tip = SHELL::ToolTip();
        // The special-field tip quotes the Joker limit as it stood at load time, here FelderJoker
        // 4. Tips stay 16000 ms and appear after 200 ms.
        QVERIFY(tip->tipText(f->pnlSpezial(12)).contains(QStringLiteral("\r\n- 4 Jokerfelder\r\n")));
        QCOMPARE(tip->tipText(f->txtNr), QStringLiteral("Nummer der Pfiffwerk-Runde"));
        QCOMPARE(tip->tipText(f->pnlWissen(3)), QStringLiteral("Wissensgebiet nach Linksklick auswählen."));
        QCOMPARE(tip->visibleTime(), 16000);
        QCOMPARE(tip->delayTime(), 200);

        // Addressing the open editor returns it.
        QCOMPARE(frmPWFragen::holen(), f);
    }

    void ladenKleineBildschirme_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("schrift");
        QTest::addColumn<int>("randOben");
        QTest::newRow("1279") << 1279 << 1024 << 8 << 855;
        QTest::newRow("1024") << 1024 << 768 << 8 << 855;
        QTest::newRow("800") << 800 << 600 << 8 << 855;
    }
    void ladenKleineBildschirme()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, randOben);
        auto* f = oeffnen(breite, hoehe);
        QTEST(f->schriftgroesse(), "schrift");
        // The small layout uses a column pitch of 2340 and a row pitch of 1545 twips. Field 7 is
        // column 1, row 1, so it is offset by one of each.
        QCOMPARE(f->pnlPunkte(1)->geometry(), TW::rect(45, randOben, 375, 1035));
        QCOMPARE(f->txtFrage(7)->geometry(), TW::rect(450 + 2340, randOben + 1545, 1860, 1035));
        QCOMPARE(f->pnlWissen(2)->geometry(), TW::rect(45 + 2340, 495, 2265, 315));
        // The number header sits in column 5: 4*2340 + 45 = 9405 twips.
        QCOMPARE(f->pnlNr->geometry(), TW::rect(4 * 2340 + 45, 60, 2265, 360));
        if (breite == 800) QCOMPARE(f->unterfenster()->pos(), QPoint(0, 0));
    }

    // Where the load leaves the place to the window system, the editor still opens wholly
    // inside the main window, also beside the open form picker.
    void kleinerBildschirmGanzImHauptfenster()
    {
        // The main window is made smaller than the large editor. Events are processed so the sizes
        // have settled before and after opening.
        m_mdi->resize(1024, 740);
        QCoreApplication::processEvents();
        auto* f = oeffnen(1024, 768);
        QCoreApplication::processEvents();
        const QRect flaeche(QPoint(0, 0), m_mdi->mdiArea()->viewport()->size());
        const QRect fenster = f->unterfenster()->geometry();
        QVERIFY2(flaeche.contains(fenster), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                          .arg(fenster.x()).arg(fenster.y()).arg(fenster.width())
                                                          .arg(fenster.height()).arg(flaeche.width()).arg(flaeche.height())));
    }

    void ladenMitFalscherFarbeUndOhneGebietsliste()
    {
        // With no list file, a stale name left in Wissensliste[3] and an invalid colour 23, the
        // load has to report and go on.
        QFile::remove(m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT"));
        PW::datei().Wissensliste[3] = QStringLiteral("vorher");
        PW::einst().FormularFarbe = 23;
        // Answers are used in order: the first for the system box with "Evtl. Fehler aufgetreten",
        // the second for the message about the areas.
        DIALOG::antworteAuf(DIALOG::Art::System, OK);
        DIALOG::antworteAuf(DIALOG::Art::Meldung, OK);
        auto* f = oeffnen();
        QCOMPARE(DIALOG::gezeigt().at(0).text, QStringLiteral("Evtl. Fehler aufgetreten"));
        // The missing list is reported, and no name of an earlier list is offered.
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QVERIFY(DIALOG::zuletzt().text.startsWith(QStringLiteral("Ich habe Probleme mit den Wissensgebieten !")));
        QCOMPARE(f->cmbWissen->count(), 21);
        QCOMPARE(f->cmbWissen->itemText(3), QString());
        QCOMPARE(f->txtFrage(30)->toPlainText(), QStringLiteral("Frage"));   // the load went on
    }

    // Every box whose text goes into the form file shows at once what the file will hold:
    // a character Windows-1252 has no place for becomes '?' as it is typed or pasted, and the
    // saved file holds exactly what the boxes show.
    void zeichenAusserhalbDerCodeseite()
    {
        auto* f = oeffnen();
        auto* frage = f->txtFrage(1);
        frage->setFocus();
        // Ctrl+A selects the default "Frage", so the typed text replaces it.
        QTest::keyClick(frage, Qt::Key_A, Qt::ControlModifier);
        // The arrow has no Windows-1252 code and turns into '?', while the low and high double
        // quotes have one and stay.
        TESTHILFEN::tasten(frage, QStringLiteral("Pfeil \u2192 \u201Eja\u201C"));
        QCOMPARE(frage->toPlainText(), QStringLiteral("Pfeil ? \u201Eja\u201C"));
        f->txtNr->setFocus();
        TESTHILFEN::tasten(f->txtNr, QStringLiteral("7\u2605"));
        QCOMPARE(f->txtNr->text(), QStringLiteral("7?"));
        // En dash and ä exist in Windows-1252 and are kept. The last character lies outside the
        // Basic Multilingual Plane: it is two UTF-16 units in a QString, yet it becomes a single
        // '?'.
        QGuiApplication::clipboard()->setText(QStringLiteral("1.\u20132. M\u00e4rz \U0001F332"));
        f->txtDatum->setFocus();
        QTest::keyClick(f->txtDatum, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->txtDatum->text(), QStringLiteral("1.\u20132. M\u00e4rz ?"));

        // PWFormularMerken is called before saving, and the check then reads what the saved file
        // holds.
        PFIFFW::PWFormularMerken();
        const QString datei = m_ordner.path() + QStringLiteral("/ZEICHEN.PWK");
        DIALOG::antworte(OK);   // 998
        QVERIFY(DATEI::Speichern_Formular(QStringLiteral("PW"), datei));
        QFile gespeichert(datei);
        QVERIFY(gespeichert.open(QIODevice::ReadOnly));
        const QByteArray b = gespeichert.readAll();
        // Each value is written quoted and ends in CRLF, number line before date line, as
        // Windows-1252 bytes: en dash 0x96, ä 0xE4. The literal is split after \x96 because '2' is
        // a hex digit.
        QVERIFY(b.contains("\"7?\"\r\n\"1.\x96" "2. M\xe4rz ?\"\r\n"));
        // The quotes are stored as bytes 0x84 and 0x93, and the arrow as '?'.
        QVERIFY(b.contains("\"Pfeil ? \x84ja\x93\"\r\n"));
    }

    void gebietslisteKurzOderMitZeilenenden()
    {
        auto& liste = PW::datei().Wissensliste;
        // Every slot is preset to "alt", so a short file has to clear the slots it does not reach.
        for (int n = 1; n <= 20; ++n) liste[n] = QStringLiteral("alt");
        // A lone LF stays in its line; a lone CR ends one.
        QByteArray zeilen = "Kopf\r\nNatur\r\n\r\nA\nB\r\nErste Hilfe\rKnoten\r\n6\r\n7\r\n8\r\n\x80 9";
        // Ten lines: read as far as they go, the rest is empty.
        schreibe(m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT"), zeilen);
        // Trace of the ten lines: header skipped, Natur 1, empty 2, "A\nB" 3, Erste Hilfe 4,
        // Knoten 5, then 6 to 8, and "\x80 9" as slot 9. Byte 0x80 reads as the euro sign in
        // Windows-1252. The last line has no line end and is still read.
        DATEI::Laden_Wissen();
        QCOMPARE(liste[1], QStringLiteral("Natur"));
        QCOMPARE(liste[9], QStringLiteral("€ 9"));
        QCOMPARE(liste[10], QString());
        for (int n = 10; n <= 20; ++n) zeilen += "\r\n" + QByteArray::number(n);
        schreibe(m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT"), zeilen);
        DATEI::Laden_Wissen();
        QCOMPARE(liste[1], QStringLiteral("Natur"));
        QCOMPARE(liste[2], QString());
        QCOMPARE(liste[3], QStringLiteral("A\nB"));
        QCOMPARE(liste[4], QStringLiteral("Erste Hilfe"));
        QCOMPARE(liste[5], QStringLiteral("Knoten"));
        QCOMPARE(liste[9], QStringLiteral("€ 9"));
        QCOMPARE(liste[20], QStringLiteral("20"));
        QCOMPARE(liste[0], QString());
    }

    void mitgelieferteGebietsliste()
    {
        // Reads the list shipped with the program sources instead of the test folder.
        PW::shell().ProgrammPfad = QStringLiteral(PW_DATA_SOURCE);
        DATEI::Laden_Wissen();
        const auto& liste = PW::datei().Wissensliste;
        QCOMPARE(liste[1], QStringLiteral("A-Z"));
        QVERIFY(std::find(liste.begin(), liste.end(), QStringLiteral("Sprüche")) != liste.end());
        QFile f(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WISSEN.TXT"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // The shipped file holds 21 CRLF and 21 LF, so there is no lone LF. That is a header plus
        // 20 names, each line ending in CRLF, the last one too.
        QCOMPARE(b.count("\r\n"), 21);
        QCOMPARE(b.count('\n'), 21);
        QVERIFY(b.endsWith("\r\n"));
    }

    void schliessen()
    {
        auto* f = oeffnen();
        // A PW form marked as changed makes closing ask whether to save first. The queued "Nein"
        // closes without saving.
        PW::form().FormularTyp = QStringLiteral("PW");
        PW::shell().FormularGeaendert = 1;
        DIALOG::antworte(Nein);   // Nein: close without saving
        f->cmdPWSchliessen->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // After closing, the form counts as unchanged and its type is cleared. The instance is
        // gone, and no subwindow still holds the editor.
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Soll ich das vorhandene Formular vorher speichern ?"));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QVERIFY(!frmPWFragen::instanz());
        QVERIFY(PW::form().FormularTyp.isEmpty());
        for (QMdiSubWindow* s : m_mdi->mdiArea()->subWindowList())
            QVERIFY(!s->widget() || s->widget()->objectName() != QLatin1String("frmPWFragen"));
        // The next reference builds a fresh editor.
        auto* neu = oeffnen();
        QCOMPARE(neu->txtFrage(1)->toPlainText(), QStringLiteral("Frage"));
    }

    // ---- Special-field drawing --------------------------------------------------------------

    void zeichnenAlleKinder()
    {
        auto* f = oeffnen();
        fuellen(f);
        // Frame colour setting 1 shows frames. The end of this test shows that 0 and 2 hide them.
        PW::einst().Rahmenfarbe = 1;
        // Index 0 is unused. Field 6 has no code and counts as a plain field. "X" is no known
        // kind.
        const char* codes[] = {"", "J", "E", "G", "R", "A", "", "X"};
        for (int k = 1; k <= 7; ++k) f->pnlSpezial(k)->setCaption(QString::fromLatin1(codes[k]));
        f->txtFrage(6)->setPlainText(QStringLiteral("geändert"));   // a plain field is refilled from the table
        PW::form().PWAntwort[6].clear();
        f->pnlSpezial(7)->setBackColor(farbe(1, 2, 3));            // "X": keeps its look
        PFIFFW::SpezialfelderZeichnen();

        // Expected values per field: panel background and text colour, box background, small
        // square colour, whether the frame shows and in which colour, and whether box text is
        // centred.
        struct Erwartet { int k; QColor panel, text, box, quadrat; bool rahmen; QColor rahmenFarbe; bool mitte; };
        // Joker is yellow, Ereignis orange with a blue frame, Glück green, R red, A blue with
        // yellow text, and a plain field button face with white boxes and no frame. Only Joker and
        // Ereignis centre their text.
        const Erwartet tabelle[] = {
            {1, farbe(255, 255, 0), farbe(0, 0, 0), farbe(255, 255, 223), farbe(255, 255, 0), true, farbe(239, 239, 0), true},
            {2, farbe(255, 127, 0), farbe(255, 255, 255), farbe(255, 239, 159), farbe(255, 159, 0), true, farbe(0, 0, 255), true},
            {3, farbe(0, 255, 0), farbe(0, 0, 0), farbe(223, 255, 223), farbe(0, 255, 0), true, farbe(0, 223, 0), false},
            {4, farbe(255, 0, 0), farbe(255, 255, 255), farbe(255, 231, 231), farbe(255, 0, 0), true, farbe(255, 0, 0), false},
            {5, farbe(0, 0, 255), farbe(255, 255, 0), farbe(231, 231, 255), farbe(95, 95, 255), true, farbe(0, 0, 255), false},
            {6, knopf(), farbe(0, 0, 0), farbe(255, 255, 255), farbe(255, 255, 255), false, {}, false},
        };
        for (const auto& e : tabelle) {
            QCOMPARE(f->pnlSpezial(e.k)->backColor(), e.panel);
            QCOMPARE(f->pnlSpezial(e.k)->foreColor(), e.text);
            QCOMPARE(PFIFFW::Hintergrund(f->txtFrage(e.k)), e.box);
            QCOMPARE(PFIFFW::Hintergrund(f->txtAntwort(e.k)), e.box);
            QCOMPARE(PFIFFW::Hintergrund(PFIFFW::MiniFeld(e.k)), e.quadrat);
            QCOMPARE(!f->shpFrage(e.k)->isHidden(), e.rahmen);
            if (e.rahmen) QCOMPARE(f->shpFrage(e.k)->borderColor(), e.rahmenFarbe);
            QCOMPARE(PFIFFW::Zentriert(f->txtFrage(e.k)), e.mitte);
            QCOMPARE(PFIFFW::Zentriert(f->txtAntwort(e.k)), e.mitte);
        }
        // The question box holds CRLF before the banner, while the answer box holds the banner
        // alone.
        QCOMPARE(PFIFFW::BoxText(f->txtFrage(1)), QStringLiteral("\r\n----- Joker ! -----"));
        QCOMPARE(f->txtAntwort(1)->toPlainText(), QStringLiteral("----- Joker ! -----"));
        QCOMPARE(PFIFFW::BoxText(f->txtFrage(2)), QStringLiteral("\r\n----- Ereignis ! -----"));
        // Glück keeps its question. The plain field 6 gets "Frage 6" back from the table,
        // replacing "geändert".
        QCOMPARE(f->txtFrage(3)->toPlainText(), QStringLiteral("Frage 3"));
        QCOMPARE(f->txtFrage(6)->toPlainText(), QStringLiteral("Frage 6"));
        QCOMPARE(f->txtAntwort(6)->toPlainText(), QString());    // white although the answer is empty
        // The unknown "X" field keeps both its own colour and its question.
        QCOMPARE(f->pnlSpezial(7)->backColor(), farbe(1, 2, 3));
        QCOMPARE(f->txtFrage(7)->toPlainText(), QStringLiteral("Frage 7"));

        // Frames off: none visible, whatever the kind.
        for (int aus : {0, 2}) {
            PW::einst().Rahmenfarbe = aus;
            PFIFFW::SpezialfelderZeichnen();
            for (int k = 1; k <= PW::FELDER; ++k) QVERIFY(f->shpFrage(k)->isHidden());
        }
    }

    void zeichnenLeererFelderUndEinzelfeld()
    {
        auto* f = oeffnen();
        fuellen(f);
        PW::einst().Rahmenfarbe = 1;
        // A question of spaces only counts as empty, so its boxes and square are painted button
        // face.
        PW::form().PWFrage[4] = QStringLiteral("   ");
        PFIFFW::SpezialfelderZeichnen();
        QCOMPARE(PFIFFW::Hintergrund(f->txtFrage(4)), knopf());
        QCOMPARE(PFIFFW::Hintergrund(f->txtAntwort(4)), knopf());
        QCOMPARE(PFIFFW::Hintergrund(PFIFFW::MiniFeld(4)), knopf());

        // While all boxes are being cleared, a Joker still gets its texts, plain boxes stay empty.
        f->pnlSpezial(9)->setCaption(QStringLiteral("J"));
        for (int k = 1; k <= PW::FELDER; ++k) {
            f->txtFrage(k)->clear();
            f->txtAntwort(k)->clear();
        }
        // FelderLeeren is set only around this one drawing and reset right after, so later
        // drawings are not affected.
        PW::einst().FelderLeeren = 1;
        PFIFFW::SpezialfelderZeichnen();
        PW::einst().FelderLeeren = 0;
        QCOMPARE(f->txtAntwort(9)->toPlainText(), QStringLiteral("----- Joker ! -----"));
        QVERIFY(PFIFFW::Zentriert(f->txtFrage(9)));
        QCOMPARE(f->txtFrage(10)->toPlainText(), QString());
        QCOMPARE(PFIFFW::Hintergrund(f->txtFrage(10)), knopf());

        // The single-field drawing frames Joker and Glück in their other shade and refills
        // the boxes from the tables; the next all-fields drawing changes the shade back.
        PW::form().FeldNr = 11;
        f->pnlSpezial(11)->setCaption(QStringLiteral("J"));
        PFIFFW::SpezialfeldZeichnen();
        // Joker is framed 223,223,0 when drawn alone and 239,239,0 in the all-fields drawing.
        // Glück below is framed 0,255,0 alone and 0,223,0 in the all-fields drawing.
        QCOMPARE(f->shpFrage(11)->borderColor(), farbe(223, 223, 0));
        PFIFFW::SpezialfelderZeichnen();
        QCOMPARE(f->shpFrage(11)->borderColor(), farbe(239, 239, 0));
        f->pnlSpezial(11)->setCaption(QStringLiteral("G"));
        PFIFFW::SpezialfeldZeichnen();
        QCOMPARE(f->shpFrage(11)->borderColor(), farbe(0, 255, 0));
        QCOMPARE(f->txtFrage(11)->toPlainText(), QStringLiteral("Frage 11"));
        QVERIFY(!PFIFFW::Zentriert(f->txtFrage(11)));
        PFIFFW::SpezialfelderZeichnen();
        QCOMPARE(f->shpFrage(11)->borderColor(), farbe(0, 223, 0));

        // A field number without a field changes nothing.
        PW::form().FeldNr = 0;
        PFIFFW::SpezialfeldZeichnen();
        // Slot 0 is not a field, and its table entry stays empty.
        PFIFFW::SpezialfeldMerken();
        QCOMPARE(PW::form().PWSpezial[0], QString());
    }

    // ---- Counting, points, removing --------------------------------------------------------

    void zaehlenUndPunktfelder()
    {
        auto* f = oeffnen();
        PW::regeln().PunkteJoker = 5;
        PW::regeln().FelderJoker = 1;   // more Jokers than allowed: counted, no message
        f->pnlSpezial(1)->setCaption(QStringLiteral("J"));
        f->pnlSpezial(12)->setCaption(QStringLiteral("J"));
        f->pnlSpezial(2)->setCaption(QStringLiteral("R"));
        f->pnlSpezial(4)->setCaption(QStringLiteral("A"));
        f->pnlSpezial(20)->setCaption(QStringLiteral("X"));
        f->pnlPunkte(20)->setCaption(QStringLiteral("alt"));
        // The indices of SpezialAnzahl, as the results show, are A 0, E 1, G 2, J 3 and R 4. Here
        // that gives A 1, J 2, R 1, and "X" is not counted. A Joker panel shows PunkteJoker, R
        // shows ".." in white on red, and A keeps its row points in its blue and yellow. "X"
        // leaves "alt".
        PFIFFW::SpezialfelderZaehlen();
        QCOMPARE(PW::regeln().SpezialAnzahl, (std::array<int, 6>{1, 0, 0, 2, 1, 0}));
        QCOMPARE(f->pnlPunkte(1)->caption(), QStringLiteral("5"));
        QCOMPARE(f->pnlPunkte(2)->caption(), QStringLiteral(".."));
        QCOMPARE(f->pnlPunkte(2)->backColor(), farbe(255, 0, 0));
        QCOMPARE(f->pnlPunkte(2)->foreColor(), farbe(255, 255, 255));
        QCOMPARE(f->pnlPunkte(4)->caption(), QStringLiteral("4"));
        QCOMPARE(f->pnlPunkte(4)->backColor(), farbe(0, 0, 255));
        QCOMPARE(f->pnlPunkte(4)->foreColor(), farbe(255, 255, 0));
        QCOMPARE(f->pnlPunkte(20)->caption(), QStringLiteral("alt"));
        QCOMPARE(DIALOG::gezeigt().size(), 0);

        // One field: its panel relabelled, counts taken from the whole board.
        f->pnlSpezial(1)->setCaption(QString());
        // Counted, but the one-field count relabels only field 1, so field 3 keeps its row points
        // "3".
        f->pnlSpezial(3)->setCaption(QStringLiteral("G"));   // not yet labelled
        PW::form().FeldNr = 1;
        PFIFFW::SpezialfeldZaehlen();
        // Field 1 loses its Joker, so it gets back its row point 1 and the button face.
        QCOMPARE(f->pnlPunkte(1)->caption(), QStringLiteral("1"));
        QCOMPARE(f->pnlPunkte(1)->backColor(), knopf());
        QCOMPARE(f->pnlPunkte(3)->caption(), QStringLiteral("3"));
        QCOMPARE(PW::regeln().SpezialAnzahl, (std::array<int, 6>{1, 0, 1, 1, 1, 0}));
    }

    void spezialfelderEntfernenUndZurueckholen()
    {
        auto* f = oeffnen();
        fuellen(f);
        PW::einst().Rahmenfarbe = 1;
        const char* codes[] = {"", "J", "E", "G", "A"};
        for (int k = 1; k <= 4; ++k) {
            f->pnlSpezial(k)->setCaption(QString::fromLatin1(codes[k]));
            PW::form().PWSpezial[k] = QString::fromLatin1(codes[k]);
        }
        // Count and draw first, so the removal has codes, colours, frames and banners to undo.
        PFIFFW::SpezialfelderZaehlen();
        PFIFFW::SpezialfelderZeichnen();
        PFIFFW::SpezialfelderLoeschen();
        // Removal leaves the board fully plain. Counts are zero, boxes white and not centred,
        // frames hidden, squares grey 192, and points follow rows again.
        QCOMPARE(PW::regeln().SpezialAnzahl, (std::array<int, 6>{}));
        for (int k = 1; k <= PW::FELDER; ++k) {
            QCOMPARE(f->pnlSpezial(k)->caption(), QString());
            QCOMPARE(PFIFFW::Hintergrund(f->txtFrage(k)), farbe(255, 255, 255));
            QVERIFY(!PFIFFW::Zentriert(f->txtFrage(k)));
            QVERIFY(f->shpFrage(k)->isHidden());
            QCOMPARE(PFIFFW::Hintergrund(PFIFFW::MiniFeld(k)), farbe(192, 192, 192));
            QCOMPARE(f->pnlPunkte(k)->caption(), QString::number((k - 1) % 5 + 1));
        }
        // The banner texts are cleared, ordinary questions stay, and the PWSpezial table still
        // holds the codes.
        QCOMPARE(f->txtFrage(1)->toPlainText(), QString());   // Joker and Ereignis texts gone
        QCOMPARE(f->txtAntwort(2)->toPlainText(), QString());
        QCOMPARE(f->txtFrage(3)->toPlainText(), QStringLiteral("Frage 3"));
        QCOMPARE(PW::form().PWSpezial[1], QStringLiteral("J"));

        // The panels, counts and banners are rebuilt from the PWSpezial table.
        PFIFFW::PWSpezialZeigen();
        QCOMPARE(f->pnlSpezial(4)->caption(), QStringLiteral("A"));
        QCOMPARE(PW::regeln().SpezialAnzahl, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
        QCOMPARE(f->txtAntwort(1)->toPlainText(), QStringLiteral("----- Joker ! -----"));
        PW::form().FeldNr = 4;
        f->pnlSpezial(4)->setCaption(QStringLiteral("R"));
        // SpezialfeldMerken copies the panel code of field FeldNr into the table.
        PFIFFW::SpezialfeldMerken();
        QCOMPARE(PW::form().PWSpezial[4], QStringLiteral("R"));
    }

    // ---- Layout rules ----------------------------------------------------------------------

    // Every questions-per-area and number-of-areas value: exactly the fields of the rules
    // are shown, the others are emptied; the headers outside are disabled.
    void layoutAlleKombinationen()
    {
        auto* f = oeffnen(1024, 768);
        // Both rules are switched on, so questions per area and number of areas both limit the
        // board.
        PW::regeln().RegelMaxFelder = 1;
        PW::regeln().RegelMaxWissen = 1;
        for (int fpw = 1; fpw <= 5; ++fpw) {
            for (int aw = 1; aw <= 6; ++aw) {
                fuellen(f);
                // Each header gets a name, so the test can see inactive headers fall back to
                // "Wissen".
                for (int c = 1; c <= 6; ++c) f->pnlWissen(c)->setCaption(QStringLiteral("Gebiet"));
                PW::form().FragenProWissen = fpw;
                PW::form().AnzahlWissen = aw;
                PFIFFW::BrettEinteilen();
                // The expected visibility, indexed by field number, for this combination with both
                // rules on.
                const auto soll = BRETT::SichtbareFelder(fpw, aw, 1, 1);
                for (int k = 1; k <= PW::FELDER; ++k) {
                    const QString wo = QStringLiteral("fpw %1 aw %2 field %3").arg(fpw).arg(aw).arg(k);
                    for (QWidget* w : {static_cast<QWidget*>(f->txtFrage(k)), static_cast<QWidget*>(f->txtAntwort(k)),
                                       static_cast<QWidget*>(f->pnlPunkte(k)), static_cast<QWidget*>(f->pnlSpezial(k))})
                        QVERIFY2(w->isHidden() == !soll[k], qPrintable(wo));
                    // Hidden fields lose their table question and answer box, and visible ones
                    // keep them.
                    QVERIFY2(PW::form().PWFrage[k].isEmpty() == !soll[k], qPrintable(wo));
                    QVERIFY2(f->txtAntwort(k)->toPlainText().isEmpty() == !soll[k], qPrintable(wo));
                }
                for (int c = 1; c <= 6; ++c) {
                    QCOMPARE(f->pnlWissen(c)->isEnabled(), c <= aw);
                    QVERIFY(!f->pnlWissen(c)->isHidden());
                    // Headers beyond the area count are disabled and renamed "Wissen" but stay
                    // visible.
                    QCOMPARE(f->pnlWissen(c)->caption(), c <= aw ? QStringLiteral("Gebiet") : QStringLiteral("Wissen"));
                }
            }
        }
        // Row 3 alone: fields 3, 8, ..., 28.
        PW::form().FragenProWissen = 1;
        PW::form().AnzahlWissen = 6;
        PFIFFW::BrettEinteilen();
        std::set<int> sichtbar;
        for (int k = 1; k <= PW::FELDER; ++k)
            if (!f->txtFrage(k)->isHidden()) sichtbar.insert(k);
        QCOMPARE(sichtbar, (std::set<int>{3, 8, 13, 18, 23, 28}));
    }

    // The clearing pass empties the boxes and tables of hidden fields and paints their
    // squares; colours, frames and counts wait for the next count and drawing.
    void leerenVerdeckterFelder()
    {
        auto* f = oeffnen();
        fuellen(f);
        PW::einst().Rahmenfarbe = 1;
        f->pnlSpezial(1)->setCaption(QStringLiteral("J"));
        f->pnlSpezial(3)->setCaption(QStringLiteral("J"));
        PW::form().PWSpezial[1] = PW::form().PWSpezial[3] = QStringLiteral("J");
        PFIFFW::SpezialfelderZaehlen();
        PFIFFW::SpezialfelderZeichnen();
        // J sits in fields 1 and 3, so the Joker count is 2.
        QCOMPARE(PW::regeln().SpezialAnzahl[PW::Joker], 2);

        PW::regeln().RegelMaxFelder = 1;
        PW::form().FragenProWissen = 1;
        // One question per area keeps only row 3, so fields 1 and 2 in each column are hidden and
        // emptied.
        PFIFFW::FragenfelderEinteilen();
        QVERIFY(f->txtFrage(1)->isHidden());
        QCOMPARE(f->pnlSpezial(1)->caption(), QString());
        QCOMPARE(PW::form().PWSpezial[1], QString());
        QCOMPARE(f->txtFrage(2)->toPlainText(), QString());
        QCOMPARE(PW::form().PWAntwort[2], QString());
        QCOMPARE(PFIFFW::Hintergrund(PFIFFW::MiniFeld(1)), knopf());
        QVERIFY(!f->shpFrage(1)->isHidden());                       // left for the next drawing
        QCOMPARE(f->pnlSpezial(1)->backColor(), farbe(255, 255, 0));
        QCOMPARE(PW::regeln().SpezialAnzahl[PW::Joker], 2);        // left for the next count
        QCOMPARE(f->pnlSpezial(3)->caption(), QStringLiteral("J")); // row 3 is kept
        QCOMPARE(f->txtFrage(8)->toPlainText(), QStringLiteral("Frage 8"));
        QCOMPARE(PW::form().PWPunkte[1], 1);

        // Applied as for an opened form: no frame or count of a hidden field is left.
        PFIFFW::BrettEinteilen();
        QVERIFY(f->shpFrage(1)->isHidden());
        QCOMPARE(f->pnlSpezial(1)->backColor(), knopf());
        // After the full layout only field 3's Joker is left, so the count is 1.
        QCOMPARE(PW::regeln().SpezialAnzahl[PW::Joker], 1);
        QVERIFY(!f->shpFrage(3)->isHidden());
    }

    void schalterAus()
    {
        auto* f = oeffnen();
        fuellen(f);
        PW::form().FragenProWissen = 2;
        PW::form().AnzahlWissen = 2;
        PW::regeln().RegelMaxWissen = 1;
        // Two areas hide column 3, fields 11 to 15, and disable header 3.
        PFIFFW::WissensgebieteEinteilen();
        QVERIFY(f->txtFrage(11)->isHidden());
        QVERIFY(!f->pnlWissen(3)->isEnabled());

        // Rows switch off: nothing is shown, hidden or emptied.
        PW::form().FragenProWissen = 1;
        // This test never switches the rows rule on, so these two passes leave every field as it
        // was.
        PFIFFW::FragenfelderEinteilen();
        PFIFFW::SpezialfelderEinteilen();
        QVERIFY(!f->txtFrage(1)->isHidden());
        QVERIFY(f->txtFrage(11)->isHidden());
        QCOMPARE(f->txtFrage(1)->toPlainText(), QStringLiteral("Frage 1"));

        // Areas switch off: headers enabled again, nothing shown again; hidden fields emptied.
        PW::regeln().RegelMaxWissen = 0;
        f->txtFrage(11)->setPlainText(QStringLiteral("wieder da"));
        // With the areas rule off, field 11 stays hidden and its retyped text is cleared.
        PFIFFW::WissensgebieteEinteilen();
        for (int c = 1; c <= 6; ++c) QVERIFY(f->pnlWissen(c)->isEnabled());
        QVERIFY(f->txtFrage(11)->isHidden());
        QCOMPARE(f->txtFrage(11)->toPlainText(), QString());
        PFIFFW::SpezialWissenEinteilen();
        QVERIFY(!f->pnlSpezial(1)->isHidden());

        // A layout for an opened form starts from the full board: a form with six areas
        // after one with two shows all columns and keeps their questions.
        PW::regeln().RegelMaxWissen = 1;
        PW::form().AnzahlWissen = 2;
        PFIFFW::BrettEinteilen();
        PW::form().AnzahlWissen = 6;
        fuellen(f);
        PFIFFW::BrettEinteilen();
        for (int k = 1; k <= PW::FELDER; ++k) QVERIFY(!f->txtFrage(k)->isHidden());
        QCOMPARE(PW::form().PWFrage[30], QStringLiteral("Frage 30"));
    }

    void markerUndGebietsnamen()
    {
        auto* f = oeffnen();
        PW::regeln().RegelMaxFelder = 1;
        PW::regeln().RegelMaxWissen = 1;
        // Four questions per area in five areas, with both rules on: row 3 markers such as field 3
        // and column 6 markers such as field 26 are hidden, while field 25 (column 5, row 5) is
        // kept.
        PW::form().FragenProWissen = 4;
        PW::form().AnzahlWissen = 5;
        PFIFFW::SpezialfelderEinteilen();
        PFIFFW::SpezialWissenEinteilen();
        QVERIFY(f->pnlSpezial(3)->isHidden());
        QVERIFY(f->pnlSpezial(26)->isHidden());
        QVERIFY(!f->pnlSpezial(25)->isHidden());
        // Only the markers are hidden, since the question boxes were not laid out here.
        QVERIFY(!f->txtFrage(3)->isHidden());   // markers alone
        PFIFFW::SpezialfelderAlleZeigen();
        QVERIFY(!f->pnlSpezial(26)->isHidden());

        // Area layout first, so header 6 is disabled before the names are cleared.
        PFIFFW::WissensgebieteEinteilen();
        PW::form().PWWissen[2] = QStringLiteral("Natur");
        f->pnlWissen(2)->setCaption(QStringLiteral("Natur"));
        // Clears every name from the table and sets each header back to "Wissen", without enabling
        // header 6.
        PFIFFW::WissenLoeschen();
        for (int c = 1; c <= 6; ++c) {
            QCOMPARE(PW::form().PWWissen[c], QString());
            QCOMPARE(f->pnlWissen(c)->caption(), QStringLiteral("Wissen"));
        }
        QVERIFY(!f->pnlWissen(6)->isEnabled());
    }

    // Board procedures open a closed editor first.
    void prozedurOeffnetEditor()
    {
        // The metrics are set by hand because oeffnen would open the editor itself.
        BILDSCHIRM::Metriken m;
        m.breitePx = 1280;
        m.hoehePx = 1024;
        BILDSCHIRM::setzeFuerTests(m);
        QVERIFY(!frmPWFragen::instanz());
        PFIFFW::SpezialfelderZaehlen();
        QVERIFY(frmPWFragen::instanz());
        // The editor opened by the count shows the loaded points, and field 5 is row 5.
        QCOMPARE(frmPWFragen::instanz()->pnlPunkte(5)->caption(), QStringLiteral("5"));
    }
};

// Creates the application and runs the test slots. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestQuizEditor)
#include "tst_frmPWFragen.moc"
