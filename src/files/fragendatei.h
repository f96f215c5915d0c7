#pragma once
// Reading and writing question files for the question-collection editor, with the program's
// messages, and the editor's save question.
#include "core/dialogwerte.h"
#include <QString>

namespace DATEI {

// Asks for a question file and reads it whole into Laufname and Notiztext; the open editor
// shows it and counts it as saved. Only a file that could be read changes anything: an
// unreadable one, or one that is no text file, is reported ("DATEI : Oeffnen_Fragen") and
// the editor keeps its text and file. An empty file is reported as read past its end and gives an empty title and text.
void Oeffnen_Fragen();

// Writes Laufname and Notiztext to the editor's own file, or, when SpeichernUnter is 1 or the
// editor has no file yet, to a file the user names (".TXT" appended, overwriting asked).
// True only when the file is complete on disk: then it is the editor's file and the text
// counts as saved. A cancel, a refusal or a failed write (reported) gives false and leaves
// the unsaved flag as it was.
bool SpeichernUnter_Fragen();

// The editor's save question for a changed text ("Soll der aktuelle Text gespeichert
// werden ?", Ja/Nein/Abbrechen). Weiter when the caller may go on (nothing changed, Ja and
// the save succeeded, or Nein), Abbruch when it must stop (Abbrechen, or the save was
// cancelled or failed). The flag is left as it is; the caller drops the text or keeps it.
PW::Nachfrage Notiz_Nachfragen();

} // namespace DATEI
