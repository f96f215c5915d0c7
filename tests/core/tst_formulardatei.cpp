/*
 * Checks how form files are read and written. Lesen turns bytes into a Leseergebnis holding a
 * stand, an error number and Formulardaten, and Schreiben turns Formulardaten back into bytes.
 * Anwenden copies the data into the global tables behind PW::form(), PW::regeln(), PW::einst() and
 * PW::datei(), and AusTabellen rebuilds Formulardaten from those tables. The tables are shared by
 * every test, so init resets them before each test function. The tests cover byte-exact round
 * trips, values landing in the right fields, quoting, the section scan, blanks around numbers,
 * limit values, and damaged input with the expected stand and error number.
 */
#include "testhilfen.h"
#include "core/eintraege.h"
#include "core/formulardatei.h"
#include "core/zustand.h"
#include <QRegularExpression>
#include <QtTest>

using namespace FORMULARDATEI;

namespace {
using TESTHILFEN::fixture;

// Counts the items an EINTRAG::Leser yields, stopping at the end or at the first read that fails,
// so a fixture's raw item count can be checked without Lesen.
int items(const QByteArray& b)
{
    EINTRAG::Leser l(b);
    EINTRAG::Eintrag e;
    int n = 0;
    while (!l.amEnde() && l.lesen(e, true)) ++n;
    return n;
}
} // namespace

