#include "testhilfen.h"
#include "core/fehler.h"
#include "core/zustand.h"
#include "files/fragendatei.h"
#include "files/frmEditor.h"
#include "platform/klang.h"
#include "platform/richtextbox.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/programmende.h"
#include "shell/status.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QTextCursor>
#include <QTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using enum PW::Antwortcode;
using Antworten = QList<PW::Antwortcode>;

using DIALOG::Art;

namespace {

using TESTHILFEN::schreibe;

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

QStringList nummern()
{
    QStringList n;
    for (const auto& g : DIALOG::gezeigt()) n << g.nr;
    return n;
}

bool rot()
{
    frmEditor* f = frmEditor::instanz();
    return PW::shell().NotizGeaendert == 1 && f && !f->cmdTexteingabeRot->isHidden()
        && f->cmdTexteingabeGruen->isHidden();
}

bool gruen()
{
    frmEditor* f = frmEditor::instanz();
    return PW::shell().NotizGeaendert == 0 && f && f->cmdTexteingabeRot->isHidden()
        && !f->cmdTexteingabeGruen->isHidden();
}

QList<bool> aktiv(frmEditor* f)
{
    QList<bool> a;
    for (SSCommand* k : f->cmdCopy) a << k->isEnabled();
    return a;
}

// A question file with umlauts, the euro sign, a no-break space and a text that ends with a
// line break.
const QByteArray kDatei("Runde 3, \"Wald\" \x80\r\nWer singt? \xc4rger\xa0mit \xdf\r\nAntwort: Amsel\r\n\r\n");

// What reaches the text editor's box.
class BoxEreignisse : public TESTHILFEN::EchteTasten {
public:
    BoxEreignisse()
        : EchteTasten([](const QObject* o) {
              const frmEditor* f = frmEditor::instanz();
              return f && o == f->txtNotiz;
          })
    {
    }
};

} // namespace

