// The print service's library, loaded on first use (see cupslader.h).
//
// Each function of the library that the program calls is defined here under its own name,
// hidden from every other module of the process: Qt's printer plugin loads the same library
// for itself and must get the library's own functions, never these. The whole table of them
// is looked up when the library is loaded: a library that lacks one of them (another version,
// another library under that name) counts as absent, so that no print stops half way.
#include "platform/cupslader.h"

#if defined(PW_MIT_CUPS)
#include <QByteArray>
#include <QFile>
#include <QtGlobal>
#include <atomic>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <type_traits>
// The library's own headers mark each function for export; here they are declared without
// that mark, and hidden, like the definitions below.
#include <cups/versioning.h>
#undef _CUPS_PUBLIC
#define _CUPS_PUBLIC
#pragma GCC visibility push(hidden)
#include <cups/cups.h>
#pragma GCC visibility pop

// One line per function: its result, its name, its parameters, and its arguments as passed on.
#define PW_CUPS_FUNKTIONEN(F) \
    F(ipp_status_t, cupsCancelJob2, (http_t* h, const char* n, int j, int p), (h, n, j, p)) \
    F(cups_dinfo_t*, cupsCopyDestInfo, (http_t* h, cups_dest_t* d), (h, d)) \
    F(ipp_t*, cupsDoRequest, (http_t* h, ipp_t* r, const char* o), (h, r, o)) \
    F(void, cupsEncodeOptions2, (ipp_t* r, int n, cups_option_t* o, ipp_tag_t g), (r, n, o, g)) \
    F(http_encryption_t, cupsEncryption, (void), ()) \
    F(ipp_attribute_t*, cupsFindDestDefault, (http_t* h, cups_dest_t* d, cups_dinfo_t* i, const char* o), (h, d, i, o)) \
    F(void, cupsFreeDestInfo, (cups_dinfo_t* i), (i)) \
    F(void, cupsFreeDests, (int n, cups_dest_t* d), (n, d)) \
    F(void, cupsFreeJobs, (int n, cups_job_t* j), (n, j)) \
    F(cups_dest_t*, cupsGetDest, (const char* n, const char* i, int a, cups_dest_t* d), (n, i, a, d)) \
    F(int, cupsGetDestMediaByName, (http_t* h, cups_dest_t* d, cups_dinfo_t* i, const char* m, unsigned f, cups_size_t* s), (h, d, i, m, f, s)) \
    F(int, cupsGetDests2, (http_t* h, cups_dest_t** d), (h, d)) \
    F(int, cupsGetJobs2, (http_t* h, cups_job_t** j, const char* n, int m, int w), (h, j, n, m, w)) \
    F(cups_dest_t*, cupsGetNamedDest, (http_t* h, const char* n, const char* i), (h, n, i)) \
    F(const char*, cupsGetOption, (const char* n, int a, cups_option_t* o), (n, a, o)) \
    F(ipp_t*, cupsGetResponse, (http_t* h, const char* o), (h, o)) \
    F(ipp_status_t, cupsLastError, (void), ()) \
    F(const char*, cupsLastErrorString, (void), ()) \
    F(const char*, cupsServer, (void), ()) \
    F(void, cupsSetPasswordCB2, (cups_password_cb2_t cb, void* d), (cb, d)) \
    F(void, cupsSetServer, (const char* s), (s)) \
    F(http_status_t, cupsStartDocument, (http_t* h, const char* n, int j, const char* t, const char* f, int l), (h, n, j, t, f, l)) \
    F(const char*, cupsUser, (void), ()) \
    F(http_status_t, cupsWriteRequestData, (http_t* h, const char* b, size_t l), (h, b, l)) \
    F(void, httpAddrFreeList, (http_addrlist_t* a), (a)) \
    F(http_addrlist_t*, httpAddrGetList, (const char* h, int f, const char* s), (h, f, s)) \
    F(http_uri_status_t, httpAssembleURI, (http_uri_coding_t c, char* u, int l, const char* s, const char* n, const char* h, int p, const char* r), (c, u, l, s, n, h, p, r)) \
    F(void, httpClose, (http_t* h), (h)) \
    F(http_t*, httpConnect2, (const char* h, int p, http_addrlist_t* a, int f, http_encryption_t e, int b, int m, int* c), (h, p, a, f, e, b, m, c)) \
    F(void, httpSetTimeout, (http_t* h, double t, http_timeout_cb_t cb, void* d), (h, t, cb, d)) \
    F(ipp_attribute_t*, ippAddInteger, (ipp_t* r, ipp_tag_t g, ipp_tag_t t, const char* n, int v), (r, g, t, n, v)) \
    F(ipp_attribute_t*, ippAddString, (ipp_t* r, ipp_tag_t g, ipp_tag_t t, const char* n, const char* l, const char* v), (r, g, t, n, l, v)) \
    F(void, ippDelete, (ipp_t* r), (r)) \
    F(const char*, ippErrorString, (ipp_status_t s), (s)) \
    F(ipp_attribute_t*, ippFindAttribute, (ipp_t* r, const char* n, ipp_tag_t t), (r, n, t)) \
    F(ipp_t*, ippGetCollection, (ipp_attribute_t* a, int e), (a, e)) \
    F(int, ippGetCount, (ipp_attribute_t* a), (a)) \
    F(int, ippGetInteger, (ipp_attribute_t* a, int e), (a, e)) \
    F(ipp_status_t, ippGetStatusCode, (ipp_t* r), (r)) \
    F(const char*, ippGetString, (ipp_attribute_t* a, int e, const char** l), (a, e, l)) \
    F(ipp_t*, ippNewRequest, (ipp_op_t o), (o)) \
    F(int, ippPort, (void), ()) \
    F(pwg_media_t*, pwgMediaForLegacy, (const char* n), (n)) \
    F(pwg_media_t*, pwgMediaForPPD, (const char* n), (n)) \
    F(pwg_media_t*, pwgMediaForPWG, (const char* n), (n))

