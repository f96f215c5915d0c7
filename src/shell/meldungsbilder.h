#pragma once
// The symbol pictures of the notice, question and input windows and the faces of their
// answer buttons, drawn in code.
#include <QPixmap>

namespace BILDER {

enum class Motiv {
    Leer,
    Bock,            // yellow A-frame of two crossed poles
    KreisP,          // green circle with a "P"
    Perlenring,      // ring of red beads
    Logo,            // small coloured board with the program's name under it
    Logo2,           // the logo, second variant
    Info,            // speech bubble with a blue "i"
    Warnung,         // yellow triangle with a black "!"
    Frage,           // speech bubble with a red "?"
    Diskette,        // floppy disk
    DisketteGruen,   // green floppy disk
    DisketteRaster,  // floppy disk with a form grid on its label
    SchildStreifen,  // yellow shield with black diagonal stripes
    SchildKaro,      // yellow shield with black checks
    SchildBand,      // yellow shield with one black diagonal band
    Anker,           // blue circular emblem with an anchor
    Drucker,         // printer
    KreuzRot,        // red circle with a white cross
    Quizblatt,       // landscape sheet with a coloured grid
    Testblatt,       // portrait sheet with coloured rows
    Medaillon,       // yellow medallion on a red cord with a cross and an anchor
    // button faces (16 x 16)
    Haken,           // green tick
    Verbot,          // red no-entry sign
    Kreuz,           // red cross
    Fragezeichen,    // yellow question mark
};

// A 32 x 32 symbol (or a 16 x 16 button face for the last four motifs).
QPixmap bild(Motiv m);

// The twelve pictures of the notice window, indexes 0..11.
Motiv meldungsBild(int index);
// The thirteen symbols of the question window, indexes 0..12.
Motiv nachrichtSymbol(int index);
// The nine symbols of the input window, indexes 0..8.
Motiv eingabeSymbol(int index);

} // namespace BILDER
