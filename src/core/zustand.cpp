/*
 * Keeps one file-local instance of each state group and hands out references to it, so every
 * caller shares the same objects; resetAll resets each group in turn. SpielregelnStandard writes
 * the preset tables and then runs the callback registered through SpielregelnStandardMelden, if
 * one is set.
 */
#include "core/zustand.h"

namespace PW {

namespace {
Formulare g_form;
Regeln g_regeln;
Einstellungen g_einst;
Geometrie g_geo;
Shell g_shell;
Datei g_datei;
Ziehen g_zieh;
Druck g_druck;
std::function<void()> g_spielregelnGemeldet;
} // namespace

Formulare& form() { return g_form; }
Regeln& regeln() { return g_regeln; }
Einstellungen& einst() { return g_einst; }
Geometrie& geo() { return g_geo; }
Shell& shell() { return g_shell; }
Datei& datei() { return g_datei; }
Ziehen& zieh() { return g_zieh; }
Druck& druck() { return g_druck; }

void resetAll()
{
    g_form.reset();
    g_regeln.reset();
    g_einst.reset();
    g_geo.reset();
    g_shell.reset();
    g_datei.reset();
    g_zieh.reset();
    g_druck.reset();
}

int& Regeln::Punkte(int art)
{
    switch (art) {
    case Aktion: return PunkteAktion;
    case Ereignis: return PunkteEreignis;
    case Glueck: return PunkteGlueck;
    case Joker: return PunkteJoker;
    // Any art other than 0 to 3, negative or too large ones included, maps to the Risiko member,
    // so a reference is returned for every int.
    default: return PunkteRisiko;
    }
}

int& Regeln::Felder(int art)
{
    switch (art) {
    case Aktion: return FelderAktion;
    case Ereignis: return FelderEreignis;
    case Glueck: return FelderGlueck;
    case Joker: return FelderJoker;
    default: return FelderRisiko;
    }
}

void SpielregelnStandard()
{
    g_regeln.SpezialPunkte = {5, 10, 10, 5, 0};
    g_regeln.SpezialFelder = {2, 2, 2, 4, 2};
    // An empty std::function is skipped, so a call before any registration only writes the tables.
    if (g_spielregelnGemeldet) g_spielregelnGemeldet();
}

void SpielregelnStandardMelden(std::function<void()> f) { g_spielregelnGemeldet = std::move(f); }

int SpezialIndex(const QString& code)
{
    for (int i = 0; i < ARTEN; ++i)
        if (code == QLatin1String(SpezialCode[i])) return i;
    return -1;
}

} // namespace PW
