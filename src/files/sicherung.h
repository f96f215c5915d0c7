#pragma once
// Backup copies before a file is overwritten, and the file-error box of a form save.
#include <QString>
#include "core/fehler.h"

namespace DATEI {

// When backups are on (SpeichernMitBackUp = 1), copies the form file Pfad to its backup name
// (QUIZ.PWK -> QUIZ.BAK) and reports it (message 994); a file that does not exist yet gets
// message 1 and no copy. A failed copy is returned and nothing is reported here: the caller
// hands it to Dateifehler and either tries again or gives up before the form file is touched.
FEHLER::Fehler BackUp_Formular(const QString& Pfad);

// The same for a question file; its messages name the full paths (message 1 "BackUp
// angelegt : ..." with the button "Wirklich ?!"). The saved message is the caller's, after
// the file itself has been written.
FEHLER::Fehler BackUp_Fragen(const QString& Pfad);

// Shows the file-error box "***  Dateifehler  ***" for a file error met while writing a
// form file. Returns 0 when the user chose to try again (only offered for 68, device not
// available), 2 when the box was closed, 3 when there is no text for the number and
// nothing was shown.
int Dateifehler(int Fehlernummer);

// The box's text for a number, empty when there is none.
QString DateifehlerText(int Fehlernummer);

} // namespace DATEI
