// Provisional until the settings file reader and writer stand.
#include "core/einstellungsdatei.h"

namespace DATEI {
FEHLER::Fehler Laden_Ini() { return {FEHLER::DateiNichtGefunden, {}}; }
FEHLER::Fehler Speichern_Ini() { return {}; }
} // namespace DATEI
