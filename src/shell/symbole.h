#pragma once
// The pictures of the main window's buttons and flags, drawn in code.
#include <QPixmap>
#include <QString>

namespace SYMBOL {

// Button picture by name ("speichern", "drucken", "ende", ...); an unknown name gives an
// empty picture. Size in pixels.
QPixmap Knopfbild(const QString& name, int breite = 22, int hoehe = 20);
// The two-lamp indicator: a green bar above a red bar, one of them lit.
QPixmap Lampenbild(bool gruenLeuchtet, int breite = 25, int hoehe = 21);

} // namespace SYMBOL
