// The question bank's three readers on arbitrary bytes: never a crash, and the parallel
// lists of a sub-topic never grow apart by more than one record's lines.
#include "core/fragenbank.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (auto l = FRAGENBANK::GebietslisteLesen(bytes); l && l->size() != 20) std::abort();
    if (auto l = FRAGENBANK::IndexLesen(bytes); l && l->size() != 20) std::abort();
    for (bool kommentare : {false, true}) {
        const auto f = FRAGENBANK::UnterthemaLesen(bytes, kommentare);
        const qsizetype n = f.Nr.size();
        if (f.Frage.size() > n || f.Antwort.size() > f.Frage.size() || f.Punkte.size() > f.Antwort.size()
            || f.Punkte.size() + 1 < n)
            std::abort();
    }
    return 0;
}
