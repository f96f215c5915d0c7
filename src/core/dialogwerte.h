#pragma once
// What the program's question windows and plain system message boxes trade with their
// callers: the buttons a window offers and the answer the user gave (the numbers are the
// values MeldungsErgebnis and NachrichtKnoepfe hold, so they never change), and what the
// questions built on them tell their own callers.

namespace PW {

// The answer of a question window or a plain system message box.
enum class Antwortcode : int {
    OK = 1,
    Abbrechen = 2,
    Wiederholen = 4,   // offered only by the file-error box
    Ja = 6,
    Nein = 7,
};

// The buttons a question window shows (besides "Hilfe", which gives no answer). The plain
// system message boxes are recorded with the layout of the same buttons.
enum class Knopfsatz : int {
    OK = 0,
    JaNein = 1,
    JaNeinAbbrechen = 2,
    OKAbbrechen = 3,
    JaAbbrechen = 4,
    WiederholenAbbrechen = 5,   // the file-error box only; the question window has no such layout
};

// What a save question or a form's close routine tells its caller: go on, or stop what it
// was about to do (the user chose Abbrechen, or a save did not complete).
enum class Nachfrage : int {
    Weiter = 0,
    Abbruch = 1,
};

} // namespace PW
