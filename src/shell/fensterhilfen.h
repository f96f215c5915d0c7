#pragma once
// Small helpers for text boxes and combo boxes that windows of every kind call.
#include <QComboBox>
#include <QWidget>

namespace PFIFFW {

// Selects the whole text of a text box (start 0, length of its text), so that typing
// replaces it. Called from focus-gained handlers; the selection is made again once the
// mouse press that gave the focus has been handled, which would otherwise undo it.
void TextMarkieren(QWidget* Feld);

// Lets the drop-down list of a combo box open about Zeilen entries tall; the box keeps its
// place and width.
void FensterSetzen(QComboBox* Liste, int Zeilen);

} // namespace PFIFFW
