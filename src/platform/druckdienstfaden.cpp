/*
 * Runs the print service's work on detached threads that share one Betrieb: starten counts each
 * thread in, and beimEnde, run as Qt's post routine, sets ende, wakes any ruhen and waits up to
 * three seconds for the count to reach zero. Connections wait in quarter-second slices and ask
 * weiter after each.
 */
#include "platform/druckdienstfaden.h"
#if defined(PW_MIT_CUPS)
#include <QCoreApplication>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace DRUCKDIENST {

namespace {

// laufend counts threads started and not yet done, guarded by m; ende is atomic so programmEndet
// reads it without the mutex, yet it is set under m so a waiter in ruhen cannot miss the notify.
struct Betrieb {
    std::mutex m;
    std::condition_variable cv;
    int laufend = 0;
    std::atomic<bool> ende{false};
};

Betrieb& betrieb()
{
    // Never destroyed: a thread may still look at it while the program's statics go.
    static Betrieb* b = new Betrieb;
    return *b;
}

void beimEnde()
{
    Betrieb& b = betrieb();
    std::unique_lock<std::mutex> l(b.m);
    b.ende = true;
    b.cv.notify_all();
    b.cv.wait_for(l, std::chrono::seconds(3), [&b] { return b.laufend == 0; });
}

const char* keinPasswort(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

int nochWarten(http_t*, void* daten) { return static_cast<const Verbindung*>(daten)->weiter() ? 1 : 0; }

} // namespace

void starten(std::function<void()> arbeit)
{
    // The static's initialiser registers beimEnde once, on the first start only.
    static const bool angemeldet = (qAddPostRoutine(beimEnde), true);
    Q_UNUSED(angemeldet);
    Betrieb& b = betrieb();
    {
        const std::lock_guard<std::mutex> l(b.m);
        ++b.laufend;
    }
    std::thread([arbeit = std::move(arbeit)] {
        sigset_t s;
        sigemptyset(&s);
        sigaddset(&s, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &s, nullptr);
        cupsSetPasswordCB2(keinPasswort, nullptr);
        // A thread started after the end began skips its work but still counts itself out, so
        // beimEnde's wait can end.
        if (!programmEndet()) arbeit();
        Betrieb& b = betrieb();
        const std::lock_guard<std::mutex> l(b.m);
        --b.laufend;
        b.cv.notify_all();
    }).detach();
}

bool programmEndet() { return betrieb().ende; }

bool ruhen(std::chrono::milliseconds dauer)
{
    Betrieb& b = betrieb();
    std::unique_lock<std::mutex> l(b.m);
    // The predicate makes wait_for return true once ende is set, so ruhen then answers false.
    return !b.cv.wait_for(l, dauer, [&b] { return b.ende.load(); });
}

void Verbindung::schliessen()
{
    if (h) httpClose(h);
    h = nullptr;
}

Verbunden verbinden(Verbindung& v)
{
    v.schliessen();
    const char* server = cupsServer();
    // A name that does not resolve names no service.
    if (http_addrlist_t* adressen = httpAddrGetList(server, AF_UNSPEC, std::to_string(ippPort()).c_str()))
        httpAddrFreeList(adressen);
    else
        return Verbunden::Aus;
    constexpr auto kVersuch = std::chrono::milliseconds(500);
    for (;;) {
        const auto anfang = std::chrono::steady_clock::now();
        v.h = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, int(kVersuch.count()), nullptr);
        if (v.h) {
            // nochWarten returns 1 to keep waiting, checked every 0.25 s.
            httpSetTimeout(v.h, 0.25, nochWarten, &v);
            return Verbunden::Ja;
        }
        // A connection refused comes back at once (the library does not keep the cause):
        // nothing listens there, no service runs. One that took its time may pass yet.
        if (std::chrono::steady_clock::now() - anfang < kVersuch * 4 / 5) return Verbunden::Aus;
        if (!v.weiter()) return Verbunden::Vorbei;
    }
}

ipp_t* anfrage(ipp_op_t operation, const std::string& drucker)
{
    ipp_t* r = ippNewRequest(operation);
    if (!drucker.empty()) {
        char uri[HTTP_MAX_URI];
        const std::string ort = "/printers/" + drucker;
        httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(), ort.c_str());
        ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    }
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return r;
}

} // namespace DRUCKDIENST
#endif
