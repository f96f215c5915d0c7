#include "platform/bildschirm.h"
#include "platform/twips.h"
#include "shell/frmHomepage.h"
#include "shell/frmMDI.h"
#include <QtTest>

class TestHomepage : public QObject {
    Q_OBJECT
private slots:
    void adressen_data()
    {
        QTest::addColumn<QString>("homepage");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("seite");
        const QString seite = QStringLiteral("/modules.php?op=modload&name=Downloads&file=index&req=viewsdownload&sid=18");
        QTest::newRow("the program's homepage") << frmMDI::Homepage() << "Homepage  [pfiffwerk.example.org]"
                                                << "https://pfiffwerk.example.org" + seite;
        QTest::newRow("homepage below a folder, with a port")
            << "http://www.example.net:8080/pfiff/start.html" << "Homepage  [www.example.net]"
            << "http://www.example.net:8080" + seite;
    }
    void adressen()
    {
        QFETCH(QString, homepage);
        QFETCH(QString, titel);
        QFETCH(QString, seite);
        QCOMPARE(frmHomepage::Titel(QUrl(homepage)), titel);
        QCOMPARE(frmHomepage::Downloadseite(QUrl(homepage)).toString(), seite);
    }

    // The real window with its web engine. Whatever the network does, the test only looks
    // at what the window asked for.
    void fenster()
    {
        QVERIFY(!frmHomepage::instanz());
        SHELL::HomepageZeigen();
        frmHomepage* f = frmHomepage::instanz();
        QVERIFY(f);
        QVERIFY(f->isVisible() && f->isWindow() && !f->isModal());
        QCOMPARE(f->windowTitle(), QStringLiteral("Homepage  [pfiffwerk.example.org]"));
        QWidget* v = f->WebBrowser1();
        QCOMPARE(v->objectName(), QStringLiteral("WebBrowser1"));
        QCOMPARE(f->angefordert(), frmHomepage::Downloadseite(QUrl(frmMDI::Homepage())));

        // 12210 x 8520 twips outside; the view below a 30-twip strip fills the rest.
        const auto m = BILDSCHIRM::metriken();
        QCOMPARE(f->size(), QSize(TW::px(12210 - 2 * m.rahmenPx * 15), TW::px(8520 - (2 * m.rahmenYPx + m.titelPx) * 15)));
        QCOMPARE(v->geometry(), QRect(0, TW::px(30), f->width(), f->height() - TW::px(30)));
        f->resize(300, 1);
        QCOMPARE(v->geometry(), QRect(0, TW::px(30), 300, 0));
        f->resize(400, 300);
        const QRect vorher = v->geometry();
        f->showMinimized();
        QCOMPARE(v->geometry(), vorher);

        // Shown again while open: the same window.
        SHELL::HomepageZeigen();
        QCOMPARE(frmHomepage::instanz(), f);

        // Closing ends it; the next show builds and navigates anew.
        QPointer<frmHomepage> alt = f;
        f->close();
        QTRY_VERIFY(alt.isNull());
        QVERIFY(!frmHomepage::instanz());
        SHELL::HomepageZeigen();
        QVERIFY(frmHomepage::instanz());
        QCOMPARE(frmHomepage::instanz()->angefordert(), frmHomepage::Downloadseite(QUrl(frmMDI::Homepage())));
        delete frmHomepage::instanz();
    }
};

QTEST_MAIN(TestHomepage)
#include "tst_homepage.moc"
