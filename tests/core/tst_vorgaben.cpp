/*
 * Tests the helpers behind the rule presets as plain functions on PW::Regeln and PW::Formulare
 * values. They cover scaling preset field and point counts to the board size, the spin limits,
 * copying between the per-kind members, the working arrays and the saved presets, undoing a
 * cancelled change, which switches each page sets, and the exact outcomes and texts of the count
 * buttons. Every array runs by kind in the order Aktion, Ereignis, Glueck, Joker, Risiko, as
 * arbeitskopien shows.
 */
#include "core/vorgaben.h"
#include <QtTest>

using namespace VORGABEN;
using Arten = std::array<int, PW::ARTEN>;
// Registers the array type with Qt's meta-type system, which QTest columns and QFETCH need for a
// non-Qt type.
Q_DECLARE_METATYPE(Arten)

class TestVorgaben : public QObject {
    Q_OBJECT
private slots:
    void init() { PW::resetAll(); }

    // Allowed fields scaled from the presets to the board's question total, halves to even.
    void felderSkalieren_data()
    {
        QTest::addColumn<Arten>("vorgabe");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<Arten>("erwartet");
        // Each preset is scaled by gesamt/30 and rounded half to even: for 20, {2,2,2,4,2} × 2/3 =
        // {1.33,1.33,1.33,2.67,1.33} → {1,1,1,3,1}; for 15, 3 × 0.5 = 1.5 → 2, 5 × 0.5 = 2.5 → 2
        // and 1 × 0.5 = 0.5 → 0.
        QTest::newRow("Regel auf 20") << Arten{2, 2, 2, 4, 2} << 20 << Arten{1, 1, 1, 3, 1};
        QTest::newRow("Hälften auf 15") << Arten{2, 4, 3, 5, 1} << 15 << Arten{1, 2, 2, 2, 0};
        QTest::newRow("30 unverändert") << Arten{2, 2, 2, 4, 2} << 30 << Arten{2, 2, 2, 4, 2};
        // For 24 the factor is 0.8: 2 → 1.6 → 2 and 4 → 3.2 → 3; with one question every count
        // falls below one half and becomes 0.
        QTest::newRow("auf 24") << Arten{2, 2, 2, 4, 2} << 24 << Arten{2, 2, 2, 3, 2};
        QTest::newRow("eine Frage") << Arten{5, 4, 3, 2, 1} << 1 << Arten{0, 0, 0, 0, 0};
    }
    void felderSkalieren()
    {
        QFETCH(Arten, vorgabe);
        QFETCH(int, gesamt);
        QFETCH(Arten, erwartet);
        PW::Regeln r;
        r.SpezialFelderV = vorgabe;
        r.SpezialPunkteV = {5, 10, 10, 5, 0};
        // Skalieren returns an optional; with five questions per area the points stay at their
        // presets, so this test looks only at fields and the frame title.
        const auto s = Skalieren(r, gesamt, 5);
        QVERIFY(s);
        QCOMPARE(s->felder, erwartet);
        // The frame title carries the question total with a blank at each end.
        QCOMPARE(s->rahmenTitel, QStringLiteral(" Felder (bei ") + QString::number(gesamt) + QStringLiteral(" Fragen) "));
    }

