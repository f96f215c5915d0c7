#include "files/spielregeln.h"
#include "core/pfade.h"
#include "core/pfadfunktionen.h"
#include "shell/frmBrowser.h"
#include "shell/meldungen.h"
#include <QDir>
#include <QUrl>

namespace DATEI {

void Spielregeln_Zeigen()
{
    const QString pfad = PW::Pfad(QStringLiteral("/REGEL/Pfiffwerk.pdf"));
    if (DateiVorhanden(pfad)) {
        // Addressing the window opens it when it is closed; an open one loads the document
        // again. Without its view module there is no window, and a notice has said why.
        if (auto* f = frmBrowser::holen()) f->Navigate2(QUrl::fromLocalFile(pfad));
        return;
    }
    SHELL::Meldung(0, 0,
                   QStringLiteral("Die Datei\r\n") + QDir::toNativeSeparators(pfad)
                       + QStringLiteral("\r\nscheint nicht vorhanden zu sein."),
                   1, QStringLiteral("Dann brich ab !"));
}

} // namespace DATEI
