#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/oberflaeche.h"
#include "shell/frmStart.h"
#include "shell/tray.h"
#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // The menus stay in the window on every desktop, as on the program's home platform;
    // this also spares the start the search for a desktop-wide menu service.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pfiffwerk"));
    // Faces that fit the fixed-size windows, and Qt's own texts in German.
    OBERFLAECHE::Einrichten();
    // Every window, the editors inside the main window too, carries the program's own sign.
    QApplication::setWindowIcon(QIcon(TRAY::Bild()));
    PW::shell().ProgrammPfad = PW::Programmordner();
    // The start window leads on to the main window when its button is pressed.
    (new frmStart())->show();
    return app.exec();
}