namespace CUPSLADER {

namespace {

constexpr char kBibliothek[] = "libcups.so.2";

// The library's functions, once every one of them was found.
struct Tabelle {
#define PW_FELD(ergebnis, name, parameter, argumente) decltype(&::name) name = nullptr;
    PW_CUPS_FUNKTIONEN(PW_FELD)
#undef PW_FELD
};

// Set once, when the library was loaded whole; never taken back (the library is never
// closed: it keeps threads and state of its own, and Qt uses it as well).
std::atomic<const Tabelle*> g_tabelle{nullptr};

struct Lader {
    std::mutex m;
    QByteArray datei = kBibliothek;
    QByteArrayList ohne;    // for tests: functions that count as missing
    bool gewarnt = false;   // that the library lacks a function
};

Lader& lader()
{
    // Never destroyed: a thread of the print service may still call into the library while
    // the program's statics go.
    static Lader* l = new Lader;
    return *l;
}

// The table of the library `bibliothek`; nullptr, with the name of the first function it
// lacks in `fehlt`, where it lacks one.
std::unique_ptr<Tabelle> aufloesen(void* bibliothek, const QByteArrayList& ohne, QByteArray& fehlt)
{
    auto t = std::make_unique<Tabelle>();
    const auto finden = [&](auto& feld, const char* name) {
        if (!fehlt.isEmpty()) return;
        void* f = ohne.contains(name) ? nullptr : ::dlsym(bibliothek, name);
        if (!f) fehlt = name;
        feld = reinterpret_cast<std::remove_reference_t<decltype(feld)>>(f);
    };
#define PW_FINDEN(ergebnis, name, parameter, argumente) finden(t->name, #name);
    PW_CUPS_FUNKTIONEN(PW_FINDEN)
#undef PW_FINDEN
    if (!fehlt.isEmpty()) t.reset();
    return t;
}

// What a function gives back where it is called without the library: nothing, as from a
// service that does not answer. (Every caller asks verfuegbar() first.)
template <class T>
T leer()
{
    if constexpr (!std::is_void_v<T>) return T{};
}

} // namespace

bool verfuegbar()
{
    if (g_tabelle.load(std::memory_order_acquire)) return true;
    Lader& l = lader();
    const std::lock_guard<std::mutex> sperre(l.m);
    if (g_tabelle.load(std::memory_order_acquire)) return true;
    void* bibliothek = ::dlopen(l.datei.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!bibliothek) return false;
    QByteArray fehlt;
    std::unique_ptr<Tabelle> t = aufloesen(bibliothek, l.ohne, fehlt);
    if (!t) {
        // Left open: closing it would take its dependencies with it, which Qt may share.
        if (!l.gewarnt)
            qWarning("The print service's library %s lacks %s: printing through the print service is off.",
                     l.datei.constData(), fehlt.constData());
        l.gewarnt = true;
        return false;
    }
    g_tabelle.store(t.release(), std::memory_order_release);
    return true;
}

void setzeBibliothek(const QString& datei, const QByteArrayList& ohne)
{
    Lader& l = lader();
    const std::lock_guard<std::mutex> sperre(l.m);
    l.datei = datei.isEmpty() ? QByteArray(kBibliothek) : QFile::encodeName(datei);
    l.ohne = ohne;
    l.gewarnt = false;
}

QByteArrayList funktionen()
{
    QByteArrayList namen;
#define PW_NAME(ergebnis, name, parameter, argumente) namen << QByteArrayLiteral(#name);
    PW_CUPS_FUNKTIONEN(PW_NAME)
#undef PW_NAME
    return namen;
}

} // namespace CUPSLADER

#define PW_CUPS(ergebnis, name, parameter, argumente)                                                              \
    extern "C" __attribute__((visibility("hidden"))) ergebnis name parameter                                     \
    {                                                                                                              \
        const CUPSLADER::Tabelle* pw_tabelle = CUPSLADER::g_tabelle.load(std::memory_order_acquire);               \
        Q_ASSERT_X(pw_tabelle, #name, "called before the print service's library was loaded");                     \
        if (!pw_tabelle) return CUPSLADER::leer<ergebnis>();                                                       \
        return pw_tabelle->name argumente;                                                                         \
    }
PW_CUPS_FUNKTIONEN(PW_CUPS)
#undef PW_CUPS

#else // without the print service's library

namespace CUPSLADER {
bool verfuegbar() { return false; }
void setzeBibliothek(const QString&, const QByteArrayList&) {}
QByteArrayList funktionen() { return {}; }
} // namespace CUPSLADER

#endif
