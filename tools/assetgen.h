#pragma once
// Parts of the asset generator: each draws or writes one kind of file below `ziel`
// and returns false (after a message on stderr) when a file could not be written.
#include <QString>

namespace ASSETS {

bool Bilder(const QString& ziel);    // BITMAP/*.bmp
bool Klaenge(const QString& ziel);   // SOUND/*.wav
bool Regeln(const QString& ziel);    // REGEL/Pfiffwerk.pdf

// Writes bytes to a file, creating its folder; leaves an identical file untouched.
bool schreibe(const QString& pfad, const QByteArray& daten);

} // namespace ASSETS
