#include "platform/druckdienst.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>
#if defined(PW_MIT_CUPS)
#include "platform/cupslader.h"
#include "platform/druckdienstfaden.h"
#include <QUuid>
#include <optional>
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

// The service's answer to a request, or what became of it where none came.
Ergebnis deuten(ipp_t* antwort) { return antwort ? ausAntwort(antwort) : ohneAntwort(); }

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
    std::atomic<bool> verlassen{false};  // the same, for the waits on the connection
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
        verlassen = true;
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

// The handing over of one job, step by step, on its thread: a connection, the job held in
// the queue, its document, the job given the hold it would have had without the program's
// own (let go to print, as a rule). Every step counts by the answer it got: one that got
// none failed, whatever the library still holds of an earlier request. A step is not taken
// once the program gave up; a job on the service is then cancelled.
class Ablauf {
public:
    explicit Ablauf(std::shared_ptr<Uebergabe::Zustand> z) : m_z(std::move(z)) { optionenLesen(); }

    void laufen()
    {
        if (!verbinden() || !anlegen() || !senden()) return;
        if (m_gehalten && !freigeben()) return;
        // Given up meanwhile, the program told that the job may print: it is cancelled.
        halt(Haltepunkt::Ende);
        if (!m_z->ende({})) abbrechen();
    }

private:
    // The options as the job carries them; until the job is whole, it is held. A hold the
    // user chose is kept for the job's release.
    void optionenLesen()
    {
        for (auto& [name, wert] : m_z->optionen) {
            if (name == m_halten) {
                if (!wert.empty()) m_gewaehlt = wert;
                continue;
            }
            m_optionen.push_back({name.data(), wert.data()});
        }
        m_optionen.push_back({m_halten.data(), m_unbefristet.data()});
    }
    int anzahl() const { return int(m_optionen.size()); }
    std::string ort() const { return "/printers/" + m_z->drucker; }

    // Whether the thread goes on to step `s`, the program not having given up: the test's
    // stop before it, then the one decision with the program's giving up. Where the program
    // gave up, a job on the service is cancelled.
    bool weiter(Haltepunkt p, Schritt s)
    {
        halt(p);
        if (m_z->weiter(s)) return true;
        abbrechen();
        return false;
    }

    bool verbinden()
    {
        m_v.vorbei = &m_z->nichtsDa;
        const Verbunden verbunden = DRUCKDIENST::verbinden(m_v);
        m_v.vorbei = nullptr;
        if (verbunden == Verbunden::Ja) return true;
        m_z->ende({Antwort::NichtErreichbar, QString::fromStdString(letzterText()), false});
        return false;
    }

