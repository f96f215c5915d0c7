#pragma once
// The one layer through which every message, question, input box, plain system message box
// and file dialog is shown. In normal runs it shows the real window; in tests the answers
// are queued beforehand and everything shown is recorded, and a window that no test
// expected ends the test run.
#include "core/dialogwerte.h"
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace DIALOG {

enum class Art { Meldung, Nachricht, Eingabe, System, Datei, Sonstig };

// What was shown.
struct Gezeigt {
    Art art = Art::Sonstig;
    int symbol = 0;         // picture (Meldung), symbol (Nachricht, Eingabe), or the system
                            // box's icon as QMessageBox numbers it (0 none, 2 exclamation,
                            // 4 question)
    QString titel;
    QString text;
    QString nr;             // message number as text
    PW::Knopfsatz knoepfe = PW::Knopfsatz::OK;   // button layout of a question or system box
    QString knopf;          // button caption of a notice
    QString vorgabe;        // default text of an input box
};

// A queued answer: the button and, for an input box or the file dialog, the text (an empty
// optional text means "cancelled" for the file dialog).
struct Antwort {
    PW::Antwortcode ergebnis = PW::Antwortcode::OK;
    QString text;
    std::optional<Art> erwartet;   // when set, the answer only fits a window of this kind
    bool echt = false;             // the real window shows and the user answers it
};

// ---- For tests --------------------------------------------------------------------------
// Switch the layer into test mode: no real window is ever shown from now on.
void testbetrieb(bool an = true);
// Queue the next answers.
void antworte(PW::Antwortcode ergebnis, const QString& text = {});
void antworteAuf(Art art, PW::Antwortcode ergebnis, const QString& text = {});
// Queues a pass for the next window, which must be of this kind: it shows for real (its own
// keys, buttons and close box give the answer) and is recorded like every other.
void echtZeigen(Art art);
// What has been shown since the last clear, oldest first.
const QList<Gezeigt>& gezeigt();
// The most recent window shown (an empty record when none).
Gezeigt zuletzt();
int offeneAntworten();
void leeren();
// Called when a window appears with no queued answer. The default ends the process with
// a message naming the window, which fails the running test.
void beiUnerwartet(std::function<void(const Gezeigt&)> f);
// Called for every window as it appears, before its answer is taken: what the user sees
// around it (a progress display, the pointer) can be looked at at that moment.
void beimZeigen(std::function<void(const Gezeigt&)> f);

// ---- For the windows --------------------------------------------------------------------
// Records the window; in test mode returns the queued answer (or reports an unexpected
// window and returns a cancel), otherwise, or for a queued pass, returns nothing and the
// caller shows the window.
std::optional<Antwort> vorbei(const Gezeigt& g);

} // namespace DIALOG
