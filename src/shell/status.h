#pragma once
// Help line, flood progress bar, unsaved-changes flags and the quiz field summary of the
// main window, written on behalf of every window of the program. Each keeps the
// program-wide state even when the window it writes to is not open.
#include <QColor>
#include <QString>

namespace SHELL {

// The help line shows " " + Text.
void Hilfezeile(const QString& Text);

// First call starts the progress display (hourglass, text in the help line, red bar);
// later calls while active count one step (shown as twice the value in per cent).
void Fortschritt(const QString& Text);
// Adds Schritt and shows 2.6 × value per cent (capped at 100) in red, yellow or green.
void FortschrittPlus(float Schritt);
// Shows 100 % in green, hides the bar, restores the pointer.
void FortschrittEnde();

// 1: the open form has unsaved changes (red flag), else saved (green flag).
void EingabeFlag(int Wert);
// 1: the question-collection editor has unsaved text.
void NotizFlag(int Wert);

// Writes the quiz form's size into the field summary.
void FelderAnzeigen();

// ---- The rules behind them ------------------------------------------------------------
// The percentage FortschrittPlus shows for a counter value: 2.6 × value in single
// precision, capped at 100 (unrounded).
float FortschrittProzent(float Wert);
// The whole percentage shown for p (rounded half to even).
int FortschrittGanz(float p);
// Flood colour for p: green from 75, yellow above 50, red up to 50.
QColor FortschrittFarbe(float p);
// The field summary's text for the given layout counts.
QString FelderText(int AnzahlWissen, int FragenProWissen);

} // namespace SHELL
