#include "testhilfen.h"
#include "core/brett.h"
#include "core/einstellungsdatei.h"
#include "core/fehler.h"
#include "core/formulardatei.h"
#include "core/grenzen.h"
#include "core/zustand.h"
#include "forms/frmIni.h"
#include "forms/frmPWFragen.h"
#include "forms/pfiffw.h"
#include "platform/bildschirm.h"
#include "platform/spinbutton.h"
#include "platform/sstab.h"
#include "platform/steuerelemente.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/tips.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using enum PW::Antwortcode;

using Arten = std::array<int, PW::ARTEN>;

namespace {
using TESTHILFEN::aufraeumen;

using TESTHILFEN::schreibe;

Arten felder()
{
    const auto& r = PW::regeln();
    return {r.FelderAktion, r.FelderEreignis, r.FelderGlueck, r.FelderJoker, r.FelderRisiko};
}
Arten punkte()
{
    const auto& r = PW::regeln();
    return {r.PunkteAktion, r.PunkteEreignis, r.PunkteGlueck, r.PunkteJoker, r.PunkteRisiko};
}

// Rule values of a form under way: points and counts, presets, a 6 × 3 board.
void regelnSetzen()
{
    auto& r = PW::regeln();
    r.PunkteAktion = 4, r.PunkteEreignis = 10, r.PunkteGlueck = 8, r.PunkteJoker = 5, r.PunkteRisiko = 1;
    r.FelderAktion = 1, r.FelderEreignis = 2, r.FelderGlueck = 2, r.FelderJoker = 3, r.FelderRisiko = 0;
    r.PunkteAktionV = 5, r.PunkteEreignisV = 10, r.PunkteGlueckV = 10, r.PunkteJokerV = 5, r.PunkteRisikoV = 0;
    r.FelderAktionV = 2, r.FelderEreignisV = 2, r.FelderGlueckV = 2, r.FelderJokerV = 4, r.FelderRisikoV = 2;
    r.RegelMaxFelder = 1;
    auto& f = PW::form();
    f.AnzahlWissen = 6, f.FragenProWissen = 3, f.FragenGesamt = 18;
}

} // namespace

class TestFrmIni : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    frmMDI* m_mdi = nullptr;

    frmPWFragen* editorOeffnen()
    {
        auto* f = frmPWFragen::holen();
        for (int k = 1; k <= PW::FELDER; ++k) {
            PW::form().PWFrage[k] = QStringLiteral("Frage %1").arg(k);
            f->txtFrage(k)->setPlainText(PW::form().PWFrage[k]);
        }
        PW::shell().FormularGeaendert = 0;
        return f;
    }

    void editorZu()
    {
        if (auto* f = frmPWFragen::instanz()) {
            PW::shell().FormularGeaendert = 0;
            f->unterfenster()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    frmIni* dialog()
    {
        frmIni::zeigen(false);
        auto* d = frmIni::instanz();
        if (d && !QTest::qWaitForWindowExposed(d)) qWarning("Vorgaben: nicht gezeigt");
        return d;
    }

    QString iniPfad() const { return m_ordner.path() + QStringLiteral("/CONFIG/Pfiffwerk.INI"); }

    // The main window, which reads the settings file as it loads.
    void hauptfensterLaden()
    {
        m_mdi = new frmMDI();
        for (int k = 1; k <= PW::FELDER; ++k) {
            auto* q = new QFrame(m_mdi);
            q->setObjectName(QStringLiteral("picJoker(%1)").arg(k));
        }
        m_mdi->resize(1280, 1000);
        m_mdi->show();
    }

    // One click on the upper or lower half of a spin button of the dialog.
    static void drehen(frmIni* d, const QString& name, bool hoch)
    {
        auto* spin = d->findChild<SpinButton*>(name);
        QVERIFY(spin && spin->isVisible());
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, hoch ? 2 : spin->height() - 3));
    }

