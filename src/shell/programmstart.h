#pragma once
// How the program starts, in one place for the program and for the tools that start it the
// same way (the start-up benchmark, the gallery of windows).
#include "platform/programmsperre.h"
#include <memory>

namespace PROGRAMMSTART {

// What must be set before the application object exists.
void VorDerAnwendung();

// What follows it, before the first window: the program's name, faces and German texts, the
// window icon, and the program folder.
void Einrichten();

// After Einrichten, before anything is read or written: takes the program folder for this
// process. When another running copy holds it, the message window says so and nothing comes
// back: the caller ends without touching any file, and the first copy goes on untouched.
// When the lock file names a copy on another computer, the question window asks whether to
// start anyway; Nein also brings nothing back.
// The folder stays taken while the returned lock lives.
std::unique_ptr<PW::Programmsperre> Sperren();

// The whole run of the program, as app/main.cpp starts it: the folder taken for as long as
// the program runs, the start window, the event loop. Gives the exit code.
int Programmlauf(int& argc, char** argv);

} // namespace PROGRAMMSTART
