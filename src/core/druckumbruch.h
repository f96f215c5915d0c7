#pragma once
// Wrapping of question and answer texts into printed lines of a fixed width.
//
// A line is built character by character and measured after every character; when it
// grows wider than the wrap width it is cut after its last blank. A CR LF pair in the text
// ends a line at once. Each kind of line has its own left edge, so that the quiz print can
// indent a question line that ends with a manual break.
#include <QList>
#include <QString>
#include <functional>

namespace DRUCK {

// Width of a text in the printer's current font, in millimetres.
using Textmass = std::function<double(const QString&)>;

// The left edges of the four kinds of printed line and whether the rest left at the end of
// the text is printed.
struct UmbruchPositionen {
    double schnitt = 0;      // a line cut at the wrap width
    double leerUmbruch = 0;  // a line of nothing but blanks ended by a manual break
    double umbruch = 0;      // a line ended by a manual break
    double rest = 0;         // what is left at the end of the text
    bool restDrucken = true;
};

struct Druckzeile {
    enum Art { Schnitt, LeerUmbruch, Umbruch, Rest };
    Art art = Rest;
    double x = 0;
    QString text;            // as cut from the source; may end with blanks or CR LF
    bool operator==(const Druckzeile&) const = default;
};

// Turns `text` into printed lines, one below the other, in print order. `breite` is the
// wrap width in millimetres; a line exactly as wide stays whole. A line that holds no
// blank and grows too wide is cut before the character that made it too wide (a single
// character wider than the width stands alone), so every character is printed and the
// wrap always ends.
QList<Druckzeile> Umbrechen(const QString& text, double breite, const Textmass& mass,
                            const UmbruchPositionen& pos);

// A text box's line ends ("\n", lone CR, paragraph separators) as CR LF, the line end the
// wrap recognises.
QString ZeilenendenCRLF(const QString& text);

// The text as it is drawn and measured: CR and LF take no room and draw nothing.
QString OhneZeilenende(const QString& text);

// Leading and trailing blanks removed (blanks only, not other white space).
QString OhneRandLeerzeichen(const QString& text);

} // namespace DRUCK
