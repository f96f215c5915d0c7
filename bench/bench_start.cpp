// Start-up time: from process start to the main window shown and idle, for the program's
// main window and, in the same run, for a bare QMainWindow. Both are child processes of
// this benchmark (the same executable in two modes), so both pay the same process start
// and library loading; the ratio shows what the main window's build and load add.
//
//   bench_start [runs]        (default 7 runs of each, alternating)
#include "core/zustand.h"
#include "shell/frmMDI.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace {

// Child: shows the window, waits until it is exposed and the event queue is empty, says so.
int kind(int argc, char** argv, bool pfiffwerk)
{
    QApplication app(argc, argv);
    QMainWindow* fenster = nullptr;
    if (pfiffwerk) {
        PW::shell().ProgrammPfad = QDir::cleanPath(QCoreApplication::applicationDirPath());
        fenster = frmMDI::holen();
    } else {
        fenster = new QMainWindow();
        fenster->setWindowTitle(QStringLiteral("leer"));
        fenster->showMaximized();
    }
    auto* pruefen = new QTimer(&app);
    pruefen->setInterval(0);
    QObject::connect(pruefen, &QTimer::timeout, [&] {
        if (!fenster->windowHandle() || !fenster->windowHandle()->isExposed()) return;
        pruefen->stop();
        // A zero timer fires once everything queued so far has been handled.
        QTimer::singleShot(0, [&] {
            std::fputs("bereit\n", stdout);
            std::fflush(stdout);
            app.quit();
        });
    });
    pruefen->start();
    return app.exec();
}

qint64 einLauf(const QString& programm, const QString& modus)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer uhr;
    uhr.start();
    p.start(programm, {QStringLiteral("--kind"), modus});
    qint64 bereit = -1;
    while (p.waitForReadyRead(30000)) {
        if (p.readAllStandardOutput().contains("bereit")) {
            bereit = uhr.nsecsElapsed() / 1000;
            break;
        }
    }
    p.waitForFinished(30000);
    if (p.state() != QProcess::NotRunning) p.kill();
    return bereit;
}

double median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--kind") == 0)
        return kind(argc, argv, qstrcmp(argv[2], "pfiffwerk") == 0);

    QCoreApplication app(argc, argv);
    const int laeufe = argc >= 2 ? std::max(1, atoi(argv[1])) : 7;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString selbst = QCoreApplication::applicationFilePath();

    std::vector<qint64> nackt, pfiff;
    einLauf(selbst, QStringLiteral("nackt"));   // warm the file cache once, not counted
    for (int i = 0; i < laeufe; ++i) {
        const qint64 a = einLauf(selbst, QStringLiteral("nackt"));
        const qint64 b = einLauf(selbst, QStringLiteral("pfiffwerk"));
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a child did not report ready\n");
            return 1;
        }
        nackt.push_back(a);
        pfiff.push_back(b);
    }
    const double mn = median(nackt) / 1000.0, mp = median(pfiff) / 1000.0;
    std::printf("platform %s, %d runs each (median, process start to window shown and idle)\n",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData(), laeufe);
    std::printf("bare QMainWindow      %8.1f ms\n", mn);
    std::printf("Pfiffwerk main window %8.1f ms\n", mp);
    std::printf("ratio                 %8.2f\n", mp / mn);
    return 0;
}
