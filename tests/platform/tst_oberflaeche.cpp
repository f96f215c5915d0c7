#include "platform/oberflaeche.h"
#include "platform/steuerelemente.h"
#include "testhilfen.h"
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QtTest>
#include <memory>

class TestOberflaeche : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OBERFLAECHE::SchriftenEinrichten(); }

    // The program's style gives out Qt's standard icons only when one is first drawn: a main
    // window with a menu bar and a child window, as at start, loads no picture-format module.
    // Once drawn, each icon is the platform style's own, pixel for pixel. (First in this
    // test, while nothing else has read a picture.)
    void standardsymboleErstBeimZeichnen()
    {
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) QSKIP("no /proc/self/maps here");
        QVERIFY(!TESTHILFEN::bildmodulGeladen());
        OBERFLAECHE::StilEinrichten();
        // The program gives every window its own sign, so the child window needs no standard one.
        QPixmap zeichen(16, 16);
        zeichen.fill(Qt::darkGreen);
        QApplication::setWindowIcon(QIcon(zeichen));
        auto* stil = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(stil && stil->baseStyle());
        {
            QMainWindow w;
            w.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&Neu"));
            auto* flaeche = new QMdiArea(&w);
            w.setCentralWidget(flaeche);
            flaeche->addSubWindow(new QWidget)->show();
            w.resize(400, 300);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCoreApplication::processEvents();
        }
        QVERIFY2(!TESTHILFEN::bildmodulGeladen(), "a picture-format module was loaded for the start window");

        for (auto art : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarCloseButton,
                         QStyle::SP_TitleBarNormalButton, QStyle::SP_DirOpenIcon, QStyle::SP_MessageBoxWarning,
                         QStyle::SP_CustomBase}) {
            const QIcon aufgeschoben = QApplication::style()->standardIcon(art);
            const QIcon echt = stil->baseStyle()->standardIcon(art);
            QCOMPARE(aufgeschoben.isNull(), echt.isNull());
            QCOMPARE(aufgeschoben.availableSizes(), echt.availableSizes());
            for (int seite : {16, 32})
                QCOMPARE(aufgeschoben.pixmap(seite).toImage(), echt.pixmap(seite).toImage());
        }
    }

    // Every face the windows and prints name comes out as an installed sans face of Arial's
    // width, never as a serif or a wider fallback; the windows' own face too.
    void schriftenSindSerifenloseErsatzschriften()
    {
        QStringList namen;
        for (const auto& s : OBERFLAECHE::Schriftersaetze()) namen << s.name;
        QCOMPARE(namen, (QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                                     QStringLiteral("Arial"), QStringLiteral("Arial Black")}));
        QFont arial(QStringLiteral("Liberation Sans"));
        arial.setPointSizeF(OBERFLAECHE::OberflaechenPunkte);
        const int arialBreite = QFontMetrics(arial).horizontalAdvance(QStringLiteral("Hab ich das denn kopiert ?"));
        auto pruefen = [&](const QFont& f, const QStringList& ersatz) {
            const QString gewaehlt = QFontInfo(f).family();
            QVERIFY2(ersatz.contains(gewaehlt), qPrintable(f.family() + QStringLiteral(" -> ") + gewaehlt));
            QVERIFY2(QFontDatabase::hasFamily(gewaehlt), qPrintable(gewaehlt));
            QVERIFY(!gewaehlt.contains(QStringLiteral("Serif")) || gewaehlt.contains(QStringLiteral("Sans")));
            QFont gleich(f);
            gleich.setPointSizeF(OBERFLAECHE::OberflaechenPunkte);
            QVERIFY(QFontMetrics(gleich).horizontalAdvance(QStringLiteral("Hab ich das denn kopiert ?"))
                    <= arialBreite + 1);
        };
        for (const auto& s : OBERFLAECHE::Schriftersaetze()) pruefen(QFont(s.name), s.ersatz);
        pruefen(QApplication::font(), OBERFLAECHE::Schriftersaetze().first().ersatz);
        QCOMPARE(QApplication::font().pointSizeF(), OBERFLAECHE::OberflaechenPunkte);
    }

    // Qt's own texts, here a text box's context menu, are German.
    void qtSprichtDeutsch()
    {
        QVERIFY(OBERFLAECHE::UebersetzungLaden());
        QLineEdit e;
        e.setText(QStringLiteral("Text"));
        std::unique_ptr<QMenu> m(e.createStandardContextMenu());
        QStringList texte;
        for (QAction* a : m->actions())
            if (!a->isSeparator()) texte << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        QVERIFY(texte.size() >= 6);
        for (const char* englisch : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
            QVERIFY2(!texte.contains(QLatin1String(englisch)), englisch);
        QVERIFY2(texte.contains(QStringLiteral("Ausschneiden")), qPrintable(texte.join(QLatin1Char('|'))));
        QCOMPARE(QLocale().language(), QLocale::German);
    }

    // A panel's caption that would run under what lies right of it is drawn narrower, and
    // with "…" only where even four fifths of its width do not fit.
    void beschriftungWirdEingepasst()
    {
        const QFontMetrics fm(QApplication::font());
        const QString t = QStringLiteral(" Fragen und Antworten aus dem Vordruck loeschen");
        const int voll = fm.horizontalAdvance(t);
        auto [f1, t1] = SSPanel::einpassen(fm, t, voll + 5);
        QCOMPARE(f1, 1.0);
        QCOMPARE(t1, t);
        auto [f2, t2] = SSPanel::einpassen(fm, t, voll * 9 / 10);
        QVERIFY(f2 < 1.0 && f2 >= 0.8);
        QCOMPARE(t2, t);
        auto [f3, t3] = SSPanel::einpassen(fm, t, voll / 2);
        QCOMPARE(f3, 0.8);
        QVERIFY(t3.endsWith(QChar(0x2026)));
        QVERIFY(fm.horizontalAdvance(t3) * f3 <= voll / 2 + 1);
    }
};

QTEST_MAIN(TestOberflaeche)
#include "tst_oberflaeche.moc"
