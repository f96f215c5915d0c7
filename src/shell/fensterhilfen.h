#pragma once
// Small helpers for text boxes and combo boxes that windows of every kind call.
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace PFIFFW {

// Selects the whole text of a text box (start 0, length of its text), so that typing
// replaces it. Called from focus-gained handlers; the selection is made again once the
// mouse press that gave the focus has been handled, which would otherwise undo it.
void TextMarkieren(QWidget* Feld);

// Whether focus came or went because of something outside the window's own controls: a
// menu of the menu bar (also one opened and closed with the keyboard), a popup list or
// another window. Such focus is no entry into a box: its caret and selection stay as the
// user left them.
bool FokusVonAussen(Qt::FocusReason Grund);

// Called before a combo box that may hold the keyboard focus is hidden: the focus goes to
// Fenster itself, in none of its boxes. Hidden with the focus, the list would hand it on
// to the next box in the tab order, whose whole text the next key would then replace.
void FokusAusListe(QComboBox* Liste, QWidget* Fenster);

// Puts a top-level window back within its minimum and maximum size, which the window system
// may size it past (a window manager's maximise or tiling does not ask). Called from the
// window's resize event.
void GrenzenHalten(QWidget* Fenster);

// In the open list of a combo box that shows no choice, a key finds no entry highlighted:
// Down highlights the first entry, and Return or Enter picks nothing until one is. The
// toolkit otherwise makes the first entry current, unhighlighted, as the list takes the
// focus, so that Return would pick it and Down step past it.
void NurMarkiertesWaehlen(QComboBox* Liste);

// Lets the drop-down list of a combo box open about Zeilen entries tall; the box keeps its
// place and width.
void FensterSetzen(QComboBox* Liste, int Zeilen);

// Sizes a child window of the main window so that its client area is exactly `innen`
// (pixels); the child window's own frame and title bar come on top, whatever they measure.
void Innengroesse(QMdiSubWindow* Fenster, const QSize& innen);

// Moves a child window as little as needed to lie wholly inside the main window's client
// area (its top left corner stays in the area when the window is larger than the area).
void InsInnere(QMdiSubWindow* Fenster);

// Every window of the program that stays on top of the others (the rule presets, the
// question selection, any that comes later): while a modal window of the program blocks it,
// it steps back below the other windows, so that the modal window, whichever window it
// belongs to, is never beneath it and takes its clicks; once no modal window blocks it any
// more, it is on top again. Puts the rule in place for the whole application, for windows
// that exist and windows still to come; later calls change nothing.
void ObenWeichtModalen();

// Scrolls the child area as little as needed for a box in one of its child windows to lie
// wholly in view (its top left corner when the box is larger than the view). A child
// window itself is no box: nothing scrolls for it.
void InsBild(QMdiArea* Flaeche, QWidget* Feld);

} // namespace PFIFFW
