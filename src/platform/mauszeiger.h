#pragma once
// The screen's mouse pointer as one program-wide setting (not a stack): the hourglass
// while a long operation runs, the default arrow otherwise.
namespace MAUS {

void Sanduhr();          // the hourglass over every window of the program
void Normal();           // back to each control's own pointer
bool istSanduhr();

} // namespace MAUS
