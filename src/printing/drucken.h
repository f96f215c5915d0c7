#pragma once
// Printing of the open quiz form and test form, the printer set-up and the page metrics.
//
// The prints read their texts from the open editor window's controls (found among the
// main window's child windows by their tag); they never open an editor.
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;
namespace FEHLER { struct Fehler; }

namespace DRUCK {

// ---- The printer ---------------------------------------------------------------------------
// A fresh printer object for one print, or nullptr when there is none: the printer or PDF
// file chosen in the printer set-up, with the paper and settings chosen there; until a choice
// is made there, the system's default printer as it is at this moment (a print server that
// was away is found again). The system's default printer settings are never changed.
// The print service is asked first without holding up the window, at most as long as it is
// given to answer. Without a printer, `warumKeiner` (if given) gets the failure to show: the
// chosen queue whose print service does not answer, the chosen queue that the print service
// no longer knows, or no printer at all.
std::unique_ptr<QPrinter> Drucker(FEHLER::Fehler* warumKeiner = nullptr);
// What OK in the printer set-up does: `wahl` is the choice the following prints copy
// (nullptr: the system's default printer again).
void EinrichtungUebernehmen(std::unique_ptr<QPrinter> wahl);
// Tests hand in the choice the prints copy (a PDF printer, or nullptr for "none") in place of
// the set-up's; an empty function restores the normal source.
void setzeDruckerQuelle(std::function<QPrinter*()> quelle);

// ---- Page metrics and set-up ---------------------------------------------------------------
// Measures the paper size and the four unprintable margins of Geraet in the unit Einheit
// (3 device pixels, 6 millimetres, 7 centimetres, 5 inches, 2 points, 1 twips), each
// rounded to a whole number, halves to the even neighbour. false when there is no device.
bool HolDruckerRaender(QPrinter* Geraet, long& Links, long& Oben, long& Breite, long& Hoehe,
                       long& Rechts, long& Unten, int Einheit);

// The printer set-up dialog on the program's own printer: printer, paper and its settings
// (or a PDF file) for the following prints. A cancel changes nothing and says nothing. Where
// the print service does not answer, the set-up says so first and lists no printers; the
// queue chosen before then stays the choice unless a PDF file of the user's own is chosen.
void Drucker_Einrichten();

// ---- Prints --------------------------------------------------------------------------------
// Prints the open quiz form (the editor tagged "PWFragen"); nothing happens without one.
void Drucken_PWFormular();
// The same with the quiz editor given (tests pass a stand-in with the same named controls).
void Drucken_PWFormular(QWidget* editor);
// "leeres Formular drucken": LeerDrucken is 1 for the duration of the print, 0 afterwards.
void LeeresPWFormularDrucken();

// Prints the open test form (the editor tagged "WFFragen"); nothing happens without one.
void Drucken_WFFormular();
void Drucken_WFFormular(QWidget* editor);

// The open editor window carrying `tag` ("PWFragen", "WFFragen"), or nullptr.
QWidget* OffenerEditor(const QString& tag);

} // namespace DRUCK