    // Points by questions per area; other counts leave the points alone.
    void punkteSkalieren_data()
    {
        QTest::addColumn<int>("proWissen");
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<Arten>("erwartet");
        // One or two questions per area shrink the points, and the rows fit the factors 0.6 and
        // 0.8 (10 → 6, 10 → 8); three to five keep the presets.
        QTest::newRow("1") << 1 << true << Arten{3, 6, 6, 3, 0};
        QTest::newRow("2") << 2 << true << Arten{4, 8, 8, 4, 0};
        QTest::newRow("3") << 3 << true << Arten{5, 10, 10, 5, 0};
        QTest::newRow("4") << 4 << true << Arten{5, 10, 10, 5, 0};
        QTest::newRow("5") << 5 << true << Arten{5, 10, 10, 5, 0};
        // Six, which the plus button never reaches but a loaded file can hold, leaves punkte
        // empty, meaning the points are not changed.
        QTest::newRow("6 aus Datei") << 6 << false << Arten{};
    }
    void punkteSkalieren()
    {
        QFETCH(int, proWissen);
        QFETCH(bool, geaendert);
        PW::Regeln r;
        r.SpezialPunkteV = {5, 10, 10, 5, 0};
        r.SpezialFelderV = {2, 2, 2, 4, 2};
        const auto s = Skalieren(r, 12, proWissen);
        QVERIFY(s);
        QCOMPARE(s->punkte.has_value(), geaendert);
        if (geaendert) QTEST(*s->punkte, "erwartet");
        // presets that are no multiple of five round to the nearest point
        QCOMPARE(PunkteSkaliert(3, 2), 2);
        QCOMPARE(PunkteSkaliert(7, 1), 4);
        QCOMPARE(PunkteSkaliert(8, 1), 5);
    }

    void skalierenOhneBrett()
    {
        PW::Regeln r;
        r.SpezialFelderV = {2, 2, 2, 4, 2};
        // A question total of 0 or zero questions per area gives an empty optional.
        QVERIFY(!Skalieren(r, 0, 5));
        QVERIFY(!Skalieren(r, 30, 0));
    }

    // Spin limits: fields 0..5, points 0..20; values from a file outside can step back in.
    void spinnen_data()
    {
        QTest::addColumn<bool>("hoch");
        QTest::addColumn<int>("oben");
        QTest::addColumn<int>("wert");
        QTest::addColumn<int>("neu");
        QTest::addColumn<bool>("verweigert");
        // Hoch refuses at or above its limit and keeps the value; Runter refuses at or below 0. A
        // count above the limit, as from a file, can step down (7 → 6) but not up, and a negative
        // one stays put.
        QTest::newRow("Felder 4 hoch") << true << FELDER_OBEN_TEST << 4 << 5 << false;
        QTest::newRow("Felder 5 hoch") << true << FELDER_OBEN_TEST << 5 << 5 << true;
        QTest::newRow("Felder 7 hoch") << true << FELDER_OBEN_TEST << 7 << 7 << true;
        QTest::newRow("Felder 7 runter") << false << FELDER_OBEN_TEST << 7 << 6 << false;
        QTest::newRow("Punkte 19 hoch") << true << PUNKTE_OBEN_TEST << 19 << 20 << false;
        QTest::newRow("Punkte 20 hoch") << true << PUNKTE_OBEN_TEST << 20 << 20 << true;
        QTest::newRow("1 runter") << false << 0 << 1 << 0 << false;
        QTest::newRow("0 runter") << false << 0 << 0 << 0 << true;
        QTest::newRow("-2 runter") << false << 0 << -2 << -2 << true;
    }
    void spinnen()
    {
        QFETCH(bool, hoch);
        QFETCH(int, oben);
        QFETCH(int, wert);
        // Runter takes no limit; its floor is 0 in every row.
        const Schritt s = hoch ? Hoch(wert, oben) : Runter(wert);
        QTEST(s.wert, "neu");
        QTEST(s.verweigert, "verweigert");
    }

