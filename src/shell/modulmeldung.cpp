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

void WebansichtGesperrt(const QString& was)
{
    Meldung(0, 5,
            was + QStringLiteral(" kann ich nicht anzeigen.\r\nAls Administrator (root) startet die Web-Ansicht nicht.\r\n"
                                 "Starte Pfiffwerk als normaler Benutzer\r\n"
                                 "oder mit QTWEBENGINE_DISABLE_SANDBOX=1."),
            99, QStringLiteral("Schade"));
}

} // namespace SHELL
