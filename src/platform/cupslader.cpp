// The print service's library, loaded on first use (see cupslader.h).
//
// Each function of the library that the program calls is defined here under its own name,
// hidden from every other module of the process: Qt's printer plugin loads the same library
// for itself and must get the library's own functions, never these. Each looks its
// function up in the loaded library once.
#include "platform/cupslader.h"

#if defined(PW_MIT_CUPS)
#include <QByteArray>
#include <QFile>
#include <QtGlobal>
#include <dlfcn.h>
#include <mutex>
// The library's own headers mark each function for export; here they are declared without
// that mark, and hidden, like the definitions below.
#include <cups/versioning.h>
#undef _CUPS_PUBLIC
#define _CUPS_PUBLIC
#pragma GCC visibility push(hidden)
#include <cups/cups.h>
#pragma GCC visibility pop

namespace CUPSLADER {

namespace {

constexpr char kBibliothek[] = "libcups.so.2";

struct Lader {
    std::mutex m;
    void* bibliothek = nullptr;
    QByteArray datei = kBibliothek;
};

Lader& lader()
{
    // Never destroyed: a thread of the print service may still call into the library while
    // the program's statics go.
    static Lader* l = new Lader;
    return *l;
}

} // namespace

bool verfuegbar()
{
    Lader& l = lader();
    const std::lock_guard<std::mutex> sperre(l.m);
    // Never closed: the library keeps threads and state of its own, and Qt uses it as well.
    if (!l.bibliothek) l.bibliothek = ::dlopen(l.datei.constData(), RTLD_NOW | RTLD_LOCAL);
    return l.bibliothek != nullptr;
}

void setzeBibliothek(const QString& datei)
{
    Lader& l = lader();
    const std::lock_guard<std::mutex> sperre(l.m);
    l.datei = datei.isEmpty() ? QByteArray(kBibliothek) : QFile::encodeName(datei);
}

// The library's function `name`; the program stops where it calls one before verfuegbar()
// said yes, or one the library does not have.
void* aufloesen(const char* name)
{
    Lader& l = lader();
    void* f = nullptr;
    {
        const std::lock_guard<std::mutex> sperre(l.m);
        if (l.bibliothek) f = ::dlsym(l.bibliothek, name);
    }
    if (!f) qFatal("%s: not in the print service's library (%s)", name, kBibliothek);
    return f;
}

} // namespace CUPSLADER