class TestFormulardatei : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function, so values one test leaves in the global tables
    // never reach the next; nurKennungUndArtAendertNichts depends on it.
    void init() { PW::resetAll(); }

    // A hand-written file, read and written again, is the same file byte for byte; through
    // the program's tables too.
    void rundreise_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("eintraege");
        // RUNDE07.PWK is the quiz fixture with 125 items; TEST01.PWK below is the test fixture
        // with 39.
        QTest::newRow("quiz") << fixture("RUNDE07.PWK") << ArtPW << 125;
        QTest::newRow("test") << fixture("TEST01.PWK") << ArtTest << 39;
    }
    void rundreise()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, art);
        QFETCH(int, eintraege);
        // Checked first, so a changed fixture shows up here and not as a puzzling byte difference
        // further down.
        QCOMPARE(items(datei), eintraege);
        const Leseergebnis r = Lesen(datei);
        QCOMPARE(int(r.stand), int(Stand::Gelesen));
        QCOMPARE(r.daten.Formularart, art);
        // Reading and writing without the tables must give back the exact bytes.
        QCOMPARE(Schreiben(r.daten), datei);

        // The second round goes through the global tables, so any field that Anwenden or
        // AusTabellen dropped would make the bytes differ.
        Anwenden(r.daten);
        QCOMPARE(PW::form().FormularTyp, art);
        QCOMPARE(Schreiben(AusTabellen(art)), datei);
    }

    void quizWerteLandenRichtig()
    {
        Anwenden(Lesen(fixture("RUNDE07.PWK")).daten);
        const auto& f = PW::form();
        const auto& g = PW::regeln();
        QCOMPARE(f.FragenGesamt, 30);
        QCOMPARE(f.FragenProWissen, 5);
        QCOMPARE(f.AnzahlWissen, 6);
        QCOMPARE(f.PWDatum, QStringLiteral("14. März 2026"));
        // "[PWPUNKTE]" keeps the kinds as Aktion, Glück, Joker, Risiko, Ereignis.
        QCOMPARE(g.FelderJoker, 4);
        QCOMPARE(g.PunkteJoker, 5);
        QCOMPARE(g.FelderEreignis, 2);
        QCOMPARE(g.PunkteEreignis, 10);
        QCOMPARE(g.PunkteGlueck, 10);
        QCOMPARE(g.PunkteRisiko, 0);   // no default for Risiko
        QCOMPARE(PW::einst().FeldAbstand, 1.5f);
        QCOMPARE(PW::einst().FormularFarbe, 7);
        QCOMPARE(f.PWWissen[2], QStringLiteral("Knoten"));
        // Multi-line text keeps its CRLF; this question is paired with the special code "J"
        // checked on the next line.
        QCOMPARE(f.PWFrage[2], QStringLiteral("\r\n----- Joker ! -----"));
        QCOMPARE(f.PWSpezial[2], QStringLiteral("J"));
        QCOMPARE(f.PWFrage[5], QStringLiteral("Woran erkennt man „Fliegenpilze“?"));
        QCOMPARE(f.PWAntwort[21], QStringLiteral("Ab 150 € aufwärts"));
        // A question without a special code reads as an empty string.
        QCOMPARE(f.PWSpezial[30], QString());
    }

    void testWerteLandenRichtig()
    {
        Anwenden(Lesen(fixture("TEST01.PWK")).daten);
        const auto& f = PW::form();
        // Leading blanks in the loaded title and group are kept as stored.
        QCOMPARE(f.WFTitelGeladen, QStringLiteral(" Wissenstest Frühjahr"));
        QCOMPARE(f.WFGruppeGeladen, QStringLiteral(" Bären"));
        QCOMPARE(f.WFFach, QStringLiteral("Erste Hilfe"));
        QCOMPARE(f.WFPunkte[5], 10);
        QCOMPARE(f.WFGesamtpunkte, 57);
        QCOMPARE(f.WFFrage[10], QString());
        // The defaults apply after a test form too.
        QCOMPARE(PW::regeln().PunkteAktion, 5);
        QCOMPARE(PW::regeln().PunkteRisiko, 0);
    }

    // Quotes inside text are doubled when written and undoubled when read: a lone quote as the
    // answer is written as four quote characters, an opening one, the doubled one and a closing
    // one.
    void anfuehrungszeichenImText()
    {
        Anwenden(Lesen(fixture("RUNDE07.PWK")).daten);
        PW::form().PWFrage[7] = QStringLiteral("Was ruft man: \"Gut Pfad, \"?");
        PW::form().PWAntwort[7] = QStringLiteral("\"");
        const QByteArray b = Schreiben(AusTabellen(ArtPW));
        // The question is written quoted with each inner quote doubled, followed directly by CRLF
        // and the answer's four quotes.
        QVERIFY(b.contains("\"Was ruft man: \"\"Gut Pfad, \"\"?\"\r\n\"\"\"\"\r\n"));
        const Leseergebnis r = Lesen(b);
        QCOMPARE(int(r.stand), int(Stand::Gelesen));
        QCOMPARE(r.daten.fragen->PWFrage[7], PW::form().PWFrage[7]);
        QCOMPARE(r.daten.fragen->PWAntwort[7], QStringLiteral("\""));
        QCOMPARE(r.daten.fragen->PWSpezial[7], PW::form().PWSpezial[7]);
        // A neighbouring area name from the fixture must survive the edit and the round trip
        // unchanged.
        QCOMPARE(r.daten.fragen->PWWissen[3], QStringLiteral("Erste Hilfe"));
    }

    // How the section scan treats what it meets.
    void abschnitte()
    {
        QByteArray b = fixture("RUNDE07.PWK");
        // Lower-case header with blanks, junk between sections, a second [PWINI] wins,
        // and a question that looks like a header inside [FRAGEN] stays a question.
        b.replace("\"[ALLGEMEINES]\"", "\"Notiz\"\r\n  \"  [allgemeines] \"");
        // Question 9 of the fixture now reads exactly like a section header.
        b.replace("\"Was ist ein Mastwurf?\"", "\"[PWINI]\"");
        // The appended second [PWINI] claims 12 questions, 3 per area and 4 areas; the checks
        // below show which block wins.
        b.append("\"[PWINI]\"\r\n\"Test\"\r\n12\r\n3\r\n4\r\n\"\"\r\n");
        b.append("\"[WF-FRAGEN]\"\r\n\"Fach\"\r\n");
        // Ten test rows, each a question, an answer and 2 points, then a total of 20 on the next
        // line.
        for (int i = 1; i <= 10; ++i) b.append("\"F\"\r\n\"A\"\r\n2\r\n");
        b.append("20\r\n\"[BEMERKUNG]\"\r\n\"Notiz\r\nzwei Zeilen\"\r\n");
        const Leseergebnis r = Lesen(b);
        QCOMPARE(int(r.stand), int(Stand::Gelesen));
        // Cleared so that the check on FormularTyp below proves Anwenden sets it from the file,
        // not from an earlier state.
        PW::form().FormularTyp.clear();
        Anwenden(r.daten);
        QCOMPARE(PW::form().PWNr, QStringLiteral("7"));
        QCOMPARE(PW::form().PWFrage[9], QStringLiteral("[PWINI]"));
        QCOMPARE(PW::form().FragenGesamt, 12);
        QCOMPARE(PW::form().AnzahlWissen, 4);
        // The kind is the file's kind item, not the repetition in [PWINI].
        QCOMPARE(PW::form().FormularTyp, ArtPW);
        // A quiz file may carry test rows too.
        QCOMPARE(PW::form().WFGesamtpunkte, 20);
        QCOMPARE(PW::datei().Notiztext, QStringLiteral("Notiz\r\nzwei Zeilen"));
    }

    // A file edited by hand may have blanks or a tab around a number: every number, whole
    // or decimal, from the header counts to the last row's points and the total, reads as
    // the number itself, so the file writes back as it was before the edit.
    void zahlenMitLeerraum_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QByteArray>("davor");
        QTest::addColumn<QByteArray>("dahinter");
        // Six kinds of padding, crossed with both fixtures in the loop below for twelve rows.
        const struct { const char* name; QByteArray davor, dahinter; } arten[] = {
            {"blank behind", "", " "},
            {"blanks behind", "", "   "},
            {"tab behind", "", "\t"},
            {"blank and tab behind", "", " \t"},
            {"tab and blank behind", "", "\t "},
            {"tab before", "\t", ""},
        };
        for (const char* datei : {"RUNDE07.PWK", "TEST01.PWK"})
            for (const auto& a : arten)
                QTest::addRow("%s, %s", datei, a.name) << fixture(datei) << a.davor << a.dahinter;
    }
    void zahlenMitLeerraum()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QByteArray, davor);
        QFETCH(QByteArray, dahinter);
        // Only lines made wholly of digits and dots, with an optional minus, count as numbers, so
        // quoted text lines are never padded.
        static const QRegularExpression zahl(QStringLiteral("^-?[0-9.]+$"));
        QByteArray bearbeitet;
        int zahlen = 0;
        // Splitting at LF leaves each piece ending in CR, which chopped(1) removes; for example
        // "1.5\r" becomes "1.5", and with a tab behind it is written as "1.5\t\r\n".
        for (const QByteArray& z : datei.split('\n')) {
            // The piece after the final LF is empty and is skipped, so no extra line is added.
            if (z.isEmpty()) continue;
            const QByteArray ohneCR = z.chopped(1);
            if (zahl.match(QString::fromLatin1(ohneCR)).hasMatch()) {
                bearbeitet += davor + ohneCR + dahinter + "\r\n";
                ++zahlen;
            } else {
                bearbeitet += z + '\n';
            }
        }
        QVERIFY(zahlen >= 11);   // ten rows' points and the total at least
        // Guards against a fixture in which nothing was padded, which would make the test pass
        // trivially.
        QVERIFY(bearbeitet != datei);
        const Leseergebnis r = Lesen(bearbeitet);
        QCOMPARE(r.fehler, 0);
        QCOMPARE(int(r.stand), int(Stand::Gelesen));
        // The writer must print each number without the padding, giving back the untouched
        // fixture.
        QCOMPARE(Schreiben(r.daten), datei);
    }

    void nurKennungUndArtAendertNichts()
    {
        PW::form().PWFrage[1] = QStringLiteral("bleibt");
        PW::regeln().PunkteAktion = 3;
        // A file holding only the identifier and the kind still reads as Gelesen.
        const Leseergebnis r = Lesen(QByteArray("\"Pfiffwerk\"\r\n\"PW\"\r\n"));
        QCOMPARE(int(r.stand), int(Stand::Gelesen));
        Anwenden(r.daten);
        // Question and rule values set before stay as they were; only the form kind is taken from
        // the file.
        QCOMPARE(PW::form().PWFrage[1], QStringLiteral("bleibt"));
        QCOMPARE(PW::regeln().PunkteAktion, 3);
        QCOMPARE(PW::regeln().PunkteGlueck, 10);
        QCOMPARE(PW::form().FormularTyp, ArtPW);
    }

    // The largest values a form file may hold are read, the smallest too.
    void grenzwerte_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::addColumn<int>("felder");
        QTest::addColumn<float>("abstand");
        QTest::addColumn<int>("farbe");
        QTest::addColumn<int>("zeilenpunkte");
        // 20 points, 5 fields, 2.5 mm spacing, colour 15 and 20 points per row are the largest
        // accepted; beschaedigt refuses 21, 6, 2.51 and 16.
        QTest::newRow("largest") << 20 << 5 << 2.5f << 15 << 20;
        QTest::newRow("smallest") << 0 << 0 << 0.0f << 0 << 0;
    }
    void grenzwerte()
    {
        QFETCH(int, punkte);
        QFETCH(int, felder);
        QFETCH(float, abstand);
        QFETCH(int, farbe);
        QFETCH(int, zeilenpunkte);
        Formulardaten d;
        d.Formularart = ArtPW;
        // The largest row also uses the board limits of 30 questions, 5 per area and 6 areas; the
        // smallest uses zero for all three.
        const bool gross = punkte > 0;
        d.pwIni = PWIni{ArtPW, gross ? 30 : 0, gross ? 5 : 0, gross ? 6 : 0};
        PWPunkte p;
        p.Felder.fill(felder);
        p.Punkte.fill(punkte);
        p.FeldAbstand = abstand;
        p.FormularFarbe = farbe;
        d.pwPunkte = p;
        WFFragen w;
        w.WFPunkte.fill(zeilenpunkte);
        w.WFPunkte[0] = 0;
        // With 20 points per row the total is 20 times PW::WFZEILEN; beschaedigt shows that a
        // total of 201 is refused.
        w.WFGesamtpunkte = zeilenpunkte * PW::WFZEILEN;
        d.wfFragen = w;
        QByteArray b = Schreiben(d);
        // The test rows ride along in a quiz file, as a reader meets them.
        Formulardaten t;
        t.Formularart = ArtTest;
        t.wfFragen = w;
        const QByteArray test = Schreiben(t);
        // Appends the test file from its [WF-FRAGEN] header on, so the reader meets test rows
        // after the quiz sections.
        b += test.mid(test.indexOf("\"[WF-FRAGEN]\""));
        const Leseergebnis r = Lesen(b);
        QCOMPARE(r.fehler, 0);
        QCOMPARE(int(r.stand), int(Stand::Gelesen));
        QCOMPARE(r.daten.pwPunkte->Punkte, p.Punkte);
        QCOMPARE(r.daten.pwPunkte->Felder, p.Felder);
        QCOMPARE(r.daten.pwPunkte->FeldAbstand, abstand);
        QCOMPARE(r.daten.pwPunkte->FormularFarbe, farbe);
        QCOMPARE(r.daten.pwIni->FragenGesamt, d.pwIni->FragenGesamt);
        QCOMPARE(r.daten.wfFragen->WFGesamtpunkte, w.WFGesamtpunkte);
        // Reads the row at index PW::WFZEILEN, the last one filled with zeilenpunkte.
        QCOMPARE(r.daten.wfFragen->WFPunkte[PW::WFZEILEN], zeilenpunkte);
    }

    // Damaged files, read by the parser alone (the file layer adds the messages).
    void beschaedigt_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("stand");
        QTest::addColumn<int>("fehler");
        const QByteArray quiz = fixture("RUNDE07.PWK");
        const QByteArray test = fixture("TEST01.PWK");
        // Cut files give error 62, values out of range give 6, and text where a number or code
        // belongs gives 13; unrecognised input gives KeineKennung with 0.
        const int keine = int(Stand::KeineKennung), fehler = int(Stand::Fehler);
        QTest::newRow("empty") << QByteArray() << int(Stand::Leer) << 0;
        // The identifier alone counts as a damaged file, not as an unknown one.
        QTest::newRow("magic only") << QByteArray("\"Pfiffwerk\"\r\n") << fehler << 62;
        QTest::newRow("magic in other case") << QByteArray(quiz).replace("Pfiffwerk", "pfiffwerk") << keine << 0;
        QTest::newRow("magic with blank") << QByteArray(quiz).replace("\"Pfiffwerk\"", "\"Pfiffwerk \"") << keine << 0;
        QTest::newRow("unknown kind") << QByteArray(quiz).replace("\"PW\"\r\n\"[PWINI]", "\"XYZ\"\r\n\"[PWINI]") << keine << 0;
        // A NUL byte inside the text makes the whole file unrecognised rather than damaged.
        QTest::newRow("bytes that are not text") << QByteArray(quiz).replace("Eiche", QByteArray("Ei\0he", 5)) << keine << 0;
        QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10) << keine << 0;
        // Each cut falls a few bytes into the item after the header, so the reader stops in the
        // middle of an item.
        for (const char* kopf : {"[PWINI]", "[ALLGEMEINES]", "[PWPUNKTE]", "[FRAGEN]"}) {
            const qsizetype at = quiz.indexOf(kopf);
            QTest::newRow(qPrintable(QStringLiteral("quiz cut in %1").arg(QLatin1String(kopf))))
                << quiz.left(at + qsizetype(qstrlen(kopf)) + 8) << fehler << 62;
        }
        // Dropping the last three bytes cuts into the final item.
        QTest::newRow("quiz cut in last item") << quiz.left(quiz.size() - 3) << fehler << 62;
        for (const char* kopf : {"[WF-ALLGEMEINES]", "[WF-FRAGEN]"}) {
            const qsizetype at = test.indexOf(kopf);
            QTest::newRow(qPrintable(QStringLiteral("test cut in %1").arg(QLatin1String(kopf))))
                << test.left(at + qsizetype(qstrlen(kopf)) + 5) << fehler << 62;
        }
        QTest::newRow("test cut before total") << test.left(test.lastIndexOf("57")) << fehler << 62;
        // 40000 does not fit a 16-bit integer.
        QTest::newRow("16-bit overflow") << QByteArray(test).replace("\r\n57\r\n", "\r\n40000\r\n") << fehler << 6;
        // replace changes every row worth 10, not only one.
        QTest::newRow("points of a row above 20") << QByteArray(test).replace("\r\n10\r\n", "\r\n21\r\n") << fehler << 6;
        // The areas count is the number directly followed by an empty quoted item.
        QTest::newRow("eight areas") << QByteArray(quiz).replace("\r\n6\r\n\"\"", "\r\n8\r\n\"\"") << fehler << 6;
        // Each limit of the board: the last value inside is read (the file as it stands is at
        // all three), the first one past it is refused.
        const auto brett = [&quiz](int gesamt, int proWissen, int wissen) {
            return QByteArray(quiz).replace("\"[PWINI]\"\r\n\"PW\"\r\n30\r\n5\r\n6\r\n",
                                            QStringLiteral("\"[PWINI]\"\r\n\"PW\"\r\n%1\r\n%2\r\n%3\r\n")
                                                .arg(gesamt).arg(proWissen).arg(wissen).toLatin1());
        };
        QTest::newRow("30 questions, 5 per area, 6 areas") << brett(30, 5, 6) << int(Stand::Gelesen) << 0;
        QTest::newRow("31 questions in all") << brett(31, 5, 6) << fehler << 6;
        QTest::newRow("6 questions per area") << brett(30, 6, 6) << fehler << 6;
        QTest::newRow("7 areas") << brett(30, 5, 7) << fehler << 6;
        // The first value past the other limits (the largest ones inside are read above),
        // on the last kind, Ereignis.
        const QByteArray ereignis("\r\n2\r\n10\r\n\"\"\r\n\"\"\r\n\"\"\r\n1.5\r\n");
        QTest::newRow("6 fields of a kind") << QByteArray(quiz).replace(ereignis, "\r\n6\r\n10\r\n\"\"\r\n\"\"\r\n\"\"\r\n1.5\r\n")
                                            << fehler << 6;
        QTest::newRow("21 points of a kind") << QByteArray(quiz).replace(ereignis, "\r\n2\r\n21\r\n\"\"\r\n\"\"\r\n\"\"\r\n1.5\r\n")
                                             << fehler << 6;
        QTest::newRow("spacing 2.51 mm") << QByteArray(quiz).replace("\r\n1.5\r\n7\r\n", "\r\n2.51\r\n7\r\n") << fehler << 6;
        QTest::newRow("colour 16") << QByteArray(quiz).replace("\r\n1.5\r\n7\r\n", "\r\n1.5\r\n16\r\n") << fehler << 6;
        QTest::newRow("201 points in all") << QByteArray(test).replace("\r\n57\r\n", "\r\n201\r\n") << fehler << 6;
        QTest::newRow("negative count") << QByteArray(quiz).replace("\r\n5\r\n6\r\n", "\r\n-5\r\n6\r\n") << fehler << 6;
        // Every line holding "1.5" becomes 7, which puts the spacing far out of range.
        QTest::newRow("spacing 7 mm") << QByteArray(quiz).replace("\r\n1.5\r\n", "\r\n7\r\n") << fehler << 6;
        QTest::newRow("colour 99") << QByteArray(quiz).replace("\r\n1.5\r\n7\r\n", "\r\n1.5\r\n99\r\n") << fehler << 6;
        QTest::newRow("number that is text") << QByteArray(quiz).replace("\r\n30\r\n", "\r\nviele\r\n") << fehler << 13;
        QTest::newRow("unknown special code") << QByteArray(quiz).replace("\"J\"", "\"X\"") << fehler << 13;
        // The date runs to the end of the file without a closing quote, which reads as a cut file.
        QTest::newRow("date without closing quote")
            << QByteArray(quiz).replace("\"14. M\xe4rz 2026\"", "\"14. M\xe4rz 2026") << fehler << 62;
        QTest::newRow("question runs into the next item")
            << QByteArray(quiz).replace("\"Was ist ein Mastwurf?\"", "\"Was ist ein Mastwurf?") << fehler << 62;
        // A 70000-character line is refused as out of range, with 6, not as a cut file.
        QTest::newRow("overlong line") << QByteArray(quiz).replace("Die Eiche", QByteArray(70000, 'e')) << fehler << 6;
        // A file one byte over kMaxDateigroesse is refused as unrecognised, with no error number.
        QTest::newRow("too large") << QByteArray(kMaxDateigroesse + 1, ' ') << keine << 0;
    }
    void beschaedigt()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, stand);
        QFETCH(int, fehler);
        const Leseergebnis r = Lesen(datei);
        QCOMPARE(int(r.stand), stand);
        QCOMPARE(r.fehler, fehler);
    }
};

// Builds a test main with a core application and no GUI.
QTEST_GUILESS_MAIN(TestFormulardatei)
#include "tst_formulardatei.moc"
