/*
 * Drives the main window's status bar through the SHELL functions and checks both the shared state
 * in PW::shell() and the panels that show it. Each test starts from reset program state and a
 * normal cursor, with a newly shown frmMDI whose program path points into a temporary folder. The
 * progress tests follow the call order Fortschritt to start, FortschrittPlus to add steps and
 * FortschrittEnde to stop, checking value, percent, colour, help line and hourglass at each stage.
 * The last test deletes the window to show the same calls then change only state.
 */
#include "core/zustand.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/status.h"
#include <QTemporaryDir>
#include <QtTest>

class TestStatus : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Created in init and deleted in cleanup; a test that deletes it itself sets it to null so
    // that cleanup's delete does nothing.
    frmMDI* m_mdi = nullptr;

    // Looks a control up by object name on the main window; qobject_cast yields null when the
    // control is missing or is not an SSPanel.
    SSPanel* panel(const char* name) { return qobject_cast<SSPanel*>(m_mdi->control(QLatin1String(name))); }
    QWidget* steuer(const char* name) { return m_mdi->control(QLatin1String(name)); }

private slots:
    void init()
    {
        // Resets state and cursor first, so a progress display or hourglass left by an earlier
        // test cannot leak into this one.
        PW::resetAll();
        ZEIGER::Normal();
        PW::shell().ProgrammPfad = m_ordner.path();
        m_mdi = new frmMDI();
        m_mdi->show();
        // Waits until the window is on screen, because the checks below ask the panels for
        // visibility and positions.
        QVERIFY(QTest::qWaitForWindowExposed(m_mdi));
    }
    void cleanup()
    {
        // Ends a progress display that a test left running while the main window still exists, so
        // its panels are still there to be reset.
        SHELL::FortschrittEnde();
        delete m_mdi;
        m_mdi = nullptr;
    }

    void hilfezeileSetztEinLeerzeichenVoran()
    {
        // The design caption is " Hilfe"; every text set gets one more leading blank, so " Frage"
        // becomes "  Frage" and an empty string leaves a single blank.
        QCOMPARE(panel("pnlHilfe")->caption(), QStringLiteral(" Hilfe"));
        SHELL::Hilfezeile(QStringLiteral(" Frage"));
        QCOMPARE(panel("pnlHilfe")->caption(), QStringLiteral("  Frage"));
        SHELL::Hilfezeile(QString());
        QCOMPARE(panel("pnlHilfe")->caption(), QStringLiteral(" "));
    }

    void fortschrittZeigtProzentUndFarbe_data()
    {
        QTest::addColumn<float>("wert");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<QColor>("farbe");
        // The rows fit 2.6 percent per step, rounded: 19 gives 49.4 and 49 in red, 20 gives 52 in
        // yellow, 29 gives 75.4 and 75 in green, 39 gives 101.4 capped at 100, and 1 gives 2.6 and
        // 3.
        const QColor rot(223, 0, 0), gelb(223, 223, 0), gruen(0, 223, 0);
        QTest::newRow("19") << 19.0f << 49 << rot;
        QTest::newRow("20") << 20.0f << 52 << gelb;
        QTest::newRow("29") << 29.0f << 75 << gruen;
        QTest::newRow("39 gekappt") << 39.0f << 100 << gruen;
        QTest::newRow("1") << 1.0f << 3 << rot;
    }
    void fortschrittZeigtProzentUndFarbe()
    {
        QFETCH(float, wert);
        QFETCH(int, prozent);
        QFETCH(QColor, farbe);
        // Starting shows the bar empty and red, puts the text into the help line with the usual
        // extra blank and switches to the hourglass.
        SHELL::Fortschritt(QStringLiteral(" Formular wird aufgebaut"));
        SSPanel* karo = panel("pnlKaro");
        QVERIFY(karo->isVisible());
        QCOMPARE(karo->floodColor(), QColor(223, 0, 0));
        QCOMPARE(karo->floodPercent(), 0);
        QCOMPARE(panel("pnlHilfe")->caption(), QStringLiteral("  Formular wird aufgebaut"));
        QVERIFY(ZEIGER::istSanduhr());
        // The bar covers the help line's part and both store panels.
        QWidget* copyA = steuer("pnlCopyA");
        // The bar starts 60 twips from the left and ends on the right edge of pnlCopyA.
        QCOMPARE(karo->x(), TW::px(60));
        QCOMPARE(karo->x() + karo->width(), copyA->x() + copyA->width());

        // Fortschritt starts the count at 1, so adding wert − 1 brings it to exactly wert.
        SHELL::FortschrittPlus(wert - 1.0f);
        QCOMPARE(PW::shell().FortschrittWert, wert);
        QCOMPARE(karo->floodPercent(), prozent);
        QCOMPARE(karo->floodColor(), farbe);
    }

    void farbgrenzen()
    {
        // 50.0 is still red, values above 50 and below 75 are yellow, and 75 turns green.
        QCOMPARE(SHELL::FortschrittFarbe(50.0f), QColor(223, 0, 0));
        QCOMPARE(SHELL::FortschrittFarbe(50.5f), QColor(223, 223, 0));
        QCOMPARE(SHELL::FortschrittFarbe(74.9f), QColor(223, 223, 0));
        QCOMPARE(SHELL::FortschrittFarbe(75.0f), QColor(0, 223, 0));
        // 39 steps would be 101.4 percent; FortschrittProzent caps it at 100.
        QCOMPARE(SHELL::FortschrittProzent(39.0f), 100.0f);
        // Halves go to the even neighbour, so 62.5 gives 62 rather than 63.
        QCOMPARE(SHELL::FortschrittGanz(62.5f), 62);   // half to even
        QCOMPARE(SHELL::FortschrittGanz(49.4f), 49);
    }

    // A second start while a display runs only counts one step.
    void zweiterFortschrittZaehltNur()
    {
        SHELL::Fortschritt(QStringLiteral(" Erster"));
        SHELL::FortschrittPlus(20.0f);   // 21 → 54.6 %, yellow
        SSPanel* karo = panel("pnlKaro");
        QCOMPARE(karo->floodColor(), QColor(223, 223, 0));
        // The help line and cursor are changed in between to prove that the second start leaves
        // both alone.
        SHELL::Hilfezeile(QStringLiteral(" dazwischen"));
        ZEIGER::Normal();
        SHELL::Fortschritt(QStringLiteral(" Zweiter"));
        // The second start adds one step to 21 instead of restarting at 1; the bar then reads 44
        // percent while the colour stays yellow.
        QCOMPARE(PW::shell().FortschrittWert, 22.0f);
        QCOMPARE(karo->floodPercent(), 44);
        QCOMPARE(karo->floodColor(), QColor(223, 223, 0));
        QCOMPARE(panel("pnlHilfe")->caption(), QStringLiteral("  dazwischen"));
        QVERIFY(!ZEIGER::istSanduhr());
        SHELL::FortschrittPlus(40.0f);   // the repeat count never shows above 100
        // After 40 more steps the count is 62, the start with an empty text makes it 63, and the
        // bar still shows 100.
        SHELL::Fortschritt(QString());
        QCOMPARE(karo->floodPercent(), 100);
    }

    // Work that runs without returning to the event loop (an editor's load) still shows its
    // progress: the bar and the help line are painted while it runs, not afterwards.
    void fortschrittMaltSofort()
    {
        // Counts paint events on the watched panel and returns false, so each paint still reaches
        // the panel.
        struct Zaehler : QObject {
            int n = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint) ++n;
                return false;
            }
        };
        Zaehler balken, hilfe;
        panel("pnlKaro")->installEventFilter(&balken);
        panel("pnlHilfe")->installEventFilter(&hilfe);
        SHELL::Fortschritt(QStringLiteral(" Ich lade ..."));
        // No event loop ran between the call and this check, so every paint counted was forced
        // during the call itself.
        QVERIFY(balken.n > 0 && hilfe.n > 0);
        // The bar that moves on is painted too, at the pace the eye follows.
        QTest::qSleep(30);
        // Only paints after this point count for the step below.
        const int vorher = balken.n;
        SHELL::FortschrittPlus(10);
        QVERIFY(balken.n > vorher);
    }

    void fortschrittEndeRaeumtAuf()
    {
        SHELL::Fortschritt(QStringLiteral(" Drucken"));
        SHELL::FortschrittPlus(30.0f);
        // Ending hides the bar, empties it, clears FortschrittAktiv and restores the normal
        // cursor.
        SHELL::FortschrittEnde();
        SSPanel* karo = panel("pnlKaro");
        QVERIFY(!karo->isVisible());
        QCOMPARE(karo->floodPercent(), 0);
        QCOMPARE(PW::shell().FortschrittAktiv, 0);
        QVERIFY(!ZEIGER::istSanduhr());
        // A start after the end begins again at 1 with an empty red bar, not at the old 31.
        SHELL::Fortschritt(QStringLiteral(" Wieder"));
        QCOMPARE(karo->floodPercent(), 0);
        QCOMPARE(karo->floodColor(), QColor(223, 0, 0));
        QCOMPARE(PW::shell().FortschrittWert, 1.0f);
    }

    void eingabeFlag_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<int>("geaendert");
        // Only 1 means changed; 0, 2 and −1 all give the green flag and FormularGeaendert 0.
        QTest::newRow("1 rot") << 1 << 1;
        QTest::newRow("0 gruen") << 0 << 0;
        QTest::newRow("2 gruen") << 2 << 0;
        QTest::newRow("-1 gruen") << -1 << 0;
    }
    void eingabeFlag()
    {
        QFETCH(int, wert);
        QFETCH(int, geaendert);
        // Neither flag shows on a fresh window.
        QVERIFY(!steuer("picEingabeFlagGruen")->isVisible());
        QVERIFY(!steuer("picEingabeFlagRot")->isVisible());
        // Setting the opposite state first makes sure the call under test has to switch both
        // flags.
        SHELL::EingabeFlag(geaendert ? 0 : 1);   // start from the other state
        SHELL::EingabeFlag(wert);
        QCOMPARE(PW::shell().FormularGeaendert, geaendert);
        QCOMPARE(steuer("picEingabeFlagRot")->isVisible(), geaendert == 1);
        QCOMPARE(steuer("picEingabeFlagGruen")->isVisible(), geaendert == 0);
    }

    // The text editor's flags are switched while it is open; without it only the state changes.
    void notizFlag()
    {
        // With no editor open only NotizGeaendert changes.
        SHELL::NotizFlag(1);
        QCOMPARE(PW::shell().NotizGeaendert, 1);

        // A plain widget named frmEditor with two children of the button names is what NotizFlag
        // switches; it lives on the stack, so its children go with it at the end of the test.
        QWidget editor;
        editor.setObjectName(QStringLiteral("frmEditor"));
        auto* gruen = new QWidget(&editor);
        gruen->setObjectName(QStringLiteral("cmdTexteingabeGruen"));
        auto* rot = new QWidget(&editor);
        rot->setObjectName(QStringLiteral("cmdTexteingabeRot"));
        editor.show();
        SHELL::NotizFlag(1);
        QVERIFY(rot->isVisible());
        QVERIFY(!gruen->isVisible());
        // Any value other than 1 counts as unchanged, so 7 gives NotizGeaendert 0 and shows the
        // green flag.
        SHELL::NotizFlag(7);
        QCOMPARE(PW::shell().NotizGeaendert, 0);
        QVERIFY(!rot->isVisible());
        QVERIFY(gruen->isVisible());
    }

    void felderAnzeigen_data()
    {
        QTest::addColumn<int>("wissen");
        QTest::addColumn<int>("proWissen");
        QTest::addColumn<QString>("text");
        // The total is areas times questions per area, followed by both factors: 6 × 5 gives 30,
        // and zero factors still give the full sentence.
        QTest::newRow("6 x 5") << 6 << 5 << QStringLiteral(" 30 Fragen : je 5 Fragen aus 6 Wissensgebieten");
        QTest::newRow("4 x 3") << 4 << 3 << QStringLiteral(" 12 Fragen : je 3 Fragen aus 4 Wissensgebieten");
        QTest::newRow("0 x 0") << 0 << 0 << QStringLiteral(" 0 Fragen : je 0 Fragen aus 0 Wissensgebieten");
    }
    void felderAnzeigen()
    {
        QFETCH(int, wissen);
        QFETCH(int, proWissen);
        QFETCH(QString, text);
        // The caption starts empty on a fresh window.
        QVERIFY(panel("pnlPWFelder")->caption().isEmpty());
        PW::form().AnzahlWissen = wissen;
        PW::form().FragenProWissen = proWissen;
        SHELL::FelderAnzeigen();
        QCOMPARE(panel("pnlPWFelder")->caption(), text);
    }

    // Other parts of the program call these before or after the main window exists.
    void ohneHauptfensterNurDerZustand()
    {
        // The pointer is set to null so cleanup's delete does nothing; its FortschrittEnde then
        // also runs without a window.
        delete m_mdi;
        m_mdi = nullptr;
        QVERIFY(!frmMDI::instanz());
        SHELL::Hilfezeile(QStringLiteral("x"));
        SHELL::EingabeFlag(1);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        SHELL::Fortschritt(QStringLiteral("x"));
        SHELL::FortschrittPlus(2.0f);
        QCOMPARE(PW::shell().FortschrittAktiv, 1);
        QCOMPARE(PW::shell().FortschrittWert, 3.0f);
        SHELL::FortschrittEnde();
        QCOMPARE(PW::shell().FortschrittAktiv, 0);
        QVERIFY(!ZEIGER::istSanduhr());
        // Hilfezeile and FelderAnzeigen leave no state to check here; they only have to return
        // without a window.
        SHELL::FelderAnzeigen();
        SHELL::NotizFlag(1);
        QCOMPARE(PW::shell().NotizGeaendert, 1);
    }
};

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
