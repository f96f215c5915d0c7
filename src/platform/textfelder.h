#pragma once
// Habits of the toolkit's text boxes and lists that the program's home platform does not
// have, taken away for every text box and list of the program, in every window:
//
// - A key that a menu of the box's window shows runs that menu's command, whatever the box
//   would do with it. On Linux a one-line box, a spin box or an editable list box keeps
//   Ctrl+U (delete the line), Ctrl+E (go to its end), Ctrl+K and others for itself, and a
//   many-line box some of them: "Speichern unter" would empty the box instead of asking for
//   a name. The box keeps its own keys that no menu shows, and a menu key whose item is
//   greyed or hidden: an item the user cannot choose takes no key from the box.
// - A key pressed with Alt that no menu or button took as its key types nothing (a mistyped
//   menu key would otherwise replace a question whose whole text is selected). Characters
//   that need AltGr (@, €, {, ~) are still typed: they arrive as a key of the third level
//   (Qt::GroupSwitchModifier, as on X11) or as Ctrl+Alt (as on Windows), never as Alt alone.
// - A press on selected text is an ordinary click: it places the caret there and starts a
//   new selection. The toolkit would instead begin dragging the selected text, a drag that
//   its own timer starts again and again once it was cancelled, so that keys and clicks go
//   nowhere.
// - A list (a list box, a list that opens, and such a list while it is open) finds its entry
//   by a letter typed with a dead key as by a letter of its own key. The toolkit's lists
//   refuse the input method, so that ´ then E searched for a plain "E"; they take it now, and
//   the letter the input method makes reaches the list as the key of that letter, so that a
//   list's own handling of typed keys (the picker choosing the file) sees it too.
class QKeyEvent;
class QWidget;

namespace TEXTFELDER {

// Puts these rules in place for the whole application; later calls change nothing.
void Einrichten();

// Whether a key event is an Alt chord that a text box would type.
bool TipptMitAlt(const QKeyEvent* e);

// `box` and its text area take no text dropped on them (for the boxes that no drag ends on).
void KeineAblage(QWidget* box);

} // namespace TEXTFELDER
