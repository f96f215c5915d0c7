// Settings file reader: any bytes are read without a crash, and a file that reads whole
// writes out to bytes that read back to the same values.
#include "core/einstellungsdatei.h"
#include "core/zustand.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    INI::Einstellungsdaten d;
    const int fehler = INI::Lesen(bytes, d);
    if (fehler != 0 && fehler != 6 && fehler != 13 && fehler != 62) std::abort();
    if (fehler) return 0;

    const QByteArray geschrieben = INI::Schreiben(d);
    INI::Einstellungsdaten wieder;
    if (INI::Lesen(geschrieben, wieder) != 0) std::abort();
    const QByteArray nochmal = INI::Schreiben(wieder);
    // An untyped item may change its spelling once ("1e2" becomes "100"), then stays.
    INI::Einstellungsdaten dritte;
    if (INI::Lesen(nochmal, dritte) != 0 || INI::Schreiben(dritte) != nochmal) std::abort();

    PW::resetAll();
    INI::Anwenden(d);
    if (INI::Schreiben(INI::AusZustand()) != geschrieben) std::abort();
    return 0;
}
