#include "shell/modulmeldung.h"
#include "shell/meldungen.h"
#include <QDir>

namespace SHELL {

void ModulFehlt(const QString& was, const MODUL::Ladefehler& fehler)
{
    Meldung(0, 5,
            was + QStringLiteral(" kann ich nicht anzeigen.\r\nMir fehlt der Programmteil\r\n[ ")
                + QDir::toNativeSeparators(fehler.datei) + QStringLiteral(" ]\r\n(") + fehler.grund + QStringLiteral(")"),
            99, QStringLiteral("Schade"));
}

} // namespace SHELL
