#pragma once
// The print service's library (CUPS), loaded when the program first asks the print service,
// not at start: a start needs nothing of it, and it brings a good many libraries with it.
// Its functions are called by their own names; each one the program calls stands in
// cupslader.cpp and goes to the loaded library. Call none of them before verfuegbar() said
// yes.
#include <QByteArrayList>
#include <QString>

namespace CUPSLADER {

// Whether the library is there with every function the program calls; loads it on the first
// call (and tries again on the next where it was not found, or lacked one).
bool verfuegbar();

// For tests: the library that verfuegbar() loads while none is loaded yet, instead of the
// print service's (empty gives back the print service's), in which the functions named in
// `ohne` count as missing.
void setzeBibliothek(const QString& datei, const QByteArrayList& ohne = {});
// The library's functions that the program calls, by name.
QByteArrayList funktionen();

} // namespace CUPSLADER
