/*
 * Qt Test suite for the question-selection window frmAuswahl. It covers loading the area list from
 * the knowledge bank under ProgrammPfad, the size limits and layout, choosing area, sub-topic and
 * question, the frame animation, starting a drag, drops on the trash field, and stacking under
 * modal windows. Every test starts from init, which resets the shared state and points the program
 * path at the bundled data. Dialogs run in test mode: answers are queued with DIALOG::antworte and
 * each dialog shown is recorded for checking. cleanup closes everything and requires that no
 * window instance and no queued answer is left over.
 */
#include "testhilfen.h"
#include "core/zustand.h"
#include "files/frmAuswahl.h"
#include "forms/frmPWFragen.h"
#include "forms/quizformular.h"
#include "forms/frmWFFragen.h"
#include "platform/bildschirm.h"
#include "platform/steuerelemente.h"
#include "platform/tooltip.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/tips.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

using enum PW::Antwortcode;

using TESTHILFEN::aufraeumen;

// Selects the entry whose text matches exactly and emits activated by hand, as a user's choice
// would, because setCurrentIndex does not emit activated. A failed QVERIFY2 returns only from this
// helper, so the calling test records the failure and keeps running.
void waehle(QComboBox* c, const QString& text)
{
    const int i = c->findText(text, Qt::MatchExactly);
    QVERIFY2(i >= 0, qPrintable(text));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Unchecked index, so tests can pick a blank entry such as index 19.
void waehle(QComboBox* c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
}

using TESTHILFEN::darueber;
using TESTHILFEN::immerOben;
using TESTHILFEN::xprop;

// Visibility of frames picBlatt[1] to picBlatt[6] in order, so list element 0 is frame 1. Slot 0
// of picBlatt is never looked at.
QList<bool> sichtbar(frmAuswahl* w)
{
    QList<bool> s;
    for (int i = 1; i <= 6; ++i) s << !w->picBlatt[i]->isHidden();
    return s;
}

} // namespace

