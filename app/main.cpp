#include "core/pfade.h"
#include "core/zustand.h"
#include "shell/frmStart.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pfiffwerk"));
    PW::shell().ProgrammPfad = PW::Programmordner();
    // The start window leads on to the main window when its button is pressed.
    (new frmStart())->show();
    return app.exec();
}
