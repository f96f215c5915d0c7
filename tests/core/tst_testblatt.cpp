/*
 * Checks the test sheet's helpers: stepping a point value up or down in a ring, reading points
 * from a caption, adding the ten rows, the two total texts and the sheet's fixed measures. Each
 * case pairs one input with the exact output, so any change to rounding or layout numbers fails
 * here.
 */
#include "core/testblatt.h"
#include <QtTest>

using namespace TESTBLATT;

class TestTestblatt : public QObject {
    Q_OBJECT
private slots:
    // Values run in a ring from 0 to 20, and an empty value counts as 0. A value from a file that
    // lies outside the ring only wraps when it moves past an end: 25 goes up to 0 but down to 24,
    // and -3 goes down to 20 but up to -2.
    void ring_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("hoch");
        QTest::addColumn<QString>("runter");
        QTest::newRow("leer") << "" << "1" << "20";
        QTest::newRow("0") << "0" << "1" << "20";
        QTest::newRow("1") << "1" << "2" << "0";
        QTest::newRow("19") << "19" << "20" << "18";
        QTest::newRow("20") << "20" << "0" << "19";
        QTest::newRow("25 aus einer Datei") << "25" << "0" << "24";
        QTest::newRow("-3 aus einer Datei") << "-3" << "-2" << "20";
    }
    void ring()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, hoch);
        QFETCH(QString, runter);
        QCOMPARE(Hoch(vorher), hoch);
        QCOMPARE(Runter(vorher), runter);
    }

    // Reading skips leading blanks and stops at the first character that is not part of a number.
    // Text with no leading number gives 0, and halves round to the even neighbour: 2.5 gives 2,
    // 3.5 gives 4.
    void punkteAusCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("punkte");
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("20") << "20" << 20;
        QTest::newRow("fuehrendes Blank") << " 7" << 7;
        QTest::newRow("Text dahinter") << "3abc" << 3;
        QTest::newRow("kein Zahlanfang") << "abc" << 0;
        QTest::newRow("halb zur geraden 2") << "2.5" << 2;
        QTest::newRow("halb zur geraden 4") << "3.5" << 4;
        QTest::newRow("negativ") << "-4" << -4;
    }
    void punkteAusCaption()
    {
        QFETCH(QString, caption);
        QFETCH(int, punkte);
        QCOMPARE(Punkte(caption), punkte);
    }

    void summe_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("gesamt");
        QTest::newRow("alle leer") << QStringList{} << 0;
        QTest::newRow("5, 12, 3") << QStringList{"5", "", "12", "", "", "", "", "", "", "3"} << 20;
        QTest::newRow("alle 20") << QStringList(10, "20") << 200;
        // rounded after each addition: 0.5 -> 0, 0 + 1.5 -> 2, 2 + 0.5 = 2.5 -> 2
        QTest::newRow("Rundung je Schritt") << QStringList{"0.5", "1.5", "0.5"} << 2;
    }
    void summe()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(int, gesamt);
        // Rows sit at indices 1 to 10, and any not given stay empty; c[0] holds 99 so that a sum
        // that counted it would be off by exactly 99.
        std::array<QString, 11> c;
        for (int i = 0; i < zeilen.size(); ++i) c[i + 1] = zeilen[i];
        c[0] = QStringLiteral("99");   // element 0 is not a row
        QCOMPARE(Summe(c), gesamt);
    }

    void summenTexte()
    {
        QCOMPARE(PunktkontrolleText(20), QStringLiteral(" Gesamtpunkte : 20"));
        QCOMPARE(GesamtpunkteText(20), QStringLiteral(" Punkte :           / 20"));
        QCOMPARE(GesamtpunkteText(0), QStringLiteral(" Punkte :           / 0"));
    }

    void blattmasse()
    {
        QCOMPARE(RandOben, 1395);
        QCOMPARE(ZeilenAbstand, 990);
        QCOMPARE(Inhaltsbreite, 9195);
        QCOMPARE(BlattBreite, 9405);
        QCOMPARE(BlattHoehe, 12060);
        QCOMPARE(KopfRechtsLinks, 6720);
        QCOMPARE(KopfRechtsBreite, 2535);
        QCOMPARE(PunkteLinks, 8880);
        QCOMPARE(FussOben, 11295);
        QCOMPARE(BewertetBreite, 3075);
        // Row tops step by the row distance, so row 10 lies 9 × 990 below row 1's 1395. In row 1
        // the spin box sits 480 below the row top and the answer 465 below.
        QCOMPARE(ZeileOben(1), 1395);
        QCOMPARE(ZeileOben(10), 1395 + 9 * 990);
        QCOMPARE(SpinOben(1), 1875);
        QCOMPARE(AntwortOben(1), 1395 + 465);
    }
};

QTEST_APPLESS_MAIN(TestTestblatt)
#include "tst_testblatt.moc"
