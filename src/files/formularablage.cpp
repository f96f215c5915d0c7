// Provisional until form files are saved and opened: nothing is written, so every save
// reports failure and every flow that depends on it stops.
#include "files/formularablage.h"
#include "shell/status.h"

namespace DATEI {
bool Speichern() { return false; }
bool SpeichernUnter_Formular(int) { return false; }
int Speichern_Nachfragen() { return 1; }
int Schliessen_PWFormular() { SHELL::EingabeFlag(0); return 0; }
int Schliessen_WFFormular() { SHELL::EingabeFlag(0); return 0; }
void Oeffnen_Formular(int) {}
void Laden_Formular() {}
} // namespace DATEI
