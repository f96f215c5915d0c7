#include "platform/druckdienst.h"
#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#if defined(PW_MIT_CUPS)
#include "platform/cupslader.h"
#include <csignal>
#include <cups/cups.h>
#include <pthread.h>
#endif

namespace DRUCKDIENST {

namespace {
std::atomic<int> g_frist{0};

std::mutex g_haltSperre;
std::function<void(Haltepunkt)> g_halt;

void halt(Haltepunkt p)
{
    std::function<void(Haltepunkt)> haken;
    {
        const std::lock_guard<std::mutex> l(g_haltSperre);
        haken = g_halt;
    }
    if (haken) haken(p);
}
} // namespace

void setzeHaltepunkte(std::function<void(Haltepunkt)> haken)
{
    const std::lock_guard<std::mutex> l(g_haltSperre);
    g_halt = std::move(haken);
}

int Antwortfrist()
{
    const int f = g_frist.load();
    return f > 0 ? f : kAntwortfristMs;
}

void setzeAntwortfrist(int ms) { g_frist = ms > 0 ? ms : 0; }

Ergebnis Deuten(int status, const QString& text)
{
    if (status == 0x0000) return {};
    Ergebnis e;
    e.text = text;
    switch (status) {
    case 0x0506: e.antwort = Antwort::NimmtNichtAn; break;           // not accepting jobs
    case 0x0406: e.antwort = Antwort::Unbekannt; break;              // not found
    case 0x0500:                                                      // no connection, among others
    case 0x0502:                                                      // service unavailable
    case 0x0507: e.antwort = Antwort::NichtErreichbar; break;        // busy
    default: e.antwort = Antwort::Abgelehnt; break;
    }
    return e;
}

#if defined(PW_MIT_CUPS)

namespace {

// ---- The threads that talk to the service ------------------------------------------------
// Each runs detached and owns what it works on, so that the program may stop waiting for it
// at any time. The program's end asks them to stop and waits a moment for them; one still
// busy then (a host name that does not resolve) ends with the process and touches nothing
// of the program's.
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

const char* keinPasswort(const char*, http_t*, const char*, const char*, void*)
{
    // No one can be asked from here: a service that wants a password refuses the job.
    return nullptr;
}

void starten(std::function<void()> arbeit)
{
    static const bool angemeldet = (qAddPostRoutine(beimEnde), true);
    Q_UNUSED(angemeldet);
    Betrieb& b = betrieb();
    {
        std::lock_guard<std::mutex> l(b.m);
        ++b.laufend;
    }
    std::thread([arbeit = std::move(arbeit)] {
        // A connection the service closed must fail its write, not end the program.
        sigset_t s;
        sigemptyset(&s);
        sigaddset(&s, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &s, nullptr);
        cupsSetPasswordCB2(keinPasswort, nullptr);
        if (!betrieb().ende) arbeit();
        Betrieb& b = betrieb();
        std::lock_guard<std::mutex> l(b.m);
        --b.laufend;
        b.cv.notify_all();
    }).detach();
}

// Sleeps a while, or less when the program ends; false once it ends.
bool ruhen(std::chrono::milliseconds dauer)
{
    Betrieb& b = betrieb();
    std::unique_lock<std::mutex> l(b.m);
    return !b.cv.wait_for(l, dauer, [&b] { return b.ende.load(); });
}

// ---- One connection to the service -------------------------------------------------------
// Every wait on it is cut into short ones; after each the connection asks `weiter` (and the
// program's end) whether to go on waiting.
struct Verbindung {
    http_t* h = nullptr;
    const std::atomic<bool>* vorbei = nullptr;   // set: stop waiting
    ~Verbindung() { schliessen(); }
    void schliessen()
    {
        if (h) httpClose(h);
        h = nullptr;
    }
    bool weiter() const { return !betrieb().ende && !(vorbei && *vorbei); }
};

int nochWarten(http_t*, void* daten) { return static_cast<const Verbindung*>(daten)->weiter() ? 1 : 0; }

enum class Verbunden { Ja, Aus, Vorbei };

// Connects to the service, trying again while a connection takes its time and `v.weiter()`.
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
            httpSetTimeout(v.h, 0.25, nochWarten, &v);
            return Verbunden::Ja;
        }
        // A connection refused comes back at once (the library does not keep the cause):
        // nothing listens there, no service runs. One that took its time may pass yet.
        if (std::chrono::steady_clock::now() - anfang < kVersuch * 4 / 5) return Verbunden::Aus;
        if (!v.weiter()) return Verbunden::Vorbei;
    }
}

