#pragma once
// The answer that belongs to the question shown in the question selection window: what a
// question dragged from that window carries as its answer. Empty while no selection window
// is open.
#include <QString>

namespace DATEI {

QString AuswahlAntwort();

} // namespace DATEI
