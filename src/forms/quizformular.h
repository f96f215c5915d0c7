#pragma once
// The open quiz form lives twice: in the quiz tables and in the quiz editor's controls.
// These procedures copy between the two, empty parts of the editor, start a new quiz form
// and put the main window into quiz mode. All but PWModusZeigen open the quiz editor when
// it is closed.

namespace PFIFFW {

void PWKopfZeigen();       // header tables into the editor: number, date, duration and area captions
void PWFormularZeigen();   // questions and answers of the tables into the 30 fields, then count and draw
void PWFormularMerken();   // areas, questions, answers and special codes of the editor into the tables
void PWFragenLoeschen();   // empties the 30 question and answer boxes; the tables keep their texts
void PWKopfLoeschen();     // empties the three header boxes; the tables keep their texts
void PWFormularLeeren();   // resets the whole editor and collects the empty editor
void NeuesPWFormular();    // asks, offers to save, and opens an empty quiz editor
void PWModusZeigen();      // main window in quiz mode

} // namespace PFIFFW

class QWidget;
class QMdiSubWindow;
class QString;

namespace PFIFFW {

// A control of the main window itself by its name (never one of a child window that
// happens to carry the same name), or nullptr while the main window or the control is absent.
QWidget* Hauptsteuerelement(const QString& name);
// Presses a button of the main window as a click would; false when it is absent.
bool HauptknopfDruecken(const QString& name);
// The open child window of the main window whose tag is `tag`, or nullptr.
QMdiSubWindow* KindMitTag(const QString& tag);
// Switches a button of the form picker; a closed picker is opened for it.
void PickerKnopf(const QString& name, bool an);

} // namespace PFIFFW
