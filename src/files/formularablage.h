#pragma once
// Saving, opening and closing the open form.
#include "core/dateiauswahl.h"
#include "core/dialogwerte.h"
#include <QString>

namespace DATEI {

// Writes the open form (its kind comes from the open form, FormularTyp) to its file, or
// asks for a name when it has none. True only when the file is complete on disk; then the
// unsaved flag is cleared. A failed or cancelled save leaves the flag set.
bool Speichern();
// Asks for a name in the file dialog and writes the form there.
bool SpeichernUnter_Formular(int Modus = 0);
// Asks whether to save the changed form. Abbruch when the user cancelled or the save failed
// (the caller stops), Weiter otherwise.
PW::Nachfrage Speichern_Nachfragen();
// The question before a changed form is closed or replaced: "Soll ich das vorhandene
// Formular vorher speichern ?" (Ja, Nein, Abbrechen) under Titel. Ja collects the open
// editor (the quiz editor when Quiz, else the test editor) and saves. Abbruch on Abbrechen
// or a save that did not complete, else Weiter.
PW::Nachfrage VorherSpeichern(const QString& Titel, bool Quiz);
// The question the close routine of a form kind asks before it closes a changed form
// (nothing when the form is unchanged). Abbruch on Abbrechen or a save that did not
// complete, else Weiter; a Nein leaves the unsaved flag set.
PW::Nachfrage Schliessen_Nachfragen(bool Quiz);
// Close routines of the two form kinds: Abbruch when the user cancelled or the save failed
// (the editor stays), else Weiter.
PW::Nachfrage Schliessen_PWFormular();
PW::Nachfrage Schliessen_WFFormular();
// Open a form file chosen in the file dialog.
void Oeffnen_Formular(int Modus = 0);

// Reads the form file Pfad and shows it in the editor of its kind (asks nothing about the
// open form). True when the form was replaced; a refused or unreadable file changes nothing.
bool Laden_Formular(const QString& Pfad);
// Opens the form file Pfad as the open command does after its file dialog: a changed form
// is offered for saving first (Abbrechen, or a save that did not complete, stops).
bool Oeffnen_Formulardatei(const QString& Pfad);
// The layout values of a form file's "[PWINI]" section; the open form's values when the
// file holds none or cannot be read. Touches none of the open form's values.
DATEIAUSWAHL::Vorschau Oeffnen_Vorschau(const QString& Pfad);

// The folder where forms of a kind ("PW" or "Test") are kept: PFIFF or TEST in the
// program folder.
QString Formularordner(const QString& Formularart);

} // namespace DATEI
