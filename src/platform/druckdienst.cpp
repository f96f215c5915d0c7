#include "platform/druckdienst.h"
#include <QLibrary>

namespace DRUCKDIENST {

Ergebnis LetzterAuftrag()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Here Qt prints through the CUPS library, which is loaded already; asking it needs no
    // link to it at build time. Its status codes are IPP's.
    using Status = int (*)();
    using Text = const char* (*)();
    static QLibrary bibliothek(QStringLiteral("cups"), 2);
    static const auto status = reinterpret_cast<Status>(bibliothek.resolve("cupsLastError"));
    static const auto text = reinterpret_cast<Text>(bibliothek.resolve("cupsLastErrorString"));
    if (!status) return {};
    const int s = status();
    // 0x0000 to 0x01ff: the job was taken (perhaps with options changed).
    if (s < 0x0200) return {};
    Ergebnis e;
    e.text = text && text() ? QString::fromUtf8(text()) : QString();
    switch (s) {
    case 0x0506: e.antwort = Antwort::NimmtNichtAn; break;           // not accepting jobs
    case 0x0406: e.antwort = Antwort::Unbekannt; break;              // not found
    case 0x0500:                                                      // no connection, among others
    case 0x0503:                                                      // service unavailable
    case 0x0507: e.antwort = Antwort::NichtErreichbar; break;        // busy
    default: e.antwort = Antwort::Abgelehnt; break;
    }
    return e;
#else
    // Elsewhere Qt's print engine reports a failed job itself, when its painter ends.
    return {};
#endif
}

} // namespace DRUCKDIENST
