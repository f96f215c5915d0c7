#pragma once
// What the system's print service answered to the last print job handed to it, and
// whether it answers at all.
//
// Qt's print engine hands a job to the print service when its painter ends, and keeps the
// answer to itself: a queue that takes no jobs, or a service that went away, looks like a
// job done. The service remembers its last answer for the calling thread; this reads it.
#include <QString>

namespace DRUCKDIENST {

enum class Antwort {
    Angenommen,        // the job is in the queue (or there is no such service to ask)
    NimmtNichtAn,      // the queue is there but takes no jobs now
    Unbekannt,         // the service does not know the printer (any more)
    NichtErreichbar,   // the service could not be reached or could not take the job now
    Abgelehnt,         // any other refusal
};

struct Ergebnis {
    Antwort antwort = Antwort::Angenommen;
    QString text;   // the service's own words, where it gave any
};

// The answer to the job that Qt's print engine just handed over on this thread. Only
// meaningful right after a print to a system printer has ended its painter.
Ergebnis LetzterAuftrag();

// Whether the print service answers now (with a list of its printers, which may be empty).
// Where there is no such service to ask, true.
bool Erreichbar();

} // namespace DRUCKDIENST
