#include "core/zustand.h"
#include "shell/frmMDI.h"
#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pfiffwerk"));
    PW::shell().ProgrammPfad = QDir::cleanPath(QCoreApplication::applicationDirPath());
    frmMDI::holen();
    return app.exec();
}
