#pragma once
// The system's print service: whether it answers, and the handing over of a print job, each
// on a thread of its own, so that a service that stops answering never holds up the window.
//
// Where the program is built with the print service's library (CUPS on Unix), a job is
// handed to it here, page by page as a PDF document. Elsewhere Qt's print engine prints, and
// the service's answer to its last job is read afterwards (LetzterAuftrag).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

namespace DRUCKDIENST {

enum class Antwort {
    Angenommen,        // the job is in the queue (or there is no such service to ask)
    NimmtNichtAn,      // the queue is there but takes no jobs now
    Unbekannt,         // the service does not know the printer (any more)
    NichtErreichbar,   // the service could not be reached or could not take the job now
    Abgelehnt,         // any other refusal
    Verloren,          // the connection broke in the middle of the handover: the job was lost
};

struct Ergebnis {
    Antwort antwort = Antwort::Angenommen;
    QString text;   // the service's own words, where it gave any
    // A job that failed may print all the same: it was let go to print, and could not be
    // cancelled since.
    bool vielleicht = false;
};

// What the status of the service's answer means (IPP's status codes): only a plain success
// is one. An answer with options changed or ignored is none either, to a job's document: the
// job is then cancelled.
Ergebnis Deuten(int status, const QString& text);

// ---- How long the program waits ----------------------------------------------------------
// A print service that has not answered within this time is told as not reachable.
constexpr int kAntwortfristMs = 30000;
// The time in force, in milliseconds.
int Antwortfrist();
// Tests shorten it; 0 gives back kAntwortfristMs.
void setzeAntwortfrist(int ms);

// ---- Whether the service answers ----------------------------------------------------------
enum class Erreichbarkeit {
    Antwortet,   // it answered (with whatever: a service that knows no printer answers too)
    Aus,         // nothing takes the connection: no service runs
    Stumm,       // it took the connection and has not answered (yet)
    Unlesbar,    // it took the question and gave no answer that could be read, or a wrong one
    Abgelehnt,   // it refused the question, for a reason of its own
};

// ---- Handing over a job ------------------------------------------------------------------
struct Auftrag {
    QString drucker;        // the queue, without an instance
    QString titel;          // the job's title
    QList<QPair<QByteArray, QByteArray>> optionen;   // the job options, name and value
    QByteArray dokument;    // the PDF document
};

// What became of a handover that the program gave up on.
enum class Verbleib {
    Beendet,      // it had ended before: its result holds
    Nie,          // the job never prints (it is cancelled once the service answers)
    Vielleicht,   // the job was let go to print and may print all the same
};

// Hands a job over on a thread of its own, from its construction on. The job is held in
// the queue until the whole document is there and the service has taken it; only then is
// it let go to print. A job the program gave up on is thus never printed without a word:
// the thread cancels it as soon as the service answers again.
class Uebergabe {
public:
    explicit Uebergabe(Auftrag auftrag);
    // A handover not finished is given up.
    ~Uebergabe();
    Uebergabe(const Uebergabe&) = delete;
    Uebergabe& operator=(const Uebergabe&) = delete;
    bool fertig() const;
    // The service's answer, once fertig.
    Ergebnis ergebnis() const;
    // The program waits no longer. The thread goes on alone and cancels the job once the
    // service answers. Each step of the thread is taken, or refused once the program gave
    // up, in one decision with this one: so the answer is Beendet where the thread ended
    // first (ergebnis holds), Vielleicht where the job was let go to print and the service
    // has not said that it took that, and Nie otherwise.
    Verbleib aufgeben();
    // Whether jobs are handed over here; where not, Qt's print engine prints them.
    static bool moeglich();
    struct Zustand;
private:
    std::shared_ptr<Zustand> m_z;
};

// ---- For tests: a handover stopped between its steps ---------------------------------------
enum class Haltepunkt {
    Anlegen,     // the handover's thread, before it asks for the job
    Senden,      // before it sends the document
    Freigeben,   // before it lets the job go to print
    Ende,        // before it hands its result to the program
    Beendet,     // once it is done with the job (its result handed over, or the job cancelled)
    Aufgeben,    // the program's thread, as it gives up, before that is decided
};
// Runs `haken` at each of those points, on the thread named; an empty one runs nothing.
void setzeHaltepunkte(std::function<void(Haltepunkt)> haken);

// While it lives, whatever this thread asks the print service (Qt's printer lists and its
// printer dialogs ask it) goes nowhere and comes back at once, as from a service that does
// not run: for a service that does not answer, and for work that needs none.
class OhneDienst {
public:
    OhneDienst();
    ~OhneDienst();
    OhneDienst(const OhneDienst&) = delete;
    OhneDienst& operator=(const OhneDienst&) = delete;
};

// The answer to the job that Qt's print engine just handed over on this thread, where the
// engine hands jobs over itself (see Uebergabe::moeglich). Only meaningful right after a
// print to a system printer has ended its painter.
Ergebnis LetzterAuftrag();

} // namespace DRUCKDIENST