// A request to the service about one of its printers, as the service's own library makes it.
ipp_t* anfrage(ipp_op_t op, const std::string& drucker)
{
    ipp_t* r = ippNewRequest(op);
    char uri[HTTP_MAX_URI];
    const std::string ort = "/printers/" + drucker;
    httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(), ort.c_str());
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return r;
}

std::string letzterText()
{
    const char* t = cupsLastErrorString();
    return t ? std::string(t) : std::string();
}

// The service's answer to a request, in its own words.
Ergebnis ausAntwort(ipp_t* antwort)
{
    const ipp_status_t status = ippGetStatusCode(antwort);
    const char* text = ippGetString(ippFindAttribute(antwort, "status-message", IPP_TAG_TEXT), 0, nullptr);
    return Deuten(status, QString::fromUtf8(text ? text : ippErrorString(status)));
}

// What became of a request that got no answer. The library says so only where it gave up
// itself (no new connection, a password asked for); a connection that broke after the
// request went out leaves the answer to an earlier request behind: the request was lost.
Ergebnis ohneAntwort()
{
    const ipp_status_t s = cupsLastError();
    if (s < IPP_STATUS_ERROR_BAD_REQUEST || s == IPP_STATUS_ERROR_INTERNAL) return {Antwort::Verloren, {}, false};
    return Deuten(s, QString::fromStdString(letzterText()));
}

} // namespace

// ---- Whether the service answers ---------------------------------------------------------

struct Nachfrage::Zustand {
    std::mutex m;
    bool fertig = false;
    Erreichbarkeit ergebnis = Erreichbarkeit::Stumm;
    std::atomic<bool> vorbei{false};
};

