/*
 * Pins down the text and number helpers in table-driven tests: number-to-text with a sign column,
 * text-to-number parsing that stops at the first non-number character, rounding to the 16-bit
 * integer range and shortening long text around "..". Each test starts from reset shared state,
 * because the shortening helper also leaves its result in the shell's Zwischentext.
 */
#include "core/texthilfen.h"
#include "core/zustand.h"
#include <QtTest>

class TestTexthilfen : public QObject {
    Q_OBJECT
private slots:
    // Clears the shared state before every test, so a Zwischentext left by one row cannot carry
    // into the next.
    void init() { PW::resetAll(); }

    void str()
    {
        // Non-negative numbers get a leading blank where negatives carry their minus, so signs
        // line up; fractions below one drop the zero before the point (0.5 → " .5"), and whole
        // doubles show no decimals (20.0 → " 20").
        QCOMPARE(PW::Str(5), QStringLiteral(" 5"));
        QCOMPARE(PW::Str(0), QStringLiteral(" 0"));
        QCOMPARE(PW::Str(-3), QStringLiteral("-3"));
        QCOMPARE(PW::Str(2.5), QStringLiteral(" 2.5"));
        QCOMPARE(PW::Str(0.5), QStringLiteral(" .5"));
        QCOMPARE(PW::Str(-0.25), QStringLiteral("-.25"));
        QCOMPARE(PW::Str(1.5f), QStringLiteral(" 1.5"));
        QCOMPARE(PW::Str(20.0), QStringLiteral(" 20"));
        QCOMPARE(PW::Trim(PW::Str(7)), QStringLiteral("7"));
    }

    void trimEntferntNurLeerzeichen()
    {
        // Only spaces count as blanks: tab, CR and LF survive, and all-space text ends as an empty
        // string.
        QCOMPARE(PW::Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        QCOMPARE(PW::Trim(QStringLiteral("\ta\r\n ")), QStringLiteral("\ta\r\n"));
        QCOMPARE(PW::LTrim(QStringLiteral("  a  ")), QStringLiteral("a  "));
        QCOMPARE(PW::RTrim(QStringLiteral("  a  ")), QStringLiteral("  a"));
        QCOMPARE(PW::Trim(QStringLiteral("   ")), QString());
    }

    // Blanks inside the digits are skipped (" 1 2 3" → 123) and a comma ends the number; a
    // dangling exponent mark is ignored (2E → 2); &H and &O read hex and octal, &HFFFF as the
    // signed 16-bit -1.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("leer") << "" << 0.0;
        QTest::newRow("zahl") << "12" << 12.0;
        QTest::newRow("blank davor") << " 7" << 7.0;
        QTest::newRow("blanks mitten drin") << " 1 2 3" << 123.0;
        QTest::newRow("text danach") << "3abc" << 3.0;
        QTest::newRow("dezimalpunkt") << "2.5" << 2.5;
        QTest::newRow("komma beendet") << "2,5" << 2.0;
        QTest::newRow("punkt ohne null") << ".5" << 0.5;
        QTest::newRow("negativ") << "-4 Punkte" << -4.0;
        QTest::newRow("exponent") << "1E3" << 1000.0;
        QTest::newRow("exponent ohne ziffer") << "2E" << 2.0;
        QTest::newRow("kein zahlanfang") << "abc12" << 0.0;
        QTest::newRow("nur vorzeichen") << "-" << 0.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        QTest::newRow("hex 16 bit") << "&HFFFF" << -1.0;
        QTest::newRow("oktal") << "&O17" << 15.0;
        QTest::newRow("tab und zeilenvorschub") << "\t\n42" << 42.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QCOMPARE(PW::Val(text), wert);
    }

    void cintRundetZurGeradenZahl()
    {
        // Halves go to the even neighbour (2.5 → 2, 3.5 → 4, -2.5 → -2) and other fractions to the
        // nearest.
        const QList<QPair<double, int>> faelle{{2.5, 2}, {3.5, 4}, {0.5, 0}, {-2.5, -2}, {1.4, 1}, {1.6, 2}, {32767.4, 32767}};
        for (const auto& [x, soll] : faelle) QCOMPARE(PW::CInt(x), soll);
        // The two-argument form reports overflow instead: 32767.5 rounds to 32768 and -32769 is
        // below -32768, so both give false and leave v at 99, while -32768.4 rounds into range and
        // is stored.
        int v = 99;
        QVERIFY(!PW::CInt(32767.5, v));
        QVERIFY(!PW::CInt(-32769, v));
        QCOMPARE(v, 99);
        QVERIFY(PW::CInt(-32768.4, v));
        QCOMPARE(v, -32768);
    }

    // Text is trimmed and kept whole up to n characters, else cut to head and tail around "..".
    // The rows fit a part length of n/2 rounded half to even, minus one: 20 → 9, 21 → 10.5 → 10 →
    // 9, 23 → 11.5 → 12 → 11, so the result can be one longer than n.
    void textKuerzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<double>("nDanach");
        const QString dreissig = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
        const QString zwanzig = QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        QTest::newRow("30 zeichen mit blanks") << "  " + dreissig + "  " << 20.0 << "ABCDEFGHI..VWXYZ0123" << 20.0;
        QTest::newRow("genau n zeichen") << zwanzig << 20.0 << "ABCDEFGHI..LMNOPQRST" << 20.0;
        QTest::newRow("kuerzer als n") << "  " + zwanzig.left(19) + " " << 20.0 << zwanzig.left(19) << 20.0;
        QTest::newRow("n 21 halbe zur geraden") << dreissig << 21.0 << "ABCDEFGHI..VWXYZ0123" << 21.0;
        QTest::newRow("n 23 laenger als n") << dreissig << 23.0 << "ABCDEFGHIJK..TUVWXYZ0123" << 23.0;
        QTest::newRow("n 2") << dreissig << 2.0 << ".." << 2.0;
        QTest::newRow("n 1 ohne absturz") << dreissig << 1.0 << ".." << 1.0;
        // A fractional n comes back one higher, and the 10 characters per side fit the raised
        // 21.5: 10.75 → 11 → 10.
        QTest::newRow("bruch wird erhoeht") << dreissig << 20.5 << "ABCDEFGHIJ..UVWXYZ0123" << 21.5;
        QTest::newRow("tab am rand bleibt") << "\t" + zwanzig.left(5) << 20.0 << "\t" + zwanzig.left(5) << 20.0;
        QTest::newRow("leer") << "" << 20.0 << "" << 20.0;
    }
    void textKuerzen()
    {
        QFETCH(QString, text);
        QFETCH(double, n);
        QFETCH(QString, ergebnis);
        QFETCH(double, nDanach);
        // Both arguments go by reference: t must come back trimmed and m possibly raised.
        QString t = text;
        double m = n;
        QCOMPARE(PFIFFW::TextKuerzen(t, m), ergebnis);
        QCOMPARE(t, PW::Trim(text));
        QCOMPARE(m, nDanach);
        QCOMPARE(PW::shell().Zwischentext, ergebnis);
    }
};

QTEST_GUILESS_MAIN(TestTexthilfen)
#include "tst_texthilfen.moc"
