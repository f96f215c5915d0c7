/*
 * Checks the board functions in BRETT against fixed numbers: geometry and rectangles derived from
 * the screen width, window placement, which fields and knowledge columns stay visible under the
 * two layout switches, each field code's colours and fixed texts, the points display, the per-code
 * limits, the tip text and the form colours. Each slot builds its own PW::Geometrie or PW::Regeln
 * locally, fills it with the function under test and compares the result. The shared PW state is
 * reset before every slot. Field numbers run down the columns, five per column, so the numbers 1
 * to 30 cover six columns of five rows.
 */
#include "core/brett.h"
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

using namespace BRETT;

class TestBrett : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each slot starts after PW::resetAll rather
    // than from whatever state the previous slot left.
    void init() { PW::resetAll(); }

    // The two sets of measures and their derived values, with the seam at 1280 pixels.
    void geometrie_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("schrift");
        QTest::addColumn<float>("RandOben");
        QTest::addColumn<float>("SpaltenAbstand");
        QTest::addColumn<float>("ZeilenAbstand");
        QTest::addColumn<float>("BlattBreite");
        QTest::addColumn<float>("BlattHoehe");
        // The rows 1279 and 1280 sit on either side of the seam. Everything up to 1279 gets font
        // size 8 and the small measures, and everything from 1280 gets size 10 and the large ones.
        QTest::newRow("800") << 800 << 8 << 855.f << 2340.f << 1545.f << 14115.f << 8610.f;
        QTest::newRow("1279") << 1279 << 8 << 855.f << 2340.f << 1545.f << 14115.f << 8610.f;
        QTest::newRow("1280") << 1280 << 10 << 960.f << 3060.f << 1980.f << 18435.f << 10890.f;
        QTest::newRow("1920") << 1920 << 10 << 960.f << 3060.f << 1980.f << 18435.f << 10890.f;
    }
    void geometrie()
    {
        QFETCH(int, breite);
        PW::Geometrie g;
        // GeometrieSetzen fills g from the pixel width alone. Schriftgroesse is checked against
        // the same width so that both switch at the same seam.
        GeometrieSetzen(breite, g);
        QTEST(Schriftgroesse(breite), "schrift");
        QTEST(g.RandOben, "RandOben");
        QTEST(g.SpaltenAbstand, "SpaltenAbstand");
        QTEST(g.ZeilenAbstand, "ZeilenAbstand");
        QTEST(g.BlattBreite, "BlattBreite");
        QTEST(g.BlattHoehe, "BlattHoehe");
    }

    void feldUndKopfRechtecke()
    {
        PW::Geometrie g;
        GeometrieSetzen(1280, g);
        // Field 1 (column 1, row 1) and field 30 (column 6, row 5).
        QCOMPARE(Feld(g, Teil::Punkte, 1), (Rechteck{45, 960, 390, 1320}));
        // With the large set, the special cell sits right under the points cell: 960 + 1320 =
        // 2280. The question starts 30 right of the points column: 45 + 390 + 30 = 465.
        QCOMPARE(Feld(g, Teil::Spezial, 1), (Rechteck{45, 2280, 390, 585}));
        QCOMPARE(Feld(g, Teil::Frage, 1), (Rechteck{465, 960, 2550, 1320}));
        // The answer starts 15 above the question's bottom edge (960 + 1320 - 15 = 2265). The
        // frame starts 15 left of and 15 above the question and is 2595 wide against the
        // question's 2550.
        QCOMPARE(Feld(g, Teil::Antwort, 1), (Rechteck{465, 2265, 2550, 600}));
        QCOMPARE(Feld(g, Teil::Rahmen, 1), (Rechteck{450, 945, 2595, 1950}));
        // Field 30 is column (30-1)/5+1 = 6 and row (30-1)%5+1 = 5. It is therefore moved by five
        // column steps of SpaltenAbstand 3060 and four row steps of ZeilenAbstand 1980.
        QCOMPARE(Feld(g, Teil::Frage, 30), (Rechteck{465 + 5 * 3060, 960 + 4 * 1980, 2550, 1320}));
        // Field 7 is column 2, row 2, so it moves by one step each way.
        QCOMPARE(Feld(g, Teil::Punkte, 7), (Rechteck{45 + 3060, 960 + 1980, 390, 1320}));
        // The knowledge cell of column 6 sits at the same x as the column's points cell. Its width
        // of 2970 is one column step less 90.
        QCOMPARE(Wissen(g, 6), (Rechteck{45 + 5 * 3060, 525, 2970, 360}));
        // Header cells sit at y 60. Pfiff spans two column steps less 90 (2 * 3060 - 90 = 6030).
        // Datum starts two steps in (45 + 6120 = 6165) and Schliessen five steps in (45 + 15300),
        // with a height of 375 instead of 360.
        QCOMPARE(Kopfzeile(g, Kopf::Pfiff), (Rechteck{45, 60, 6030, 360}));
        QCOMPARE(Kopfzeile(g, Kopf::Datum), (Rechteck{6165, 60, 2970, 360}));
        QCOMPARE(Kopfzeile(g, Kopf::Schliessen), (Rechteck{15345, 60, 2970, 375}));

        // The same g is refilled with the small set, which replaces every measure checked below.
        GeometrieSetzen(1024, g);
        QCOMPARE(Feld(g, Teil::Antwort, 1), (Rechteck{450, 1875, 1860, 465}));
        QCOMPARE(Wissen(g, 1), (Rechteck{45, 495, 2265, 315}));
        // Nr starts four small column steps of 2340 in, so it sits over column 5.
        QCOMPARE(Kopfzeile(g, Kopf::Nr), (Rechteck{4 * 2340 + 45, 60, 2265, 360}));
    }

    void fensterposition_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("gesetzt");
        QTest::addColumn<double>("links");
        QTest::addColumn<double>("oben");
        // Window 18495 x 11235 twips (large set, frame allowances 120 and 285).
        QTest::newRow("800: top left") << 800 << 600 << true << 0.0 << 0.0;
        QTest::newRow("1024: platform's choice") << 1024 << 768 << false << 0.0 << 0.0;
        QTest::newRow("1279: platform's choice") << 1279 << 1024 << false << 0.0 << 0.0;
        // The left value is centred: 1280 * 15 = 19200 twips of screen, less the 18495 window,
        // halved gives 352.5.
        QTest::newRow("1280x1024: centred") << 1280 << 1024 << true << 352.5 << 1132.5;
        QTest::newRow("1280x800: never above the area") << 1280 << 800 << true << 352.5 << 0.0;
    }
    void fensterposition()
    {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(bool, gesetzt);
        PW::Geometrie g;
        GeometrieSetzen(breite, g);
        // The two 15s scale pixels to twips on each axis. An empty result means the window is left
        // to the platform, as the 1024 and 1279 rows expect.
        const auto p = Fensterposition(breite, hoehe, 15, 15, 18495, 11235);
        QCOMPARE(p.has_value(), gesetzt);
        if (p) {
            QTEST(p->links, "links");
            QTEST(p->oben, "oben");
        }
        // With the allowances 120 and 285, the window comes out 60 wider and 345 higher than the
        // sheet.
        QCOMPARE(FensterBreite(g, 120), g.BlattBreite + 60);
        QCOMPARE(FensterHoehe(g, 285), g.BlattHoehe + 345);
    }

    // Rows in use by questions per area, columns by number of areas, and both switches.
    void layoutTabelle()
    {
        // Maps the number of questions per area to the rows left visible when maxFelder is 1. The
        // values 0, 5, 6 and -1 keep all five rows; 1 keeps only row 3.
        const std::map<int, std::set<int>> zeilen = {
            {0, {1, 2, 3, 4, 5}}, {1, {3}}, {2, {2, 4}}, {3, {1, 3, 5}}, {4, {1, 2, 4, 5}},
            {5, {1, 2, 3, 4, 5}}, {6, {1, 2, 3, 4, 5}}, {-1, {1, 2, 3, 4, 5}}};
        // Maps the number of areas to the columns left visible when maxWissen is 1. The values 0
        // and 7 fall back to all six columns.
        const std::map<int, int> spalten = {{0, 6}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 6}};
        for (const auto& [fpw, reihen] : zeilen) {
            for (const auto& [aw, nSpalten] : spalten) {
                // Only the value 1 turns a switch on, so the loops cover each switch off and on.
                for (int maxFelder : {0, 1}) {
                    for (int maxWissen : {0, 1}) {
                        const auto sichtbar = SichtbareFelder(fpw, aw, maxFelder, maxWissen);
                        for (int k = 1; k <= PW::FELDER; ++k) {
                            // Worked example: k = 17 gives column (16/5)+1 = 4 and row 16%5+1 = 2.
                            const int c = (k - 1) / 5 + 1, r = (k - 1) % 5 + 1;
                            // A field is visible only if each switch that is on lets its row or
                            // its column through.
                            const bool erwartet = (maxFelder != 1 || reihen.count(r))
                                && (maxWissen != 1 || c <= nSpalten);
                            QVERIFY2(sichtbar[k] == erwartet,
                                     qPrintable(QStringLiteral("fpw %1 aw %2 switches %3/%4 field %5")
                                                    .arg(fpw).arg(aw).arg(maxFelder).arg(maxWissen).arg(k)));
                        }
                        // WissenFrei follows the column rule alone; the question count plays no
                        // part in it.
                        for (int c = 1; c <= 6; ++c)
                            QCOMPARE(WissenFrei(c, aw, maxWissen), maxWissen != 1 || c <= nSpalten);
                    }
                }
            }
        }
        // The rows of the table as field numbers of column 1.
        const auto eins = SichtbareFelder(1, 6, 1, 1);
        // With one question per area, only row 3 stays visible, and six areas keep every column.
        // Row 3 of columns 1 to 6 is fields 3, 8, ..., 28.
        for (int k : {3, 8, 13, 18, 23, 28}) QVERIFY(eins[k]);
        // Counting starts at begin() + 1 because element 0 is no field.
        QCOMPARE(std::count(eins.begin() + 1, eins.end(), true), 6);
    }

    // Look of a field by code, blank question, frame switch and single or all-fields drawing.
    void aussehen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("frageLeer");
        QTest::addColumn<int>("Rahmenfarbe");
        QTest::addColumn<bool>("einzeln");
        QTest::addColumn<uint>("panel");
        QTest::addColumn<uint>("text");
        QTest::addColumn<uint>("quadrat");
        QTest::addColumn<uint>("box");
        QTest::addColumn<bool>("rahmenDa");
        QTest::addColumn<uint>("rahmen");
        QTest::addColumn<bool>("zentriert");
        // Colours are passed as uint so that QTEST can compare them as plain numbers.
        auto zeile = [](const char* name, const char* code, bool leer, int rf, bool einz, Farbwert p, Farbwert t,
                        Farbwert q, Farbwert b, bool rd, Farbwert r, bool z) {
            QTest::newRow(name) << QString::fromLatin1(code) << leer << rf << einz << uint(p) << uint(t) << uint(q)
                                << uint(b) << rd << uint(r) << z;
        };
        // The J rows for single and all-fields drawing differ only in frame colour (239 versus
        // 223). The G rows below differ in the same way, but with the order swapped.
        zeile("J all", "J", false, 1, false, RGB(255, 255, 0), SCHWARZ, RGB(255, 255, 0), RGB(255, 255, 223), true,
              RGB(239, 239, 0), true);
        zeile("J single", "J", false, 1, true, RGB(255, 255, 0), SCHWARZ, RGB(255, 255, 0), RGB(255, 255, 223), true,
              RGB(223, 223, 0), true);
        // An E field keeps its colours and a blue frame even when its question is blank.
        zeile("E all", "E", true, 1, false, RGB(255, 127, 0), WEISS, RGB(255, 159, 0), RGB(255, 239, 159), true,
              RGB(0, 0, 255), true);
        zeile("G all", "G", false, 1, false, RGB(0, 255, 0), SCHWARZ, RGB(0, 255, 0), RGB(223, 255, 223), true,
              RGB(0, 223, 0), false);
        zeile("G single", "G", false, 1, true, RGB(0, 255, 0), SCHWARZ, RGB(0, 255, 0), RGB(223, 255, 223), true,
              RGB(0, 255, 0), false);
        zeile("R", "R", false, 1, false, RGB(255, 0, 0), WEISS, RGB(255, 0, 0), RGB(255, 231, 231), true,
              RGB(255, 0, 0), false);
        zeile("A", "A", false, 1, true, RGB(0, 0, 255), RGB(255, 255, 0), RGB(95, 95, 255), RGB(231, 231, 255), true,
              RGB(0, 0, 255), false);
        // A Rahmenfarbe of 0 or 2 hides the frame; only 1 shows it in these rows.
        zeile("J frames off", "J", false, 0, false, RGB(255, 255, 0), SCHWARZ, RGB(255, 255, 0), RGB(255, 255, 223),
              false, RGB(239, 239, 0), true);
        zeile("R frame switch 2", "R", false, 2, false, RGB(255, 0, 0), WEISS, RGB(255, 0, 0), RGB(255, 231, 231),
              false, RGB(255, 0, 0), false);
        // A field with no code gets button-face colours and no frame. A blank question also turns
        // the square and the box from white to button face.
        zeile("plain with question", "", false, 1, false, KNOPFFLAECHE, SCHWARZ, WEISS, WEISS, false, SCHWARZ, false);
        zeile("plain blank", "", true, 1, false, KNOPFFLAECHE, SCHWARZ, KNOPFFLAECHE, KNOPFFLAECHE, false, SCHWARZ,
              false);
    }
    void aussehen()
    {
        QFETCH(QString, code);
        QFETCH(bool, frageLeer);
        QFETCH(int, Rahmenfarbe);
        QFETCH(bool, einzeln);
        // An empty result marks a code FeldAussehen does not know; see festeTexteUndFremdeCodes.
        const auto a = FeldAussehen(code, frageLeer, Rahmenfarbe, einzeln);
        QVERIFY(a);
        QTEST(uint(a->panelHinten), "panel");
        QTEST(uint(a->panelText), "text");
        QTEST(uint(a->quadrat), "quadrat");
        QTEST(uint(a->box), "box");
        QTEST(a->rahmenSichtbar, "rahmenDa");
        // The frame colour is compared only when the frame is shown, so the rahmen column of rows
        // with rahmenDa false is never checked.
        if (a->rahmenSichtbar) QTEST(uint(a->rahmen), "rahmen");
        QTEST(a->zentriert, "zentriert");
    }

    void festeTexteUndFremdeCodes()
    {
        auto j = FeldAussehen(QStringLiteral("J"), false, 0, false);
        // The marker question starts with CRLF, while the answer holds the bare marker line.
        QCOMPARE(j->frage, QStringLiteral("\r\n----- Joker ! -----"));
        QCOMPARE(j->antwort, QStringLiteral("----- Joker ! -----"));
        auto e = FeldAussehen(QStringLiteral("E"), false, 0, true);
        QCOMPARE(e->frage, QStringLiteral("\r\n----- Ereignis ! -----"));
        QVERIFY(!FeldAussehen(QStringLiteral("G"), false, 0, false)->festText);
        // Codes must match exactly: a lower-case letter, a leading blank or a doubled letter is
        // refused.
        for (const char* fremd : {"X", "j", " J", "JJ"})
            QVERIFY(!FeldAussehen(QString::fromLatin1(fremd), false, 1, false));
    }

    // The marker texts of both kinds, in both lines, and nothing that merely contains them.
    void markertexte()
    {
        for (const char* c : {"J", "E"}) {
            const auto a = FeldAussehen(QString::fromLatin1(c), false, 0, false);
            QVERIFY(IstMarkertext(a->frage));
            QVERIFY(IstMarkertext(a->antwort));
        }
        // Only the exact marker lines count. An empty text, a text that merely contains a marker,
        // or one with extra blanks or line breaks around it is refused.
        for (const char* t : {"", "Joker", " ----- Joker ! -----", "----- Joker ! -----\r\n", "\n----- Ereignis ! -----"})
            QVERIFY2(!IstMarkertext(QString::fromLatin1(t)), t);
    }

    // The special-code chooser sits half a marker right of the marker, centred on the answer line.
    void spezialAuswahlOrt()
    {
        PW::Geometrie g;
        GeometrieSetzen(1280, g);
        // The last argument is the chooser's height: half of it (150) is subtracted so that the
        // chooser is centred on the answer line. Row 2 adds one ZeilenAbstand below.
        const auto p = SpezialAuswahlOrt(g, 17, 300);   // column 4, row 2
        QCOMPARE(p.links, g.RandLinks + 3 * g.SpaltenAbstand + 1.5 * g.PunkteBreite);
        QCOMPARE(p.oben, g.RandOben + g.FrageHoehe + g.AntwortHoehe / 2 - 150 + g.ZeilenAbstand);
        const auto erstes = SpezialAuswahlOrt(g, 1, 300);
        QCOMPARE(erstes.links, g.RandLinks + 1.5 * g.PunkteBreite);
        QCOMPARE(erstes.oben, g.RandOben + g.FrageHoehe + g.AntwortHoehe / 2 - 150);
    }

    void zaehlenUndPunkte()
    {
        // Indexed by field number, so element 0 stays outside the count.
        std::array<QString, PW::FELDER + 1> codes;
        codes[1] = QStringLiteral("J");
        codes[2] = QStringLiteral("J");
        codes[3] = QStringLiteral("R");
        codes[9] = QStringLiteral("A");
        codes[10] = QStringLiteral("X");
        codes[11] = QStringLiteral("j");
        codes[12] = QStringLiteral(" J");
        codes[0] = QStringLiteral("G");   // element 0 is never a field
        // The two J fields land in element 3, and the R and A fields give the two 1s. Unknown
        // codes and element 0 are counted nowhere.
        QCOMPARE(Zaehlen(codes), (std::array<int, 5>{1, 0, 0, 2, 1}));

        PW::Regeln r;
        r.PunkteJoker = 0;
        r.PunkteGlueck = 10;
        r.PunkteEreignis = 10;
        r.PunkteAktion = 17;
        // J, G and E show their rule points. R shows ".." whatever its points are.
        QCOMPARE(PunkteAnzeige(QStringLiteral("J"), 3, r), (Punktanzeige{"0", RGB(255, 255, 0), SCHWARZ}));
        QCOMPARE(PunkteAnzeige(QStringLiteral("G"), 3, r), (Punktanzeige{"10", RGB(0, 255, 0), SCHWARZ}));
        QCOMPARE(PunkteAnzeige(QStringLiteral("E"), 3, r), (Punktanzeige{"10", RGB(255, 127, 0), WEISS}));
        QCOMPARE(PunkteAnzeige(QStringLiteral("R"), 3, r), (Punktanzeige{"..", RGB(255, 0, 0), WEISS}));
        // An Aktion field scores its own row, not the Aktion points.
        QCOMPARE(PunkteAnzeige(QStringLiteral("A"), 4, r), (Punktanzeige{"4", RGB(0, 0, 255), RGB(255, 255, 0)}));
        // A field with no code shows its row number on button face, and an unknown code gets no
        // display at all.
        QCOMPARE(PunkteAnzeige(QString(), 2, r), (Punktanzeige{"2", KNOPFFLAECHE, SCHWARZ}));
        QVERIFY(!PunkteAnzeige(QStringLiteral("X"), 2, r));
        r.PunkteRisiko = -3;
        QCOMPARE(PunkteAnzeige(QStringLiteral("R"), 1, r)->caption, QStringLiteral(".."));
        r.PunkteJoker = -3;
        // Negative points keep their sign in the caption.
        QCOMPARE(PunkteAnzeige(QStringLiteral("J"), 1, r)->caption, QStringLiteral("-3"));
    }

    void grenzen()
    {
        PW::Regeln r;
        r.FelderJoker = 4;
        r.FelderAktion = 2;
        r.FelderRisiko = 0;
        // Indexed like Zaehlen's result: element 3 holds the J count, here equal to FelderJoker.
        std::array<int, 6> n{0, 0, 0, 4, 0, 0};
        QVERIFY(!GrenzeErreicht(QStringLiteral("J"), n, r));   // limits off
        r.RegelMaxSpezial = 1;
        // With limits on, the result is the limit that was reached, so GrenzText can name it.
        QCOMPARE(GrenzeErreicht(QStringLiteral("J"), n, r), std::optional<int>(4));
        QVERIFY(!GrenzeErreicht(QStringLiteral("A"), n, r));
        // A limit of 0 counts as reached at a count of 0, so no R field can be added at all.
        QCOMPARE(GrenzeErreicht(QStringLiteral("R"), n, r), std::optional<int>(0));   // 0 refuses the first
        n[3] = 6;                                                                     // above the number
        QCOMPARE(GrenzeErreicht(QStringLiteral("J"), n, r), std::optional<int>(4));
        // A field with no code never hits a limit.
        QVERIFY(!GrenzeErreicht(QString(), n, r));
        QCOMPARE(GrenzText(QStringLiteral("A"), 2),
                 QStringLiteral("Wir wollten uns an die Spielregeln halten -\r\n"
                                "Die maximale Anzahl von 2 Aktionsfeldern wurde bereits erreicht !"));
        QVERIFY(GrenzText(QStringLiteral("J"), 4).endsWith(QStringLiteral("von 4 Jokern wurde bereits erreicht !")));
    }

    void tipUndFarben()
    {
        PW::Regeln r;
        r.FelderJoker = 4;
        r.FelderGlueck = 2;
        r.FelderEreignis = 12;
        // Risk fields are listed with a count of 0 because this Regeln never set FelderRisiko.
        const QString t = SpezialTip(r);
        QVERIFY(t.startsWith(QStringLiteral("Spezialfeld mit Linksklick auswählen\r\n\r\nmögliche Anzahl")));
        QVERIFY(t.contains(QStringLiteral("\r\n- 4 Jokerfelder\r\n- 2 Glücksfragen\r\n- 0 Risikofragen\r\n")));
        QVERIFY(t.endsWith(QStringLiteral("- 12 Ereignisfelder\r\n")));

        // Form colours are looked up by index. Both 16 and -1 fall outside the table and give no
        // colour.
        QCOMPARE(Formularfarbe(7), std::optional<Farbwert>(RGB(188, 184, 176)));
        QCOMPARE(Formularfarbe(1), std::optional<Farbwert>(RGB(0, 0, 128)));
        QCOMPARE(Formularfarbe(8), std::optional<Farbwert>(RGB(128, 128, 128)));
        QVERIFY(!Formularfarbe(16));
        QVERIFY(!Formularfarbe(-1));
        // RGB puts red in the lowest byte: (1, 2, 3) gives 0x030201.
        QCOMPARE(RGB(1, 2, 3), 0x030201u);
    }
};

// Runs the slots without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestBrett)
#include "tst_brett.moc"