Nachfrage::Nachfrage() : m_z(std::make_shared<Zustand>())
{
    // Without the service's library, no service can be asked: as where none runs.
    if (!CUPSLADER::verfuegbar()) {
        m_z->ergebnis = Erreichbarkeit::Aus;
        m_z->fertig = true;
        return;
    }
    starten([z = m_z] {
        Verbindung v;
        v.vorbei = &z->vorbei;
        Erreichbarkeit e = Erreichbarkeit::Stumm;
        switch (verbinden(v)) {
        case Verbunden::Aus: e = Erreichbarkeit::Aus; break;
        case Verbunden::Vorbei: break;
        case Verbunden::Ja: {
            // The least the service answers: its default printer, if it has one.
            ipp_t* antwort = cupsDoRequest(v.h, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
            if (antwort) e = Erreichbarkeit::Antwortet;
            else if (v.weiter()) e = Erreichbarkeit::Aus;   // the connection broke
            ippDelete(antwort);
            break;
        }
        }
        std::lock_guard<std::mutex> l(z->m);
        z->ergebnis = e;
        z->fertig = true;
    });
}

Nachfrage::~Nachfrage() { m_z->vorbei = true; }

bool Nachfrage::fertig() const
{
    std::lock_guard<std::mutex> l(m_z->m);
    return m_z->fertig;
}

Erreichbarkeit Nachfrage::ergebnis() const
{
    std::lock_guard<std::mutex> l(m_z->m);
    return m_z->fertig ? m_z->ergebnis : Erreichbarkeit::Stumm;
}

// ---- Handing over a job ------------------------------------------------------------------

namespace {
enum class Schritt {
    Verbinden,   // nothing is on the service yet
    Anlegen,     // the job is asked for; once there, it is held
    Senden,      // the document goes to the held job
    Freigeben,   // the job is let go to print
    Fertig,
};
} // namespace

struct Uebergabe::Zustand {
    // What the thread works on; the program's thread does not touch it after the start.
    std::string drucker;
    std::string titel;
    std::vector<std::pair<std::string, std::string>> optionen;
    QByteArray dokument;

    // Each step of the thread and the program's giving up are decided under this lock, one
    // against the other.
    std::mutex m;
    Schritt schritt = Schritt::Verbinden;
    bool gehalten = true;      // the service holds the job until it is let go
    bool aufgegeben = false;   // the program waits no longer
    std::atomic<bool> nichtsDa{false};   // given up before anything reached the service
    bool fertig = false;
    Ergebnis ergebnis;

    // The thread goes on to step s; false, and nothing changes, once the program gave up.
    bool weiter(Schritt s)
    {
        std::lock_guard<std::mutex> l(m);
        if (aufgegeben) return false;
        schritt = s;
        return true;
    }
    // The thread's result; false, and nothing changes, once the program gave up.
    bool ende(Ergebnis e)
    {
        std::lock_guard<std::mutex> l(m);
        if (aufgegeben) return false;
        schritt = Schritt::Fertig;
        ergebnis = std::move(e);
        fertig = true;
        return true;
    }
    Verbleib aufgeben()
    {
        std::lock_guard<std::mutex> l(m);
        if (fertig) return Verbleib::Beendet;
        aufgegeben = true;
        if (schritt == Schritt::Verbinden) nichtsDa = true;
        return schritt == Schritt::Freigeben || (schritt == Schritt::Senden && !gehalten) ? Verbleib::Vielleicht
                                                                                          : Verbleib::Nie;
    }
    // Whether the job is let go to print once its document is there.
    bool freigegeben()
    {
        std::lock_guard<std::mutex> l(m);
        return schritt == Schritt::Freigeben || !gehalten;
    }
};

namespace {

// Cancels the job on the connection given; once more on a new one where that one broke.
// The service's answer: below IPP_STATUS_ERROR_INTERNAL the job is done with (cancelled now,
// or finished before); IPP_STATUS_ERROR_SERVICE_UNAVAILABLE where the service could not be
// asked.
ipp_status_t abbrechenVersuchen(Verbindung& v, const std::string& drucker, int job)
{
    ipp_status_t s = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (!v.h && verbinden(v) != Verbunden::Ja) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        s = cupsCancelJob2(v.h, drucker.c_str(), job, 0);
        // Done, gone, or finished already; or refused for good.
        if (s < IPP_STATUS_ERROR_INTERNAL) return s;
        v.schliessen();
    }
    return s;
}

// Cancels the job as soon as the service answers again, until it is done or the program ends.
void abbrechen(Verbindung& v, const std::string& drucker, int job)
{
    for (auto pause = std::chrono::seconds(1); abbrechenVersuchen(v, drucker, job) >= IPP_STATUS_ERROR_INTERNAL;
         pause = std::min(pause * 2, std::chrono::seconds(60))) {
        if (!ruhen(pause)) return;
    }
}

// The job is not to print: cancelled at once where the service answers, and the failure
// told (unless no one waits for it any more); where the service does not answer, the job is
// cancelled as soon as it does again. A job already let go to print that could not be
// cancelled may print all the same.
void scheitern(const std::shared_ptr<Uebergabe::Zustand>& z, Verbindung& v, int job, Ergebnis e)
{
    const bool freigegeben = z->freigegeben();
    const ipp_status_t abgebrochen = abbrechenVersuchen(v, z->drucker, job);
    e.vielleicht = freigegeben && abgebrochen >= IPP_STATUS_REDIRECTION_OTHER_SITE;
    if (e.antwort == Antwort::Angenommen) e.antwort = Antwort::Abgelehnt;
    z->ende(std::move(e));
    if (abgebrochen >= IPP_STATUS_ERROR_INTERNAL) abbrechen(v, z->drucker, job);
}

void uebergeben(const std::shared_ptr<Uebergabe::Zustand>& z)
{
    Verbindung v;
    v.vorbei = &z->nichtsDa;
    const Verbunden verbunden = verbinden(v);
    v.vorbei = nullptr;
    if (verbunden != Verbunden::Ja) {
        z->ende({Antwort::NichtErreichbar, QString::fromStdString(letzterText()), false});
        return;
    }

    // The options as the job carries them; until the job is whole, it is held.
    std::string haltenBis;
    std::vector<cups_option_t> optionen;
    for (auto& [name, wert] : z->optionen) {
        if (name == "job-hold-until") {
            if (wert != "no-hold") haltenBis = wert;
            continue;
        }
        optionen.push_back({name.data(), wert.data()});
    }
    char halten[] = "job-hold-until";
    char unbefristet[] = "indefinite";
    optionen.push_back({halten, unbefristet});
    const int anzahl = int(optionen.size());

    // Every step counts by the answer it got: one that got none failed, whatever the library
    // still holds of an earlier request. A step is not taken once the program gave up.
    halt(Haltepunkt::Anlegen);
    if (!z->weiter(Schritt::Anlegen)) return;
    ipp_t* r = anfrage(IPP_OP_CREATE_JOB, z->drucker);
    ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, z->titel.c_str());
    cupsEncodeOptions2(r, anzahl, optionen.data(), IPP_TAG_OPERATION);
    cupsEncodeOptions2(r, anzahl, optionen.data(), IPP_TAG_JOB);
    cupsEncodeOptions2(r, anzahl, optionen.data(), IPP_TAG_SUBSCRIPTION);
    const std::string ort = "/printers/" + z->drucker;
    ipp_t* antwort = cupsDoRequest(v.h, r, ort.c_str());
    const Ergebnis angelegt = antwort ? ausAntwort(antwort) : ohneAntwort();
    const ipp_status_t status = antwort ? ippGetStatusCode(antwort) : IPP_STATUS_ERROR_INTERNAL;
    const int job = ippGetInteger(ippFindAttribute(antwort, "job-id", IPP_TAG_INTEGER), 0);
    // Held for the hold asked for (the service holds every job created so until its document
    // is there; that hold ends with the document).
    bool gehalten = ippGetInteger(ippFindAttribute(antwort, "job-state", IPP_TAG_ENUM), 0) == IPP_JSTATE_HELD;
    ipp_attribute_t* gruende = ippFindAttribute(antwort, "job-state-reasons", IPP_TAG_KEYWORD);
    bool angegeben = false;
    for (int i = 0; i < ippGetCount(gruende); ++i)
        angegeben = angegeben || qstrcmp(ippGetString(gruende, i, nullptr), "job-hold-until-specified") == 0;
    gehalten = gehalten && angegeben;
    ippDelete(antwort);
    {
        std::lock_guard<std::mutex> l(z->m);
        z->gehalten = gehalten;
    }
    if (status >= IPP_STATUS_REDIRECTION_OTHER_SITE || job <= 0) {
        Ergebnis e = angelegt;
        if (e.antwort == Antwort::Angenommen) e.antwort = Antwort::Abgelehnt;   // a job without a number
        z->ende(std::move(e));
        return;
    }

    // The document, as the service's own library sends a file; its answer ends the request.
    halt(Haltepunkt::Senden);
    if (!z->weiter(Schritt::Senden)) {
        abbrechen(v, z->drucker, job);
        return;
    }
    const char* format = CUPS_FORMAT_AUTO;
    if (cupsGetOption("raw", anzahl, optionen.data())) format = CUPS_FORMAT_RAW;
    else if (const char* f = cupsGetOption("document-format", anzahl, optionen.data())) format = f;
    http_status_t http = cupsStartDocument(v.h, z->drucker.c_str(), job, z->titel.c_str(), format, 1);
    const QByteArray& d = z->dokument;
    for (qsizetype ab = 0; http == HTTP_STATUS_CONTINUE && ab < d.size(); ab += 65536)
        http = cupsWriteRequestData(v.h, d.constData() + ab, size_t(std::min<qsizetype>(65536, d.size() - ab)));
    // The service may answer before it has the whole document (a refusal): that answer counts.
    antwort = http == HTTP_STATUS_CONTINUE || http == HTTP_STATUS_OK ? cupsGetResponse(v.h, ort.c_str()) : nullptr;
    const Ergebnis gesendet = antwort ? ausAntwort(antwort) : ohneAntwort();
    const bool ganz = antwort && http == HTTP_STATUS_CONTINUE && gesendet.antwort == Antwort::Angenommen;
    ippDelete(antwort);
    if (!ganz) {
        // The service's library cancels a job whose document it did not take plainly.
        scheitern(z, v, job, gesendet);
        return;
    }

    // Let go to print: at once, or at the time the user chose.
    if (gehalten) {
        halt(Haltepunkt::Freigeben);
        if (!z->weiter(Schritt::Freigeben)) {
            abbrechen(v, z->drucker, job);
            return;
        }
        ipp_t* freigabe = anfrage(haltenBis.empty() ? IPP_OP_RELEASE_JOB : IPP_OP_SET_JOB_ATTRIBUTES, z->drucker);
        ippAddInteger(freigabe, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        if (!haltenBis.empty()) {
            cups_option_t bis{halten, haltenBis.data()};
            cupsEncodeOptions2(freigabe, 1, &bis, IPP_TAG_JOB);
        }
        antwort = cupsDoRequest(v.h, freigabe, "/jobs/");
        const Ergebnis freigegeben = antwort ? ausAntwort(antwort) : ohneAntwort();
        const bool los = antwort && ippGetStatusCode(antwort) < IPP_STATUS_REDIRECTION_OTHER_SITE;
        ippDelete(antwort);
        if (!los) {
            scheitern(z, v, job, freigegeben);
            return;
        }
    }
    // Given up meanwhile, the program told that the job may print: it is cancelled.
    halt(Haltepunkt::Ende);
    if (!z->ende({})) abbrechen(v, z->drucker, job);
}

} // namespace

