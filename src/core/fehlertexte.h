#pragma once
// What the run-time error reporter says for an error: the text under the location and the
// caption of its button, chosen by the error number.
#include <QString>

namespace FEHLER {

struct Fehler;

struct Fehlertext {
    QString text;   // location, " :", CR LF, then the message
    QString knopf;  // caption of the notice's button
};

// The message for one error. `beschreibung` is the system's description of the error, used
// for the numbers without a text of their own (empty: the program's own description).
Fehlertext Fehlermeldungstext(const QString& Ort, int nummer, const QString& beschreibung = {});
// The same for a failure as it was met: under its message, the backup copy that could not be
// made, or the file that could not be written, is named.
Fehlertext Fehlermeldungstext(const QString& Ort, const Fehler& fehler);

// A number as the program writes it in messages: one leading blank when it is 0 or more,
// a minus sign when it is negative.
QString StrZahl(int n);

} // namespace FEHLER
