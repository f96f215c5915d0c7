// The editors driven as a person drives them: clicks into the boxes, keys, the choosers'
// lists, the main window's buttons. Focus that moves after a choice, a "text before" that a
// save did not take afresh and a form picker that was closed show only this way.
#include "core/zustand.h"
#include "files/frmEditor.h"
#include "files/frmPWformulare.h"
#include "forms/frmIni.h"
#include "platform/richtextbox.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "platform/steuerelemente.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/programmende.h"
#include "testhilfen.h"
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using enum PW::Antwortcode;

using TESTHILFEN::aufraeumen;

void klicken(QWidget* w, QPoint wo = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, wo); }

// A click into a text box's text, at its first line.
void hineinklicken(QPlainTextEdit* box) { klicken(box->viewport(), QPoint(box->viewport()->width() - 4, 6)); }

// Opens a list box and clicks its item as the user does.
void waehlen(QComboBox* liste, int eintrag)
{
    klicken(liste);
    QAbstractItemView* v = liste->view();
    QTRY_VERIFY(v->isVisible());
    // A release right after the list dropped down is no choice.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    const QRect zeile = v->visualRect(v->model()->index(eintrag, 0)).intersected(v->viewport()->rect());
    klicken(v->viewport(), zeile.center());
    QTRY_VERIFY(!v->isVisible());
}

QString text(const QPlainTextEdit* box) { return box->toPlainText(); }

} // namespace

class TestHandbedienung : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    QString m_start;
    frmMDI* m_mdi = nullptr;

    QWidget* haupt(const QString& name) const { return m_mdi->control(name); }

    void aktiv()
    {
        QApplication::setActiveWindow(m_mdi);
        QVERIFY(QTest::qWaitForWindowActive(m_mdi));
    }

    // A new form through the main window's start button, answered Ja.
    QWidget* neu(bool quiz)
    {
        DIALOG::antworte(Ja);
        klicken(haupt(quiz ? QStringLiteral("cmdNeuPW") : QStringLiteral("cmdNeuWF")));
        aufraeumen();
        QTest::qWait(20);   // the editor comes to the front
        DIALOG::leeren();
        return quiz ? static_cast<QWidget*>(frmPWFragen::instanz()) : frmWFFragen::instanz();
    }

    QPlainTextEdit* frage(bool quiz, int k) const
    {
        return quiz ? frmPWFragen::instanz()->txtFrage(k) : frmWFFragen::instanz()->txtFrage[k];
    }
    QPlainTextEdit* antwort(bool quiz, int k) const
    {
        return quiz ? frmPWFragen::instanz()->txtAntwort(k) : frmWFFragen::instanz()->txtAntwort[k];
    }

    QString pfiff(const QString& name) const { return m_ordner.path() + QStringLiteral("/PFIFF/") + name; }

