/*
 * Checks the DRUCK print layout: the quiz form's measures for landscape A4 and A5 at several cell
 * spacings and printer offsets, the test sheet's rows, and how page and margin measures are
 * rounded. The quiz checks use a tolerance, since the expected values are written to three
 * decimals, while whole-millimetre values are compared exactly.
 */
#include "core/drucklayout.h"
#include <QtTest>

class TestDrucklayout : public QObject {
    Q_OBJECT
private slots:
    void quizLayout_data()
    {
        QTest::addColumn<QString>("papier");
        QTest::addColumn<float>("abstand");
        QTest::addColumn<double>("breite");    // DruckTextBreite
        QTest::addColumn<double>("q");         // field height
        QTest::addColumn<double>("frage");     // DruckFrageHoehe (-1: not checked)
        QTest::addColumn<double>("antwort");   // DruckAntwortHoehe (-1: not checked)
        QTest::addColumn<double>("s");         // Schriftfaktor
        QTest::addColumn<double>("punkte");    // DruckPunkteSpalte
        QTest::addColumn<double>("umbruch");   // UmbruchBreite

        // For A4, DruckTextBreite is (277 - 5 * spacing) / 6: at 1 mm that is 272 / 6 = 45.333. In
        // every row, DruckPunkteSpalte is 7 times the Schriftfaktor (7 * 0.98 = 6.86).
        QTest::newRow("A4 quer, 1 mm") << "A4 quer" << 1.0f << 45.333 << 29.2 << 18.98 << 10.22 << 0.98 << 6.86 << 34.833;
        QTest::newRow("A5 quer, 1 mm") << "A5 quer" << 1.0f << 32.417 << 20.34 << 14.238 << 6.102 << 0.68 << 4.76 << 24.467;
        // A value of -1 leaves the question/answer split unchecked, but the sum q is still
        // compared.
        QTest::newRow("A4 quer, 2.5 mm") << "A4 quer" << 2.5f << 44.083 << 27.7 << -1.0 << -1.0 << 0.95 << 6.65 << 33.583;
        QTest::newRow("A5 quer, 0 mm") << "A5 quer" << 0.0f << 33.0 << 21.04 << 14.728 << 6.312 << 0.7 << 4.9 << 25.05;
        QTest::newRow("A4 quer, 0 mm") << "A4 quer" << 0.0f << 46.167 << 30.2 << -1.0 << -1.0 << 1.0 << 7.0 << 35.667;
        QTest::newRow("A5 quer, 2.5 mm") << "A5 quer" << 2.5f << 31.542 << 19.29 << -1.0 << -1.0 << 0.65 << 4.55 << 23.592;
    }

    void quizLayout()
    {
        QFETCH(QString, papier);
        QFETCH(float, abstand);
        QFETCH(double, breite);
        QFETCH(double, q);
        QFETCH(double, frage);
        QFETCH(double, antwort);
        QFETCH(double, s);
        QFETCH(double, punkte);
        QFETCH(double, umbruch);
        // Offsets of 0 keep DruckLinks and DruckOben at the paper's own form corner.
        const auto l = DRUCK::DruckLayoutBerechnen(papier, abstand, 0, 0);
        // Half a unit in the third decimal, matching the precision of the expected values.
        auto nah = [](double a, double b) { return std::abs(a - b) < 0.005; };
        QVERIFY2(nah(l.DruckTextBreite, breite), qPrintable(QString::number(l.DruckTextBreite)));
        QVERIFY(nah(l.DruckFrageHoehe + l.DruckAntwortHoehe, q));
        if (frage >= 0) QVERIFY(nah(l.DruckFrageHoehe, frage));
        if (antwort >= 0) QVERIFY(nah(l.DruckAntwortHoehe, antwort));
        QVERIFY(nah(l.Schriftfaktor, s));
        QVERIFY(nah(l.DruckPunkteSpalte, punkte));
        QVERIFY2(nah(l.UmbruchBreite, umbruch), qPrintable(QString::number(l.UmbruchBreite)));
        QCOMPARE(l.DruckFolgeEinzug, 1.0f);
    }