class TestEditor : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    frmMDI* m_mdi = nullptr;

    QString pfad(const QString& name) const { return m_ordner.filePath(name); }

    frmEditor* oeffnen()
    {
        frmEditor* f = DATEI::EditorZeigen();
        QCoreApplication::processEvents();
        return f;
    }

    void zu()
    {
        if (frmEditor* f = frmEditor::instanz()) {
            PW::shell().NotizGeaendert = 0;
            f->schliessen();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Loads a file through the load button and the file dialog; `meldungen` notices follow.
    void laden(frmEditor* f, const QString& datei, int meldungen = 0)
    {
        DIALOG::antworteAuf(Art::Datei, OK, datei);
        for (int i = 0; i < meldungen; ++i) DIALOG::antworte(OK);
        f->cmdDatei_Click(1);
    }

private slots:
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        KLANG::testbetrieb(true);
    }

    void init()
    {
        PW::resetAll();
        DIALOG::leeren();
        KLANG::leeren();
        QDir(m_ordner.path()).removeRecursively();
        QDir().mkpath(m_ordner.path());
        PW::shell().ProgrammPfad = m_ordner.path();
        SHELL::setzeBeendenFuerTests([] {});
        m_mdi = new frmMDI();
        m_mdi->resize(1280, 1000);
        m_mdi->show();
        DIALOG::leeren();
    }

    void cleanup()
    {
        zu();
        delete m_mdi;
        m_mdi = nullptr;
        QCOMPARE(DIALOG::offeneAntworten(), 0);
    }

    // ---- Opening ------------------------------------------------------------------------

    void oeffnenZeigtDenGemeinsamenStand()
    {
        auto& d = PW::datei();
        d.Notiztext = QStringLiteral("Zeile 1\r\nZeile 2");
        d.Laufname = QStringLiteral("Tiere");
        d.NotizDatei = pfad(QStringLiteral("TIERE.TXT"));
        // A form's file in LadeDatei is not the editor's file.
        d.LadeDatei = pfad(QStringLiteral("RUNDE.PWK"));
        PW::einst().SpeichernMitBackUp = 1;
        frmEditor* f = oeffnen();
        QCOMPARE(f->objectName(), QStringLiteral("frmEditor"));
        QCOMPARE(f->property("Tag").toString(), QStringLiteral("Notiz"));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Pfiffwerk! - Fragensammlung"));
        QVERIFY(m_mdi->mdiArea()->subWindowList().contains(f->unterfenster()));
        QCOMPARE(f->text(), d.Notiztext);
        QCOMPARE(f->pnlLaufname->caption(), QStringLiteral(" Tiere"));
        QCOMPARE(f->pnlDatei->caption(), QStringLiteral(" TIERE.TXT"));
        QCOMPARE(aktiv(f), QList<bool>(8, false));
        QVERIFY(gruen());
        QVERIFY(f->txtNotiz->isEnabled());
        QVERIFY(!f->cmdSchreiben->isHidden());
        QVERIFY(f->cmdNichtSchreiben->isHidden());
        QVERIFY(f->grpBackUp->value());
        QCOMPARE(f->txtNotiz->font().family(), QStringLiteral("Tahoma"));

        // Showing it again brings the same window.
        const auto kinder = m_mdi->mdiArea()->subWindowList().size();
        QCOMPARE(DATEI::EditorZeigen(), f);
        QCOMPARE(m_mdi->mdiArea()->subWindowList().size(), kinder);
        QCOMPARE(m_mdi->mdiArea()->activeSubWindow(), f->unterfenster());
    }

    // However the editor is opened, all eight clipboard and text buttons start disabled, also
    // with text in the box: the release of the key that opened it (its shortcut, or Enter in
    // the menu) comes to the box, but no key was pressed there. A key pressed and released in
    // the text then enables "Textfenster leeren".
    void oeffnenLaesstAlleKnoepfeAus_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("F12") << "F12";
        QTest::newRow("Menü mit Tasten") << "menue";
        QTest::newRow("Werkzeugknopf") << "knopf";
    }
    void oeffnenLaesstAlleKnoepfeAus()
    {
        QFETCH(QString, weg);
        PW::datei().Notiztext = QStringLiteral("eins zwei drei");
        m_mdi->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_mdi));
        QWindow* fenster = m_mdi->windowHandle();
        // The box has the keyboard focus before the key that opened the editor is released.
        const auto imText = [] {
            return frmEditor::instanz() && QApplication::focusWidget() == frmEditor::instanz()->txtNotiz;
        };
        if (weg == QLatin1String("F12")) {
            QTest::keyPress(fenster, Qt::Key_F12);
            QTRY_VERIFY(imText());
            QTest::keyRelease(fenster, Qt::Key_F12);
        } else if (weg == QLatin1String("menue")) {
            QTest::keyClick(fenster, Qt::Key_E, Qt::AltModifier);
            QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QTRY_VERIFY(menue->activeAction());
            QCOMPARE(menue->activeAction()->objectName(), QStringLiteral("mEditorPfiff"));
            QTest::keyPress(menue, Qt::Key_Return);
            QTRY_VERIFY(imText());
            QTest::keyRelease(fenster, Qt::Key_Return);
        } else {
            QTest::mouseClick(m_mdi->control(QStringLiteral("cmdEdit")), Qt::LeftButton);
            QTRY_VERIFY(imText());
        }
        QCoreApplication::processEvents();
        frmEditor* f = frmEditor::instanz();
        QCOMPARE(f->text(), QStringLiteral("eins zwei drei"));
        QCOMPARE(aktiv(f), QList<bool>(8, false));
        QVERIFY(gruen());
        QTest::keyClick(fenster, Qt::Key_End);
        QCOMPARE(aktiv(f), (QList<bool>{false, false, false, false, false, false, false, true}));
        QVERIFY(gruen());
    }

    // ---- Keys of a German keyboard through the input method -------------------------------

    // Real keys of a German keyboard on a display of its own, by the keyboard's key numbers
    // (49 ^, 21 ´, 10 the 1, 24 Q, 26 E, 29 Z, 32 O, 38 A, 53 X, 55 V, 65 the space bar, 96 F12,
    // 37 Ctrl, 50 Shift, 108 AltGr). A character made with a dead key comes through the input
    // method, with no key press in the box; a key let go after its Shift reports another key
    // than it did when pressed. Every change of the text sets the buttons as a key released in
    // the box does: "Textfenster leeren" by the text, the five selection buttons by the
    // selection. The editor opens with F12, whose release comes to the box and enables
    // nothing, or with a click on the tool bar's button while Shift is already held down.
    void deutscheTasten_data()
    {
        QTest::addColumn<QString>("vorher");       // the text, all of it selected with Ctrl+A
        QTest::addColumn<bool>("umschaltKlick");   // opened by a click with Shift held
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("komponiert");      // the input method makes the character
        const QString rueckgaengig = QStringLiteral("key 53; keydown 37 key 29 keyup 37");
        QTest::newRow("^ e") << "" << false << "key 49; key 26" << "ê" << true;
        QTest::newRow("´ a") << "" << false << "key 21; key 38" << "á" << true;
        QTest::newRow("` o") << "" << false << "keydown 50 key 21 keyup 50; key 32" << "ò" << true;
        QTest::newRow("^ Leertaste") << "" << false << "key 49; key 65" << "^" << true;
        QTest::newRow("^ e über markiertem Text") << "abc" << false << "key 49; key 26" << "ê" << true;
        QTest::newRow("Umschalt vor der 1 losgelassen") << "" << true << "keydown 10; keyup 50; keyup 10" << "!" << false;
        QTest::newRow("AltGr vor dem Q losgelassen")
            << "abc" << false << "keydown 108; keydown 24; keyup 108; keyup 24" << "@" << false;
        QTest::newRow("Strg+V über markiertem Text") << "abc" << false << "keydown 37 key 55 keyup 37" << "Ablage"
                                                      << false;
        QTest::newRow("Strg+Z") << "abc" << false << rueckgaengig << "abc" << false;
        QTest::newRow("Strg+Z bis leer") << "" << false << rueckgaengig << "" << false;
        // The text that is selected elsewhere, pasted with the middle button.
        QTest::newRow("mittlere Maustaste") << "" << false << "mitte" << "Auswahl" << false;
    }
    void deutscheTasten()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Runs on a display of its own, started by deutscheTastenAufEigenemBildschirm.");
        QFETCH(QString, vorher);
        QFETCH(bool, umschaltKlick);
        QFETCH(QString, tasten);
        QFETCH(QString, text);
        QFETCH(bool, komponiert);
        QVERIFY2(TESTHILFEN::deutscheTastatur(), "no setxkbmap: scripts/setup installs it");
        QGuiApplication::clipboard()->setText(QStringLiteral("Ablage"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Auswahl"), QClipboard::Selection);
        PW::datei().Notiztext = vorher;
        BoxEreignisse ereignisse;
        // No modifier stays down for the next case, whatever this one did.
        const auto loslassen = qScopeGuard(
            [] { QProcess::execute(QStringLiteral("xdotool"), QStringLiteral("keyup 50 keyup 37 keyup 108").split(QLatin1Char(' '))); });

        m_mdi->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_mdi));
        if (umschaltKlick) {
            QWidget* knopf = m_mdi->control(QStringLiteral("cmdEdit"));
            const QPoint p = knopf->mapToGlobal(knopf->rect().center());
            ereignisse.tippen(QStringLiteral("keydown 50 mousemove %1 %2 click 1").arg(p.x()).arg(p.y()));
            QTRY_VERIFY(frmEditor::instanz() && QApplication::focusWidget() == frmEditor::instanz()->txtNotiz);
        } else {
            ereignisse.tippen(QStringLiteral("key 96"));
        }
        if (QTest::currentTestFailed()) return;
        frmEditor* f = frmEditor::instanz();
        QCOMPARE(QApplication::focusWidget(), f->txtNotiz);
        QCOMPARE(aktiv(f), QList<bool>(8, false));
        if (!vorher.isEmpty()) {
            ereignisse.tippen(QStringLiteral("keydown 37 key 38 keyup 37"));
            QCOMPARE(aktiv(f), (QList<bool>{true, true, true, true, false, true, false, true}));
        }

        ereignisse.leeren();
        if (tasten == QLatin1String("mitte")) {
            const QPoint p = f->txtNotiz->viewport()->mapToGlobal(QPoint(20, 10));
            tasten = QStringLiteral("mousemove %1 %2 click 2").arg(p.x()).arg(p.y());
        }
        ereignisse.tippen(tasten);
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(f->text(), text);
        if (komponiert) {
            QCOMPARE(ereignisse.zusammengesetzt, QStringList{text});
            QVERIFY(!ereignisse.gedrueckt.contains(text));
        }
        const bool markiert = f->txtNotiz->selLength() > 0;
        QCOMPARE(aktiv(f), (QList<bool>{markiert, markiert, markiert, markiert, false, markiert, false, !text.isEmpty()}));
        QVERIFY(rot());
    }

    void deutscheTastenAufEigenemBildschirm()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("Started from the offscreen run only.");
        QByteArray ausgabe;
        const int rc = TESTHILFEN::mitEingabemethode({QStringLiteral("deutscheTasten")}, ausgabe);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
    }

    void groesseUndLage()
    {
        frmEditor* f = oeffnen();
        QCOMPARE(f->width(), TW::px(8505));
        f->unterfenster()->resize(200, 100);
        QCOMPARE(f->size(), QSize(TW::px(8505), TW::px(4500)));
        f->unterfenster()->resize(f->unterfenster()->width() + 150, f->unterfenster()->height() + 90);
        const int W = f->width(), H = f->height();
        QCOMPARE(f->cmdHilfe->geometry(), QRect(W - TW::px(585), TW::px(60), TW::px(525), TW::px(375)));
        QCOMPARE(f->cmdEnde->x(), W - TW::px(1185));
        QCOMPARE(f->pnlToolbar->geometry(), QRect(0, H - TW::px(495), W, TW::px(495)));
        QCOMPARE(f->pnlDatei->geometry(), QRect(W - TW::px(2700), TW::px(60), TW::px(2640), TW::px(315)));
        QCOMPARE(f->pnlNotiz->height(), TW::px(H * 15 - 1005));
    }

    // ---- Open, edit, save, reopen ---------------------------------------------------------

    void ladenBearbeitenSpeichernWiederOeffnen()
    {
        const QString datei = pfad(QStringLiteral("WALD.TXT"));
        schreibe(datei, kDatei);
        frmEditor* f = oeffnen();
        f->txtNotiz->setText(QStringLiteral("vorher"));
        QVERIFY(rot());
        // A changed text is asked about before it is replaced.
        DIALOG::antworte(Nein);   // Nein
        DIALOG::antworte(OK);   // "Text nicht gespeichert !"
        laden(f, datei);
        QCOMPARE(f->pnlLaufname->caption(), QStringLiteral(" Runde 3, \"Wald\" €"));
        QCOMPARE(f->pnlDatei->caption(), QStringLiteral(" WALD.TXT"));
        QCOMPARE(f->text(), QStringLiteral("Wer singt? Ärger\u00A0mit ß\r\nAntwort: Amsel\r\n"));
        QVERIFY(gruen());
        QCOMPARE(PW::datei().LadeDatei, QString());

        // Saved without a change: the same bytes.
        DIALOG::antworte(OK);   // 157
        f->cmdDatei_Click(0);
        QCOMPARE(inhalt(datei), kDatei);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("157"));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Fragen sind gespeichert unter\r\n[ WALD.TXT ] !"));

        // Typing marks it changed; the plain save writes to the file just read, asking nothing.
        f->txtNotiz->moveCursor(QTextCursor::End);
        QTest::keyClicks(f->txtNotiz, QStringLiteral("Neu "));
        QTest::sendKeyEvent(QTest::Click, f->txtNotiz, Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier);
        QVERIFY(rot());
        QVERIFY(f->cmdCopy[7]->isEnabled());
        DIALOG::antworte(OK);
        f->cmdDatei_Click(0);
        QVERIFY(gruen());
        QCOMPARE(inhalt(datei), kDatei.left(kDatei.size() - 2) + QByteArray("Neu \x80\r\n"));

        // Closed and shown again: the text saved last.
        QVERIFY(f->schliessen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmEditor::instanz());
        f = oeffnen();
        QVERIFY(f->text().endsWith(QStringLiteral("Neu €")));
        QCOMPARE(f->pnlDatei->caption(), QStringLiteral(" WALD.TXT"));
        QVERIFY(gruen());
    }

    // The question file changed on disk since it was read (in the text editor that the file
    // dialog starts, or by another program): the plain save asks before it writes over it.
    // Nein keeps that file and the text unsaved, and the end that asked for the save stops.
    void aufDerPlatteGeaendert_data()
    {
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::newRow("Nein") << Nein;
        QTest::newRow("Ja") << Ja;
    }
    void aufDerPlatteGeaendert()
    {
        QFETCH(PW::Antwortcode, antwort);
        const QString datei = pfad(QStringLiteral("WALD.TXT"));
        schreibe(datei, kDatei);
        frmEditor* f = oeffnen();
        laden(f, datei);
        f->txtNotiz->moveCursor(QTextCursor::End);
        QTest::keyClicks(f->txtNotiz, QStringLiteral("EINS"));
        const QByteArray fremd = kDatei + "ZWEI\r\n";
        schreibe(datei, fremd);
        DIALOG::leeren();

        DIALOG::antworte(antwort);
        if (antwort == Ja) DIALOG::antworte(OK);   // 157
        QTest::mouseClick(f->cmdDatei[0], Qt::LeftButton);
        const auto frage = DIALOG::gezeigt().first();
        QCOMPARE(frage.art, Art::Nachricht);
        QCOMPARE(frage.text, QStringLiteral("Die Datei\r\n[ ") + QDir::toNativeSeparators(datei)
                                 + QStringLiteral(" ]\r\nwurde inzwischen von einem anderen Programm geändert !\r\n"
                                                  "Soll ich sie trotzdem überschreiben ?"));
        if (antwort == Ja) {
            QVERIFY(inhalt(datei).endsWith("EINS\r\n"));
            QVERIFY(gruen());
            return;
        }
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(inhalt(datei), fremd);
        QVERIFY(rot());
        DIALOG::antworte(Ja);     // save the text?
        DIALOG::antworte(Nein);   // write over the changed file?
        f->cmdEnde_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frmEditor::instanz(), f);
        QVERIFY(f->text().endsWith(QStringLiteral("EINS")));
        QCOMPARE(inhalt(datei), fremd);
    }

    // A question file saved as UTF-8 is converted when read; saving it back unchanged on disk
    // asks nothing and writes Windows-1252.
    void utf8DateiOhneFremdaenderung()
    {
        const QString datei = pfad(QStringLiteral("UTF8.TXT"));
        schreibe(datei, QByteArray("Wer singt? \xc3\x84rger\r\n"));
        frmEditor* f = oeffnen();
        laden(f, datei);
        f->txtNotiz->moveCursor(QTextCursor::End);
        QTest::keyClicks(f->txtNotiz, QStringLiteral("EINS"));
        DIALOG::leeren();
        DIALOG::antworte(OK);   // 157
        QTest::mouseClick(f->cmdDatei[0], Qt::LeftButton);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QVERIFY(inhalt(datei).startsWith("Wer singt? \xc4rger\r\n"));
        QVERIFY(inhalt(datei).contains("EINS"));
        QVERIFY(gruen());
    }

    void ladenAbgebrochenBehaeltDenText()
    {
        frmEditor* f = oeffnen();
        PW::datei().Laufname = QStringLiteral("T");
        DIALOG::antworteAuf(Art::Datei, Abbrechen);
        DIALOG::antworte(OK);
        f->cmdDatei_Click(1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Keine Datei ausgewählt !"));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("4"));
        QCOMPARE(PW::datei().Laufname, QStringLiteral("T"));
    }

    // A file that can't be read changes nothing; an empty one is reported and shown empty.
    void kaputteUndLeereDateien()
    {
        frmEditor* f = oeffnen();
        f->txtNotiz->setText(QStringLiteral("mein Text"));
        PW::shell().NotizGeaendert = 0;
        PW::datei().NotizDatei = pfad(QStringLiteral("MEIN.TXT"));
        laden(f, pfad(QStringLiteral("FEHLT.TXT")), 1);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("1"));
        QVERIFY(DIALOG::zuletzt().text.startsWith(QStringLiteral("DATEI : Oeffnen_Fragen :\r\n")));
        QCOMPARE(f->text(), QStringLiteral("mein Text"));
        QCOMPARE(PW::datei().NotizDatei, pfad(QStringLiteral("MEIN.TXT")));
        QCOMPARE(PW::datei().LadeDatei, QString());

        QDir().mkpath(pfad(QStringLiteral("ORDNER.TXT")));
        laden(f, pfad(QStringLiteral("ORDNER.TXT")), 1);
        QCOMPARE(f->text(), QStringLiteral("mein Text"));

        const QString leer = pfad(QStringLiteral("LEER.TXT"));
        schreibe(leer, QByteArray());
        laden(f, leer, 1);
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("DATEI : Oeffnen_Fragen :\r\nIch müsste noch Daten einlesen, aber die Datei ist zu Ende !?"));
        QCOMPARE(f->text(), QString());
        QCOMPARE(f->pnlLaufname->caption(), QStringLiteral(" "));
        QVERIFY(gruen());
    }

    // ---- Saving under a name ------------------------------------------------------------------

    void speichernUnterNamen()
    {
        frmEditor* f = oeffnen();
        PW::datei().Laufname = QStringLiteral("Titel");
        f->txtNotiz->setText(QStringLiteral("Text"));
        const QString vorhanden = pfad(QStringLiteral("FRAGEN.TXT"));
        schreibe(vorhanden, "alt\r\n");

        // No file yet: the plain save asks for a name; ".TXT" is added and the existing file
        // is asked about; Nein leaves it untouched and the text unsaved.
        DIALOG::antworteAuf(Art::Datei, OK, pfad(QStringLiteral("FRAGEN")));
        DIALOG::antworte(Nein);
        DIALOG::antworte(OK);
        f->cmdDatei_Click(0);
        QCOMPARE(nummern(), (QStringList{QString(), "1111", "0"}));
        QCOMPARE(DIALOG::gezeigt()[1].text, QStringLiteral("Die Datei\r\n") + QDir::toNativeSeparators(vorhanden)
                                                 + QStringLiteral("\r\nist bereits vorhanden !\r\nSoll ich diese Datei überschreiben ?"));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Speichern unter... abgebrochen"));
        QCOMPARE(inhalt(vorhanden), QByteArray("alt\r\n"));
        QVERIFY(rot());

        // Ja with backups on: the old file goes to FRAGEN.BAK first.
        PW::einst().SpeichernMitBackUp = 1;
        DIALOG::leeren();
        DIALOG::antworteAuf(Art::Datei, OK, pfad(QStringLiteral("FRAGEN")));
        DIALOG::antworte(Ja);
        DIALOG::antworte(OK);   // backup made
        DIALOG::antworte(OK);   // 157
        f->cmdDatei_Click(2);
        QCOMPARE(inhalt(pfad(QStringLiteral("FRAGEN.BAK"))), QByteArray("alt\r\n"));
        QCOMPARE(inhalt(vorhanden), QByteArray("Titel\r\nText\r\n"));
        QVERIFY(gruen());
        QCOMPARE(PW::datei().SpeichernUnter, 1);
        QCOMPARE(f->pnlDatei->caption(), QStringLiteral(" "));   // a save changes no panel

        // A cancelled request writes nothing and is no cancel of the next one.
        f->txtNotiz->setText(QStringLiteral("Text 2"));
        DIALOG::leeren();
        DIALOG::antworteAuf(Art::Datei, Abbrechen);
        f->cmdDatei_Click(2);
        QCOMPARE(nummern(), QStringList{QString()});
        QVERIFY(rot());
        DIALOG::antworteAuf(Art::Datei, OK, pfad(QStringLiteral("NEU.txt")));
        DIALOG::antworte(OK);   // no backup of a new file
        DIALOG::antworte(OK);
        f->cmdDatei_Click(2);
        QCOMPARE(inhalt(pfad(QStringLiteral("NEU.txt"))), QByteArray("Titel\r\nText 2\r\n"));
        QVERIFY(!QFile::exists(pfad(QStringLiteral("NEU.txt.TXT"))));
    }

    // A form that was opened or saved leaves its path in Dateiname and LadeDatei: the
    // editor's plain save still asks and never writes into the form file.
    void formdateiBleibtUnberuehrt()
    {
        const QString form = pfad(QStringLiteral("RUNDE.PWK"));
        schreibe(form, "form");
        auto& d = PW::datei();
        d.Dateiname = form;
        d.LadeDatei = form;
        d.FormularDatei = form;
        frmEditor* f = oeffnen();
        QCOMPARE(f->pnlDatei->caption(), QStringLiteral(" "));
        f->txtNotiz->setText(QStringLiteral("Notiz"));
        DIALOG::antworteAuf(Art::Datei, Abbrechen);
        f->cmdDatei_Click(0);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().art, Art::Datei);
        QCOMPARE(inhalt(form), QByteArray("form"));
        QCOMPARE(d.FormularDatei, form);
    }

    // A write that fails is reported, keeps the text unsaved and is no success.
    void fehlgeschlagenesSpeichern()
    {
        frmEditor* f = oeffnen();
        f->txtNotiz->setText(QStringLiteral("Text"));
        PW::datei().NotizDatei = pfad(QStringLiteral("GIBTESNICHT/FRAGEN.TXT"));
        DIALOG::antworte(OK);   // the file-error box
        f->cmdDatei_Click(0);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Diesen Pfad kenne ich nicht !\r\n")
                                             + FEHLER::NichtGespeichertText(QDir::toNativeSeparators(PW::datei().NotizDatei)));
        QVERIFY(rot());
        QVERIFY(!nummern().contains(QStringLiteral("157")));

        // The end button's Ja with a failed save keeps the window open.
        DIALOG::leeren();
        DIALOG::antworte(Ja);
        DIALOG::antworte(OK);
        f->cmdEnde_Click();
        QCOMPARE(frmEditor::instanz(), f);
        QVERIFY(rot());
        QVERIFY(KLANG::aufrufe().contains(QStringLiteral("falscherWeg")));
    }

    // No room on the disk (here a file-size limit, which counts the same): the file error 61
    // is shown, naming the file or the backup that could not be written, nothing is reported as
    // saved, the question file and its backup stay byte for byte, and the text stays unsaved.
    void keinPlatz_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::newRow("question file") << false;
        QTest::newRow("its backup") << true;
    }
    void keinPlatz()
    {
        QFETCH(bool, backup);
        PW::einst().SpeichernMitBackUp = backup ? 1 : 0;
        const QString datei = pfad(QStringLiteral("VOLL.TXT"));
        const QString sicherung = pfad(QStringLiteral("VOLL.BAK"));
        const QByteArray alt("Alter Titel\r\nEine Frage, die schon lange in der Sammlung steht\r\n");
        schreibe(datei, alt);
        schreibe(sicherung, "alte Sicherung");
        frmEditor* f = oeffnen();
        PW::datei().NotizDatei = datei;
        f->txtNotiz->setText(QStringLiteral("Neuer Text, der nicht mehr auf die Platte passt"));
        QVERIFY(rot());
        DIALOG::antworte(OK);   // the file-error box
        {
            TESTHILFEN::Dateigrenze grenze(16);
            QTest::mouseClick(f->cmdDatei[0], Qt::LeftButton);
        }
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("Diskette oder\r\nFestplatte voll !\r\n")
                     + (backup ? FEHLER::BackUpNichtAngelegtText(QDir::toNativeSeparators(sicherung))
                               : FEHLER::NichtGespeichertText(QDir::toNativeSeparators(datei))));
        QCOMPARE(inhalt(datei), alt);
        QCOMPARE(inhalt(sicherung), QByteArray("alte Sicherung"));
        QVERIFY(rot());
    }

    // A file that is no text is not shown as a question collection: the editor keeps its text.
    void keineTextdatei()
    {
        frmEditor* f = oeffnen();
        f->txtNotiz->setText(QStringLiteral("mein Text"));
        PW::shell().NotizGeaendert = 0;
        const QString bild = pfad(QStringLiteral("BILD.TXT"));
        schreibe(bild, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        laden(f, bild, 1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Oeffnen_Fragen :\r\n")
                                             + FEHLER::KeineTextdateiText(QDir::toNativeSeparators(bild)));
        QCOMPARE(f->text(), QStringLiteral("mein Text"));
        QCOMPARE(PW::datei().NotizDatei, QString());
    }

    // What the box shows is what the file holds: a character the file cannot hold becomes '?'
    // as it is typed or pasted, and the saved file holds exactly that.
    void zeichenAusserhalbDerCodeseite()
    {
        frmEditor* f = oeffnen();
        PW::datei().Laufname = QStringLiteral("T");
        f->txtNotiz->setFocus();
        TESTHILFEN::tasten(f->txtNotiz, QStringLiteral("A\u2192B \u20AC"));
        QCOMPARE(f->text(), QStringLiteral("A?B \u20AC"));
        QGuiApplication::clipboard()->setText(QStringLiteral(" \u6F22\U0001F600\u201Eok\u201C"));
        QTest::keyClick(f->txtNotiz, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("A?B \u20AC ??\u201Eok\u201C"));
        // One undo step takes back the paste as it is shown.
        QTest::keyClick(f->txtNotiz, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("A?B \u20AC"));

        const QString datei = pfad(QStringLiteral("ZEICHEN.TXT"));
        PW::datei().NotizDatei = datei;
        DIALOG::antworte(OK);   // 157
        QTest::mouseClick(f->cmdDatei[0], Qt::LeftButton);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("157"));
        QCOMPARE(inhalt(datei), QByteArray("T\r\nA?B \x80\r\n"));
        QVERIFY(gruen());
    }

    // ---- The save question on every way out ------------------------------------------------

    void endeFragt_data()
    {
        QTest::addColumn<Antworten>("antworten");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<QStringList>("gezeigt");
        QTest::newRow("Abbrechen") << Antworten{Abbrechen} << true << QStringList{"1111"};
        QTest::newRow("Nein") << Antworten{Nein, OK} << false << QStringList{"1111", "0"};
        QTest::newRow("OK fragt noch einmal") << Antworten{OK, Nein, OK} << false << QStringList{"1111", "1111", "0"};
        QTest::newRow("Ja") << Antworten{Ja, OK} << false << QStringList{"1111", "157"};
    }
    void endeFragt()
    {
        QFETCH(Antworten, antworten);
        QFETCH(bool, offen);
        QFETCH(QStringList, gezeigt);
        const QString datei = pfad(QStringLiteral("E.TXT"));
        PW::datei().NotizDatei = datei;
        PW::datei().Notiztext = QStringLiteral("gespeichert");
        frmEditor* f = oeffnen();
        f->txtNotiz->setText(QStringLiteral("geändert"));
        for (PW::Antwortcode a : antworten) DIALOG::antworte(a);
        f->cmdEnde_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(frmEditor::instanz() != nullptr, offen);
        QCOMPARE(nummern(), gezeigt);
        QCOMPARE(PW::shell().NotizGeaendert, offen ? 1 : 0);
        QCOMPARE(QFile::exists(datei), antworten.first() == Ja);
        if (antworten.first() == Nein) QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Text nicht gespeichert !"));
        if (offen) QCOMPARE(f->text(), QStringLiteral("geändert"));
    }

    // Ja at the save question writes the text as typed since the file was read, wherever the
    // question comes: at the program's end (its button on the main window), at the editor's
    // end button, and before another file is read into the editor. Nein and Abbrechen write
    // nothing; Abbrechen keeps the editor with the typed text.
    void speicherfrageSchreibtDasGetippte_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<Antworten>("antworten");   // the file dialog's answer follows on "Laden"
        QTest::addColumn<bool>("geschrieben");
        QTest::addColumn<bool>("offen");
        // At the program's end the settings question follows and is cancelled.
        QTest::newRow("Programmende, Ja") << "Programmende" << Antworten{Ja, OK, Abbrechen} << true << true;
        QTest::newRow("Programmende, Nein") << "Programmende" << Antworten{Nein, OK, Abbrechen} << false << true;
        QTest::newRow("Programmende, Abbrechen") << "Programmende" << Antworten{Abbrechen} << false << true;
        QTest::newRow("Schliessen, Ja") << "Schliessen" << Antworten{Ja, OK} << true << false;
        QTest::newRow("Schliessen, Nein") << "Schliessen" << Antworten{Nein, OK} << false << false;
        QTest::newRow("Schliessen, Abbrechen") << "Schliessen" << Antworten{Abbrechen} << false << true;
        QTest::newRow("Laden, Ja") << "Laden" << Antworten{Ja, OK} << true << true;
        QTest::newRow("Laden, Nein") << "Laden" << Antworten{Nein, OK} << false << true;
        QTest::newRow("Laden, Abbrechen") << "Laden" << Antworten{Abbrechen} << false << true;
    }
    void speicherfrageSchreibtDasGetippte()
    {
        QFETCH(QString, weg);
        QFETCH(Antworten, antworten);
        QFETCH(bool, geschrieben);
        QFETCH(bool, offen);
        const QString a = pfad(QStringLiteral("A.TXT")), b = pfad(QStringLiteral("B.TXT"));
        const QByteArray alt("Runde 3\r\nalt\r\n");
        schreibe(a, alt);
        schreibe(b, "Runde 4\r\nanderes\r\n");
        frmEditor* f = oeffnen();
        laden(f, a);
        f->txtNotiz->setFocus();
        QTest::keyClick(f->txtNotiz, Qt::Key_End, Qt::ControlModifier);
        TESTHILFEN::tasten(f->txtNotiz, QStringLiteral(" neu"));
        QVERIFY(rot());

        DIALOG::leeren();
        for (PW::Antwortcode x : antworten) DIALOG::antworte(x);
        const bool weiter = antworten.first() != Abbrechen;
        if (weg == QLatin1String("Programmende")) {
            QTest::mouseClick(qobject_cast<QAbstractButton*>(m_mdi->control(QStringLiteral("cmdEnde"))), Qt::LeftButton);
        } else if (weg == QLatin1String("Schliessen")) {
            QTest::mouseClick(f->cmdEnde, Qt::LeftButton);
        } else {
            if (weiter) DIALOG::antworteAuf(Art::Datei, OK, b);
            QTest::mouseClick(f->cmdDatei[1], Qt::LeftButton);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(DIALOG::gezeigt().first().titel, QStringLiteral("Text speichern !"));
        QCOMPARE(DIALOG::offeneAntworten(), 0);

        QCOMPARE(inhalt(a), geschrieben ? QByteArray("Runde 3\r\nalt neu\r\n") : alt);
        QCOMPARE(QDir(m_ordner.path()).entryList(QDir::Files), (QStringList{"A.TXT", "B.TXT"}));
        QCOMPARE(frmEditor::instanz() != nullptr, offen);
        if (!offen) return;
        const bool gelesen = weg == QLatin1String("Laden") && weiter;
        QCOMPARE(f->text(), gelesen ? QStringLiteral("anderes") : QStringLiteral("alt neu"));
        QVERIFY(geschrieben || gelesen ? gruen() : rot());
    }

    void unveraendertSchliesstOhneFrage()
    {
        frmEditor* f = oeffnen();
        f->cmdEnde_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frmEditor::instanz());
        QVERIFY(DIALOG::gezeigt().isEmpty());
    }

    void schliessfeldUndProgrammendeFragen()
    {
        // The main window's editor button opens it.
        qobject_cast<QAbstractButton*>(m_mdi->control(QStringLiteral("cmdEdit")))->click();
        frmEditor* f = frmEditor::instanz();
        QVERIFY(f);
        f->txtNotiz->setText(QStringLiteral("ungespeichert"));
        // The editor's close box.
        DIALOG::antworte(Abbrechen);
        QVERIFY(!f->unterfenster()->close());
        QCOMPARE(frmEditor::instanz(), f);
        // The main window's close box.
        DIALOG::leeren();
        DIALOG::antworte(Abbrechen);
        QVERIFY(!m_mdi->close());
        QCOMPARE(nummern(), QStringList{"1111"});
        QCOMPARE(frmEditor::instanz(), f);
        // The program end asks before anything else; Abbrechen stops it.
        DIALOG::leeren();
        DIALOG::antworte(Abbrechen);
        SHELL::ProgrammBeenden();
        QCOMPARE(nummern(), QStringList{"1111"});
        QVERIFY(!SHELL::ProgrammEndet());
        QVERIFY(rot());
    }

    // ---- Clipboard and text commands ------------------------------------------------------

    void knopfzustaendeUndZwischenablage()
    {
        QClipboard* cb = QGuiApplication::clipboard();
        cb->setText(QStringLiteral("<"));
        PW::datei().Notiztext = QStringLiteral("eins zwei drei");
        frmEditor* f = oeffnen();
        RichTextBox* t = f->txtNotiz;

        QTest::keyClick(t, Qt::Key_End);
        QCOMPARE(aktiv(f), (QList<bool>{false, false, false, false, false, false, false, true}));
        QVERIFY(gruen());

        t->setSelection(0, 4);
        f->txtNotiz_MouseUp();
        QCOMPARE(aktiv(f), (QList<bool>{true, true, true, true, false, true, false, true}));
        f->cmdCopy_Click(1);   // append
        t->setSelection(5, 4);
        f->cmdCopy_Click(1);
        QCOMPARE(cb->text(), QStringLiteral("<einszwei"));
        QVERIFY(f->cmdCopy[4]->isEnabled() && f->cmdCopy[6]->isEnabled());
        QVERIFY(gruen());

        t->setSelection(0, 0);
        f->txtNotiz_MouseUp();
        QCOMPARE(aktiv(f), (QList<bool>{false, false, false, false, true, false, true, true}));
        f->cmdCopy_Click(2);   // cut with nothing selected: only the indicator turns red
        QCOMPARE(f->text(), QStringLiteral("eins zwei drei"));
        QVERIFY(rot());

        t->setSelection(10, 4);
        f->cmdCopy_Click(0);   // copy
        QCOMPARE(cb->text(), QStringLiteral("drei"));
        t->setSelection(0, 5);
        f->cmdCopy_Click(4);   // paste over "eins "
        QCOMPARE(f->text(), QStringLiteral("dreizwei drei"));

        // Locked: no typing, but the enabled buttons still work.
        f->cmdSchreiben_Click();
        QVERIFY(!t->isEnabled());
        QVERIFY(!f->cmdNichtSchreiben->isHidden());
        t->setSelection(4, 4);
        f->cmdCopy_Click(5);   // delete selection
        QCOMPARE(f->text(), QStringLiteral("drei drei"));
        f->cmdNichtSchreiben_Click();
        QVERIFY(t->isEnabled());

        DIALOG::antworte(Nein);
        f->cmdCopy_Click(6);
        QCOMPARE(cb->text(), QStringLiteral("drei"));
        DIALOG::antworte(Ja);
        f->cmdCopy_Click(6);
        QCOMPARE(cb->text(), QString());
        QVERIFY(!f->cmdCopy[4]->isEnabled() && !f->cmdCopy[6]->isEnabled());
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Zwischenablage löschen !"));

        PW::shell().NotizGeaendert = 0;
        SHELL::NotizFlag(0);
        DIALOG::antworte(Nein);
        f->cmdCopy_Click(7);   // clear text, Nein: unchanged but red
        QCOMPARE(f->text(), QStringLiteral("drei drei"));
        QVERIFY(rot());
        DIALOG::antworte(Ja);
        f->cmdCopy_Click(7);
        QCOMPARE(f->text(), QString());
        QVERIFY(!f->cmdCopy[7]->isEnabled());
    }

    // "Ausschneiden" puts the selected text alone on the clipboard, "Ausschneiden + anhängen"
    // the earlier contents followed by it, without a separator; both take the selection out of
    // the text. Selected with keys and cut with a click on the button, as the user does.
    void ausschneiden_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("vorher");        // the clipboard before
        QTest::addColumn<int>("rechts");           // Right presses before the selection
        QTest::addColumn<QList<int>>("auswahl");   // keys pressed with Shift
        QTest::addColumn<QString>("ablage");
        QTest::addColumn<QString>("text");
        const QList<int> vierRechts{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right};
        QTest::newRow("Ausschneiden") << 2 << "vorher" << 5 << vierRechts << "zwei" << "eins  drei\r\nvier";
        QTest::newRow("Ausschneiden, leere Ablage") << 2 << "" << 5 << vierRechts << "zwei" << "eins  drei\r\nvier";
        QTest::newRow("Ausschneiden + anhängen") << 3 << "vorher" << 5 << vierRechts << "vorherzwei"
                                                  << "eins  drei\r\nvier";
        QTest::newRow("Ausschneiden + anhängen, leere Ablage") << 3 << "" << 5 << vierRechts << "zwei"
                                                                << "eins  drei\r\nvier";
        QTest::newRow("über den Zeilenumbruch") << 3 << "vorher" << 10 << QList<int>{Qt::Key_End, Qt::Key_Right, Qt::Key_Right}
                                                 << "vorherdrei\nv" << "eins zwei ier";
    }
    void ausschneiden()
    {
        QFETCH(int, knopf);
        QFETCH(QString, vorher);
        QFETCH(int, rechts);
        QFETCH(QList<int>, auswahl);
        QClipboard* cb = QGuiApplication::clipboard();
        cb->setText(vorher);
        PW::datei().Notiztext = QStringLiteral("eins zwei drei\r\nvier");
        frmEditor* f = oeffnen();
        RichTextBox* t = f->txtNotiz;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
        QTest::keyClick(t, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < rechts; ++i) QTest::keyClick(t, Qt::Key_Right);
        for (int k : auswahl) QTest::keyClick(t, Qt::Key(k), Qt::ShiftModifier);
        QVERIFY(f->cmdCopy[knopf]->isEnabled());
        QTest::mouseClick(f->cmdCopy[knopf], Qt::LeftButton);
        QTEST(cb->text(), "ablage");
        QTEST(f->text(), "text");
        QCOMPARE(t->selLength(), 0);
        QVERIFY(rot());
        // The paste and clear-clipboard buttons stay as they were.
        QVERIFY(!f->cmdCopy[4]->isEnabled() && !f->cmdCopy[6]->isEnabled());
    }

    // The text box's context menu: its clipboard entries are the tool strip's commands, with
    // their enabled states and their effects on the buttons and the unsaved mark.
    void kontextmenueGehtUeberDieKnoepfe()
    {
        QClipboard* cb = QGuiApplication::clipboard();
        cb->setText(QStringLiteral("fremd"));
        PW::datei().Notiztext = QStringLiteral("eins zwei");
        frmEditor* f = oeffnen();
        RichTextBox* t = f->txtNotiz;
        auto wortAnklicken = [t](int pos) {
            QTextCursor c(t->document());
            c.setPosition(pos);
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->cursorRect(c).center());
        };
        // Opens the menu, notes which of its entries are on, and chooses `wahl` (or none).
        auto menue = [t](const QString& wahl) {
            QMap<QString, bool> an;
            QTimer::singleShot(0, [&] {
                auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!m) return;
                QAction* gewaehlt = nullptr;
                for (QAction* a : m->actions()) {
                    if (a->objectName().isEmpty()) continue;
                    an[a->objectName()] = a->isEnabled();
                    if (a->objectName() == wahl) gewaehlt = a;
                }
                m->close();
                if (gewaehlt) gewaehlt->trigger();
            });
            const QPoint p(5, 5);
            QContextMenuEvent e(QContextMenuEvent::Mouse, p, t->viewport()->mapToGlobal(p));
            QApplication::sendEvent(t->viewport(), &e);
            return an;
        };

        // Nothing selected, nothing copied here: neither copy nor paste, whatever the clipboard holds.
        auto an = menue(QString());
        QVERIFY(an.contains(QStringLiteral("edit-copy")) && an.contains(QStringLiteral("edit-paste")));
        QVERIFY(!an[QStringLiteral("edit-copy")] && !an[QStringLiteral("edit-cut")] && !an[QStringLiteral("edit-paste")]);

        wortAnklicken(1);   // "eins"
        an = menue(QStringLiteral("edit-copy"));
        QVERIFY(an[QStringLiteral("edit-copy")] && an[QStringLiteral("edit-cut")]);
        QCOMPARE(cb->text(), QStringLiteral("eins"));
        QVERIFY(f->cmdCopy[4]->isEnabled() && f->cmdCopy[6]->isEnabled());   // as after the copy button
        QVERIFY(gruen());

        wortAnklicken(6);   // "zwei"
        an = menue(QStringLiteral("edit-paste"));
        QVERIFY(an[QStringLiteral("edit-paste")]);
        QCOMPARE(f->text(), QStringLiteral("eins eins"));
        QVERIFY(rot());
    }

    void loeschenWeitHintenImText()
    {
        PW::datei().Notiztext = QString(40010, u'x') + QStringLiteral("ENDE");
        frmEditor* f = oeffnen();
        f->txtNotiz->setSelection(40005, 8);
        f->cmdCopy_Click(5);
        QCOMPARE(f->text(), QString(40005, u'x') + QStringLiteral("E"));
    }

    void sicherungsschalterSetztMenuhaken()
    {
        frmEditor* f = oeffnen();
        QAction* m = m_mdi->aktion(QStringLiteral("mBackUp"));
        QVERIFY(m);
        f->grpBackUp->click();
        QCOMPARE(PW::einst().SpeichernMitBackUp, 1);
        QVERIFY(m->isChecked());
        f->grpBackUp->click();
        QCOMPARE(PW::einst().SpeichernMitBackUp, 0);
        QVERIFY(!m->isChecked());
    }

    void hilfe()
    {
        frmEditor* f = oeffnen();
        DIALOG::antworte(OK);
        f->cmdHilfe_Click();
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Ich glaube, das ist nicht nötig"));
        QCOMPARE(DIALOG::zuletzt().symbol, 5);
    }
};

QTEST_MAIN(TestEditor)
#include "tst_frmEditor.moc"
