#include "core/pfade.h"
#include "core/zustand.h"
#include "shell/frmStart.h"
#include <QApplication>

int main(int argc, char** argv)
{
    // The homepage window's web engine shares its graphics context with the program's
    // windows; this has to be settled before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pfiffwerk"));
    PW::shell().ProgrammPfad = PW::Programmordner();
    // The start window leads on to the main window when its button is pressed.
    (new frmStart())->show();
    return app.exec();
}