private slots:
    void initTestCase() { DIALOG::testbetrieb(true); }

    void init()
    {
        PW::resetAll();
        DIALOG::leeren();
        PW::shell().ProgrammPfad = m_ordner.path();
        // a fresh program folder with the area list only
        QDir(m_ordner.path()).removeRecursively();
        QDir().mkpath(m_ordner.path() + QStringLiteral("/WISSEN"));
        QByteArray liste = "Gebiete\r\n";
        for (int n = 1; n <= 20; ++n) liste += "Gebiet " + QByteArray::number(n) + "\r\n";
        schreibe(m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT"), liste);
        BILDSCHIRM::Metriken m;
        m.breitePx = 1280;
        m.hoehePx = 1024;
        BILDSCHIRM::setzeFuerTests(m);
        hauptfensterLaden();
        DIALOG::leeren();
    }

    void cleanup()
    {
        if (auto* d = frmIni::instanz()) {
            d->close();
            aufraeumen();
        }
        editorZu();
        delete m_mdi;
        m_mdi = nullptr;
        BILDSCHIRM::reset();
        QCOMPARE(DIALOG::offeneAntworten(), 0);
    }

    // ---- Window and load ------------------------------------------------------------------

    void ladenZeigtWerteUndSeite3()
    {
        regelnSetzen();
        PW::einst().FeldAbstand = 1.5f;
        PW::einst().DruckJoker = 1;
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        editorOeffnen();   // FormularFarbe 0 becomes 7 here
        auto* d = dialog();
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral(" Vorgaben"));
        QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(d->size(), QSize(389, 280));
        QCOMPARE(d->tabIni->size(), QSize(383, 210));
        QCOMPARE(d->tabIni->count(), 6);
        const QStringList titel = {QStringLiteral(" Spezialfelder"), QStringLiteral(" Formular  "),
                                   QStringLiteral(" Farben "),       QStringLiteral(" Standardvorgaben"),
                                   QStringLiteral(" Datei/Drucken"), QStringLiteral(" Spielregeln")};
        for (int k = 0; k < 6; ++k) QCOMPARE(d->tabIni->tabText(k), titel[k]);

        // current values with a blank before the digits, presets too
        QCOMPARE(d->pnlPunkte[1]->caption(), QStringLiteral(" 10"));
        QCOMPARE(d->pnlFelder[3]->caption(), QStringLiteral(" 3"));
        QCOMPARE(d->pnlPunkteV[0]->caption(), QStringLiteral(" 5"));
        QCOMPARE(d->pnlFelderV[3]->caption(), QStringLiteral(" 4"));
        QCOMPARE(d->pnlFragenPW->caption(), QStringLiteral("18"));
        QCOMPARE(d->pnlFragenPWF->caption(), QStringLiteral("3"));
        QCOMPARE(d->pnlFragenPWW->caption(), QStringLiteral("6"));
        QVERIFY(d->optZwischen[2]->isChecked());
        QVERIFY(d->optDrucken[1]->isChecked());
        QVERIFY(!d->imgPapier[1]->isHidden());
        QVERIFY(d->chkJoker->isChecked());
        QVERIFY(d->chkMaxFelder->isChecked());
        QVERIFY(d->optFarbe[7]->isChecked());
        QCOMPARE(d->Farbwahl(), 7);
        QVERIFY(d->spnFelder[0]->isEnabled());
        QVERIFY(!d->spnPunkte[0]->isEnabled());
        QVERIFY(!d->spnFelderV[0]->isEnabled());
        QCOMPARE(PW::zieh().IniLaedt, 0);

        // page 3 with its buttons
        QCOMPARE(d->tabIni->currentIndex(), 3);
        QCOMPARE(d->sichtbareSeite(), 3);
        QVERIFY(!d->cmdStandard->isEnabled());
        QVERIFY(!d->cmdStandard2->isEnabled());
        for (QWidget* w : {d->cmdIniLaden, d->cmdIniSpeichern, d->cmdAbsolut, d->cmdNull, d->cmdFragenPlus,
                           d->cmdWissenMinus})
            QVERIFY(w->isEnabled());
        QCOMPARE(SHELL::ToolTip()->owner(), d);
        QCOMPARE(SHELL::ToolTip()->tipText(d->cmdEinOK), QStringLiteral("Einstellungen übernehmen und Dialogbox verlassen."));
        QCOMPARE(DIALOG::gezeigt().size(), 0);
    }

    // The tool bar follows the page; cmdNull zeroes what the page's spin buttons step.
    void seitenUndNull()
    {
        regelnSetzen();
        editorOeffnen();
        auto* d = dialog();
        d->tabIni->setCurrentIndex(1);
        d->tabIni_MouseMove();
        for (QWidget* w : {static_cast<QWidget*>(d->cmdStandard), static_cast<QWidget*>(d->cmdNull),
                           static_cast<QWidget*>(d->cmdIniLaden), static_cast<QWidget*>(d->cmdFragenMinus),
                           static_cast<QWidget*>(d->pnlFragenPW)})
            QVERIFY(!w->isEnabled());
        for (QWidget* w : {static_cast<QWidget*>(d->cmdEinOK), static_cast<QWidget*>(d->cmdAbbrechen),
                           static_cast<QWidget*>(d->cmdHilfe)})
            QVERIFY(w->isEnabled());
        QVERIFY(d->lblFragenPW->isHidden());
        d->cmdNull_Click();   // nothing on page 1
        QCOMPARE(DIALOG::gezeigt().size(), 0);

        // Chosen with the keyboard, page 0 shows its panel at once; the buttons follow the
        // page when the mouse next moves over the tabs.
        QTest::keyClick(d->tabIni, Qt::Key_Left);
        QCOMPARE(d->tabIni->currentIndex(), 0);
        QVERIFY(!d->pnlIni[0]->isHidden());
        QVERIFY(d->pnlIni[1]->isHidden());
        QVERIFY(!d->cmdStandard->isEnabled());
        const QPoint ueber = d->tabIni->tabRect(2).center();
        QMouseEvent bewegt(QEvent::MouseMove, ueber, d->tabIni->mapToGlobal(ueber), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(d->tabIni, &bewegt);
        QVERIFY(d->cmdStandard->isEnabled());
        QVERIFY(!d->cmdAbsolut->isEnabled());
        QVERIFY(!d->lblFragenPW->isHidden());
        DIALOG::antworte(OK);
        d->cmdNull_Click();
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Spezialfelder auf 0 setzen"));
        QCOMPARE(PW::regeln().SpezialFelder, (Arten{0, 0, 0, 0, 0}));
        QCOMPARE(d->pnlFelder[2]->caption(), QStringLiteral(" 0"));
        QCOMPARE(PW::regeln().SpezialPunkteV, (Arten{5, 10, 10, 5, 0}));

        d->tabIni->setCurrentIndex(3);
        DIALOG::antworte(Abbrechen);   // Abbrechen changes nothing
        d->cmdNull_Click();
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Vorgaben auf 0 setzen"));
        QCOMPARE(PW::regeln().SpezialPunkteV, (Arten{5, 10, 10, 5, 0}));
    }

    // ---- OK and Cancel --------------------------------------------------------------------

    // Stepping the Joker count, the preset points and the questions per area, then leaving
    // the dialog by each of its ways.
    void okUndAbbrechen_data()
    {
        QTest::addColumn<int>("weg");   // 0 OK, 1 Cancel confirmed, 2 Cancel withdrawn, 3 close box
        QTest::addColumn<bool>("offen");
        QTest::addColumn<int>("FelderJoker");
        QTest::addColumn<int>("PunkteAktionV");
        QTest::addColumn<int>("FragenProWissen");
        QTest::addColumn<int>("FragenGesamt");
        QTest::addColumn<bool>("brettGeleert");
        QTest::addColumn<int>("geaendert");
        QTest::addColumn<int>("FormularFarbe");
        QTest::newRow("OK") << 0 << false << 4 << 6 << 2 << 12 << true << 1 << 2;
        QTest::newRow("Abbrechen, Ja") << 1 << false << 3 << 5 << 3 << 18 << false << 1 << 7;
        QTest::newRow("Abbrechen, Abbrechen") << 2 << true << 3 << 5 << 2 << 12 << false << 0 << 7;
        QTest::newRow("Schließfeld") << 3 << false << 3 << 5 << 2 << 12 << false << 0 << 7;
    }
    void okUndAbbrechen()
    {
        QFETCH(int, weg);
        regelnSetzen();
        PW::einst().FeldAbstand = 0;
        auto* editor = editorOeffnen();
        auto* d = dialog();
        QPointer<frmIni> p = d;

        d->spnFelder_SpinUp(3);
        QCOMPARE(d->pnlFelder[3]->caption(), QStringLiteral("4"));
        d->spnPunkteV_SpinUp(0);
        d->optZwischen[2]->click();
        d->optFarbe[2]->click();
        DIALOG::antworte(OK);
        d->cmdFragenMinus_Click();
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Fragen pro Wissensgebiet"));
        QCOMPARE(PW::form().FragenProWissen, 2);
        QCOMPARE(d->pnlFragenPW->caption(), QStringLiteral("12"));
        QVERIFY(!editor->txtFrage(1)->toPlainText().isEmpty());   // the board waits for OK

        switch (weg) {
        case 0: d->cmdEinOK_Click(); break;
        case 1: DIALOG::antworte(Ja); d->cmdAbbrechen_Click(); break;
        case 2: DIALOG::antworte(Abbrechen); d->cmdAbbrechen_Click(); break;
        default: d->close(); break;
        }
        aufraeumen();
        if (weg == 1 || weg == 2) QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Vorgaben für Pfiffwerk"));
        QTEST(!p.isNull(), "offen");
        QTEST(PW::regeln().FelderJoker, "FelderJoker");
        QTEST(PW::regeln().PunkteAktionV, "PunkteAktionV");
        QTEST(PW::form().FragenProWissen, "FragenProWissen");
        QTEST(PW::form().FragenGesamt, "FragenGesamt");
        QTEST(PW::shell().FormularGeaendert, "geaendert");
        QTEST(PW::einst().FormularFarbe, "FormularFarbe");
        QCOMPARE(PW::einst().FeldAbstand, 1.5f);   // options stay whatever the way out
        QFETCH(bool, brettGeleert);
        // Rows 1, 3 and 5 are cleared and hidden only by OK (2 questions per area).
        for (int k : {1, 3, 5, 28}) {
            QCOMPARE(editor->txtFrage(k)->isHidden(), brettGeleert);
            QCOMPARE(editor->txtFrage(k)->toPlainText().isEmpty(), brettGeleert);
        }
        QVERIFY(!editor->txtFrage(2)->isHidden());
        QCOMPARE(editor->txtFrage(2)->toPlainText(), QStringLiteral("Frage 2"));
        if (weg == 0) {
            // the editor's tips are back, with the new allowed counts
            QCOMPARE(SHELL::ToolTip()->owner(), editor);
            QCOMPARE(SHELL::ToolTip()->tipText(editor->pnlSpezial(2)), BRETT::SpezialTip(PW::regeln()));
            QCOMPARE(punkte(), (Arten{4, 10, 8, 5, 1}));
        }
    }

    // A repaint after a question does not move the values Cancel brings back.
    void abbrechenNachFrageUndNeuzeichnen()
    {
        regelnSetzen();
        editorOeffnen();
        auto* d = dialog();
        DIALOG::antworte(OK);
        d->cmdFragenPlus_Click();
        d->chkMaxSpezial->click();
        d->Form_Paint();
        QCOMPARE(PW::form().FragenProWissen, 4);
        DIALOG::antworte(Ja);
        d->cmdAbbrechen_Click();
        QCOMPARE(PW::form().FragenProWissen, 3);
        QCOMPARE(PW::form().AnzahlWissen, 6);
        QCOMPARE(PW::form().FragenGesamt, 18);
        QCOMPARE(PW::regeln().RegelMaxSpezial, 0);
        QCOMPARE(PW::regeln().RegelMaxFelder, 1);
    }

    // A chooser left open while OK lays the board out anew: on a field or column that left
    // the board it closes and the field takes no code; on a field that stays it stays open.
    void auswahlUeberOkHinweg_data()
    {
        QTest::addColumn<QString>("oeffner");
        QTest::addColumn<bool>("spalten");   // fewer areas, else fewer questions per area
        QTest::addColumn<int>("feld");        // field whose marker opened, or the column
        QTest::addColumn<bool>("bleibt");
        QTest::newRow("Spezialfeld, Zeile weg") << "pnlSpezial(13)" << false << 13 << false;
        QTest::newRow("Spezialfeld, Spalte weg") << "pnlSpezial(30)" << true << 30 << false;
        QTest::newRow("Wissensgebiet, Spalte weg") << "pnlWissen(6)" << true << 6 << false;
        QTest::newRow("Spezialfeld bleibt") << "pnlSpezial(12)" << false << 12 << true;
    }
    void auswahlUeberOkHinweg()
    {
        QFETCH(QString, oeffner);
        QFETCH(bool, spalten);
        QFETCH(int, feld);
        QFETCH(bool, bleibt);
        regelnSetzen();
        auto& F = PW::form();
        F.FragenProWissen = 5, F.AnzahlWissen = 6, F.FragenGesamt = 30;
        PW::regeln().RegelMaxWissen = 1;
        auto* f = editorOeffnen();
        const bool wissen = oeffner.startsWith(QLatin1String("pnlWissen"));
        QComboBox* liste = wissen ? f->cmbWissen : f->cmbSpezial;
        QTest::mouseClick(f->findChild<QWidget*>(oeffner), Qt::LeftButton);
        QVERIFY(liste->isVisible());

        auto* d = dialog();
        DIALOG::antworte(OK);
        spalten ? d->cmdWissenMinus->click() : d->cmdFragenMinus->click();
        QTest::mouseClick(d->cmdEinOK, Qt::LeftButton);
        aufraeumen();
        QVERIFY(!frmIni::instanz());

        if (wissen) {
            QVERIFY(liste->isHidden());
            QVERIFY(f->pnlWissen(feld)->isVisible() && !f->pnlWissen(feld)->isEnabled());
            emit liste->activated(3);   // a pick that arrives all the same
            QCOMPARE(f->pnlWissen(feld)->caption(), QStringLiteral("Wissen"));
            return;
        }
        QCOMPARE(liste->isVisible(), bleibt);
        QCOMPARE(f->pnlSpezial(feld)->isHidden(), true);   // under the chooser, or off the board
        PW::shell().FormularGeaendert = 0;
        emit liste->activated(1);   // "J  Joker"
        const QString code = bleibt ? QStringLiteral("J") : QString();
        QCOMPARE(F.PWSpezial[feld], code);
        QCOMPARE(f->pnlSpezial(feld)->caption(), code);
        QCOMPARE(f->pnlSpezial(feld)->isVisible(), bleibt);
        QCOMPARE(PW::regeln().SpezialAnzahl[3], bleibt ? 1 : 0);
        QCOMPARE(PW::shell().FormularGeaendert, bleibt ? 1 : 0);
    }

    // Without an open quiz form, OK and Cancel mark nothing as unsaved and open no editor.
    void ohneQuizformular()
    {
        regelnSetzen();
        auto* d = dialog();
        QVERIFY(!d->optFarbe[7]->isChecked());   // FormularFarbe 0 has no option
        QCOMPARE(d->Farbwahl(), 0);
        d->cmdEinOK_Click();
        aufraeumen();
        QVERIFY(!frmPWFragen::instanz());
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QCOMPARE(PW::einst().FormularFarbe, 0);
        QCOMPARE(felder(), (Arten{1, 2, 2, 3, 0}));
    }

    // Showing the open dialog only brings it forward; a closed one loads afresh at once.
    void wiederZeigen()
    {
        regelnSetzen();
        editorOeffnen();
        auto* d = dialog();
        d->spnFelder_SpinUp(0);
        frmIni::zeigen(false);
        QCOMPARE(frmIni::instanz(), d);
        QCOMPARE(d->pnlFelder[0]->caption(), QStringLiteral("2"));
        d->close();   // on its way out, not yet deleted
        QVERIFY(!frmIni::instanz());
        auto* neu = dialog();
        QVERIFY(neu && neu != d);
        QCOMPARE(neu->pnlFelder[0]->caption(), QStringLiteral(" 1"));
        aufraeumen();
        QCOMPARE(frmIni::instanz(), neu);
        // the new dialog still hears of a quiz editor that loads behind it
        editorZu();
        editorOeffnen();
        QCOMPARE(neu->pnlFelder[3]->caption(), QStringLiteral(" 4"));
    }

    // The modal way returns when the dialog has closed.
    void modal()
    {
        regelnSetzen();
        editorOeffnen();
        // OK once the dialog shows (its load lets pending events run before that)
        QTimer druecker;
        connect(&druecker, &QTimer::timeout, [] {
            if (auto* d = frmIni::instanz(); d && d->isVisible()) d->cmdEinOK_Click();
        });
        druecker.start(10);
        frmIni::zeigen(true);
        druecker.stop();
        QVERIFY(!frmIni::instanz());
        QCOMPARE(PW::shell().FormularGeaendert, 1);
    }

    // ---- The game's presets written while the dialog is open ------------------------------

    void neuesQuizformularBeiOffenemDialog()
    {
        regelnSetzen();
        editorOeffnen();
        auto* d = dialog();
        QCOMPARE(d->pnlFelder[3]->caption(), QStringLiteral(" 3"));
        DIALOG::antworte(OK);
        d->cmdFragenMinus_Click();   // 3 → 2 on the old form

        // another quiz form opens behind the dialog (the editor is rebuilt)
        editorZu();
        PW::form().FragenProWissen = 5, PW::form().AnzahlWissen = 6, PW::form().FragenGesamt = 30;
        editorOeffnen();
        QCOMPARE(d->pnlFelder[3]->caption(), QStringLiteral(" 4"));   // what OK will apply
        QCOMPARE(d->pnlPunkte[2]->caption(), QStringLiteral(" 10"));

        // Cancel now belongs to the new form: it brings back its counts, not the old form's
        QEvent aktiv(QEvent::WindowActivate);
        QApplication::sendEvent(d, &aktiv);
        DIALOG::antworte(OK);
        d->cmdFragenMinus_Click();   // 5 → 4
        DIALOG::antworte(Ja);
        d->cmdAbbrechen_Click();
        aufraeumen();
        QCOMPARE(PW::form().FragenProWissen, 5);
        QCOMPARE(PW::form().FragenGesamt, 30);

        // reopened and OK'd: the game's presets reach every kind
        d = dialog();
        editorZu();
        editorOeffnen();
        d->cmdEinOK_Click();
        aufraeumen();
        QCOMPARE(PW::regeln().FelderJoker, 4);
        QCOMPARE(PW::regeln().PunkteJoker, 5);
        QCOMPARE(felder(), (Arten{2, 2, 2, 4, 2}));
        QCOMPARE(punkte(), (Arten{5, 10, 10, 5, 0}));
    }

    // ---- Special-field values --------------------------------------------------------------

    void spinGrenzenUndSkalieren()
    {
        regelnSetzen();
        editorOeffnen();
        auto* d = dialog();
        PW::regeln().SpezialFelder[3] = 5;
        DIALOG::antworte(OK);
        d->spnFelder_SpinUp(3);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Mehr Felder sind nicht erlaubt"));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("23"));
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Na denn ..."));
        QCOMPARE(d->pnlFelder[3]->caption(), QStringLiteral("5"));

        DIALOG::leeren();
        PW::regeln().SpezialPunkteV[1] = 20;
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        d->spnPunkteV_SpinUp(1);
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::gezeigt()[0].art, DIALOG::Art::System);
        QCOMPARE(DIALOG::gezeigt()[0].text, QStringLiteral("Mehr geht nicht !"));
        QCOMPARE(DIALOG::gezeigt()[1].text, QStringLiteral("Mehr Punkte sind nicht erlaubt"));
        QCOMPARE(PW::regeln().SpezialPunkteV[1], 20);

        // the game's presets, then scaled to a board of 4 areas with 5 questions
        d->cmdAbsolut_Click();
        QCOMPARE(d->pnlPunkteV[1]->caption(), QStringLiteral(" 10"));
        QCOMPARE(d->pnlFelderV[3]->caption(), QStringLiteral(" 4"));
        PW::form().AnzahlWissen = 4, PW::form().FragenProWissen = 5, PW::form().FragenGesamt = 20;
        d->cmdStandard2_Click();
        QCOMPARE(PW::regeln().SpezialFelder, (Arten{1, 1, 1, 3, 1}));
        QCOMPARE(d->pnlFelder[3]->caption(), QStringLiteral("3"));
        QCOMPARE(d->fraFelder[0]->caption(), QStringLiteral(" Felder (bei 20 Fragen) "));
        d->cmdStandard_Click();
        QCOMPARE(PW::regeln().SpezialFelder, (Arten{2, 2, 2, 4, 2}));
        QCOMPARE(d->fraFelder[0]->caption(), QStringLiteral(" Felder (bei 30 Fragen) "));

        DIALOG::leeren();
        PW::form().FragenGesamt = 0;
        DIALOG::antworte(OK);
        d->cmdStandard2_Click();
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("45"));
        QCOMPARE(PW::regeln().SpezialFelder, (Arten{2, 2, 2, 4, 2}));
    }

    // Settings beyond the form's limits come in as their start values when the program
    // starts; from there the spin buttons go to the limits and no further, and what OK takes
    // into the new quiz form, its reader opens again.
    void einstellungenJenseitsDerGrenzen()
    {
        QList<QByteArray> zeilen = TESTHILFEN::fixture("Pfiffwerk.INI").split('\n');
        zeilen[3] = "-32768\r";   // allowed fields Aktion
        zeilen[6] = "25\r";       // preset points Ereignis
        zeilen[15] = "99\r";      // allowed fields Joker
        zeilen[16] = "6\r";       // preset fields Joker
        const QByteArray ini = zeilen.join('\n');
        QVERIFY(QDir(m_ordner.path()).mkpath(QStringLiteral("CONFIG")));
        QVERIFY(QDir(m_ordner.path()).mkpath(QStringLiteral("PFIFF")));
        schreibe(iniPfad(), ini);
        delete m_mdi;
        PW::resetAll();
        PW::shell().ProgrammPfad = m_ordner.path();
        hauptfensterLaden();

        DIALOG::antworte(Ja);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(m_mdi->control(QStringLiteral("cmdNeuPW"))), Qt::LeftButton);
        aufraeumen();
        QVERIFY(frmPWFragen::instanz());
        DIALOG::leeren();
        auto* d = dialog();
        QCOMPARE(d->pnlPunkteV[1]->caption(), QStringLiteral(" 10"));
        QCOMPARE(d->pnlFelderV[3]->caption(), QStringLiteral(" 4"));
        QCOMPARE(d->pnlFelder[0]->caption(), QStringLiteral(" 2"));
        QCOMPARE(d->pnlFelder[3]->caption(), QStringLiteral(" 4"));

        // " Standardvorgaben": the preset points of Ereignis up to 20, and one step beyond
        for (int i = 0; i < 10; ++i) drehen(d, QStringLiteral("spnPunkteV(1)"), true);
        QCOMPARE(DIALOG::gezeigt().size(), 0);
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        drehen(d, QStringLiteral("spnPunkteV(1)"), true);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Mehr Punkte sind nicht erlaubt"));
        QCOMPARE(d->pnlPunkteV[1]->caption(), QStringLiteral("20"));

        // " Spezialfelder": the presets taken, then Joker up and Aktion down to the ends and beyond
        QTest::mouseClick(d->tabIni, Qt::LeftButton, {}, d->tabIni->tabRect(0).center());
        const QPoint ueber = d->tabIni->tabRect(0).center();
        QMouseEvent bewegt(QEvent::MouseMove, ueber, d->tabIni->mapToGlobal(ueber), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(d->tabIni, &bewegt);
        QTest::mouseClick(d->cmdStandard, Qt::LeftButton);
        QCOMPARE(d->pnlPunkte[1]->caption(), QStringLiteral("20"));
        drehen(d, QStringLiteral("spnFelder(3)"), true);
        DIALOG::leeren();
        DIALOG::antworte(OK);
        drehen(d, QStringLiteral("spnFelder(3)"), true);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Mehr Felder sind nicht erlaubt"));
        drehen(d, QStringLiteral("spnFelder(0)"), false);
        drehen(d, QStringLiteral("spnFelder(0)"), false);
        DIALOG::antworte(OK);
        drehen(d, QStringLiteral("spnFelder(0)"), false);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Weniger als 0 Felder geht nicht"));
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(d->pnlFelder[3]->caption(), QStringLiteral("5"));
        QCOMPARE(d->pnlFelder[0]->caption(), QStringLiteral("0"));
        QTest::mouseClick(d->cmdEinOK, Qt::LeftButton);
        aufraeumen();
        QVERIFY(!frmIni::instanz());
        QCOMPARE(punkte(), (Arten{5, 20, 10, 5, 0}));
        QCOMPARE(felder(), (Arten{0, 2, 2, 5, 2}));

        const QString pfad = m_ordner.path() + QStringLiteral("/PFIFF/GRENZE.PWK");
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, pfad);
        DIALOG::antworte(OK);   // backups are on: there is nothing to back up yet
        DIALOG::antworte(OK);   // the notice that names the saved file
        QTest::mouseClick(qobject_cast<QAbstractButton*>(m_mdi->control(QStringLiteral("cmdDateiPW(3)"))),
                          Qt::LeftButton);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        const auto gelesen = FORMULARDATEI::Lesen(TESTHILFEN::inhalt(pfad));
        QCOMPARE(gelesen.stand, FORMULARDATEI::Stand::Gelesen);
        QVERIFY(gelesen.daten.pwPunkte);
        QCOMPARE(gelesen.daten.pwPunkte->Punkte, (Arten{5, 20, 10, 5, 0}));
        QCOMPARE(gelesen.daten.pwPunkte->Felder, (Arten{0, 2, 2, 5, 2}));
        QCOMPARE(TESTHILFEN::inhalt(iniPfad()), ini);
    }

    // A spin button held down repeats its step; the step that brings up the limit notice
    // ends the repeat, for the notice now has the mouse and the release never comes back.
    void spinGehaltenBisZurGrenze_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("hoch");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ende");
        QTest::addColumn<QStringList>("fenster");
        QTest::newRow("Felder hinab") << "spnFelder(3)" << false << 5 << 0 << QStringList{"Weniger als 0 Felder geht nicht"};
        QTest::newRow("Felder an der Grenze") << "spnFelder(3)" << true << 5 << 5
                                              << QStringList{"Mehr Felder sind nicht erlaubt"};
        QTest::newRow("Punkte an der Grenze") << "spnPunkteV(1)" << true << 20 << 20
                                              << QStringList{"Mehr geht nicht !", "Mehr Punkte sind nicht erlaubt"};
    }
    void spinGehaltenBisZurGrenze()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, hoch);
        QFETCH(int, start);
        QFETCH(QStringList, fenster);
        regelnSetzen();
        editorOeffnen();
        auto* d = dialog();
        const bool punkte = knopf.startsWith(QLatin1String("spnPunkteV"));
        d->tabIni->setCurrentIndex(punkte ? 3 : 0);
        int& wert = punkte ? PW::regeln().SpezialPunkteV[1] : PW::regeln().SpezialFelder[3];
        wert = start;
        auto* spin = d->findChild<SpinButton*>(knopf);
        QVERIFY(spin && spin->isVisible());

        for (int i = 0; i < fenster.size(); ++i) DIALOG::antworte(OK);
        int zuviel = 0;
        DIALOG::beiUnerwartet([&zuviel](const DIALOG::Gezeigt&) { ++zuviel; });
        const auto zurueck = qScopeGuard([] { DIALOG::beiUnerwartet({}); });
        const QPoint haelfte(spin->width() / 2, hoch ? 2 : spin->height() - 3);
        QTest::mousePress(spin, Qt::LeftButton, {}, haelfte);
        QTRY_VERIFY_WITH_TIMEOUT(DIALOG::gezeigt().size() >= fenster.size(), 60000);
        TESTHILFEN::timerRunden(spin->delay(), 10);   // ten more repeats' time
        QTest::mouseRelease(spin, Qt::LeftButton, {}, haelfte);

        QStringList texte;
        for (const auto& g : DIALOG::gezeigt()) texte << g.text;
        QCOMPARE(texte, fenster);
        QCOMPARE(zuviel, 0);
        QTEST(wert, "ende");
    }

    // ---- Counts and rule switches ----------------------------------------------------------

    void regelschalterUndZaehler()
    {
        regelnSetzen();
        PW::form().FragenProWissen = 5, PW::form().FragenGesamt = 30;
        PW::regeln().RegelMaxFelder = 0;
        editorOeffnen();
        auto* d = dialog();

        d->chkMaxFelder->click();   // 5 per area: nothing to clear, no question
        QCOMPARE(PW::regeln().RegelMaxFelder, 1);
        QCOMPARE(DIALOG::gezeigt().size(), 0);
        d->chkMaxFelder->click();
        QCOMPARE(PW::regeln().RegelMaxFelder, 0);

        PW::form().FragenProWissen = 4;
        DIALOG::antworte(Abbrechen);
        d->chkMaxFelder->click();
        QVERIFY(DIALOG::zuletzt().text.startsWith(QLatin1String("Du hast die Anzahl der Fragen pro Wissensgebiet auf  [ 4 ]")));
        QVERIFY(!d->chkMaxFelder->isChecked());
        QCOMPARE(PW::regeln().RegelMaxFelder, 0);

        // areas may not be reduced with the rule off; the total is still shown afresh
        PW::regeln().RegelMaxWissen = 0;
        d->pnlFragenPW->setCaption(QString());
        DIALOG::antworte(OK);
        d->cmdWissenMinus_Click();
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("22"));
        QCOMPARE(PW::form().AnzahlWissen, 6);
        QCOMPARE(d->pnlFragenPW->caption(), QStringLiteral("24"));
        DIALOG::antworte(OK);
        d->cmdWissenPlus_Click();
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("23"));
        QCOMPARE(PW::form().AnzahlWissen, 6);
    }

    // Each count button steps its own count, after its question, and the three count
    // panels show the counts and the questions in all.
    void zaehlknoepfe_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<int>("fragenVorher");
        QTest::addColumn<int>("wissenVorher");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<int>("wissen");
        QTest::newRow("Fragen +") << "cmdFragenPlus" << 3 << 5 << 4 << 5;
        QTest::newRow("Fragen -") << "cmdFragenMinus" << 3 << 5 << 2 << 5;
        QTest::newRow("Wissen +") << "cmdWissenPlus" << 3 << 5 << 3 << 6;
        QTest::newRow("Wissen -") << "cmdWissenMinus" << 3 << 5 << 3 << 4;
    }
    void zaehlknoepfe()
    {
        QFETCH(QString, knopf);
        QFETCH(int, fragenVorher);
        QFETCH(int, wissenVorher);
        QFETCH(int, fragen);
        QFETCH(int, wissen);
        regelnSetzen();
        auto& F = PW::form();
        F.FragenProWissen = fragenVorher, F.AnzahlWissen = wissenVorher;
        F.FragenGesamt = fragenVorher * wissenVorher;
        PW::regeln().RegelMaxFelder = PW::regeln().RegelMaxWissen = 1;
        editorOeffnen();
        auto* d = dialog();
        auto* k = d->findChild<SSCommand*>(knopf);
        QVERIFY(k && k->isVisible() && k->isEnabled());

        DIALOG::antworte(OK);
        QTest::mouseClick(k, Qt::LeftButton);
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Nachricht);
        QCOMPARE(F.FragenProWissen, fragen);
        QCOMPARE(F.AnzahlWissen, wissen);
        QCOMPARE(F.FragenGesamt, fragen * wissen);
        QCOMPARE(d->pnlFragenPWF->caption(), QString::number(fragen));
        QCOMPARE(d->pnlFragenPWW->caption(), QString::number(wissen));
        QCOMPARE(d->pnlFragenPW->caption(), QString::number(fragen * wissen));
    }

    // Switching either count rule on below a full board asks first; Abbrechen takes the tick
    // and the rule away again, OK keeps both. At a full board nothing is asked.
    void regelschalterFragen_data()
    {
        QTest::addColumn<QString>("schalter");
        QTest::addColumn<int>("anzahl");                  // questions per area or areas
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::addColumn<QString>("text");                // start of the question, empty: none
        QTest::addColumn<int>("regel");
        const QString fragen = QStringLiteral("Du hast die Anzahl der Fragen pro Wissensgebiet auf  [ 4 ]");
        const QString wissen = QStringLiteral("Du hast die Anzahl der Wissensgebiete auf  [ 5 ]");
        QTest::newRow("Fragen, Abbrechen") << "chkMaxFelder" << 4 << Abbrechen << fragen << 0;
        QTest::newRow("Fragen, OK") << "chkMaxFelder" << 4 << OK << fragen << 1;
        QTest::newRow("Fragen, volles Brett") << "chkMaxFelder" << 5 << OK << QString() << 1;
        QTest::newRow("Wissen, Abbrechen") << "chkMaxWissen" << 5 << Abbrechen << wissen << 0;
        QTest::newRow("Wissen, OK") << "chkMaxWissen" << 5 << OK << wissen << 1;
        QTest::newRow("Wissen, volles Brett") << "chkMaxWissen" << 6 << OK << QString() << 1;
    }
    void regelschalterFragen()
    {
        QFETCH(QString, schalter);
        QFETCH(int, anzahl);
        QFETCH(PW::Antwortcode, antwort);
        QFETCH(QString, text);
        QFETCH(int, regel);
        const bool felder = schalter == QLatin1String("chkMaxFelder");
        regelnSetzen();
        auto& F = PW::form();
        auto& R = PW::regeln();
        F.FragenProWissen = felder ? anzahl : 5;
        F.AnzahlWissen = felder ? 6 : anzahl;
        F.FragenGesamt = F.FragenProWissen * F.AnzahlWissen;
        R.RegelMaxFelder = R.RegelMaxWissen = 0;
        editorOeffnen();
        auto* d = dialog();
        d->tabIni->setCurrentIndex(5);   // " Spielregeln"
        SSCheck* c = felder ? d->chkMaxFelder : d->chkMaxWissen;
        QVERIFY(c->isVisible() && !c->isChecked());

        if (!text.isEmpty()) DIALOG::antworte(antwort);
        QTest::mouseClick(c, Qt::LeftButton);
        if (text.isEmpty()) {
            QCOMPARE(DIALOG::gezeigt().size(), 0);
        } else {
            QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Spielregeln einhalten"));
            QVERIFY2(DIALOG::zuletzt().text.startsWith(text), qPrintable(DIALOG::zuletzt().text));
            QCOMPARE(DIALOG::zuletzt().knoepfe, PW::Knopfsatz::OKAbbrechen);
        }
        QCOMPARE(c->isChecked(), regel == 1);
        QCOMPARE(felder ? R.RegelMaxFelder : R.RegelMaxWissen, regel);
        QCOMPARE(felder ? R.RegelMaxWissen : R.RegelMaxFelder, 0);
    }

    // ---- Options ---------------------------------------------------------------------------

    void optionen()
    {
        regelnSetzen();
        auto* editor = editorOeffnen();
        auto* d = dialog();
        QVERIFY(!d->optDrucken[0]->isChecked() && !d->optDrucken[1]->isChecked());   // no paper yet
        QVERIFY(d->imgPapier[0]->isHidden() && d->imgPapier[1]->isHidden());
        d->optDrucken[0]->click();
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A5 quer"));
        QVERIFY(!d->imgPapier[0]->isHidden());
        QVERIFY(d->imgPapier[1]->isHidden());

        d->chkDatei[0]->click();
        QCOMPARE(PW::einst().SpeichernMitBackUp, 1);
        QVERIFY(m_mdi->aktion(QStringLiteral("mBackUp"))->isChecked());
        for (auto [box, wert] : {std::pair{d->chkTitel, &PW::einst().DruckTitel},
                                 std::pair{d->chkWissen, &PW::einst().DruckWissen},
                                 std::pair{d->chkRahmen, &PW::einst().Rahmenfarbe}}) {
            box->click();
            QCOMPARE(*wert, 1);
        }
        d->optFarbe[4]->click();
        QCOMPARE(editor->palette().color(QPalette::Window), QColor(128, 0, 0));
        d->optFarbe[7]->click();
        QCOMPARE(editor->palette().color(QPalette::Window), QColor(188, 184, 176));
        PW::einst().FormularFarbe = 3;
        d->optFarbe[1]->click();
        DIALOG::antworte(Ja);
        d->cmdAbbrechen_Click();
        aufraeumen();
        QCOMPARE(editor->palette().color(QPalette::Window), QColor(0, 0, 128));   // the paint stays
        QCOMPARE(PW::einst().FormularFarbe, 3);                                   // the number does not
        QCOMPARE(PW::einst().DruckTitel, 1);
        // The dialog's tips went with it; the editor has none until an OK or its next load.
        QVERIFY(SHELL::ToolTip()->tipText(editor->txtFrage(1)).isEmpty());
    }

    // A print switch that the settings file has on shows ticked when the dialog opens; a click
    // turns it off, and the settings file saved then says so. The file has the other three
    // switches the other way round, so that a box fed from its neighbour shows.
    void druckschalterAusDerDatei_data()
    {
        QTest::addColumn<int>("schalter");   // index into the table of the test
        QTest::newRow("Rahmenfarbe") << 0;
        QTest::newRow("Schattierung der Überschrift") << 1;
        QTest::newRow("Schattierung der Wissensgebiete") << 2;
        QTest::newRow("Schattierung der Jokerfelder") << 3;
    }
    void druckschalterAusDerDatei()
    {
        QFETCH(int, schalter);
        auto& E = PW::einst();
        struct Schalter {
            int zeile;   // of the settings file
            int* wert;
            SSCheck* frmIni::*box;
        };
        const Schalter alle[] = {{38, &E.Rahmenfarbe, &frmIni::chkRahmen},
                                 {31, &E.DruckTitel, &frmIni::chkTitel},
                                 {32, &E.DruckWissen, &frmIni::chkWissen},
                                 {33, &E.DruckJoker, &frmIni::chkJoker}};
        QList<QByteArray> zeilen = TESTHILFEN::fixture("Pfiffwerk.INI").split('\n');
        for (int i = 0; i < 4; ++i) zeilen[alle[i].zeile] = i == schalter ? "1\r" : "0\r";
        QVERIFY(QDir(m_ordner.path()).mkpath(QStringLiteral("CONFIG")));
        schreibe(iniPfad(), zeilen.join('\n'));
        // The program starts with this settings file.
        delete m_mdi;
        hauptfensterLaden();
        DIALOG::leeren();

        auto* d = dialog();
        QVERIFY(d);
        d->tabIni->setCurrentIndex(1);   // " Formular  "
        for (int i = 0; i < 4; ++i) QCOMPARE((d->*alle[i].box)->isChecked(), i == schalter);
        SSCheck* box = d->*alle[schalter].box;
        QVERIFY(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(!box->isChecked());
        QCOMPARE(*alle[schalter].wert, 0);

        DIALOG::antworte(OK);   // save?
        QTest::mouseClick(d->cmdIniSpeichern, Qt::LeftButton);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const QList<QByteArray> gespeichert = TESTHILFEN::inhalt(iniPfad()).split('\n');
        for (const Schalter& s : alle) QCOMPARE(gespeichert.value(s.zeile), QByteArray("0\r"));
    }

    // ---- Settings file --------------------------------------------------------------------

    void einstellungenLaden()
    {
        regelnSetzen();
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        editorOeffnen();
        auto* d = dialog();

        // missing file: reported, nothing changes
        DIALOG::antworte(OK);   // load?
        DIALOG::antworte(OK);   // the error notice
        d->cmdIniLaden_Click();
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Meldung);
        QVERIFY(DIALOG::zuletzt().text.contains(QLatin1String("frmIni : cmdIniLaden_Click")));
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A4 quer"));
        QCOMPARE(d->pnlPunkteV[4]->caption(), QStringLiteral(" 0"));

        // Abbrechen reads nothing
        QDir().mkpath(m_ordner.path() + QStringLiteral("/CONFIG"));
        QVERIFY(QFile::copy(QStringLiteral(PW_FIXTURES "/Pfiffwerk.INI"), iniPfad()));
        PW::regeln().FelderRisikoV = 9;
        DIALOG::leeren();
        DIALOG::antworte(Abbrechen);
        d->cmdIniLaden_Click();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(PW::regeln().FelderRisikoV, 9);

        // the file: presets, paper and switches shown; switching on a limit asks again
        PW::form().FragenProWissen = 3;
        PW::regeln().RegelMaxFelder = 0;
        d->chkMaxFelder->setChecked(false);
        DIALOG::leeren();
        DIALOG::antworte(OK);   // load?
        DIALOG::antworte(Abbrechen);   // keep 3 per area? no
        d->cmdIniLaden_Click();
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Spielregeln einhalten"));
        QCOMPARE(PW::regeln().RegelMaxFelder, 0);   // turned off again
        QCOMPARE(PW::regeln().FelderRisikoV, 2);
        QCOMPARE(d->pnlFelderV[4]->caption(), QStringLiteral(" 2"));
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A5 quer"));
        QVERIFY(d->optDrucken[0]->isChecked());
        QVERIFY(!d->imgPapier[0]->isHidden());
        QVERIFY(d->imgPapier[1]->isHidden());
        QVERIFY(d->chkDatei[0]->isChecked());
        // print options show what was read; the colour stays the dialog's choice
        QVERIFY(d->optZwischen[4]->isChecked());
        QVERIFY(d->chkTitel->isChecked());
        QCOMPARE(PW::einst().FormularFarbe, 3);
        QCOMPARE(d->Farbwahl(), 7);
    }

    // A short settings file gives what it holds, with a notice; a file that is no settings
    // file at all is named and changes nothing; the next save keeps it as Pfiffwerk.BAK.
    void einstellungsdateiUnvollstaendig()
    {
        PW::regeln().RegelMaxFelder = 1;
        PW::regeln().RegelMaxSpezial = 1;
        PW::regeln().FelderRisikoV = 9;
        auto* d = dialog();
        QDir().mkpath(m_ordner.path() + QStringLiteral("/CONFIG"));
        QFile quelle(QStringLiteral(PW_FIXTURES "/Pfiffwerk.INI"));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        const QByteArray ini = quelle.readAll();
        schreibe(iniPfad(), ini.left(ini.size() - 12));   // three reserved items short
        DIALOG::antworte(OK);   // load?
        DIALOG::antworte(OK);   // the notice
        QTest::mouseClick(d->cmdIniLaden, Qt::LeftButton);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("frmIni : cmdIniLaden_Click :\r\n"
                                                        "Ich müsste noch Daten einlesen, aber die Datei ist zu Ende !?"));
        QCOMPARE(PW::regeln().FelderRisikoV, 2);
        QCOMPARE(d->pnlFelderV[4]->caption(), QStringLiteral(" 2"));
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A5 quer"));

        QByteArray gross;
        while (gross.size() < 5 * 1024 * 1024) gross += QByteArray(4096, '\xff') + QByteArray(4096, '\0');
        schreibe(iniPfad(), gross);
        PW::regeln().FelderRisikoV = 9;
        DIALOG::leeren();
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        QTest::mouseClick(d->cmdIniLaden, Qt::LeftButton);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("frmIni : cmdIniLaden_Click :\r\n")
                                             + FEHLER::KeineTextdateiText(QDir::toNativeSeparators(iniPfad())));
        QCOMPARE(PW::regeln().FelderRisikoV, 9);

        DIALOG::leeren();
        DIALOG::antworte(OK);   // save?
        QTest::mouseClick(d->cmdIniSpeichern, Qt::LeftButton);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QFile bak(m_ordner.path() + QStringLiteral("/CONFIG/Pfiffwerk.BAK"));
        QVERIFY(bak.open(QIODevice::ReadOnly));
        QCOMPARE(bak.readAll(), gross);
        QVERIFY(!DATEI::Laden_Ini());   // the new file reads whole
    }

    // "Laden" with a file damaged part way: a text where a number belongs, or a number past
    // 16 bits. What the file holds before the damage is then in force, the damaged item and
    // those after it keep the values they had, and the dialog shows exactly that, in every
    // control. Each item has values of its own in the file and before, so that a control
    // fed from the wrong place, or left as it was, shows.
    void ladenBisZumSchaden_data()
    {
        QTest::addColumn<int>("zeile");   // the damaged line of the [STANDARD] section
        QTest::addColumn<QByteArray>("schaden");
        QTest::addColumn<QString>("meldung");
        const QString typ = QStringLiteral("Typen unverträglich"), ueber = QStringLiteral("Überlauf");
        QTest::newRow("Text bei den Feldern für Glück") << 12 << QByteArray("zwei") << typ;
        QTest::newRow("Überlauf bei den Punkten für Joker") << 14 << QByteArray("40000") << ueber;
        QTest::newRow("Text in Anführung bei der Spezialfelderregel") << 24 << QByteArray("\"ja\"") << typ;
        QTest::newRow("Überlauf bei der Schattierung der Wissensgebiete") << 32 << QByteArray("65536") << ueber;
        QTest::newRow("Überlauf beim ersten Eintrag") << 1 << QByteArray("-32769") << ueber;
    }
    void ladenBisZumSchaden()
    {
        QFETCH(int, zeile);
        QFETCH(QByteArray, schaden);
        QFETCH(QString, meldung);
        auto& R = PW::regeln();
        auto& E = PW::einst();
        auto zahl = [](const SSPanel* p) {
            bool ok = false;
            const int n = p->caption().trimmed().toInt(&ok);
            return ok ? n : -1;
        };
        auto gewaehlt = [](const auto& optionen) {
            for (int i = 0; i < int(optionen.size()); ++i)
                if (optionen[i] && optionen[i]->isChecked()) return i;
            return -1;
        };
        // An item the dialog shows after a load: its line, the text and value the file
        // holds, the value in force before, and where it lives and shows.
        struct Posten {
            const char* name;
            int zeile;
            QByteArray text;
            int datei, vorher;
            std::function<void(int)> setzen;
            std::function<int()> inKraft;
            std::function<int(frmIni*)> gezeigt;
        };
        std::vector<Posten> posten;
        auto neu = [&posten](const char* name, int z, int datei, int vorher, int& wert,
                             std::function<int(frmIni*)> gezeigt) {
            posten.push_back({name, z, QByteArray::number(datei), datei, vorher, [&wert](int n) { wert = n; },
                              [&wert] { return wert; }, std::move(gezeigt)});
        };
        int* const punkteV[] = {&R.PunkteAktionV, &R.PunkteEreignisV, &R.PunkteGlueckV, &R.PunkteJokerV, &R.PunkteRisikoV};
        int* const felderV[] = {&R.FelderAktionV, nullptr, &R.FelderGlueckV, &R.FelderJokerV, &R.FelderRisikoV};
        const int punkteDatei[] = {12, 13, 14, 15, 16}, punkteVorher[] = {1, 2, 3, 4, 6};
        const int felderDatei[] = {5, 4, 3, 1, 0}, felderVorher[] = {0, 1, 2, 3, 4};
        for (int a = 0; a < PW::ARTEN; ++a) {
            neu("Punkte (Vorgabe)", 2 + 4 * a, punkteDatei[a], punkteVorher[a], *punkteV[a],
                [a, zahl](frmIni* d) { return zahl(d->pnlPunkteV[a]); });
            if (felderV[a])
                neu("Felder (Vorgabe)", 4 + 4 * a, felderDatei[a], felderVorher[a], *felderV[a],
                    [a, zahl](frmIni* d) { return zahl(d->pnlFelderV[a]); });
        }
        posten.push_back({"Felder Ereignis (Vorgabe)", 8, "4", 4, 1, [&R](int n) { R.FelderEreignisV = n; },
                          [&R] { return R.FelderEreignisV.toInt(); }, [zahl](frmIni* d) { return zahl(d->pnlFelderV[1]); }});
        neu("RegelMaxFelder", 23, 1, 0, R.RegelMaxFelder, [](frmIni* d) { return d->chkMaxFelder->value(); });
        neu("RegelMaxSpezial", 24, 0, 1, R.RegelMaxSpezial, [](frmIni* d) { return d->chkMaxSpezial->value(); });
        neu("RegelMaxWissen", 25, 1, 0, R.RegelMaxWissen, [](frmIni* d) { return d->chkMaxWissen->value(); });
        posten.push_back({"FeldAbstand", 26, "1.5", 2, 3, [&E](int i) { E.FeldAbstand = GRENZEN::ABSTAENDE[i]; },
                          [&E] { return int(std::find(GRENZEN::ABSTAENDE.begin(), GRENZEN::ABSTAENDE.end(), E.FeldAbstand)
                                            - GRENZEN::ABSTAENDE.begin()); },
                          [gewaehlt](frmIni* d) { return gewaehlt(d->optZwischen); }});
        neu("SpeichernMitBackUp", 29, 1, 0, E.SpeichernMitBackUp, [](frmIni* d) { return d->chkDatei[0]->value(); });
        neu("DruckTitel", 31, 0, 1, E.DruckTitel, [](frmIni* d) { return d->chkTitel->value(); });
        neu("DruckWissen", 32, 1, 0, E.DruckWissen, [](frmIni* d) { return d->chkWissen->value(); });
        neu("DruckJoker", 33, 0, 1, E.DruckJoker, [](frmIni* d) { return d->chkJoker->value(); });
        neu("Rahmenfarbe", 38, 1, 0, E.Rahmenfarbe, [](frmIni* d) { return d->chkRahmen->value(); });
        const QString papier[] = {QStringLiteral("A5 quer"), QStringLiteral("A4 quer")};
        posten.push_back({"Papierformat", 40, "\"A4 quer\"", 1, 0, [&E, papier](int i) { E.Papierformat = papier[i]; },
                          [&E, papier] { return E.Papierformat == papier[0] ? 0 : E.Papierformat == papier[1] ? 1 : -1; },
                          [gewaehlt](frmIni* d) { return gewaehlt(d->optDrucken); }});

        // The file: the values above, the current points and fields and the colour of their
        // own, the damage on its line.
        QList<QByteArray> zeilen = TESTHILFEN::fixture("Pfiffwerk.INI").split('\n');
        for (const Posten& p : posten) zeilen[p.zeile] = p.text + '\r';
        const int punkte[] = {7, 8, 9, 10, 11}, felder[] = {2, 0, 5, 4, 1};
        for (int a = 0; a < PW::ARTEN; ++a) {
            zeilen[1 + 4 * a] = QByteArray::number(punkte[a]) + '\r';
            zeilen[3 + 4 * a] = QByteArray::number(felder[a]) + '\r';
        }
        zeilen[27] = "4\r";   // FormularFarbe
        const qsizetype zweiter = zeilen.indexOf("\"[STANDARD2]\"\r");
        QVERIFY(zweiter > 40);
        zeilen[zweiter + 2] = "\"A4 quer\"\r";
        zeilen[zeile] = schaden + '\r';
        QVERIFY(QDir(m_ordner.path()).mkpath(QStringLiteral("CONFIG")));
        schreibe(iniPfad(), zeilen.join('\n'));

        // In force before: other values again, on a whole board (so that no rule asks); the
        // dialog's working copies of the current values and its colour, which a load leaves.
        for (const Posten& p : posten) p.setzen(p.vorher);
        R.PunkteAktion = 20, R.PunkteEreignis = 19, R.PunkteGlueck = 18, R.PunkteJoker = 17, R.PunkteRisiko = 5;
        R.FelderAktion = 1, R.FelderEreignis = 5, R.FelderGlueck = 0, R.FelderJoker = 2, R.FelderRisiko = 3;
        E.FormularFarbe = 2;
        auto& F = PW::form();
        F.AnzahlWissen = 6, F.FragenProWissen = 5, F.FragenGesamt = 30;
        auto* d = dialog();
        QVERIFY(d);
        for (const Posten& p : posten) QVERIFY2(p.gezeigt(d) == p.vorher, p.name);

        DIALOG::leeren();
        DIALOG::antworte(OK);   // load?
        DIALOG::antworte(OK);   // the notice
        QTest::mouseClick(d->cmdIniLaden, Qt::LeftButton);
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QVERIFY(DIALOG::zuletzt().text.startsWith(QStringLiteral("frmIni : cmdIniLaden_Click :\r\n")));
        QVERIFY2(DIALOG::zuletzt().text.endsWith(meldung), qPrintable(DIALOG::zuletzt().text));

        for (const Posten& p : posten) {
            const int erwartet = p.zeile < zeile ? p.datei : p.vorher;
            const QString was = QStringLiteral("%1 (Zeile %2)").arg(QLatin1String(p.name)).arg(p.zeile);
            QVERIFY2(p.inKraft() == erwartet, qPrintable(was + QStringLiteral(": in Kraft %1").arg(p.inKraft())));
            QVERIFY2(p.gezeigt(d) == erwartet, qPrintable(was + QStringLiteral(": gezeigt %1").arg(p.gezeigt(d))));
        }
        // The pictures and the menu's tick follow their options.
        const int blatt = gewaehlt(d->optDrucken);
        QVERIFY(!d->imgPapier[blatt]->isHidden());
        QVERIFY(d->imgPapier[1 - blatt]->isHidden());
        QCOMPARE(m_mdi->aktion(QStringLiteral("mBackUp"))->isChecked(), E.SpeichernMitBackUp == 1);
        // The board's counts, the working copies of the current values and the colour choice
        // are not the file's: what OK will take stays shown.
        QCOMPARE(d->pnlFragenPW->caption(), QStringLiteral("30"));
        QCOMPARE(d->pnlFragenPWF->caption(), QStringLiteral("5"));
        QCOMPARE(d->pnlFragenPWW->caption(), QStringLiteral("6"));
        for (int a = 0; a < PW::ARTEN; ++a) {
            QCOMPARE(zahl(d->pnlPunkte[a]), R.SpezialPunkte[a]);
            QCOMPARE(zahl(d->pnlFelder[a]), R.SpezialFelder[a]);
        }
        QCOMPARE(R.SpezialPunkte, (Arten{20, 19, 18, 17, 5}));
        QCOMPARE(R.SpezialFelder, (Arten{1, 5, 0, 2, 3}));
        QCOMPARE(gewaehlt(d->optFarbe), 2);
        QCOMPARE(d->Farbwahl(), 2);
    }

    // No room on the disk: the save reports error 61 and the old file stays byte for byte.
    // So it does where the room runs out at the backup of a file that was not read whole
    // (kept before the file is written anew); the message then names the backup.
    void einstellungenKeinPlatz_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("settings file") << false;
        QTest::newRow("its backup") << true;
    }
    void einstellungenKeinPlatz()
    {
        QFETCH(bool, backup);
        auto* d = dialog();
        QDir().mkpath(m_ordner.path() + QStringLiteral("/CONFIG"));
        QVERIFY(QFile::copy(QStringLiteral(PW_FIXTURES "/Pfiffwerk.INI"), iniPfad()));
        const QString bak = m_ordner.path() + QStringLiteral("/CONFIG/Pfiffwerk.BAK");
        if (backup) PW::datei().IniUnvollstaendig = iniPfad();
        PW::regeln().PunkteRisikoV = 7;
        DIALOG::antworte(OK);   // save?
        DIALOG::antworte(OK);   // the error
        {
            TESTHILFEN::Dateigrenze grenze(32);
            QTest::mouseClick(d->cmdIniSpeichern, Qt::LeftButton);
        }
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("frmIni : cmdIniSpeichern_Click :\r\n 61 : Datenträger voll\r\n")
                     + (backup ? FEHLER::BackUpNichtAngelegtText(QDir::toNativeSeparators(bak))
                               : FEHLER::NichtGespeichertText(QDir::toNativeSeparators(iniPfad()))));
        QFile nachher(iniPfad()), vorher(QStringLiteral(PW_FIXTURES "/Pfiffwerk.INI"));
        QVERIFY(nachher.open(QIODevice::ReadOnly) && vorher.open(QIODevice::ReadOnly));
        QCOMPARE(nachher.readAll(), vorher.readAll());
        QVERIFY(!QFile::exists(bak));
    }

    void einstellungenSpeichern()
    {
        regelnSetzen();
        editorOeffnen();
        auto* d = dialog();
        d->spnPunkteV_SpinUp(4);     // preset Risiko points 0 → 1
        d->spnFelder_SpinDown(3);    // current Joker count 3 → 2, not yet OK'd

        // the folder is missing: reported, no crash
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        d->cmdIniSpeichern_Click();
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Meldung);
        QVERIFY(DIALOG::zuletzt().text.contains(QLatin1String("frmIni : cmdIniSpeichern_Click")));

        QDir().mkpath(m_ordner.path() + QStringLiteral("/CONFIG"));
        DIALOG::leeren();
        DIALOG::antworte(OK);
        d->cmdIniSpeichern_Click();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        PW::regeln().reset();
        QVERIFY(!DATEI::Laden_Ini());
        QCOMPARE(PW::regeln().PunkteRisikoV, 1);
        QCOMPARE(PW::regeln().FelderJoker, 3);
        QCOMPARE(PW::regeln().FelderEreignisV.toInt(), 2);

        // a folder in the file's place cannot be replaced: reported, the folder stays
        QFile::remove(iniPfad());
        QDir().mkpath(iniPfad());
        DIALOG::leeren();
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        d->cmdIniSpeichern_Click();
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Meldung);
        QVERIFY(QFileInfo(iniPfad()).isDir());
    }
};

QTEST_MAIN(TestFrmIni)
#include "tst_frmIni.moc"