private slots:
    void initTestCase()
    {
        m_start = QDir::currentPath();
        for (const char* d : {"CONFIG", "PFIFF", "TEST", "WISSEN/WF"}) QVERIFY(QDir(m_ordner.path()).mkpath(d));
        for (const char* f : {"/WISSEN/WF/W_WF.TXT", "/WISSEN/WISSEN.TXT"})
            QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE) + QLatin1String(f), m_ordner.path() + QLatin1String(f)));
        DIALOG::testbetrieb(true);
        KLANG::testbetrieb(true);
        BILDSCHIRM::Metriken m;
        m.breitePx = 1280;
        m.hoehePx = 1024;
        BILDSCHIRM::setzeFuerTests(m);
    }

    void cleanupTestCase()
    {
        BILDSCHIRM::reset();
        QDir::setCurrent(m_start);
    }

    void init()
    {
        PW::resetAll();
        PW::shell().ProgrammPfad = m_ordner.path();
        // No form of an earlier case lies in the folders.
        for (const char* d : {"/PFIFF", "/TEST"}) {
            QDir ordner(m_ordner.path() + QLatin1String(d));
            for (const QString& f : ordner.entryList(QDir::Files)) ordner.remove(f);
        }
        QDir::setCurrent(m_ordner.path() + QStringLiteral("/PFIFF"));
        DIALOG::leeren();
        m_mdi = new frmMDI();
        m_mdi->resize(1280, 1000);
        m_mdi->show();
        aktiv();
    }

    void cleanup() { TESTHILFEN::hauptfensterAbbauen(m_mdi); }

    // ---- Focus after a chooser ---------------------------------------------------------------

    // After a choice in one of the editors' choosers (special field, area, test title,
    // subject, group) the focus is in no box: the next key replaces no question, least of
    // all field 1's, which the user never touched.
    void auswahlLaesstFokusStehen_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QString>("oeffner");
        QTest::addColumn<QString>("liste");
        QTest::newRow("Spezialfeld") << true << "pnlSpezial(17)" << "cmbSpezial";
        QTest::newRow("Wissensgebiet") << true << "pnlWissen(2)" << "cmbWissen";
        QTest::newRow("Titel") << false << "cmdTitel" << "cmbTitel";
        QTest::newRow("Fach") << false << "cmdFach" << "cmbFach";
        QTest::newRow("Gruppe") << false << "cmdGruppe" << "cmbGruppe";
    }
    void auswahlLaesstFokusStehen()
    {
        QFETCH(bool, quiz);
        QFETCH(QString, oeffner);
        QFETCH(QString, liste);
        QWidget* f = neu(quiz);
        QVERIFY(f);
        frage(quiz, 1)->setPlainText(QStringLiteral("Frage eins"));
        frage(quiz, 7)->setPlainText(QStringLiteral("Frage sieben"));
        hineinklicken(frage(quiz, 7));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), frage(quiz, 7));

        klicken(f->findChild<QWidget*>(oeffner));
        auto* wahl = f->findChild<QComboBox*>(liste);
        QVERIFY(wahl && wahl->isVisible());
        waehlen(wahl, 2);
        QVERIFY(wahl->isHidden());
        QWidget* fokus = QApplication::focusWidget();
        QCOMPARE(fokus, f);
        QTest::keyClick(fokus, Qt::Key_X);
        QCOMPARE(text(frage(quiz, 1)), QStringLiteral("Frage eins"));
        QCOMPARE(text(frage(quiz, 7)), QStringLiteral("Frage sieben"));
    }

    // A click beside the boxes (a panel, the sheet) leaves the box: the next key neither
    // replaces nor extends its text.
    void klickDanebenLaesstFeldInRuhe_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::newRow("Quiz") << true;
        QTest::newRow("Test") << false;
    }
    void klickDanebenLaesstFeldInRuhe()
    {
        QFETCH(bool, quiz);
        QWidget* editor = neu(quiz);
        QVERIFY(editor);
        hineinklicken(frage(quiz, 2));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("sieben"));
        QWidget* daneben = quiz ? static_cast<QWidget*>(frmPWFragen::instanz()->pnlPunkte(12))
                                : static_cast<QWidget*>(frmWFFragen::instanz()->pnlNr[5]);
        klicken(daneben);
        QWidget* fokus = QApplication::focusWidget();
        QVERIFY(fokus);
        QTest::keyClick(fokus, Qt::Key_X);
        QCOMPARE(text(frage(quiz, 2)), QStringLiteral("sieben"));
        // The field was left: its text is in the tables.
        QCOMPARE(quiz ? PW::form().PWFrage[2] : PW::form().WFFrage[2], QStringLiteral("sieben"));
    }

    // A menu of the main window's menu bar opened and closed with keys: the focus comes back
    // to the box as the user left it, and the next key is typed at the caret.
    void menueMitTastenLaesstFeldStehen_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<bool>("antwortfeld");
        QTest::newRow("Quiz, Frage") << true << false;
        QTest::newRow("Quiz, Antwort") << true << true;
        QTest::newRow("Test, Frage") << false << false;
    }
    void menueMitTastenLaesstFeldStehen()
    {
        QFETCH(bool, quiz);
        QFETCH(bool, antwortfeld);
        QVERIFY(neu(quiz));
        QPlainTextEdit* box = antwortfeld ? antwort(quiz, 1) : frage(quiz, 1);
        hineinklicken(box);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, QStringLiteral("Frage eins"));
        QTest::keyClick(box, Qt::Key_End);

        QTest::keyClick(box, Qt::Key_F, Qt::AltModifier);   // "&Formular"
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), box);

        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("U"));
        QCOMPARE(text(box), QStringLiteral("Frage einsU"));
        QVERIFY(!box->textCursor().hasSelection());
    }

    // The file menu as it drops down from the menu bar: every item and separator of the
    // design in its order, the separator after "&Ende" too; the entries for the files
    // opened last stay hidden.
    void dateimenueWieEntworfen_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QStringList>("zeilen");
        const QString s = QStringLiteral("-");
        QTest::newRow("Quiz") << true
                              << QStringList{"&Neues Formular", s, "Ö&ffnen", s, "&Speichern", "Speichern &unter", s,
                                             "Formular &drucken", "leeres Formular drucken", "Drucker &einrichten", s,
                                             "&Ende", s};
        QTest::newRow("Test") << false
                              << QStringList{"&Neues Formular", s, "Ö&ffnen", s, "&Speichern", "Speichern &unter", s,
                                             "Formular &drucken", s, "&Ende", s};
    }
    void dateimenueWieEntworfen()
    {
        QFETCH(bool, quiz);
        QFETCH(QStringList, zeilen);
        QVERIFY(neu(quiz));
        hineinklicken(frage(quiz, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);   // "&Datei"
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList gezeigt;
        int unten = 0;
        for (QAction* a : menue->actions()) {
            const QRect r = menue->actionGeometry(a);
            if (r.isEmpty()) continue;
            QVERIFY2(r.top() >= unten, qPrintable(a->objectName()));
            unten = r.bottom();
            gezeigt << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QTest::keyClick(menue, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(gezeigt, zeilen);
    }

    // ---- Tab -------------------------------------------------------------------------------

    void tabGehtZumNaechstenFeld_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::newRow("Quiz") << true;
        QTest::newRow("Test") << false;
    }
    void tabGehtZumNaechstenFeld()
    {
        QFETCH(bool, quiz);
        QVERIFY(neu(quiz));
        QPlainTextEdit* box = frage(quiz, 2);
        box->setPlainText(QStringLiteral("Frage"));
        hineinklicken(box);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(text(box), QStringLiteral("Frage"));
        QCOMPARE(QApplication::focusWidget(), antwort(quiz, 2));
    }

    // ---- The unsaved flag after a save ------------------------------------------------------

    // Typed, then saved from the tool bar or with the menu's key, or another form read over
    // it; then a click into another box: the form stays unchanged and closing it asks nothing.
    void gespeichertBleibtGespeichert_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<int>("weg");   // 0 the tool bar's save button, 1 Ctrl+S, 2 a form read
        for (bool quiz : {true, false}) {
            const char* art = quiz ? "Quiz" : "Test";
            QTest::addRow("%s, Werkzeugleiste", art) << quiz << 0;
            QTest::addRow("%s, Strg+S", art) << quiz << 1;
            QTest::addRow("%s, gelesen", art) << quiz << 2;
        }
    }
    void gespeichertBleibtGespeichert()
    {
        QFETCH(bool, quiz);
        QFETCH(int, weg);
        QVERIFY(neu(quiz));
        hineinklicken(frage(quiz, 3));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Wie hoch ist der Turm?"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);

        const QString knopf = quiz ? QStringLiteral("cmdDateiPW(%1)") : QStringLiteral("cmdDateiWF(%1)");
        if (weg == 2) {
            const QString datei = pfiff(QStringLiteral("GELESEN.PWK"));
            TESTHILFEN::schreibe(datei, TESTHILFEN::fixture(quiz ? "RUNDE07.PWK" : "TEST01.PWK"));
            DIALOG::antworte(Nein);    // the typed text is not saved
            DIALOG::antworte(OK);   // "Formular wird nicht gespeichert !"
            DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
            klicken(haupt(knopf.arg(2)));
            QVERIFY(text(frage(quiz, 3)) != QStringLiteral("Wie hoch ist der Turm?"));
        } else {
            DIALOG::antworteAuf(DIALOG::Art::Datei, OK, pfiff(QStringLiteral("TURM")));
            DIALOG::antworte(OK);   // "Datei gespeichert unter ..."
            if (weg == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            else klicken(haupt(knopf.arg(3)));
            QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        }
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QCOMPARE(QApplication::focusWidget(), frage(quiz, 3));

        hineinklicken(frage(quiz, 4));
        QCOMPARE(QApplication::focusWidget(), frage(quiz, 4));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        // A real change after the save still counts.
        QTest::keyClicks(frage(quiz, 4), QStringLiteral("x"));
        hineinklicken(frage(quiz, 5));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
    }

    // ---- The box still being typed in -------------------------------------------------------

    // An answer typed and not left (tool-bar buttons and menu items take no focus), then a
    // command that clears and refills the fields from the tool bar, the editor's menu, or
    // the rule-presets dialog opened before: the typed answer comes back with the rest, the
    // box is still the one being edited (no selection), a save with the menu's key writes
    // the answer, and leaving the box afterwards marks nothing as changed. A click into
    // another box between delete and insert leaves nothing to collect: the emptied boxes
    // are the command's, not the user's.
    void getipptesZaehlt_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QString>("vorher");        // a tool-bar button pressed before typing
        QTest::addColumn<QStringList>("schritte");  // tool-bar buttons, menu items ("m..."), "Feld 5"
        QTest::newRow("Quiz, Werkzeugleiste") << true << "" << QStringList{"cmdPWFLoeschen", "cmdPWFLaden"};
        QTest::newRow("Quiz, Menü") << true << "" << QStringList{"mPWFragen(1)", "mPWFragen(2)"};
        QTest::newRow("Quiz, anderes Feld dazwischen") << true << "" << QStringList{"cmdPWFLoeschen", "Feld 5", "cmdPWFLaden"};
        QTest::newRow("Quiz, Spezialfelder einfügen") << true << "" << QStringList{"cmdPWSLaden"};
        QTest::newRow("Quiz, Optionsbox OK") << true << "cmdIni" << QStringList{"cmdEinOK"};
        QTest::newRow("Test, Werkzeugleiste") << false << "" << QStringList{"cmdWFALoeschen", "cmdWFALaden"};
        QTest::newRow("Test, Menü") << false << "" << QStringList{"mWFAntworten(1)", "mWFAntworten(2)"};
        QTest::newRow("Test, anderes Feld dazwischen") << false << "" << QStringList{"cmdWFALoeschen", "Feld 5", "cmdWFALaden"};
    }
    void getipptesZaehlt()
    {
        QFETCH(bool, quiz);
        QFETCH(QString, vorher);
        QFETCH(QStringList, schritte);
        QWidget* editor = neu(quiz);
        QVERIFY(editor);
        if (!vorher.isEmpty()) {
            klicken(haupt(vorher));
            QTRY_VERIFY(frmIni::instanz() && frmIni::instanz()->isVisible());
            aktiv();
        }
        hineinklicken(frage(quiz, 3));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Wie hoch ist der Turm?"));
        QPlainTextEdit* box = antwort(quiz, 3);
        hineinklicken(box);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, QStringLiteral("40 m"));

        bool geklickt = false;
        for (const QString& schritt : schritte) {
            const bool loeschen = schritt.contains(QLatin1String("Loeschen")) || schritt.endsWith(QLatin1String("(1)"));
            if (loeschen) DIALOG::antworte(Ja);
            if (schritt == QLatin1String("Feld 5")) {
                hineinklicken(frage(quiz, 5));
                geklickt = true;
            } else if (schritt == QLatin1String("cmdEinOK")) {
                // The dialog is a window of its own: a click in it takes the window's focus.
                QApplication::setActiveWindow(frmIni::instanz());
                klicken(frmIni::instanz()->cmdEinOK);
                aufraeumen();
                aktiv();
            } else if (schritt.startsWith(QLatin1Char('m'))) {
                QAction* a = quiz ? frmPWFragen::instanz()->menuPunkt(schritt) : frmWFFragen::instanz()->menuPunkt(schritt);
                QVERIFY(a);
                a->trigger();
            } else {
                klicken(haupt(schritt));
            }
            if (loeschen) QCOMPARE(text(box), QString());
        }
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        QCOMPARE(text(box), QStringLiteral("40 m"));
        QCOMPARE(quiz ? PW::form().PWAntwort[3] : PW::form().WFAntwort[3], QStringLiteral("40 m"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        if (!geklickt) {
            QCOMPARE(QApplication::focusWidget(), box);
            QVERIFY(!box->textCursor().hasSelection());
        }

        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, pfiff(QStringLiteral("TURM")));
        DIALOG::antworte(OK);   // "Datei gespeichert unter ..."
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        const QByteArray datei = TESTHILFEN::inhalt(pfiff(QStringLiteral("TURM.PWK")));
        QVERIFY2(datei.contains("Wie hoch ist der Turm?") && datei.contains("40 m"), datei.constData());
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        hineinklicken(frage(quiz, 6));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QCOMPARE(quiz ? PW::form().PWAntwort[3] : PW::form().WFAntwort[3], QStringLiteral("40 m"));
    }

    // ---- The test form's header -----------------------------------------------------------

    // Title, subject and group, each chosen from its list, are saved each in its own item and
    // show again, each in its own place, when the form is opened again.
    void testkopfKommtWieder()
    {
        auto* f = static_cast<frmWFFragen*>(neu(false));
        QVERIFY(f);
        const struct {
            const char* knopf;
            const char* liste;
            int eintrag;
        } wahl[] = {{"cmdTitel", "cmbTitel", 3}, {"cmdFach", "cmbFach", 3}, {"cmdGruppe", "cmbGruppe", 1}};
        for (const auto& w : wahl) {
            klicken(f->findChild<QWidget*>(QLatin1String(w.knopf)));
            waehlen(f->findChild<QComboBox*>(QLatin1String(w.liste)), w.eintrag);
        }
        const QStringList kopf{QStringLiteral(" Späherprüfung"), QStringLiteral(" RUVA-Geschichte"), QStringLiteral(" II")};
        auto gezeigt = [] {
            QStringList k;
            if (const frmWFFragen* t = frmWFFragen::instanz())
                k << t->pnlTitel->caption() << t->pnlFach->caption() << t->lblGruppe->text();
            return k;
        };
        QCOMPARE(gezeigt(), kopf);

        const QString datei = m_ordner.path() + QStringLiteral("/TEST/KOPF.PWK");
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
        DIALOG::antworte(OK);   // saved
        klicken(haupt(QStringLiteral("cmdDateiWF(4)")));
        // The header section's three items, then the subject again as the first item of the
        // rows' section (the file is Windows-1252, which matches Latin-1 in these letters).
        const QStringList zeilen = QString::fromLatin1(TESTHILFEN::inhalt(datei)).split(QStringLiteral("\r\n"));
        QStringList gespeichert;
        for (const QString& z : zeilen.mid(zeilen.indexOf(QStringLiteral("\"[WF-ALLGEMEINES]\"")) + 1, 5))
            gespeichert << z.mid(1, z.size() - 2);
        QCOMPARE(gespeichert, (kopf + QStringList{QStringLiteral("[WF-FRAGEN]"), kopf[1]}));

        klicken(haupt(QStringLiteral("cmdDateiWF(5)")));
        aufraeumen();
        QVERIFY(!frmWFFragen::instanz());
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
        klicken(haupt(QStringLiteral("cmdDateiWF(2)")));
        aufraeumen();
        QCOMPARE(gezeigt(), kopf);
        QCOMPARE(PW::form().WFFach, kopf[1]);
    }

    // ---- A new form forgets the file of the form before ------------------------------------

    // Saved under ALT.PWK, then a new form: a plain save asks for a name and never writes
    // the new form over ALT.PWK.
    void neuesFormularSpeichertNichtUeberAlt_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::newRow("Quiz") << true;
        QTest::newRow("Test") << false;
    }
    void neuesFormularSpeichertNichtUeberAlt()
    {
        QFETCH(bool, quiz);
        const QString knopf = quiz ? QStringLiteral("cmdDateiPW(%1)") : QStringLiteral("cmdDateiWF(%1)");
        QVERIFY(neu(quiz));
        frage(quiz, 1)->setPlainText(QStringLiteral("alte Frage"));
        const QString alt = pfiff(QStringLiteral("ALT.PWK"));
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, alt);
        DIALOG::antworte(OK);   // saved
        klicken(haupt(knopf.arg(4)));
        const QByteArray vorher = TESTHILFEN::inhalt(alt);
        QVERIFY(vorher.contains("alte Frage"));

        DIALOG::antworte(Ja);   // a new form
        klicken(haupt(knopf.arg(1)));
        aufraeumen();
        frage(quiz, 1)->setPlainText(QStringLiteral("neue Frage"));

        DIALOG::leeren();
        DIALOG::antworteAuf(DIALOG::Art::Datei, Abbrechen);
        int unerwartet = 0;   // a save without asking reports itself
        DIALOG::beiUnerwartet([&unerwartet](const DIALOG::Gezeigt&) { ++unerwartet; });
        const auto zurueck = qScopeGuard([] { DIALOG::beiUnerwartet({}); });
        klicken(haupt(knopf.arg(3)));
        QCOMPARE(unerwartet, 0);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Datei);
        QCOMPARE(TESTHILFEN::inhalt(alt), vorher);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
    }

    // ---- The form picker comes back --------------------------------------------------------

    // Closed by the user, the picker comes back when a form is read, made or closed, with
    // the list button of the other kind switched as the open form needs; the form's editor
    // stays in front.
    void formularlisteKommtWieder_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<int>("weg");   // 0 a new form, 1 a form read, 2 the form closed
        for (bool quiz : {true, false}) {
            const char* art = quiz ? "Quiz" : "Test";
            QTest::addRow("%s neu", art) << quiz << 0;
            QTest::addRow("%s lesen", art) << quiz << 1;
            QTest::addRow("%s schliessen", art) << quiz << 2;
        }
    }
    void formularlisteKommtWieder()
    {
        QFETCH(bool, quiz);
        QFETCH(int, weg);
        auto picker = [] { return frmPWformulare::instanz(); };
        auto zumachen = [&] {
            QVERIFY(picker());
            klicken(picker()->cmdAbbruch);
            aufraeumen();
            QVERIFY(!picker());
        };
        auto editor = [quiz]() -> QWidget* {
            return quiz ? static_cast<QWidget*>(frmPWFragen::instanz()) : frmWFFragen::instanz();
        };

        if (weg == 2) QVERIFY(neu(quiz));
        zumachen();
        if (weg == 0) {
            QVERIFY(neu(quiz));
        } else if (weg == 1) {
            const QString datei = m_ordner.path() + (quiz ? QStringLiteral("/PFIFF/RUNDE07.PWK")
                                                          : QStringLiteral("/TEST/TEST01.PWK"));
            TESTHILFEN::schreibe(datei, TESTHILFEN::fixture(quiz ? "RUNDE07.PWK" : "TEST01.PWK"));
            DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
            klicken(haupt(QStringLiteral("cmdLaden")));
            aufraeumen();
            QVERIFY(editor());
        } else {
            klicken(quiz ? static_cast<QWidget*>(frmPWFragen::instanz()->cmdPWSchliessen)
                         : haupt(QStringLiteral("cmdDateiWF(5)")));
            aufraeumen();
            QVERIFY(!editor());
        }

        QVERIFY(picker());
        QVERIFY(picker()->isVisible());
        const bool offen = weg != 2;
        // While a form is open only its own kind's list button is on.
        QCOMPARE(picker()->cmdNeuPW->isEnabled(), !offen || quiz);
        QCOMPARE(picker()->cmdNeuWF->isEnabled(), !offen || !quiz);
        if (offen) {
            QTest::qWait(10);
            QCOMPARE(m_mdi->mdiArea()->activeSubWindow(), editor()->parentWidget());
        }
    }

    // The main window's close box with a changed form and unsaved editor text: every window
    // that may refuse is asked before any window closes. Abbrechen at either question leaves
    // every child window and both unsaved flags as they were; Nein to both closes it all.
    void schliessfeldFragtZuerst_data()
    {
        QTest::addColumn<QList<PW::Antwortcode>>("antworten");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<bool>("schliesst");
        QTest::newRow("Abbrechen beim Formular") << QList<PW::Antwortcode>{Abbrechen} << 1 << false;
        QTest::newRow("Nein, dann Abbrechen beim Text") << QList<PW::Antwortcode>{Nein, Abbrechen} << 2 << false;
        QTest::newRow("Nein, Nein") << QList<PW::Antwortcode>{Nein, Nein, OK} << 2 << true;
    }
    void schliessfeldFragtZuerst()
    {
        QFETCH(QList<PW::Antwortcode>, antworten);
        QFETCH(int, fragen);
        QFETCH(bool, schliesst);
        int beendet = 0;
        SHELL::setzeBeendenFuerTests([&beendet] { ++beendet; });
        const auto zurueck = qScopeGuard([] { SHELL::setzeBeendenFuerTests({}); });
        QVERIFY(neu(true));
        hineinklicken(frage(true, 1));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Frage eins"));
        klicken(haupt(QStringLiteral("cmdEdit")));
        QTRY_VERIFY(frmEditor::instanz());
        TESTHILFEN::tasten(frmEditor::instanz()->txtNotiz, QStringLiteral("Notiz"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(PW::shell().NotizGeaendert, 1);
        auto kinder = [this] {
            QStringList n;
            for (QMdiSubWindow* s : m_mdi->mdiArea()->subWindowList())
                if (!s->isHidden() && s->widget()) n << s->widget()->objectName();
            n.sort();
            return n;
        };
        const QStringList vorher = kinder();
        QCOMPARE(vorher.size(), 3);   // the form picker, the quiz editor, the text editor

        DIALOG::leeren();
        for (PW::Antwortcode a : antworten) DIALOG::antworte(a);
        m_mdi->close();
        aufraeumen();
        QStringList titel;
        for (const auto& g : DIALOG::gezeigt())
            if (g.nr == QLatin1String("1111")) titel << g.titel;
        QCOMPARE(titel.size(), fragen);
        QCOMPARE(m_mdi->isVisible(), !schliesst);
        QCOMPARE(beendet, schliesst ? 1 : 0);
        if (schliesst) return;
        QCOMPARE(kinder(), vorher);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(PW::shell().NotizGeaendert, 1);
        QCOMPARE(text(frage(true, 1)), QStringLiteral("Frage eins"));
    }

    // The main window's close box with an unchanged form open: closing the form brings the
    // picker back, and that must not keep the main window open.
    void schliessfeldMitFormularUndListe()
    {
        int beendet = 0;
        SHELL::setzeBeendenFuerTests([&beendet] { ++beendet; });
        const auto zurueck = qScopeGuard([] { SHELL::setzeBeendenFuerTests({}); });
        QVERIFY(frmPWformulare::instanz());
        QVERIFY(neu(true));
        m_mdi->close();
        aufraeumen();
        QVERIFY(!frmPWFragen::instanz());
        QVERIFY(!m_mdi->isVisible());
        QCOMPARE(beendet, 1);
    }
};

QTEST_MAIN(TestHandbedienung)
#include "tst_handbedienung.moc"
