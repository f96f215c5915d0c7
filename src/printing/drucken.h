#pragma once
// Printing of the open quiz form and test form, the printer set-up and the page metrics.
//
// The prints read their texts from the open editor window's controls (found among the
// main window's child windows by their tag); they never open an editor.
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
namespace FEHLER { struct Fehler; }

namespace DRUCK {

// ---- The printer ---------------------------------------------------------------------------
// The printer as the program keeps it: where a print goes (a queue of the print service, or a
// PDF file), the paper with its orientation and the printer's unprintable margins, colour,
// both sides, and the queue's job and driver options. Plain data: a print draws its page with
// it and hands it over with it; it never passes through a printer object of Qt's.
struct Druckwahl {
    QString warteschlange;   // "Name" or "Name/Instanz"; empty where a PDF file is written
    QString pdfDatei;
    QPageLayout seite;
    QPrinter::ColorMode farbe = QPrinter::Color;
    // nullopt: as the queue is set up
    std::optional<QPrinter::DuplexMode> beidseitig;
    // The job and driver options, each a print service option's name and its value in turn.
    QStringList optionen;

    bool datei() const { return warteschlange.isEmpty(); }
    // Dots per inch of the page: the prints count their pens in printer dots.
    int aufloesung() const;
    bool operator==(const Druckwahl&) const = default;
};

// The printer for one print, or nullopt when there is none: the queue or PDF file chosen in
// the printer set-up, with the paper and settings chosen there; until a choice is made there,
// the default destination as the print service's own tools take it at this moment (the user's
// printer settings included: an instance, its paper and options), with that paper and those
// options (a print server that was away is found again). The system's default printer
// settings are never changed.
// The print service is asked first without holding up the window, at most as long as it is
// given to answer; a PDF file needs no print service. Without a printer, `warumKeiner` (if
// given) gets the failure to show: the chosen queue whose print service does not answer, the
// chosen queue that the print service no longer knows, a print service that does not answer,
// or no printer at all.
std::optional<Druckwahl> Drucker(FEHLER::Fehler* warumKeiner = nullptr);
// What OK in the printer set-up does: `wahl` is the printer of the following prints (nullopt:
// the system's default queue again).
void EinrichtungUebernehmen(std::optional<Druckwahl> wahl);
// Tests hand in the printer the prints use (nullopt: none) in place of the set-up's; an empty
// function restores the normal source.
void setzeDruckerQuelle(std::function<std::optional<Druckwahl>()> quelle);

// ---- Page metrics and set-up ---------------------------------------------------------------
// Measures the paper size and the four unprintable margins of Geraet's page in the unit
// Einheit (3 device pixels, 6 millimetres, 7 centimetres, 5 inches, 2 points, 1 twips), each
// rounded to a whole number, halves to the even neighbour. false when there is no device.
bool HolDruckerRaender(const Druckwahl* Geraet, long& Links, long& Oben, long& Breite, long& Hoehe,
                       long& Rechts, long& Unten, int Einheit);

// The printer set-up dialog: the printer, its paper and settings (or a PDF file) for the
// following prints. A cancel changes nothing and says nothing. The print service is asked
// first what the dialog will ask it; where it does not answer, the set-up says so and lists
// no printers, and the queue chosen before then stays the choice unless a PDF file of the
// user's own is chosen. Where no service runs at all and no queue is chosen, the set-up opens
// at once, without a word. The page of a queue's properties opens likewise only once the
// service answered the question it will ask, and another queue chosen in the list is taken
// only then (meanwhile input is dropped; where the service does not answer, the user is told
// and the list stays on the queue it showed). The set-up shows the printer in force, or says
// first that it is gone.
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