// m_dir lives as long as the test object, so files written by one test stay in place for later
// tests that also point ProgrammPfad at it.
class TestAuswahl : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // A QPointer, so cleanup sees null once the main window is gone and deletes only a window that
    // this test created.
    QPointer<frmMDI> m_mdi;

    // Creates any missing parent directories, then writes the bytes unchanged and truncated. The
    // test therefore controls the file's exact encoding and line endings.
    void schreiben(const QString& relativ, const QByteArray& bytes)
    {
        const QString pfad = m_dir.path() + QLatin1Char('/') + relativ;
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Stops Timer1 right after showing, so animation frames advance only on explicit Timer1_Timer
    // calls and counts stay predictable.
    frmAuswahl* offen()
    {
        auto* w = frmAuswahl::zeigen();
        w->Timer1->stop();   // the tests tick by hand
        return w;
    }

private slots:
    // A fixed 1024 x 768 screen keeps the centred position checked in laden deterministic.
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        BILDSCHIRM::Metriken m;
        m.breitePx = 1024;
        m.hoehePx = 768;
        BILDSCHIRM::setzeFuerTests(m);
    }

    // ProgrammPfad goes back to the bundled data for every test; tests that build their own bank
    // override it afterwards.
    void init()
    {
        PW::resetAll();
        PW::shell().ProgrammPfad = QStringLiteral(PW_DATA_SOURCE);
        DIALOG::leeren();
    }

    // The selection window closes first. FormularGeaendert is then zeroed so closing the editor
    // subwindows asks no save question, which would otherwise use up or miss a queued answer. The
    // final checks demand that the window instance is released and every queued answer was
    // consumed.
    void cleanup()
    {
        if (auto* w = frmAuswahl::instanz()) w->close();
        if (m_mdi) {
            // The form editors close without their save questions.
            PW::shell().FormularGeaendert = 0;
            for (auto* sub : m_mdi->mdiArea()->subWindowList()) sub->close();
            aufraeumen();
            delete m_mdi;
        }
        aufraeumen();
        QVERIFY(!frmAuswahl::instanz());
        QCOMPARE(DIALOG::offeneAntworten(), 0);
    }

    // ---- load, size and place -----------------------------------------------------------

    void laden()
    {
        // Seeded before opening, so the test can show that loading overwrites slot 1 of
        // Wissensliste.
        PW::datei().Wissensliste[1] = QStringLiteral("Andacht");   // handbook topics from before
        auto* w = offen();
        QCOMPARE(w->windowTitle(), QStringLiteral(" Fragen-Auswahl"));
        QVERIFY(w->isWindow());
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(w->property("Tag").toString(), QStringLiteral("flyingToolbar"));
        QVERIFY(!w->isModal());

        // Frame width 2*4*15 = 120 twips and height (8+19)*15 = 405 twips. The window is 1725-405
        // = 1320 twips high. x = (15360-(120+9525))/2 = 2857.5 twips, which centres the 9525-wide
        // window plus frame on the 1024-pixel screen.
        const int rb = PW::shell().RahmenBreite, rh = PW::shell().RahmenHoehe;
        QCOMPARE(rb, 2 * 4 * 15);
        QCOMPARE(rh, (2 * 4 + 19) * 15);
        QCOMPARE(w->height(), TW::px(1725 - rh));
        QCOMPARE(w->width(), TW::px(9525));
        QCOMPARE(w->pos(), QPoint(TW::px((1024 * 15 - (rb + 9525)) / 2.0), TW::px(600)));

        // The areas of the bank replace what another window had put in the list.
        QCOMPARE(w->cmbThemen->count(), 20);
        // Twenty slots: the first is "A-Z", trailing slots stay blank, and no entry is
        // preselected.
        QCOMPARE(w->cmbThemen->itemText(0), QStringLiteral("A-Z"));
        QCOMPARE(w->cmbThemen->itemText(19), QString());
        QCOMPARE(PW::datei().Wissensliste[1], QStringLiteral("A-Z"));
        QCOMPARE(w->cmbThemen->currentIndex(), -1);
        QCOMPARE(w->cmbUnter->count(), 0);
        QCOMPARE(w->cmbFrage->count(), 0);
        QCOMPARE(w->txtNr->text(), QStringLiteral("Nr."));
        QCOMPARE(w->txtAntwort->text(), QStringLiteral("Antwort"));
        QCOMPARE(w->txtPunkte->text(), QStringLiteral("P."));
        QCOMPARE(w->txtFrage->text(), frmAuswahl::FrageAnfang());
        QVERIFY(w->txtFrage->isReadOnly() && w->txtAntwort->isReadOnly());
        // All six frames share one rectangle, so showing one at a time animates in place.
        for (int i = 1; i <= 6; ++i) QCOMPARE(w->picBlatt[i]->geometry(), TW::rect(150, 420, 480, 480));

        // The shared tooltip now serves this window's twelve controls.
        auto* tip = SHELL::ToolTip();
        QCOMPARE(tip->owner(), w);
        QCOMPARE(tip->maxWidth(), 240);
        QCOMPARE(tip->tipText(w->cmdAbbruch), QStringLiteral("Auswahldialog ausblenden."));
        QVERIFY(tip->tipText(w->fraMuell).endsWith(QStringLiteral("gezogen werden.\r\n(Die Antwort wird automatisch mit gelöscht.)")));
        QVERIFY(!tip->tipText(w->txtFrage).isEmpty());
        QVERIFY(DIALOG::gezeigt().isEmpty());

        // Showing it again brings the same window forward, without a second load.
        waehle(w->cmbThemen, QStringLiteral("Natur"));
        QCOMPARE(frmAuswahl::zeigen(), w);
        QCOMPARE(w->cmbUnter->count(), 20);
    }

    // A width below the minimum clamps to an outer width of 6600 twips; a height change is
    // refused.
    void groesse()
    {
        auto* w = offen();
        const int rb = PW::shell().RahmenBreite;
        w->resize(TW::px(5000), w->height() + 30);
        QCOMPARE(w->width(), TW::px(6600 - rb));
        QCOMPARE(w->height(), TW::px(1725 - PW::shell().RahmenHoehe));
        // Outer width 8000: question list and box 5030 wide, close button at 7010.
        w->resize(TW::px(8000 - rb), w->height());
        QCOMPARE(w->cmbFrage->width(), TW::px(5030));
        QCOMPARE(w->txtFrage->width(), TW::px(5030));
        QCOMPARE(w->txtAntwort->width(), TW::px(3200));
        QCOMPARE(w->cmdAbbruch->x(), TW::px(7010));
        QCOMPARE(w->txtPunkte->x(), TW::px(6530));
        QCOMPARE(w->txtNr->geometry(), TW::rect(2805, 495, 375, 315));

        // The window system sizes the window itself (a window manager's maximise or tiling):
        // the limits hold as well, and the controls follow the width the window keeps.
        const int hoehe = TW::px(1725 - PW::shell().RahmenHoehe);
        // Three requests: narrower and shorter than allowed, wider and taller, and narrower and
        // slightly shorter. QTRY is needed because a resize from the window system arrives
        // asynchronously. The close button always sits 990 twips left of the outer width, e.g.
        // 8000-990 = 7010.
        for (const QSize wunsch : {QSize(TW::px(5000), 600), QSize(TW::px(10000), hoehe + 200), QSize(TW::px(3000), hoehe - 20)}) {
            w->windowHandle()->setGeometry(QRect(w->pos(), wunsch));
            QTRY_COMPARE(w->height(), hoehe);
            QTRY_COMPARE(w->width(), std::max(wunsch.width(), TW::px(6600 - rb)));
            QCOMPARE(w->cmdAbbruch->x(), TW::px(TW::twips(w->width()) + rb - 990));
        }
    }

    // ---- choosing ---------------------------------------------------------------------------

    void bankDurchsehen()
    {
        auto* w = offen();
        waehle(w->cmbThemen, QStringLiteral("Natur"));
        QCOMPARE(w->cmbUnter->count(), 20);
        QCOMPARE(w->cmbUnter->itemText(0), QStringLiteral("Himmel"));
        QCOMPARE(w->cmbUnter->itemText(19), QString());

        // Choosing a sub-topic fills the question list but leaves both text boxes empty until a
        // question is chosen.
        waehle(w->cmbUnter, QStringLiteral("Himmel"));
        QVERIFY(w->cmbFrage->count() >= 5);
        QCOMPARE(w->txtFrage->text(), QString());
        QCOMPARE(w->txtAntwort->text(), QString());
        waehle(w->cmbFrage, 2);
        QCOMPARE(w->txtFrage->text(), w->Fragen().Frage[2]);
        // The number shown is one-based: list index 2 shows "3".
        QCOMPARE(w->txtNr->text(), QStringLiteral("3"));
        QCOMPARE(w->txtAntwort->text(), w->Fragen().Antwort[2]);
        QCOMPARE(w->txtPunkte->text(), w->Fragen().Punkte[2]);

        // Another area refills the sub-topics; the questions stay until a sub-topic is chosen.
        const QString frage = w->txtFrage->text();
        waehle(w->cmbThemen, QStringLiteral("Wegfibel"));
        QCOMPARE(w->cmbUnter->itemText(11), QStringLiteral("Karte+Kompaß"));
        QCOMPARE(w->txtFrage->text(), frage);
        QVERIFY(w->cmbFrage->count() >= 5);
        waehle(w->cmbUnter, QStringLiteral("Erste Hilfe"));
        waehle(w->cmbFrage, 0);
        QCOMPARE(w->txtAntwort->text(), QStringLiteral("112"));   // comment lines skipped
        QVERIFY(DIALOG::gezeigt().isEmpty());

        // A blank sub-topic entry: the loader's notice, nothing listed.
        DIALOG::antworte(OK);
        waehle(w->cmbUnter, 19);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ich habe Probleme mit den Unterthemen zu\r\n[  ] !"));
        QCOMPARE(w->cmbFrage->count(), 0);
    }

    // Builds a tiny bank in the temporary directory. The area list is a header line followed by
    // area names, padded with blank lines. The area index names the area, then lists twenty quoted
    // sub-topic slots.
    void gleicheFragenUndKurzerSatz()
    {
        PW::shell().ProgrammPfad = m_dir.path();
        QByteArray liste = "Gebiete\r\nTiere\r\nBasteln\r\n";
        for (int n = 3; n <= 20; ++n) liste += "\r\n";
        schreiben(QStringLiteral("WISSEN/WISSEN.TXT"), liste);
        QByteArray index = "\"Tiere\"\r\n\"V\xf6gel\"\r\n";
        for (int n = 2; n <= 20; ++n) index += "\"\"\r\n";
        schreiben(QStringLiteral("WISSEN/TIERE/W_TIERE.TXT"), index);
        // A title line, then records of number, question, answer and points lines. The third
        // record stops after its question.
        schreiben(QStringLiteral("WISSEN/TIERE/TI_VOGEL.TXT"),
                  "V\xf6gel\r\n1\r\nWer singt?\r\nAmsel\r\n1\r\n2\r\nWer singt?\r\nDrossel\r\n2\r\n3\r\nLetzte\r\n");
        auto* w = offen();
        waehle(w->cmbThemen, QStringLiteral("Tiere"));
        waehle(w->cmbUnter, QStringLiteral("Vögel"));
        QCOMPARE(w->cmbFrage->count(), 3);
        // Two entries with the same question: the chosen one's answer shows.
        waehle(w->cmbFrage, 0);
        QCOMPARE(w->txtAntwort->text(), QStringLiteral("Amsel"));
        QCOMPARE(w->txtNr->text(), QStringLiteral("1"));
        waehle(w->cmbFrage, 1);
        QCOMPARE(w->txtAntwort->text(), QStringLiteral("Drossel"));
        // The last record was cut short after its question.
        waehle(w->cmbFrage, 2);
        QCOMPARE(w->txtFrage->text(), QStringLiteral("Letzte"));
        QCOMPARE(w->txtNr->text(), QStringLiteral("3"));
        QCOMPARE(w->txtAntwort->text(), QString());
        QCOMPARE(w->txtPunkte->text(), QString());

        // An area the bank does not know: its index is missing (notice), and choosing a
        // sub-topic under it loads nothing and says nothing.
        DIALOG::antworte(OK);
        // No directory for Basteln exists in the temporary bank, so exactly one notice appears and
        // the single queued OK covers it.
        waehle(w->cmbThemen, QStringLiteral("Basteln"));
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        waehle(w->cmbUnter, 0);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(w->cmbFrage->count(), 0);
        QCOMPARE(w->txtFrage->text(), QString());
        QCOMPARE(w->txtAntwort->text(), QString());
    }

    // ---- animation --------------------------------------------------------------------------

    void animation()
    {
        // The first tick at counter 0 shows nothing. Each of the next six shows only its own
        // frame, two more show none, and the counter ends at 7 after nine ticks in all.
        auto* w = offen();
        QCOMPARE(w->Timer1->interval(), 333);
        QCOMPARE(w->Blattzaehler, 0);
        const QList<bool> keins{false, false, false, false, false, false};
        w->Timer1_Timer();   // counter 0: nothing
        QCOMPARE(sichtbar(w), keins);
        for (int bild = 1; bild <= 6; ++bild) {
            w->Timer1_Timer();
            QList<bool> erwartet = keins;
            erwartet[bild - 1] = true;
            QCOMPARE(sichtbar(w), erwartet);
        }
        w->Timer1_Timer();
        QCOMPARE(sichtbar(w), keins);
        w->Timer1_Timer();
        QCOMPARE(sichtbar(w), keins);
        QCOMPARE(w->Blattzaehler, 7);
        // With the animation over, the trash field still shows its bin: dark pixels where the
        // frames stood.
        const QImage feld = w->fraMuell->grab(TW::rect(150, 420, 480, 480)).toImage();
        int dunkel = 0;
        for (int y = 0; y < feld.height(); ++y)
            for (int x = 0; x < feld.width(); ++x) dunkel += qGray(feld.pixel(x, y)) < 100;
        QVERIFY2(dunkel > 20, qPrintable(QString::number(dunkel)));
    }

    // ---- drag ---------------------------------------------------------------------------------

    void ziehen()
    {
        auto* w = offen();
        // Leftover drag values from an editor, so the test can see which ones a press overwrites.
        auto& z = PW::zieh();
        z.ZiehFormular = QStringLiteral("PWFragen");
        z.ZiehModus = 2;
        z.ZiehFeld = 17;
        // Any press starts a drag, also before a question is chosen: it carries the box's
        // first text.
        QTimer::singleShot(50, w, [w] { QTest::mouseRelease(w->txtFrage, Qt::LeftButton); });
        QTest::mousePress(w->txtFrage, Qt::LeftButton);
        QCOMPARE(z.ZiehFormular, QStringLiteral("Auswahl"));
        QCOMPARE(z.ZiehModus, 0);
        QCOMPARE(w->txtFrage->text(), frmAuswahl::FrageAnfang());

        z.ZiehFormular = QStringLiteral("PWFragen");
        z.ZiehModus = 2;
        waehle(w->cmbThemen, QStringLiteral("Natur"));
        waehle(w->cmbUnter, QStringLiteral("Wasser"));
        waehle(w->cmbFrage, 0);
        // The drag runs until the button is let go.
        QTimer::singleShot(50, w, [w] { QTest::mouseRelease(w->txtFrage, Qt::LeftButton); });
        // The right button with Shift starts the drag just as the left does.
        QTest::mousePress(w->txtFrage, Qt::RightButton, Qt::ShiftModifier);
        QCOMPARE(z.ZiehFormular, QStringLiteral("Auswahl"));
        QCOMPARE(z.ZiehModus, 0);
        // ZiehFeld keeps the leftover 17: a drag from this window does not touch the field number.
        QCOMPARE(z.ZiehFeld, 17);
    }

    // ---- trash --------------------------------------------------------------------------------

    void muellAusDerAuswahl()
    {
        auto* w = offen();
        // Counter set to 7 so the test can see whether the drop restarts the animation.
        w->Blattzaehler = 7;
        DIALOG::antworte(OK);
        PW::zieh().ZiehFormular = QStringLiteral("Auswahl");
        w->fraMuell_DragDrop();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const auto g = DIALOG::zuletzt();
        QCOMPARE(g.art, DIALOG::Art::Meldung);
        QCOMPARE(g.symbol, 5);
        QCOMPARE(g.text, QStringLiteral("Aus der Fragenauswahl kann ich so keine Fragen löschen."));
        QCOMPARE(g.nr, QStringLiteral("39"));
        QCOMPARE(g.knopf, QStringLiteral("Das sehe ich ein."));
        QCOMPARE(w->Blattzaehler, 7);   // the animation does not restart

        // Text dragged from outside the program is no question of ours: neither the trash
        // nor the window beneath takes it (the move over it is what a drag asks about).
        QMimeData fremd;
        fremd.setText(QStringLiteral("Text aus einem anderen Programm"));
        // Offers text from outside the program through a real enter, move and leave sequence; the
        // leave balances the enter.
        QDragEnterEvent hinein(QPoint(20, 40), Qt::CopyAction | Qt::LinkAction, &fremd, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->fraMuell, &hinein);
        // Passes if the enter is rejected or accepted only with IgnoreAction.
        QVERIFY(!hinein.isAccepted() || hinein.dropAction() == Qt::IgnoreAction);
        QDragMoveEvent darueber(QPoint(20, 40), Qt::CopyAction | Qt::LinkAction, &fremd, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->fraMuell, &darueber);
        QVERIFY(!darueber.isAccepted());
        QDragLeaveEvent hinaus;
        QCoreApplication::sendEvent(w->fraMuell, &hinaus);

        // Anything else: nothing at all.
        PW::zieh().ZiehFormular = QStringLiteral("Notiz");
        w->fraMuell_DragDrop();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
    }

    // Three drag sources, each answered with delete (Ja) or keep (Abbrechen). The store, "Ablage",
    // is reached as a PWFragen drag with field 0.
    void muellAusDenEditoren_data()
    {
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::newRow("Quiz Ja") << QStringLiteral("PWFragen") << Ja;
        QTest::newRow("Quiz Abbrechen") << QStringLiteral("PWFragen") << Abbrechen;
        QTest::newRow("Test Ja") << QStringLiteral("WFFragen") << Ja;
        QTest::newRow("Test Abbrechen") << QStringLiteral("WFFragen") << Abbrechen;
        QTest::newRow("Ablage Ja") << QStringLiteral("Ablage") << Ja;
        QTest::newRow("Ablage Abbrechen") << QStringLiteral("Ablage") << Abbrechen;
    }
    void muellAusDenEditoren()
    {
        QFETCH(QString, quelle);
        QFETCH(PW::Antwortcode, antwort);
        const bool loeschen = antwort != Abbrechen;
        // The editors open against a program path that holds just the area list and the WF index.
        PW::shell().ProgrammPfad = m_dir.path();
        QDir().mkpath(m_dir.path() + "/WISSEN/WF");
        QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WF/W_WF.TXT"), m_dir.path() + "/WISSEN/WF/W_WF.TXT");
        QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WISSEN.TXT"), m_dir.path() + "/WISSEN/WISSEN.TXT");

        auto* mdi = new frmMDI();
        m_mdi = mdi;
        // Adds frames named picJoker(1) to picJoker(FELDER) to the main window before any editor
        // opens.
        for (int k = 1; k <= PW::FELDER; ++k) {
            auto* q = new QFrame(mdi);
            q->setObjectName(QStringLiteral("picJoker(%1)").arg(k));
        }
        mdi->resize(1000, 900);
        mdi->show();
        auto* w = offen();
        w->Blattzaehler = 7;
        auto& z = PW::zieh();
        // Mode 1 is a move, yet it is deleted like any other drag.
        z.ZiehModus = 1;   // a move is deleted like any other drag
        QPlainTextEdit* frage = nullptr;
        QPlainTextEdit* antwortFeld = nullptr;
        QWidget* ablageF = mdi->control(QStringLiteral("pnlCopyF"));
        QWidget* ablageA = mdi->control(QStringLiteral("pnlCopyA"));
        QVERIFY(ablageF && ablageA);
        setzeSteuerText(ablageF, QStringLiteral("Abgelegte Frage"));
        setzeSteuerText(ablageA, QStringLiteral("Abgelegte Antwort"));

        if (quelle == QStringLiteral("PWFragen")) {
            frmPWFragen* f = frmPWFragen::holen();
            // The special code is set both in the form table and on the panel, so the later check
            // can show it survives a deletion.
            PW::form().PWSpezial[12] = QStringLiteral("G");
            f->pnlSpezial(12)->setCaption(QStringLiteral("G"));
            frage = f->txtFrage(12);
            antwortFeld = f->txtAntwort(12);
            z.ZiehFormular = quelle;
            z.ZiehFeld = 12;
        } else if (quelle == QStringLiteral("WFFragen")) {
            frmWFFragen* f = frmWFFragen::holen();
            frage = f->txtFrage[4];
            antwortFeld = f->txtAntwort[4];
            PW::form().WFPunkte[4] = 5;
            setzeSteuerText(f->pnlPunkte[4], QStringLiteral("5"));
            z.ZiehFormular = quelle;
            z.ZiehFeld = 4;
        } else {
            z.ZiehFormular = QStringLiteral("PWFragen");
            z.ZiehFeld = 0;
        }
        if (frage) {
            frage->setPlainText(QStringLiteral("Wie heißt der Knoten?"));
            antwortFeld->setPlainText(QStringLiteral("Palstek"));
        }
        // The change flag and the dialog record are reset after setup, so only the delete question
        // and the drop's own change are measured.
        PW::shell().FormularGeaendert = 0;
        DIALOG::leeren();

        DIALOG::antworte(antwort);
        w->fraMuell_DragDrop();
        const auto g = DIALOG::zuletzt();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(g.art, DIALOG::Art::Nachricht);
        QCOMPARE(g.symbol, 1);
        QCOMPARE(g.titel, QStringLiteral("Frage und Antwort löschen"));
        QCOMPARE(g.text, QStringLiteral("Soll ich die Frage und Antwort wirklich löschen ?"));
        QCOMPARE(g.knoepfe, PW::Knopfsatz::JaAbbrechen);
        QCOMPARE(g.nr, QStringLiteral("1111"));

        // A deletion restarts the animation by setting the counter to 0; keeping leaves it at 7.
        QCOMPARE(w->Blattzaehler, loeschen ? 0 : 7);
        // Editor fields are cleared and the form is marked changed, while the store panel is left
        // alone. For the store, its panels are cleared instead.
        if (frage) {
            QCOMPARE(frage->toPlainText().isEmpty(), loeschen);
            QCOMPARE(antwortFeld->toPlainText().isEmpty(), loeschen);
            QCOMPARE(PW::shell().FormularGeaendert, loeschen ? 1 : 0);
            QCOMPARE(steuerText(ablageF), QStringLiteral("Abgelegte Frage"));
        } else {
            QCOMPARE(steuerText(ablageF).isEmpty(), loeschen);
            QCOMPARE(steuerText(ablageA).isEmpty(), loeschen);
            QVERIFY(!frmPWFragen::instanz());   // no editor is opened for the store
        }
        if (quelle == QStringLiteral("PWFragen") && loeschen) {
            QCOMPARE(PW::form().PWFrage[12], QString());   // collected into the tables
            QCOMPARE(PW::form().PWSpezial[12], QStringLiteral("G"));   // the code stays
        }
        if (quelle == QStringLiteral("WFFragen")) {
            QCOMPARE(PW::form().WFPunkte[4], 5);   // the points stay
            if (loeschen) QCOMPARE(PW::form().WFFrage[4], QString());
        }

    }

    // A field of an editor that is no longer open: nothing is asked, nothing deleted.
    void muellOhneEditor()
    {
        // No editor was ever opened in this test, so both drops find no field and show no dialog.
        auto* w = offen();
        PW::zieh().ZiehFormular = QStringLiteral("PWFragen");
        PW::zieh().ZiehFeld = 3;
        w->fraMuell_DragDrop();
        PW::zieh().ZiehFormular = QStringLiteral("WFFragen");
        w->fraMuell_DragDrop();
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QVERIFY(!frmPWFragen::instanz() && !frmWFFragen::instanz());
    }

    // ---- modal windows above it ---------------------------------------------------------------

    // With the window up, on top of the others, a modal window of the program comes up above
    // it, whichever window opened it: the file dialog to save the quiz form under a name, a
    // notice, the modal rule presets and the printer set-up, each from the quiz editor's keys
    // and menu. Once the modal window is gone, the window is on top again.
    void modalesFensterDarueber_data()
    {
        // Class names matched against the modal window that appears; "QPrintDialog" is the Qt
        // printer set-up.
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Speichern unter") << "frmDatei";
        QTest::newRow("Meldung") << "frmMeldung";
        QTest::newRow("Vorgaben") << "frmIni";
        QTest::newRow("Drucker einrichten") << "QPrintDialog";
    }
    void modalesFensterDarueber()
    {
        // This test needs a real window manager, so under offscreen it only runs through
        // modalesFensterAufEigenemBildschirm.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Runs on a virtual screen with a window manager, started by modalesFensterAufEigenemBildschirm.");
        QFETCH(QString, fenster);
        m_mdi = new frmMDI();
        m_mdi->resize(1280, 1000);
        m_mdi->show();
        QVERIFY(QTest::qWaitForWindowActive(m_mdi));
        // Ja is queued for the question that creating a new quiz form raises; the record is then
        // cleared.
        DIALOG::antworte(Ja);
        PFIFFW::NeuesPWFormular();
        DIALOG::leeren();
        frmPWFragen* editor = frmPWFragen::instanz();
        QVERIFY(editor);

        frmAuswahl* auswahl = frmAuswahl::zeigen();
        // Long timeouts leave time for a window manager that restacks slowly.
        QTRY_VERIFY_WITH_TIMEOUT(darueber(auswahl, m_mdi) && immerOben(auswahl), 60000);
        // Back in the editor, as after a click into it.
        m_mdi->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget*>(m_mdi), 60000);
        editor->txtFrage(1)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor->txtFrage(1)));

        bool oben = false;
        bool auswahlDa = false;
        QString stapel;
        // The first callback runs when the matching modal window appears. It waits up to 20 s for
        // it to rise above the selection window and notes whether that window is still visible. It
        // then captures the X stacking list and window ids for the failure report, and closes the
        // modal window with Escape.
        TESTHILFEN::ModalesFenster modal(
            [&](QWidget* w) {
                oben = QTest::qWaitFor([&] { return darueber(w, auswahl); }, 20000);
                auswahlDa = auswahl->isVisible();
                // For the report: the windows bottom to top, and which is which.
                stapel = xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")})
                    + QStringLiteral("modal %1, Auswahl %2, Hauptfenster %3")
                          .arg(w->winId(), 0, 16)
                          .arg(auswahl->winId(), 0, 16)
                          .arg(m_mdi->winId(), 0, 16);
                TESTHILFEN::ModalesFenster::beenden(w, QStringLiteral("escape"));
            },
            [&fenster](QWidget* w) { return QLatin1String(w->metaObject()->className()) == fenster; });
        QWidget* box = editor->txtFrage(1);
        if (fenster == QLatin1String("frmDatei")) {
            // DIALOG::echtZeigen is called for this kind of dialog, so the modal window the
            // watcher waits for can appear.
            DIALOG::echtZeigen(DIALOG::Art::Datei);
            QTest::keyClick(box, Qt::Key_U, Qt::ControlModifier);
        } else if (fenster == QLatin1String("frmMeldung")) {
            DIALOG::echtZeigen(DIALOG::Art::Meldung);
            QTest::keyClick(box, Qt::Key_F1);
        } else if (fenster == QLatin1String("frmIni")) {
            DIALOG::antworte(Ja);   // Escape asks before the presets are dropped
            editor->findChild<QAction*>(QStringLiteral("mVorgaben"))->trigger();
        } else {
            // No print service runs here and no queue is chosen: the set-up opens at once.
            DIALOG::echtZeigen(DIALOG::Art::Sonstig);
            QTest::keyClick(box, Qt::Key_E, Qt::ControlModifier);
        }
        // The watcher saw the expected class, and the window did not remain after Escape.
        QCOMPARE(modal.klasse, fenster.toLatin1());
        QVERIFY(!modal.blieb);
        QVERIFY(auswahlDa);
        QVERIFY2(oben, qPrintable(stapel));
        // Once the modal window is gone, the selection window must be above the main window and on
        // top again.
        QTRY_VERIFY_WITH_TIMEOUT(darueber(auswahl, m_mdi) && immerOben(auswahl), 60000);
    }

    void modalesFensterAufEigenemBildschirm()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("Started from the offscreen run only.");
        QByteArray ausgabe;
        // Runs the program again with just modalesFensterDarueber on its own virtual screen. A
        // return code of -1 means that screen could not start, and the child's output is printed
        // only on failure.
        const int rc = TESTHILFEN::aufEigenemBildschirm({QStringLiteral("modalesFensterDarueber")}, ausgabe, true);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) with a window manager (icewm) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
    }

    // ---- single instance ----------------------------------------------------------------------

    void einzigeInstanz()
    {
        // Reading the answer box of a window that is not open creates it without showing it.
        auto* w = frmAuswahl::holen();
        // Unlike offen, holen leaves Timer1 running, and the window stays hidden until zeigen.
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->txtAntwort->text(), QStringLiteral("Antwort"));
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(frmAuswahl::zeigen(), w);
        QVERIFY(w->isVisible());
        waehle(w->cmbThemen, QStringLiteral("Natur"));

        // Closed by its button: released; the next one starts afresh.
        w->cmdAbbruch->click();
        aufraeumen();
        QVERIFY(!frmAuswahl::instanz());
        auto* neu = offen();
        QCOMPARE(neu->cmbUnter->count(), 0);
        QCOMPARE(neu->Blattzaehler, 0);
    }
};

QTEST_MAIN(TestAuswahl)
#include "tst_frmAuswahl.moc"
