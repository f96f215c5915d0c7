/*
 * Tests the message layer and the three dialog windows. Each test starts from reset state with a
 * temporary program folder as the program path, and with test mode on, so every dialog is recorded
 * in DIALOG::gezeigt() and takes its answer from a queue filled by antworte/antworteAuf. The first
 * tests drive only that layer through the SHELL calls. The later ones click real frmNachricht,
 * frmInput and frmMeldung windows and a real system box. After every test, cleanup requires the
 * answer queue to be empty, so each queued answer must have been used by exactly the dialog it was
 * meant for.
 */
#include "testhilfen.h"
#include "core/zustand.h"
#include "platform/bildschirm.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/frmInput.h"
#include "shell/frmMeldung.h"
#include "shell/frmNachricht.h"
#include "shell/meldungen.h"
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using enum PW::Antwortcode;
using Antworten = QList<PW::Antwortcode>;
// Marks a button in the data rows that must leave MeldungsErgebnis untouched; it is only ever
// compared, never given as an answer.
constexpr PW::Antwortcode keine{};   // a button that gives no answer
using DIALOG::Art;
using PW::Antwortcode;
using PW::Knopfsatz;

// The temporary folder is the program path for every test; its BITMAP subfolder holds the window
// backgrounds the dialog windows load when they are built.
class TestMeldungen : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Writes a plain BMP of the given pixel size into BITMAP. QVERIFY here returns only from this
    // helper, so a failed save shows as a failure without stopping the caller.
    void bildAnlegen(const QString& name, int b, int h)
    {
        QImage img(b, h, QImage::Format_RGB32);
        img.fill(QColor(240, 230, 200));
        QVERIFY(img.save(m_ordner.filePath(QStringLiteral("BITMAP/") + name), "BMP"));
    }

    // Lists visible captions in the order of the cmdAntwort array, not screen order, with the '&'
    // mnemonic marks removed so they compare against plain names.
    static QStringList sichtbareKnoepfe(frmNachricht* f)
    {
        QStringList l;
        for (auto* k : f->cmdAntwort)
            if (k->isVisible()) l << k->caption().remove(QLatin1Char('&'));
        return l;
    }

    // Returns the indices of the visible labels among the first n; callers pass the size of each
    // window's picture array.
    static QList<int> sichtbareBilder(QLabel* const* bilder, int n)
    {
        QList<int> l;
        for (int i = 0; i < n; ++i)
            if (bilder[i]->isVisible()) l << i;
        return l;
    }

    // A window that was hidden by its answer; closed ones may already be gone.
    static void zeigen(QWidget* w)
    {
        w->show();
        // Activating the window and waiting for it lets key clicks such as Escape and Return reach
        // it.
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        QVERIFY(QDir(m_ordner.path()).mkpath(QStringLiteral("BITMAP")));
        bildAnlegen(QStringLiteral("PW_MELDUNG.bmp"), 337, 187);
        bildAnlegen(QStringLiteral("PW_NACHRICHT.bmp"), 439, 130);
        bildAnlegen(QStringLiteral("PW_INPUT.bmp"), 235, 199);
        // Fixed metrics make every pixel and twip position below predictable: 1280 x 1024 pixels
        // at 15 twips each is 19200 x 15360 twips, centre 9600/7680; a 19-pixel title is 285
        // twips, two 4-pixel frames 120.
        BILDSCHIRM::Metriken m;
        m.breitePx = 1280;
        m.hoehePx = 1024;
        m.rahmenPx = 4;
        m.rahmenYPx = 4;
        m.titelPx = 19;
        BILDSCHIRM::setzeFuerTests(m);
    }

    void init()
    {
        // Runs before every test, so state, queue, record and unexpected-window handler never leak
        // from one test into the next.
        PW::resetAll();
        PW::shell().ProgrammPfad = m_ordner.path();
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
        // Drops the handler an earlier test may have set, whose captured list would no longer
        // exist.
        DIALOG::beiUnerwartet({});
        // A failed check must not leave a window up for the next one.
        if (auto* f = frmNachricht::instanz()) f->hide();
        if (auto* f = frmInput::instanz()) f->hide();
    }

    // A leftover answer means a dialog the test expected never asked.
    void cleanup() { QCOMPARE(DIALOG::offeneAntworten(), 0); }

    // ---- the layer every window goes through -----------------------------------------

    void schichtZeichnetAufUndGibtAntworten()
    {
        // Answers are taken in queue order; the one for Art::Meldung only fits a notice, the other
        // three fit whatever asks next.
        DIALOG::antworte(Ja);
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworte(OK, QStringLiteral("Ordner 2"));
        DIALOG::antworte(Abbrechen);

        // The answer is both returned and kept in MeldungsErgebnis.
        QCOMPARE(SHELL::Nachricht(7, QStringLiteral("Fragen löschen"), QStringLiteral("Weg damit ?"),
                                  Knopfsatz::JaAbbrechen, 1111),
                 Ja);
        QCOMPARE(PW::shell().MeldungsErgebnis, Ja);
        // The notice stores its number in MeldungNr, checked below.
        SHELL::Meldung(0, 5, QStringLiteral("Hallo"), 987, QStringLiteral("Aha"));
        QCOMPARE(SHELL::EingabeZeigen(3, QStringLiteral("Neuer Ordner"), QStringLiteral("Name ?"), QString(), 1111),
                 QStringLiteral("Ordner 2"));
        // The plain OK/Cancel system box gets the program name as title and the OKAbbrechen set.
        QCOMPARE(SHELL::SystemmeldungOkAbbrechen(QStringLiteral("Drucker ?")), Abbrechen);

        const auto& g = DIALOG::gezeigt();
        QCOMPARE(g.size(), 4);
        QCOMPARE(g[0].art, Art::Nachricht);
        QCOMPARE(g[0].symbol, 7);
        QCOMPARE(g[0].titel, QStringLiteral("Fragen löschen"));
        QCOMPARE(g[0].knoepfe, Knopfsatz::JaAbbrechen);
        QCOMPARE(g[0].nr, QStringLiteral("1111"));
        QCOMPARE(g[1].art, Art::Meldung);
        QCOMPARE(g[1].symbol, 5);
        QCOMPARE(g[1].nr, QStringLiteral("987"));
        QCOMPARE(g[1].knopf, QStringLiteral("Aha"));
        QCOMPARE(PW::shell().MeldungNr, QStringLiteral("987"));
        QCOMPARE(g[2].art, Art::Eingabe);
        QCOMPARE(g[2].titel, QStringLiteral("Neuer Ordner"));
        QCOMPARE(g[3].art, Art::System);
        QCOMPARE(g[3].titel, QStringLiteral("Pfiffwerk"));
        QCOMPARE(g[3].knoepfe, Knopfsatz::OKAbbrechen);
    }

    void unerwartetesFensterWirdGemeldet()
    {
        QList<DIALOG::Gezeigt> unerwartet;
        DIALOG::beiUnerwartet([&](const DIALOG::Gezeigt& g) { unerwartet << g; });
        // Preset to Ja so the check below shows an unanswered question overwrites the earlier
        // result.
        PW::shell().MeldungsErgebnis = Ja;

        // Nothing queued at all.
        SHELL::Nachricht(1, QStringLiteral("Löschen"), QStringLiteral("Sicher ?"), Knopfsatz::JaNein, 1111);
        QCOMPARE(unerwartet.size(), 1);
        QCOMPARE(unerwartet[0].art, Art::Nachricht);
        QCOMPARE(unerwartet[0].titel, QStringLiteral("Löschen"));
        QVERIFY(PW::shell().MeldungsErgebnis != Ja);   // no stale Ja

        // An answer meant for another kind of window does not fit and stays queued.
        DIALOG::antworteAuf(Art::Eingabe, OK, QStringLiteral("x"));
        SHELL::Meldung(0, 1, QStringLiteral("Text"), 1, QStringLiteral("OK"));
        QCOMPARE(unerwartet.size(), 2);
        QCOMPARE(unerwartet[1].art, Art::Meldung);
        QCOMPARE(DIALOG::offeneAntworten(), 1);
        // This input dialog uses the queued Eingabe answer, so no unexpected window is added and
        // the queue is empty for cleanup.
        SHELL::EingabeZeigen(3, QStringLiteral("T"), QStringLiteral("P"), QString(), 1111);
        QCOMPARE(unerwartet.size(), 2);
    }

    void eingabeMitLeererAntwort_data()
    {
        QTest::addColumn<Antwortcode>("knopf");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("OK, box emptied") << OK << QString() << QStringLiteral("Runde 1") << QString();
        QTest::newRow("OK, empty default kept") << OK << QString() << QString() << QString();
        QTest::newRow("cancel returns the default") << Abbrechen << QStringLiteral("neu") << QStringLiteral("Runde 1")
                                                    << QStringLiteral("Runde 1");
        QTest::newRow("cancel with empty default") << Abbrechen << QStringLiteral("neu") << QString() << QString();
    }
    // Cancel gives back the default; OK gives the typed text even when empty. The stale
    // EingabeText shows every outcome overwrites it, and EingabeVorgabe always keeps the default.
    void eingabeMitLeererAntwort()
    {
        QFETCH(Antwortcode, knopf);
        QFETCH(QString, getippt);
        QFETCH(QString, vorgabe);
        QFETCH(QString, erwartet);
        PW::shell().EingabeText = QStringLiteral("von vorher");
        DIALOG::antworte(knopf, getippt);
        QCOMPARE(SHELL::EingabeZeigen(3, QStringLiteral("T"), QStringLiteral("P"), vorgabe, 1111), erwartet);
        QCOMPARE(PW::shell().EingabeText, erwartet);
        QCOMPARE(PW::shell().EingabeVorgabe, vorgabe);
    }

    void fehlermeldungAlsMeldung()
    {
        // The code form gives the test's expected fixed text and button, with symbol 1 and number
        // "1".
        DIALOG::antworte(OK);
        SHELL::Fehlermeldung(QStringLiteral("PW : cmdAuswahl_Click"), 9);
        auto g = DIALOG::zuletzt();
        QCOMPARE(g.art, Art::Meldung);
        QCOMPARE(g.symbol, 1);
        QCOMPARE(g.nr, QStringLiteral("1"));
        QCOMPARE(g.text, QStringLiteral("PW : cmdAuswahl_Click :\r\nZu wenig Gefaacher (Arrays) !?"));
        QCOMPARE(g.knopf, QStringLiteral("Das verstehe ich aber nicht"));

        DIALOG::antworte(OK);
        // The error-object form puts its number and message on a second line after the caller and
        // " :".
        SHELL::Fehlermeldung(QStringLiteral("DATEI : Oeffnen_Fragen"), FEHLER::Fehler{76, QStringLiteral("Pfad fehlt")});
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Oeffnen_Fragen :\r\n 76 : Pfad fehlt"));
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Grrr.. *~§§°"));
    }

    // ---- the question window, driven for real ----------------------------------------

    void knopfsaetze_data()
    {
        QTest::addColumn<Knopfsatz>("satz");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<QList<int>>("links");          // twips, in the order of `knoepfe`
        QTest::addColumn<Antworten>("antworten");       // per button, keine for Hilfe
        QTest::addColumn<Antwortcode>("schliessen");    // answer of the close box
        // Left edges in twips; Ja Nein steps by 1680 from 885, Ja Nein Abbrechen by 1620 from 120.
        // Where OK sits left of Abbrechen yet comes last, the list follows array order rather than
        // the screen.
        QTest::newRow("0 OK") << Knopfsatz::OK << QStringList{"OK"} << QList<int>{2565} << Antworten{OK} << OK;
        QTest::newRow("1 Ja Nein") << Knopfsatz::JaNein << QStringList{"Ja", "Nein", "Hilfe"}
                                   << QList<int>{885, 2565, 4245} << Antworten{Ja, Nein, keine} << Nein;
        QTest::newRow("2 Ja Nein Abbrechen") << Knopfsatz::JaNeinAbbrechen << QStringList{"Ja", "Nein", "Abbrechen", "Hilfe"}
                                             << QList<int>{120, 1740, 3360, 4980}
                                             << Antworten{Ja, Nein, Abbrechen, keine} << Abbrechen;
        QTest::newRow("3 OK Abbrechen") << Knopfsatz::OKAbbrechen << QStringList{"Abbrechen", "Hilfe", "OK"}
                                        << QList<int>{2565, 4245, 885} << Antworten{Abbrechen, keine, OK}
                                        << Abbrechen;
        QTest::newRow("4 Ja Abbrechen") << Knopfsatz::JaAbbrechen << QStringList{"Ja", "Abbrechen", "Hilfe"}
                                        << QList<int>{885, 2565, 4245} << Antworten{Ja, Abbrechen, keine}
                                        << Abbrechen;
    }
    // Shows the window once per button and clicks that button, then checks where it sits, whether
    // the window hid and what answer it left.
    void knopfsaetze()
    {
        // A value no button gives, to see that a button left it alone.
        constexpr Antwortcode unberuehrt{99};
        QFETCH(Knopfsatz, satz);
        QFETCH(QStringList, knoepfe);
        QFETCH(QList<int>, links);
        QFETCH(Antworten, antworten);
        QFETCH(Antwortcode, schliessen);

        frmNachricht* f = frmNachricht::holen();
        // 285 + 1950 = 2235 twips; the expected button top is 2235 - 930 = 1305 twips, passed
        // through TW::px and back so it matches the pixel grid (1305 / 15 = 87 pixels).
        const double hoehe = 19 * 15 + 1950;   // caption height + client height, fixed at load
        for (int i = 0; i < knoepfe.size(); ++i) {
            // Prepared again each round because an answering click hides the window.
            f->vorbereiten(7, QStringLiteral("Fragen löschen"), QStringLiteral("Frage"), satz);
            PW::shell().MeldungsErgebnis = unberuehrt;
            zeigen(f);
            QCOMPARE(sichtbareKnoepfe(f), knoepfe);
            SSCommand* k = nullptr;
            for (auto* c : f->cmdAntwort)
                if (c->isVisible() && c->caption().remove(QLatin1Char('&')) == knoepfe[i]) k = c;
            QVERIFY(k);
            QCOMPARE(TW::left(k), double(links[i]));
            QCOMPARE(TW::top(k), double(TW::px(hoehe - 930) * 15));
            QTest::mouseClick(k, Qt::LeftButton);
            if (antworten[i] == keine) {
                QVERIFY(f->isVisible());              // Hilfe answers nothing
                QCOMPARE(PW::shell().MeldungsErgebnis, unberuehrt);
                // Hilfe leaves the window up, so it is hidden here before the next round.
                f->hide();
            } else {
                QVERIFY(!f->isVisible());
                QCOMPARE(PW::shell().MeldungsErgebnis, antworten[i]);
            }
        }
        // The close box never leaves the previous answer.
        f->vorbereiten(7, QStringLiteral("Fragen löschen"), QStringLiteral("Frage"), satz);
        // The preset differs from the expected close answer (OK for the OK set, Nein or Abbrechen
        // otherwise), so a passing check proves the close box wrote it.
        PW::shell().MeldungsErgebnis = satz == Knopfsatz::OK ? Ja : OK;
        zeigen(f);
        f->close();
        QVERIFY(!f->isVisible());
        QCOMPARE(PW::shell().MeldungsErgebnis, schliessen);
        // Escape does the same.
        PW::shell().MeldungsErgebnis = unberuehrt;
        zeigen(f);
        QTest::keyClick(f, Qt::Key_Escape);
        QCOMPARE(PW::shell().MeldungsErgebnis, schliessen);
        // Neither closing nor Escape destroys the question window; it stays the single instance.
        QCOMPARE(frmNachricht::instanz(), f);
    }

    void nachrichtFensterBleibtUndZeigtNurSeinSymbol()
    {
        frmNachricht* f = frmNachricht::holen();
        f->vorbereiten(7, QStringLiteral("Fragen löschen"), QStringLiteral("a\r\nb"), Knopfsatz::JaNein);
        zeigen(f);
        // The title gets a leading space and CR LF in the text becomes a plain line break; only
        // the requested symbol of the 13 shows.
        QCOMPARE(f->windowTitle(), QStringLiteral(" Fragen löschen"));
        QCOMPARE(f->lblNachrichtentext->text(), QStringLiteral("a\nb"));
        QCOMPARE(sichtbareBilder(f->picSymbol, 13), QList<int>{7});
        // 450 twips below the screen centre, centred across (outer size = client + frame).
        QCOMPARE(f->pos(), QPoint(TW::px(9600 - (6585 + 120) / 2.0), TW::px(7680 - (1950 + 285) / 2.0 + 450)));
        // Kept to show that a reused window does not move or resize.
        const QRect geo = f->geometry();
        // Answering Ja hides the window, which the next request then reuses.
        QTest::mouseClick(f->cmdAntwort[0], Qt::LeftButton);

        f->vorbereiten(1, QStringLiteral("Zweite"), QStringLiteral("c"), Knopfsatz::JaNeinAbbrechen);
        zeigen(f);
        QCOMPARE(frmNachricht::holen(), f);
        QCOMPARE(f->geometry(), geo);
        QCOMPARE(sichtbareBilder(f->picSymbol, 13), QList<int>{1});
        // Slot 1 is Nein, as the array order in knopfsaetze shows.
        f->cmdAntwort[1]->setFocus();
        QTest::keyClick(f->cmdAntwort[1], Qt::Key_Return);   // Enter presses the focused button
        QCOMPARE(PW::shell().MeldungsErgebnis, Nein);

        // Asked from another window, after a notice: the window belongs to the asking window
        // but stays a window of its own, with its size and place.
        QWidget anderes;
        anderes.setGeometry(100, 100, 300, 200);
        zeigen(&anderes);
        PW::shell().MeldungNr = QStringLiteral("1");
        // A notice opened and removed in between must not become the question window's parent.
        delete frmMeldung::erstellen(QStringLiteral("dazwischen"), QStringLiteral("Aha"));
        f->vorbereiten(3, QStringLiteral("Dritte"), QStringLiteral("d"), Knopfsatz::JaNein);
        // fragen() waits until the window is answered, so the click is queued with a zero timer to
        // run inside that wait; a direct call would come only after it returned.
        QTimer::singleShot(0, f, [f] { QTest::mouseClick(f->cmdAntwort[0], Qt::LeftButton); });
        QCOMPARE(f->fragen(), Ja);
        // No parent widget, but the window system treats it as belonging to the active window that
        // asked.
        QVERIFY(!f->parentWidget());
        QCOMPARE(f->geometry(), geo);
        QVERIFY(f->windowHandle() && f->windowHandle()->transientParent() == anderes.windowHandle());
    }

    // ---- the plain system message box, shown for real ---------------------------------

    // Escape and the close box answer the box's cancel button, OK where it has no other;
    // Enter answers its first button. Each as the user gives it, on the box itself.
    void systemboxEcht_data()
    {
        QTest::addColumn<Knopfsatz>("satz");
        QTest::addColumn<QString>("weg");   // escape, schliessfeld, enter
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<Antwortcode>("antwort");
        // The box buttons keep the mnemonic mark in their text, so the expected list does too.
        const QStringList ok{"OK"}, okAb{"OK", "Abbrechen"}, wiAb{"&Wiederholen", "Abbrechen"};
        QTest::newRow("OK, Escape") << Knopfsatz::OK << "escape" << ok << OK;
        QTest::newRow("OK, Schließfeld") << Knopfsatz::OK << "schliessfeld" << ok << OK;
        QTest::newRow("OK Abbrechen, Escape") << Knopfsatz::OKAbbrechen << "escape" << okAb << Abbrechen;
        QTest::newRow("OK Abbrechen, Schließfeld") << Knopfsatz::OKAbbrechen << "schliessfeld" << okAb << Abbrechen;
        QTest::newRow("OK Abbrechen, Enter") << Knopfsatz::OKAbbrechen << "enter" << okAb << OK;
        QTest::newRow("Wiederholen Abbrechen, Escape") << Knopfsatz::WiederholenAbbrechen << "escape" << wiAb << Abbrechen;
        QTest::newRow("Wiederholen Abbrechen, Schließfeld")
            << Knopfsatz::WiederholenAbbrechen << "schliessfeld" << wiAb << Abbrechen;
        QTest::newRow("Wiederholen Abbrechen, Enter") << Knopfsatz::WiederholenAbbrechen << "enter" << wiAb << Wiederholen;
    }
    void systemboxEcht()
    {
        QFETCH(Knopfsatz, satz);
        QFETCH(QString, weg);
        QFETCH(QStringList, knoepfe);
        QFETCH(Antwortcode, antwort);
        QWidget anderes;   // the window that asks
        anderes.setGeometry(100, 100, 300, 200);
        zeigen(&anderes);

        QString titel, text;
        QStringList gezeigt;
        // Gets the modal window once it appears, records its title, text and buttons, then ends it
        // in the way the row names; klasse and blieb report what it was and whether it stayed.
        TESTHILFEN::ModalesFenster fenster([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                titel = box->windowTitle();
                text = box->text();
                for (QAbstractButton* k : box->buttons()) gezeigt << k->text();
            }
            TESTHILFEN::ModalesFenster::beenden(w, weg);
        });
        // Only the next system box is shown for real instead of taking a queued answer; it is
        // still recorded, as the last checks show.
        DIALOG::echtZeigen(Art::System);
        const Antwortcode a = SHELL::SystemWarnung(QStringLiteral("***  Dateifehler  ***"),
                                                   QStringLiteral("Zeile eins\r\nZeile zwei"), satz);
        QCOMPARE(fenster.klasse, QByteArray("QMessageBox"));
        QVERIFY(!fenster.blieb);
        QCOMPARE(titel, QStringLiteral("***  Dateifehler  ***"));
        QCOMPARE(text, QStringLiteral("Zeile eins\nZeile zwei"));
        // Both lists are sorted because the box arranges its buttons by platform style.
        gezeigt.sort();
        knoepfe.sort();
        QCOMPARE(gezeigt, knoepfe);
        QCOMPARE(a, antwort);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().art, Art::System);
    }

    // ---- the notice window -----------------------------------------------------------

    void meldungFenster()
    {
        // The notice window takes its number and picture from shared state set before it is built.
        PW::shell().MeldungNr = QStringLiteral("987");
        PW::shell().MeldungBild = 5;
        frmMeldung* f = frmMeldung::erstellen(QStringLiteral("eins\r\nzwei\r\ndrei"), QStringLiteral("Aha"));
        zeigen(f);
        QCOMPARE(f->lblNr->caption(), QStringLiteral("987"));
        QCOMPARE(f->lblMeldung->text().split(QLatin1Char('\n')).size(), 3);
        QCOMPARE(f->cmdKenntnis->caption(), QStringLiteral("Aha"));
        QCOMPARE(sichtbareBilder(f->picMeldung, 12), QList<int>{5});
        QCOMPARE(f->picMeldung[5]->pos(), QPoint(0, 0));
        // 5055 x 2805 twips; the 4605-twip button starting at 225 leaves 225 on each side.
        QCOMPARE(f->size(), QSize(TW::px(5055), TW::px(2805)));
        QCOMPARE(TW::left(f->cmdKenntnis), 225.0);
        QCOMPARE(TW::width(f->cmdKenntnis), 4605.0);
        QTest::mouseClick(f->cmdKenntnis, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        // Each erstellen builds a new notice, so the test deletes every one it makes.
        delete f;

        // The next notice is a fresh window with only its own picture; the number closes it.
        PW::shell().MeldungBild = 1;
        f = frmMeldung::erstellen(QStringLiteral("x"), QStringLiteral("y"));
        zeigen(f);
        QCOMPARE(sichtbareBilder(f->picMeldung, 12), QList<int>{1});
        // A double click on the number closes the notice as the button does.
        QTest::mouseDClick(f->lblNr, Qt::LeftButton);
        QVERIFY(!f->isVisible());
        delete f;

        PW::shell().MeldungBild = 12;   // no such picture: none shows
        f = frmMeldung::erstellen(QStringLiteral("x"), QStringLiteral("y"));
        QCOMPARE(sichtbareBilder(f->picMeldung, 12), QList<int>{});
        delete f;
    }

    // ---- the input window ------------------------------------------------------------

    void eingabeFenster()
    {
        frmInput* f = frmInput::holen();
        f->vorbereiten(3, QStringLiteral("Neuer Ordner"), QStringLiteral("Name ?"), QStringLiteral("Runde 1"));
        zeigen(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Neuer Ordner"));
        QCOMPARE(f->txtInput->text(), QStringLiteral("Runde 1"));
        // The default starts selected, so the typing below replaces it and "Runde 2" is the whole
        // result.
        QCOMPARE(f->txtInput->selectedText(), QStringLiteral("Runde 1"));
        QCOMPARE(sichtbareBilder(f->picSymbol, 9), QList<int>{3});

        // Enter moves on to OK without confirming; Enter on OK confirms the typed text.
        QTest::keyClicks(f->txtInput, QStringLiteral("Runde 2"));
        QTest::keyClick(f->txtInput, Qt::Key_Return);
        QVERIFY(f->isVisible());
        // Return in the text box only moves the focus to OK; Return on OK then confirms.
        QCOMPARE(f->focusWidget(), f->cmdOK);
        QTest::keyClick(f->cmdOK, Qt::Key_Return);
        QVERIFY(!f->isVisible());
        QCOMPARE(PW::shell().EingabeText, QStringLiteral("Runde 2"));

        // A second request: new title and default, not the text typed before; Abbruch.
        f->vorbereiten(3, QStringLiteral("Kopie"), QStringLiteral("Name ?"), QStringLiteral("A.PWK"));
        zeigen(f);
        // holen hands back the same window while it exists.
        QCOMPARE(frmInput::holen(), f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Kopie"));
        QCOMPARE(f->txtInput->text(), QStringLiteral("A.PWK"));
        QTest::keyClicks(f->txtInput, QStringLiteral("B.PWK"));
        QTest::mouseClick(f->cmdAbbruch, Qt::LeftButton);
        // Cancel returns the default, not the typed "B.PWK".
        QCOMPARE(PW::shell().EingabeText, QStringLiteral("A.PWK"));

        // OK with an emptied box gives an empty text; Hilfe does nothing.
        f->vorbereiten(3, QStringLiteral("Kopie"), QStringLiteral("Name ?"), QStringLiteral("A.PWK"));
        zeigen(f);
        f->txtInput->clear();
        // Hilfe neither answers nor hides the window.
        QTest::mouseClick(f->cmdHilfe, Qt::LeftButton);
        QVERIFY(f->isVisible());
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        QCOMPARE(PW::shell().EingabeText, QString());

        // The close box counts as Abbruch and releases the window.
        f->vorbereiten(3, QStringLiteral("Kopie"), QStringLiteral("Name ?"), QStringLiteral("C.PWK"));
        zeigen(f);
        QTest::keyClicks(f->txtInput, QStringLiteral("D"));
        // Unlike the question window, closing releases the input window and clears its instance.
        f->close();
        QCOMPARE(PW::shell().EingabeText, QStringLiteral("C.PWK"));
        QCOMPARE(frmInput::instanz(), nullptr);
        // Runs pending deferred deletions so the released window is actually destroyed before the
        // next test.
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void fehlendeHintergruendeMeldenSich()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("BITMAP/PW_INPUT.bmp"));
        const QString weg = pfad + QStringLiteral(".weg");
        // The background is loaded when the window is built, so it is moved away before the first
        // holen and no window may exist yet.
        QVERIFY(QFile::rename(pfad, weg));
        QVERIFY(!frmInput::instanz());
        // The missing-file notice needs an answer of its own.
        DIALOG::antworteAuf(Art::Meldung, OK);
        frmInput* f = frmInput::holen();
        // Moved back at once, so later tests find the picture even if a check below fails.
        QVERIFY(QFile::rename(weg, pfad));
        auto g = DIALOG::zuletzt();
        QCOMPARE(g.art, Art::Meldung);
        QCOMPARE(g.symbol, 5);
        QCOMPARE(g.nr, QStringLiteral("1"));
        QCOMPARE(g.text, QStringLiteral("Ich kann die Datei nicht finden !\r\nDie Bitmap [INPUT.bmp] muß sich im "
                                        "Verzeichnis\r\n[...\\BITMAP] befinden !"));
        QCOMPARE(g.knopf, QStringLiteral("Habe ich das denn nicht installiert ?!"));
        // The window reports that it has no background.
        QVERIFY(!f->hatHintergrund());
        f->vorbereiten(3, QStringLiteral("T"), QStringLiteral("P"), QString());
        zeigen(f);   // the window still comes up, without its picture
        // Closing releases the window, so the next holen builds it again and reloads the picture.
        f->close();

        // An unreadable picture gives the other notice.
        QFile kaputt(m_ordner.filePath(QStringLiteral("BITMAP/PW_INPUT.bmp")));
        QVERIFY(kaputt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kaputt.write("kein Bild");
        kaputt.close();
        // Destroys the released window first, so holen builds a new one that reads the broken
        // file.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f = frmInput::holen();
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ich habe Probleme !"));
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Das ist ja ganz ungewohnt"));
        // Restores a valid picture of the original size for the tests that follow.
        bildAnlegen(QStringLiteral("PW_INPUT.bmp"), 235, 199);
    }
};

// Builds the application object the widget tests need and runs every slot of TestMeldungen.
QTEST_MAIN(TestMeldungen)
#include "tst_meldungen.moc"
