#pragma once
// Loading the program's modules (the PDF view, the web view) where the user asked for them:
// a module that cannot be loaded is reported in a notice, and the program goes on.
#include "platform/zusatzmodule.h"

namespace SHELL {

// Tells the user that `was` ("Die Spielregel") cannot be shown because a module is missing,
// or is there and cannot be loaded (with the system's reason): notice number 99.
void ModulFehlt(const QString& was, const MODUL::Ladefehler& fehler);

// Tells the user that `was` ("Die Homepage") cannot be shown because the web view does not
// start for the administrator's account (root) and how to start it: notice number 99.
void WebansichtGesperrt(const QString& was);

// The module `name`, loaded on first use; nullptr after the notice when it cannot be loaded.
template <class T>
T* Modul(const char* name, const QString& was)
{
    MODUL::Ladefehler fehler;
    T* m = MODUL::holen<T>(name, &fehler);
    if (!m) ModulFehlt(was, fehler);
    return m;
}

} // namespace SHELL
