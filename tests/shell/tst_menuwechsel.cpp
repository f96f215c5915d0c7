#include "testhilfen.h"
#include "core/zustand.h"
#include "files/frmEditor.h"
#include "files/frmPWformulare.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "platform/richtextbox.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/menuwechsel.h"
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestMenuwechsel : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    static QStringList titel(QMainWindow* w)
    {
        QStringList t;
        for (QAction* a : w->menuBar()->actions()) t << a->text();
        return t;
    }

    // The menus in the bar by their names: an editor's menus and the frame's share titles.
    static QStringList namen(QMainWindow* w)
    {
        QStringList n;
        for (QAction* a : w->menuBar()->actions()) n << a->objectName();
        return n;
    }
    static QStringList namen(const QList<QMenu*>& menus)
    {
        QStringList n;
        for (QMenu* m : menus) n << m->menuAction()->objectName();
        return n;
    }

    // A click on a child window's title bar, which brings it to the front.
    static void titelKlicken(QMdiSubWindow* s)
    {
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() / 2, 6));
    }

private slots:
    void initTestCase()
    {
        // The message window's picture: the window comes for real.
        TESTHILFEN::programmordner(m_ordner.path(), {"/BITMAP/PW_NACHRICHT.bmp"});
        KLANG::testbetrieb(true);
        BILDSCHIRM::Metriken m;
        m.breitePx = 1280;
        m.hoehePx = 1024;
        BILDSCHIRM::setzeFuerTests(m);
    }

    void cleanupTestCase() { BILDSCHIRM::reset(); }

    // The bar follows the active child: its own menus for a child that brought some, the
    // frame's for any other child, and the frame's again when the child closes.
    void folgtDemAktivenKind()
    {
        QMainWindow frame;
        auto* area = new QMdiArea(&frame);
        frame.setCentralWidget(area);
        frame.menuBar()->addMenu(QStringLiteral("&Datei"));
        frame.menuBar()->addMenu(QStringLiteral("&Ansicht"));
        frame.show();

        auto* editor = new QWidget;
        QPointer<QMdiSubWindow> sub = area->addSubWindow(editor);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        auto* eins = new QMenu(QStringLiteral("&Formular"), editor);
        auto* zwei = new QMenu(QStringLiteral("&Hilfe"), editor);
        QAction* f4 = eins->addAction(QStringLiteral("&schließen"));
        f4->setShortcut(QKeySequence(Qt::Key_F4));
        MENUWECHSEL::anmelden(sub, {eins, zwei});
        auto* andere = area->addSubWindow(new QWidget);
        sub->show();
        andere->show();

        area->setActiveSubWindow(sub);
        QCOMPARE(titel(&frame), (QStringList{"&Formular", "&Hilfe"}));
        area->setActiveSubWindow(andere);
        QCOMPARE(titel(&frame), (QStringList{"&Datei", "&Ansicht"}));
        area->setActiveSubWindow(sub);
        area->setActiveSubWindow(sub);
        QCOMPARE(titel(&frame), (QStringList{"&Formular", "&Hilfe"}));

        // Registering again replaces the menus.
        MENUWECHSEL::anmelden(sub, {zwei});
        QCOMPARE(titel(&frame), (QStringList{"&Hilfe"}));

        sub->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!sub);
        QCOMPARE(titel(&frame), (QStringList{"&Datei", "&Ansicht"}));
        // The frame's own entries were taken off, never deleted.
        QCOMPARE(frame.menuBar()->actions().at(0)->menu()->title(), QStringLiteral("&Datei"));
    }

    // The program's own frame with the quiz editor, the test editor or the text editor in
    // front: while the message window that F5 brings is up, also while another program has
    // the activation, and after the message is gone, the bar shows that editor's menus (the
    // frame's own for the text editor, which has none); a click on another child window's
    // title bar then changes them. On a desktop of its own (see unterDerMeldungAufEigenemBildschirm),
    // where the windows' activation is real: the child area reports that none of its windows
    // is active only once the program has lost the activation, and the bar is read then.
    void bleibtUnterDerMeldung_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("Quiz-Editor") << "quiz";
        QTest::newRow("Test-Editor") << "test";
        QTest::newRow("Texteditor") << "text";
    }
    void bleibtUnterDerMeldung()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Runs on a virtual screen with a window manager, started by unterDerMeldungAufEigenemBildschirm.");
        QFETCH(QString, editor);
        PW::resetAll();
        PW::shell().ProgrammPfad = m_ordner.path();
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
        auto* mdi = new frmMDI();
        const auto abbauen = qScopeGuard([&mdi] { TESTHILFEN::hauptfensterAbbauen(mdi); });
        mdi->resize(1280, 1000);
        mdi->show();
        mdi->activateWindow();
        QApplication::setActiveWindow(mdi);
        QVERIFY(QTest::qWaitForWindowActive(mdi));
        const QStringList eigene = namen(mdi);

        // A new form of its kind through the main window's button; the text editor comes
        // over a quiz form.
        const bool quiz = editor != QLatin1String("test");
        DIALOG::antworte(PW::Antwortcode::Ja);
        QTest::mouseClick(mdi->control(quiz ? QStringLiteral("cmdNeuPW") : QStringLiteral("cmdNeuWF")), Qt::LeftButton);
        TESTHILFEN::aufraeumen();
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        // The new form's editor comes to the front once more after the click's own events.
        QCoreApplication::sendPostedEvents();
        QWidget* formular = quiz ? static_cast<QWidget*>(frmPWFragen::instanz()) : frmWFFragen::instanz();
        QVERIFY(formular);
        const QStringList formularMenus = namen(quiz ? frmPWFragen::instanz()->menus() : frmWFFragen::instanz()->menus());
        QWidget* vorne = formular;
        QStringList erwartet = formularMenus;
        QWidget* box = quiz ? static_cast<QWidget*>(frmPWFragen::instanz()->txtFrage(1)) : frmWFFragen::instanz()->txtFrage[1];
        if (editor == QLatin1String("text")) {
            QTest::mouseClick(mdi->control(QStringLiteral("cmdEdit")), Qt::LeftButton);
            QTRY_VERIFY(frmEditor::instanz());
            vorne = frmEditor::instanz();
            erwartet = eigene;
            box = frmEditor::instanz()->txtNotiz;
        }
        QMdiArea* area = mdi->mdiArea();
        auto* kind = qobject_cast<QMdiSubWindow*>(vorne->parentWidget());
        QVERIFY(kind);
        QTRY_COMPARE(area->activeSubWindow(), kind);
        QCOMPARE(namen(mdi), erwartet);
        QVERIFY(erwartet != formularMenus || erwartet != eigene);

        auto* flaeche = qobject_cast<QAbstractScrollArea*>(box)->viewport();
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(flaeche->width() - 4, 6));
        QTRY_COMPARE(QApplication::focusWidget(), box);

        // While the message is up, another program takes the activation, as when the user
        // looks something up there: the child area then reports that none of its windows is
        // active, and the bar is read once it has.
        QStringList waehrend, daneben;
        bool keinesAktiv = false;
        const auto bericht = connect(area, &QMdiArea::subWindowActivated, mdi, [&](QMdiSubWindow* s) {
            if (!s) keinesAktiv = true;
        });
        TESTHILFEN::ModalesFenster meldung([&](QWidget* w) {
            waehrend = namen(mdi);
            QProcess anderes;
            anderes.start(QStringLiteral("xmessage"), {QStringLiteral("ein anderes Programm")});
            QVERIFY2(anderes.waitForStarted(60000), "no xmessage: scripts/setup installs it");
            const bool verloren = QTest::qWaitFor([&] { return keinesAktiv; }, 60000);
            daneben = namen(mdi);
            anderes.kill();
            anderes.waitForFinished();
            QVERIFY2(verloren, "the program kept the activation");
            // The window manager gives the activation back to the message.
            QVERIFY(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 60000));
            TESTHILFEN::ModalesFenster::beenden(w, QStringLiteral("escape"));
        });
        DIALOG::leeren();
        DIALOG::echtZeigen(DIALOG::Art::Nachricht);
        QTest::keyClick(box, Qt::Key_F5);   // "&Moran" in the bar's Info menu
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Nachricht);
        QCOMPARE(meldung.klasse, QByteArray("frmNachricht"));
        QVERIFY(!meldung.blieb);
        disconnect(bericht);
        QCOMPARE(waehrend, erwartet);
        QCOMPARE(daneben, erwartet);

        // The frame is active again, as the window manager makes it, and the editor is its
        // active child once more.
        QVERIFY(QTest::qWaitForWindowActive(mdi));
        QTRY_COMPARE(area->activeSubWindow(), kind);
        QCOMPARE(namen(mdi), erwartet);

        // Another child window brought to the front: the picker, which has no menus, or the
        // quiz editor behind the text editor.
        QMdiSubWindow* andere = editor == QLatin1String("text") ? qobject_cast<QMdiSubWindow*>(formular->parentWidget())
                                                               : qobject_cast<QMdiSubWindow*>(frmPWformulare::instanz()->parentWidget());
        QVERIFY(andere && andere != kind);
        titelKlicken(andere);
        QTRY_COMPARE(area->activeSubWindow(), andere);
        QCOMPARE(namen(mdi), editor == QLatin1String("text") ? formularMenus : eigene);
    }

    void unterDerMeldungAufEigenemBildschirm()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("Started from the offscreen run only.");
        QByteArray ausgabe;
        const int rc = TESTHILFEN::aufEigenemBildschirm({QStringLiteral("bleibtUnterDerMeldung")}, ausgabe, true);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) with a window manager (icewm) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
    }
};

QTEST_MAIN(TestMenuwechsel)
#include "tst_menuwechsel.moc"
