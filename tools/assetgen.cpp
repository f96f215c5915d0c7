// Draws the program's own pictures, sounds and rules document into a folder that the
// build lays into the program folder. Everything is made here, from code, and the output
// is the same on every run.
#include "assetgen.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashSeed>
#include <cstdio>

namespace ASSETS {

bool schreibe(const QString& pfad, const QByteArray& daten)
{
    QFile alt(pfad);
    if (alt.open(QIODevice::ReadOnly) && alt.size() == daten.size() && alt.readAll() == daten) return true;
    alt.close();
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(daten) != daten.size()) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(pfad));
        return false;
    }
    return true;
}

} // namespace ASSETS

int main(int argc, char** argv)
{
    // Hash order decides the order of some written data (font subsets): keep it fixed.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const QString ziel = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(ziel);
    bool ok = ASSETS::Bilder(ziel);
    ok = ASSETS::Klaenge(ziel) && ok;
    ok = ASSETS::Regeln(ziel) && ok;
    return ok ? 0 : 1;
}
