#pragma once
#include <QString>

namespace PW {

// A data path below the program folder. `relativ` is written as the program names it,
// e.g. "\CONFIG\Pfiffwerk.INI"; backslashes become '/' (paths are built with '/' inside
// the program and shown with native separators only).
QString Pfad(const QString& relativ);

} // namespace PW

// ---- program folder (foundation) ----------------------------------------------------------
namespace PW {

// The folder the program was started from (the executable's folder), or the folder that
// tests put in its place.
QString Programmordner();
// Tests: use this folder as the program folder; an empty text goes back to the real one.
void setzeProgrammordner(const QString& ordner);

} // namespace PW
