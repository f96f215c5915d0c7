/*
 * Exercises reading and writing of the settings file through DATEI::Laden_Ini and
 * DATEI::Speichern_Ini, against the shared state reached by PW::regeln(), PW::einst() and
 * PW::shell(). Every test starts from PW::resetAll() and works in one temporary folder. A returned
 * FEHLER::Fehler tests false when nothing failed, and otherwise carries a number and a text.
 * Loading a fixture and saving it must give the same bytes, and damaged files are read as far as
 * they go. Unreadable files leave the state untouched, and an incompletely read file is kept as a
 * .BAK copy before it is overwritten.
 */
#include "testhilfen.h"
#include "core/einstellungsdatei.h"
#include "core/zustand.h"
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using TESTHILFEN::inhalt;
using TESTHILFEN::schreibe;

// Reference settings file in the folder named by the PW_FIXTURES build macro; several tests cut or
// edit its bytes.
const QString kFixture = QStringLiteral(PW_FIXTURES "/Pfiffwerk.INI");
} // namespace

class TestEinstellungsdatei : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString pfad(const QString& n) const { return m_dir.filePath(n); }

private slots:
    // Runs before each test function, so values set by one test never carry into the next.
    void init() { PW::resetAll(); }

    void rundreise()
    {
        QVERIFY(!DATEI::Laden_Ini(kFixture));
        const auto& g = PW::regeln();
        const auto& e = PW::einst();
        QCOMPARE(g.PunkteEreignis, 10);
        QCOMPARE(g.FelderJoker, 3);
        QCOMPARE(g.FelderJokerV, 4);
        QCOMPARE(g.FelderEreignisV.typeId(), QMetaType::Int);
        QCOMPARE(g.FelderEreignisV.toInt(), 2);
        QCOMPARE(g.RegelMaxWissen, 0);
        QCOMPARE(e.FeldAbstand, 2.5f);
        QCOMPARE(e.FormularFarbe, 3);
        QCOMPARE(e.SpeichernMitBackUp, 1);
        QCOMPARE(e.DruckWissen, 0);
        QVERIFY(!e.ReserveStandard.isValid());
        QCOMPARE(e.Rahmenfarbe, 1);
        QCOMPARE(e.Papierformat, QStringLiteral("A5 quer"));
        QCOMPARE(e.Dateiliste2, QStringLiteral("/home/gruppe/Pfiffwerk/PFIFF/Bärenrunde.PWK"));
        QCOMPARE(e.Hilfe[2], QStringLiteral("Zweite Hilfe – „kurz“"));
        QCOMPARE(e.Hilfe[5], QStringLiteral("5 €"));

        // Saving what was just loaded must reproduce the fixture byte for byte, including quotes,
        // CR LF and the non-ASCII texts checked above.
        QVERIFY(!DATEI::Speichern_Ini(pfad(QStringLiteral("Pfiffwerk.INI"))));
        QCOMPARE(inhalt(pfad(QStringLiteral("Pfiffwerk.INI"))), inhalt(kFixture));
    }

    // Nothing read yet: 88 lines, the two untyped items as empty lines.
    void frischerStart()
    {
        // Builds the expected file line by line: the header, then 20 items of which the 8th is the
        // empty untyped one, then the rest of [STANDARD] with the second untyped item as an empty
        // line, then [STANDARD2], [DATEILISTE] with 4 and [HILFE] with 10 quoted empty items.
        QByteArray erwartet;
        auto z = [&](const char* s) { erwartet += s; erwartet += "\r\n"; };
        z("\"[STANDARD]\"");
        for (int i = 1; i <= 20; ++i) z(i == 8 ? "" : "0");
        z("\"\""); z("\"\""); z("0"); z("0"); z("0"); z("0"); z("0"); z("\"\""); z("0"); z("\"\"");
        z("0"); z("0"); z("0"); z(""); z("\"\""); z("\"\""); z("\"Rahmenfarbe\""); z("0");
        z("\"Papierformat\""); z("\"\"");
        for (int i = 0; i < 10; ++i) z("\"\"");
        z("\"[STANDARD2]\""); z("\"Papierformat\"");
        for (int i = 0; i < 19; ++i) z("\"\"");
        z("\"[DATEILISTE]\"");
        for (int i = 0; i < 4; ++i) z("\"\"");
        z("\"[HILFE]\"");
        for (int i = 0; i < 10; ++i) z("\"\"");
        QCOMPARE(erwartet.count("\r\n"), 88);

        QVERIFY(!DATEI::Speichern_Ini(pfad(QStringLiteral("frisch.INI"))));
        QCOMPARE(inhalt(pfad(QStringLiteral("frisch.INI"))), erwartet);
        // Read back: still no value in the untyped items.
        PW::regeln().FelderEreignisV = 9;
        QVERIFY(!DATEI::Laden_Ini(pfad(QStringLiteral("frisch.INI"))));
        QVERIFY(!PW::regeln().FelderEreignisV.isValid());
    }

    void ausgelieferteDatei()
    {
        // The settings file shipped with the program, under PW_DATA_SOURCE; it must load cleanly
        // and save back unchanged.
        const QString ini = QStringLiteral(PW_DATA_SOURCE "/CONFIG/Pfiffwerk.INI");
        QVERIFY(!DATEI::Laden_Ini(ini));
        // Points and fields for each of the PW::ARTEN kinds, as the shipped file gives them.
        for (int a = 0; a < PW::ARTEN; ++a) {
            QCOMPARE(PW::regeln().Punkte(a), (std::array{5, 10, 10, 5, 0})[a]);
            QCOMPARE(PW::regeln().Felder(a), (std::array{2, 2, 2, 4, 2})[a]);
        }
        QCOMPARE(PW::regeln().FelderJokerV, 4);
        QCOMPARE(PW::regeln().FelderEreignisV.toInt(), 2);
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A4 quer"));
        QVERIFY(!DATEI::Speichern_Ini(pfad(QStringLiteral("zurueck.INI"))));
        QCOMPARE(inhalt(pfad(QStringLiteral("zurueck.INI"))), inhalt(ini));
    }

    void abschnitte()
    {
        QByteArray b = inhalt(kFixture);
        // Item 40 of "[STANDARD]" says A4; "[STANDARD2]" says A5 and is read last.
        const qsizetype erste = b.indexOf("\"A5 quer\"");
        // The first "A5 quer" must lie before [STANDARD2], so replacing it changes only the
        // [STANDARD] item and the two sections disagree; 9 is the length of the quoted text, so no
        // other byte moves.
        QVERIFY(erste > 0 && erste < b.indexOf("[STANDARD2]"));
        b.replace(erste, 9, "\"A4 quer\"");
        // Headers in other case and with blanks; other items between sections are passed over.
        b.replace("\"[DATEILISTE]\"", "\"irgendwas\"\r\n 7\r\n   \" [dateiliste]  \"");
        b.replace("\"[HILFE]\"", "[Hilfe]");
        schreibe(pfad(QStringLiteral("a.INI")), b);
        QVERIFY(!DATEI::Laden_Ini(pfad(QStringLiteral("a.INI"))));
        // [STANDARD2] is read after [STANDARD], so its A5 wins.
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A5 quer"));
        // The [DATEILISTE] value is still found behind the lower-case, blank-padded header and the
        // two stray items before it.
        QCOMPARE(PW::einst().Dateiliste1, QStringLiteral("/home/gruppe/Pfiffwerk/PFIFF/RUNDE07.PWK"));
        QCOMPARE(PW::einst().Hilfe[1], QStringLiteral("Hilfe eins"));

        // And the other way round: without "[STANDARD2]" item 40 holds.
        b.truncate(b.indexOf("\"[STANDARD2]\""));
        schreibe(pfad(QStringLiteral("b.INI")), b);
        // Ending right before a section header is no error: the file loads cleanly and item 40 of
        // [STANDARD] stands.
        QVERIFY(!DATEI::Laden_Ini(pfad(QStringLiteral("b.INI"))));
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A4 quer"));
    }

    void nurDateiliste()
    {
        // Values outside the list are set first, to show that a file holding only [DATEILISTE]
        // leaves them alone.
        PW::regeln().PunkteJoker = 4;
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        schreibe(pfad(QStringLiteral("d.INI")), "\"[DATEILISTE]\"\r\n\"/a.PWK\"\r\n\"/b.PWK\"\r\n\"\"\r\n\"\"\r\n");
        QVERIFY(!DATEI::Laden_Ini(pfad(QStringLiteral("d.INI"))));
        QCOMPARE(PW::einst().Dateiliste1, QStringLiteral("/a.PWK"));
        QCOMPARE(PW::einst().Dateiliste2, QStringLiteral("/b.PWK"));
        QCOMPARE(PW::regeln().PunkteJoker, 4);
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A4 quer"));
    }

    // A short or damaged file is read as far as it goes: what came before the failure is set,
    // the rest keeps its value, and the error is returned.
    void soweitEsGeht_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("punkteAktion");
        QTest::addColumn<QString>("papier");
        QTest::addColumn<QString>("liste1");
        const QByteArray ini = inhalt(kFixture);
        const QString a4 = QStringLiteral("A4 quer"), a5 = QStringLiteral("A5 quer");
        const QString alt = QStringLiteral("/alt.PWK"), runde = QStringLiteral("/home/gruppe/Pfiffwerk/PFIFF/RUNDE07.PWK");
        // Only the first 60 bytes: PunkteAktion is already read as 5, the paper format and file
        // list keep the values set in soweitEsGeht, and the early end gives 62.
        QTest::newRow("cut in [STANDARD]") << ini.left(60) << 62 << 5 << a4 << alt;
        // Everything up to the last three items is read, so paper and file list come from the
        // file, yet the short end still returns 62.
        QTest::newRow("three reserved items short") << ini.left(ini.size() - 12) << 62 << 5 << a5 << runde;
        // 70000 inserted after the 2.5 item is outside the range an integer item accepts, so
        // loading stops with 6 before the paper format or file list are set.
        QTest::newRow("number out of range")
            << QByteArray(ini).replace("\r\n2.5\r\n", "\r\n2.5\r\n70000\r\n") << 6 << 5 << a4 << alt;
        // Without its closing quote the first list item runs into the next line: the load gives
        // 62, and Dateiliste1 keeps its old value while both earlier sections are set.
        QTest::newRow("[DATEILISTE] item without closing quote")
            << QByteArray(ini).replace("RUNDE07.PWK\"", "RUNDE07.PWK") << 62 << 5 << a5 << alt;
    }
    void soweitEsGeht()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, nummer);
        QFETCH(int, punkteAktion);
        QFETCH(QString, papier);
        QFETCH(QString, liste1);
        PW::regeln().PunkteAktion = 17;
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        PW::einst().Dateiliste1 = QStringLiteral("/alt.PWK");
        schreibe(pfad(QStringLiteral("k.INI")), datei);
        QCOMPARE(DATEI::Laden_Ini(pfad(QStringLiteral("k.INI"))).nummer, nummer);
        QCOMPARE(PW::regeln().PunkteAktion, punkteAktion);
        QCOMPARE(PW::einst().Papierformat, papier);
        QCOMPARE(PW::einst().Dateiliste1, liste1);
        // Never a value with a line break in it, which the next save would write on.
        QVERIFY(!INI::Schreiben(INI::AusZustand()).contains("PWK\r\n\""));
    }

    // A file that cannot be read at all changes nothing and says why.
    void nichtLesbar_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("nummer");
        QByteArray gross = inhalt(kFixture);
        while (gross.size() <= INI::kMaxGroesse) gross += gross;
        QTest::newRow("missing file") << "" << QByteArray() << 53;
        QTest::newRow("missing folder") << "FEHLT/Pfiffwerk.INI" << QByteArray() << 76;
        // 17 bytes with an explicit length, so the zero byte and the control bytes after it stay
        // in the array.
        QTest::newRow("not text") << "bin.INI" << QByteArray("\"[STANDARD]\"\r\n\0\x01\x02", 17) << int(FEHLER::KeineTextdatei);
        QTest::newRow("far too large") << "gross.INI" << gross << int(FEHLER::KeineTextdatei);
    }
    void nichtLesbar()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, nummer);
        PW::regeln().PunkteAktion = 17;
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        // Snapshot of the whole state as file text; comparing it afterwards proves the failed load
        // changed nothing.
        const QByteArray vorher = INI::Schreiben(INI::AusZustand());
        QString datei = pfad(name.isEmpty() ? QStringLiteral("fehlt.INI") : name);
        // An empty content means no file is written, which is how the two missing cases arise.
        if (!inhalt.isEmpty()) schreibe(datei, inhalt);
        const FEHLER::Fehler f = DATEI::Laden_Ini(datei);
        QCOMPARE(f.nummer, nummer);
        QVERIFY(!f.text.isEmpty());
        // For a rejected file, the message names the path in the platform's separators.
        if (nummer == FEHLER::KeineTextdatei) QVERIFY(f.text.contains(QDir::toNativeSeparators(datei)));
        QCOMPARE(INI::Schreiben(INI::AusZustand()), vorher);
    }

    // A file that could not be read whole is kept as Pfiffwerk.BAK before it is written anew;
    // a file read whole is simply replaced.
    void unvollstaendigeDateiWirdAufgehoben()
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("CONFIG"));
        const QString ini = pfad(QStringLiteral("CONFIG/Pfiffwerk.INI"));
        const QString bak = pfad(QStringLiteral("CONFIG/Pfiffwerk.BAK"));
        const QByteArray kurz = inhalt(kFixture).left(200);
        schreibe(ini, kurz);
        QCOMPARE(DATEI::Laden_Ini(ini).nummer, 62);
        // The save after an incomplete load first keeps the short file as Pfiffwerk.BAK beside it,
        // then writes the full state.
        QVERIFY(!DATEI::Speichern_Ini(ini));
        QCOMPARE(inhalt(bak), kurz);
        QCOMPARE(inhalt(ini), INI::Schreiben(INI::AusZustand()));

        // Written whole now: the next save keeps no second copy.
        QFile::remove(bak);
        // After a full write the file counts as whole, so saving again makes no copy; the same
        // holds after a clean load.
        QVERIFY(!DATEI::Speichern_Ini(ini));
        QVERIFY(!QFile::exists(bak));
        QVERIFY(!DATEI::Laden_Ini(ini));
        QVERIFY(!DATEI::Speichern_Ini(ini));
        QVERIFY(!QFile::exists(bak));
    }

    // No room on the disk: 61, and the old file stays byte for byte.
    void keinPlatz()
    {
        const QString ini = pfad(QStringLiteral("voll.INI"));
        schreibe(ini, inhalt(kFixture));
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        FEHLER::Fehler f;
        {
            // The limit is confined to the inner block, so it no longer applies when the file is
            // read back for the compare.
            TESTHILFEN::Dateigrenze grenze(32);
            f = DATEI::Speichern_Ini(ini);
        }
        QCOMPARE(f.nummer, 61);
        // The failed write must leave the old file as it was, not cut short.
        QCOMPARE(inhalt(ini), inhalt(kFixture));
    }

    void leereDateiAendertNichts()
    {
        PW::regeln().PunkteAktion = 17;
        // A zero-byte file is not an error and sets nothing.
        schreibe(pfad(QStringLiteral("leer.INI")), QByteArray());
        QVERIFY(!DATEI::Laden_Ini(pfad(QStringLiteral("leer.INI"))));
        QCOMPARE(PW::regeln().PunkteAktion, 17);
    }

    void schreibenScheitert()
    {
        // A plain file named DATEI stands in the second path where a folder should be, so both
        // saves fail with 76 and the file itself stays untouched.
        schreibe(pfad(QStringLiteral("DATEI")), "x");
        QCOMPARE(DATEI::Speichern_Ini(pfad(QStringLiteral("FEHLT/Pfiffwerk.INI"))).nummer, 76);
        QCOMPARE(DATEI::Speichern_Ini(pfad(QStringLiteral("DATEI/Pfiffwerk.INI"))).nummer, 76);
        QCOMPARE(inhalt(pfad(QStringLiteral("DATEI"))), QByteArray("x"));
    }

    void programmOrdner()
    {
        // Called without a path, both functions use CONFIG/Pfiffwerk.INI below ProgrammPfad.
        PW::shell().ProgrammPfad = m_dir.path();
        QDir(m_dir.path()).mkdir(QStringLiteral("CONFIG"));
        PW::einst().Papierformat = QStringLiteral("A5 quer");
        QVERIFY(!DATEI::Speichern_Ini());
        QVERIFY(QFile::exists(pfad(QStringLiteral("CONFIG/Pfiffwerk.INI"))));
        PW::einst().Papierformat.clear();
        QVERIFY(!DATEI::Laden_Ini());
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A5 quer"));
    }
};

QTEST_GUILESS_MAIN(TestEinstellungsdatei)
#include "tst_einstellungsdatei.moc"
