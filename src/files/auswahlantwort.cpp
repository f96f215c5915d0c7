#include "files/auswahlantwort.h"

namespace DATEI {

// Stand-in until the selection window answers with the text of its answer box.
QString AuswahlAntwort() { return QString(); }

} // namespace DATEI
