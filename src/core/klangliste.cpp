#include "core/klangliste.h"
#include <QFile>
#include <QtEndian>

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
        if (Name == datei || Name == datei.chopped(4)) return datei;
    }
    return QString();
}

int WavDauerMs(const QString& Pfad)
{
    QFile f(Pfad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray kopf = f.read(12);
    if (kopf.size() < 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE") return -1;
    quint32 byteRate = 0;
    quint16 format = 0;
    while (!f.atEnd()) {
        const QByteArray stueck = f.read(8);
        if (stueck.size() < 8) return -1;
        const QByteArray id = stueck.left(4);
        const quint32 laenge = qFromLittleEndian<quint32>(stueck.constData() + 4);
        if (id == "fmt ") {
            const QByteArray fmt = f.read(laenge);
            if (fmt.size() < 16) return -1;
            format = qFromLittleEndian<quint16>(fmt.constData());
            byteRate = qFromLittleEndian<quint32>(fmt.constData() + 8);
            if (laenge % 2) f.read(1);
        } else if (id == "data") {
            if (format != 1 || byteRate == 0) return -1;
            const quint64 daten = qMin<quint64>(laenge, quint64(f.size() - f.pos()));
            return int(daten * 1000 / byteRate);
        } else {
            if (!f.seek(f.pos() + laenge + (laenge % 2))) return -1;
        }
    }
    return -1;
}

} // namespace DATEI
