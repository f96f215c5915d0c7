#include "shell/programmstart.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/oberflaeche.h"
#include "shell/meldungen.h"
#include "shell/tray.h"
#include <QApplication>
#include <QIcon>

namespace PROGRAMMSTART {

void VorDerAnwendung()
{
    // The menus stay in the window on every desktop, as on the program's home platform;
    // this also spares the start the search for a desktop-wide menu service.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void Einrichten()
{
    QApplication::setApplicationName(QStringLiteral("Pfiffwerk"));
    // Faces that fit the fixed-size windows, and Qt's own texts in German.
    OBERFLAECHE::Einrichten();
    // Every window, the editors inside the main window too, carries the program's own sign.
    QApplication::setWindowIcon(QIcon(TRAY::Bild()));
    PW::shell().ProgrammPfad = PW::Programmordner();
}

std::unique_ptr<PW::Programmsperre> Sperren()
{
    auto sperre = std::make_unique<PW::Programmsperre>(PW::shell().ProgrammPfad);
    if (!sperre->belegt()) return sperre;
    SHELL::Meldung(0, 3, QStringLiteral("Pfiffwerk läuft schon.\r\nBitte im offenen Fenster weiterarbeiten."), 2,
                   QStringLiteral("Ach ja, das hatte ich vergessen"));
    return nullptr;
}

} // namespace PROGRAMMSTART
