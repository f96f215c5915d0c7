// The WAV header reader on arbitrary bytes: never a crash, never a huge allocation; a length
// only for a RIFF/WAVE file, and never longer than its bytes could play at one byte a second.
#include "core/klangliste.h"
#include <QBuffer>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // QBuffer warns about every seek past its end, which damaged headers ask for.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::ReadOnly)) std::abort();
    const int ms = DATEI::WavDauerMs(puffer);
    if (ms < -1) std::abort();
    if (ms >= 0 && (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE" || quint64(ms) > quint64(size) * 1000))
        std::abort();
    return 0;
}