    // What OK and the preset saving write, and what the load's copies read.
    void arbeitskopien()
    {
        PW::Regeln r;
        // The comma operator sets five members per line; ArbeitskopienFuellen then gathers the
        // per-kind point and field members into the working arrays in kind order.
        r.PunkteAktion = 1, r.PunkteEreignis = 2, r.PunkteGlueck = 3, r.PunkteJoker = 4, r.PunkteRisiko = 5;
        r.FelderAktion = 0, r.FelderEreignis = 1, r.FelderGlueck = 2, r.FelderJoker = 3, r.FelderRisiko = 4;
        ArbeitskopienFuellen(r);
        QCOMPARE(r.SpezialPunkte, (Arten{1, 2, 3, 4, 5}));
        QCOMPARE(r.SpezialFelder, (Arten{0, 1, 2, 3, 4}));

        // a preset that holds no value yet counts 0, and saving gives it a number
        r.PunkteAktionV = 7, r.FelderJokerV = 3;
        // StandardkopienFuellen does the same for the saved presets, the V members, into
        // SpezialPunkteV and SpezialFelderV.
        StandardkopienFuellen(r);
        QCOMPARE(r.SpezialPunkteV, (Arten{7, 0, 0, 0, 0}));
        QCOMPARE(r.SpezialFelderV, (Arten{0, 0, 0, 3, 0}));
        r.SpezialFelderV = {1, 2, 3, 4, 5};
        r.SpezialPunkteV = {9, 8, 7, 6, 5};
        // Standardwerte_Sichern writes the preset arrays back into the V members; FelderEreignisV
        // is a variant and must then hold an Int.
        Standardwerte_Sichern(r);
        QCOMPARE(r.FelderEreignisV.typeId(), QMetaType::Int);
        QCOMPARE((Arten{r.FelderAktionV, r.FelderEreignisV.toInt(), r.FelderGlueckV, r.FelderJokerV, r.FelderRisikoV}),
                 (Arten{1, 2, 3, 4, 5}));
        QCOMPARE((Arten{r.PunkteAktionV, r.PunkteEreignisV, r.PunkteGlueckV, r.PunkteJokerV, r.PunkteRisikoV}),
                 (Arten{9, 8, 7, 6, 5}));

        r.SpezialPunkte = {5, 10, 10, 5, 0};
        r.SpezialFelder = {2, 2, 2, 4, 2};
        // Uebernehmen reverses ArbeitskopienFuellen: the working arrays go back into the per-kind
        // members.
        Uebernehmen(r);
        QCOMPARE((Arten{r.PunkteAktion, r.PunkteEreignis, r.PunkteGlueck, r.PunkteJoker, r.PunkteRisiko}),
                 (Arten{5, 10, 10, 5, 0}));
        QCOMPARE((Arten{r.FelderAktion, r.FelderEreignis, r.FelderGlueck, r.FelderJoker, r.FelderRisiko}),
                 (Arten{2, 2, 2, 4, 2}));
    }

    void abbrechenStelltWiederHer()
    {
        PW::Formulare f;
        PW::Regeln r;
        f.FragenProWissen = 3, f.AnzahlWissen = 4, r.RegelMaxFelder = 1, r.RegelMaxWissen = 0, r.RegelMaxSpezial = 1;
        // Merken takes a snapshot of the two counts and the three rule limits before they are
        // changed.
        const Altwerte a = Merken(f, r);
        f.FragenProWissen = 5, f.AnzahlWissen = 6, f.FragenGesamt = 30;
        r.RegelMaxFelder = 0, r.RegelMaxWissen = 1, r.RegelMaxSpezial = 0;
        // Wiederherstellen restores the snapshot and derives FragenGesamt from it, 3 × 4 = 12,
        // rather than keeping the 30 set meanwhile.
        Wiederherstellen(a, f, r);
        QCOMPARE(f.FragenProWissen, 3);
        QCOMPARE(f.AnzahlWissen, 4);
        QCOMPARE(f.FragenGesamt, 12);
        QCOMPARE(r.RegelMaxFelder, 1);
        QCOMPARE(r.RegelMaxWissen, 0);
        QCOMPARE(r.RegelMaxSpezial, 1);
    }

    void schalterNachSeite()
    {
        // Only pages 0 and 3 switch anything; every other page gets the default-constructed
        // Schalterstand.
        QCOMPARE(Schalter(0), (Schalterstand{true, false, true, false, true}));
        QCOMPARE(Schalter(3), (Schalterstand{false, true, true, true, true}));
        for (int s : {1, 2, 4, 5}) QCOMPARE(Schalter(s), Schalterstand{});
    }

