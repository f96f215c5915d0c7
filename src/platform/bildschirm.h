#pragma once
// Screen facts the windows lay themselves out by. Tests inject their own values so that
// the layout for a given screen size can be checked offscreen.
#include <QSize>

namespace BILDSCHIRM {

struct Metriken {
    int breitePx = 0;        // screen width in pixels
    int hoehePx = 0;         // screen height in pixels
    int twipsProPixelX = 15;
    int twipsProPixelY = 15;
    int rahmenPx = 4;        // sizing-frame width (per side)
    int rahmenYPx = 4;       // sizing-frame height (per side)
    int titelPx = 19;        // caption bar height
};

// The facts of the real primary screen, or the injected ones.
Metriken metriken();
// Tests: replace the facts until cleared with reset().
void setzeFuerTests(const Metriken& m);
void reset();

// Screen width and height in twips.
inline int breiteTwips() { auto m = metriken(); return m.breitePx * m.twipsProPixelX; }
inline int hoeheTwips() { auto m = metriken(); return m.hoehePx * m.twipsProPixelY; }

} // namespace BILDSCHIRM
