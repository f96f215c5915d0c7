#pragma once
// The threads that talk to the print service through its library (CUPS), and their
// connections to it: shared by the handing over of jobs and the questions about queues.
// Only where the program is built with the library (PW_MIT_CUPS); call nothing here before
// CUPSLADER::verfuegbar() said yes.
#if defined(PW_MIT_CUPS)
#include <atomic>
#include <chrono>
#include <cups/cups.h>
#include <functional>
#include <string>

namespace DRUCKDIENST {

// Runs `arbeit` on a thread of its own, detached, so that the program may stop waiting for it
// at any time; the thread owns what it works on. A connection the service closes fails its
// write there instead of ending the program, and a service that asks for a password is
// refused (no one can be asked from there). The program's end asks every such thread to stop
// and waits a moment for them; one still busy then (a host name that does not resolve) ends
// with the process.
void starten(std::function<void()> arbeit);

// Whether the program is ending: a thread then stops where it stands.
bool programmEndet();

// Sleeps a while, or less when the program ends; false once it ends.
bool ruhen(std::chrono::milliseconds dauer);

// One connection to the service. Every wait on it is cut into short ones; after each the
// connection asks whether to go on waiting: not once the program ends, nor once `vorbei`
// (where set) is.
struct Verbindung {
    http_t* h = nullptr;
    const std::atomic<bool>* vorbei = nullptr;
    Verbindung() = default;
    ~Verbindung() { schliessen(); }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;
    void schliessen();
    bool weiter() const { return !programmEndet() && !(vorbei && *vorbei); }
};

enum class Verbunden {
    Ja,
    Aus,      // nothing takes the connection (or the server's name names nothing): no service runs
    Vorbei,   // given up (see Verbindung::weiter) while a connection took its time
};

// Connects `v` to the service (closing what it held), trying again while a connection takes
// its time and `v.weiter()`.
Verbunden verbinden(Verbindung& v);

// A request of `operation` as the service's own library makes it, about the queue `drucker`
// (its name, without an instance) or, where that is empty, about none.
ipp_t* anfrage(ipp_op_t operation, const std::string& drucker = {});

} // namespace DRUCKDIENST
#endif
