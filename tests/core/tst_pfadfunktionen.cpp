/*
 * Checks the path, file, sound and layout helpers in DATEI and PW. It covers taking the extension
 * and file name from paths with backslash or slash separators, and splitting a path into a fixed
 * four-line report. It also covers file existence with wildcards, the file-date format, the fixed
 * sound list, WAV duration read from the RIFF chunks, frame sizes converted from pixels to twips
 * with overflow reported, and the version label.
 */
#include "core/klangliste.h"
#include "core/pfadfunktionen.h"
#include "core/rahmen.h"
#include "core/version.h"
#include <QBuffer>
#include <QtTest>
#include <climits>

class TestPfadfunktionen : public QObject {
    Q_OBJECT
private slots:
    void dateiendung_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("endung");
        QTest::newRow("normal") << "C:\\DATEN\\RUNDE1.XYZ" << ".XYZ";
        // A dot in a folder name is not an extension, whichever separator is used.
        QTest::newRow("punkt im ordner ist keine endung") << "C:\\A.B\\RUNDE" << "";
        QTest::newRow("punkt im ordner mit schraegstrich") << "/home/a.b/RUNDE" << "";
        QTest::newRow("ohne punkt") << "RUNDE" << "";
        // A trailing dot is returned as the extension "." itself.
        QTest::newRow("punkt am ende") << "RUNDE." << ".";
        QTest::newRow("mehrere punkte") << "/x/quiz.alt.PWK" << ".PWK";
        QTest::newRow("leer") << "" << "";
    }
    void dateiendung()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, endung);
        QCOMPARE(DATEI::Dateiendung(pfad), endung);
    }

    void dateinameOhnePfad_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("name");
        QTest::newRow("mit ordner") << "C:\\DATEN\\RUNDE1.XYZ" << "RUNDE1.XYZ";
        QTest::newRow("ohne ordner") << "RUNDE1.XYZ" << "RUNDE1.XYZ";
        // A path ending in a separator has an empty file name.
        QTest::newRow("endet mit trenner") << "C:\\DATEN\\" << "";
        QTest::newRow("schraegstrich") << "/opt/pw/PFIFF/Runde 3.PWK" << "Runde 3.PWK";
        QTest::newRow("leer") << "" << "";
    }
    void dateinameOhnePfad()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, name);
        QCOMPARE(DATEI::DateinameOhnePfad(pfad), name);
    }

    void pfadZerlegen_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QStringList>("teile");
        QTest::newRow("voll") << "C:\\PROG\\WISSEN\\A.TXT" << QStringList{"C:\\", "PROG\\WISSEN\\", "A", ".TXT"};
        QTest::newRow("datei direkt im laufwerk") << "C:\\A.TXT" << QStringList{"C:\\", "", "A", ".TXT"};
        // Without an extension, both the name and the extension are reported as "?".
        QTest::newRow("ohne endung") << "C:\\DATEN\\LIESMICH" << QStringList{"C:\\", "DATEN\\", "?", "?"};
        QTest::newRow("punkt im ordner") << "C:\\A.B\\RUNDE" << QStringList{"C:\\", "A.B\\", "?", "?"};
        // A missing drive is reported as "?"; the path part keeps its trailing separator.
        QTest::newRow("ohne laufwerk") << "/opt/pw/PFIFF/R1.PWK" << QStringList{"?", "/opt/pw/PFIFF/", "R1", ".PWK"};
        QTest::newRow("leer") << "" << QStringList{"?", "", "?", "?"};
    }
    void pfadZerlegen()
    {
        QFETCH(QString, pfad);
        QFETCH(QStringList, teile);
        // Builds the four-line report the function must return, using CRLF between the lines.
        const QString soll = QStringLiteral("Datenträger:") + teile[0] + QStringLiteral("\r\nPfad: ") + teile[1]
            + QStringLiteral("\r\nDatei: ") + teile[2] + QStringLiteral("\r\nExtension: ") + teile[3];
        QCOMPARE(DATEI::PfadZerlegen(pfad), soll);
    }

    void dateiVorhandenUndDatum()
    {
        QTemporaryDir dir;
        const QString d = dir.path();
        auto anlegen = [](const QString& p) { QFile f(p); QVERIFY(f.open(QIODevice::WriteOnly)); f.write("x"); };
        anlegen(d + "/RUNDE.PWK");
        anlegen(d + "/.versteckt");
        QDir(d).mkdir("ORDNER");

        QVERIFY(DATEI::DateiVorhanden(d + "/RUNDE.PWK"));
        // The wildcards * and ? match file names.
        QVERIFY(DATEI::DateiVorhanden(d + "/*.PWK"));
        QVERIFY(DATEI::DateiVorhanden(d + "/RUNDE.???"));
        QVERIFY(!DATEI::DateiVorhanden(d + "/*.TXT"));
        // A hidden dot file does not count as present.
        QVERIFY(!DATEI::DateiVorhanden(d + "/.versteckt"));
        // A folder is never reported as a file, with or without a trailing separator.
        QVERIFY(!DATEI::DateiVorhanden(d + "/ORDNER"));
        QVERIFY(!DATEI::DateiVorhanden(d + "/ORDNER/"));
        QVERIFY(!DATEI::DateiVorhanden(d + "\\"));
        QVERIFY(!DATEI::DateiVorhanden("C:"));
        QVERIFY(!DATEI::DateiVorhanden(""));
        QVERIFY(!DATEI::DateiVorhanden(d + "/FEHLT.PWK"));

        QFile f(d + "/RUNDE.PWK");
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Sets the modification time to a known local time so the formatted date can be checked.
        QVERIFY(f.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(DATEI::Dateidatum(d + "/RUNDE.PWK"), QStringLiteral("07.03.2024 09:05:01"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2024, 3, 7), QTime(0, 0, 0)), QFileDevice::FileModificationTime));
        f.close();
        // At exactly midnight the time is left out and only the date is shown.
        QCOMPARE(DATEI::Dateidatum(d + "/RUNDE.PWK"), QStringLiteral("07.03.2024"));
        QCOMPARE(DATEI::Dateidatum(d + "/FEHLT.PWK"), QString());
        // A missing file and a folder both give an empty string.
        QCOMPARE(DATEI::Dateidatum(d + "/ORDNER"), QString());
    }

    void klangdatei()
    {
        QCOMPARE(DATEI::Klangliste().size(), 12);
        QCOMPARE(DATEI::Klangdatei("dubb"), QStringLiteral("dubb.wav"));
        // A name with or without .wav maps to the same file, but the match is exact.
        QCOMPARE(DATEI::Klangdatei("dubb.wav"), QStringLiteral("dubb.wav"));
        QCOMPARE(DATEI::Klangdatei("trompete"), QStringLiteral("trompete.wav"));
        // A wrong case, an unknown name, an empty name, a path part or a double extension each
        // give an empty string.
        for (const char* kein : {"Dubb", "DUBB.WAV", "falscherWeg", "Hilfe", "", "../dubb", "dubb.wav.wav"})
            QCOMPARE(DATEI::Klangdatei(QString::fromLatin1(kein)), QString());
    }

    void wavDauer()
    {
        QTemporaryDir dir;
        // 0.5 s at 8000 samples/s, 16 bit mono, with an extra chunk before the data.
        QByteArray daten(8000, '\0');
        // The RIFF size field stays zero, and the test still expects the full duration.
        QByteArray wav = "RIFF" + QByteArray(4, '\0') + "WAVE";
        auto u32 = [&wav](quint32 v) { char b[4]; qToLittleEndian(v, b); wav.append(b, 4); };
        auto u16 = [&wav](quint16 v) { char b[2]; qToLittleEndian(v, b); wav.append(b, 2); };
        // PCM, mono, 8000 samples per second, 16000 bytes per second, 2 bytes per sample frame, 16
        // bits.
        wav += "fmt "; u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
        // A 3-byte LIST chunk plus one pad byte, since chunks are padded to an even length and the
        // reader must step over the pad.
        wav += "LIST"; u32(3); wav += "abc"; wav += '\0';
        // 8000 data bytes at 16000 bytes per second give 0.5 s, that is 500 ms.
        wav += "data"; u32(quint32(daten.size())); wav += daten;
        QFile f(dir.filePath("t.wav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav);
        f.close();
        QCOMPARE(DATEI::WavDauerMs(f.fileName()), 500);
        QCOMPARE(DATEI::WavDauerMs(dir.filePath("fehlt.wav")), -1);
        QFile kaputt(dir.filePath("k.wav"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        // A file that is no complete WAV also gives -1.
        kaputt.write("RIFF\0\0\0\0WAVEdata");
        kaputt.close();
        QCOMPARE(DATEI::WavDauerMs(kaputt.fileName()), -1);

        // 3 MB at one byte a second is longer than an int holds in milliseconds.
        QByteArray lang = "RIFF" + QByteArray(4, '\0') + "WAVE";
        // The swap makes wav the fresh header, so the u32 and u16 lambdas now append to it.
        wav.swap(lang);
        wav += "fmt "; u32(16); u16(1); u16(1); u32(1); u32(1); u16(1); u16(8);
        // 3,000,000 bytes at 1 byte per second is 3,000,000 s, or 3,000,000,000 ms, which is above
        // INT_MAX (2,147,483,647), so the result is clamped.
        wav += "data"; u32(3000000); wav += QByteArray(3000000, '\0');
        // The overload taking an open device reads from the buffer in memory.
        QBuffer puffer(&wav);
        QVERIFY(puffer.open(QIODevice::ReadOnly));
        QCOMPARE(DATEI::WavDauerMs(puffer), INT_MAX);
    }

    void rahmenUndPixelInTwips_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("rahmen");
        QTest::addColumn<int>("titel");
        QTest::addColumn<int>("tpp");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        // A frame of 4 and a title of 18 give 8 px wide (120 twips at 15 per pixel) and 26 px high
        // (390 twips).
        QTest::newRow("rahmen 4 titel 18 bei 15") << 0 << 4 << 18 << 15 << 120 << 390;
        QTest::newRow("rahmen 4 bei 12") << 0 << 4 << 18 << 12 << 96 << 312;
        // With title only, the height is the 18 px title alone, 270 twips, while the width stays 8
        // px.
        QTest::newRow("nur titel") << 1 << 4 << 18 << 15 << 120 << 270;
        QTest::newRow("ohne rahmen") << 0 << 0 << 0 << 15 << 0 << 0;
    }
    void rahmenUndPixelInTwips()
    {
        QFETCH(int, art);
        QFETCH(int, rahmen);
        QFETCH(int, titel);
        QFETCH(int, tpp);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        const auto px = PW::Rahmenpixel(art == 0 ? PW::Rahmenart::RahmenUndTitel : PW::Rahmenart::NurTitel, rahmen,
                                        rahmen, titel);
        int x = px.breite, y = px.hoehe;
        // PixelInTwips multiplies both values in place by the twips per pixel and returns 0 when
        // both fit.
        QCOMPARE(PW::PixelInTwips(x, y, tpp, tpp), 0);
        QCOMPARE(x, breite);
        QCOMPARE(y, hoehe);
    }

    void pixelInTwipsUeberlauf()
    {
        int x = 2000, y = 3000;   // 3000 x 15 does not fit a 16-bit integer
        // 2000 × 15 = 30000 fits, but 3000 × 15 = 45000 does not: the call returns 6, x is
        // converted and y is left as it was.
        QCOMPARE(PW::PixelInTwips(x, y, 15, 15), 6);
        QCOMPARE(x, 30000);
        QCOMPARE(y, 3000);
    }

    void versionsanzeige()
    {
        // The label is the three numbers joined by dots inside "[ Rev. " and " ]".
        QCOMPARE(PW::Versionsanzeige(8, 0, 1), QStringLiteral("[ Rev. 8.0.1 ]"));
        QCOMPARE(PW::Versionsanzeige(10, 2, 15), QStringLiteral("[ Rev. 10.2.15 ]"));
    }
};

// Builds a test main with a core application and no GUI.
QTEST_GUILESS_MAIN(TestPfadfunktionen)
#include "tst_pfadfunktionen.moc"
