// The editors driven as a person drives them: clicks into the boxes, keys, the choosers'
// lists, the main window's buttons. Focus that moves after a choice, a "text before" that a
// save did not take afresh and a form picker that was closed show only this way.
#include "core/zustand.h"
#include "files/frmAuswahl.h"
#include "files/frmDatei.h"
#include "files/frmEditor.h"
#include "files/frmPWformulare.h"
#include "forms/frmIni.h"
#include "platform/richtextbox.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "platform/spinbutton.h"
#include "platform/steuerelemente.h"
#include "shell/dialogschicht.h"
#include "shell/frmInput.h"
#include "shell/frmMDI.h"
#include "shell/programmende.h"
#include "testhilfen.h"
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

using enum PW::Antwortcode;

using TESTHILFEN::aufraeumen;

void klicken(QWidget* w, QPoint wo = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, wo); }

// A click into a text box's text, at its first line.
void hineinklicken(QPlainTextEdit* box) { klicken(box->viewport(), QPoint(box->viewport()->width() - 4, 6)); }

using TESTHILFEN::waehlen;

QString text(const QPlainTextEdit* box) { return box->toPlainText(); }

// The test editor's header as it shows: title, subject, group.
QStringList testkopf()
{
    QStringList k;
    if (const frmWFFragen* t = frmWFFragen::instanz())
        k << t->pnlTitel->caption() << t->pnlFach->caption() << t->lblGruppe->text();
    return k;
}

// Title, subject and group, each chosen from its list as the user does; gives what they
// then show.
const QStringList& testkopfWaehlen(frmWFFragen* f)
{
    const struct {
        const char* knopf;
        const char* liste;
        int eintrag;
    } wahl[] = {{"cmdTitel", "cmbTitel", 3}, {"cmdFach", "cmbFach", 3}, {"cmdGruppe", "cmbGruppe", 1}};
    for (const auto& w : wahl) {
        klicken(f->findChild<QWidget*>(QLatin1String(w.knopf)));
        waehlen(f->findChild<QComboBox*>(QLatin1String(w.liste)), w.eintrag);
    }
    static const QStringList kopf{QStringLiteral(" Späherprüfung"), QStringLiteral(" RUVA-Geschichte"),
                                  QStringLiteral(" II")};
    return kopf;
}

// The `n` items that follow the section header `abschnitt` in a form file, without their
// quotes (the file is Windows-1252, which matches Latin-1 in the letters used here).
QStringList abschnitt(const QString& datei, const char* kopf, int n)
{
    const QStringList zeilen = QString::fromLatin1(TESTHILFEN::inhalt(datei)).split(QStringLiteral("\r\n"));
    const qsizetype i = zeilen.indexOf(QStringLiteral("\"%1\"").arg(QLatin1String(kopf)));
    if (i < 0) return {};
    QStringList werte;
    for (QString z : zeilen.mid(i + 1, n)) {
        if (z.startsWith(QLatin1Char('"')) && z.endsWith(QLatin1Char('"')) && z.size() >= 2) z = z.mid(1, z.size() - 2);
        werte << z;
    }
    return werte;
}

// Chooses an item of the active editor's "&Formular" menu with the keys: Alt+F, then down
// the list to each entry of `weg` (a submenu, then its item) and Return.
void formularmenue(const QStringList& weg)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    for (const QString& name : weg) {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* ziel = nullptr;
        for (QAction* a : m->actions())
            if (a->objectName() == name) ziel = a;
        QVERIFY2(ziel, qPrintable(name));
        for (int i = 0; i <= m->actions().size() && m->activeAction() != ziel; ++i) QTest::keyClick(m, Qt::Key_Down);
        QCOMPARE(m->activeAction(), ziel);
        QTest::keyClick(m, Qt::Key_Return);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Watches for the toolkit's drag, which runs an event loop of its own until the button is
// released or Escape is pressed, and which the test's next step would wait for: every drag
// that begins is counted and ended with Escape, as the user would end it. A drag that Escape
// does not end is cancelled after a long while and marked, so that it fails the test rather
// than blocking it.
class Zugwaechter : public QObject {
public:
    int zuege = 0;
    bool haengt = false;

    Zugwaechter() : m_basis(QThread::currentThread()->loopLevel())
    {
        connect(&m_takt, &QTimer::timeout, this, &Zugwaechter::schauen);
        m_takt.start(10);
    }

private:
    void schauen()
    {
        if (QThread::currentThread()->loopLevel() <= m_basis) {
            m_seit.invalidate();
            return;
        }
        if (!m_seit.isValid()) {
            ++zuege;
            m_seit.start();
        } else if (m_seit.elapsed() > 20000) {
            haengt = true;
            QDrag::cancel();
            return;
        }
        QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        if (w) QTest::keyClick(w, Qt::Key_Escape);
    }

    const int m_basis;
    QTimer m_takt;
    QElapsedTimer m_seit;
};

} // namespace

