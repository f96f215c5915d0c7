/*
 * Checks the shared state: the mapping between field numbers and board column and row, the rule
 * defaults, the values after a reset and how paths under the program folder are built.
 */
#include "core/pfade.h"
#include "core/zustand.h"
#include <QtTest>

class TestZustand : public QObject {
    Q_OBJECT
private slots:
    void init() { PW::resetAll(); }

    void feldnummern()
    {
        // The values fit k = (Spalte − 1) × 5 + Zeile, so field 6 opens column 2 and column 6, row
        // 5 is field 30.
        for (int k = 1; k <= PW::FELDER; ++k)
            QCOMPARE(PW::Feldnummer(PW::Spalte(k), PW::Zeile(k)), k);
        QCOMPARE(PW::Feldnummer(6, 5), 30);
        QCOMPARE(PW::Spalte(6), 2);
        QCOMPARE(PW::Zeile(6), 1);
    }

    void spielregelnStandardBeruehrtNurDieArbeitskopien()
    {
        PW::regeln().PunkteJoker = 7;
        PW::regeln().FelderJoker = 3;
        PW::SpielregelnStandard();
        // Only the working arrays take the defaults; the per-kind members keep their 7 and 3.
        QCOMPARE(PW::regeln().SpezialPunkte, (std::array<int, 5>{5, 10, 10, 5, 0}));
        QCOMPARE(PW::regeln().SpezialFelder, (std::array<int, 5>{2, 2, 2, 4, 2}));
        QCOMPARE(PW::regeln().PunkteJoker, 7);
        QCOMPARE(PW::regeln().FelderJoker, 3);
    }

    void startwerte()
    {
        QVERIFY(PW::einst().Papierformat.isEmpty());
        QCOMPARE(PW::form().FragenGesamt, 0);
        QVERIFY(!PW::regeln().FelderEreignisV.isValid());
        QCOMPARE(PW::regeln().Punkte(PW::Risiko), 0);
    }

    void datenpfad()
    {
        PW::shell().ProgrammPfad = QStringLiteral("/opt/pw/");
        // Backslashes become slashes, and the leading separator merges with the program path's
        // trailing one, so no slash is doubled.
        QCOMPARE(PW::Pfad(QStringLiteral("\\CONFIG\\Pfiffwerk.INI")), QStringLiteral("/opt/pw/CONFIG/Pfiffwerk.INI"));
        QCOMPARE(PW::Pfad(QStringLiteral("/REGEL/Pfiffwerk.pdf")), QStringLiteral("/opt/pw/REGEL/Pfiffwerk.pdf"));
    }
};

QTEST_GUILESS_MAIN(TestZustand)
#include "tst_zustand.moc"
