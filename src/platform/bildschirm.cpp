/*
 * Reports the primary screen's size, or facts a test injected, and turns the frame and caption
 * sizes into twips allowances kept in the shell state.
 */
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
        // Without a primary screen this size is used; the frame, caption and twips fields keep
        // their defaults.
        m.breitePx = 1280;
        m.hoehePx = 1024;
    }
    return m;
}

void setzeFuerTests(const Metriken& m) { g_test = m; }
void reset() { g_test.reset(); }

} // namespace BILDSCHIRM

// ---- frame allowances ----------------------------------------------------------------------
#include "core/zustand.h"

namespace BILDSCHIRM {

int PixelInTwips(int& x, int& y)
{
    const Metriken m = metriken();
    return PW::PixelInTwips(x, y, m.twipsProPixelX, m.twipsProPixelY);
}

int RahmenBerechnen(PW::Rahmenart art)
{
    const Metriken m = metriken();
    const PW::RahmenPixel r = PW::Rahmenpixel(art, m.rahmenPx, m.rahmenYPx, m.titelPx);
    auto& s = PW::shell();
    s.RahmenBreite = r.breite;
    s.RahmenHoehe = r.hoehe;
    // Converts the stored pixels in place, so 8 pixels end as 120 twips at the default 15.
    return PixelInTwips(s.RahmenBreite, s.RahmenHoehe);
}

} // namespace BILDSCHIRM
