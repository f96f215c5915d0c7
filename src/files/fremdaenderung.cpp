#include "files/fremdaenderung.h"
#include "shell/meldungen.h"
#include <QDir>

namespace DATEI {

bool UeberschreibenErlaubt(const QString& Pfad, const DATEISTAND::Stand& stand)
{
    if (DATEISTAND::Vergleichen(Pfad, stand) != DATEISTAND::Lage::Geaendert) return true;
    const QString crlf = QStringLiteral("\r\n");
    // Only a plain Ja writes; Nein and the close box keep the file that is there.
    return SHELL::Nachricht(7, QStringLiteral("Datei geändert !"),
                            QStringLiteral("Die Datei") + crlf + QStringLiteral("[ ") + QDir::toNativeSeparators(Pfad)
                                + QStringLiteral(" ]") + crlf
                                + QStringLiteral("wurde inzwischen von einem anderen Programm geändert !") + crlf
                                + QStringLiteral("Soll ich sie trotzdem überschreiben ?"),
                            PW::Knopfsatz::JaNein, 1111)
           == PW::Antwortcode::Ja;
}

} // namespace DATEI
