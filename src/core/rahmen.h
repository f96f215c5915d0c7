#pragma once
// Window-frame allowances: how much a window's frame and title bar add to its client size.
// Windows compute them from the screen's frame and caption sizes in pixels and convert
// them to twips.

namespace PW {

// The two ways windows measure their frame.
enum class Rahmenart {
    RahmenUndTitel,   // width 2 x frame, height 2 x frame + caption
    NurTitel,         // width 2 x frame, height the caption alone
};

// Frame allowances in pixels from the frame width, frame height and caption height.
struct RahmenPixel {
    int breite = 0;
    int hoehe = 0;
};
RahmenPixel Rahmenpixel(Rahmenart art, int rahmenXPx, int rahmenYPx, int titelPx);

// Converts x and y in place from pixels to twips with the given twips per pixel. The
// values are 16-bit integers: x is converted and stored first; when a result does not
// fit, that value stays as it was and the overflow error number (6) is returned;
// otherwise 0.
int PixelInTwips(int& x, int& y, int twipsProPixelX, int twipsProPixelY);

} // namespace PW