class TestHandbedienung : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    QString m_start;
    frmMDI* m_mdi = nullptr;

    QWidget* haupt(const QString& name) const { return m_mdi->control(name); }

    void aktiv()
    {
        m_mdi->activateWindow();
        QApplication::setActiveWindow(m_mdi);
        QVERIFY(QTest::qWaitForWindowActive(m_mdi));
    }

    // A new form through the main window's start button, answered Ja.
    QWidget* neu(bool quiz)
    {
        DIALOG::antworte(Ja);
        klicken(haupt(quiz ? QStringLiteral("cmdNeuPW") : QStringLiteral("cmdNeuWF")));
        aufraeumen();
        QCoreApplication::sendPostedEvents();   // the editor comes to the front once more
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

    // The item of the main window's menu bar (the frame's own menus or the active editor's)
    // that shows `taste`; nullptr when none or more than one does.
    QAction* menuepunkt(const QKeySequence& taste) const
    {
        QList<QAction*> punkte;
        const std::function<void(const QList<QAction*>&)> sammeln = [&](const QList<QAction*>& liste) {
            for (QAction* a : liste) {
                if (QMenu* m = a->menu()) sammeln(m->actions());
                else if (a->shortcuts().contains(taste)) punkte << a;
            }
        };
        sammeln(m_mdi->menuBar()->actions());
        return punkte.size() == 1 ? punkte.first() : nullptr;
    }

    static bool fensterOffen(const QString& name)
    {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == name && w->isVisible()) return true;
        return false;
    }

    // What a box holds: its text, a list box's choice.
    static QString inhalt(const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLineEdit*>(w)) return l->text();
        if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
        if (auto* c = qobject_cast<const QComboBox*>(w)) return QString::number(c->currentIndex()) + c->currentText();
        if (auto* v = qobject_cast<const QAbstractItemView*>(w)) return QString::number(v->currentIndex().row());
        return QStringLiteral("?");
    }

    // Opens the window (a new quiz or test form, the text editor, or the form picker that the
    // start shows) and puts the focus into its box `name` as a user does: "Mai 2024" typed
    // into a text box with the caret before "24"; a list box clicked open and closed with
    // Escape after a question was typed; the form picker's file list clicked beside its
    // entries.
    void tastenfeld(const QString& fenster, const QString& name, QWidget*& feld)
    {
        QWidget* w = nullptr;
        if (fenster == QLatin1String("quiz") || fenster == QLatin1String("test")) {
            w = neu(fenster == QLatin1String("quiz"));
        } else if (fenster == QLatin1String("editor")) {
            klicken(haupt(QStringLiteral("cmdEdit")));
            QTRY_VERIFY(frmEditor::instanz());
            w = frmEditor::instanz();
        } else {
            w = frmPWformulare::instanz();
        }
        QVERIFY(w);
        feld = w->findChild<QWidget*>(name);
        QVERIFY2(feld, qPrintable(name));
        if (auto* liste = qobject_cast<QComboBox*>(feld)) {
            // A question typed first: the form is changed, as with the text boxes below.
            hineinklicken(w->findChild<QPlainTextEdit*>(QStringLiteral("txtFrage(1)")));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mai 2024"));
            klicken(w->findChild<QWidget*>(name == QLatin1String("cmbWissen") ? QStringLiteral("pnlWissen(6)")
                                                                                : QStringLiteral("cmdGruppe")));
            QVERIFY(liste->isVisible());
            klicken(liste);
            QTRY_VERIFY(liste->view()->isVisible());
            QTest::keyClick(liste->view(), Qt::Key_Escape);
            QTRY_VERIFY(!liste->view()->isVisible());
        } else if (auto* v = qobject_cast<QAbstractItemView*>(feld)) {
            klicken(v->viewport(), QPoint(5, v->viewport()->height() - 5));
        } else {
            if (auto* p = qobject_cast<QPlainTextEdit*>(feld)) hineinklicken(p);
            else klicken(feld);
            QCOMPARE(QApplication::focusWidget(), feld);
            QTest::keyClicks(feld, QStringLiteral("Mai 2024"));
            QTest::keyClick(feld, Qt::Key_Left);
            QTest::keyClick(feld, Qt::Key_Left);
            QCOMPARE(inhalt(feld), QStringLiteral("Mai 2024"));
        }
        QTRY_COMPARE(QApplication::focusWidget(), feld);
    }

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

    // On a small screen the editor is larger than the main window's child area. The box
    // that Tab and Shift+Tab take the focus to is scrolled wholly into view: down to the test
    // sheet's last row and back, across the quiz board's columns and back.
    void tabRolltFeldInsBild_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QSize>("bildschirm");
        QTest::newRow("Test, 1024 x 768") << false << QSize(1024, 768);
        QTest::newRow("Quiz, 800 x 600") << true << QSize(800, 600);
    }
    void tabRolltFeldInsBild()
    {
        QFETCH(bool, quiz);
        QFETCH(QSize, bildschirm);
        BILDSCHIRM::Metriken m;
        m.breitePx = bildschirm.width();
        m.hoehePx = bildschirm.height();
        BILDSCHIRM::setzeFuerTests(m);
        const auto zurueck = qScopeGuard([] {
            BILDSCHIRM::Metriken gross;
            gross.breitePx = 1280;
            gross.hoehePx = 1024;
            BILDSCHIRM::setzeFuerTests(gross);
        });
        // The main window fills the screen above a task bar.
        m_mdi->resize(bildschirm - QSize(0, 30));
        QCoreApplication::processEvents();
        QWidget* editor = neu(quiz);
        QVERIFY(editor);
        const int letztes = quiz ? 30 : 10;
        QWidget* flaeche = m_mdi->mdiArea()->viewport();
        const auto imBild = [flaeche](QWidget* w) {
            return flaeche->rect().contains(QRect(w->mapTo(flaeche, QPoint(0, 0)), w->size()));
        };
        QVERIFY(!imBild(antwort(quiz, letztes)));

        hineinklicken(frage(quiz, 1));
        QCOMPARE(QApplication::focusWidget(), frage(quiz, 1));
        for (const auto& [taste, ziel] : {std::pair{Qt::NoModifier, antwort(quiz, letztes)},
                                          std::pair{Qt::ShiftModifier, static_cast<QPlainTextEdit*>(frage(quiz, 1))}}) {
            for (int i = 0; i < 200 && QApplication::focusWidget() != ziel; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, taste);
                QWidget* w = QApplication::focusWidget();
                QVERIFY(w);
                if (editor->isAncestorOf(w)) QVERIFY2(imBild(w), qPrintable(w->objectName()));
            }
            QCOMPARE(QApplication::focusWidget(), ziel);
        }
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

    // Text typed into two boxes, the second of them not left (tool-bar buttons and menu
    // items take no focus), then a command that clears and refills the fields from the tool
    // bar, the editor's menu, or the rule-presets dialog opened before: the typed text comes
    // back with the rest, the box is still the one being edited (no selection), a save with
    // the menu's key writes it, and leaving the box afterwards marks nothing as changed. A
    // click into another box between delete and insert leaves nothing to collect: the
    // emptied boxes are the command's, not the user's. The test form's last row, left or
    // still being edited, behaves as its first ones.
    void getipptesZaehlt_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QString>("vorher");        // a tool-bar button pressed before typing
        QTest::addColumn<QStringList>("schritte");  // tool-bar buttons, menu items ("m..."), "Feld 5"
        QTest::addColumn<QString>("erstes");        // the box typed into and left: "Frage 3"
        QTest::addColumn<QString>("zuletzt");       // the box typed into last, still being edited
        const QString f3 = QStringLiteral("Frage 3"), a3 = QStringLiteral("Antwort 3");
        QTest::newRow("Quiz, Werkzeugleiste") << true << "" << QStringList{"cmdPWFLoeschen", "cmdPWFLaden"} << f3 << a3;
        QTest::newRow("Quiz, Menü") << true << "" << QStringList{"mPWFragen(1)", "mPWFragen(2)"} << f3 << a3;
        QTest::newRow("Quiz, anderes Feld dazwischen")
            << true << "" << QStringList{"cmdPWFLoeschen", "Feld 5", "cmdPWFLaden"} << f3 << a3;
        QTest::newRow("Quiz, Spezialfelder einfügen") << true << "" << QStringList{"cmdPWSLaden"} << f3 << a3;
        QTest::newRow("Quiz, Optionsbox OK") << true << "cmdIni" << QStringList{"cmdEinOK"} << f3 << a3;
        QTest::newRow("Test, Werkzeugleiste") << false << "" << QStringList{"cmdWFALoeschen", "cmdWFALaden"} << f3 << a3;
        QTest::newRow("Test, Menü") << false << "" << QStringList{"mWFAntworten(1)", "mWFAntworten(2)"} << f3 << a3;
        QTest::newRow("Test, anderes Feld dazwischen")
            << false << "" << QStringList{"cmdWFALoeschen", "Feld 5", "cmdWFALaden"} << f3 << a3;
        QTest::newRow("Test, Frage in Zeile 10 in Arbeit, Werkzeugleiste")
            << false << "" << QStringList{"cmdWFFLoeschen", "cmdWFFLaden"} << "Antwort 10" << "Frage 10";
        QTest::newRow("Test, Frage in Zeile 10 in Arbeit, Menü")
            << false << "" << QStringList{"mWFFragen(1)", "mWFFragen(2)"} << "Antwort 10" << "Frage 10";
        QTest::newRow("Test, Frage in Zeile 10 verlassen, Menü")
            << false << "" << QStringList{"mWFFragen(1)", "mWFFragen(2)"} << "Frage 10" << "Frage 9";
    }
    void getipptesZaehlt()
    {
        QFETCH(bool, quiz);
        QFETCH(QString, vorher);
        QFETCH(QStringList, schritte);
        QFETCH(QString, erstes);
        QFETCH(QString, zuletzt);
        QWidget* editor = neu(quiz);
        QVERIFY(editor);
        if (!vorher.isEmpty()) {
            klicken(haupt(vorher));
            QTRY_VERIFY(frmIni::instanz() && frmIni::instanz()->isVisible());
            aktiv();
        }
        // "Frage 10": the box and its entry in the tables.
        const auto feldBox = [this, quiz](const QString& wo) {
            const int k = wo.section(QLatin1Char(' '), 1).toInt();
            return wo.startsWith(QLatin1String("Frage")) ? frage(quiz, k) : antwort(quiz, k);
        };
        const auto tabelle = [quiz](const QString& wo) {
            const int k = wo.section(QLatin1Char(' '), 1).toInt();
            const auto& F = PW::form();
            if (wo.startsWith(QLatin1String("Frage"))) return quiz ? F.PWFrage[k] : F.WFFrage[k];
            return quiz ? F.PWAntwort[k] : F.WFAntwort[k];
        };
        const QString erstText = QStringLiteral("Wie hoch ist der Turm?"), boxText = QStringLiteral("40 m");
        QPlainTextEdit* erste = feldBox(erstes);
        QPlainTextEdit* box = feldBox(zuletzt);
        hineinklicken(erste);
        QTest::keyClicks(QApplication::focusWidget(), erstText);
        hineinklicken(box);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, boxText);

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
        QCOMPARE(text(box), boxText);
        QCOMPARE(text(erste), erstText);
        QCOMPARE(tabelle(erstes), erstText);
        QCOMPARE(tabelle(zuletzt), boxText);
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
        QCOMPARE(tabelle(erstes), erstText);
        QCOMPARE(tabelle(zuletzt), boxText);
    }

    // ---- The test form's header -----------------------------------------------------------

    // Title, subject and group, each chosen from its list, are saved each in its own item and
    // show again, each in its own place, when the form is opened again.
    void testkopfKommtWieder()
    {
        auto* f = static_cast<frmWFFragen*>(neu(false));
        QVERIFY(f);
        const QStringList kopf = testkopfWaehlen(f);
        QCOMPARE(testkopf(), kopf);

        const QString datei = m_ordner.path() + QStringLiteral("/TEST/KOPF.PWK");
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
        DIALOG::antworte(OK);   // saved
        klicken(haupt(QStringLiteral("cmdDateiWF(4)")));
        // The header section's three items, then the subject again as the first item of the
        // rows' section.
        QCOMPARE(abschnitt(datei, "[WF-ALLGEMEINES]", 5), (kopf + QStringList{QStringLiteral("[WF-FRAGEN]"), kopf[1]}));

        klicken(haupt(QStringLiteral("cmdDateiWF(5)")));
        aufraeumen();
        QVERIFY(!frmWFFragen::instanz());
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
        klicken(haupt(QStringLiteral("cmdDateiWF(2)")));
        aufraeumen();
        QCOMPARE(testkopf(), kopf);
        QCOMPARE(PW::form().WFFach, kopf[1]);
    }

    // ---- Inserting leaves what the user set -------------------------------------------------

    // Number, date and duration typed (into a new form's empty boxes, or over those of a form
    // read), a question typed, an area chosen, the questions removed and inserted again from
    // the tool bar or from the editor's menu: the question comes back, and the header and
    // the area stay as typed and chosen, on screen and in the file saved afterwards.
    void einfuegenLaesstQuizkopf_data()
    {
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<bool>("menue");
        for (bool gelesen : {false, true}) {
            const char* art = gelesen ? "gelesen" : "neu";
            QTest::addRow("%s, Werkzeugleiste", art) << gelesen << false;
            QTest::addRow("%s, Menü", art) << gelesen << true;
        }
    }
    void einfuegenLaesstQuizkopf()
    {
        QFETCH(bool, gelesen);
        QFETCH(bool, menue);
        if (gelesen) {
            const QString datei = pfiff(QStringLiteral("RUNDE07.PWK"));
            TESTHILFEN::schreibe(datei, TESTHILFEN::fixture("RUNDE07.PWK"));
            DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
            klicken(haupt(QStringLiteral("cmdLaden")));
            aufraeumen();
            QVERIFY(frmPWFragen::instanz());
            QCOMPARE(frmPWFragen::instanz()->txtNr->text(), QStringLiteral("7"));
        } else {
            QVERIFY(neu(true));
        }
        auto* f = frmPWFragen::instanz();
        // In the file's order: number, date, duration.
        const QStringList kopf{QStringLiteral("17"), QStringLiteral("24.05.2026"), QStringLiteral("75 Min.")};
        const QList<QLineEdit*> boxen{f->txtNr, f->txtDatum, f->txtZeit};
        auto gezeigt = [&boxen] {
            QStringList k;
            for (const QLineEdit* b : boxen) k << b->text();
            return k;
        };
        for (int i = 0; i < 3; ++i) {
            klicken(boxen[i]);
            QCOMPARE(QApplication::focusWidget(), boxen[i]);
            QTest::keyClick(boxen[i], Qt::Key_A, Qt::ControlModifier);
            TESTHILFEN::tasten(boxen[i], kopf[i]);
        }
        QCOMPARE(gezeigt(), kopf);
        hineinklicken(frage(true, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        TESTHILFEN::tasten(QApplication::focusWidget(), QStringLiteral("Wer war zuerst da?"));
        // Chosen last: leaving the question box took the areas into the tables, the choice
        // after it is in the tables not yet.
        klicken(f->pnlWissen(1));
        waehlen(f->cmbWissen, 3);
        const QString wissen = f->cmbWissen->itemText(3);
        QVERIFY(!wissen.isEmpty());
        QCOMPARE(f->pnlWissen(1)->caption(), wissen);

        DIALOG::antworte(Ja);
        if (menue) formularmenue({QStringLiteral("mPWFormular(3)"), QStringLiteral("mPWFragen(1)")});
        else klicken(haupt(QStringLiteral("cmdPWFLoeschen")));
        QVERIFY(text(frage(true, 1)).isEmpty());
        if (menue) formularmenue({QStringLiteral("mPWFormular(3)"), QStringLiteral("mPWFragen(2)")});
        else klicken(haupt(QStringLiteral("cmdPWFLaden")));
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        QCOMPARE(text(frage(true, 1)), QStringLiteral("Wer war zuerst da?"));
        QCOMPARE(gezeigt(), kopf);
        QCOMPARE(f->pnlWissen(1)->caption(), wissen);

        const QString datei = pfiff(QStringLiteral("KOPF.PWK"));
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
        DIALOG::antworte(OK);   // saved
        klicken(haupt(QStringLiteral("cmdDateiPW(4)")));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        QCOMPARE(abschnitt(datei, "[ALLGEMEINES]", 3), kopf);
        // The first area, then the question of its first field.
        QCOMPARE(abschnitt(datei, "[FRAGEN]", 2), (QStringList{wissen, QStringLiteral("Wer war zuerst da?")}));
    }

    // Title, subject and group chosen, points set with the spinners (the last row's too),
    // then questions, answers and points each removed and inserted again from the tool bar
    // or the editor's menu: the header and the points stay as set, on screen and in the file
    // saved afterwards, and the questions and answers come back.
    void einfuegenLaesstTestkopf_data()
    {
        QTest::addColumn<bool>("menue");
        QTest::newRow("Werkzeugleiste") << false;
        QTest::newRow("Menü") << true;
    }
    void einfuegenLaesstTestkopf()
    {
        QFETCH(bool, menue);
        auto* f = static_cast<frmWFFragen*>(neu(false));
        QVERIFY(f);
        const QStringList kopf = testkopfWaehlen(f);
        QCOMPARE(testkopf(), kopf);
        hineinklicken(frage(false, 2));
        TESTHILFEN::tasten(QApplication::focusWidget(), QStringLiteral("Wie heißt der Knoten?"));
        hineinklicken(antwort(false, 2));
        TESTHILFEN::tasten(QApplication::focusWidget(), QStringLiteral("Palstek"));
        auto spin = [f](int r, bool hoch) {
            SpinButton* s = f->spnPunkte[r];
            QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, hoch ? 2 : s->height() - 3));
        };
        for (int i = 0; i < 3; ++i) spin(2, true);
        spin(10, false);
        auto punkte = [f] {
            return QStringList{f->pnlPunkte[2]->caption(), f->pnlPunkte[10]->caption(), f->pnlPunktkontrolle->caption()};
        };
        const QStringList gesetzt{QStringLiteral("3"), QStringLiteral("20"), QStringLiteral(" Gesamtpunkte : 23")};
        QCOMPARE(punkte(), gesetzt);

        const struct {
            const char* untermenue;
            const char* teil;     // menu items teil(1) and teil(2)
            const char* knopf;    // tool-bar buttons knopf + "Loeschen" and knopf + "Laden"
            bool punkte;
        } teile[] = {{"mWFFormular(3)", "mWFFragen", "cmdWFF", false},
                     {"mWFFormular(4)", "mWFAntworten", "cmdWFA", false},
                     {"mWFFormular(5)", "mWFPunkte", "cmdWFP", true}};
        for (const auto& t : teile) {
            for (const char* schritt : {"(1)", "(2)"}) {
                const bool loeschen = schritt[1] == '1';
                if (loeschen) DIALOG::antworte(Ja);
                if (menue)
                    formularmenue({QLatin1String(t.untermenue), QLatin1String(t.teil) + QLatin1String(schritt)});
                else
                    klicken(haupt(QLatin1String(t.knopf) + QLatin1String(loeschen ? "Loeschen" : "Laden")));
                QCOMPARE(DIALOG::offeneAntworten(), 0);
                QCOMPARE(testkopf(), kopf);
                if (!loeschen || !t.punkte) QCOMPARE(punkte(), gesetzt);
            }
        }
        QCOMPARE(text(frage(false, 2)), QStringLiteral("Wie heißt der Knoten?"));
        QCOMPARE(text(antwort(false, 2)), QStringLiteral("Palstek"));

        const QString datei = m_ordner.path() + QStringLiteral("/TEST/KOPF.PWK");
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, datei);
        DIALOG::antworte(OK);   // saved
        klicken(haupt(QStringLiteral("cmdDateiWF(4)")));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        QCOMPARE(abschnitt(datei, "[WF-ALLGEMEINES]", 3), kopf);
        // The subject, then question, answer and points of each row, then the total.
        const QStringList zeilen = abschnitt(datei, "[WF-FRAGEN]", 32);
        QCOMPARE(zeilen.value(0), kopf[1]);
        QCOMPARE(zeilen.value(4), QStringLiteral("Wie heißt der Knoten?"));
        QCOMPARE((QStringList{zeilen.value(6), zeilen.value(30), zeilen.value(31)}),
                 (QStringList{QStringLiteral("3"), QStringLiteral("20"), QStringLiteral("23")}));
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
        if (offen) QTRY_COMPARE(m_mdi->mdiArea()->activeSubWindow(), editor()->parentWidget());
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

    // ---- The toolkit's own text drag ---------------------------------------------------------

    // A press on a box's selected text, a move out of the box, Escape while the button is
    // held, the release: the press was an ordinary click (no drag of the text began, and the
    // move selected from the press on), and the next keys go into the box clicked next. With
    // Shift the press extends the selection from where it began, and the move carries it on;
    // on a question box the program's own question drag begins instead, Escape ends it,
    // nothing is dropped, the selection stays, and the program answers at once.
    void druckAufMarkiertenText_data()
    {
        QTest::addColumn<QString>("fenster");   // quiz, test, editor (the text editor)
        QTest::addColumn<bool>("antwortfeld");
        QTest::addColumn<bool>("umschalt");
        QTest::addColumn<QString>("gedrueckt");   // the selection once the button is down
        QTest::addColumn<QString>("markiert");    // and after the release
        QTest::newRow("Quiz, Frage") << "quiz" << false << false << "" << "eins";
        QTest::newRow("Quiz, Antwort") << "quiz" << true << false << "" << "eins";
        QTest::newRow("Quiz, Frage mit Umschalt") << "quiz" << false << true << "Frage ei" << "Frage ei";
        QTest::newRow("Quiz, Antwort mit Umschalt") << "quiz" << true << true << "Frage " << "Frage eins";
        QTest::newRow("Test, Frage") << "test" << false << false << "" << "eins";
        QTest::newRow("Test, Frage mit Umschalt") << "test" << false << true << "Frage ei" << "Frage ei";
        QTest::newRow("Test, Antwort mit Umschalt") << "test" << true << true << "Frage " << "Frage eins";
        QTest::newRow("Texteditor") << "editor" << false << false << "" << "eins";
        QTest::newRow("Texteditor mit Umschalt") << "editor" << false << true << "Frage " << "Frage eins";
    }
    void druckAufMarkiertenText()
    {
        QFETCH(QString, fenster);
        QFETCH(bool, antwortfeld);
        QFETCH(bool, umschalt);
        QFETCH(QString, gedrueckt);
        QFETCH(QString, markiert);
        const bool quiz = fenster != QLatin1String("test");
        const bool frageZiehen = umschalt && !antwortfeld && fenster != QLatin1String("editor");
        QVERIFY(neu(quiz));
        QPlainTextEdit* box = antwortfeld ? antwort(quiz, 3) : frage(quiz, 3);
        if (fenster == QLatin1String("editor")) {
            klicken(haupt(QStringLiteral("cmdEdit")));
            QTRY_VERIFY(frmEditor::instanz());
            box = frmEditor::instanz()->txtNotiz;
        }
        QPlainTextEdit* anderes = frage(quiz, 8);
        box->setPlainText(QStringLiteral("Frage eins"));
        hineinklicken(box);
        QCoreApplication::processEvents();   // the selection that coming into the box makes
        // All but the last two letters, from the start: the press below lies on it, and a
        // selection extended from its start differs from one begun at the press.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("Frage ei"));
        QCOMPARE(box->textCursor().anchor(), 0);

        // Pressed before "eins", moved out of the box past its right edge.
        QWidget* flaeche = box->viewport();
        QTextCursor vorEins(box->document());
        vorEins.setPosition(6);
        const QPoint druck = box->cursorRect(vorEins).center() + QPoint(1, 0);
        QCOMPARE(box->cursorForPosition(druck).position(), 6);
        const QPoint draussen(flaeche->width() + 30, flaeche->height() + 30);
        const Qt::KeyboardModifiers tasten = umschalt ? Qt::ShiftModifier : Qt::NoModifier;
        Zugwaechter waechter;
        QTest::mousePress(flaeche, Qt::LeftButton, tasten, druck);
        QCOMPARE(box->textCursor().selectedText(), gedrueckt);
        QTest::mouseMove(flaeche, draussen);
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::mouseRelease(flaeche, Qt::LeftButton, tasten, draussen);
        // A drag that begins again by itself does so within the box's scroll timer (100 ms).
        TESTHILFEN::timerRunden(100, 4);
        QVERIFY(!waechter.haengt);
        QVERIFY2(waechter.zuege <= (frageZiehen ? 1 : 0), qPrintable(QStringLiteral("%1 drags").arg(waechter.zuege)));
        QCOMPARE(text(box), QStringLiteral("Frage eins"));
        QCOMPARE(box->textCursor().selectedText(), markiert);

        hineinklicken(anderes);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QCOMPARE(text(anderes), QStringLiteral("abc"));
        QCOMPARE(text(box), QStringLiteral("Frage eins"));
    }

    // Text dragged in from elsewhere (another program) is taken by no box that no drag ends
    // on: the answer and header boxes of the quiz editor, the text editor, the file dialog's
    // name box and the input window's box keep their text, and a question box takes only the
    // program's own question drag. A plain text box of another window, which takes such
    // drops, shows that the drag did arrive.
    void fremderTextBleibtDraussen()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("The offscreen platform ends every drag at once; the run on a display of its own carries it.");
        QVERIFY(neu(true));
        klicken(haupt(QStringLiteral("cmdEdit")));
        QTRY_VERIFY(frmEditor::instanz());
        auto* q = frmPWFragen::instanz();
        QWidget quelle;
        quelle.setGeometry(0, 900, 60, 40);
        quelle.show();
        QPlainTextEdit gegenprobe;
        gegenprobe.setGeometry(100, 900, 200, 60);
        gegenprobe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&gegenprobe));
        // The two modal windows, each shown when its turn comes.
        frmDatei dateidialog;
        dateidialog.anfrageEinrichten(DATEI::Dateianfrage::FormularSpeichernUnter);
        // The input window's picture, from the program folder.
        QVERIFY(QDir(m_ordner.path()).mkpath(QStringLiteral("BITMAP")));
        const QString bild = QStringLiteral("/BITMAP/PW_INPUT.bmp");
        QVERIFY(QFile::exists(m_ordner.path() + bild)
                || QFile::copy(QStringLiteral(PW_PROGRAM_DIR) + bild, m_ordner.path() + bild));
        frmInput* eingabe = frmInput::holen();
        eingabe->vorbereiten(3, QStringLiteral("Neuer Ordner"), QStringLiteral("Name ?"), QString());
        const auto eingabeWeg = qScopeGuard([] { delete frmInput::instanz(); });
        const QList<std::pair<QWidget*, QWidget*>> ziele{
            {&gegenprobe, nullptr}, {q->txtFrage(3), nullptr}, {q->txtAntwort(3), nullptr}, {q->txtNr, nullptr},
            {frmEditor::instanz()->txtNotiz, nullptr},
            {dateidialog.findChild<QLineEdit*>(QStringLiteral("txtDateiname")), &dateidialog},
            {eingabe->txtInput, eingabe}};
        auto inhalt = [](QWidget* w) {
            if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
            return qobject_cast<QLineEdit*>(w)->text();
        };
        for (const auto& [ziel, fenster] : ziele) {
            QVERIFY(ziel);
            if (fenster) {
                fenster->show();
                QVERIFY(QTest::qWaitForWindowExposed(fenster));
            }
            const auto schliessen = qScopeGuard([fenster] {
                if (fenster) fenster->hide();
            });
            klicken(ziel);   // its window comes to the front
            auto* s = qobject_cast<QAbstractScrollArea*>(ziel);
            QWidget* flaeche = s ? s->viewport() : ziel;
            const QPoint mitte = flaeche->rect().center();
            QCOMPARE(QApplication::widgetAt(flaeche->mapToGlobal(mitte)), flaeche);
            int schritt = 0;
            QTimer takt;
            connect(&takt, &QTimer::timeout, this, [&] {
                ++schritt;
                if (schritt == 2) {
                    QCursor::setPos(flaeche->mapToGlobal(mitte));
                    QTest::mouseMove(flaeche, mitte);
                } else if (schritt == 4) {
                    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, mitte);
                } else if (schritt > 300) {
                    QDrag::cancel();
                }
            });
            takt.start(30);
            QTest::mousePress(&quelle, Qt::LeftButton);
            auto* zug = new QDrag(&quelle);
            auto* daten = new QMimeData;
            daten->setText(QStringLiteral("fremd"));
            zug->setMimeData(daten);
            zug->exec(Qt::CopyAction | Qt::MoveAction);
            takt.stop();
            // The next drag begins once this one is gone.
            QCoreApplication::processEvents();
            aufraeumen();
            QVERIFY(schritt >= 4 && schritt < 300);
            const QString erwartet = ziel == &gegenprobe ? QStringLiteral("fremd") : QString();
            QCOMPARE(ziel->objectName() + QLatin1Char(':') + inhalt(ziel), ziel->objectName() + QLatin1Char(':') + erwartet);
        }
    }

    // The two cases above and the menu keys below once more on a display of its own, where a
    // drag runs its own loop and a drop travels between windows, and where the text boxes
    // have the keys of a Linux desktop (Ctrl+U deletes the line, Ctrl+E goes to its end ...).
    void aufEigenemBildschirm()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("Started from the offscreen run only.");
        QByteArray ausgabe;
        const int rc = TESTHILFEN::aufEigenemBildschirm({QStringLiteral("druckAufMarkiertenText"),
                                                         QStringLiteral("fremderTextBleibtDraussen"),
                                                         QStringLiteral("menuetasten"), QStringLiteral("eigeneTasten")},
                                                        ausgabe);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
    }

    // ---- Alt chords --------------------------------------------------------------------------

    // A key with Alt that no menu takes types nothing in any box (the quiz editor's question,
    // answer and header boxes, the text editor); the characters of AltGr, which come as a key
    // of the third level or as Ctrl+Alt, are typed; a menu key opens its menu.
    void altTasten_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<int>("umschalter");
        QTest::addColumn<bool>("getippt");
        QTest::addColumn<bool>("menue");
        const int ALT = Qt::AltModifier, GR = Qt::GroupSwitchModifier;
        QTest::newRow("Alt+X") << int(Qt::Key_X) << "x" << ALT << false << false;
        QTest::newRow("Alt+Umschalt+X") << int(Qt::Key_X) << "X" << (ALT | int(Qt::ShiftModifier)) << false << false;
        QTest::newRow("Alt+7") << int(Qt::Key_7) << "7" << ALT << false << false;
        QTest::newRow("AltGr+Q: @") << int(Qt::Key_At) << "@" << GR << true << false;
        QTest::newRow("AltGr+E: Euro") << 0x20ac << "\u20ac" << GR << true << false;
        QTest::newRow("AltGr+7: {") << int(Qt::Key_BraceLeft) << "{" << GR << true << false;
        QTest::newRow("AltGr+Plus: ~") << int(Qt::Key_AsciiTilde) << "~" << GR << true << false;
        QTest::newRow("AltGr als Strg+Alt: @") << int(Qt::Key_Q) << "@" << (ALT | int(Qt::ControlModifier)) << true << false;
        QTest::newRow("ohne Alt") << int(Qt::Key_X) << "x" << 0 << true << false;
        QTest::newRow("Alt+D: Datei") << int(Qt::Key_D) << "d" << ALT << false << true;
    }
    void altTasten()
    {
        QFETCH(int, taste);
        QFETCH(QString, zeichen);
        QFETCH(int, umschalter);
        QFETCH(bool, getippt);
        QFETCH(bool, menue);
        QVERIFY(neu(true));
        klicken(haupt(QStringLiteral("cmdEdit")));
        QTRY_VERIFY(frmEditor::instanz());
        auto* q = frmPWFragen::instanz();
        for (QWidget* box : QList<QWidget*>{q->txtFrage(1), q->txtAntwort(1), q->txtNr, frmEditor::instanz()->txtNotiz}) {
            auto* zeilen = qobject_cast<QPlainTextEdit*>(box);
            auto* zeile = qobject_cast<QLineEdit*>(box);
            if (zeilen) zeilen->setPlainText(QStringLiteral("Frage eins"));
            else zeile->setText(QStringLiteral("Frage eins"));
            if (zeilen) hineinklicken(zeilen);
            else klicken(zeile);
            QCOMPARE(QApplication::focusWidget(), box);
            QCoreApplication::processEvents();   // the selection that coming into the box makes
            QTest::keyClick(box, Qt::Key_End);
            QTest::sendKeyEvent(QTest::Press, box, Qt::Key(taste), zeichen, Qt::KeyboardModifiers(umschalter));
            QTest::sendKeyEvent(QTest::Release, box, Qt::Key(taste), zeichen, Qt::KeyboardModifiers(umschalter));
            if (menue) {
                QTRY_VERIFY2(QApplication::activePopupWidget(), qPrintable(box->objectName()));
                auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(m);
                QCOMPARE(m->title(), QStringLiteral("&Datei"));
                QTest::keyClick(m, Qt::Key_Escape);
                QTRY_VERIFY(!QApplication::activePopupWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QTRY_COMPARE(QApplication::focusWidget(), box);
                // The offscreen platform reports the menu's activation only after the menu
                // closed; the main window stays the active one, as on a desktop.
                QCoreApplication::processEvents();
                aktiv();
            }
            const QString erwartet = QStringLiteral("Frage eins") + (getippt ? zeichen : QString());
            QCOMPARE(zeilen ? zeilen->toPlainText() : zeile->text(), erwartet);
        }
    }

    // ---- Menu keys -----------------------------------------------------------------------

    // Every key that the menus of a window show, pressed in each kind of box of that window
    // (one-line, many-line and list boxes; the text editor and the form picker show the main
    // window's menus): the menu item runs once, what it opens or asks appears, and the box
    // keeps its text. A box of a Linux desktop keeps Ctrl+U, Ctrl+E and others for itself;
    // the run on a display of its own (above) has those keys.
    void menuetasten_data()
    {
        QTest::addColumn<QString>("fenster");   // quiz, test, editor (the text editor), liste (the form picker)
        QTest::addColumn<QString>("box");
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<QString>("zeigt");     // a window's name, or words of the title or text of a dialog

        struct Befehl {
            QKeySequence taste;
            const char* zeigt;
        };
        const auto strg = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
        const QList<Befehl> gemeinsam{{strg(Qt::Key_F), "Auswertung speichern !"},
                                      {strg(Qt::Key_S), "Speichern unter ..."},
                                      {strg(Qt::Key_U), "Speichern unter ..."},
                                      {Qt::Key_F4, "Formular schließen"},
                                      {Qt::Key_F8, "frmAuswahl"},
                                      {Qt::Key_F5, "Aufbau der Pfiffwerk!-Datenbank"},
                                      {Qt::Key_F6, "Programm-Design"},
                                      {Qt::Key_F12, "frmEditor"},
                                      {Qt::Key_F1, "Hilfesystem"}};
        const QList<Befehl> quiz = QList<Befehl>{{Qt::Key_F2, "Neues Pfiffwerk-Formular"},
                                                 {strg(Qt::Key_D), "Papiergröße"},
                                                 {strg(Qt::Key_L), "Papiergröße"},
                                                 {strg(Qt::Key_E), "Drucker einrichten"}}
                                   + gemeinsam;
        const QList<Befehl> test = QList<Befehl>{{Qt::Key_F3, "Neues Test-Formular"}, {strg(Qt::Key_D), "Kein Drucker"}} + gemeinsam;
        const auto haupt = [](const char* ende) {
            return QList<Befehl>{{Qt::Key_F2, "Neues Pfiffwerk-Formular"},
                                 {Qt::Key_F3, "Neues Test-Formular"},
                                 {Qt::Key_F4, ende},
                                 {Qt::Key_F8, "frmAuswahl"},
                                 {Qt::Key_F7, "frmPWformulare"},
                                 {Qt::Key_F5, "Aufbau der Pfiffwerk!-Datenbank"},
                                 {Qt::Key_F6, "Programm-Design"},
                                 {Qt::Key_F12, "frmEditor"},
                                 {Qt::Key_F1, "Hilfesystem"}};
        };
        const struct {
            const char* fenster;
            QStringList boxen;
            QList<Befehl> befehle;
        } fenster[] = {{"quiz", {"txtDatum", "txtFrage(30)", "cmbWissen"}, quiz},
                       {"test", {"txtAntwort(10)", "cmbGruppe"}, test},
                       // The program's end asks first for the typed text, then for the settings.
                       {"editor", {"txtNotiz"}, haupt("Text speichern !")},
                       {"liste", {"filDateiliste"}, haupt("Ini-Datei speichern")}};
        for (const auto& f : fenster)
            for (const QString& box : f.boxen)
                for (const Befehl& b : f.befehle)
                    QTest::addRow("%s, %s, %s", f.fenster, qPrintable(box), qPrintable(b.taste.toString()))
                        << QString::fromLatin1(f.fenster) << box << b.taste << QString::fromUtf8(b.zeigt);
    }
    void menuetasten()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, box);
        QFETCH(QKeySequence, taste);
        QFETCH(QString, zeigt);
        // Every window the command shows is recorded and cancelled.
        QList<DIALOG::Gezeigt> gezeigt;
        DIALOG::beiUnerwartet([&gezeigt](const DIALOG::Gezeigt& g) {
            gezeigt << g;
            if (gezeigt.size() > 5) qFatal("Fenster ohne Ende: %s", qPrintable(g.titel + QLatin1Char(' ') + g.text));
        });
        const auto zu = qScopeGuard([] {
            DIALOG::beiUnerwartet({});
            if (auto* w = frmAuswahl::instanz()) w->close();
        });
        QWidget* feld = nullptr;
        tastenfeld(fenster, box, feld);
        if (QTest::currentTestFailed()) return;
        const QString vorher = inhalt(feld);
        QAction* punkt = menuepunkt(taste);
        QVERIFY(punkt);
        int gewaehlt = 0;
        connect(punkt, &QAction::triggered, this, [&gewaehlt] { ++gewaehlt; });
        gezeigt.clear();

        QTest::keyClick(feld, taste[0].key(), taste[0].keyboardModifiers());
        QCOMPARE(gewaehlt, 1);
        if (zeigt.startsWith(QLatin1String("frm"))) {
            QTRY_VERIFY(fensterOffen(zeigt));
        } else {
            QStringList texte;
            for (const auto& g : gezeigt) texte << g.titel + QLatin1Char('\n') + g.text;
            QVERIFY2(!texte.filter(zeigt).isEmpty(), qPrintable(texte.join(QLatin1String(" | "))));
        }
        QCOMPARE(inhalt(feld), vorher);
    }

    // Keys that no menu shows keep their work in the box: cut and paste, deleting the word
    // before the caret. A menu key whose item is greyed or hidden is the box's own again: the
    // item cannot be chosen, and the box does with the key what a box does whose window has
    // no menus (on a Linux desktop Ctrl+U deletes the line, elsewhere nothing happens).
    void eigeneTasten_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("gesperrt");     // "Speichern &unter" made unavailable first: "aus" greyed, "weg" hidden
        QTest::addColumn<QKeySequence>("tasten");
        QTest::addColumn<QString>("danach");       // empty: what the box without menus does
        const QKeySequence ausschneiden(QStringLiteral("Shift+Home, Ctrl+X, End, Ctrl+V"));
        const QKeySequence wortWeg(QStringLiteral("Ctrl+Backspace"));
        for (const auto& [fenster, box] : {std::pair{"quiz", "txtDatum"}, {"quiz", "txtFrage(30)"}, {"editor", "txtNotiz"}}) {
            QTest::addRow("%s, ausschneiden und einfügen", box) << fenster << box << "" << ausschneiden << "24Mai 20";
            QTest::addRow("%s, Wort löschen", box) << fenster << box << "" << wortWeg << "Mai 24";
        }
        QTest::newRow("txtDatum, Speichern unter gesperrt") << "quiz" << "txtDatum" << "aus" << QKeySequence(Qt::CTRL | Qt::Key_U) << "";
        QTest::newRow("txtDatum, Speichern unter versteckt") << "quiz" << "txtDatum" << "weg" << QKeySequence(Qt::CTRL | Qt::Key_U) << "";
    }
    void eigeneTasten()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, box);
        QFETCH(QString, gesperrt);
        QFETCH(QKeySequence, tasten);
        QFETCH(QString, danach);
        QWidget* feld = nullptr;
        tastenfeld(fenster, box, feld);
        if (QTest::currentTestFailed()) return;
        int gewaehlt = 0;
        if (!gesperrt.isEmpty()) {
            QAction* punkt = menuepunkt(tasten);
            QVERIFY(punkt);
            connect(punkt, &QAction::triggered, this, [&gewaehlt] { ++gewaehlt; });
            if (gesperrt == QLatin1String("aus")) punkt->setEnabled(false);
            else punkt->setVisible(false);
        }
        if (danach.isEmpty()) {
            // A box of the same kind in a window of its own (the item can no longer run).
            QLineEdit gegenprobe(inhalt(feld));
            gegenprobe.setCursorPosition(6);
            for (int i = 0; i < tasten.count(); ++i) QTest::keyClick(&gegenprobe, tasten[i].key(), tasten[i].keyboardModifiers());
            danach = gegenprobe.text();
        }
        DIALOG::leeren();
        for (int i = 0; i < tasten.count(); ++i) QTest::keyClick(feld, tasten[i].key(), tasten[i].keyboardModifiers());
        QCOMPARE(inhalt(feld), danach);
        QCOMPARE(gewaehlt, 0);
        QCOMPARE(DIALOG::gezeigt().size(), 0);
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
