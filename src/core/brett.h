#pragma once
// The quiz board's rules without widgets: screen geometry of the editor, which rows and
// columns the game rules leave in use, the look of a field by its special code, the
// count of special fields, the points shown per field and the allowed numbers per kind.
// The quiz editor and the board procedures read and write controls; everything they
// decide comes from here.
#include "core/zustand.h"
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace BRETT {

// ---- Colours ---------------------------------------------------------------------------
// A colour value with red in the low byte (0x00BBGGRR). KNOPFFLAECHE stands for the window
// system's colour of 3-D surfaces, which only the widget side can resolve.
using Farbwert = quint32;
constexpr Farbwert RGB(int r, int g, int b)
{
    return quint32(r & 0xFF) | (quint32(g & 0xFF) << 8) | (quint32(b & 0xFF) << 16);
}
constexpr Farbwert KNOPFFLAECHE = 0x8000000Fu;
constexpr Farbwert SCHWARZ = RGB(0, 0, 0);
constexpr Farbwert WEISS = RGB(255, 255, 255);
constexpr int Rot(Farbwert f) { return int(f & 0xFF); }
constexpr int Gruen(Farbwert f) { return int((f >> 8) & 0xFF); }
constexpr int Blau(Farbwert f) { return int((f >> 16) & 0xFF); }

// Entry n (0..15) of the standard 16-colour palette; nullopt outside.
std::optional<Farbwert> QBColor(int n);
// Background of the editors for a FormularFarbe value: 7 is drawn in a warmer grey than
// the palette's; nullopt for a number outside the palette.
std::optional<Farbwert> Formularfarbe(int FormularFarbe);

// ---- Editor geometry (twips) -------------------------------------------------------------
constexpr int GROSS_AB_PX = 1280;        // screens this wide or wider get the large set
constexpr double KOPF_OBEN = 60;         // top of the header row
constexpr double KOPF_PANELHOEHE = 360;  // designed height of the header panels
constexpr double SCHLIESSEN_HOEHE = 375; // designed height of the close button
constexpr double PFIFF_LINKS = 45;       // designed left of the form title

// Font size in points of the field and header templates and the area chooser.
int Schriftgroesse(int breitePx);
// Fills all sixteen geometry values for a screen breitePx pixels wide.
void GeometrieSetzen(int breitePx, PW::Geometrie& g);

struct Rechteck {
    double links = 0, oben = 0, breite = 0, hoehe = 0;
    bool operator==(const Rechteck&) const = default;
};

enum class Teil { Punkte, Spezial, Frage, Antwort, Rahmen };
// Place of one control of field k (1..30).
Rechteck Feld(const PW::Geometrie& g, Teil teil, int k);
// Place of the area header of column c (1..6); the area chooser takes its top and width.
Rechteck Wissen(const PW::Geometrie& g, int c);

enum class Kopf { Pfiff, Datum, Zeit, Nr, Schliessen };
Rechteck Kopfzeile(const PW::Geometrie& g, Kopf teil);
// The text boxes inside their header panels.
Rechteck KopfText(Kopf teil);

// Outer size of the editor window from the sheet size and the frame allowances.
double FensterBreite(const PW::Geometrie& g, int RahmenBreite);
double FensterHoehe(const PW::Geometrie& g, int RahmenHoehe);

// Where the editor opens inside the main window (twips): 800 px wide screens at the top
// left, 1280 and more centred; nullopt leaves the platform's placement. A centred window
// never starts above or left of the area (its caption bar would be out of reach).
struct Position {
    double links = 0, oben = 0;
    bool operator==(const Position&) const = default;
};
std::optional<Position> Fensterposition(int breitePx, int hoehePx, int twipsProPixelX, int twipsProPixelY,
                                        double fensterBreite, double fensterHoehe);

// Top left (twips) of the special-code chooser opened on field k (1..30): half a marker
// width right of the marker, its vertical middle on the middle of the field's answer line.
Position SpezialAuswahlOrt(const PW::Geometrie& g, int k, double auswahlHoehe);

// ---- Layout rules --------------------------------------------------------------------------
// Row 1..5 in use with FragenProWissen questions per area (any other value: all rows).
bool ZeileInGebrauch(int FragenProWissen, int zeile);
// Number of columns in use for AnzahlWissen (1..5 as given, anything else all six).
int SpaltenInGebrauch(int AnzahlWissen);
// Fields shown (index 1..30) when the layout is applied to a fully shown board.
std::array<bool, PW::FELDER + 1> SichtbareFelder(int FragenProWissen, int AnzahlWissen, int RegelMaxFelder,
                                                 int RegelMaxWissen);
// Whether the header of column c stays enabled.
bool WissenFrei(int c, int AnzahlWissen, int RegelMaxWissen);

// ---- Look of a field by its special code --------------------------------------------------
inline const QString JOKER_TEXT = QStringLiteral("----- Joker ! -----");
inline const QString EREIGNIS_TEXT = QStringLiteral("----- Ereignis ! -----");

// Whether a text is one that the drawing writes into the boxes of a Joker or Ereignis field
// (question or answer line): such a text is no question of the user's.
bool IstMarkertext(const QString& text);

struct Aussehen {
    Farbwert panelHinten = KNOPFFLAECHE;
    Farbwert panelText = SCHWARZ;
    Farbwert quadrat = KNOPFFLAECHE;   // mini-board square
    Farbwert box = KNOPFFLAECHE;       // question and answer box back
    Farbwert rahmen = SCHWARZ;
    bool rahmenSichtbar = false;
    bool zentriert = false;
    bool festText = false;             // Joker and Ereignis: the boxes get frage/antwort below
    QString frage, antwort;
};
// The look of a field with the marker caption `code` (compared exactly). frageLeer tells
// whether the question box, once filled, is blank after trimming (matters for a plain
// field only). einzeln: drawing a single field (two kinds then frame in another shade).
// nullopt for a caption that is no code: the field keeps its look.
std::optional<Aussehen> FeldAussehen(const QString& code, bool frageLeer, int Rahmenfarbe, bool einzeln);

// ---- Counting, points, limits --------------------------------------------------------------
// Fields per kind (Spezialart order) among the captions 1..30; exact comparison.
std::array<int, PW::ARTEN> Zaehlen(const std::array<QString, PW::FELDER + 1>& codes);

struct Punktanzeige {
    QString caption;
    Farbwert hinten = KNOPFFLAECHE;
    Farbwert text = SCHWARZ;
    bool operator==(const Punktanzeige&) const = default;
};
// Caption and colours of a field's points panel; nullopt for a caption that is no code.
std::optional<Punktanzeige> PunkteAnzeige(const QString& code, int PWPunkte, const PW::Regeln& r);

// The allowed number that a new field of kind `code` would exceed with `anzahl` fields of
// that kind already on the board; nullopt when the choice is within the rules (or the
// limits are off, or the code is empty).
std::optional<int> GrenzeErreicht(const QString& code, const std::array<int, PW::ARTEN + 1>& anzahl,
                                  const PW::Regeln& r);
// The refusal text for a kind whose allowed number `erlaubt` is used up.
QString GrenzText(const QString& code, int erlaubt);

// Tip text of the special markers with the allowed numbers of the kinds.
QString SpezialTip(const PW::Regeln& r);

} // namespace BRETT
