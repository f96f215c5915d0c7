/*
 * One process-wide count that gezeigt raises and anzahl reads.
 */
#include "platform/fensterzaehler.h"

namespace FENSTERZAEHLER {

namespace {
quint64 g_anzahl = 0;
} // namespace

void gezeigt() { ++g_anzahl; }
quint64 anzahl() { return g_anzahl; }

} // namespace FENSTERZAEHLER
