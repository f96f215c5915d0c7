/*
 * Checks FRAGENDATEI. Lesen puts the first line of the bytes into Laufname and the remaining
 * lines, joined with CRLF, into Notiztext; it returns 0, or 62 for an empty file. Schreiben writes
 * the title, CRLF, the text and a closing CRLF, so what Lesen returns writes back byte for byte.
 * Also covered are the .TXT extension helper and the conversion of line breaks between file text
 * and a text field.
 */
#include "core/fragendatei.h"
#include <QtTest>

using FRAGENDATEI::Fragendaten;

class TestFragendatei : public QObject {
    Q_OBJECT
private slots:
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("fehler");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("text");
        QTest::newRow("zwei Zeilen") << QByteArray("Tiere\r\nA\r\nB\r\n") << 0 << "Tiere" << "A\r\nB";
        QTest::newRow("Titel mit Komma und Anfuehrung")
            << QByteArray("Runde 3, \"Wald\"\r\nX\r\n") << 0 << "Runde 3, \"Wald\"" << "X";
        // The final line end is dropped on reading, so a blank last line leaves the text ending in
        // one CRLF.
        QTest::newRow("Text endet mit Zeilenumbruch") << QByteArray("T\r\nA\r\n\r\n") << 0 << "T" << "A\r\n";
        QTest::newRow("nur Titel") << QByteArray("T\r\n") << 0 << "T" << "";
        QTest::newRow("nur Titel ohne Zeilenende") << QByteArray("T") << 0 << "T" << "";
        QTest::newRow("letzte Zeile ohne Zeilenende") << QByteArray("T\r\nA\r\nB") << 0 << "T" << "A\r\nB";
        QTest::newRow("leerer Titel, leerer Text") << QByteArray("\r\n\r\n") << 0 << "" << "";
        // An empty file gives 62, and both fields are still emptied.
        QTest::newRow("leere Datei") << QByteArray() << 62 << "" << "";
        // LF or CR line ends are read, but the text is always joined with CRLF.
        QTest::newRow("LF allein") << QByteArray("T\nA\nB\n") << 0 << "T" << "A\r\nB";
        QTest::newRow("CR allein") << QByteArray("T\rA\r") << 0 << "T" << "A";
        QTest::newRow("Strg+Z nach dem letzten Zeilenende") << QByteArray("T\r\nA\r\nB\r\n\x1a") << 0 << "T" << "A\r\nB";
        QTest::newRow("Strg+Z am letzten Wert") << QByteArray("T\r\nA\r\nB\x1a") << 0 << "T" << "A\r\nB";
        QTest::newRow("Windows-1252")
            << QByteArray("\xc4pfel \x80\r\nGr\xfc\xdf\xa0" "e \x84" "x\x93\r\n") << 0 << QStringLiteral("Äpfel €")
            << QStringLiteral("Grü\u00DF\u00A0e „x“");
    }
    void lesen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, fehler);
        QFETCH(QString, titel);
        QFETCH(QString, text);
        // Both fields start as "alt", so each row proves that Lesen overwrites them, even when it
        // returns 62.
        Fragendaten d{QStringLiteral("alt"), QStringLiteral("alt")};
        QCOMPARE(FRAGENDATEI::Lesen(datei, d), fehler);
        QCOMPARE(d.Laufname, titel);
        QCOMPARE(d.Notiztext, text);
    }

    // A file the program wrote reads back and writes again to the very same bytes.
    void rundreiseByteGleich_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::newRow("einfach") << QByteArray("Tiere\r\nFrage 1\r\nAntwort 1\r\n");
        QTest::newRow("Umlaute und Euro") << QByteArray("\xc4rger, \"Geld\"\r\n\x80 5 \xfc\xdf\xa0\x9c\r\n");
        QTest::newRow("Text endet mit Zeilenumbruch") << QByteArray("T\r\nA\r\n\r\n");
        QTest::newRow("leere Zeilen mittendrin") << QByteArray("T\r\n\r\nA\r\n\r\n\r\nB\r\n");
        QTest::newRow("leer") << QByteArray("\r\n\r\n");
    }
    void rundreiseByteGleich()
    {
        QFETCH(QByteArray, datei);
        Fragendaten d;
        QCOMPARE(FRAGENDATEI::Lesen(datei, d), 0);
        QCOMPARE(FRAGENDATEI::Schreiben(d), datei);
    }

    void schreiben()
    {
        QCOMPARE(FRAGENDATEI::Schreiben({QString(), QString()}), QByteArray("\r\n\r\n"));
        // A text that already ends in CRLF gets one more, which Lesen turns back into the same
        // text.
        QCOMPARE(FRAGENDATEI::Schreiben({QStringLiteral("Ä"), QStringLiteral("a\r\nb\r\n")}),
                 QByteArray("\xc4\r\na\r\nb\r\n\r\n"));
    }

    void txtEndung_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("ohne Endung") << "/d/Fragen" << "/d/Fragen.TXT";
        // An extension other than TXT is kept, and .TXT is added after it.
        QTest::newRow("andere Endung") << "/d/Fragen.bak" << "/d/Fragen.bak.TXT";
        QTest::newRow("TXT") << "/d/FRAGEN.TXT" << "/d/FRAGEN.TXT";
        // The TXT check ignores case, so a lower-case .txt is left alone.
        QTest::newRow("txt klein") << "/d/fragen.txt" << "/d/fragen.txt";
        QTest::newRow("kurz") << "T" << "T.TXT";
    }
    void txtEndung()
    {
        QFETCH(QString, name);
        QFETCH(QString, ergebnis);
        QCOMPARE(FRAGENDATEI::MitTxtEndung(name), ergebnis);
    }

    void textfeld()
    {
        // The paragraph separator, the line separator and LF all become CRLF; the other direction
        // turns CRLF, CR and LF into LF.
        QCOMPARE(FRAGENDATEI::AusTextfeld(QStringLiteral("a\u2029b\u2028c\nd")), QStringLiteral("a\r\nb\r\nc\r\nd"));
        QCOMPARE(FRAGENDATEI::FuerTextfeld(QStringLiteral("a\r\nb\rc\nd\r")), QStringLiteral("a\nb\nc\nd\n"));
    }
};

// Builds a test main without any application object, since nothing here needs one.
QTEST_APPLESS_MAIN(TestFragendatei)
#include "tst_fragendatei.moc"
