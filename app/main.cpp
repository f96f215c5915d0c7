#include "shell/frmStart.h"
#include "shell/programmstart.h"
#include <QApplication>

int main(int argc, char** argv)
{
    PROGRAMMSTART::VorDerAnwendung();
    QApplication app(argc, argv);
    PROGRAMMSTART::Einrichten();
    // One copy per program folder: a second start says so and ends here.
    const auto sperre = PROGRAMMSTART::Sperren();
    if (!sperre) return 1;
    // The start window leads on to the main window when its button is pressed.
    (new frmStart())->show();
    return app.exec();
}
