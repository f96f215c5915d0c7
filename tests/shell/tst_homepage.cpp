#include "core/zustand.h"
#include "files/spielregeln.h"
#include "platform/bildschirm.h"
#include "platform/twips.h"
#include "platform/zusatzmodule.h"
#include "shell/dialogschicht.h"
#include "shell/frmBrowser.h"
#include "shell/frmHomepage.h"
#include "shell/frmMDI.h"
#include <QAbstractButton>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// Set in the environment of the child process that clicks the homepage button as root.
constexpr char kKind[] = "PFIFFWERK_KIND_ALS_ROOT";
} // namespace

// Runs in a child process as root, with neither QTWEBENGINE_DISABLE_SANDBOX nor
// QTWEBENGINE_CHROMIUM_FLAGS set, as the program runs after the setup.
class KindAlsRoot : public QObject {
    Q_OBJECT
private slots:
    void homepageknopf()
    {
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
        PW::resetAll();
        DIALOG::testbetrieb(true);
        QTemporaryDir tmp;
        const QString programm = tmp.path();
        for (const char* o : {"CONFIG", "PFIFF", "REGEL"}) QVERIFY(QDir(programm).mkpath(QLatin1String(o)));
        PW::shell().ProgrammPfad = programm;
        auto* mdi = frmMDI::holen();

        DIALOG::antworteAuf(DIALOG::Art::Meldung, PW::Antwortcode::OK);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(mdi->control(QStringLiteral("cmdHomepage"))), Qt::LeftButton);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const DIALOG::Gezeigt g = DIALOG::zuletzt();
        QCOMPARE(g.nr, QStringLiteral("99"));
        QVERIFY2(g.text.startsWith(QStringLiteral("Die Homepage kann ich nicht anzeigen.")), qPrintable(g.text));
        QVERIFY2(g.text.contains(QStringLiteral("root")) && g.text.contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")),
                 qPrintable(g.text));
        QVERIFY(!frmHomepage::instanz());
        // The program goes on: its events run, and the rules document still shows.
        QTest::qWait(300);
        {
            QPdfWriter w(programm + QStringLiteral("/REGEL/Pfiffwerk.pdf"));
            QPainter p(&w);
            p.drawText(QPointF(500, 500), QStringLiteral("Regeln"));
        }
        QTest::mouseClick(qobject_cast<QAbstractButton*>(mdi->control(QStringLiteral("cmdSpielregel"))), Qt::LeftButton);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QVERIFY(frmBrowser::instanz());
        QCOMPARE(frmBrowser::instanz()->seiten(), 1);
        QVERIFY(mdi->isVisible());
        delete mdi;
        QCOMPARE(DIALOG::offeneAntworten(), 0);
    }
};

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

    // As root the web engine starts only where the user turned its sandbox off.
    void gesperrtAlsRoot_data()
    {
        QTest::addColumn<bool>("root");
        QTest::addColumn<QByteArray>("abschalten");   // QTWEBENGINE_DISABLE_SANDBOX, null: not set
        QTest::addColumn<QByteArray>("schalter");     // QTWEBENGINE_CHROMIUM_FLAGS, null: not set
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("root, nothing set") << true << QByteArray() << QByteArray() << true;
        QTest::newRow("root, variable 1") << true << QByteArray("1") << QByteArray() << false;
        QTest::newRow("root, variable set empty") << true << QByteArray("") << QByteArray() << false;
        QTest::newRow("root, flag among others") << true << QByteArray() << QByteArray("--lang=de  --no-sandbox") << false;
        QTest::newRow("root, other flags") << true << QByteArray() << QByteArray("--no-sandboxing --lang=de") << true;
        QTest::newRow("normal user") << false << QByteArray() << QByteArray() << false;
    }
    void gesperrtAlsRoot()
    {
        QFETCH(bool, root);
        QFETCH(QByteArray, abschalten);
        QFETCH(QByteArray, schalter);
        QFETCH(bool, gesperrt);
        const auto lesen = [](const char* name) { return qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray(); };
        const auto setzen = [](const char* name, const QByteArray& wert) {
            if (wert.isNull()) qunsetenv(name);
            else qputenv(name, wert);
        };
        const QByteArray altA = lesen("QTWEBENGINE_DISABLE_SANDBOX"), altS = lesen("QTWEBENGINE_CHROMIUM_FLAGS");
        setzen("QTWEBENGINE_DISABLE_SANDBOX", abschalten);
        setzen("QTWEBENGINE_CHROMIUM_FLAGS", schalter);
        const bool ist = MODUL::webansichtGesperrt(root);
        setzen("QTWEBENGINE_DISABLE_SANDBOX", altA);
        setzen("QTWEBENGINE_CHROMIUM_FLAGS", altS);
        QCOMPARE(ist, gesperrt);
    }

    // Started as root without the variable, the homepage button refuses with notice 99 and
    // the program goes on. The engine reads its environment when it starts, so the click
    // runs in a child process of this test with the variable removed.
    void alsRootOhneVariable()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0) QSKIP("needs a run as root, as the setup and CI run");
        QProcess kind;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
        env.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
        env.insert(QLatin1String(kKind), QStringLiteral("1"));
        kind.setProcessEnvironment(env);
        kind.setProcessChannelMode(QProcess::MergedChannels);
        kind.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(kind.waitForFinished(180000));
        const QByteArray aus = kind.readAll();
        QVERIFY2(kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0, aus.constData());
        QVERIFY2(aus.contains("PASS   : KindAlsRoot::homepageknopf()"), aus.constData());
#else
        QSKIP("the administrator's account is a matter of POSIX systems here");
#endif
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet(kKind)) {
        KindAlsRoot kind;
        return QTest::qExec(&kind, argc, argv);
    }
    TestHomepage t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_homepage.moc"
