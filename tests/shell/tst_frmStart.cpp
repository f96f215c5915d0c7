/*
 * Checks the start window built by frmStart against a throwaway program folder and a fixed 1024 x
 * 768 screen. Each test first resets the shared program state, puts the dialog layer in test mode
 * so message boxes are recorded and answered from a queue, and then places, or leaves out, the
 * start picture with bildAblegen. The tests cover the window's layout in twips, the notices shown
 * when the picture is absent or unreadable, the start button handing over to the main window, the
 * timer doing nothing by itself, and the rules notice. cleanup deletes both window singletons, so
 * every test builds its own.
 */
#include "core/pfade.h"
#include "core/version.h"
#include "core/zustand.h"
#include "files/spielregeln.h"
#include "platform/bildschirm.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/frmStart.h"
#include "shell/tips.h"
#include "testhilfen.h"
#include <QBuffer>
#include <QLabel>
#include <QTimer>
#include <QtTest>

using enum PW::Antwortcode;

class TestFrmStart : public QObject {
    Q_OBJECT
private:
    // One temporary folder serves as the program folder for every test of the object; cleanup
    // empties only its BITMAP and REGEL subfolders between tests.
    QTemporaryDir m_dir;

    // A null inhalt, the default, copies the shipped start picture. Any other bytes are written as
    // they are, so "kein Bild" gives a file that exists but holds no picture. A failing QVERIFY
    // returns only from this helper, not from the calling test.
    void bildAblegen(const QByteArray& inhalt = {})
    {
        QVERIFY(QDir().mkpath(m_dir.filePath("BITMAP")));
        const QString ziel = m_dir.filePath("BITMAP/PW_START.bmp");
        // QFile::copy does not overwrite an existing target, so any earlier file is removed first.
        QFile::remove(ziel);
        if (inhalt.isNull()) QVERIFY(QFile::copy(QStringLiteral(PW_PROGRAM_DIR "/BITMAP/PW_START.bmp"), ziel));
        else {
            QFile f(ziel);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
    }

private slots:
    void init()
    {
        // Resetting comes first so that no state, dialog answer or screen size carries over from
        // the previous test.
        PW::resetAll();
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
        // No twips-per-pixel value is set here, and the centring sums below use 15 twips per
        // pixel.
        BILDSCHIRM::Metriken m;
        m.breitePx = 1024;
        m.hoehePx = 768;
        BILDSCHIRM::setzeFuerTests(m);
        PW::setzeProgrammordner(m_dir.path());
    }
    void cleanup()
    {
        // Deleting a null pointer does nothing, so this holds for tests that never built one of
        // the windows.
        delete frmStart::instanz();
        delete frmMDI::instanz();
        QDir(m_dir.filePath("BITMAP")).removeRecursively();
        QDir(m_dir.filePath("REGEL")).removeRecursively();
    }

    void mitBild()
    {
        bildAblegen();
        // The BMP is read without loading Qt's picture-format modules (where this can be seen).
        const bool modulVorher = !QFile::exists(QStringLiteral("/proc/self/maps")) || TESTHILFEN::bildmodulGeladen();
        auto* f = new frmStart();
        if (!modulVorher) QVERIFY(!TESTHILFEN::bildmodulGeladen());
        QCOMPARE(DIALOG::gezeigt().size(), 0);
        QCOMPARE(PW::shell().ProgrammPfad, QDir::cleanPath(m_dir.path()));
        QVERIFY(!f->hintergrund().isNull());
        QCOMPARE(f->hintergrund().size(), f->size());   // the picture fills the window
        QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(f->windowTitle(), QStringLiteral("Am Start ..."));
        QCOMPARE(f->lblVersion->text(), PW::Versionsanzeige());
        QCOMPARE(f->lblVersion->geometry(), TW::rect(360, 1020, 1395, 240));
        QCOMPARE(f->lblVersion->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(f->cmdStart->geometry(), TW::rect(210, 2880, 5310, 360));
        QVERIFY(!f->cmdStart->caption().isEmpty());
        QCOMPARE(f->Timer1->interval(), 2500);
        QVERIFY(f->Timer1->isActive());
        QCOMPARE(SHELL::ToolTip()->tipText(f->cmdStart), QStringLiteral("Weiter zum Programm !"));
        QCOMPARE(SHELL::ToolTip()->delayTime(), 200);
        QCOMPARE(SHELL::ToolTip()->maxWidth(), 300);
        QVERIFY(!ZEIGER::istSanduhr());
        // 5605 + 120 by 3045 + 405 twips, centred on a 1024 x 768 screen.
        QCOMPARE(PW::shell().RahmenBreite, 120);
        QCOMPARE(PW::shell().RahmenHoehe, 405);
        // The window is 5605 + 120 = 5725 by 3045 + 405 = 3450 twips. Left is 1024 * 15 / 2 - 5725
        // / 2 = 7680 - 2862.5 = 4817.5 twips, and top is 768 * 15 / 2 - 3450 / 2 = 5760 - 1725 =
        // 4035 twips.
        QCOMPARE(f->geometry(), QRect(TW::px(1024 * 15 / 2.0 - 5725 / 2.0), TW::px(768 * 15 / 2.0 - 3450 / 2.0),
                                      TW::px(5725), TW::px(3450)));
    }

    // A start picture of another kind under the BMP's name is still recognised by its content.
    void bildAndererArt()
    {
        QImage png(40, 30, QImage::Format_RGB32);
        png.fill(Qt::green);
        QByteArray bytes;
        QBuffer puffer(&bytes);
        QVERIFY(puffer.open(QIODevice::WriteOnly) && png.save(&puffer, "PNG"));
        bildAblegen(bytes);
        auto* f = new frmStart();
        QCOMPARE(DIALOG::gezeigt().size(), 0);
        QVERIFY(!f->hintergrund().isNull());
    }

    void rahmenBeiZwoelfTwipsProPixel()
    {
        bildAblegen();
        BILDSCHIRM::Metriken m;
        m.breitePx = 1024;
        m.hoehePx = 768;
        m.twipsProPixelX = m.twipsProPixelY = 12;
        BILDSCHIRM::setzeFuerTests(m);
        auto* f = new frmStart();
        // The side border is the same 8 pixels at either density: 8 * 15 = 120 twips, 8 * 12 = 96
        // twips.
        QCOMPARE(PW::shell().RahmenBreite, 96);
        QCOMPARE(f->width(), TW::px(5605 + 96));
    }

    // One row has no picture file at all and one has a file with non-picture bytes. The %1 in the
    // text is filled with the native path before the comparison.
    void bildFehltOderIstKaputt_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("fehlt") << false << "Ich kann [ %1 ] nicht finden !"
                               << "Hab ich das denn ins Programmverzeichnis kopiert ?";
        QTest::newRow("kein bild") << true << "Ich habe Probleme !" << "Das ist ja ganz ungewohnt";
    }
    void bildFehltOderIstKaputt()
    {
        QFETCH(bool, vorhanden);
        QFETCH(QString, text);
        QFETCH(QString, knopf);
        if (vorhanden) bildAblegen("kein Bild");
        // The notice is answered before construction, because it is shown while the window is
        // being built.
        DIALOG::antworteAuf(DIALOG::Art::Meldung, OK);
        auto* f = new frmStart();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const auto g = DIALOG::zuletzt();
        QCOMPARE(g.symbol, 5);
        QCOMPARE(g.nr, QStringLiteral("1"));
        QCOMPARE(g.text, text.arg(QDir::toNativeSeparators(m_dir.filePath("BITMAP/PW_START.bmp"))));
        QCOMPARE(g.knopf, knopf);
        // Start-up goes on without the background.
        QVERIFY(f->hintergrund().isNull());
        QCOMPARE(f->lblVersion->text(), PW::Versionsanzeige());
        QCOMPARE(SHELL::ToolTip()->tipText(f->cmdStart), QStringLiteral("Weiter zum Programm !"));
        // Without a picture the width still comes from twips: 5605 + 120 = 5725.
        QCOMPARE(f->width(), TW::px(5725));
        QVERIFY(!ZEIGER::istSanduhr());
    }

    void startknopfOeffnetDasHauptfenster()
    {
        bildAblegen();
        auto* f = new frmStart();
        f->show();
        QPointer<frmStart> start = f;
        QVERIFY(!frmMDI::instanz());
        QTest::mouseClick(f->cmdStart, Qt::LeftButton);
        QVERIFY(frmMDI::instanz());
        QVERIFY(frmMDI::instanz()->isVisible());
        // The start window is polled for, because it is not gone yet when the click returns.
        QTRY_VERIFY(start.isNull());
        QVERIFY(!frmStart::instanz());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    void nichtsGeschiehtVonSelbst()
    {
        bildAblegen();
        auto* f = new frmStart();
        f->show();
        // One tick of the timer, however long a busy machine takes for it.
        QSignalSpy ticks(f->Timer1, &QTimer::timeout);
        // The 60-second limit only caps the wait. The test passes as soon as one timeout has
        // fired.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 60000);
        QVERIFY(f->isVisible());
        QVERIFY(!frmMDI::instanz());
        QCOMPARE(DIALOG::gezeigt().size(), 0);
    }

    void spielregelnZeigen()
    {
        // No start window is built here, so the program path is set directly.
        PW::shell().ProgrammPfad = PW::Programmordner();
        DIALOG::antworteAuf(DIALOG::Art::Meldung, OK);
        DATEI::Spielregeln_Zeigen();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const auto g = DIALOG::zuletzt();
        QCOMPARE(g.text, QStringLiteral("Die Datei\r\n") + QDir::toNativeSeparators(m_dir.filePath("REGEL/Pfiffwerk.pdf"))
                             + QStringLiteral("\r\nscheint nicht vorhanden zu sein."));
        QCOMPARE(g.nr, QStringLiteral("1"));
        QCOMPARE(g.symbol, 0);
        QCOMPARE(g.knopf, QStringLiteral("Dann brich ab !"));

        // The recorded dialogs are cleared so that the second call is judged alone: once the PDF
        // is in place, no notice is shown.
        DIALOG::leeren();
        QVERIFY(QDir().mkpath(m_dir.filePath("REGEL")));
        QVERIFY(QFile::copy(QStringLiteral(PW_PROGRAM_DIR "/REGEL/Pfiffwerk.pdf"), m_dir.filePath("REGEL/Pfiffwerk.pdf")));
        DATEI::Spielregeln_Zeigen();
        QCOMPARE(DIALOG::gezeigt().size(), 0);
    }
};

QTEST_MAIN(TestFrmStart)
#include "tst_frmStart.moc"