    // Whatever the spacing, the form covers 198 x 122 mm ("A5 quer") or 277 x 175 mm
    // ("A4 quer") from 6/20 or 10/25 mm off the paper's edges.
    void formFlaecheBeiJedemAbstand()
    {
        struct Fall { const char* papier; double links, oben, breite, hoehe; };
        for (const Fall& f : {Fall{"A5 quer", 6, 20, 198, 122}, Fall{"A4 quer", 10, 25, 277, 175}}) {
            for (float a : {0.0f, 1.0f, 1.5f, 2.0f, 2.5f}) {
                // The printer offsets 4 and 5 are subtracted from the form's corner, as the next
                // two checks show: 10 - 4 = 6.
                const auto l = DRUCK::DruckLayoutBerechnen(QString::fromLatin1(f.papier), a, 4, 5);
                const QString wo = QStringLiteral("%1 %2").arg(QLatin1String(f.papier)).arg(a);
                QCOMPARE(l.DruckLinks, float(f.links - 4));
                QCOMPARE(l.DruckOben, float(f.oben - 5));
                // Six column steps overshoot by one gap, because no gap follows the last column.
                const double rechts = l.DruckLinks + 6 * l.DruckSpaltenAbstand - l.DruckLueckeX;
                // Header, header gap, knowledge row and gap, then four row steps, plus the last
                // row's question and answer reach the form's bottom.
                const double unten = l.DruckOben + l.DruckKopfHoehe + l.DruckKopfLuecke + l.DruckWissenHoehe
                    + l.DruckLueckeY + 4 * l.DruckZeilenAbstand + l.DruckFrageHoehe + l.DruckAntwortHoehe;
                QVERIFY2(std::abs(rechts - (l.DruckLinks + f.breite)) < 1e-3, qPrintable(wo));
                QVERIFY2(std::abs(unten - (l.DruckOben + f.hoehe)) < 1e-3, qPrintable(wo));
                QCOMPARE(l.DruckLueckeY, l.DruckLueckeX);
            }
        }
        const auto a4 = DRUCK::DruckLayoutBerechnen(QStringLiteral("A4 quer"), 1, 0, 0);
        QCOMPARE(a4.StiftRahmen, 9);
        QCOMPARE(a4.StiftKopf, 11);
        const auto a5 = DRUCK::DruckLayoutBerechnen(QStringLiteral("A5 quer"), 1, 0, 0);
        QCOMPARE(a5.StiftRahmen, 7);
        QCOMPARE(a5.StiftKopf, 9);
        // Paper names are matched exactly, including case, and an empty name is unknown.
        QVERIFY(!DRUCK::PapierformatBekannt(QStringLiteral("a4 quer")));
        QVERIFY(!DRUCK::PapierformatBekannt(QString()));
    }

    void testLayout()
    {
        const auto eine = DRUCK::TestLayoutBerechnen(5, 4, 1);
        QCOMPARE(eine.FormularLinks, 10.0f);
        QCOMPARE(eine.FormularOben, 6.0f);
        QCOMPARE(eine.FragenOben, 42.0f);
        QCOMPARE(eine.FormularUnten, 283.0f);
        QCOMPARE(eine.FormularFrageHoehe, 220.0f);   // 265 - 42 - 3

        const auto zehn = DRUCK::TestLayoutBerechnen(0, 0, 10);
        // With ten rows the spacing is 21.9, and ZeileOben(9) plus the question height ends at
        // 262.
        QVERIFY(std::abs(zehn.FormularZeilenAbstand - 21.9) < 1e-4);
        QVERIFY(std::abs(zehn.ZeileOben(9) + zehn.FormularFrageHoehe - 262.0) < 1e-3);

        // A row count of 0 still gives one row.
        QCOMPARE(DRUCK::TestLayoutBerechnen(0, 0, 0).Zeilen, 1);
    }

    void seitenmasseRunden()
    {
        // Halves go to the even neighbour; the right and bottom margins come from the
        // rounded paper and offset.
        auto m = DRUCK::SeitenmasseRunden(210, 297, 4.5, 5.5, 201, 283);
        // 4.5 rounds down to 4 and 5.5 up to 6, the even neighbour in each case.
        QCOMPARE(m.DruckerRandLinks, 4L);
        QCOMPARE(m.DruckerRandOben, 6L);
        QCOMPARE(m.DruckerRandRechts, 5L);   // (210 - 4) - 201
        QCOMPARE(m.DruckerRandUnten, 8L);    // (297 - 6) - 283
        m = DRUCK::SeitenmasseRunden(297, 210, 0, 0, 297, 210);
        QCOMPARE(m, (DRUCK::Seitenmasse{297, 210, 0, 0, 0, 0}));
        // Letter size in mm: 216 wide and 279 high. The right margin is (216 - 6) - 203 = 7 and
        // the bottom margin is (279 - 6) - 267 = 6.
        m = DRUCK::SeitenmasseRunden(215.9, 279.4, 6.35, 6.35, 203.2, 266.7);
        QCOMPARE(m, (DRUCK::Seitenmasse{216, 279, 6, 6, 7, 6}));
    }
};

// These tests run without any application object.
QTEST_APPLESS_MAIN(TestDrucklayout)
#include "tst_drucklayout.moc"
