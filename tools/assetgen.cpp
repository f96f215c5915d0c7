// Draws the program's own pictures, sounds and rules document into a folder
// that the build lays into the program folder. Filled in by the asset work.
#include <QGuiApplication>
#include <QDir>
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    return 0;
}
