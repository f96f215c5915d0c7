/*
 * Turns screen frame sizes into a window's frame allowance in pixels, and converts pixel pairs to
 * twips with a 16-bit range check.
 */
#include "core/rahmen.h"
#include "core/fehler.h"

namespace PW {

RahmenPixel Rahmenpixel(Rahmenart art, int rahmenXPx, int rahmenYPx, int titelPx)
{
    RahmenPixel r;
    r.breite = 2 * rahmenXPx;
    r.hoehe = art == Rahmenart::RahmenUndTitel ? 2 * rahmenYPx + titelPx : titelPx;
    return r;
}

int PixelInTwips(int& x, int& y, int twipsProPixelX, int twipsProPixelY)
{
    auto passt = [](long long v) { return v >= -32768 && v <= 32767; };
    const long long nx = static_cast<long long>(x) * twipsProPixelX;
    if (!passt(nx)) return FEHLER::Ueberlauf;
    // x is stored before y is checked, so when y overflows the call returns with x already
    // converted.
    x = static_cast<int>(nx);
    const long long ny = static_cast<long long>(y) * twipsProPixelY;
    if (!passt(ny)) return FEHLER::Ueberlauf;
    y = static_cast<int>(ny);
    return FEHLER::Kein;
}

} // namespace PW
