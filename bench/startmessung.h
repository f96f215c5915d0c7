#pragma once
// The child side of the start-up benchmark, shared by the program's child and the bare
// reference window: reports on standard output when a window is first shown ("gezeigt")
// and when the event queue has run empty after that ("bereit", with the peak resident
// memory in KiB), then ends the process. Qt Widgets only.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <cstdio>
#if defined(Q_OS_UNIX) && !defined(Q_OS_LINUX)
#include <sys/resource.h>
#endif

namespace STARTMESSUNG {

// Peak resident memory of this process in KiB (-1 where unknown). On Linux from VmHWM, which
// starts afresh with the executable; getrusage's figure would carry the forking parent's.
inline long spitzenspeicherKiB()
{
#if defined(Q_OS_LINUX)
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char zeile[256];
        long kib = -1;
        while (std::fgets(zeile, sizeof zeile, f))
            if (std::sscanf(zeile, "VmHWM: %ld kB", &kib) == 1) break;
        std::fclose(f);
        return kib;
    }
#elif defined(Q_OS_UNIX)
    rusage r{};
    if (getrusage(RUSAGE_SELF, &r) == 0) return r.ru_maxrss;
#endif
    return -1;
}

inline void sagen(const char* zeile)
{
    std::fputs(zeile, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Watches the window that `fenster` names (nullptr while it does not exist yet) and reports.
inline void beobachten(const std::function<QWidget*()>& fenster)
{
    auto* pruefen = new QTimer(qApp);
    pruefen->setInterval(0);
    QObject::connect(pruefen, &QTimer::timeout, [pruefen, fenster] {
        QWidget* w = fenster();
        if (!w || !w->windowHandle() || !w->windowHandle()->isExposed()) return;
        pruefen->stop();
        sagen("gezeigt");
        // A zero timer fires once everything queued so far has been handled.
        QTimer::singleShot(0, qApp, [] {
            char zeile[64];
            std::snprintf(zeile, sizeof zeile, "bereit %ld", spitzenspeicherKiB());
            sagen(zeile);
            QCoreApplication::quit();
        });
    });
    pruefen->start();
}

} // namespace STARTMESSUNG
