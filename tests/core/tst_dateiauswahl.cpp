/*
 * Tests the file chooser's pure helpers: the drive-button raster and captions, which mounts count
 * as drives and how they are named, filter patterns, path joining, file-name checks with their
 * help-line hints and byte limit, copy-name rules, splitting paths in DATEI, file dates, text
 * shortening and the header preview read from a form file. Each slot feeds literal inputs or a
 * temporary file and compares against exact strings and numbers.
 */
#include "testhilfen.h"
#include "core/dateiauswahl.h"
#include "core/pfadfunktionen.h"
#include "core/texthilfen.h"
#include <QTemporaryDir>
#include <QtTest>

using namespace DATEIAUSWAHL;
using NF = Namensfehler;
// Registers the list type so that QList<Namensfehler> can serve as a QTest data column.
Q_DECLARE_METATYPE(QList<NF>)

class TestDateiauswahl : public QObject {
    Q_OBJECT
private slots:
    void laufwerkKnoepfe_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rahmen");
        QTest::addColumn<int>("abstand");
        QTest::addColumn<int>("breite");
        QTest::addColumn<bool>("normal");
        QTest::addColumn<QString>("caption");
        // width = Int(((frame - 120) / n - gap) / 15) * 15
        QTest::newRow("1 Laufwerk") << 1 << 5000 << 45 << 4830 << false << "Laufwerk C";
        // Worked example for n = 4: (5000 - 120) / 4 = 1220, less 45 gives 1175, and 1175 / 15 =
        // 78.3, which is truncated to 78 and gives 1170.
        QTest::newRow("3") << 3 << 5000 << 45 << 1575 << false << "Laufwerk C";
        QTest::newRow("4, 1175 wird 1170") << 4 << 5000 << 45 << 1170 << false << "Laufwerk C";
        // Captions shorten with the count: "Laufwerk C" up to 4 buttons, "Lw : C" from 5 to 8, and
        // the bare letter from 9 on.
        QTest::newRow("5") << 5 << 5000 << 45 << 930 << false << "Lw : C";
        QTest::newRow("6") << 6 << 5000 << 45 << 765 << false << "Lw : C";
        QTest::newRow("8") << 8 << 5000 << 45 << 555 << false << "Lw : C";
        QTest::newRow("9") << 9 << 5000 << 45 << 495 << false << "C";
        QTest::newRow("12") << 12 << 5000 << 45 << 360 << false << "C";
        // From 13 buttons the gap drops to 30 and normal type is used: 4880 / 13 = 375.4, less 30,
        // then floored to a multiple of 15 gives 345.
        QTest::newRow("13") << 13 << 5000 << 30 << 345 << true << "C";
        QTest::newRow("19") << 19 << 5000 << 30 << 225 << true << "C";
        // From 20 buttons the gap is 15: 4880 / 20 = 244, less 15 gives 229, which becomes 225.
        QTest::newRow("20") << 20 << 5000 << 15 << 225 << true << "C";
        // A narrow frame still yields a width: (2895 / 26 - 15) / 15 = 6.4, which becomes 6 * 15 =
        // 90.
        QTest::newRow("26") << 26 << 3015 << 15 << 90 << true << "C";
    }
    void laufwerkKnoepfe()
    {
        QFETCH(int, n);
        QFETCH(int, rahmen);
        const Knopfraster r = LaufwerkKnopfRaster(n, rahmen);
        QTEST(r.abstand, "abstand");
        QTEST(r.breite, "breite");
        QTEST(r.normalSchrift, "normal");
        QTEST(LaufwerkBeschriftung(QStringLiteral("C"), n), "caption");
    }

    void laufwerkeOhneBuchstaben()
    {
        QVERIFY(LaufwerkZulassen("/", "overlay"));
        QVERIFY(LaufwerkZulassen("/media/anna/STICK", "vfat"));
        QVERIFY(LaufwerkZulassen("/run/media/anna/CD", "iso9660"));
        QVERIFY(LaufwerkZulassen("/mnt/daten", "ext4"));
        // Pseudo and memory file systems are refused wherever they are mounted, and /boot/efi is
        // refused even though vfat passes elsewhere.
        QVERIFY(!LaufwerkZulassen("/proc", "proc"));
        QVERIFY(!LaufwerkZulassen("/boot/efi", "vfat"));
        QVERIFY(!LaufwerkZulassen("/mnt/ram", "tmpfs"));
        QVERIFY(!LaufwerkZulassen("/media/snap", "squashfs"));
        QCOMPARE(LaufwerkKurzname("/", "/home/anna"), QStringLiteral("/"));
        // A trailing slash does not stop the home folder from becoming "~".
        QCOMPARE(LaufwerkKurzname("/home/anna/", "/home/anna"), QStringLiteral("~"));
        // The last path part is cut to eight characters.
        QCOMPARE(LaufwerkKurzname("/media/anna/USBSTICK123", "/home/anna"), QStringLiteral("USBSTICK"));
        // A drive root with a letter gives just the letter.
        QCOMPARE(LaufwerkKurzname("D:/", "C:/Users/anna"), QStringLiteral("D"));
    }

    void antwortUndMuster()
    {
        QCOMPARE(MusterAusEintrag("Pfiffwerk-Formular (*.PWK)"), QStringLiteral("*.PWK"));
        QCOMPARE(MusterAusEintrag("Alle Dateien (*.*)"), QStringLiteral("*.*"));
        // Without parentheses there is no pattern, and the result is an empty string.
        QCOMPARE(MusterAusEintrag("ohne Klammern"), QString());
        // "*.*" also lists files without an extension.
        QCOMPARE(NamensFilter("*.*"), QStringList{"*"});
        // A pattern list is split at semicolons.
        QCOMPARE(NamensFilter("*.txt;*.bak"), (QStringList{"*.txt", "*.bak"}));
        QCOMPARE(AnzahlText(3), QStringLiteral(" 3 Datei(en) "));
        // A root folder gets no second separator.
        QCOMPARE(PfadVerbinden("/", "A.PWK"), QStringLiteral("/A.PWK"));
        QCOMPARE(PfadVerbinden("C:/", "A.PWK"), QStringLiteral("C:/A.PWK"));
        QCOMPARE(PfadVerbinden("C:\\", "A.PWK"), QStringLiteral("C:\\A.PWK"));
        QCOMPARE(PfadVerbinden("/tmp/Formulare", "Runde 1.PWK"), QStringLiteral("/tmp/Formulare/Runde 1.PWK"));
    }

    void namen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("hinweis");   // what the help line says about it
        const auto zeichen = [](const char* z) {
            return QStringLiteral(" Das Zeichen \"") + QLatin1String(z) + QStringLiteral("\" ist in einem Dateinamen nicht erlaubt.");
        };
        QTest::newRow("schlicht") << "Runde1" << true << "";
        QTest::newRow("mit Endung und Blank") << "Runde 1.PWK" << true << "";
        QTest::newRow("zwei Punkte im Namen") << "a..b" << true << "";
        QTest::newRow("Punkt vorn") << ".pwk" << true << "";
        QTest::newRow("Geraet im Namen") << "CONFIG" << true << "";
        // An empty name is refused, but the help line gets no hint for it.
        QTest::newRow("leer") << "" << false << "";
        QTest::newRow("nur Blanks") << "   " << false << " Ein Dateiname nur aus Leerzeichen geht nicht.";
        QTest::newRow("Punkt") << "." << false << " \".\" steht für einen Ordner und ist kein Dateiname.";
        QTest::newRow("Eltern") << ".." << false << " \"..\" steht für einen Ordner und ist kein Dateiname.";
        QTest::newRow("Schraegstrich") << "a/b" << false << zeichen("/");
        QTest::newRow("Rueckstrich") << "a\\b" << false << zeichen("\\");
        QTest::newRow("absolut") << "/etc/passwd" << false << zeichen("/");
        QTest::newRow("Doppelpunkt") << "C:x" << false << zeichen(":");
        QTest::newRow("Fragezeichen") << "a?b" << false << zeichen("?");
        QTest::newRow("Stern") << "*.PWK" << false << zeichen("*");
        QTest::newRow("spitze Klammern") << "a<b>" << false << zeichen("<");
        QTest::newRow("zu") << "a>b" << false << zeichen(">");
        QTest::newRow("Strich") << "a|b" << false << zeichen("|");
        // The first forbidden character in the name decides the hint.
        QTest::newRow("das erste zaehlt") << "a?b:c" << false << zeichen("?");
        QTest::newRow("Anfuehrung") << "a\"b" << false << " Das Zeichen \" ist in einem Dateinamen nicht erlaubt.";
        QTest::newRow("Steuerzeichen") << "a\tb" << false
                                       << " Steuerzeichen sind in einem Dateinamen nicht erlaubt.";
        // Device names are matched on the part before the extension and regardless of case, while
        // CONFIG passes because it is no device name.
        QTest::newRow("Geraet") << "con.txt" << false << " \"con\" ist ein Gerätename, kein Dateiname.";
        QTest::newRow("Geraet gross") << "LPT9" << false << " \"LPT9\" ist ein Gerätename, kein Dateiname.";
    }
    void namen()
    {
        QFETCH(QString, name);
        QTEST(NameZulaessig(name), "ok");
        QTEST(NameHinweis(name), "hinweis");
    }

    // A name a save gives a file: with the extension the save adds, its encoded bytes may
    // not pass the file system's limit (the last name inside and the first past it).
    void langeNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("endung");
        QTest::addColumn<int>("grenze");
        QTest::addColumn<bool>("ok");
        const QString x = QStringLiteral("x");
        // 251 characters plus ".PWK" make 255 bytes, exactly the limit; one more character goes
        // over.
        QTest::newRow("255 mit .PWK") << x.repeated(251) << ".PWK" << 255 << true;
        QTest::newRow("256 mit .PWK") << x.repeated(252) << ".PWK" << 255 << false;
        QTest::newRow("300") << x.repeated(300) << ".PWK" << 255 << false;
        // An extension already present is not added again, even in other case: 251 + 4 = 255 still
        // fits.
        QTest::newRow("Endung schon da") << x.repeated(251) + ".pwk" << ".PWK" << 255 << true;
        QTest::newRow("Endung schon da, 256") << x.repeated(252) + ".PWK" << ".PWK" << 255 << false;
        // Another extension counts along with the added one: 248 + 4 + 4 = 256 is over 255.
        QTest::newRow("andere Endung zaehlt mit") << x.repeated(248) + ".txt" << ".PWK" << 255 << false;
        QTest::newRow("ohne Endung") << x.repeated(255) << "" << 255 << true;
        QTest::newRow("ohne Endung, 256") << x.repeated(256) << "" << 255 << false;
        // "ä" takes two bytes in UTF-8: 125 * 2 + 1 + 4 = 255 fits, while 126 * 2 + 4 = 256 does
        // not.
        QTest::newRow("Umlaute zaehlen doppelt") << QStringLiteral("ä").repeated(125) + "x" << ".TXT" << 255 << true;
        QTest::newRow("Umlaute, ein Byte zu viel") << QStringLiteral("ä").repeated(126) << ".TXT" << 255 << false;
        // The limit is a parameter: 9 + 4 = 13 is over 12, and 8 + 4 fits.
        QTest::newRow("kleine Grenze") << x.repeated(9) << ".TXT" << 12 << false;
        QTest::newRow("kleine Grenze, passt") << x.repeated(8) << ".TXT" << 12 << true;
    }
    void langeNamen()
    {
        QFETCH(QString, name);
        QFETCH(QString, endung);
        QFETCH(int, grenze);
        QFETCH(bool, ok);
        QCOMPARE(NameZulaessig(name, endung, grenze), ok);
        QCOMPARE(NameHinweis(name, endung, grenze),
                 ok ? QString() : QStringLiteral(" Der Dateiname ist zu lang für dieses Laufwerk."));
        // Every other reason comes first.
        QCOMPARE(NameHinweis(name + QStringLiteral("?"), endung, grenze), NameHinweis(QStringLiteral("?")));
    }

    void kopierName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<NF>>("fehler");
        // A copy name passes with up to eight characters, no blank and no dot.
        QTest::newRow("QUIZ2") << "QUIZ2" << QList<NF>{};
        QTest::newRow("acht") << "ABCDEFGH" << QList<NF>{};
        QTest::newRow("QUIZ 2") << "QUIZ 2" << QList<NF>{NF::Leerzeichen};
        QTest::newRow("Q.PWK") << "Q.PWK" << QList<NF>{NF::Punkt};
        QTest::newRow("neun") << "ABCDEFGHI" << QList<NF>{NF::Laenge};
        // Every fault is reported, in the order blank, dot, length.
        QTest::newRow("alle drei in Reihe") << "A B.CDEFGH" << QList<NF>{NF::Leerzeichen, NF::Punkt, NF::Laenge};
        // ".." reports only the dot, while a path separator reports a forbidden character.
        QTest::newRow("Eltern") << ".." << QList<NF>{NF::Punkt};
        QTest::newRow("Pfad") << "a/b" << QList<NF>{NF::Zeichen};
        QTest::newRow("Rueckstrich") << "a\\b" << QList<NF>{NF::Zeichen};
    }
    void kopierName()
    {
        QFETCH(QString, name);
        QTEST(KopierNamePruefen(name), "fehler");
    }

    void pfadteile()
    {
        QCOMPARE(DATEI::Dateiendung("C:\\DATEN\\RUNDE1.XYZ"), QStringLiteral(".XYZ"));
        QCOMPARE(DATEI::Dateiendung("/home/a/Runde1.pwk"), QStringLiteral(".pwk"));
        QCOMPARE(DATEI::Dateiendung("C:\\A.B\\RUNDE"), QString());   // a dot in a folder is no extension
        QCOMPARE(DATEI::Dateiendung("/a.b/RUNDE"), QString());
        QCOMPARE(DATEI::Dateiendung("RUNDE"), QString());
        // A trailing dot is returned as the extension ".".
        QCOMPARE(DATEI::Dateiendung("RUNDE."), QStringLiteral("."));
        QCOMPARE(DATEI::DateinameOhnePfad("C:\\DATEN\\RUNDE1.XYZ"), QStringLiteral("RUNDE1.XYZ"));
        QCOMPARE(DATEI::DateinameOhnePfad("/home/a/Runde1.pwk"), QStringLiteral("Runde1.pwk"));
        // A path ending in a separator has no file name.
        QCOMPARE(DATEI::DateinameOhnePfad("C:\\DATEN\\"), QString());

        // Builds the four-line text that PfadZerlegen returns.
        const auto z = [](const char* d, const char* o, const char* n, const char* e) {
            return QStringLiteral("Datenträger:%1\r\nPfad: %2\r\nDatei: %3\r\nExtension: %4")
                .arg(QString::fromUtf8(d), QString::fromUtf8(o), QString::fromUtf8(n), QString::fromUtf8(e));
        };
        QCOMPARE(DATEI::PfadZerlegen("C:\\PROG\\WISSEN\\A.TXT"), z("C:\\", "PROG\\WISSEN\\", "A", ".TXT"));
        QCOMPARE(DATEI::PfadZerlegen("C:\\A.TXT"), z("C:\\", "", "A", ".TXT"));
        // Without an extension, both name and extension are "?".
        QCOMPARE(DATEI::PfadZerlegen("C:\\DATEN\\LIESMICH"), z("C:\\", "DATEN\\", "?", "?"));
        QCOMPARE(DATEI::PfadZerlegen(""), z("?", "", "?", "?"));
        // A path with no drive letter gives "?" as the drive and keeps the leading slash in the
        // folder part.
        QCOMPARE(DATEI::PfadZerlegen("/home/anna/Quiz.PWK"), z("?", "/home/anna/", "Quiz", ".PWK"));
    }

    void datumUndKuerzen()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("a.PWK")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sets the modification time that Dateidatum reads, at a second past a full minute, so
        // seconds must show.
        f.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(14, 3, 7)), QFileDevice::FileModificationTime);
        f.close();
        QCOMPARE(DATEI::Dateidatum(f.fileName()), QStringLiteral("07.03.2024 14:03:07"));
        QFile g(dir.filePath(QStringLiteral("b.PWK")));
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(0, 0, 0)), QFileDevice::FileModificationTime);
        g.close();
        // At midnight the time of day is left out.
        QCOMPARE(DATEI::Dateidatum(g.fileName()), QStringLiteral("07.03.2024"));
        QCOMPARE(DATEI::Dateidatum(QString()), QString());
        QCOMPARE(PFIFFW::TextKuerzen("ABCDEFGHIJKLMNOPQRS", 20), QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        // At 20 characters the text is already shortened: its middle is replaced by "..", leaving
        // nine characters on each side, 20 in all.
        QCOMPARE(PFIFFW::TextKuerzen("ABCDEFGHIJKLMNOPQRST", 20), QStringLiteral("ABCDEFGHI..LMNOPQRST"));
        // Surrounding blanks are trimmed before the length is checked.
        QCOMPARE(PFIFFW::TextKuerzen("  kurz.PWK  ", 20), QStringLiteral("kurz.PWK"));
    }

    void vorschau()
    {
        // The fallback values: whatever the file fails to give is taken from here.
        const Vorschau vorher{QStringLiteral("Test"), 30, 5, 6};
        // A quoted question that spans lines and holds the header text is no section.
        const QByteArray datei = TESTHILFEN::fixture("RUNDE07.PWK")
                                     .replace("\"Welcher Knoten verbindet zwei gleich dicke Seile?\"",
                                              "\"Frage\r\n[PWINI]\r\nTest\r\n1\r\n1\r\n1\"")
                                 + "\"[pwini] \"\r\n\"PW\"\r\n12\r\n3\r\n4\r\n\"\"\r\n";
        // The appended section, with a lower-case header and a trailing blank, is still accepted,
        // and it wins over the fixture's own section.
        const Vorschau v = VorschauLesen(datei, vorher);
        QCOMPARE(v.typ, QStringLiteral("PW"));
        QCOMPARE(v.gesamt, 12);   // the last section counts
        QCOMPARE(v.proWissen, 3);
        QCOMPARE(v.wissen, 4);

        // A file with no PWINI section leaves every fallback value in place.
        const Vorschau ohne = VorschauLesen("\"Pfiffwerk\"\r\n\"Test\"\r\n\"[WF-ALLGEMEINES]\"\r\n", vorher);
        QCOMPARE(ohne.typ, QStringLiteral("Test"));
        QCOMPARE(ohne.gesamt, 30);
        QCOMPARE(ohne.wissen, 6);
        // A section cut off after its first number is rejected as a whole, so gesamt keeps 30.
        const Vorschau abgeschnitten = VorschauLesen("\"[PWINI]\"\r\n\"PW\"\r\n20\r\n", vorher);
        QCOMPARE(abgeschnitten.gesamt, 30);

        // A doubled quote inside a text is one quote, as for the form reader: the text does not
        // end there, so the header text behind it is no section.
        const Vorschau zitat = VorschauLesen("\"[FRAGEN]\"\r\n\"Ein \"\"Zitat\"\"\r\n\"[PWINI]\"\r\n\"PW\"\r\n9\r\n3\r\n3\r\n\"\"\"\r\n", vorher);
        QCOMPARE(zitat.gesamt, 30);
        // A kind item that never closes on its line is damage, as when the form is opened.
        const Vorschau offen = VorschauLesen("\"[PWINI]\"\r\n\"P\r\nW\"\r\n9\r\n3\r\n3\r\n\"\"\r\n", vorher);
        QCOMPARE(offen.gesamt, 30);
    }
};

QTEST_GUILESS_MAIN(TestDateiauswahl)
#include "tst_dateiauswahl.moc"
