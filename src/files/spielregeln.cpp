#include "files/spielregeln.h"
#include "core/pfade.h"
#include "core/pfadfunktionen.h"
#include "shell/meldungen.h"
#include "shell/regelnanzeige.h"
#include <QDir>

namespace DATEI {

void Spielregeln_Zeigen()
{
    const QString pfad = PW::Pfad(QStringLiteral("/REGEL/Pfiffwerk.pdf"));
    if (DateiVorhanden(pfad)) {
        SHELL::RegelnAnzeigen(pfad);
        return;
    }
    SHELL::Meldung(0, 0,
                   QStringLiteral("Die Datei\r\n") + QDir::toNativeSeparators(pfad)
                       + QStringLiteral("\r\nscheint nicht vorhanden zu sein."),
                   1, QStringLiteral("Dann brich ab !"));
}

} // namespace DATEI
