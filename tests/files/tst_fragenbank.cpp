/*
 * Exercises the question-bank readers against files written into a temporary program folder: the
 * area list, each area's index of sub-topics, and the sub-topic files of numbered questions. init
 * points the shell's program path at a freshly emptied folder and puts the dialog layer in test
 * mode, so notices are recorded instead of shown and their answers are queued beforehand with
 * antworte. Each test compares the recorded notice with the text the bank module builds for that
 * failure, and checks which of the fixed entries 1 to 20 a loader overwrote. The last test walks
 * the shipped sample bank and requires every file in it to be reached and to have the expected
 * encoding and line ends.
 */
#include "core/zustand.h"
#include "files/fragenbank.h"
#include "files/wfthemen.h"
#include "shell/dialogschicht.h"
#include <QDirIterator>
#include <QtTest>

using enum PW::Antwortcode;

using FRAGENBANK::Fragenlisten;

namespace {
// Caption the notice's button must carry for notiz to accept the dialog as the bank's notice.
const QString kSehNach = QStringLiteral("Ich sehe nach !");
}

// One temporary folder serves the whole run; init empties and recreates it before each test, so
// files written by one test never reach the next.
class TestFragenbank : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Parent folders are created first, so nested paths such as WISSEN/NATUR/... work in an empty
    // folder; Truncate makes a rewrite replace the old content completely.
    void schreiben(const QString& relativ, const QByteArray& bytes)
    {
        const QString pfad = m_dir.path() + QLatin1Char('/') + relativ;
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // Builds an index file: a quoted heading, then one quoted caption per line, each ended by CR
    // LF. An empty caption becomes a pair of quotes, which keeps its place in the list.
    static QByteArray index(const QStringList& titel)
    {
        QByteArray b = "\"Kopf\"\r\n";
        for (const QString& t : titel) b += "\"" + t.toLatin1() + "\"\r\n";
        return b;
    }

    // Fills entries 1 to 20 with Alt1 to Alt20 so a test can see which entries a loader replaced;
    // entry 0 is left alone because the lists count from 1.
    static void mitAlt(std::array<QString, 21>& liste)
    {
        for (int n = 1; n <= 20; ++n) liste[n] = QStringLiteral("Alt%1").arg(n);
    }

    // The one notice shown, with the bank's picture, number and button.
    static QString notiz()
    {
        // A count other than one, including none, yields a marker that never equals an expected
        // notice, so a missing or extra dialog fails the compare.
        if (DIALOG::gezeigt().size() != 1) return QStringLiteral("<%1 Fenster>").arg(DIALOG::gezeigt().size());
        const auto g = DIALOG::zuletzt();
        // Kind, picture 5, number 1 and the button caption must all match; otherwise a second
        // marker is returned.
        if (g.art != DIALOG::Art::Meldung || g.symbol != 5 || g.nr != QStringLiteral("1") || g.knopf != kSehNach)
            return QStringLiteral("<anderes Fenster>");
        return g.text;
    }

private slots:
    void init()
    {
        // Shared program state is reset before the folder is recreated, so each test starts with
        // default lists and no bank files.
        PW::resetAll();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        PW::shell().ProgrammPfad = m_dir.path();
        // Dialogs are recorded rather than shown, and the record starts empty.
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
    }
    // Every answer queued with antworte must have been taken by a dialog; a leftover one means an
    // expected notice never appeared.
    void cleanup() { QCOMPARE(DIALOG::offeneAntworten(), 0); }

    // ---- area list --------------------------------------------------------------------------

    void gebietsliste()
    {
        auto& l = PW::datei().Wissensliste;
        // Expected notices name the folder with native separators, matching how the bank reports
        // it.
        const QString wissen = QDir::toNativeSeparators(m_dir.path() + "/WISSEN");
        mitAlt(l);
        // One OK is queued for the one notice that the missing file raises.
        DIALOG::antworte(OK);
        DATEI::Laden_Wissen();   // missing: an empty list, and the user learns why
        QCOMPARE(notiz(), FRAGENBANK::GebietslisteProblem(wissen));
        QCOMPARE(l[1], QString());

        // A short list is read as far as it goes; nothing of an earlier list stays.
        mitAlt(l);
        // The record is cleared so the later isEmpty checks see only dialogs from this load.
        DIALOG::leeren();
        schreiben(QStringLiteral("WISSEN/WISSEN.TXT"), "Kopf\r\nNatur\r\nTiere\r\nSport\r\n");
        DATEI::Laden_Wissen();
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(l[1], QStringLiteral("Natur"));
        QCOMPARE(l[3], QStringLiteral("Sport"));
        QCOMPARE(l[4], QString());
        QCOMPARE(l[20], QString());

        // \xfc is a single Windows-1252 byte that the check on l[2] shows is read as ü. The
        // literal is split because c and e are hex digits and would otherwise extend the escape.
        QByteArray voll = "Kopf\r\nNatur\r\nSpr\xfc" "che\r\n";
        // Eighteen empty lines bring the file to the full 20 entries. The check on l[0] shows the
        // heading is not stored there.
        for (int n = 3; n <= 20; ++n) voll += "\r\n";
        schreiben(QStringLiteral("WISSEN/WISSEN.TXT"), voll);
        DATEI::Laden_Wissen();
        QCOMPARE(l[1], QStringLiteral("Natur"));
        QCOMPARE(l[2], QStringLiteral("Sprüche"));
        QCOMPARE(l[20], QString());
        QCOMPARE(l[0], QString());
        QVERIFY(DIALOG::gezeigt().isEmpty());
    }

    // ---- index files --------------------------------------------------------------------------

    void unterthemen()
    {
        auto& l = PW::datei().Unterthemenliste;
        // Two captions, padded with empty strings to the full 20 entries.
        QStringList titel{QStringLiteral("Himmel"), QStringLiteral("Wasser")};
        while (titel.size() < 20) titel << QString();
        schreiben(QStringLiteral("WISSEN/NATUR/W_NATUR.TXT"), index(titel));
        mitAlt(l);
        DATEI::Laden_Unterthemen(QStringLiteral("Natur"));
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(l[1], QStringLiteral("Himmel"));
        QCOMPARE(l[3], QString());   // every entry replaced, empty ones too
        QCOMPARE(l[20], QString());

        // 30 items: the rest is not read
        QStringList lang;
        for (int i = 1; i <= 30; ++i) lang << QStringLiteral("T%1").arg(i);
        schreiben(QStringLiteral("WISSEN/NATUR/W_NATUR.TXT"), index(lang));
        DATEI::Laden_Unterthemen(QStringLiteral("Natur"));
        QVERIFY(DIALOG::gezeigt().isEmpty());
        // T1 to T20 fill entries 1 to 20, T21 onward are ignored, and the surplus raises no
        // notice.
        QCOMPARE(l[20], QStringLiteral("T20"));
    }

    // An index file that fails is read as far as it goes and reported; the entries after it
    // are empty, never the captions of the area shown before.
    void unterthemenFehler_data()
    {
        QTest::addColumn<QString>("thema");
        QTest::addColumn<int>("eintraege");   // items after the heading; -1 no file
        QTest::addColumn<int>("gelesen");     // captions taken from it
        // Only 15 items: those present are kept, and the notice still appears.
        QTest::newRow("15 Einträge") << QStringLiteral("Natur") << 15 << 15;
        QTest::newRow("Datei fehlt") << QStringLiteral("Natur") << -1 << 0;
        // An area with no known folder gives the notice and no captions, even though W_NATUR.TXT
        // exists.
        QTest::newRow("kein Gebiet") << QStringLiteral("Basteln") << 20 << 0;
        // Area names must match in case exactly, so NATUR is not Natur.
        QTest::newRow("Groß/klein zählt") << QStringLiteral("NATUR") << 20 << 0;
        QTest::newRow("leerer Eintrag") << QString() << 20 << 0;
    }
    void unterthemenFehler()
    {
        QFETCH(QString, thema);
        QFETCH(int, eintraege);
        QFETCH(int, gelesen);
        // -1 means no index file is written at all.
        if (eintraege >= 0) {
            QStringList t;
            for (int i = 1; i <= eintraege; ++i) t << QStringLiteral("Neu%1").arg(i);
            schreiben(QStringLiteral("WISSEN/NATUR/W_NATUR.TXT"), index(t));
        }
        auto& l = PW::datei().Unterthemenliste;
        mitAlt(l);
        DIALOG::antworte(OK);
        DATEI::Laden_Unterthemen(thema);
        // Whatever the cause, the expected text is IndexProblem built from the area name and the
        // WISSEN folder.
        QCOMPARE(notiz(), FRAGENBANK::IndexProblem(thema, QDir::toNativeSeparators(m_dir.path() + "/WISSEN")));
        // Example for 15 entries: l[1..15] must be Neu1..Neu15, and l[16..20] must be empty rather
        // than Alt16..Alt20.
        for (int n = 1; n <= 20; ++n)
            QCOMPARE(l[n], n <= gelesen ? QStringLiteral("Neu%1").arg(n) : QString());
    }

    // ---- sub-topic files ----------------------------------------------------------------------

    void unterthemaLaden()
    {
        // Lines starting with an apostrophe are skipped. After the heading, each record is read as
        // number, question, answer, points; the second record ends before its points line.
        schreiben(QStringLiteral("WISSEN/AKTUELL/AK_HEIMA.TXT"),
                  "Kopf\r\n'Kommentar\r\n1\r\nWie viele L\xe4nder?\r\n'noch einer\r\n16\r\n2\r\n2\r\nF2\r\nA2\r\n");
        Fragenlisten z;
        z.Nr << QStringLiteral("vorher");   // loaders append
        QVERIFY(DATEI::Laden_Unterthema(QStringLiteral("Aktuelles"), QStringLiteral("Heimat"), z));
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(z.Nr, (QStringList{"vorher", "1", "2"}));
        QCOMPARE(z.Frage, (QStringList{"Wie viele Länder?", "F2"}));
        QCOMPARE(z.Antwort, (QStringList{"16", "A2"}));
        // Because the last record has no points line, Punkte holds one entry while the other lists
        // hold two.
        QCOMPARE(z.Punkte, QStringList{"2"});

        // No loader for an unknown area: nothing read, nothing said.
        QVERIFY(!DATEI::Laden_Unterthema(QStringLiteral("aktuelles"), QStringLiteral("Heimat"), z));
        QVERIFY(DIALOG::gezeigt().isEmpty());
    }

    void unterthemaFehler_data()
    {
        QTest::addColumn<QString>("thema");
        QTest::addColumn<QString>("unterthema");
        QTest::addColumn<QString>("ordner");   // folder the long text names; empty: short text
        QTest::newRow("Datei fehlt im Ordner") << QStringLiteral("Tiere") << QStringLiteral("Vögel") << QStringLiteral("TIERE");
        QTest::newRow("Ordner fehlt") << QStringLiteral("Land") << QStringLiteral("Flüsse") << QString();
        // A_KFZ.TXT exists, but Kfz is not an A-Z sub-topic, so the file is not read.
        QTest::newRow("Kfz ist kein A-Z-Unterthema") << QStringLiteral("A-Z") << QStringLiteral("Kfz") << QString();
        QTest::newRow("leerer Eintrag") << QStringLiteral("Tiere") << QString() << QString();
    }
    void unterthemaFehler()
    {
        QFETCH(QString, thema);
        QFETCH(QString, unterthema);
        QFETCH(QString, ordner);
        // Both folders exist, so in the first row only the file is missing and the long text
        // naming TIERE is expected.
        QDir().mkpath(m_dir.path() + "/WISSEN/TIERE");
        QDir().mkpath(m_dir.path() + "/WISSEN/A-Z");
        schreiben(QStringLiteral("WISSEN/A-Z/A_KFZ.TXT"), "K\r\n1\r\nF\r\nA\r\n1\r\n");
        Fragenlisten z;
        DIALOG::antworte(OK);
        // The call returns true because the area is known, even though nothing is read; false is
        // reserved for an unknown area.
        QVERIFY(DATEI::Laden_Unterthema(thema, unterthema, z));
        const QString erwartet = ordner.isEmpty()
            ? FRAGENBANK::UnterthemaProblem(unterthema)
            : FRAGENBANK::UnterthemaFehlt(unterthema, QDir::toNativeSeparators(m_dir.path() + "/WISSEN/" + ordner));
        QCOMPARE(notiz(), erwartet);
        // A failed load adds nothing to any of the lists.
        QVERIFY(z.istLeer());
    }

    // A file that is no text is refused with a notice that names it, in every reader.
    void keineTextdatei()
    {
        // Twenty bytes that are not text; the explicit length keeps the embedded zero bytes, which
        // would otherwise end the literal.
        const QByteArray binaer("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
        schreiben(QStringLiteral("WISSEN/NATUR/NA_HIMM.TXT"), binaer);
        schreiben(QStringLiteral("WISSEN/NATUR/W_NATUR.TXT"), binaer);
        schreiben(QStringLiteral("WISSEN/WISSEN.TXT"), binaer);
        const auto name = [&](const QString& relativ) {
            return FEHLER::KeineTextdateiText(QDir::toNativeSeparators(m_dir.path() + "/WISSEN/" + relativ));
        };
        Fragenlisten z;
        DIALOG::antworte(OK);
        // The same bytes in all three files let each reader be checked in turn against its own
        // file name.
        QVERIFY(DATEI::Laden_Unterthema(QStringLiteral("Natur"), QStringLiteral("Himmel"), z));
        QCOMPARE(notiz(), name(QStringLiteral("NATUR/NA_HIMM.TXT")));
        QVERIFY(z.istLeer());

        auto& l = PW::datei().Unterthemenliste;
        mitAlt(l);
        DIALOG::leeren();
        DIALOG::antworte(OK);
        DATEI::Laden_Unterthemen(QStringLiteral("Natur"));
        QCOMPARE(notiz(), name(QStringLiteral("NATUR/W_NATUR.TXT")));
        // After refusing the file, the index reader still clears the earlier Alt captions.
        QCOMPARE(l[1], QString());

        DIALOG::leeren();
        DIALOG::antworte(OK);
        DATEI::Laden_Wissen();
        QCOMPARE(notiz(), name(QStringLiteral("WISSEN.TXT")));
    }

    // Folder and file names that differ only in case are found on a case-sensitive system.
    void grossKleinschreibung()
    {
        // Everything is written in lower case, while the loaders below are called with Natur and
        // Himmel.
        schreiben(QStringLiteral("wissen/natur/na_himm.txt"), "K\r\n1\r\nF\r\nA\r\n1\r\n");
        QStringList t{QStringLiteral("Himmel")};
        while (t.size() < 20) t << QString();
        schreiben(QStringLiteral("wissen/natur/w_natur.txt"), index(t));
        DATEI::Laden_Unterthemen(QStringLiteral("Natur"));
        QCOMPARE(PW::datei().Unterthemenliste[1], QStringLiteral("Himmel"));
        Fragenlisten z;
        QVERIFY(DATEI::Laden_Unterthema(QStringLiteral("Natur"), QStringLiteral("Himmel"), z));
        QCOMPARE(z.Frage, QStringList{"F"});
        QVERIFY(DIALOG::gezeigt().isEmpty());
    }

    // ---- the shipped sample bank ------------------------------------------------------------

    void beispielbankVollstaendig()
    {
        // PW_DATA_SOURCE is a string macro naming the folder that holds the sample bank.
        PW::shell().ProgrammPfad = QStringLiteral(PW_DATA_SOURCE);
        DATEI::Laden_Wissen();
        QSet<QString> gelesen;
        const QString wurzel = QStringLiteral(PW_DATA_SOURCE "/WISSEN/");
        // gelesen collects every path the loaders reach; at the end it must equal the set of .TXT
        // files on disk.
        gelesen << wurzel + "WISSEN.TXT";
        int gebiete = 0, saetze = 0;
        for (int g = 1; g <= 20; ++g) {
            const QString thema = PW::datei().Wissensliste[g];
            if (thema.isEmpty()) continue;
            // Each listed area must map to a known Gebiet, whose ordner and index give the path of
            // its index file.
            const auto* gebiet = FRAGENBANK::GebietZu(thema);
            QVERIFY2(gebiet, qPrintable(thema));
            ++gebiete;
            gelesen << wurzel + gebiet->ordner + "/" + gebiet->index;
            DATEI::Laden_Unterthemen(thema);
            QVERIFY2(DIALOG::gezeigt().isEmpty(), qPrintable(thema));
            int themen = 0;
            for (int u = 1; u <= 20; ++u) {
                const QString unter = PW::datei().Unterthemenliste[u];
                if (unter.isEmpty()) continue;
                ++themen;
                Fragenlisten z;
                QVERIFY(DATEI::Laden_Unterthema(thema, unter, z));
                QVERIFY2(DIALOG::gezeigt().isEmpty(), qPrintable(thema + " / " + unter));
                // Each sub-topic needs at least five records, numbered 1, 2, 3 and so on without
                // gaps, with no empty question or answer and no comment line taken as a question.
                QVERIFY2(z.Nr.size() >= 5, qPrintable(unter));
                QCOMPARE(z.Frage.size(), z.Nr.size());
                QCOMPARE(z.Antwort.size(), z.Nr.size());
                QCOMPARE(z.Punkte.size(), z.Nr.size());
                for (int k = 0; k < z.Nr.size(); ++k) {
                    QCOMPARE(z.Nr[k], QString::number(k + 1));
                    QVERIFY(!z.Frage[k].isEmpty() && !z.Antwort[k].isEmpty());
                    QVERIFY2(!z.Frage[k].startsWith(QLatin1Char('\'')), qPrintable(z.Frage[k]));
                }
                saetze += z.Nr.size();
                gelesen << wurzel + gebiet->ordner + "/" + FRAGENBANK::UnterthemaDatei(*gebiet, unter);
            }
            // An area whose Gebiet defines two or more sub-topics must list at least two of them;
            // otherwise one is enough.
            QVERIFY2(themen >= (gebiet->unterthemen.size() >= 2 ? 2 : 1), qPrintable(thema));
        }
        // The sample holds 16 areas and more than 200 question records in all.
        QCOMPARE(gebiete, 16);
        QVERIFY(saetze > 200);

        // Every handbook topic (the test form's subjects) has its questions.
        DATEI::Laden_WFThemenliste();
        for (int u = 1; u <= 19; ++u)
            QVERIFY2(gelesen.contains(wurzel + "WF/" + FRAGENBANK::UnterthemaDatei(*FRAGENBANK::GebietZu("Wegfibel"),
                                                                                    PW::datei().Wissensliste[u])),
                     qPrintable(PW::datei().Wissensliste[u]));

        // Every file of the bank is reached, and each is Windows-1252 with CR LF line ends.
        QDirIterator it(wurzel, {QStringLiteral("*.TXT")}, QDir::Files, QDirIterator::Subdirectories);
        int dateien = 0;
        while (it.hasNext()) {
            const QString pfad = it.next();
            ++dateien;
            QVERIFY2(gelesen.contains(pfad), qPrintable(pfad));
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray b = f.readAll();
            // CR LF only: each \n and each \r belongs to a \r\n pair, and the file ends with one.
            QVERIFY2(b.endsWith("\r\n") && b.count('\n') == b.count("\r\n") && b.count('\r') == b.count("\r\n"),
                     qPrintable(pfad));
            // 0xC3 is the UTF-8 lead byte of ä, ö and ü, so its absence rules out UTF-8 umlauts.
            QVERIFY2(!b.contains("\xc3"), qPrintable(pfad));   // no UTF-8 umlauts
        }
        // Every file found is in gelesen, and the counts are equal, so the two sets are the same.
        QCOMPARE(dateien, gelesen.size());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, which is enough because dialogs are
// only recorded.
QTEST_GUILESS_MAIN(TestFragenbank)
#include "tst_fragenbank.moc"
