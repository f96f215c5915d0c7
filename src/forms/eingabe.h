#pragma once
// The box still being typed in. Tool-bar buttons, menus and their keys, the choosers and
// drops take no focus from the box, so its leave handler has not run when they act, and
// the tables do not hold what was typed. Every command that reads, copies or clears the
// fields therefore first takes what is typed, as leaving the box would.
#include <functional>

namespace PFIFFW {

// Runs the leave handler of the editor box that has the focus, without leaving it: focus,
// caret and selection stay as they are, and the box then counts from its text as it
// stands, so that really leaving it later takes nothing a second time.
void EingabeUebernehmen();

// Runs a command: first EingabeUebernehmen; afterwards the box being edited counts from
// what the command left in it, since an emptied or inserted text is no typing of the user's
// (removed questions stay in the tables to be inserted again).
void BefehlAusfuehren(const std::function<void()>& befehl);

} // namespace PFIFFW
