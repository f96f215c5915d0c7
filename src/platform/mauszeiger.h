#pragma once
// The screen's mouse pointer: one program-wide setting, the hourglass or the default.
// Switching it on twice and off once gives the default again (a setting, not a stack).

namespace ZEIGER {

// The hourglass over every window of the program.
void Sanduhr();
// The mouse pointer back to the default.
void Normal();
// Whether the hourglass is showing.
bool istSanduhr();

} // namespace ZEIGER
