#pragma once
#include <QString>

namespace PW {

// A data path below the program folder. `relativ` is written as the program names it,
// e.g. "\CONFIG\Pfiffwerk.INI"; backslashes become '/' (paths are built with '/' inside
// the program and shown with native separators only).
QString Pfad(const QString& relativ);

} // namespace PW
