#pragma once
// The selection window's pictures, drawn in code: the drag icons (pick a question up, a
// place that takes it, a place that refuses it, the trash), the six frames of the sheet
// that falls into the trash, and the close button's picture.
#include <QPixmap>

namespace AUSWAHLBILD {

QPixmap Aufnehmen();       // 32 x 32
QPixmap Ablegen();         // 32 x 32
QPixmap Nein();            // 32 x 32
QPixmap Muell();           // 32 x 32, the trash icon
QPixmap Blatt(int Bild);   // frames 1 to 6, 32 x 32; any other number gives an empty picture
QPixmap Eimer();           // 32 x 32, the empty bin the frames show the sheet falling into
QPixmap Schliessen(int breite, int hoehe);

} // namespace AUSWAHLBILD
