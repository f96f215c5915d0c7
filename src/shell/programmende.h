#pragma once
// The one routine that ends the program: offers to save a changed form and the settings,
// asks for a final confirmation, plays the end sound, removes the tray icon and ends.
#include <functional>

namespace SHELL {

// Returns only when the end was refused or failed.
void ProgrammBeenden();
// Ends the process at once: no window's close handling runs any more.
void ProzessBeenden();
// True once the end has passed its last question: no window's close handling asks any more.
bool ProgrammEndet();

// Tests: what happens instead of ending the process (nullptr: end it).
void setzeBeendenFuerTests(std::function<void()> f);

} // namespace SHELL