    // What the count buttons do, with their exact texts.
    void zaehlknoepfe_data()
    {
        QTest::addColumn<int>("knopf");   // 0 Fragen-, 1 Fragen+, 2 Wissen-, 3 Wissen+
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("regel");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("neu");
        QTest::addColumn<QString>("text");
        using Z = Zaehlschritt;
        const QString e = QStringLiteral("Da Du die Spielregeln einhalten willst, muß ich");
        // At the minimum of one, minus reports the limit with message 23 whatever the rule
        // setting, as this row and W- 1 show.
        QTest::newRow("F- 1") << 0 << 1 << 1 << int(Z::Grenze) << 0
                              << QStringLiteral("Die Minimalanzahl der Fragen ist bereits erreicht.\r\n"
                                                "Ich kann leider nicht weniger!?");
        // With the rule on, lowering asks first, and the text lists the fields of each area that
        // go, by the new count: 1 drops 1, 2, 4, 5; 2 drops 1, 3, 5; 3 drops 2 and 4; 4 drops 3; 5
        // none.
        QTest::newRow("F- 2") << 0 << 2 << 1 << int(Z::Frage) << 1
                              << QStringLiteral("Ich soll nur eine Frage pro Wissensgebiet anlegen.\r\n") + e
                                     + QStringLiteral("\r\ndie Felder 1, 2, 4 und 5 jetzt löschen!");
        QTest::newRow("F- 3") << 0 << 3 << 1 << int(Z::Frage) << 2
                              << QStringLiteral("Ich soll zwei Fragen pro Wissensgebiet anlegen.\r\n") + e
                                     + QStringLiteral("\r\ndie Felder 1, 3 und 5 jetzt löschen!");
        QTest::newRow("F- 5") << 0 << 5 << 1 << int(Z::Frage) << 4
                              << QStringLiteral("Ich soll vier Fragen pro Wissensgebiet anlegen.\r\n") + e
                                     + QStringLiteral("\r\ndie Felder 3 jetzt löschen!");
        // A count above five, as from a file, steps down directly without a question.
        QTest::newRow("F- 7") << 0 << 7 << 1 << int(Z::Direkt) << 6 << QString();
        // With the rule off, minus refuses with message 22 and a button offering to add the rule.
        QTest::newRow("F- Regel aus") << 0 << 3 << 0 << int(Z::KeinLoeschen) << 0
                                      << QStringLiteral("Ich lösche keine Fragen,\n"
                                                        "weil es in der Spielregel nicht gefordert ist!");
        // At zero, minus does nothing at all, not even the limit message.
        QTest::newRow("F- 0") << 0 << 0 << 1 << int(Z::Nichts) << 0 << QString();
        // Plus asks even with the rule off; the field list follows the new count, here five, so
        // nothing is deleted.
        QTest::newRow("F+ 4") << 1 << 4 << 0 << int(Z::Frage) << 5
                              << QStringLiteral("Ich soll fünf Fragen pro Wissensgebiet anlegen.\r\n") + e
                                     + QStringLiteral("\r\ndiesmal keine Felder löschen!");
        QTest::newRow("F+ 2") << 1 << 2 << 0 << int(Z::Frage) << 3
                              << QStringLiteral("Ich soll drei Fragen pro Wissensgebiet anlegen.\r\n") + e
                                     + QStringLiteral("\r\ndie Felder 2 und 4 jetzt löschen!");
        // Five is the maximum for questions; zero steps up to one directly, and counts above the
        // maximum only show.
        QTest::newRow("F+ 5") << 1 << 5 << 0 << int(Z::Grenze) << 0
                              << QStringLiteral("Die Maximalanzahl der Fragen ist bereits erreicht.\r\n"
                                                "Ich kann leider nicht mehr!?");
        QTest::newRow("F+ 0") << 1 << 0 << 0 << int(Z::Direkt) << 1 << QString();
        QTest::newRow("F+ 8") << 1 << 8 << 0 << int(Z::NurAnzeigen) << 0 << QString();
        // For areas the text names the one to delete by its ordinal, the one just past the new
        // count.
        QTest::newRow("W- 2") << 2 << 2 << 1 << int(Z::Frage) << 1
                              << QStringLiteral("Ich soll nur ein Wissensgebiet anlegen.\r\n") + e
                                     + QStringLiteral("\r\ndas zweite Wissensgebiet jetzt löschen!");
        QTest::newRow("W- 6") << 2 << 6 << 1 << int(Z::Frage) << 5
                              << QStringLiteral("Ich soll fünf Wissensgebiete anlegen.\r\n") + e
                                     + QStringLiteral("\r\ndas sechste Wissensgebiet jetzt löschen!");
        QTest::newRow("W- 1") << 2 << 1 << 0 << int(Z::Grenze) << 0
                              << QStringLiteral("Die Minimalanzahl der Wissensgebiete ist bereits erreicht.\r\n"
                                                "Ich kann leider nicht weniger!?");
        QTest::newRow("W- Regel aus") << 2 << 4 << 0 << int(Z::KeinLoeschen) << 0
                                      << QStringLiteral("Ich lösche keine Wissensgebiete,\n"
                                                        "weil es in der Spielregel nicht gefordert ist!");
        // The step from one area to two uses bare line feeds where the other texts use CR LF.
        QTest::newRow("W+ 1 nur LF") << 3 << 1 << 0 << int(Z::Frage) << 2
                                     << QStringLiteral("Ich soll zwei Wissensgebiete anlegen.\n") + e
                                            + QStringLiteral("\ndiesmal keine Felder löschen!");
        QTest::newRow("W+ 4") << 3 << 4 << 0 << int(Z::Frage) << 5
                              << QStringLiteral("Ich soll fünf Wissensgebiete anlegen.\r\n") + e
                                     + QStringLiteral("\r\ndiesmal keine Felder löschen!");
        // Six is the maximum for areas, and the text names it.
        QTest::newRow("W+ 6") << 3 << 6 << 0 << int(Z::Grenze) << 0
                              << QStringLiteral("Die Maximalanzahl von 6 Wissensgebieten ist bereits erreicht.\r\n"
                                                "Ich kann leider nicht mehr!?");
        QTest::newRow("W+ 9") << 3 << 9 << 0 << int(Z::NurAnzeigen) << 0 << QString();
    }
    void zaehlknoepfe()
    {
        QFETCH(int, knopf);
        QFETCH(int, n);
        QFETCH(int, regel);
        Zaehlschritt s;
        switch (knopf) {
        case 0: s = FragenMinus(n, regel); break;
        case 1: s = FragenPlus(n); break;
        case 2: s = WissenMinus(n, regel); break;
        default: s = WissenPlus(n); break;
        }
        QTEST(int(s.art), "art");
        QTEST(s.text, "text");
        if (s.art == Zaehlschritt::Frage || s.art == Zaehlschritt::Direkt) QTEST(s.neu, "neu");
        // The title depends on the button pair, not on the direction.
        if (s.art == Zaehlschritt::Frage)
            QCOMPARE(s.titel, knopf < 2 ? QStringLiteral("Fragen pro Wissensgebiet") : QStringLiteral("Wissensgebiete"));
        if (s.art == Zaehlschritt::Grenze) {
            QCOMPARE(s.nr, 23);
            QCOMPARE(s.knopf, QStringLiteral("Dafür habe ich vollstes Verständnis."));
        }
        if (s.art == Zaehlschritt::KeinLoeschen) {
            QCOMPARE(s.nr, 22);
            QCOMPARE(s.knopf, QStringLiteral("Dann trage ich es in der Spielregel noch schnell nach."));
        }
    }

    void regelTexte()
    {
        // The count sits in brackets with two blanks on each side; the first line ends in a bare
        // LF, the second in CR LF.
        QCOMPARE(MaxFelderText(4), QStringLiteral("Du hast die Anzahl der Fragen pro Wissensgebiet auf  [ 4 ]  begrenzt.\n"
                                                  "Wenn Du die Spielregeln einhalten willst, muß ich\r\n"
                                                  "die restlichen Felder jetzt löschen!"));
        QCOMPARE(MaxWissenText(3), QStringLiteral("Du hast die Anzahl der Wissensgebiete auf  [ 3 ]  begrenzt.\n"
                                                  "Wenn Du die Spielregeln einhalten willst, muß ich\r\n"
                                                  "die restlichen Felder jetzt löschen!"));
    }
};

// QTEST_APPLESS_MAIN builds no application object; every helper tested here runs without one.
QTEST_APPLESS_MAIN(TestVorgaben)
#include "tst_vorgaben.moc"
