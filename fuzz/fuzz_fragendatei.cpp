// Question file reader: any bytes read without a crash, and what was read writes out to a
// file that reads back to the same title and text and then stays byte-identical.
#include "core/fragendatei.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FRAGENDATEI::Fragendaten d;
    const int fehler = FRAGENDATEI::Lesen(bytes, d);
    if (fehler != 0 && !(fehler == 62 && size == 0)) std::abort();

    const QByteArray geschrieben = FRAGENDATEI::Schreiben(d);
    FRAGENDATEI::Fragendaten wieder;
    if (FRAGENDATEI::Lesen(geschrieben, wieder) != 0) std::abort();
    if (wieder.Laufname != d.Laufname) std::abort();
    if (FRAGENDATEI::Schreiben(wieder) != geschrieben) std::abort();
    return 0;
}
