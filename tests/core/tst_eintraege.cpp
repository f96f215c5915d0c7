/*
 * Tests the lowest layer of file handling: Windows-1252 conversion in CP1252, the reading of raw
 * bytes into items by EINTRAG::Leser, the parsing and formatting of numbers, and the writing of
 * items by EINTRAG::Schreiber. Reading and writing are checked against each other, so what
 * Schreiber produces is read back by Leser with the same values and the same kind of untyped item.
 * Error numbers from the reader and the parsers are compared directly: 62 for data ending too
 * early or an unclosed quote, 6 for a value out of range, and 13 for text that is no number.
 */
#include "core/cp1252.h"
#include "core/eintraege.h"
#include <QDirIterator>
#include <QtTest>
#include <algorithm>

class TestEintraege : public QObject {
    Q_OBJECT
private slots:
    void codeseiteJedesByteKommtZurueck()
    {
        QByteArray alle;
        // All 256 byte values; bytes the code page leaves undefined, such as 0x81, decode to the
        // same code point, so the round trip loses none.
        for (int b = 0; b < 256; ++b) alle.append(char(b));
        const QString s = CP1252::dekodieren(alle);
        QCOMPARE(s.size(), 256);
        bool ok = false;
        QCOMPARE(CP1252::kodieren(s, &ok), alle);
        QVERIFY(ok);
    }

