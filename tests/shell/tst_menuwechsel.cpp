#include "shell/menuwechsel.h"
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

class TestMenuwechsel : public QObject {
    Q_OBJECT

    static QStringList titel(QMainWindow* w)
    {
        QStringList t;
        for (QAction* a : w->menuBar()->actions()) t << a->text();
        return t;
    }

private slots:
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
};

QTEST_MAIN(TestMenuwechsel)
#include "tst_menuwechsel.moc"
