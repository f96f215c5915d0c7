// Which window lies on top and which child window is active, driven as a person drives the
// program on a desktop: keys and clicks through the display's keyboard and pointer, the
// stacking and the active window read from the window manager.
#include "testhilfen.h"
#include "core/zustand.h"
#include "files/dateilisten.h"
#include "files/frmAuswahl.h"
#include "files/frmEditor.h"
#include "files/frmPWformulare.h"
#include "forms/frmIni.h"
#include "forms/frmPWFragen.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "shell/dialogschicht.h"
#include "shell/frmBrowser.h"
#include "shell/frmHomepage.h"
#include "shell/frmMDI.h"
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using TESTHILFEN::aktivesFenster;
using TESTHILFEN::darueber;
using TESTHILFEN::klickAuf;
using TESTHILFEN::xdotool;

// The middle of a widget on the screen.
QPoint mitte(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

// The close button in the title bar of a child window, on the screen.
QPoint schliessknopf(QMdiSubWindow* s)
{
    QStyleOptionTitleBar o;
    o.initFrom(s);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = s->windowFlags();
    o.titleBarState = s->windowState();
    o.rect = QRect(0, 0, s->width(), s->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, s));
    return s->mapToGlobal(s->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, s).center());
}

// Whether the display shows a window where the program put it last.
bool amOrt(QWidget* w)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(w->winId())});
    if (!p.waitForFinished(60000)) return false;
    const QString info = QString::fromLatin1(p.readAllStandardOutput());
    auto wert = [&info](const char* name) {
        const qsizetype i = info.indexOf(QLatin1String(name));
        return i < 0 ? -1 : info.mid(i + qsizetype(qstrlen(name))).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
    };
    return QPoint(wert("Absolute upper-left X:"), wert("Absolute upper-left Y:")) == w->mapToGlobal(QPoint(0, 0));
}

// A place on the title bar of a child window, left of its buttons.
QPoint titel(QMdiSubWindow* s) { return s->mapToGlobal(QPoint(40, 6)); }

// The menus in the main window's bar, by their names.
QStringList menuleiste(frmMDI* w)
{
    QStringList n;
    for (QAction* a : w->menuBar()->actions()) n << a->objectName();
    return n;
}

// What every window that the program shows through its dialog layer said, title and text.
QString gezeigt()
{
    QStringList t;
    for (const auto& g : DIALOG::gezeigt()) t << g.titel + QLatin1String(": ") + g.text;
    return t.join(QLatin1String(" | "));
}

// The child windows whose closing hands the activation back.
struct Kind {
    const char* zeile;
    const char* fenster;
    bool ausDerListe;
};
constexpr Kind kKinder[] = {
    {"Spielregel", "Spielregel", false},
    {"Spielregel, Formular aus der Liste", "Spielregel", true},
    {"Texteditor", "Texteditor", false},
    {"Homepage", "Homepage", false},
    {"Moran", "Moran", false},
    {"Dalwick", "Dalwick", false},
    {"Fragen-Auswahl", "Fragen-Auswahl", false},
};
} // namespace