    void codeseiteZeichen_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("zeichen");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("low quote") << 0x84 << 0x201E;
        QTest::newRow("left quote") << 0x93 << 0x201C;
        QTest::newRow("en dash") << 0x96 << 0x2013;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("undefined") << 0x81 << 0x0081;
        QTest::newRow("nbsp") << 0xA0 << 0x00A0;
        QTest::newRow("ae") << 0xE4 << 0x00E4;
        QTest::newRow("sharp s") << 0xDF << 0x00DF;
    }
    void codeseiteZeichen()
    {
        QFETCH(int, byte);
        QFETCH(int, zeichen);
        QCOMPARE(int(CP1252::zeichen(uchar(byte)).unicode()), zeichen);
    }

    void fremdeZeichenWerdenFragezeichen()
    {
        bool ok = true;
        // Each character outside the code page becomes one '?', including an emoji that takes two
        // UTF-16 units, and ok turns false.
        QCOMPARE(CP1252::kodieren(QStringLiteral("a漢b😀c"), &ok), QByteArray("a?b?c"));
        QVERIFY(!ok);
    }

    // A text file saved as UTF-8 (with or without byte-order mark) reads as UTF-8, a
    // character the code page lacks as '?'; bytes that are no UTF-8 stay as they are.
    void utf8Lesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QByteArray>("gelesen");
        // UTF-8 input becomes the matching Windows-1252 bytes: ä gives 0xE4, „ 0x84, € 0x80 and “
        // 0x93.
        QTest::newRow("umlauts and quotes") << QByteArray("tr\xC3\xA4gt im M\xC3\xA4rz \xE2\x80\x9E" "5 \xE2\x82\xAC\xE2\x80\x9C")
                                             << QByteArray("tr\xE4gt im M\xE4rz \x84" "5 \x80\x93");
        // The byte-order mark is dropped from the result.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF\"Pfiffwerk\"\r\n\"Stra\xC3\x9F" "e\"")
                                         << QByteArray("\"Pfiffwerk\"\r\n\"Stra\xDF" "e\"");
        QTest::newRow("byte-order mark, rest ASCII") << QByteArray("\xEF\xBB\xBF\"PW\"") << QByteArray("\"PW\"");
        QTest::newRow("outside the code page") << QByteArray("a\xE6\xBC\xA2" "b\xF0\x9F\x98\x80" "c\xC4\x80")
                                               << QByteArray("a?b?c?");
        // Byte strings that are not valid UTF-8, and plain ASCII, come back unchanged: one invalid
        // sequence anywhere keeps the whole input as it is.
        const QList<QByteArray> bleiben{
            QByteArray("tr\xE4gt im M\xE4rz \x84" "5 \x80\x93 Stra\xDF" "e"), // Windows-1252
            QByteArray("\xC3 \xA4"),                                         // lead byte alone
            QByteArray("\xC0\xA4"),                                          // overlong
            QByteArray("\xED\xA0\x80"),                                      // surrogate
            QByteArray("\xF4\x90\x80\x80"),                                  // beyond U+10FFFF
            QByteArray("ab\xC3"),                                            // cut short
            QByteArray("\xFF\xFE\"\0P\0", 6),                                // UTF-16
            QByteArray("nur ASCII"),
        };
        // The row name is built from hex bytes, since the inputs are not printable text.
        for (const QByteArray& b : bleiben) QTest::newRow(("stays " + b.toHex(' ')).constData()) << b << b;
    }
    void utf8Lesen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QByteArray, gelesen);
        QCOMPARE(CP1252::AusDatei(datei), gelesen);
    }

    // The program's own umlaut-rich files are Windows-1252 that no reader takes for UTF-8.
    void beispieldateienBleibenWindows1252()
    {
        int mitUmlaut = 0;
        for (const char* wurzel : {PW_DATA_SOURCE, PW_FIXTURES}) {
            QDirIterator it(QString::fromUtf8(wurzel), {"*.TXT", "*.INI", "*.PWK"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QByteArray b = f.readAll();
                // Files with only ASCII bytes prove nothing and are skipped.
                if (!std::any_of(b.begin(), b.end(), [](char c) { return uchar(c) >= 0x80; })) continue;
                ++mitUmlaut;
                QVERIFY2(CP1252::AusDatei(b) == b, qPrintable(f.fileName()));
            }
        }
        // At least 20 checked files guard against a search that found nothing.
        QVERIFY(mitUmlaut >= 20);
    }

    // The reading rules of one item, on raw bytes.
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<int>("fehler");
        QTest::newRow("quoted and bare") << QByteArray("\"a\"\r\n7\r\n") << QStringList{"a", "7"} << 0;
        // After a closing quote, everything up to the next comma or line end is dropped, so "junk"
        // disappears and y is the next item.
        QTest::newRow("junk after quote dropped") << QByteArray("\"x\"junk,y\r\n") << QStringList{"x", "y"} << 0;
        QTest::newRow("leading blanks") << QByteArray("   \"a b\"\r\n  7\r\n") << QStringList{"a b", "7"} << 0;
        // An empty line counts as one empty item, like a pair of quotes.
        QTest::newRow("empty line is one item") << QByteArray("\r\n\"\"\r\n") << QStringList{"", ""} << 0;
        QTest::newRow("comma splits") << QByteArray("1,2,\"drei, vier\"\r\n") << QStringList{"1", "2", "drei, vier"} << 0;
        QTest::newRow("quote spans lines") << QByteArray("\"\r\n----- Joker ! -----\"\r\n")
                                           << QStringList{"\r\n----- Joker ! -----"} << 0;
        // Inside quotes a doubled quote stands for one quote, so four quotes give a single quote
        // character.
        QTest::newRow("doubled quote") << QByteArray("\"Sag \"\"Hallo, Welt\"\"\"\r\n\"\"\"\"\r\n")
                                       << QStringList{"Sag \"Hallo, Welt\"", "\""} << 0;
        // A lone LF or CR also ends a line, and the last item needs no line end.
        QTest::newRow("bare LF and no last line end") << QByteArray("\"a\"\n\"b\"\rc") << QStringList{"a", "b", "c"} << 0;
        QTest::newRow("ctrl-z at the end") << QByteArray("\"a\"\r\n\x1a") << QStringList{"a"} << 0;
        // Ctrl-Z ends the data, also right after an unquoted item with no line end.
        QTest::newRow("ctrl-z right after a bare last item") << QByteArray("\"a\"\r\n57\x1a\x1a") << QStringList{"a", "57"} << 0;
        // An unclosed quote returns 62 and stops reading, while the item before it is kept.
        QTest::newRow("quote never closes") << QByteArray("\"a\"\r\n\"abc\r\n") << QStringList{"a"} << 62;
        // An item of 70000 characters is refused with 6, and nothing is read.
        QTest::newRow("overlong item") << QByteArray("\"") + QByteArray(70000, 'x') + QByteArray("\"\r\n")
                                       << QStringList{} << 6;
        QTest::newRow("cp1252") << QByteArray("\"\x84\x80 \xe4\x93\"\r\n") << QStringList{QStringLiteral("„€ ä“")} << 0;
    }
    void lesen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, werte);
        QFETCH(int, fehler);
        EINTRAG::Leser l(bytes);
        QStringList gelesen;
        EINTRAG::Eintrag e;
        while (!l.amEnde() && l.lesen(e, true)) gelesen << e.wert;
        QCOMPARE(gelesen, werte);
        QCOMPARE(l.fehler(), fehler);
        // Past the end is always 62.
        if (!fehler) {
            // Once all items are read, another read fails with 62.
            QVERIFY(!l.lesen(e));
            QCOMPARE(l.fehler(), 62);
        }
    }

    // A quoted item that does not close where it should is damage, never a value that
    // swallows the items after it: items of one line must close on their line, texts that
    // may hold line breaks must have nothing but their line end behind the closing quote.
    void nichtGeschlossen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("mehrzeilig");
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<int>("fehler");
        // The first quote does not close on its line; read as a multi-line text it closes at the
        // quote before 20:00, which leaves 20:00 and a quote behind it.
        const QByteArray halbOffen("\"Halb offen\r\n\"20:00\"\r\n\"[PWPUNKTE]\"\r\n");
        QTest::newRow("one line: open at line end") << halbOffen << false << QStringList{} << 62;
        QTest::newRow("many lines: text behind the quote") << halbOffen << true << QStringList{} << 62;
        QTest::newRow("many lines: runs into a header")
            << QByteArray("\"Frage\r\n\"[PWPUNKTE]\"\r\n5\r\n") << true << QStringList{} << 62;
        // Each pair of quotes is read as one literal quote inside the text, so the text closes
        // only at the quote before Antwort, with Antwort left behind it.
        QTest::newRow("many lines: empty items swallowed")
            << QByteArray("\"Frage\r\n\"\"\r\n\"\"\r\n\"Antwort\"\r\n") << true << QStringList{} << 62;
        // Blanks after the closing quote are allowed before the line end.
        QTest::newRow("many lines: closes before its line end")
            << QByteArray("\"Joker\r\nzwei\"  \r\n\"b\"\r\n") << true << QStringList{"Joker\r\nzwei", "b"} << 0;
        QTest::newRow("one line: junk behind the quote dropped")
            << QByteArray("\"x\"junk\r\n\"y\"\r\n") << false << QStringList{"x", "y"} << 0;
    }
    void nichtGeschlossen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, mehrzeilig);
        QFETCH(QStringList, werte);
        QFETCH(int, fehler);
        EINTRAG::Leser l(bytes);
        QStringList gelesen;
        QString wert;
        while (!l.amEnde() && (mehrzeilig ? l.mehrzeilig(wert) : l.text(wert))) gelesen << wert;
        QCOMPARE(gelesen, werte);
        QCOMPARE(l.fehler(), fehler);
    }

    void zahlen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<int>("wert");
        QTest::newRow("plain") << "17" << 0 << 17;
        QTest::newRow("negative") << "-3" << 0 << -3;
        QTest::newRow("blanks") << "  12 " << 0 << 12;
        // An empty text reads as 0 without error.
        QTest::newRow("empty") << "" << 0 << 0;
        // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4.
        QTest::newRow("half to even down") << "2.5" << 0 << 2;
        QTest::newRow("half to even up") << "3.5" << 0 << 4;
        // The accepted range is -32768 to 32767; one more gives 6.
        QTest::newRow("largest") << "32767" << 0 << 32767;
        QTest::newRow("smallest") << "-32768" << 0 << -32768;
        QTest::newRow("too large") << "32768" << 6 << 0;
        QTest::newRow("far too large") << "99999999999999999999999" << 6 << 0;
        QTest::newRow("not a number") << "zwölf" << 13 << 0;
        // A trailing letter or an exponent makes the whole text no number, which gives 13.
        QTest::newRow("trailing letters") << "12a" << 13 << 0;
        QTest::newRow("exponent") << "1e3" << 13 << 0;
    }
    void zahlen()
    {
        QFETCH(QString, text);
        QFETCH(int, fehler);
        QFETCH(int, wert);
        int n = -999;
        QCOMPARE(EINTRAG::AlsGanzzahl(text, n), fehler);
        if (!fehler) QCOMPARE(n, wert);
    }

    void zahltext_data()
    {
        QTest::addColumn<float>("wert");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("0") << 0.0f << QByteArray("0");
        // Negative zero is written as plain 0.
        QTest::newRow("-0") << -0.0f << QByteArray("0");
        QTest::newRow("1") << 1.0f << QByteArray("1");
        QTest::newRow("1.5") << 1.5f << QByteArray("1.5");
        QTest::newRow("2") << 2.0f << QByteArray("2");
        QTest::newRow("2.5") << 2.5f << QByteArray("2.5");
        QTest::newRow("0.1") << 0.1f << QByteArray("0.1");
        // Small values are written without an exponent.
        QTest::newRow("small") << 0.00001f << QByteArray("0.00001");
    }
    void zahltext()
    {
        QFETCH(float, wert);
        QFETCH(QByteArray, text);
        QCOMPARE(EINTRAG::Zahltext(wert), text);
        float zurueck = -1;
        QCOMPARE(EINTRAG::AlsDezimal(QString::fromLatin1(text), zurueck), 0);
        // Either zero is expected back as 0, the value its text "0" stands for.
        QCOMPARE(zurueck, wert == 0.0f ? 0.0f : wert);
    }

    void schreiben()
    {
        EINTRAG::Schreiber w;
        w.text(QStringLiteral("Sag \"Hallo\" – 5 €"));
        w.ganz(-12);
        w.dezimal(1.5f);
        w.untypisiert(QVariant());
        w.untypisiert(QVariant(4));
        w.untypisiert(QVariant(QStringLiteral("x")));
        w.leer(2);
        // Text is quoted with inner quotes doubled and encoded as Windows-1252 (– as 0x96, € as
        // 0x80), and integers and decimals are bare. An invalid untyped item is an empty line, an
        // Int is bare and a string is quoted. leer(2) writes two empty quoted items.
        QCOMPARE(w.daten(), QByteArray("\"Sag \"\"Hallo\"\" \x96 5 \x80\"\r\n-12\r\n1.5\r\n\r\n4\r\n\"x\"\r\n\"\"\r\n\"\"\r\n"));
        // True because every character written exists in the code page.
        QVERIFY(w.verlustfrei());

        // Read back: the same values, untyped items keep their kind.
        EINTRAG::Leser l(w.daten());
        QString s;
        int n = 0;
        float f = 0;
        QVariant v1, v2, v3;
        // Each read must succeed in turn, in the order the items were written.
        QVERIFY(l.text(s) && l.ganz(n) && l.dezimal(f) && l.untypisiert(v1) && l.untypisiert(v2) && l.untypisiert(v3));
        QCOMPARE(s, QStringLiteral("Sag \"Hallo\" – 5 €"));
        QCOMPARE(n, -12);
        QCOMPARE(f, 1.5f);
        // The empty line gives an invalid variant, the bare number an Int and the quoted text a
        // QString.
        QVERIFY(!v1.isValid());
        QCOMPARE(v2.typeId(), QMetaType::Int);
        QCOMPARE(v2.toInt(), 4);
        QCOMPARE(v3.typeId(), QMetaType::QString);
    }

    void kopf()
    {
        // Section headers are trimmed and upper-cased, so matching ignores case and edge blanks.
        QCOMPARE(EINTRAG::Kopf(QStringLiteral("  [pwini] ")), QStringLiteral("[PWINI]"));
        QCOMPARE(EINTRAG::Kopf(QStringLiteral("[Wf-Fragen]")), QStringLiteral("[WF-FRAGEN]"));
    }
};

QTEST_GUILESS_MAIN(TestEintraege)
#include "tst_eintraege.moc"
