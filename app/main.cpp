#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/oberflaeche.h"
#include "shell/frmStart.h"
#include "shell/tray.h"
#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    // The homepage window's web engine shares its graphics context with the program's
    // windows; this has to be settled before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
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
