#pragma once
// Screen facts the windows lay themselves out by. Tests inject their own values so that
// the layout for a given screen size can be checked offscreen.
#include "core/rahmen.h"
#include <QSize>

namespace BILDSCHIRM {

// The frame and caption sizes are those of the classic desktop (frame 4, caption 19
// pixels) on every system, so windows that size themselves by them look alike everywhere;
// twips per pixel are 15, the 96-dpi logical pixels the window layer works in.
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

// Converts x and y in place from pixels to twips with the screen's twips per pixel;
// returns 0, or 6 (overflow) when a value does not fit a 16-bit integer.
int PixelInTwips(int& x, int& y);

// Computes the frame allowances of the given kind from the screen's frame and caption
// sizes into RahmenBreite and RahmenHoehe (twips); returns 0 or the error number.
int RahmenBerechnen(PW::Rahmenart art);

} // namespace BILDSCHIRM
