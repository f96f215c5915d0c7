#pragma once
// Quiz rules on the quiz editor's board: layout by the game rules, special-field drawing,
// counting and point panels. Every procedure addresses the one quiz editor and opens it
// when it is closed.
#include "core/brett.h"
#include <QColor>

class QPlainTextEdit;
class QWidget;

namespace PFIFFW {

// ---- Board layout ----------------------------------------------------------------------
void FragenfelderAlleZeigen();   // shows the four controls of all 30 fields
void FragenfelderEinteilen();    // rows by FragenProWissen (RegelMaxFelder = 1), clearing pass
void SpezialfelderAlleZeigen();  // shows the 30 special markers
void SpezialfelderEinteilen();   // rows on the markers alone (RegelMaxFelder = 1)
void WissensgebieteEinteilen();  // headers and columns by AnzahlWissen (RegelMaxWissen = 1), clearing pass
void SpezialWissenEinteilen();   // columns on the markers alone (RegelMaxWissen = 1)
void WissenLoeschen();           // empties the six area names
// The layout for an opened or a new form: from the fully shown board, rows, then columns;
// then the special fields are counted and drawn, so no hidden field keeps a count or frame.
void BrettEinteilen();

// ---- Special-field display -------------------------------------------------------------
void SpezialfelderZeichnen();    // all 30 fields
void SpezialfeldZeichnen();      // field FeldNr
void PWSpezialZeigen();          // PWSpezial back onto the markers, count, draw
void SpezialfeldMerken();        // marker caption of FeldNr into PWSpezial

// ---- Counting and points ---------------------------------------------------------------
void SpezialfelderZaehlen();     // all 30 point panels, counts
void SpezialfeldZaehlen();       // point panel of FeldNr, counts
void SpezialfelderLoeschen();    // removes all special codes from the board

// ---- Helpers for the board's controls --------------------------------------------------
// A colour value as the widgets show it (the button-face value from the palette).
QColor Farbe(BRETT::Farbwert f);
// Back colour of a control: 3-D panel, text box, or any other widget (mini-board square).
void Hintergrund(QWidget* w, BRETT::Farbwert f);
QColor Hintergrund(const QWidget* w);
// Text box alignment (left or centred, all paragraphs).
void Ausrichten(QPlainTextEdit* box, bool zentriert);
bool Zentriert(const QPlainTextEdit* box);
// The text of a box with CR LF line ends, as the tables hold it.
QString BoxText(const QPlainTextEdit* box);
// The mini-board square k of the main window, or nullptr.
QWidget* MiniFeld(int k);

} // namespace PFIFFW
