#pragma once
// How the program starts, in one place for the program and for the tools that start it the
// same way (the start-up benchmark, the gallery of windows).

namespace PROGRAMMSTART {

// What must be set before the application object exists.
void VorDerAnwendung();

// What follows it, before the first window: the program's name, faces and German texts, the
// window icon, and the program folder.
void Einrichten();

} // namespace PROGRAMMSTART