Uebergabe::Uebergabe(Auftrag auftrag) : m_z(std::make_shared<Zustand>())
{
    // Instances of a queue share its server-side queue.
    m_z->drucker = auftrag.drucker.section(QLatin1Char('/'), 0, 0).toStdString();
    m_z->titel = auftrag.titel.toStdString();
    for (const auto& [name, wert] : auftrag.optionen) m_z->optionen.emplace_back(name.toStdString(), wert.toStdString());
    m_z->dokument = std::move(auftrag.dokument);
    m_z->dokument.detach();
    if (!CUPSLADER::verfuegbar()) {
        m_z->ende({Antwort::NichtErreichbar, {}, false});
        return;
    }
    starten([z = m_z] {
        uebergeben(z);
        halt(Haltepunkt::Beendet);
    });
}

Uebergabe::~Uebergabe() { m_z->aufgeben(); }

bool Uebergabe::fertig() const
{
    std::lock_guard<std::mutex> l(m_z->m);
    return m_z->fertig;
}

Ergebnis Uebergabe::ergebnis() const
{
    std::lock_guard<std::mutex> l(m_z->m);
    if (!m_z->fertig) return {Antwort::NichtErreichbar, {}, false};
    return m_z->ergebnis;
}

Verbleib Uebergabe::aufgeben()
{
    halt(Haltepunkt::Aufgeben);
    return m_z->aufgeben();
}

