#pragma once
// The limits of the values a form holds. The form reader refuses a file with a value beyond
// them, for the windows and the print are laid out for no more; every place that takes a
// value into a form from elsewhere (the settings file, the presets dialog, the test editor's
// points) keeps them, so that every form the program writes its own reader opens again.
#include "core/zustand.h"
#include <array>

namespace GRENZEN {

// Allowed number of fields of one special kind, and the points of one kind.
inline constexpr int FELDER_MAX = 5;
inline constexpr int PUNKTE_MAX = 20;
// Points of one test row, and the total of the ten rows.
inline constexpr int ZEILENPUNKTE_MAX = 20;
inline constexpr int GESAMTPUNKTE_MAX = ZEILENPUNKTE_MAX * PW::WFZEILEN;
// Gap between the printed quiz fields in millimetres: the print lays out any gap up to the
// largest; the presets dialog offers these steps.
inline constexpr std::array<float, 5> ABSTAENDE{0.0f, 1.0f, 1.5f, 2.0f, 2.5f};
inline constexpr float ABSTAND_MAX = ABSTAENDE.back();
// Editor colour number: one of the 16-colour palette.
inline constexpr int FARBE_MAX = 15;

// Each value from 0 to its limit (the layout counts 0 to the whole board: 0 is "not yet set").
constexpr bool innen(int wert, int max) { return wert >= 0 && wert <= max; }
constexpr bool Felder(int n) { return innen(n, FELDER_MAX); }
constexpr bool Punkte(int n) { return innen(n, PUNKTE_MAX); }
constexpr bool Zeilenpunkte(int n) { return innen(n, ZEILENPUNKTE_MAX); }
constexpr bool Gesamtpunkte(int n) { return innen(n, GESAMTPUNKTE_MAX); }
constexpr bool FormularFarbe(int n) { return innen(n, FARBE_MAX); }
constexpr bool FragenGesamt(int n) { return innen(n, PW::FELDER); }
constexpr bool FragenProWissen(int n) { return innen(n, PW::ZEILEN); }
constexpr bool AnzahlWissen(int n) { return innen(n, PW::WISSEN); }
// Also false for a value that is no number.
constexpr bool FeldAbstand(float mm) { return mm >= 0.0f && mm <= ABSTAND_MAX; }

} // namespace GRENZEN
