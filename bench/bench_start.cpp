// Start-up of the program against a bare window, each in a process of its own, in
// alternating runs:
//   - the bare reference: `bench_start_nackt`, an executable that links Qt Widgets only and
//     shows a QMainWindow with a QMdiArea maximised;
//   - for comparison only, the same with one line of text in a status bar (the bare window
//     draws no letter, and a process's first text has a cost of its own);
//   - the program's start window (what a user sees first), from process start until shown;
//   - the program's main window, from process start until shown and idle.
// Both program children run in this executable, which links what the program links and
// starts the way app/main.cpp does. Prints the medians, the ratios and the peak resident
// memory at idle.
//
//   bench_start [runs]        (default 9 runs of each)
#include "shell/frmMDI.h"
#include "shell/frmStart.h"
#include "shell/programmstart.h"
#include "startmessung.h"
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Child: the program's start, up to its start window or straight on to its main window.
int kind(int argc, char** argv, bool hauptfenster)
{
    PROGRAMMSTART::VorDerAnwendung();
    QApplication app(argc, argv);
    PROGRAMMSTART::Einrichten();
    const auto sperre = PROGRAMMSTART::Sperren();
    if (!sperre) return 1;
    if (hauptfenster) {
        frmMDI::holen();
        STARTMESSUNG::beobachten([] { return static_cast<QWidget*>(frmMDI::instanz()); });
    } else {
        (new frmStart())->show();
        STARTMESSUNG::beobachten([] { return static_cast<QWidget*>(frmStart::instanz()); });
    }
    return app.exec();
}

struct Lauf {
    double gezeigt = -1, bereit = -1;   // ms since the process was started
    double speicherMiB = -1;            // peak resident memory at idle
};

Lauf einLauf(const QString& programm, const QStringList& argumente)
{
    Lauf l;
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer uhr;
    uhr.start();
    p.start(programm, argumente);
    QByteArray rest;
    while (l.bereit < 0 && p.waitForReadyRead(30000)) {
        const double jetzt = uhr.nsecsElapsed() / 1e6;
        rest += p.readAllStandardOutput();
        qsizetype nl;
        while ((nl = rest.indexOf('\n')) >= 0) {
            const QByteArray zeile = rest.left(nl).trimmed();
            rest.remove(0, nl + 1);
            if (zeile == "gezeigt") l.gezeigt = jetzt;
            if (zeile.startsWith("bereit")) {
                l.bereit = jetzt;
                const long kib = zeile.mid(6).trimmed().toLong();
                if (kib > 0) l.speicherMiB = kib / 1024.0;
            }
        }
    }
    p.waitForFinished(30000);
    if (p.state() != QProcess::NotRunning) p.kill();
    return l;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void zeile(const char* was, double nackt, double pfiff, double ziel)
{
    const double verhaeltnis = pfiff / nackt;
    std::printf("%-34s %8.1f %10.1f %7.2f  (goal <= %.1f: %s)\n", was, nackt, pfiff, verhaeltnis, ziel,
                verhaeltnis <= ziel ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--kind") == 0)
        return kind(argc, argv, qstrcmp(argv[2], "hauptfenster") == 0);

    QCoreApplication app(argc, argv);
    const int laeufe = argc >= 2 ? std::max(1, atoi(argv[1])) : 9;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString selbst = QCoreApplication::applicationFilePath();
    const QString nackt = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_start_nackt");
    const QStringList start{QStringLiteral("--kind"), QStringLiteral("start")};
    const QStringList haupt{QStringLiteral("--kind"), QStringLiteral("hauptfenster")};

    // Warm the file cache once; not counted.
    einLauf(nackt, {});
    einLauf(selbst, haupt);

    const QStringList mitText{QStringLiteral("--text")};
    std::vector<double> nGezeigt, nBereit, nSpeicher, tBereit, pStart, pBereit, pSpeicher;
    for (int i = 0; i < laeufe; ++i) {
        // Alternate the order too, so that neither side always follows the other.
        const Lauf a = i % 2 ? einLauf(selbst, haupt) : einLauf(nackt, {});
        const Lauf b = i % 2 ? einLauf(nackt, {}) : einLauf(selbst, haupt);
        const Lauf& n = i % 2 ? b : a;
        const Lauf& h = i % 2 ? a : b;
        const Lauf s = einLauf(selbst, start);
        const Lauf t = einLauf(nackt, mitText);
        if (n.bereit < 0 || n.gezeigt < 0 || h.bereit < 0 || s.gezeigt < 0 || t.bereit < 0) {
            std::fprintf(stderr, "a child did not report\n");
            return 1;
        }
        nGezeigt.push_back(n.gezeigt);
        nBereit.push_back(n.bereit);
        nSpeicher.push_back(n.speicherMiB);
        tBereit.push_back(t.bereit);
        pStart.push_back(s.gezeigt);
        pBereit.push_back(h.bereit);
        pSpeicher.push_back(h.speicherMiB);
    }
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    std::printf("platform %s, %d runs of each, medians; times from process start\n",
                plattform.isEmpty() ? "default (xcb)" : plattform.constData(), laeufe);
    std::printf("%-34s %8s %10s %7s\n", "", "bare", "Pfiffwerk", "ratio");
    zeile("first window shown (ms)", median(nGezeigt), median(pStart), 1.3);
    zeile("main window shown and idle (ms)", median(nBereit), median(pBereit), 1.3);
    zeile("peak memory at idle (MiB)", median(nSpeicher), median(pSpeicher), 1.5);
    const double text = median(tBereit);
    std::printf("for comparison: the bare window with one line of text is idle after %.1f ms, %.2fx the bare\n"
                "window; the program's main window takes %.2fx that\n",
                text, text / median(nBereit), median(pBereit) / text);
    return 0;
}
