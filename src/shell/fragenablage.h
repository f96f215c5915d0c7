#pragma once
// The question store in the main window's status strip: one question (caption of
// pnlCopyF) with its answer (caption of pnlCopyA), parked outside the forms. A question is
// dropped on it (or on the help line pnlHilfe) from a quiz field, a test row or the
// selection window, dragged from it onto a field of either editor with Shift (move) or Ctrl
// (copy), and emptied with a double click. As a drag source it is a quiz source with
// field 0.

#include <Qt>

class frmMDI;
class QWidget;

namespace FRAGENABLAGE {

// Attaches the store's handlers to the main window's panels. Called once from the main
// window's load.
void Einrichten(frmMDI* fenster);

// The handlers (the main window's events of the store).
void pnlCopyF_MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift);
void pnlCopyF_DragDrop(QWidget* Source);
void pnlHilfe_DragDrop(QWidget* Source);
void pnlCopyF_DblClick();

} // namespace FRAGENABLAGE