bool Uebergabe::moeglich() { return true; }

// ---- A service that is not asked ---------------------------------------------------------

namespace {
thread_local int t_ohneDienst = 0;
}

OhneDienst::OhneDienst()
{
    // A place below a file, where no socket can be: the connection fails at once. (Qt's
    // printer support loads the service's library too, and asks through the same one.)
    if (t_ohneDienst++ == 0 && CUPSLADER::verfuegbar()) cupsSetServer("/dev/null/pfiffwerk");
}

OhneDienst::~OhneDienst()
{
    // The server as the environment and the user's settings name it again.
    if (--t_ohneDienst == 0 && CUPSLADER::verfuegbar()) cupsSetServer(nullptr);
}

Ergebnis LetzterAuftrag() { return {}; }

#else // without the print service's library

} // namespace DRUCKDIENST

#include <QLibrary>

namespace DRUCKDIENST {

namespace {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Here Qt prints through the CUPS library, which is loaded already; asking it needs no link
// to it at build time. Its status codes are IPP's.
QLibrary& bibliothek()
{
    static QLibrary cups(QStringLiteral("cups"), 2);
    return cups;
}
using Status = int (*)();
Status letzterStatus() { return reinterpret_cast<Status>(bibliothek().resolve("cupsLastError")); }
#endif

// Whether the print service answers now (with a list of its printers, which may be empty).
bool erreichbar()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The list of printers, asked for as Qt's print support asks for it; a service that
    // could not be reached leaves an error of the 0x05nn kind behind.
    using Liste = int (*)(void* verbindung, void** ziele);
    using Freigeben = void (*)(int anzahl, void* ziele);
    static const auto letzter = letzterStatus();
    static const auto liste = reinterpret_cast<Liste>(bibliothek().resolve("cupsGetDests2"));
    static const auto freigeben = reinterpret_cast<Freigeben>(bibliothek().resolve("cupsFreeDests"));
    if (!letzter || !liste || !freigeben) return true;
    void* ziele = nullptr;
    const int anzahl = liste(nullptr, &ziele);   // the default server
    freigeben(anzahl, ziele);
    return anzahl > 0 || letzter() < 0x0500;
#else
    return true;
#endif
}
} // namespace

