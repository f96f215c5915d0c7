/*
 * Turns error numbers into German texts and maps Qt file errors and errno values onto those
 * numbers. Beschreibung gives the default description of a number. The three ...Text functions
 * build messages that name a path, and Nachsatz picks one of them from a Fehler. AusDateifehler
 * looks at the path on disk (its folder, whether it is a folder, whether it exists) to refine Qt's
 * coarse error kinds, while AusSystemfehler maps errno values directly. The functions share no
 * state.
 */
#include "core/fehler.h"
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace FEHLER {

QString Beschreibung(int nummer)
{
    // Numbers without a case of their own, 0 included, fall to the default text.
    switch (nummer) {
    case Ueberlauf: return QStringLiteral("Überlauf");
    case KeinSpeicher: return QStringLiteral("Nicht genügend Speicher");
    case IndexAusserhalb: return QStringLiteral("Index außerhalb des gültigen Bereichs");
    case TeilungDurchNull: return QStringLiteral("Division durch Null");
    case Typfehler: return QStringLiteral("Typen unverträglich");
    case DateinameFalsch: return QStringLiteral("Dateiname oder -nummer falsch");
    case DateiNichtGefunden: return QStringLiteral("Datei nicht gefunden");
    case Dateimodus: return QStringLiteral("Dateimodus falsch");
    case DateiGeoeffnet: return QStringLiteral("Datei bereits geöffnet");
    case GeraetEA: return QStringLiteral("Fehler beim Lesen oder Schreiben des Geräts");
    case DateiExistiert: return QStringLiteral("Datei existiert bereits");
    case DatentraegerVoll: return QStringLiteral("Datenträger voll");
    case DateiendeUeberschritten: return QStringLiteral("Einlesen hinter Dateiende");
    case DateinameUngueltig: return QStringLiteral("Dateiname falsch");
    case ZuvieleDateien: return QStringLiteral("Zu viele Dateien");
    case GeraetNichtBereit: return QStringLiteral("Gerät nicht verfügbar");
    case Zugriff: return QStringLiteral("Zugriff verweigert");
    case LaufwerkNichtBereit: return QStringLiteral("Datenträger nicht bereit");
    case DatentraegerFehler: return QStringLiteral("Datenträgerfehler");
    case UmbenennenAnderesGeraet: return QStringLiteral("Umbenennen auf anderem Laufwerk nicht möglich");
    case PfadZugriff: return QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
    case PfadNichtGefunden: return QStringLiteral("Pfad nicht gefunden");
    case KeineTextdatei: return QStringLiteral("Keine Textdatei");
    default: return QStringLiteral("Anwendungs- oder objektdefinierter Fehler");
    }
}

QString KeineTextdateiText(const QString& anzeigePfad)
{
    // The path stands on a line of its own between "[ " and " ]", with CR LF line breaks around
    // it.
    return QStringLiteral("Die Datei\r\n[ ") + anzeigePfad
         + QStringLiteral(" ]\r\nist keine Textdatei, die ich lesen kann !");
}

QString BackUpNichtAngelegtText(const QString& anzeigePfad)
{
    return QStringLiteral("Das BackUp\r\n[ ") + anzeigePfad + QStringLiteral(" ]\r\nkonnte ich nicht anlegen !");
}

QString NichtGespeichertText(const QString& anzeigePfad)
{
    return QStringLiteral("Die Datei\r\n[ ") + anzeigePfad + QStringLiteral(" ]\r\nkonnte ich nicht speichern !");
}

QString Nachsatz(const Fehler& fehler)
{
    // A failure names at most one path: when both backUp and datei are set, only the backup is
    // named, because it is checked first.
    if (!fehler.backUp.isEmpty()) return BackUpNichtAngelegtText(fehler.backUp);
    if (!fehler.datei.isEmpty()) return NichtGespeichertText(fehler.datei);
    return {};
}

bool Inhaltsfehler(int nummer)
{
    // These are the three numbers a Leser reports for bad contents; every other number counts as a
    // failure outside the file's contents.
    return nummer == DateiendeUeberschritten || nummer == Ueberlauf || nummer == Typfehler;
}

int AusDateifehler(QFileDevice::FileError e, const QString& pfad, bool schreiben)
{
    if (e == QFileDevice::NoError) return Kein;
    // The empty path is checked before any QFileInfo is built, so for an empty path every kind but
    // NoError gives 52.
    if (pfad.isEmpty()) return DateinameFalsch;
    const QFileInfo fi(pfad);
    // The folder the file should lie in; its state decides between a missing path and an access
    // problem.
    const QFileInfo ordner(fi.absolutePath());
    switch (e) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        // Open and permission failures are split by what lies on disk. Example: a missing file in
        // an existing folder gives 53 when reading but 70 when writing, and no folder at all gives
        // 76 either way.
        if (!ordner.isDir()) return PfadNichtGefunden;
        if (fi.isDir()) return PfadZugriff;
        // A file that cannot be created or replaced is a matter of access rights.
        if (e == QFileDevice::OpenError && !schreiben && !fi.exists()) return DateiNichtGefunden;
        return Zugriff;
    // Qt reports a full disk as ResourceError, so it becomes 61.
    case QFileDevice::ResourceError: return DatentraegerVoll;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::FatalError:
    case QFileDevice::AbortError:
    case QFileDevice::TimeOutError:
    case QFileDevice::UnspecifiedError: return GeraetEA;
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError: return GeraetEA;
    case QFileDevice::CopyError:
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
        // A folder at the path gives 75; otherwise the folder's write right decides: not writable
        // 70, writable 75.
        if (fi.isDir()) return PfadZugriff;
        if (!ordner.isWritable()) return Zugriff;
        return PfadZugriff;
    default: return GeraetEA;
    }
}

int AusSystemfehler(int e)
{
    switch (e) {
    // 0 gives Kein, so a Fehler built from it is false under its operator bool.
    case 0: return Kein;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return DatentraegerVoll;
    case EACCES:
    case EPERM:
    case EROFS:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return Zugriff;
    case ENOENT:
    case ENOTDIR: return PfadNichtGefunden;
    case EISDIR: return PfadZugriff;
    // A name too long or with bytes the file system cannot take counts as a bad name (64), not as
    // a missing path.
    case ENAMETOOLONG:
    case EILSEQ: return DateinameUngueltig;
    case EMFILE:
    case ENFILE: return ZuvieleDateien;
    // Any other errno value, a plain I/O error included, gives 57.
    default: return GeraetEA;
    }
}

} // namespace FEHLER
