/*
 * Tests the program's end and its tray. Before each case, init resets the shared state and puts
 * the dialog layer in test mode, so that answers queued with DIALOG::antworte reply to the
 * questions in order and every shown window is recorded. It also swaps the real quit for a lambda
 * that only sets m_beendet. Each end case queues answers, calls SHELL::ProgrammBeenden and then
 * checks the recorded question numbers and texts, whether the end happened, the sounds played and
 * the settings file. The tray case forces tray availability and drives the TRAY functions on a
 * plain window with a child area.
 */
#include "core/zustand.h"
#include "platform/klang.h"
#include "shell/dialogschicht.h"
#include "shell/programmende.h"
#include "shell/tray.h"
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

using enum PW::Antwortcode;
using Antworten = QList<PW::Antwortcode>;

class TestProgrammende : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Set only by the quit hook installed in init; reset there so that each case starts from
    // false.
    bool m_beendet = false;

private slots:
    void init()
    {
        PW::resetAll();
        // The settings file is written into CONFIG on a Ja to the first question;
        // einstellungenNichtGeschriebenHaeltAn removes this folder so that the write fails.
        QDir(m_dir.path()).mkpath(QStringLiteral("CONFIG"));
        PW::shell().ProgrammPfad = m_dir.path();
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
        KLANG::testbetrieb(true);
        KLANG::leeren();
        m_beendet = false;
        // Without this hook a completed end would quit the test process itself.
        SHELL::setzeBeendenFuerTests([this] { m_beendet = true; });
    }

    // The end's questions in order, answered from a table; OK in the list stands for the
    // acknowledgement of a notice.
    void fragenfolge_data()
    {
        QTest::addColumn<Antworten>("antworten");
        QTest::addColumn<QStringList>("nummern");
        QTest::addColumn<bool>("endet");
        QTest::newRow("Ja, Ja") << Antworten{Ja, Ja} << QStringList{"7900", "7910"} << true;
        QTest::newRow("Abbrechen bei den Einstellungen") << Antworten{Abbrechen} << QStringList{"7900"} << false;
        // Nein at 7900 brings notice 987, which OK acknowledges; Nein at 7910 then keeps the
        // program running, so m_beendet and ProgrammEndet both stay false.
        QTest::newRow("Nein, dann Nein") << Antworten{Nein, OK, Nein} << QStringList{"7900", "987", "7910"} << false;
        QTest::newRow("Nein, dann Ja") << Antworten{Nein, OK, Ja} << QStringList{"7900", "987", "7910"} << true;
        // The settings question offers Ja, Nein and Abbrechen, so a queued OK is no choice there
        // and 7900 is asked again before the two Ja answers end the program.
        QTest::newRow("OK wird wiederholt gefragt") << Antworten{OK, Ja, Ja} << QStringList{"7900", "7900", "7910"} << true;
    }
    void fragenfolge()
    {
        QFETCH(Antworten, antworten);
        QFETCH(QStringList, nummern);
        QFETCH(bool, endet);
        for (PW::Antwortcode a : antworten) DIALOG::antworte(a);
        SHELL::ProgrammBeenden();
        QStringList gezeigt;
        for (const auto& g : DIALOG::gezeigt()) gezeigt << g.nr;
        QCOMPARE(gezeigt, nummern);
        QCOMPARE(m_beendet, endet);
        QCOMPARE(SHELL::ProgrammEndet(), endet);
        // Every queued answer must be used up: a leftover one would mean a question expected by
        // the row never came.
        QCOMPARE(DIALOG::offeneAntworten(), 0);
    }

    void texteDerFragen()
    {
        DIALOG::antworte(Ja);
        DIALOG::antworte(Ja);
        SHELL::ProgrammBeenden();
        const auto& g = DIALOG::gezeigt();
        QCOMPARE(g.size(), 2);
        QCOMPARE(g[0].titel, QStringLiteral("Pfiffwerk! beenden - Ini-Datei speichern !"));
        QCOMPARE(g[0].knoepfe, PW::Knopfsatz::JaNeinAbbrechen);
        QCOMPARE(g[1].text, QStringLiteral("PFIFFWERK! beendet hiermit seine\r\nTätigkeit !  -  OK ?"));
        QCOMPARE(g[1].knoepfe, PW::Knopfsatz::JaNein);
    }

    void jaJaSchreibtDieEinstellungenUndSpielt()
    {
        const QString ini = m_dir.path() + QStringLiteral("/CONFIG/Pfiffwerk.INI");
        QFile::remove(ini);
        DIALOG::antworte(Ja);
        DIALOG::antworte(Ja);
        SHELL::ProgrammBeenden();
        QVERIFY(m_beendet);
        QVERIFY(QFileInfo(ini).size() > 0);
        QCOMPARE(KLANG::aufrufe(), QStringList{QStringLiteral("trompete")});
    }

    // A settings file that cannot be written is reported, and the program goes on.
    void einstellungenNichtGeschriebenHaeltAn()
    {
        // With CONFIG gone the settings cannot be written; the queued OK acknowledges the
        // resulting Meldung, and no trumpet plays because the end stops there.
        QVERIFY(QDir(m_dir.path() + QStringLiteral("/CONFIG")).removeRecursively());
        DIALOG::antworte(Ja);
        DIALOG::antworte(OK);
        SHELL::ProgrammBeenden();
        QVERIFY(!m_beendet);
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Meldung);
        QVERIFY(KLANG::aufrufe().isEmpty());
    }

    void geaendertesFormularAbbrechenHaeltAn()
    {
        PW::shell().FormularGeaendert = 1;
        DIALOG::antworte(Abbrechen);
        SHELL::ProgrammBeenden();
        QVERIFY(!m_beendet);
        // Abbrechen leaves the changed-form flag at 1.
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        DIALOG::leeren();
    }

    void trayOhneSystemtrayVersteckt()
    {
        QMainWindow w;
        auto* mdi = new QMdiArea(&w);
        w.setCentralWidget(mdi);
        w.show();
        TRAY::Einrichten(&w, mdi);

        // With the tray forced unavailable, AbInDenTray keeps the window visible and nothing goes
        // to the tray.
        TRAY::setzeVerfuegbarFuerTests(false);
        TRAY::AbInDenTray();
        QVERIFY(w.isVisible());
        QVERIFY(!TRAY::ImTray());

        TRAY::setzeVerfuegbarFuerTests(true);
        // A double click on a child window is not the empty background.
        auto* kind = mdi->addSubWindow(new QWidget);
        kind->show();
        QTest::mouseDClick(kind->widget(), Qt::LeftButton);
        QVERIFY(w.isVisible());

        // Point (2, 2) of the viewport is the empty background, since the only child window lies
        // elsewhere; a double click there hides the window into the tray.
        QTest::mouseDClick(mdi->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!w.isVisible());
        QVERIFY(TRAY::ImTray());
        QCOMPARE(TRAY::TipText(), QStringLiteral(" Pfiffwerk! "));

        // The right button leaves the window in the tray; a double click or the middle
        // button does nothing either.
        for (auto grund : {QSystemTrayIcon::Context, QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick}) {
            TRAY::IconAktiviert(grund);
            QVERIFY(!w.isVisible());
            QVERIFY(TRAY::ImTray());
        }

        TRAY::IconGeklickt();
        QVERIFY(w.isVisible());
        QVERIFY(!TRAY::ImTray());
        TRAY::Entfernen();   // twice is harmless
        // std::nullopt lifts the availability forced above, so later cases see no forced value.
        TRAY::setzeVerfuegbarFuerTests(std::nullopt);
    }
};

QTEST_MAIN(TestProgrammende)
#include "tst_programmende.moc"
