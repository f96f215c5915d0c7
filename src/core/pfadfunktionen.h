#pragma once
// Cutting paths into their pieces, and two facts about a file. Both '\' and '/' count as
// folder separators, so paths of either form are split alike.
#include <QString>

namespace DATEI {

// The extension of the last path piece, dot included ("C:\DATEN\RUNDE1.XYZ" -> ".XYZ"),
// "" when that piece has no dot. A dot in a folder name is no extension.
QString Dateiendung(const QString& Pfad);

// The text after the last folder separator; the whole path without one; "" when the
// path ends with a separator.
QString DateinameOhnePfad(const QString& Pfad);

// Four lines, CR LF between them: "Datenträger:" drive, "Pfad: " folder, "Datei: " name,
// "Extension: " extension. The drive is the first three characters when the second is
// ':' (else "?"); the folder runs up to and including the last separator; name and
// extension are "?" when the rest has no dot.
QString PfadZerlegen(const QString& Pfad);

// Last modification of a file as "dd.MM.yyyy hh:mm:ss" (the date alone at exactly
// midnight); "" when it cannot be read.
QString Dateidatum(const QString& Datei);

// True when a normal file (not hidden, not a folder) matches the path; a name with the
// wildcards * and ? matches any such file of its folder. False for a path ending in
// ':' or a folder separator, and for an empty path.
bool DateiVorhanden(const QString& Pfad);

} // namespace DATEI
