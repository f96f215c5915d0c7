#pragma once
// Facts of the file system that a folder lies on.
#include <QString>

namespace DATEISYSTEM {

// How many bytes a file name may have in this folder (the encoded name, extension included):
// the file system's own limit, or 255 where it cannot be asked.
int NamensGrenze(const QString& ordner);

} // namespace DATEISYSTEM
