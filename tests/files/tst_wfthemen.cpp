/*
 * Checks how the WF subtopic list is read from WISSEN/WF/W_WF.TXT under the program path. Every
 * case writes or removes that file in one temporary folder that all cases share, and init points
 * the program path there. Each case then loads the list and compares its entries with the messages
 * the dialog layer recorded. The file stays from one case to the next, so a case that needs it
 * missing removes it first.
 */
#include "core/zustand.h"
#include "files/wfthemen.h"
#include "shell/dialogschicht.h"
#include <QtTest>

using enum PW::Antwortcode;

namespace {
// Turns each character with a code below 256 into that byte and any other into '?', so 'ä' becomes
// the byte 0xE4 that the loader expects in a Windows-1252 file.
QByteArray ansi(const QString& s)
{
    QByteArray b;
    for (QChar c : s) b += char(c.unicode() < 256 ? c.unicode() : '?');
    return b;
}
} // namespace

class TestWFThemen : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    // Writes the bytes as the topic file and creates its folders first. A failed open ends only
    // this helper, but QTest still marks the case as failed.
    void schreiben(const QByteArray& bytes)
    {
        QDir().mkpath(m_dir.path() + "/WISSEN/WF");
        QFile f(m_dir.path() + "/WISSEN/WF/W_WF.TXT");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void init()
    {
        // Clears all state and the recorded messages before each case, so indices and message
        // counts start from nothing.
        PW::resetAll();
        PW::shell().ProgrammPfad = m_dir.path();
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
    }

    void mitgelieferteListe()
    {
        QFile quelle(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WF/W_WF.TXT"));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        const QByteArray bytes = quelle.readAll();
        // Windows-1252 with CR LF on every line, no UTF-8
        QVERIFY(bytes.endsWith("\r\n"));
        // Equal counts of CR LF and of LF mean that no line ends in a bare LF.
        QCOMPARE(bytes.count("\r\n"), 21);
        QCOMPARE(bytes.count('\n'), 21);
        QVERIFY(bytes.contains("Erz\xE4hlen"));
        schreiben(bytes);

        DATEI::Laden_WFThemen();
        QVERIFY(DIALOG::gezeigt().isEmpty());
        const auto& l = PW::datei().Unterthemenliste;
        // Index 0 stays empty and so does 20 with the shipped file, while the topics fill the
        // indices in between.
        QCOMPARE(l[1], QStringLiteral("Andacht"));
        QCOMPARE(l[6], QStringLiteral("Erzählen"));
        QCOMPARE(l[12], QStringLiteral("Karte+Kompaß"));
        QCOMPARE(l[19], QStringLiteral("Werkzeugkunde"));
        QCOMPARE(l[20], QString());
        QCOMPARE(l[0], QString());
    }

    void mehrAls21ItemsWerdenNichtGelesen()
    {
        QByteArray b = "\"Kopf\"\r\n";
        // One head line and 30 items: only indices up to 20 are filled, with item i at index i,
        // and the rest is dropped without any message.
        for (int i = 1; i <= 30; ++i) b += ansi(QStringLiteral("\"T%1\"\r\n").arg(i));
        schreiben(b);
        DATEI::Laden_WFThemen();
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(PW::datei().Unterthemenliste[20], QStringLiteral("T20"));
    }

    // A file that fails is read as far as it goes and reported; nothing of the list before stays.
    void fehlerSoweitEsGeht_data()
    {
        QTest::addColumn<bool>("datei");
        QTest::newRow("zu kurz") << true;
        QTest::newRow("fehlt") << false;
    }
    void fehlerSoweitEsGeht()
    {
        QFETCH(bool, datei);
        QFile::remove(m_dir.path() + "/WISSEN/WF/W_WF.TXT");
        if (datei) {
            QByteArray b = "\"Kopf\"\r\n";
            for (int i = 1; i <= 15; ++i) b += ansi(QStringLiteral("\"Neu%1\"\r\n").arg(i));
            schreiben(b);
        }
        // Old entries Alt1 to Alt20 show whether a failed load clears what it did not read.
        for (int k = 1; k <= 20; ++k) PW::datei().Unterthemenliste[k] = QStringLiteral("Alt%1").arg(k);
        // Queues the answer for the one problem message that is expected.
        DIALOG::antworte(OK);
        DATEI::Laden_WFThemen();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const auto g = DIALOG::zuletzt();
        QCOMPARE(g.art, DIALOG::Art::Meldung);
        QCOMPARE(g.symbol, 5);
        QCOMPARE(g.nr, QStringLiteral("1"));
        QCOMPARE(g.knopf, QStringLiteral("Ich sehe nach !"));
        QVERIFY(g.text.startsWith(QStringLiteral("Ich habe Probleme mit den Unterthemen zu  [ WF ] !\r\n\n")));
        QVERIFY(g.text.endsWith(QDir::toNativeSeparators(m_dir.path() + "/WISSEN") + " ] )"));
        // With 15 items, indices 1 to 15 hold the new ones and 16 to 20 are emptied. With no file,
        // every index is empty.
        QCOMPARE(PW::datei().Unterthemenliste[1], datei ? QStringLiteral("Neu1") : QString());
        QCOMPARE(PW::datei().Unterthemenliste[15], datei ? QStringLiteral("Neu15") : QString());
        QCOMPARE(PW::datei().Unterthemenliste[16], QString());
        QCOMPARE(PW::datei().Unterthemenliste[20], QString());
    }

    // The same topics go into the quiz editor's area names; the test subjects stay.
    void themenlisteFuelltDieWissensliste()
    {
        QFile quelle(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WF/W_WF.TXT"));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        schreiben(quelle.readAll());
        PW::datei().Unterthemenliste[1] = QStringLiteral("bleibt");
        // Fills Wissensliste from the same file and leaves Unterthemenliste, seeded with "bleibt",
        // untouched.
        DATEI::Laden_WFThemenliste();
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(PW::datei().Wissensliste[1], QStringLiteral("Andacht"));
        QCOMPARE(PW::datei().Wissensliste[19], QStringLiteral("Werkzeugkunde"));
        QCOMPARE(PW::datei().Unterthemenliste[1], QStringLiteral("bleibt"));

        QFile::remove(m_dir.path() + "/WISSEN/WF/W_WF.TXT");
        DIALOG::antworte(OK);
        // Without the file, the message names Wegfibel instead of [ WF ], and Wissensliste is
        // cleared.
        DATEI::Laden_WFThemenliste();
        QVERIFY(DIALOG::zuletzt().text.startsWith(
            QStringLiteral("Ich habe Probleme mit den Unterthemen zu Wegfibel !\r\n\n( Wahrscheinlich fehlt")));
        QCOMPARE(PW::datei().Wissensliste[1], QString());
    }
};

QTEST_GUILESS_MAIN(TestWFThemen)
#include "tst_wfthemen.moc"
