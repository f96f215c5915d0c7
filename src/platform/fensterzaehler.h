#pragma once
// Counts the windows the program puts in front of the user (messages, questions, input
// boxes, file dialogs; in tests the ones it would have shown). A control that acts while a
// mouse button is held learns from it that a window came up in between and took the mouse.
#include <QtGlobal>

namespace FENSTERZAEHLER {

// One more window was shown.
void gezeigt();
// The windows shown so far.
quint64 anzahl();

} // namespace FENSTERZAEHLER
