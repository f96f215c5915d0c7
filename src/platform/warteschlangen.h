#pragma once
// What the print service says of its queues, asked on a thread of its own, so that a service
// that stops answering never holds up the window: the program asks first what Qt's printer
// lists and dialogs would ask, and waits for the answer at most as long as the service is
// given to answer (see druckdienst.h).
#include "platform/druckdienst.h"
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace DRUCKDIENST {

// A queue as the print service describes it.
struct Warteschlange {
    QString name;         // with its instance where it has one: "Name/Instanz"
    // The paper it prints on unless told otherwise, where the service names it: its size and
    // the printer's unprintable margins on it, in millimetres.
    QSizeF papier;
    QMarginsF raender;
    // The options a job for it carries unless told otherwise (the queue's defaults and the
    // user's own printer settings for it, as the service's tools take them), as pairs of a
    // name and its value; the paper is told above. Only of the default queue a print asks for.
    QStringList optionen;
};

// What is asked.
enum class Frage {
    Druck,           // a print: the queue named, or the default one; its paper
    Einrichtung,     // the printer set-up: every queue, then the one it shows (the default
                     // one where none is named)
    Eigenschaften,   // the page of a queue's properties: that queue
};

class Auskunft {
public:
    // Asks the service about `warteschlange` ("Name" or "Name/Instanz"; empty: the default
    // queue) from its construction on.
    Auskunft(Frage frage, const QString& warteschlange);
    // The program no longer waits: the thread stops soon and touches nothing of the program's.
    ~Auskunft();
    Auskunft(const Auskunft&) = delete;
    Auskunft& operator=(const Auskunft&) = delete;

    bool fertig() const;
    // Stumm while no answer came.
    Erreichbarkeit dienst() const;
    // The service's reason, where it refused the question (Erreichbarkeit::Abgelehnt).
    QString grund() const;
    // The queue asked about, once the service answered; nullopt where it does not know it (or
    // knows no default queue).
    std::optional<Warteschlange> warteschlange() const;

    struct Zustand;
private:
    std::shared_ptr<Zustand> m_z;
};

} // namespace DRUCKDIENST
