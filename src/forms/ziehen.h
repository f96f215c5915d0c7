#pragma once
// Questions travel by drag and drop between the quiz fields, the test rows, the question
// store of the main window, the selection window and its trash field. The toolkit's drag
// carries nothing but a marker of the program's own type; where the question comes from
// and how it travels is held in the drag variables ZiehFormular, ZiehModus and ZiehFeld,
// which a source sets before its drag begins and a target reads when the question arrives.
//
// A target never acts inside the toolkit's drop event: the drop is noted there and carried
// out once the drag has ended, so its questions and notices open outside every mouse and
// drag event.
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <functional>

class QDrag;
class QMimeData;
class QWidget;

namespace ZIEHEN {

// The marker type of a question drag, and whether a drag carries it.
QString Markertyp();
bool IstFrage(const QMimeData* daten);

// The three drag icons (32 × 32): picking a question up, a place that takes it, a place
// that refuses it.
enum class Bild { Aufnehmen, Ablegen, Nein };
QPixmap Symbol(Bild art);

// The kind of drag a press asks for, by the shift state as a whole: 1 (move) for exactly
// Shift, 2 (copy) for exactly Ctrl, 0 for every other state.
int Art(Qt::KeyboardModifiers tasten);

// Calls `druck` on every mouse press on `quelle` (for a text box, on its text area) with
// the button and the shift state. When it returns true the press is used up; otherwise the
// control handles it as an ordinary click.
void Quelle(QWidget* quelle, std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)> druck);

// Drags `quelle`, whose text is the question, until the button is released. The drag
// variables are set by the caller before. A drop that a target took is carried out after
// this returns, from the event loop.
void Beginnen(QWidget* quelle);

// The icon that the running question drag shows. It begins as the "pick up" icon; a
// control that the drag enters sets it, and it stays, over other controls as well, until
// the next control that sets it is entered.
void Zeigen(Bild art);

// Makes `ziel` a drop target: a question drag entering it shows the "take" icon, and a drop
// calls `ablegen` with the dragged control once the drag has ended.
void Ziel(QWidget* ziel, std::function<void(QWidget* quelle)> ablegen);
// Makes `w` refuse every drop: a question drag entering it shows the "refuse" icon. The
// texts that other programs drag are refused as well.
void Sperren(QWidget* w);
// A control without a drag handler of its own that lies over one that has: it takes no
// drop and leaves the icon as it is, and the drag does not pass on to the control beneath.
void Uebergehen(QWidget* w);

// ---- The rule every drop target follows --------------------------------------------------
// The question: the text of the dragged control.
QString Frage(const QWidget* quelle);
// The answer by the drag's kind: kind 0 takes the selection window's answer; kinds 1 and 2
// the answer of the source that ZiehFormular and ZiehFeld name (the store's answer panel
// for field 0).
QString Antwort();
// Empties the source that the drag variables name: question and answer box number ZiehFeld
// of the quiz editor ("PWFragen") or the test editor ("WFFragen"), or both store panels
// when ZiehFeld is 0. The trash field uses this as well.
void QuelleLeeren();
// After a target (`zielFormular`, `zielFeld`, with the store as "PWFragen" field 0) has
// taken the question: a move empties its source unless the source is this target, and
// moves and copies set ZiehModus back to 0.
void Abschliessen(const QString& zielFormular, int zielFeld);

// Asks the replace question (symbol 7, "Fragenauswahl", buttons Ja and Abbrechen, number
// 1111) until the answer is Ja (true) or Abbrechen (false). `umbruch` joins its two lines.
bool Ersetzen(const QString& umbruch);

// ---- For tests --------------------------------------------------------------------------
// Replaces the toolkit's run of the drag: `f` is called with the dragged control and the
// drag, whose icons the controls then set as they are entered.
void beiBeginn(std::function<void(QWidget*, QDrag*)> f);
// Runs a drop that a target has noted and not yet carried out.
void AusstehendeAusfuehren();

} // namespace ZIEHEN
