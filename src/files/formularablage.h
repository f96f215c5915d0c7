#pragma once
// Saving, opening and closing the open form.

namespace DATEI {

// Writes the open form (its kind comes from the open form, FormularTyp) to its file, or
// asks for a name when it has none. True only when the file is complete on disk; then the
// unsaved flag is cleared. A failed or cancelled save leaves the flag set.
bool Speichern();
// Asks for a name in the file dialog and writes the form there.
bool SpeichernUnter_Formular(int Modus = 0);
// Asks whether to save the changed form. 1 when the user cancelled or the save failed
// (the caller stops), 0 otherwise.
int Speichern_Nachfragen();
// Close routines of the two form kinds: 1 when the user cancelled (the editor stays), else 0.
int Schliessen_PWFormular();
int Schliessen_WFFormular();
// Open a form file chosen in the file dialog, and read the file named by Dateiname.
void Oeffnen_Formular(int Modus = 0);
void Laden_Formular();

} // namespace DATEI