struct Nachfrage::Zustand {
    Erreichbarkeit ergebnis = Erreichbarkeit::Antwortet;
};

Nachfrage::Nachfrage() : m_z(std::make_shared<Zustand>())
{
    m_z->ergebnis = erreichbar() ? Erreichbarkeit::Antwortet : Erreichbarkeit::Aus;
}
Nachfrage::~Nachfrage() = default;
bool Nachfrage::fertig() const { return true; }
Erreichbarkeit Nachfrage::ergebnis() const { return m_z->ergebnis; }

struct Uebergabe::Zustand {};
Uebergabe::Uebergabe(Auftrag) : m_z(std::make_shared<Zustand>()) {}
Uebergabe::~Uebergabe() = default;
bool Uebergabe::fertig() const { return true; }
Ergebnis Uebergabe::ergebnis() const { return {Antwort::Abgelehnt, {}}; }
Verbleib Uebergabe::aufgeben() { return Verbleib::Beendet; }
bool Uebergabe::moeglich() { return false; }

OhneDienst::OhneDienst() = default;
OhneDienst::~OhneDienst() = default;

Ergebnis LetzterAuftrag()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    using Text = const char* (*)();
    static const auto letzter = letzterStatus();
    static const auto text = reinterpret_cast<Text>(bibliothek().resolve("cupsLastErrorString"));
    if (!letzter) return {};
    // The last answer is the one to the job's document; the library cancels the job itself
    // when that answer is anything but a plain success, options changed or ignored included.
    // Such an answer to the job's creation alone is followed by the document's own answer.
    return Deuten(letzter(), text && text() ? QString::fromUtf8(text()) : QString());
#else
    // Elsewhere Qt's print engine reports a failed job itself, when its painter ends.
    return {};
#endif
}

#endif

} // namespace DRUCKDIENST