// One line per function: its result, its name, its parameters, and its arguments as passed on.
#define PW_CUPS(ergebnis, name, parameter, argumente)                                                              \
    extern "C" __attribute__((visibility("hidden"))) ergebnis name parameter                                     \
    {                                                                                                              \
        static const auto funktion = reinterpret_cast<decltype(&::name)>(CUPSLADER::aufloesen(#name));            \
        return funktion argumente;                                                                                 \
    }

PW_CUPS(ipp_status_t, cupsCancelJob2, (http_t* h, const char* n, int j, int p), (h, n, j, p))
PW_CUPS(cups_dinfo_t*, cupsCopyDestInfo, (http_t* h, cups_dest_t* d), (h, d))
PW_CUPS(ipp_t*, cupsDoRequest, (http_t* h, ipp_t* r, const char* o), (h, r, o))
PW_CUPS(void, cupsEncodeOptions2, (ipp_t* r, int n, cups_option_t* o, ipp_tag_t g), (r, n, o, g))
PW_CUPS(http_encryption_t, cupsEncryption, (void), ())
PW_CUPS(ipp_attribute_t*, cupsFindDestDefault, (http_t* h, cups_dest_t* d, cups_dinfo_t* i, const char* o), (h, d, i, o))
PW_CUPS(void, cupsFreeDestInfo, (cups_dinfo_t* i), (i))
PW_CUPS(void, cupsFreeDests, (int n, cups_dest_t* d), (n, d))
PW_CUPS(cups_dest_t*, cupsGetDest, (const char* n, const char* i, int a, cups_dest_t* d), (n, i, a, d))
PW_CUPS(int, cupsGetDestMediaByName,
        (http_t* h, cups_dest_t* d, cups_dinfo_t* i, const char* m, unsigned f, cups_size_t* s), (h, d, i, m, f, s))
PW_CUPS(int, cupsGetDests2, (http_t* h, cups_dest_t** d), (h, d))
PW_CUPS(cups_dest_t*, cupsGetNamedDest, (http_t* h, const char* n, const char* i), (h, n, i))
PW_CUPS(const char*, cupsGetOption, (const char* n, int a, cups_option_t* o), (n, a, o))
PW_CUPS(ipp_t*, cupsGetResponse, (http_t* h, const char* o), (h, o))
PW_CUPS(ipp_status_t, cupsLastError, (void), ())
PW_CUPS(const char*, cupsLastErrorString, (void), ())
PW_CUPS(const char*, cupsServer, (void), ())
PW_CUPS(void, cupsSetPasswordCB2, (cups_password_cb2_t cb, void* d), (cb, d))
PW_CUPS(void, cupsSetServer, (const char* s), (s))
PW_CUPS(http_status_t, cupsStartDocument, (http_t* h, const char* n, int j, const char* t, const char* f, int l),
        (h, n, j, t, f, l))
PW_CUPS(const char*, cupsUser, (void), ())
PW_CUPS(http_status_t, cupsWriteRequestData, (http_t* h, const char* b, size_t l), (h, b, l))
PW_CUPS(void, httpAddrFreeList, (http_addrlist_t* a), (a))
PW_CUPS(http_addrlist_t*, httpAddrGetList, (const char* h, int f, const char* s), (h, f, s))
PW_CUPS(http_uri_status_t, httpAssembleURI,
        (http_uri_coding_t c, char* u, int l, const char* s, const char* n, const char* h, int p, const char* r),
        (c, u, l, s, n, h, p, r))
PW_CUPS(void, httpClose, (http_t* h), (h))
PW_CUPS(http_t*, httpConnect2,
        (const char* h, int p, http_addrlist_t* a, int f, http_encryption_t e, int b, int m, int* c),
        (h, p, a, f, e, b, m, c))
PW_CUPS(void, httpSetTimeout, (http_t* h, double t, http_timeout_cb_t cb, void* d), (h, t, cb, d))
PW_CUPS(ipp_attribute_t*, ippAddInteger, (ipp_t* r, ipp_tag_t g, ipp_tag_t t, const char* n, int v), (r, g, t, n, v))
PW_CUPS(ipp_attribute_t*, ippAddString, (ipp_t* r, ipp_tag_t g, ipp_tag_t t, const char* n, const char* l, const char* v),
        (r, g, t, n, l, v))
PW_CUPS(void, ippDelete, (ipp_t* r), (r))
PW_CUPS(const char*, ippErrorString, (ipp_status_t s), (s))
PW_CUPS(ipp_attribute_t*, ippFindAttribute, (ipp_t* r, const char* n, ipp_tag_t t), (r, n, t))
PW_CUPS(ipp_t*, ippGetCollection, (ipp_attribute_t* a, int e), (a, e))
PW_CUPS(int, ippGetCount, (ipp_attribute_t* a), (a))
PW_CUPS(int, ippGetInteger, (ipp_attribute_t* a, int e), (a, e))
PW_CUPS(ipp_status_t, ippGetStatusCode, (ipp_t* r), (r))
PW_CUPS(const char*, ippGetString, (ipp_attribute_t* a, int e, const char** l), (a, e, l))
PW_CUPS(ipp_t*, ippNewRequest, (ipp_op_t o), (o))
PW_CUPS(int, ippPort, (void), ())
PW_CUPS(pwg_media_t*, pwgMediaForLegacy, (const char* n), (n))
PW_CUPS(pwg_media_t*, pwgMediaForPPD, (const char* n), (n))
PW_CUPS(pwg_media_t*, pwgMediaForPWG, (const char* n), (n))

#else // without the print service's library

namespace CUPSLADER {
bool verfuegbar() { return false; }
void setzeBibliothek(const QString&) {}
} // namespace CUPSLADER

#endif
