#pragma once
// Helpers shared by the quiz print and the test print.
#include "core/druckumbruch.h"
#include "core/fehler.h"
#include "platform/druckdienst.h"
#include "printing/druckflaeche.h"
#include <QString>
#include <QStringList>
#include <functional>

class QPrintDialog;
class QWidget;

namespace DRUCK {

// The resolution of the program's own PDF printer, dots per inch: a printer's, so that pens
// counted in printer dots come out as on paper.
constexpr int PdfAufloesung = 600;
// The resolution of a page for a queue of the print service, as Qt's print engine draws it.
constexpr int WarteschlangenAufloesung = 1200;

// The printer set-up dialog as the program shows it: its title, and nothing of what the
// prints ignore (selection, page range, copies).
void EinrichtungVorbereiten(QPrintDialog& d);

// The title of a print job, as the printer's queue and a PDF file show it: the open form's
// file name, so that jobs can be told apart; "Neues " and `art` for a form never saved.
QString Auftragstitel(const QString& art);

// A control of the editor by its name, or nullptr.
QWidget* steuer(QWidget* editor, const QString& name);
// Whether the editor shows that control (a missing control counts as hidden).
bool sichtbar(QWidget* editor, const QString& name);

// A failure of the print: the number, then the description, each in a plain message box.
void Druckfehler(int nummer, const QString& beschreibung = {});
// The failure of a print on a queue that the print service no longer knows.
FEHLER::Fehler DruckerGibtEsNichtMehr(const QString& name);

// The hourglass pointer on or off (a state, not a stack).
void Sanduhr(bool an);

// Wraps `text` and prints its lines on the page, starting at the page's print position Y.
inline void UmbrechenUndDrucken(Druckflaeche& f, const QString& text, double breite,
                                const UmbruchPositionen& pos)
{
    const auto zeilen = Umbrechen(text, breite, [&f](const QString& t) { return f.textBreite(t); }, pos);
    for (const Druckzeile& z : zeilen) {
        f.CurrentX = z.x;
        f.drucke(z.text);
    }
}

// Ends the progress display and the hourglass on every way out of a print, the normal
// end included, and lets only one print run at a time; its waits for the print service
// share one time (see DruckfristBeginnen).
class Druckablauf {
public:
    Druckablauf();
    ~Druckablauf();
    bool frei() const { return m_frei; }
    // Starts the progress display with its text (and the hourglass).
    void fortschritt(const QString& text);
    // The normal end: the progress display closes and the pointer is the default again.
    void fortschrittEnde();
    // A print that failed: the progress display closes and the pointer is the default again,
    // then the failure is shown (its number, then its description).
    void scheitern(const FEHLER::Fehler& fehler);
private:
    bool m_frei = false;
    bool m_fortschritt = false;
};

// Lets the windows paint and the timers run once in the middle of a print. What the user typed
// or clicked meanwhile is dropped: a click must not start a second print, nor act on the form
// once the print is over.
void EreignisseDurchlassen();

// Waits for the print service until `fertig` says it answered, at most as long as the service
// is given to answer; in a print, at most what is left of that time after the print's earlier
// waits (between DruckfristBeginnen and DruckfristEnden). Meanwhile the windows are painted
// and timers run, and what the user types or clicks is dropped under the hourglass. After a
// moment the help line says for whom the program waits (the printer `drucker`, or the service
// where it is empty) and how long it still waits. false when the time ran out.
bool AufDruckdienstWarten(const std::function<bool()>& fertig, const QString& drucker);
// A print begins, and ends: its waits for the print service share the time the service is
// given, so that a print waits no longer than that in all.
void DruckfristBeginnen();
void DruckfristEnden();

// The failure of a print on a queue whose print service does not answer.
FEHLER::Fehler DruckerNichtErreichbar(const QString& name);
// The failure of a print where the print service does not answer, before it named a queue.
FEHLER::Fehler DruckdienstNichtErreichbar();

} // namespace DRUCK
