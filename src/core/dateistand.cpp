/*
 * Records a file's path, size and SHA-256 sum when the program reads or writes it, and before an
 * overwrite compares what is on disk now against that record. Vergleichen gives up on an empty or
 * foreign record, then checks existence, type and size before it hashes the contents.
 */
#include "core/dateistand.h"
#include "core/dateizugriff.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace DATEISTAND {

namespace {
QByteArray summe(QByteArrayView bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }
} // namespace

Stand Von(const QString& Pfad, QByteArrayView bytes)
{
    return {Pfad, bytes.size(), summe(bytes)};
}

Lage Vergleichen(const QString& Pfad, const Stand& s)
{
    if (s.pfad.isEmpty() || Pfad.isEmpty() || !DATEI::SelbeDatei(s.pfad, Pfad)) return Lage::Unbekannt;
    const QFileInfo fi(Pfad);
    if (!fi.exists()) return Lage::Verschwunden;
    if (!fi.isFile() || fi.size() != s.groesse) return Lage::Geaendert;
    QFile f;
    if (DATEI::LesendOeffnen(Pfad, f)) return Lage::Geaendert;
    // Reading one byte more than the recorded size makes a file that grew after the size check
    // show up as a length mismatch.
    const QByteArray jetzt = f.read(s.groesse + 1);
    if (f.error() != QFileDevice::NoError || jetzt.size() != s.groesse) return Lage::Geaendert;
    return summe(jetzt) == s.pruefsumme ? Lage::Unveraendert : Lage::Geaendert;
}

} // namespace DATEISTAND
