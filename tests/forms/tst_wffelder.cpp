/*
 * Qt Test case for the test-question editor opened inside an MDI frame. It checks that leaving a
 * row box copies edited text into the PW::form() tables, that the editor's menus carry the
 * expected titles, shortcuts and separators, that some items press main-window buttons, and that
 * the file menu and backup tick act on global settings. Before each test, init resets the global
 * state, builds a fresh frmMDI and adds hidden counting buttons. After each test, cleanup unloads
 * the editor, deletes the frame and requires that every queued dialog answer was used. Dialog
 * answers are queued with DIALOG::antworte before the action that raises the dialog.
 */
#include "testhilfen.h"
#include "core/zustand.h"
#include "forms/frmWFFragen.h"
#include "forms/testformular.h"
#include "platform/steuerelemente.h"
#include "printing/drucken.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include <QAction>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using enum PW::Antwortcode;

using TESTHILFEN::aufraeumen;

// Sends a synthetic focus event straight to the widget, so its handlers run without real focus.
// The mouse reason is the default; ActiveWindowFocusReason stands for focus moving to another
// window.
void fokus(QWidget* w, QEvent::Type art, Qt::FocusReason grund = Qt::MouseFocusReason)
{
    QFocusEvent e(art, grund);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestWFFelder : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Created in init and deleted in cleanup, so each test gets a fresh frame.
    frmMDI* m_mdi = nullptr;
    // Click count per button object name, filled by the lambdas connected in init and cleared
    // before each test.
    QHash<QString, int> m_gedrueckt;

    // Makes the editor's sub-window the active one, which lets the frame's menu bar show the
    // editor menus checked in menues.
    frmWFFragen* oeffnen()
    {
        auto* f = frmWFFragen::holen();
        m_mdi->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
        return f;
    }

private slots:
    void initTestCase()
    {
        // Dialogs are recorded and answered from the queue instead of waiting for a user.
        DIALOG::testbetrieb(true);
        // The copied W_WF.TXT lies under the temporary folder that init sets as ProgrammPfad.
        QDir(m_ordner.path()).mkpath(QStringLiteral("WISSEN/WF"));
        QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WF/W_WF.TXT"),
                            m_ordner.path() + QStringLiteral("/WISSEN/WF/W_WF.TXT")));
    }

    void init()
    {
        PW::resetAll();
        DIALOG::leeren();
        m_gedrueckt.clear();
        // Set before frmMDI is constructed, so the frame and the editor find the copied data file.
        PW::shell().ProgrammPfad = m_ordner.path();
        m_mdi = new frmMDI();
        // Stand-ins for the main-window buttons that the menus press: they count their clicks.
        for (const char* name : {"cmdWFZurueck", "cmdWFFLoeschen", "cmdWFALoeschen", "cmdWFPLoeschen", "cmdAuswahl(1)",
                                 "cmdEdit"}) {
            const QString n = QLatin1String(name);
            for (QWidget* alt : m_mdi->findChildren<QWidget*>(n)) alt->setObjectName(QStringLiteral("alt_") + n);
            auto* b = new SSCommand(m_mdi);
            b->setObjectName(n);
            b->hide();
            // n is captured by value, so each button counts under its own name.
            connect(b, &QAbstractButton::clicked, this, [this, n] { ++m_gedrueckt[n]; });
        }
        m_mdi->resize(1000, 900);
        m_mdi->show();
    }

    void cleanup()
    {
        // The changed flag is reset before unloading, so a test that left the form changed does
        // not carry that state into the teardown.
        PW::shell().FormularGeaendert = 0;
        if (auto* f = frmWFFragen::instanz()) f->entladen();
        aufraeumen();
        delete m_mdi;
        m_mdi = nullptr;
        aufraeumen();
        // An answer left in the queue means a dialog the test expected never appeared.
        QCOMPARE(DIALOG::offeneAntworten(), 0);
    }

    // ---- Row boxes -------------------------------------------------------------------------

    void verlassenMerktZeile()
    {
        auto* f = oeffnen();
        auto& F = PW::form();
        // Seeds the table so the later compare shows it was overwritten.
        F.WFFrage[3] = QStringLiteral("alt");

        // Typed and left: the row goes into the tables, and comes back with "Fragen einfügen".
        fokus(f->txtFrage[3], QEvent::FocusIn);
        // On entry to a box the user has not touched, FeldText is empty and no text is selected.
        QCOMPARE(PW::zieh().FeldText, QString());
        QCOMPARE(f->txtFrage[3]->textCursor().selectedText(), QString());
        f->txtFrage[3]->setPlainText(QStringLiteral("getippt"));
        f->txtAntwort[3]->setPlainText(QStringLiteral("auch"));
        // Cleared here so that the check below proves the leave itself set the flag.
        PW::shell().FormularGeaendert = 0;
        fokus(f->txtFrage[3], QEvent::FocusOut);
        QCOMPARE(F.FeldNr, 3);
        QCOMPARE(F.WFFrage[3], QStringLiteral("getippt"));
        QCOMPARE(F.WFAntwort[3], QStringLiteral("auch"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        // The box is emptied, and "Fragen einfügen" must restore it from the table.
        f->txtFrage[3]->setPlainText(QString());
        f->menuPunkt(QStringLiteral("mWFFragen(2)"))->trigger();
        QCOMPARE(f->txtFrage[3]->toPlainText(), QStringLiteral("getippt"));

        // Entered and left without typing: nothing is copied, also when the box was written
        // by the program before.
        f->txtFrage[4]->setPlainText(QStringLiteral("vom Programm"));
        fokus(f->txtFrage[4], QEvent::FocusIn);
        // FeldText keeps the box text at entry. Because the text is unchanged when the box is
        // left, the table stays empty and the flag stays 0, yet FeldNr still moves to 4.
        QCOMPARE(PW::zieh().FeldText, QStringLiteral("vom Programm"));
        PW::shell().FormularGeaendert = 0;
        fokus(f->txtFrage[4], QEvent::FocusOut);
        QCOMPARE(F.FeldNr, 4);
        QCOMPARE(F.WFFrage[4], QString());
        QCOMPARE(PW::shell().FormularGeaendert, 0);

        // An answer box that is left compares with its own text at entry.
        fokus(f->txtAntwort[6], QEvent::FocusIn);
        f->txtAntwort[6]->setPlainText(QStringLiteral("Antwort sechs"));
        fokus(f->txtAntwort[6], QEvent::FocusOut);
        QCOMPARE(F.FeldNr, 6);
        QCOMPARE(F.WFAntwort[6], QStringLiteral("Antwort sechs"));

        // Focus that goes to another window (a message, a popup list) is no leaving.
        fokus(f->txtFrage[7], QEvent::FocusIn);
        f->txtFrage[7]->setPlainText(QStringLiteral("halb"));
        // With this reason the half-typed row is not stored, and FeldNr stays at 6 from the answer
        // box.
        fokus(f->txtFrage[7], QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCOMPARE(F.WFFrage[7], QString());
        QCOMPARE(F.FeldNr, 6);
    }

    // ---- Menus -----------------------------------------------------------------------------

    void menues()
    {
        auto* f = oeffnen();
        struct Punkt { const char* name; const char* titel; QKeySequence taste; };
        // Each entry holds an action name, its title with the & mnemonic, and its shortcut. An
        // empty {} means no shortcut.
        const Punkt punkte[] = {
            {"mDateiWF(1)", "&Neues Formular", QKeySequence(Qt::Key_F3)},
            {"mDateiWF(3)", "Ö&ffnen", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"mDateiWF(5)", "&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mDateiWF(6)", "Speichern &unter", QKeySequence(Qt::CTRL | Qt::Key_U)},
            {"mDateiWF(8)", "Formular &drucken", QKeySequence(Qt::CTRL | Qt::Key_D)},
            {"mDateiWF(10)", "&Ende", {}},
            {"mWFFormular(1)", "&schließen", QKeySequence(Qt::Key_F4)},
            {"mWFFormular(3)", "&Fragen", {}},
            {"mWFFragen(1)", "&Fragen entfernen", {}},
            {"mWFFragen(2)", "Fragen &einfügen", {}},
            {"mWFFormular(4)", "&Antworten", {}},
            {"mWFAntworten(1)", "&Antworten entfernen", {}},
            {"mWFAntworten(2)", "Antworten &einfügen", {}},
            {"mWFFormular(5)", "&Punkte", {}},
            {"mWFPunkte(1)", "&Punkte entfernen", {}},
            {"mWFPunkte(2)", "&Punkte einfügen", {}},
            {"mWFFragenauswahl", "Fragen&auswahl", QKeySequence(Qt::Key_F8)},
            {"mBackUp", "Speichern mit &BackUp", {}},
            {"mWFInfo(1)", "&Moran", QKeySequence(Qt::Key_F5)},
            {"mWFInfo(2)", "&Dalwick", QKeySequence(Qt::Key_F6)},
            {"mEditorWF", "&Editor aufrufen", QKeySequence(Qt::Key_F12)},
            {"mHilfeWF", "&Hilfe", QKeySequence(Qt::Key_F1)},
        };
        for (const auto& p : punkte) {
            QAction* a = f->menuPunkt(QLatin1String(p.name));
            QVERIFY2(a, p.name);
            // fromUtf8 keeps umlauts such as "Ö" and "ß" intact.
            QCOMPARE(a->text(), QString::fromUtf8(p.titel));
            QCOMPARE(a->shortcut(), p.taste);
        }
        QStringList titel;
        for (QMenu* m : f->menus()) titel << m->title();
        // Seven top-level menus, in this order. Index 3 ("&Optionen") is used by backUpHaken.
        QCOMPARE(titel, (QStringList{"&Datei", "&Formular", "Fr&agen", "&Optionen", "&Info", "&Editor", "&Hilfe"}));
        for (const char* s : {"mDateiWF(2)", "mDateiWF(4)", "mDateiWF(7)", "mDateiWF(9)", "mDateiWF(11)", "mWFFormular(2)"})
            QVERIFY2(f->menuPunkt(QLatin1String(s))->isSeparator(), s);
        // The four recent-file entries exist but stay hidden in this editor.
        for (int i = 0; i < 4; ++i) QVERIFY(!f->menuPunkt(QStringLiteral("mDateiGeoeffnet(%1)").arg(i))->isVisible());

        // The frame's menu bar shows the editor's menus while it is active.
        QCOMPARE(m_mdi->menuBar()->actions().size(), 7);
        QCOMPARE(m_mdi->menuBar()->actions().at(0)->menu(), f->menus().at(0));

        // Items that press main-window buttons.
        const QList<QPair<const char*, const char*>> knoepfe = {
            {"mWFFormular(1)", "cmdWFZurueck"}, {"mWFFragen(1)", "cmdWFFLoeschen"},
            {"mWFAntworten(1)", "cmdWFALoeschen"}, {"mWFPunkte(1)", "cmdWFPLoeschen"},
            {"mWFFragenauswahl", "cmdAuswahl(1)"}, {"mEditorWF", "cmdEdit"}};
        // Each item must press its own button exactly once. The size check after the loop proves
        // that no other button was counted.
        for (const auto& [punkt, knopf] : knoepfe) {
            f->menuPunkt(QLatin1String(punkt))->trigger();
            QVERIFY2(m_gedrueckt.value(QLatin1String(knopf)) == 1, punkt);
        }
        QCOMPARE(m_gedrueckt.size(), 6);

        // The insert items show the tables.
        auto& F = PW::form();
        F.WFAntwort[2] = QStringLiteral("zwo");
        // The points table holds an int; inserting shows it as the caption text "7".
        F.WFPunkte[2] = 7;
        f->menuPunkt(QStringLiteral("mWFAntworten(2)"))->trigger();
        QCOMPARE(f->txtAntwort[2]->toPlainText(), QStringLiteral("zwo"));
        f->menuPunkt(QStringLiteral("mWFPunkte(2)"))->trigger();
        QCOMPARE(f->pnlPunkte[2]->caption(), QStringLiteral("7"));

        // Queued before the trigger, because the help notice waits for an answer.
        DIALOG::antworte(OK);
        f->menuPunkt(QStringLiteral("mHilfeWF"))->trigger();
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("21"));
        QCOMPARE(DIALOG::zuletzt().symbol, 5);
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("Falls erforderlich,\r\nwird noch ein zusätzliches Hilfesystem implementiert !"));
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Ich glaube, das ist nicht nötig"));

        // Closing the editor gives the frame its own menus back.
        const QMenu* editorMenu = f->menus().at(0);
        // After unloading, no instance remains, and the frame bar is either empty or no longer
        // starts with the editor's menu.
        f->entladen();
        aufraeumen();
        QVERIFY(!frmWFFragen::instanz());
        QVERIFY(m_mdi->menuBar()->actions().isEmpty()
                || m_mdi->menuBar()->actions().at(0)->menu() != editorMenu);
    }

    // The file menu's commands are those of the test form: its new form, its save (the editor
    // collected first), its print.
    void dateimenue()
    {
        auto* f = oeffnen();
        // The form type goes into the new-form dialog title, as in "Neues Test-Formular".
        PW::form().FormularTyp = QStringLiteral("Test");

        // Cancelling the new form keeps the same editor instance open.
        DIALOG::antworte(Abbrechen);
        f->menuPunkt(QStringLiteral("mDateiWF(1)"))->trigger();
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Neues Test-Formular"));
        QCOMPARE(frmWFFragen::instanz(), f);

        const QString datei = m_ordner.path() + QStringLiteral("/menue.PWK");
        PW::datei().FormularDatei = datei;
        // Typed without any leave event, so only the collect step of saving can bring it into
        // WFFrage[2].
        f->txtFrage[2]->setPlainText(QStringLiteral("gesammelt"));
        DIALOG::antworte(OK);   // "Datei gespeichert unter ..."
        f->menuPunkt(QStringLiteral("mDateiWF(5)"))->trigger();
        QCOMPARE(PW::form().WFFrage[2], QStringLiteral("gesammelt"));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        QFile geschrieben(datei);
        QVERIFY(geschrieben.open(QIODevice::ReadOnly));
        // The saved file begins with two quoted CRLF lines, the second being the form type.
        QVERIFY(geschrieben.readAll().startsWith("\"Pfiffwerk\"\r\n\"Test\"\r\n"));

        // Without a printer the test print says so (a quiz print would find no quiz editor).
        DRUCK::setzeDruckerQuelle([] { return std::nullopt; });
        DIALOG::leeren();
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        f->menuPunkt(QStringLiteral("mDateiWF(8)"))->trigger();
        DRUCK::setzeDruckerQuelle({});
        // Both queued OK answers are used, and the first notice shown has the text "68".
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::gezeigt().at(0).text, QStringLiteral("68"));
    }

    void backUpHaken()
    {
        // Set before opening, so the tick is already checked when the editor loads.
        PW::einst().SpeichernMitBackUp = 1;
        auto* f = oeffnen();
        QAction* haken = f->menuPunkt(QStringLiteral("mBackUp"));
        QVERIFY(haken->isCheckable());
        QVERIFY(haken->isChecked());   // set by the load
        haken->trigger();
        QCOMPARE(PW::einst().SpeichernMitBackUp, 0);
        QVERIFY(!haken->isChecked());
        // The main window's tick shows the same setting.
        if (QAction* haupt = m_mdi->aktion(QStringLiteral("mBackUp"))) QVERIFY(!haupt->isChecked());
        haken->trigger();
        QCOMPARE(PW::einst().SpeichernMitBackUp, 1);
        if (QAction* haupt = m_mdi->aktion(QStringLiteral("mBackUp"))) QVERIFY(haupt->isChecked());
        // Changed elsewhere, the tick follows when its menu opens.
        PW::einst().SpeichernMitBackUp = 0;
        // Emitting aboutToShow of the fourth menu makes the tick read the setting again.
        emit f->menus().at(3)->aboutToShow();
        QVERIFY(!haken->isChecked());
    }
};

// Creates the application object and runs every private slot as a test.
QTEST_MAIN(TestWFFelder)
#include "tst_wffelder.moc"
