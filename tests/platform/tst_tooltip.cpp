/*
 * Tests the tooltip class and the shared tooltip object handed out by the shell's helpers. Tips
 * are driven by enter and leave events sent straight to the widgets, so no real pointer is needed.
 * The tests check how delay and visible times are bounded, that controls register only once a tip
 * window exists, and how a tip appears, wraps, takes its style and goes. They also check the
 * shared styles and that setting up a new shared object ends the old one.
 */
#include "testhilfen.h"
#include "platform/tooltip.h"
#include "shell/tips.h"
#include <QEnterEvent>
#include <QtTest>

namespace {
// Sends the event straight to the widget, so the tip's timers start as if the pointer had entered
// or left. Enter needs a QEnterEvent with positions; any other type goes as a bare QEvent.
void maus(QWidget* w, QEvent::Type typ)
{
    if (typ == QEvent::Enter) {
        // The point 2,2 lies inside every control used here, and its global position is mapped
        // through the widget.
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(typ);
        QApplication::sendEvent(w, &e);
    }
}
} // namespace

class TestToolTip : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a set value with what is read back. Visible times are expected within
    // 0..16000 (20000 gives 16000) and delays within 0..500 (1000 gives 500); negative values give
    // 0.
    void zeitenWerdenBegrenzt_data()
    {
        QTest::addColumn<bool>("anzeige");
        QTest::addColumn<int>("wert");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("sichtbar 20000") << true << 20000 << 16000;
        QTest::newRow("sichtbar -5") << true << -5 << 0;
        QTest::newRow("sichtbar 16000") << true << 16000 << 16000;
        QTest::newRow("verzoegerung 1000") << false << 1000 << 500;
        QTest::newRow("verzoegerung -1") << false << -1 << 0;
        QTest::newRow("verzoegerung 200") << false << 200 << 200;
    }
    void zeitenWerdenBegrenzt()
    {
        QFETCH(bool, anzeige);
        QFETCH(int, wert);
        QFETCH(int, erwartet);
        clsToolTipDeluxe t;
        if (anzeige) {
            t.setVisibleTime(wert);
            QCOMPARE(t.visibleTime(), erwartet);
        } else {
            t.setDelayTime(wert);
            QCOMPARE(t.delayTime(), erwartet);
        }
    }

    // AddControl fails before Create and leaves the flags at 0. After Create a control gets 0x11,
    // or 0x13 when the third argument is true. Destroy clears them again.
    void steuerelementeNurMitTipfenster()
    {
        QWidget fenster;
        auto* a = new QWidget(&fenster);
        auto* b = new QWidget(&fenster);
        clsToolTipDeluxe t;
        QVERIFY(!t.AddControl(a, QStringLiteral("zu früh")));
        QCOMPARE(t.tipFlags(a), 0);
        QVERIFY(t.Create(&fenster));
        QVERIFY(t.AddControl(a, QStringLiteral("links")));
        QVERIFY(t.AddControl(b, QStringLiteral("mitte"), true));
        QCOMPARE(t.tipFlags(a), 0x11);
        QCOMPARE(t.tipFlags(b), 0x13);
        t.Destroy();
        QCOMPARE(t.tipFlags(a), 0);
        QVERIFY(!t.isCreated());
    }

    // The tip appears after the delay, in the object's style at that moment, wraps at
    // the maximum width, and goes on leaving.
    void tipErscheintNachVerzoegerung()
    {
        QWidget fenster;
        fenster.resize(300, 200);
        auto* knopf = new QWidget(&fenster);
        knopf->setGeometry(10, 10, 50, 30);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        clsToolTipDeluxe t;
        QCOMPARE(t.maxWidth(), 150);
        t.setMaxWidth(120);                  // before Create: kept and applied
        t.Create(&fenster);
        t.setDelayTime(50);
        t.setVisibleTime(20000);
        const QString lang = QStringLiteral("Ein recht langer Hinweistext, der auf jeden Fall umbrechen muss,\r\n"
                                            "mit einer zweiten Zeile.");
        t.AddControl(knopf, lang);
        t.setToolTipBackColor(QColor(255, 0, 0));
        t.setToolTipTextColor(QColor(255, 255, 255));
        t.SetToolTipTitle(QStringLiteral("Schließen"), 2);

        maus(knopf, QEvent::Enter);
        // Right after Enter nothing is shown yet; the tip waits for the 50 ms delay, which
        // QTRY_VERIFY polls for.
        QVERIFY(!t.sichtbarerTip());
        QTRY_VERIFY(t.sichtbarerTip());
        QWidget* tip = t.sichtbarerTip();
        QVERIFY(tip->windowFlags().testFlag(Qt::ToolTip));
        QCOMPARE(tip->property("Titel").toString(), QStringLiteral("Schließen"));
        QCOMPARE(tip->property("Icon").toInt(), 2);
        QCOMPARE(tip->property("Hintergrund").value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(tip->property("Schrift").value<QColor>(), QColor(255, 255, 255));
        // The text was given with a CRLF break, and the shown text keeps no carriage return.
        QVERIFY(!tip->property("Text").toString().contains(QLatin1Char('\r')));
        // The 20 px beyond the width set before Create allow for the tip's own margins.
        QVERIFY(tip->width() <= 120 + 20);
        // More than three lines tall: the long first line must wrap at 120 px, and the second line
        // comes on top.
        QVERIFY(tip->height() > 3 * tip->fontMetrics().height());

        maus(knopf, QEvent::Leave);
        QVERIFY(!t.sichtbarerTip());

        // A disabled control shows no tip.
        knopf->setEnabled(false);
        maus(knopf, QEvent::Enter);
        TESTHILFEN::timerRunden(50, 3);   // the delay, three times over
        QVERIFY(!t.sichtbarerTip());
        maus(knopf, QEvent::Leave);

        // The tip goes when its visible time is up.
        knopf->setEnabled(true);
        // Only 60 ms visible, so the tip must show and then vanish without any Leave.
        t.setVisibleTime(60);
        maus(knopf, QEvent::Enter);
        QTRY_VERIFY(t.sichtbarerTip());
        QTRY_VERIFY(!t.sichtbarerTip());
    }

    // Each style row pairs the shell call with the colours, title and icon it must leave on the
    // shared object.
    void stileDesGemeinsamenObjekts_data()
    {
        QTest::addColumn<int>("stil");
        QTest::addColumn<QColor>("hinten");
        QTest::addColumn<QColor>("schrift");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("icon");
        QTest::newRow("Hinweis") << 0 << QColor(255, 255, 223) << QColor(0, 0, 0) << QStringLiteral("Hinweis") << 1;
        QTest::newRow("Titel") << 1 << QColor(255, 255, 223) << QColor(0, 0, 0) << QStringLiteral("Punkte") << 1;
        QTest::newRow("Hilfe") << 2 << QColor(255, 255, 127) << QColor(0, 0, 0) << QStringLiteral("Hiiiilfee !") << 1;
        QTest::newRow("Schliessen") << 3 << QColor(255, 0, 0) << QColor(255, 255, 255) << QStringLiteral("Schließen") << 2;
    }
    void stileDesGemeinsamenObjekts()
    {
        QFETCH(int, stil);
        QFETCH(QColor, hinten);
        QFETCH(QColor, schrift);
        QFETCH(QString, titel);
        QFETCH(int, icon);
        QWidget fenster;
        clsToolTipDeluxe* t = SHELL::NeuesToolTip(&fenster);
        SHELL::TipSchliessen();   // a style before, to see the next one replace it
        switch (stil) {
        case 0: SHELL::TipHinweis(); break;
        case 1: SHELL::TipTitel(QStringLiteral("Punkte")); break;
        case 2: SHELL::TipHilfe(); break;
        default: SHELL::TipSchliessen(); break;
        }
        QCOMPARE(t->backColor(), hinten);
        QCOMPARE(t->textColor(), schrift);
        QCOMPARE(t->title(), titel);
        QCOMPARE(t->titleIcon(), icon);
    }

    // A window that sets up shared tips ends the tips of the window before it; an object
    // of a window's own stays.
    void neuesGemeinsamesObjektBeendetDasAlte()
    {
        QWidget haupt, erstes, zweites;
        for (QWidget* w : {&haupt, &erstes, &zweites}) w->resize(200, 100);
        auto* hauptKnopf = new QWidget(&haupt);
        auto* ersterKnopf = new QWidget(&erstes);
        auto* zweiterKnopf = new QWidget(&zweites);
        for (QWidget* w : {hauptKnopf, ersterKnopf, zweiterKnopf}) w->setGeometry(5, 5, 40, 20);
        for (QWidget* w : {&haupt, &erstes, &zweites}) w->show();

        // A window's own object, not made by the shell; a delay of 0 lets its tip show on the next
        // timer round.
        clsToolTipDeluxe eigenes(&haupt);
        eigenes.Create(&haupt);
        eigenes.setDelayTime(0);
        eigenes.AddControl(hauptKnopf, QStringLiteral("Haupt"));

        // QPointer because the old shared object may be deleted when the next one is made; the
        // checks below pass whether it is gone or merely no longer created.
        QPointer<clsToolTipDeluxe> alt = SHELL::NeuesToolTip(&erstes);
        alt->setDelayTime(0);
        alt->AddControl(ersterKnopf, QStringLiteral("Erstes"));
        clsToolTipDeluxe* neu = SHELL::NeuesToolTip(&zweites);
        neu->setDelayTime(0);
        neu->AddControl(zweiterKnopf, QStringLiteral("Zweites"));
        QCOMPARE(SHELL::ToolTip(), neu);
        QVERIFY(!alt || !alt->isCreated());

        maus(ersterKnopf, QEvent::Enter);
        // With a delay of 0, 30 ms is ample time for a live object to show its tip, so none may
        // appear here.
        QTest::qWait(30);
        QVERIFY(!alt || !alt->sichtbarerTip());

        SHELL::TipHilfe();   // restyles the newest object only
        QCOMPARE(neu->title(), QStringLiteral("Hiiiilfee !"));
        QVERIFY(eigenes.title().isEmpty());

        maus(zweiterKnopf, QEvent::Enter);
        QTRY_VERIFY(neu->sichtbarerTip());
        maus(zweiterKnopf, QEvent::Leave);
        // After the shared object was replaced and restyled, the window's own object still shows
        // its unchanged text.
        maus(hauptKnopf, QEvent::Enter);
        QTRY_VERIFY(eigenes.sichtbarerTip());
        QCOMPARE(eigenes.sichtbarerTip()->property("Text").toString(), QStringLiteral("Haupt"));
    }
};

QTEST_MAIN(TestToolTip)
#include "tst_tooltip.moc"
