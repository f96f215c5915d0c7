// Form file reader: any bytes are read without a crash, and a file that reads whole writes
// out to bytes that read back to the same record (writing what was read is a fixed point,
// unless the bytes written are taken for UTF-8).
#include "core/cp1252.h"
#include "core/formulardatei.h"
#include "core/zustand.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace FORMULARDATEI;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Leseergebnis r = Lesen(bytes);
    if (r.stand == Stand::Fehler && r.fehler != 6 && r.fehler != 13 && r.fehler != 62) std::abort();
    if (r.stand != Stand::Gelesen) return 0;

    const QByteArray geschrieben = Schreiben(r.daten);
    if (geschrieben.isEmpty()) std::abort();
    const Leseergebnis wieder = Lesen(geschrieben);
    if (wieder.stand != Stand::Gelesen || wieder.daten.Formularart != r.daten.Formularart) std::abort();
    // Written bytes that happen to be valid UTF-8 are read as UTF-8 the next time: only
    // other bytes must come back to themselves.
    if (!CP1252::IstUtf8(geschrieben) && Schreiben(wieder.daten) != geschrieben) std::abort();

    PW::resetAll();
    Anwenden(r.daten);
    if (PW::form().FormularTyp != r.daten.Formularart) std::abort();
    if (Schreiben(AusTabellen(r.daten.Formularart)).isEmpty()) std::abort();
    return 0;
}
