#include "core/fehler.h"
#include <QDir>
#include <QFileInfo>

namespace FEHLER {

QString Beschreibung(int nummer)
{
    switch (nummer) {
    case Ueberlauf: return QStringLiteral("Überlauf");
    case KeinSpeicher: return QStringLiteral("Nicht genügend Speicher");
    case IndexAusserhalb: return QStringLiteral("Index außerhalb des gültigen Bereichs");
    case TeilungDurchNull: return QStringLiteral("Division durch Null");
    case Typfehler: return QStringLiteral("Typen unverträglich");
    case DateinameFalsch: return QStringLiteral("Dateiname oder -nummer falsch");
    case DateiNichtGefunden: return QStringLiteral("Datei nicht gefunden");
    case DateiGeoeffnet: return QStringLiteral("Datei bereits geöffnet");
    case GeraetEA: return QStringLiteral("Fehler beim Lesen oder Schreiben des Geräts");
    case DateiExistiert: return QStringLiteral("Datei existiert bereits");
    case DatentraegerVoll: return QStringLiteral("Datenträger voll");
    case DateiendeUeberschritten: return QStringLiteral("Einlesen hinter Dateiende");
    case ZuvieleDateien: return QStringLiteral("Zu viele Dateien");
    case GeraetNichtBereit: return QStringLiteral("Gerät nicht verfügbar");
    case Zugriff: return QStringLiteral("Zugriff verweigert");
    case LaufwerkNichtBereit: return QStringLiteral("Datenträger nicht bereit");
    case UmbenennenAnderesGeraet: return QStringLiteral("Umbenennen auf anderem Laufwerk nicht möglich");
    case PfadZugriff: return QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
    case PfadNichtGefunden: return QStringLiteral("Pfad nicht gefunden");
    default: return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    }
}

int AusDateifehler(QFileDevice::FileError e, const QString& pfad)
{
    const QFileInfo fi(pfad);
    switch (e) {
    case QFileDevice::NoError: return Kein;
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        if (!fi.dir().exists()) return PfadNichtGefunden;
        if (e == QFileDevice::OpenError && !fi.exists()) return DateiNichtGefunden;
        if (fi.isDir()) return PfadZugriff;
        return Zugriff;
    case QFileDevice::ResourceError: return DatentraegerVoll;
    case QFileDevice::ReadError: return GeraetEA;
    case QFileDevice::WriteError: return GeraetEA;
    case QFileDevice::CopyError:
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError: return PfadZugriff;
    default: return GeraetEA;
    }
}

} // namespace FEHLER
