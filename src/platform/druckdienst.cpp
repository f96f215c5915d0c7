#include "platform/druckdienst.h"
#include <QLibrary>

namespace DRUCKDIENST {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {
// Here Qt prints through the CUPS library, which is loaded already; asking it needs no link
// to it at build time. Its status codes are IPP's.
QLibrary& bibliothek()
{
    static QLibrary cups(QStringLiteral("cups"), 2);
    return cups;
}
using Status = int (*)();
Status letzterStatus() { return reinterpret_cast<Status>(bibliothek().resolve("cupsLastError")); }
} // namespace
#endif

Ergebnis LetzterAuftrag()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    using Text = const char* (*)();
    static const auto letzter = letzterStatus();
    static const auto text = reinterpret_cast<Text>(bibliothek().resolve("cupsLastErrorString"));
    if (!letzter) return {};
    const int s = letzter();
    // The last answer is the one to the job's document; the library cancels the job itself
    // when that answer is anything but a plain success, options changed or ignored included.
    // Such an answer to the job's creation alone is followed by the document's own answer.
    if (s == 0x0000) return {};
    Ergebnis e;
    e.text = text && text() ? QString::fromUtf8(text()) : QString();
    switch (s) {
    case 0x0506: e.antwort = Antwort::NimmtNichtAn; break;           // not accepting jobs
    case 0x0406: e.antwort = Antwort::Unbekannt; break;              // not found
    case 0x0500:                                                      // no connection, among others
    case 0x0502:                                                      // service unavailable
    case 0x0507: e.antwort = Antwort::NichtErreichbar; break;        // busy
    default: e.antwort = Antwort::Abgelehnt; break;
    }
    return e;
#else
    // Elsewhere Qt's print engine reports a failed job itself, when its painter ends.
    return {};
#endif
}

bool Erreichbar()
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

} // namespace DRUCKDIENST
