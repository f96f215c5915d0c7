#pragma once
// The question before the program writes over a file that something else has changed since
// the program read or wrote it.
#include "core/dateistand.h"
#include <QString>

namespace DATEI {

// True when Pfad may be written: the file is as the program left it, is gone, is not the
// file of the stamp, or the user answered Ja to "… wurde inzwischen von einem anderen
// Programm geändert ! Soll ich sie trotzdem überschreiben ?". False on Nein (or the close
// box): nothing may be written, and the work stays unsaved.
bool UeberschreibenErlaubt(const QString& Pfad, const DATEISTAND::Stand& stand);

} // namespace DATEI
