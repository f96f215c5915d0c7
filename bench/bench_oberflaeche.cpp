// What a user waits for in the windows: opening a quiz form from its file (the editor built,
// filled and painted), and the file dialog opening on a folder of 10,000 form files (built,
// listed and painted). Each figure is the median of several runs, in milliseconds.
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/frmDatei.h"
#include "forms/frmPWFragen.h"
#include "platform/klang.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include <QListWidget>
#include <QtTest>
#include <algorithm>

// Measures two windows against a temporary program folder built in initTestCase; m_mdi, the main
// window, is shared by both measurements and deleted in cleanupTestCase.
class BenchOberflaeche : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    frmMDI* m_mdi = nullptr;

    // Takes the list by value, so sorting leaves the caller's list alone; both callers pass an odd
    // count (15 and 9), so the middle element is the exact median.
    static qreal median(QList<qreal> v)
    {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    // Copies a folder with everything in it.
    static bool kopieren(const QString& von, const QString& nach)
    {
        // Walks every file below `von`, hidden ones included; folders are not copied as entries
        // but created on demand for each target file.
        QDirIterator it(von, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            const QString ziel = nach + QLatin1Char('/') + QDir(von).relativeFilePath(datei);
            // Stops at the first failure; QFile::copy does not overwrite an existing file, so
            // copying into a folder that already holds the files returns false.
            if (!QDir().mkpath(QFileInfo(ziel).path()) || !QFile::copy(datei, ziel)) return false;
        }
        return true;
    }
    static void aufraeumen()
    {
        // Objects released with deleteLater are destroyed only when their DeferredDelete events
        // are delivered, so a closed window is really gone before the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        KLANG::testbetrieb(true);
        QDir d(m_ordner.path());
        // The subfolders the program expects below its program path.
        for (const char* u : {"CONFIG", "PFIFF", "TEST"}) QVERIFY(d.mkpath(QLatin1String(u)));
        // The question bank of the built program folder: the quiz editor reads its areas
        // when it opens.
        QVERIFY(kopieren(QStringLiteral(PW_PROGRAM_DIR "/WISSEN"), d.filePath(QStringLiteral("WISSEN"))));
        QVERIFY(QFileInfo::exists(d.filePath(QStringLiteral("WISSEN/WISSEN.TXT"))));
        QVERIFY(QFile::copy(QStringLiteral(PW_FIXTURES "/RUNDE07.PWK"), d.filePath(QStringLiteral("PFIFF/RUNDE07.PWK"))));
        QVERIFY(QFile::copy(QStringLiteral(PW_FIXTURES "/Pfiffwerk.INI"), d.filePath(QStringLiteral("CONFIG/Pfiffwerk.INI"))));
        // The program path is set before frmMDI::holen, so the main window is created against the
        // temporary folder.
        PW::shell().ProgrammPfad = m_ordner.path();
        m_mdi = frmMDI::holen();
        QVERIFY(QTest::qWaitForWindowExposed(m_mdi));
        // Runs after start-up, so nothing left from building the main window carries into the
        // first measurement.
        DIALOG::leeren();
    }
    void cleanupTestCase()
    {
        delete m_mdi;
        DIALOG::leeren();
    }

    void quizformularOeffnen()
    {
        const QString datei = m_ordner.filePath(QStringLiteral("PFIFF/RUNDE07.PWK"));
        QList<qreal> zeiten;
        for (int i = 0; i < 15; ++i) {
            // The file dialog's answer is queued before opening, so the dialog returns OK with the
            // fixture path instead of waiting for a user.
            DIALOG::antworteAuf(DIALOG::Art::Datei, PW::Antwortcode::OK, datei);
            QElapsedTimer uhr;
            uhr.start();
            DATEI::Oeffnen_Formular(0);
            // Processing pending events inside the timed span counts the building and painting
            // that the open call posted.
            QCoreApplication::processEvents();
            zeiten << uhr.nsecsElapsed() / 1e6;
            QVERIFY(frmPWFragen::instanz());
            // A form just opened must be unchanged, so closing it asks nothing and returns Weiter.
            QCOMPARE(PW::shell().FormularGeaendert, 0);
            QCOMPARE(DATEI::Schliessen_PWFormular(), PW::Nachfrage::Weiter);
            aufraeumen();
            QVERIFY(!frmPWFragen::instanz());
            // Every queued dialog answer must have been used up in this round.
            QCOMPARE(DIALOG::offeneAntworten(), 0);
            DIALOG::leeren();
        }
        QTest::setBenchmarkResult(median(zeiten), QTest::WalltimeMilliseconds);
    }

    void dateidialog10000Dateien()
    {
        QTemporaryDir viele;
        // Empty files numbered with five zero-padded digits: n = 42 gives RUNDE00042.PWK, so the
        // names run from RUNDE00000.PWK to RUNDE09999.PWK.
        for (int n = 0; n < 10000; ++n) {
            QFile f(viele.filePath(QStringLiteral("RUNDE%1.PWK").arg(n, 5, 10, QLatin1Char('0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString vorher = QDir::currentPath();
        // The dialog is shown with this folder as the current directory; the previous one is
        // restored after the rounds.
        QDir::setCurrent(viele.path());
        QList<qreal> zeiten;
        for (int i = 0; i < 9; ++i) {
            QElapsedTimer uhr;
            uhr.start();
            {
                frmDatei f(m_mdi);
                f.anfrageEinrichten(DATEI::Dateianfrage::FormularOeffnen);
                f.show();
                QCoreApplication::processEvents();
                zeiten << uhr.nsecsElapsed() / 1e6;
                // The list must hold all 10,000 files, so a dialog that shows fewer is not timed
                // as a success.
                QCOMPARE(f.findChild<QListWidget*>(QStringLiteral("filDateiliste"))->count(), 10000);
            }
            aufraeumen();
        }
        QDir::setCurrent(vorher);
        QTest::setBenchmarkResult(median(zeiten), QTest::WalltimeMilliseconds);
    }
};

QTEST_MAIN(BenchOberflaeche)
#include "bench_oberflaeche.moc"