    // The job, held in the queue; false where it did not come about. Until its number is
    // known, the job goes by a name of its own, by which it is found again where the answer
    // that names the number is lost (see verlorenenAbbrechen); the program's giving up ends
    // the wait for that answer.
    bool anlegen()
    {
        if (!weiter(Haltepunkt::Anlegen, Schritt::Anlegen)) return false;
        ipp_t* r = anfrage(IPP_OP_CREATE_JOB, m_z->drucker);
        ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, m_suchname.c_str());
        cupsEncodeOptions2(r, anzahl(), m_optionen.data(), IPP_TAG_OPERATION);
        cupsEncodeOptions2(r, anzahl(), m_optionen.data(), IPP_TAG_JOB);
        cupsEncodeOptions2(r, anzahl(), m_optionen.data(), IPP_TAG_SUBSCRIPTION);
        m_v.vorbei = &m_z->verlassen;
        ipp_t* antwort = cupsDoRequest(m_v.h, r, ort().c_str());
        m_v.vorbei = nullptr;
        const Ergebnis angelegt = deuten(antwort);
        const ipp_status_t status = antwort ? ippGetStatusCode(antwort) : IPP_STATUS_ERROR_INTERNAL;
        m_job = ippGetInteger(ippFindAttribute(antwort, "job-id", IPP_TAG_INTEGER), 0);
        // Held for the hold asked for (the service holds every job created so until its
        // document is there; that hold ends with the document).
        m_gehalten = ippGetInteger(ippFindAttribute(antwort, "job-state", IPP_TAG_ENUM), 0) == IPP_JSTATE_HELD
                  && haeltAufWunsch(ippFindAttribute(antwort, "job-state-reasons", IPP_TAG_KEYWORD));
        ippDelete(antwort);
        {
            const std::lock_guard<std::mutex> l(m_z->m);
            m_z->gehalten = m_gehalten;
        }
        if (status < IPP_STATUS_REDIRECTION_OTHER_SITE && m_job > 0) {
            // A job that is not held would print under that name: it gets its title now.
            if (!m_gehalten) ippDelete(cupsDoRequest(m_v.h, auftragsAenderung({}), "/jobs/"));
            return true;
        }
        Ergebnis e = angelegt;
        if (e.antwort == Antwort::Angenommen) e.antwort = Antwort::Abgelehnt;   // a job without a number
        m_job = 0;
        m_z->ende(std::move(e));
        // A refusal made no job; otherwise the service may have made one.
        if (!antwort || status < IPP_STATUS_REDIRECTION_OTHER_SITE) verlorenenAbbrechen();
        return false;
    }
    static std::string suchname(const std::string& titel)
    {
        // Within the length a job's name may have, whatever the title's.
        QString kurz = QString::fromStdString(titel);
        while (kurz.toUtf8().size() > 160) kurz.chop(1);
        return (kurz + QStringLiteral(" (Pfiffwerk ") + QUuid::createUuid().toString(QUuid::WithoutBraces)
                + QLatin1Char(')'))
            .toStdString();
    }
    static bool haeltAufWunsch(ipp_attribute_t* gruende)
    {
        for (int i = 0; i < ippGetCount(gruende); ++i)
            if (qstrcmp(ippGetString(gruende, i, nullptr), "job-hold-until-specified") == 0) return true;
        return false;
    }

    // The document, as the service's own library sends a file; its answer ends the request.
    bool senden()
    {
        if (!weiter(Haltepunkt::Senden, Schritt::Senden)) return false;
        const char* format = CUPS_FORMAT_AUTO;
        if (cupsGetOption("raw", anzahl(), m_optionen.data())) format = CUPS_FORMAT_RAW;
        else if (const char* f = cupsGetOption("document-format", anzahl(), m_optionen.data())) format = f;
        http_status_t http = cupsStartDocument(m_v.h, m_z->drucker.c_str(), m_job, m_z->titel.c_str(), format, 1);
        const QByteArray& d = m_z->dokument;
        for (qsizetype ab = 0; http == HTTP_STATUS_CONTINUE && ab < d.size(); ab += 65536)
            http = cupsWriteRequestData(m_v.h, d.constData() + ab, size_t(std::min<qsizetype>(65536, d.size() - ab)));
        // The service may answer before it has the whole document (a refusal): that answer counts.
        ipp_t* antwort = http == HTTP_STATUS_CONTINUE || http == HTTP_STATUS_OK ? cupsGetResponse(m_v.h, ort().c_str())
                                                                                : nullptr;
        const Ergebnis gesendet = deuten(antwort);
        const bool ganz = antwort && http == HTTP_STATUS_CONTINUE && gesendet.antwort == Antwort::Angenommen;
        ippDelete(antwort);
        if (ganz) return true;
        // The service's library cancels a job whose document it did not take plainly.
        scheitern(gesendet);
        return false;
    }

    // The job gets the hold it would have had without the program's own: the one the user
    // chose, or else the queue's own (a queue may hold every job until someone lets it go);
    // with none, it is let go to print. It gets its title as well.
    bool freigeben()
    {
        if (!m_gewaehlt && !standardLesen()) return false;
        if (!weiter(Haltepunkt::Freigeben, Schritt::Freigeben)) return false;
        ipp_t* antwort = cupsDoRequest(m_v.h, auftragsAenderung(*m_gewaehlt), "/jobs/");
        const Ergebnis freigegeben = deuten(antwort);
        const bool los = antwort && ippGetStatusCode(antwort) < IPP_STATUS_REDIRECTION_OTHER_SITE;
        ippDelete(antwort);
        if (los) return true;
        scheitern(freigegeben);
        return false;
    }

    // The queue's own hold for a job that names none, into m_gewaehlt; false, the job
    // cancelled and the failure told, where the service did not say.
    bool standardLesen()
    {
        ipp_t* r = anfrage(IPP_OP_GET_PRINTER_ATTRIBUTES, m_z->drucker);
        ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-hold-until-default");
        ipp_t* antwort = cupsDoRequest(m_v.h, r, "/");
        const Ergebnis gelesen = deuten(antwort);
        if (antwort && ippGetStatusCode(antwort) < IPP_STATUS_REDIRECTION_OTHER_SITE) {
            const char* bis = ippGetString(ippFindAttribute(antwort, "job-hold-until-default", IPP_TAG_ZERO), 0, nullptr);
            m_gewaehlt = bis && *bis ? bis : "no-hold";
        }
        ippDelete(antwort);
        if (m_gewaehlt) return true;
        scheitern(gelesen);
        return false;
    }

    // A change of the job: its title, and, where given, the hold it gets ("no-hold" lets it
    // go to print).
    ipp_t* auftragsAenderung(const std::string& haltenBis)
    {
        ipp_t* r = anfrage(IPP_OP_SET_JOB_ATTRIBUTES, m_z->drucker);
        ippAddInteger(r, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", m_job);
        ippAddString(r, IPP_TAG_JOB, IPP_TAG_NAME, "job-name", nullptr, m_z->titel.c_str());
        if (!haltenBis.empty()) {
            std::string wert = haltenBis;
            cups_option_t bis{m_halten.data(), wert.data()};
            cupsEncodeOptions2(r, 1, &bis, IPP_TAG_JOB);
        }
        return r;
    }

    // Cancels the job on the connection; once more on a new one where that one broke. The
    // service's answer: below IPP_STATUS_ERROR_INTERNAL the job is done with (cancelled now,
    // or finished before); IPP_STATUS_ERROR_SERVICE_UNAVAILABLE where the service could not
    // be asked.
    ipp_status_t abbrechenVersuchen()
    {
        ipp_status_t s = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        for (int versuch = 0; versuch < 2; ++versuch) {
            if (!m_v.h && DRUCKDIENST::verbinden(m_v) != Verbunden::Ja) return IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
            s = cupsCancelJob2(m_v.h, m_z->drucker.c_str(), m_job, 0);
            // Done, gone, or finished already; or refused for good.
            if (s < IPP_STATUS_ERROR_INTERNAL) return s;
            m_v.schliessen();
        }
        return s;
    }

    // Cancels the job (where there is one) as soon as the service answers again, until it is
    // done or the program ends.
    void abbrechen()
    {
        if (m_job <= 0) return;
        for (auto pause = std::chrono::seconds(1); abbrechenVersuchen() >= IPP_STATUS_ERROR_INTERNAL;
             pause = std::min(pause * 2, std::chrono::seconds(60))) {
            if (!ruhen(pause)) return;
        }
    }

    // The job is not to print: cancelled at once where the service answers, and the failure
    // told (unless no one waits for it any more); where the service does not answer, the job
    // is cancelled as soon as it does again. A job already let go to print that could not be
    // cancelled may print all the same.
    void scheitern(Ergebnis e)
    {
        const bool freigegeben = m_z->freigegeben();
        const ipp_status_t abgebrochen = abbrechenVersuchen();
        e.vielleicht = freigegeben && abgebrochen >= IPP_STATUS_REDIRECTION_OTHER_SITE;
        if (e.antwort == Antwort::Angenommen) e.antwort = Antwort::Abgelehnt;
        m_z->ende(std::move(e));
        if (abgebrochen >= IPP_STATUS_ERROR_INTERNAL) abbrechen();
    }

    // The job's number never came (no answer, or one without it): the job, where the service
    // made it, is found by the name it was made under among the user's unfinished jobs on the
    // queue and cancelled, as soon as the service answers, until the program ends. A request
    // that was still on its way may make the job only after a first look (a service that stood
    // still goes on with both at once): where that finds none, a second look follows.
    void verlorenenAbbrechen()
    {
        m_v.schliessen();
        bool nochmal = true;
        auto pause = std::chrono::seconds(1);
        for (;;) {
            if (const std::optional<std::vector<int>> jobs = suchen()) {
                for (const int job : *jobs) {
                    m_job = job;
                    abbrechen();
                }
                m_job = 0;
                if (!jobs->empty() || !nochmal) return;
                nochmal = false;
                pause = std::chrono::seconds(2);
            } else {
                pause = std::min(pause * 2, std::chrono::seconds(60));
            }
            if (!ruhen(pause)) return;
        }
    }

    // The numbers of the user's unfinished jobs on the queue that go by m_suchname; nullopt
    // where the service did not answer.
    std::optional<std::vector<int>> suchen()
    {
        if (!m_v.h && DRUCKDIENST::verbinden(m_v) != Verbunden::Ja) return std::nullopt;
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(m_v.h, &jobs, m_z->drucker.c_str(), 1, CUPS_WHICHJOBS_ACTIVE);
        if (n < 0) {
            m_v.schliessen();
            // Refused for good (the queue is gone): there is nothing to find.
            const ipp_status_t s = cupsLastError();
            if (s >= IPP_STATUS_ERROR_BAD_REQUEST && s < IPP_STATUS_ERROR_INTERNAL) return std::vector<int>{};
            return std::nullopt;
        }
        std::vector<int> gefunden;
        for (int i = 0; i < n; ++i)
            if (jobs[i].title && m_suchname == jobs[i].title) gefunden.push_back(jobs[i].id);
        cupsFreeJobs(n, jobs);
        return gefunden;
    }

    const std::shared_ptr<Uebergabe::Zustand> m_z;
    Verbindung m_v;
    std::string m_halten = "job-hold-until";
    std::string m_unbefristet = "indefinite";
    // The name the job goes by until its number is known: its title, and a mark of this print.
    const std::string m_suchname = suchname(m_z->titel);
    std::optional<std::string> m_gewaehlt;   // the hold the job gets; the user's, or the queue's
    std::vector<cups_option_t> m_optionen;
    int m_job = 0;
    bool m_gehalten = false;   // the job waits for its release
};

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
        Ablauf(z).laufen();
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

} // namespace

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
