#pragma once
// The shared tooltip object and its four styles.
#include "platform/tooltip.h"

namespace SHELL {

// The tooltip object of the window that set up its tips last (an empty object without a
// tooltip window until the first window sets up its tips).
clsToolTipDeluxe* ToolTip();
// Replaces the shared object with a new one for the controls of `fenster`, created with
// always-tip on; the previous object and all its tips end at once. Returns the new object.
clsToolTipDeluxe* NeuesToolTip(QWidget* fenster);

void TipHinweis();                    // "Hinweis", information, RGB(255,255,223)
void TipTitel(const QString& Titel);  // same colours, given title
void TipHilfe();                      // "Hiiiilfee !", RGB(255,255,127)
void TipSchliessen();                 // "Schließen", warning, red with white text

} // namespace SHELL
