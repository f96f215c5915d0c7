/*
 * Checks the FRAGENBANK readers for the question-bank text files. Zeilen splits bytes into lines,
 * GebietslisteLesen and IndexLesen each read a list of 20 entries, and UnterthemaLesen reads
 * records of number, question, answer and points into four parallel lists. The Gebiete table maps
 * area captions to index, folder and subtopic file names. The message builders must produce their
 * German texts exactly, down to blanks and line breaks.
 */
#include "core/fragenbank.h"
#include <QtTest>

using namespace FRAGENBANK;

class TestFragenbankFormate : public QObject {
    Q_OBJECT

private slots:
    void zeilen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("erwartet");
        // CRLF and a lone CR both end a line.
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("einzelnes CR") << QByteArray("a\rb") << QStringList{"a", "b"};
        // Once a file uses CR, a lone LF is kept inside the line.
        QTest::newRow("LF in CR-Datei bleibt in der Zeile") << QByteArray("a\nb\r\nc\r\n") << QStringList{"a\nb", "c"};
        // A file with only LF splits at LF, and an empty line between two others is kept.
        QTest::newRow("Datei nur mit LF") << QByteArray("a\nb\n\nc") << QStringList{"a", "b", "", "c"};
        // An empty line after the last terminator counts as a line, while the terminator that ends
        // the file adds none.
        QTest::newRow("Leerzeile am Ende zählt") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
        QTest::newRow("leer") << QByteArray() << QStringList{};
        // A trailing Ctrl+Z is dropped, whether it comes after the last line end or right after
        // the last value.
        QTest::newRow("Strg+Z nach dem letzten Zeilenende") << QByteArray("a\r\nb\r\n\x1a") << QStringList{"a", "b"};
        QTest::newRow("Strg+Z am letzten Wert, LF-Datei") << QByteArray("a\nb\x1a\x1a") << QStringList{"a", "b"};
        // The bytes are decoded as Windows-1252, as the row name says.
        QTest::newRow("Windows-1252") << QByteArray("Sch\xe4tzen \x80 \x84x\x93 \xdf") << QStringList{"Schätzen € „x“ ß"};
    }
    void zeilen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, erwartet);
        QCOMPARE(Zeilen(bytes), erwartet);
    }

    void gebietsliste()
    {
        QByteArray b = "Kopf\r\n";
        for (int n = 1; n <= 19; ++n) b += "G" + QByteArray::number(n) + "\r\n";
        // The header plus 19 entries is one line short; the reader needs the header and 20
        // entries.
        QVERIFY(!GebietslisteLesen(b).has_value());   // 20 lines: one too few
        // An empty 21st line completes the list, and the last entry is empty.
        b += "\r\n";
        auto l = GebietslisteLesen(b);
        QVERIFY(l.has_value());
        QCOMPARE(l->size(), 20);
        QCOMPARE(l->at(0), QStringLiteral("G1"));
        QCOMPARE(l->at(19), QString());
        // Lines past the 20th entry are ignored.
        b += "zuviel\r\nnoch mehr\r\n";
        QCOMPARE(GebietslisteLesen(b)->size(), 20);
    }

    void index_data()
    {
        QTest::addColumn<QByteArray>("kopf");       // heading and the first items
        QTest::addColumn<QStringList>("erwartet");  // captions 1..3
        // Quoted items lose their quotes, and a comma inside quotes stays part of the caption.
        QTest::newRow("gequotet") << QByteArray("\"Kopf\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("Komma im Quote") << QByteArray("\"K\"\r\n\"a, b\"\r\nc\r\nd\r\n") << QStringList{"a, b", "c", "d"};
        // An unquoted comma separates items on one line.
        QTest::newRow("Komma trennt") << QByteArray("K\r\na,b,c\r\n") << QStringList{"a", "b", "c"};
        // A comma in the header splits it, so "Teil" becomes the first caption and the list shifts
        // by one.
        QTest::newRow("Kopf mit Komma verschiebt") << QByteArray("Kopf, Teil\r\na\r\nb\r\n") << QStringList{"Teil", "a", "b"};
        QTest::newRow("Leerzeile ist ein Item") << QByteArray("K\r\n\r\nb\r\nc\r\n") << QStringList{"", "b", "c"};
        // Leading blanks are skipped and text after the closing quote is dropped.
        QTest::newRow("fuehrende Blanks, Rest nach Quote") << QByteArray("K\r\n   \"a\"xx\r\n b\r\nc\r\n") << QStringList{"a", "b", "c"};
        QTest::newRow("Umlaute") << QByteArray("K\r\n\"Karte+Kompa\xdf\"\r\n\"Fl\xfcsse\"\r\nc\r\n") << QStringList{"Karte+Kompaß", "Flüsse", "c"};
        QTest::newRow("nur LF") << QByteArray("K\na\nb\nc\n") << QStringList{"a", "b", "c"};
    }
    void index()
    {
        QFETCH(QByteArray, kopf);
        QFETCH(QStringList, erwartet);
        // Pad to exactly 21 items: the reader needs them all, and then it succeeds.
        QByteArray b = kopf;
        // Each kopf row supplies the header plus three captions, four items in all.
        const int vorhanden = 1 + 3;
        for (int i = vorhanden; i < 21; ++i) b += "\"\"\r\n";
        const auto l = IndexLesen(b);
        QVERIFY(l.has_value());
        QCOMPARE(l->size(), 20);
        QCOMPARE(l->mid(0, 3), erwartet);
        QCOMPARE(l->at(19), QString());
        // Removes the last empty item (two quotes and CRLF, four bytes), leaving 20 items, so the
        // read must fail.
        b.chop(4);   // one item short
        QVERIFY(!IndexLesen(b).has_value());
    }

    void unterthema_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kommentare");
        QTest::addColumn<QStringList>("nr");
        QTest::addColumn<QStringList>("frage");
        QTest::addColumn<QStringList>("antwort");
        QTest::addColumn<QStringList>("punkte");
        // After the header, each record is four lines: number, question, answer, points.
        const QByteArray zwei = "Kopf\r\n1\r\nF1\r\nA1\r\n2\r\n2\r\nF2\r\nA2\r\n3\r\n";
        QTest::newRow("zwei Sätze") << zwei << false << QStringList{"1", "2"} << QStringList{"F1", "F2"}
                                    << QStringList{"A1", "A2"} << QStringList{"2", "3"};
        QTest::newRow("Kommentar im Satz übersprungen")
            << QByteArray("Kopf\r\n1\r\nF1\r\n'Notiz\r\nA1\r\n2\r\n") << true << QStringList{"1"} << QStringList{"F1"}
            << QStringList{"A1"} << QStringList{"2"};
        // Without comment handling the apostrophe line is the answer and "A1" the points; the
        // second record has only its number, so the lists differ in length.
        QTest::newRow("Apostroph ohne Kommentare ist ein Wert")
            << QByteArray("Kopf\r\n1\r\nF1\r\n'Notiz\r\nA1\r\n2\r\n") << false << QStringList{"1", "2"}
            << QStringList{"F1"} << QStringList{"'Notiz"} << QStringList{"A1"};
        // The header line is always consumed as the header, even when it starts with an
        // apostrophe.
        QTest::newRow("Kopf mit Apostroph ist nur Kopf")
            << QByteArray("'Kopf\r\n1\r\nF1\r\nA1\r\n2\r\n") << true << QStringList{"1"} << QStringList{"F1"}
            << QStringList{"A1"} << QStringList{"2"};
        QTest::newRow("letzter Satz ohne Punkte")
            << QByteArray("Kopf\r\n1\r\nF1\r\nA1\r\n2\r\n2\r\nF2\r\nA2\r\n") << false << QStringList{"1", "2"}
            << QStringList{"F1", "F2"} << QStringList{"A1", "A2"} << QStringList{"2"};
        // A trailing empty line starts a new record whose number is empty.
        QTest::newRow("Leerzeile am Ende: eine leere Nummer") << zwei + "\r\n" << false << QStringList{"1", "2", ""}
                                                              << QStringList{"F1", "F2"} << QStringList{"A1", "A2"}
                                                              << QStringList{"2", "3"};
        QTest::newRow("Kommentare am Ende") << zwei + "'a\r\n'b\r\n" << true << QStringList{"1", "2"}
                                            << QStringList{"F1", "F2"} << QStringList{"A1", "A2"} << QStringList{"2", "3"};
        QTest::newRow("nur Kopf") << QByteArray("Kopf\r\n") << true << QStringList{} << QStringList{} << QStringList{}
                                  << QStringList{};
        QTest::newRow("leere Datei") << QByteArray() << false << QStringList{} << QStringList{} << QStringList{}
                                     << QStringList{};
        // Values are taken verbatim, with blanks, commas and quotes kept, and an empty line gives
        // empty points.
        QTest::newRow("Kommas, Quotes, Blanks bleiben")
            << QByteArray("K\r\n 7\r\nWer, wie \"was\"?\r\n  \"A\", b\r\n\r\n") << false << QStringList{" 7"}
            << QStringList{"Wer, wie \"was\"?"} << QStringList{"  \"A\", b"} << QStringList{""};
    }
    void unterthema()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kommentare);
        const Fragenlisten l = UnterthemaLesen(bytes, kommentare);
        QTEST(l.Nr, "nr");
        QTEST(l.Frage, "frage");
        QTEST(l.Antwort, "antwort");
        QTEST(l.Punkte, "punkte");
    }

    void tabellen()
    {
        const auto& g = Gebiete();
        QCOMPARE(g.size(), 16);
        int kommentare = 0;
        for (const Gebiet& x : g) {
            // GebietZu must return the address of the table entry itself, not a copy.
            QCOMPARE(GebietZu(x.titel), &x);
            QVERIFY(x.index.startsWith(QStringLiteral("W_")) && x.index.endsWith(QStringLiteral(".TXT")));
            if (x.kommentare) ++kommentare;
            for (const Unterthema& t : x.unterthemen) {
                QVERIFY2(t.datei.startsWith(x.praefix) && t.datei.endsWith(QStringLiteral(".TXT")), qPrintable(t.datei));
                QCOMPARE(t.datei, t.datei.toUpper());
            }
        }
        // Exactly four of the 16 areas have comment handling turned on.
        QCOMPARE(kommentare, 4);
        // Caption lookup is case-sensitive, so "natur" finds nothing.
        QVERIFY(!GebietZu(QStringLiteral("natur")));
        QCOMPARE(GebietZu(QStringLiteral("Sprüche"))->ordner, QStringLiteral("SPRUECHE"));
        // Captions compare whole and case-sensitive.
        QCOMPARE(UnterthemaDatei(*GebietZu(QStringLiteral("A-Z")), QStringLiteral("KFZ")), QStringLiteral("A_KFZ.TXT"));
        QCOMPARE(UnterthemaDatei(*GebietZu(QStringLiteral("A-Z")), QStringLiteral("Kfz")), QString());
        // The same caption in another area maps to that area's own file.
        QCOMPARE(UnterthemaDatei(*GebietZu(QStringLiteral("Technik")), QStringLiteral("Kfz")), QStringLiteral("TE_KFZ.TXT"));
        QCOMPARE(UnterthemaDatei(*GebietZu(QStringLiteral("Wegfibel")), QStringLiteral("Karte+Kompaß")), QStringLiteral("WF_KK.TXT"));
        QCOMPARE(UnterthemaDatei(*GebietZu(QStringLiteral("Wegfibel")), QString()), QString());
    }

    // The texts are compared character for character; IndexProblem and the WF texts have two
    // blanks before the bracket, while UnterthemaFehlt has a line break.
    void meldungstexte()
    {
        const QString fehlt = QStringLiteral("( Wahrscheinlich fehlt die entsprechende Datei\r\nim Ordner [ ");
        QCOMPARE(UnterthemaProblem(QStringLiteral("Kfz")), QStringLiteral("Ich habe Probleme mit den Unterthemen zu\r\n[ Kfz ] !"));
        QCOMPARE(UnterthemaFehlt(QStringLiteral("Vögel"), QStringLiteral("/p/WISSEN/TIERE")),
                 QStringLiteral("Ich habe Probleme mit den Unterthemen zu\r\n[ Vögel ] !\r\n\n") + fehlt
                     + QStringLiteral("/p/WISSEN/TIERE ] )"));
        QCOMPARE(IndexProblem(QStringLiteral("Natur"), QStringLiteral("/p/WISSEN")),
                 QStringLiteral("Ich habe Probleme mit den Unterthemen zu  [ Natur ] !\r\n\n") + fehlt
                     + QStringLiteral("/p/WISSEN ] )"));
        QCOMPARE(WFThemenProblem(QStringLiteral("/p/WISSEN")),
                 QStringLiteral("Ich habe Probleme mit den Unterthemen zu  [ WF ] !\r\n\n") + fehlt + QStringLiteral("/p/WISSEN ] )"));
        QCOMPARE(WFThemenlisteProblem(QStringLiteral("/p/WISSEN")),
                 QStringLiteral("Ich habe Probleme mit den Unterthemen zu Wegfibel !\r\n\n") + fehlt
                     + QStringLiteral("/p/WISSEN ] )"));
    }
};

// Builds a test main with a core application and no GUI.
QTEST_GUILESS_MAIN(TestFragenbankFormate)
#include "tst_fragenbank.moc"
