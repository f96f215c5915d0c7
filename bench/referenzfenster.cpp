// The bare reference of the start-up benchmark: a QMainWindow with a QMdiArea, shown
// maximised, in an executable that links Qt Widgets and nothing else. With --text it also
// shows one line of text in a status bar: the bare window draws no letter at all, and the
// first text of a process (the font configuration, the font database, a face) is a cost
// that every window with text pays.
#include "startmessung.h"
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("leer"));
    fenster.setCentralWidget(new QMdiArea(&fenster));
    if (argc >= 2 && qstrcmp(argv[1], "--text") == 0)
        fenster.statusBar()->addWidget(new QLabel(QStringLiteral("Bereit"), &fenster));
    fenster.showMaximized();
    STARTMESSUNG::beobachten([&fenster] { return &fenster; });
    return app.exec();
}
