#pragma once
// The print service's library (CUPS), loaded when the program first asks the print service,
// not at start: a start needs nothing of it, and it brings a good many libraries with it.
// Its functions are called by their own names; each one the program calls stands in
// cupslader.cpp and goes to the loaded library. Call none of them before verfuegbar() said
// yes.
#include <QString>

namespace CUPSLADER {

// Whether the library is there; loads it on the first call (and tries again on the next
// where it was not found).
bool verfuegbar();

// For tests: the library that verfuegbar() loads while none is loaded yet, instead of the
// print service's; empty gives back the print service's.
void setzeBibliothek(const QString& datei);

} // namespace CUPSLADER
