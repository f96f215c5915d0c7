#pragma once
// The selection window's pictures, drawn in code: the six frames of the sheet that falls
// into the trash, the empty bin, and the close button's picture.
#include <QPixmap>

namespace AUSWAHLBILD {

QPixmap Blatt(int Bild);   // frames 1 to 6, 32 x 32; any other number gives an empty picture
QPixmap Eimer();           // 32 x 32, the empty bin the frames show the sheet falling into
QPixmap Schliessen(int breite, int hoehe);

} // namespace AUSWAHLBILD
