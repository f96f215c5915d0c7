#pragma once
// Backup copies before a file is overwritten, and the file-error box of a form save.
#include <QString>
#include <functional>
#include "core/fehler.h"

namespace DATEI {

// When backups are on (SpeichernMitBackUp = 1), copies the form file Pfad to its backup name
// (QUIZ.PWK -> QUIZ.BAK) and reports it (message 994); a file that does not exist yet gets
// message 1 and no copy. A failed copy is returned and nothing is reported here: the caller
// hands it to Dateifehler and either tries again or gives up before the form file is touched.
// So is the refusal of something in the file's place that is no file (a FIFO, a device).
FEHLER::Fehler BackUp_Formular(const QString& Pfad);

// The same for a question file; its messages name the full paths (message 1 "BackUp
// angelegt : ..." with the button "Wirklich ?!"). The saved message is the caller's, after
// the file itself has been written.
FEHLER::Fehler BackUp_Fragen(const QString& Pfad);

// What the file-error box reports back.
enum class Dateifehlerwahl : int {
    Nochmal = 0,       // the user chose to try again (offered only for 68, device not available)
    Geschlossen = 2,   // the box was closed
    OhneText = 3,      // there is no text for the number; nothing was shown
};

// Shows the file-error box "***  Dateifehler  ***" for a file error met while writing a
// form file. Nachsatz, where given, follows the number's text on lines of its own.
Dateifehlerwahl Dateifehler(int Fehlernummer, const QString& Nachsatz = {});

// The box's text for a number, empty when there is none.
QString DateifehlerText(int Fehlernummer);

// Runs a write step until it succeeds or the user gives up. A failure with a text of its own
// comes in the file-error box (68 offers another try, which runs the step again); any other
// goes to the run-time error report under Ort. Either names the backup copy that could not be
// made, or the file that could not be written, where the failure says which. True when the step succeeded. An hourglass makes way for
// the box and comes back for another try.
bool Schreibversuch(const QString& Ort, const std::function<FEHLER::Fehler()>& schritt);

} // namespace DATEI
