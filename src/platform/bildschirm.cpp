#include "platform/bildschirm.h"
#include <QGuiApplication>
#include <QScreen>
#include <optional>

namespace BILDSCHIRM {

namespace {
std::optional<Metriken> g_test;
}

Metriken metriken()
{
    if (g_test) return *g_test;
    Metriken m;
    if (auto* s = QGuiApplication::primaryScreen()) {
        m.breitePx = s->size().width();
        m.hoehePx = s->size().height();
    } else {
        m.breitePx = 1280;
        m.hoehePx = 1024;
    }
    return m;
}

void setzeFuerTests(const Metriken& m) { g_test = m; }
void reset() { g_test.reset(); }

} // namespace BILDSCHIRM
