#pragma once
// Whole-file reading and writing with the program's error numbers. A file is written into a
// temporary file beside it that replaces the old one only when it is complete, so a failure
// (full disk, no access) never leaves half a file and keeps the old one as it was.
#include <QByteArray>
#include <QString>
#include "core/fehler.h"

namespace DATEI {

// Reads the whole file. A file larger than maxGroesse gives KeinSpeicher (7).
FEHLER::Fehler GanzLesen(const QString& Pfad, QByteArray& bytes, qint64 maxGroesse);
// Writes the whole file (created, or replaced when it exists).
FEHLER::Fehler GanzSchreiben(const QString& Pfad, const QByteArray& bytes);
// Copies Quelle to Ziel; an existing Ziel is replaced, and kept as it was when the copy fails.
FEHLER::Fehler Kopieren(const QString& Quelle, const QString& Ziel);

// The backup name of a file: the path less its extension (the text from the last dot of the
// file name on), followed by ".BAK", in the same folder. A dot in a folder name is no
// extension: "/d/A.B/RUNDE" becomes "/d/A.B/RUNDE.BAK".
QString BackUpName(const QString& Pfad);
// Both paths name the same file (compared as the file system does: case-blind on Windows).
bool SelbeDatei(const QString& a, const QString& b);

} // namespace DATEI