class TestFensterordnung : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    frmMDI* m_mdi = nullptr;

    static bool aufDemBildschirm() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

    // The main window as the program starts it, active, with the form picker in its area.
    void starten()
    {
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
        m_mdi = new frmMDI();
        m_mdi->resize(1280, 1000);
        m_mdi->move(0, 0);
        m_mdi->show();
        m_mdi->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_mdi));
        QTRY_VERIFY_WITH_TIMEOUT(aktivesFenster() == m_mdi->winId(), 30000);
        QVERIFY(frmPWformulare::instanz());
    }

    // A new quiz form with F2, or the form file RUNDE07.PWK opened from the picker's list with
    // a double click.
    void quizformular(bool ausDerListe, frmPWFragen*& f)
    {
        if (ausDerListe) {
            auto* liste = frmPWformulare::instanz()->filDateiliste;
            QTRY_VERIFY_WITH_TIMEOUT(!liste->findItems(QStringLiteral("RUNDE07.PWK"), Qt::MatchFixedString).isEmpty(), 30000);
            auto* eintrag = liste->findItems(QStringLiteral("RUNDE07.PWK"), Qt::MatchFixedString).first();
            const QPoint p = liste->viewport()->mapToGlobal(liste->visualItemRect(eintrag).center());
            xdotool(QStringLiteral("mousemove %1 %2 click --repeat 2 --delay 80 1").arg(p.x()).arg(p.y()));
        } else {
            DIALOG::antworte(PW::Antwortcode::Ja);
            xdotool(QStringLiteral("key F2"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(frmPWFragen::instanz() && frmPWFragen::instanz()->isVisible(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(DIALOG::offeneAntworten(), 0, 30000);
        f = frmPWFragen::instanz();
        QTRY_COMPARE_WITH_TIMEOUT(m_mdi->mdiArea()->activeSubWindow(), f->unterfenster(), 30000);
    }

    // A click into the quiz form's question box of field 30, which no other child window covers.
    void insFormular(frmPWFragen* f)
    {
        QPlainTextEdit* box = f->txtFrage(30);
        klickAuf(mitte(box->viewport()));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(box), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(m_mdi->mdiArea()->activeSubWindow(), f->unterfenster(), 30000);
    }

private slots:
    void initTestCase()
    {
        TESTHILFEN::programmordner(m_ordner.path(), {"/BITMAP/PW_NACHRICHT.bmp", "/REGEL/Pfiffwerk.pdf"});
        TESTHILFEN::schreibe(m_ordner.path() + QStringLiteral("/PFIFF/RUNDE07.PWK"), TESTHILFEN::fixture("RUNDE07.PWK"));
        KLANG::testbetrieb(true);
        BILDSCHIRM::Metriken m;
        m.breitePx = 1280;
        m.hoehePx = 1024;
        BILDSCHIRM::setzeFuerTests(m);
    }

    void cleanupTestCase() { BILDSCHIRM::reset(); }

    void init()
    {
        PW::resetAll();
        PW::shell().ProgrammPfad = m_ordner.path();
        QDir::setCurrent(m_ordner.path() + QStringLiteral("/PFIFF"));
    }

    void cleanup()
    {
        DIALOG::beiUnerwartet({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != m_mdi && w->isVisible() && w->objectName() != QLatin1String("weiteres")) w->close();
        if (m_mdi) TESTHILFEN::hauptfensterAbbauen(m_mdi);
        // No key stays down for the next case.
        if (aufDemBildschirm()) QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), QStringLiteral("ctrl")});
    }

    // A window that stays on top (the rule presets from the tool bar, the question selection,
    // and one more window of the program that keeps above the others), moved over the middle
    // of the screen; then, from a question box of the quiz editor, a modal window: the save
    // dialog (Strg+U), the printer set-up (Strg+E), the help notice (F1). The modal window
    // lies above the window that stays on top, a click on its title bar leaves it in front
    // and active, and once it is gone the other window is on top again.
    void modalesFensterObenauf_data()
    {
        QTest::addColumn<QString>("oben");
        QTest::addColumn<QString>("taste");
        QTest::addColumn<QByteArray>("modal");
        const struct {
            const char* name;
            const char* taste;
            const char* klasse;
        } modale[] = {{"Speichern unter", "ctrl+u", "frmDatei"},
                      {"Drucker einrichten", "ctrl+e", "QPrintDialog"},
                      {"Hilfe", "F1", "frmMeldung"}};
        for (const char* oben : {"Vorgaben", "Fragen-Auswahl", "weiteres Fenster"})
            for (const auto& m : modale)
                QTest::addRow("%s, %s", oben, m.name) << QString::fromLatin1(oben) << QString::fromLatin1(m.taste)
                                                     << QByteArray(m.klasse);
    }
    void modalesFensterObenauf()
    {
        if (!aufDemBildschirm()) QSKIP("Runs on a virtual screen with a window manager, started by aufEigenemBildschirm.");
        QFETCH(QString, oben);
        QFETCH(QString, taste);
        QFETCH(QByteArray, modal);
        starten();
        if (QTest::currentTestFailed()) return;
        frmPWFragen* f = nullptr;
        quizformular(false, f);
        if (QTest::currentTestFailed()) return;

        QWidget* fenster = nullptr;
        QScopedPointer<QWidget> weiteres;
        if (oben == QLatin1String("Vorgaben")) {
            klickAuf(mitte(m_mdi->control(QStringLiteral("cmdIni"))));
            QTRY_VERIFY_WITH_TIMEOUT(frmIni::instanz() && frmIni::instanz()->isVisible(), 30000);
            fenster = frmIni::instanz();
        } else if (oben == QLatin1String("Fragen-Auswahl")) {
            insFormular(f);
            xdotool(QStringLiteral("key F8"));
            QTRY_VERIFY_WITH_TIMEOUT(frmAuswahl::instanz() && frmAuswahl::instanz()->isVisible(), 30000);
            fenster = frmAuswahl::instanz();
        } else {
            weiteres.reset(new QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint));
            weiteres->setObjectName(QStringLiteral("weiteres"));
            weiteres->resize(400, 300);
            weiteres->show();
            weiteres->activateWindow();
            fenster = weiteres.get();
        }
        // The window has come up as the active one, for the window manager and the program,
        // before the user goes back to the form.
        QTRY_VERIFY_WITH_TIMEOUT(aktivesFenster() == fenster->winId() && QApplication::activeWindow() == fenster, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(darueber(fenster, m_mdi) && TESTHILFEN::immerOben(fenster), 30000);
        const QPoint bildmitte = QGuiApplication::primaryScreen()->geometry().center();
        fenster->move(bildmitte - QPoint(fenster->width() / 2, fenster->height() / 2));
        insFormular(f);
        if (QTest::currentTestFailed()) return;

        // Checked while the modal window is up, in its own event loop.
        bool unten = false, klickt = false, zu = false;
        QString stapel;
        TESTHILFEN::ModalesFenster m(
            [&](QWidget* w) {
                unten = QTest::qWaitFor([&] { return darueber(w, fenster) && darueber(w, m_mdi); }, 30000);
                stapel = QStringLiteral("%1; modal %2, oben %3, Hauptfenster %4")
                             .arg(TESTHILFEN::xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}).trimmed())
                             .arg(w->winId(), 0, 16)
                             .arg(fenster->winId(), 0, 16)
                             .arg(m_mdi->winId(), 0, 16);
                // The window that stays on top, moved under the modal window's title bar (the
                // top edge of a window without a frame), as where a user may have left it: the
                // click there is the modal window's.
                const QRect rahmen = w->frameGeometry();
                const QPoint leiste(rahmen.center().x(), rahmen.top() < w->geometry().top()
                                                             ? (rahmen.top() + w->geometry().top()) / 2
                                                             : rahmen.top() + 10);
                fenster->move(leiste - QPoint(fenster->width() / 2, 20));
                const bool verschoben = QTest::qWaitFor([&] { return amOrt(fenster); }, 30000);
                QVERIFY(verschoben);
                klickAuf(leiste);
                klickt = QTest::qWaitFor([&] { return aktivesFenster() == w->winId() && darueber(w, fenster); }, 30000)
                      && QApplication::activeModalWidget() == w;
                xdotool(QStringLiteral("key Escape"));
                zu = QTest::qWaitFor([w] { return !w->isVisible(); }, 30000);
            },
            [&modal](QWidget* w) { return QByteArray(w->metaObject()->className()) == modal; });
        DIALOG::echtZeigen(modal == "frmDatei" ? DIALOG::Art::Datei
                                               : modal == "frmMeldung" ? DIALOG::Art::Meldung : DIALOG::Art::Sonstig);
        xdotool(QStringLiteral("key ") + taste);
        QTRY_VERIFY_WITH_TIMEOUT(!m.klasse.isEmpty() && !QApplication::activeModalWidget(), 30000);
        QCOMPARE(m.klasse, modal);
        QVERIFY2(unten, qPrintable(stapel));
        QVERIFY(klickt);
        QVERIFY(zu);
        QVERIFY(!m.blieb);
        QTRY_VERIFY_WITH_TIMEOUT(darueber(fenster, m_mdi) && TESTHILFEN::immerOben(fenster), 30000);
    }

    // A quiz form (new, or opened from the picker's list) in front, after the picker had
    // been the active child window; another window opened from there and closed again as
    // the user closes it: the quiz form is the active child window again, the bar shows its
    // menus, and F4 asks to close the form, not to end the program.
    void vorigesKindWirdAktiv_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<bool>("ausDerListe");
        for (const Kind& k : kKinder) QTest::newRow(k.zeile) << QString::fromUtf8(k.fenster) << k.ausDerListe;
    }
    void vorigesKindWirdAktiv()
    {
        if (!aufDemBildschirm()) QSKIP("Runs on a virtual screen with a window manager, started by aufEigenemBildschirm.");
        QFETCH(QString, fenster);
        QFETCH(bool, ausDerListe);
        starten();
        if (QTest::currentTestFailed()) return;
        frmPWFragen* f = nullptr;
        quizformular(ausDerListe, f);
        if (QTest::currentTestFailed()) return;
        QStringList formularmenus;
        for (QMenu* m : f->menus()) formularmenus << m->menuAction()->objectName();
        QMdiSubWindow* liste = frmPWformulare::instanz()->unterfenster();
        klickAuf(titel(liste));
        QTRY_COMPARE_WITH_TIMEOUT(m_mdi->mdiArea()->activeSubWindow(), liste, 30000);
        insFormular(f);
        QCOMPARE(menuleiste(m_mdi), formularmenus);

        if (fenster == QLatin1String("Spielregel") || fenster == QLatin1String("Texteditor")) {
            const bool regel = fenster == QLatin1String("Spielregel");
            if (regel) klickAuf(mitte(m_mdi->control(QStringLiteral("cmdSpielregel"))));
            else xdotool(QStringLiteral("key F12"));
            QMdiSubWindow* kind = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((kind = regel ? (frmBrowser::instanz() ? frmBrowser::instanz()->unterfenster() : nullptr)
                                                   : (frmEditor::instanz() ? frmEditor::instanz()->unterfenster() : nullptr))
                                         && m_mdi->mdiArea()->activeSubWindow() == kind,
                                     30000);
            QPointer<QMdiSubWindow> weg(kind);
            klickAuf(schliessknopf(kind));
            QTRY_VERIFY_WITH_TIMEOUT(!weg, 30000);
        } else if (fenster == QLatin1String("Homepage") || fenster == QLatin1String("Fragen-Auswahl")) {
            QWidget* w = nullptr;
            if (fenster == QLatin1String("Homepage")) {
                klickAuf(mitte(m_mdi->control(QStringLiteral("cmdHomepage"))));
                QTRY_VERIFY_WITH_TIMEOUT((w = frmHomepage::instanz()) && w->isVisible(), 30000);
            } else {
                xdotool(QStringLiteral("key F8"));
                QTRY_VERIFY_WITH_TIMEOUT((w = frmAuswahl::instanz()) && w->isVisible(), 30000);
            }
            QTRY_VERIFY_WITH_TIMEOUT(aktivesFenster() == w->winId(), 30000);
            // Closed through the window manager, with its key for closing a window.
            QPointer<QWidget> weg(w);
            xdotool(QStringLiteral("key alt+F4"));
            QTRY_VERIFY_WITH_TIMEOUT(!weg || !weg->isVisible(), 30000);
        } else {
            // The initiator's or the programmer's notice, ended with Enter.
            bool kam = false;
            TESTHILFEN::ModalesFenster m([&](QWidget* w) {
                kam = true;
                xdotool(QStringLiteral("key Return"));
                const bool zu = QTest::qWaitFor([w] { return !w->isVisible(); }, 30000);
                QVERIFY(zu);
            });
            DIALOG::echtZeigen(DIALOG::Art::Nachricht);
            xdotool(fenster == QLatin1String("Moran") ? QStringLiteral("key F5") : QStringLiteral("key F6"));
            QTRY_VERIFY_WITH_TIMEOUT(kam && !QApplication::activeModalWidget(), 30000);
            QVERIFY(!m.blieb);
        }

        QTRY_VERIFY_WITH_TIMEOUT(aktivesFenster() == m_mdi->winId(), 30000);
        QVERIFY2(QTest::qWaitFor([&] { return m_mdi->mdiArea()->activeSubWindow() == f->unterfenster(); }, 30000),
                 qPrintable(m_mdi->mdiArea()->activeSubWindow() ? m_mdi->mdiArea()->activeSubWindow()->widget()->objectName()
                                                                : QStringLiteral("kein Kind aktiv")));
        QCOMPARE(menuleiste(m_mdi), formularmenus);
        // F4 asks to close the form; every question is cancelled.
        DIALOG::leeren();
        DIALOG::beiUnerwartet([](const DIALOG::Gezeigt&) {});
        xdotool(QStringLiteral("key F4"));
        QTRY_VERIFY_WITH_TIMEOUT(!DIALOG::gezeigt().isEmpty(), 30000);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QVERIFY2(DIALOG::zuletzt().titel.contains(QStringLiteral("Formular schließen")), qPrintable(gezeigt()));
        QVERIFY(frmPWFragen::instanz());
    }

    void aufEigenemBildschirm()
    {
        if (aufDemBildschirm()) QSKIP("Started from the offscreen run only.");
        QStringList faelle{QStringLiteral("modalesFensterObenauf")};
        for (const Kind& k : kKinder)
            if (qstrcmp(k.fenster, "Homepage") != 0)
                faelle << QStringLiteral("vorigesKindWirdAktiv:") + QString::fromUtf8(k.zeile);
        QByteArray ausgabe;
        int rc = TESTHILFEN::aufEigenemBildschirm(faelle, ausgabe, true);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) with a window manager (icewm) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);

        // The browser engine on a real display loads a GL driver and unloads it before the
        // process ends: what the driver keeps can no longer be named, so a leak check there
        // would only report the driver. The view's own leaks are checked offscreen.
        const QByteArray asan = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        rc = TESTHILFEN::aufEigenemBildschirm({QStringLiteral("vorigesKindWirdAktiv:Homepage")}, ausgabe, true);
        if (asan.isNull()) qunsetenv("ASAN_OPTIONS");
        else qputenv("ASAN_OPTIONS", asan);
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
    }
};

QTEST_MAIN(TestFensterordnung)
#include "tst_fensterordnung.moc"
