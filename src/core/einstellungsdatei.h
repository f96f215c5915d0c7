#pragma once
// The settings file CONFIG/Pfiffwerk.INI below the program folder.
#include "core/fehler.h"

namespace DATEI {

// Reads the whole settings file into the program-wide variables. On a failure the values
// read so far stay set and the failure is returned (nothing is shown here).
FEHLER::Fehler Laden_Ini();
// Writes the whole settings file from the program-wide variables.
FEHLER::Fehler Speichern_Ini();

} // namespace DATEI
