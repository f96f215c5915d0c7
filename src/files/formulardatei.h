#pragma once
// Reading and writing form files (*.PWK) with the program's messages.
#include <QString>

namespace DATEI {

enum LadeErgebnis : int {
    Geladen = 0,            // the file was read and applied
    KeinPfiffwerk = 1,      // not a form file (empty, magic, kind or contents); nothing changed, the
                            // caller says "Evtl. keine Pfiffwerk-Datei !"
    AndereArt = 2,          // a form of the other kind is open; message 32 was shown
    LadenFehlgeschlagen = 3 // the read ended in its error handling; its messages were shown
                            // and nothing changed. With error 52 or 53 (bad name, no such
                            // file) the caller offers its file dialog again.
};

// Reads the form file Pfad. Only a complete, valid file changes the tables: its sections
// go into the form tables, its kind into FormularTyp, then the defaults for zero values;
// on success the path becomes the open form's file (FormularDatei). *Fehlernummer (when
// given) receives the error number of a failed read, else 0.
LadeErgebnis Laden_Formulardatei(const QString& Pfad, int* Fehlernummer = nullptr);

// Writes the open form of kind Formularart ("PW" or "Test") from the tables to Pfad; the
// header texts come from the open editor's controls (from the tables when it is not open).
// With backups on, the old file is copied to its .BAK first. The file is replaced only when
// the new one is complete. On success: message 998, the form counts as saved (EingabeFlag
// 0), Pfad becomes the open form's file, and the result is true. On failure the error was
// reported, the old file is unchanged, the unsaved flag is untouched, and the result is false.
// An empty Pfad gives message 234; a kind other than "PW" or "Test" writes nothing.
bool Speichern_Formular(const QString& Formularart, const QString& Pfad);

// A save or a load is the new point from which a change counts: the box being edited in
// the open editor compares with its text as it stands now, not as it stood when entered.
void TextVorherNehmen();

} // namespace DATEI
