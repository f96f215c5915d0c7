#pragma once
// Help line, flood progress bar, unsaved-changes flags and the quiz field summary of the
// main window, written on behalf of every window of the program.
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

} // namespace SHELL
