/*
 * Names the fixed sound files and reads a WAV file's playing time from its RIFF chunks. WavDauerMs
 * walks the chunks: "fmt " supplies the format and byte rate, and "data" supplies the byte count,
 * giving a duration of bytes times 1000 divided by the byte rate.
 */
#include "core/klangliste.h"
#include "core/dateizugriff.h"
#include <QFile>
#include <QtEndian>
#include <climits>

namespace DATEI {

const QStringList& Klangliste()
{
    static const QStringList liste{
        QStringLiteral("freiz_1.wav"), QStringLiteral("freiz_2.wav"), QStringLiteral("siren.wav"),
        QStringLiteral("tataa.wav"),   QStringLiteral("bongo.wav"),   QStringLiteral("clack.wav"),
        QStringLiteral("lachen.wav"),  QStringLiteral("dubb.wav"),    QStringLiteral("klopf.wav"),
        QStringLiteral("ok.wav"),      QStringLiteral("trompete.wav"), QStringLiteral("fanfare.wav")};
    return liste;
}

QString Klangdatei(const QString& Name)
{
    // Only these names reach the file system, so a name can never become another path.
    for (const QString& datei : Klangliste()) {
        // chopped(4) drops ".wav", so "dubb" matches "dubb.wav" as well.
        if (Name == datei || Name == datei.chopped(4)) return datei;
    }
    return QString();
}

int WavDauerMs(const QString& Pfad)
{
    QFile f;
    // Any non-zero result from LesendOeffnen counts as failure.
    if (LesendOeffnen(Pfad, f)) return -1;
    return WavDauerMs(f);
}

int WavDauerMs(QIODevice& f)
{
    const QByteArray kopf = f.read(12);
    if (kopf.size() < 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE") return -1;
    quint32 byteRate = 0;
    quint16 format = 0;
    while (!f.atEnd()) {
        const QByteArray stueck = f.read(8);
        if (stueck.size() < 8) return -1;
        const QByteArray id = stueck.left(4);
        const quint32 laenge = qFromLittleEndian<quint32>(stueck.constData() + 4);
        // Chunk bodies are padded to an even length, so a chunk of length 3 is followed by the
        // next one 4 bytes on.
        const qint64 naechstes = f.pos() + laenge + (laenge % 2);
        if (id == "fmt ") {
            // Only the first 16 bytes matter; the length is the file's word and may be huge.
            const QByteArray fmt = f.read(16);
            if (laenge < 16 || fmt.size() < 16) return -1;
            format = qFromLittleEndian<quint16>(fmt.constData());
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (!f.seek(naechstes)) return -1;
        } else if (id == "data") {
            // A data chunk seen before "fmt " leaves format at 0 and is refused. Only format 1
            // (PCM) is measured.
            if (format != 1 || byteRate == 0) return -1;
            // The length is capped to the bytes actually left in the file. With 44100 bytes at a
            // byte rate of 88200, the result is 500 ms.
            const quint64 daten = qMin<quint64>(laenge, quint64(f.size() - f.pos()));
            return int(qMin<quint64>(daten * 1000 / byteRate, INT_MAX));
        } else if (!f.seek(naechstes)) {
            return -1;
        }
    }
    // A file without a data chunk gives -1.
    return -1;
}

} // namespace DATEI
