// The bare reference of the start-up benchmark: a QMainWindow with a QMdiArea, shown
// maximised, in an executable that links Qt Widgets and nothing else.
#include "startmessung.h"
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("leer"));
    fenster.setCentralWidget(new QMdiArea(&fenster));
    fenster.showMaximized();
    STARTMESSUNG::beobachten([&fenster] { return &fenster; });
    return app.exec();
}
