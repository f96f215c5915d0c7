#pragma once
// What the main window's buttons and menus do where they do more than call one routine:
// the delete confirmations, closing a form from the main window, the handbook toggle, the
// help notice and the mail link.
#include <QString>
#include <QUrl>

class QMdiSubWindow;
class QWidget;

namespace BEFEHLE {

// The open editor of a form kind (tag "PWFragen" or "WFFragen"): its child window, or
// nullptr while none is open. A closed or closing child window does not count.
QMdiSubWindow* Editorfenster(const QString& tag);
bool EditorOffen(const QString& tag);
// The tag of a child window of the main window ("" for none).
QString Fenstertag(const QMdiSubWindow* s);

// Delete confirmation with the warning symbol and the buttons Ja and Abbrechen: true unless
// the answer was Abbrechen.
bool LoeschenBestaetigt(const QString& Titel, const QString& Text);

// Close button of a form kind: asks (and saves on Ja), then closes that kind's editor; the
// main window keeps its mode look. Nothing happens while no editor of the kind is open.
void FormularSchliessen(bool quiz);
// Back button: closes the editor of the kind when it is the main window's current child
// window (with the same questions), then shows the start look. Abbrechen, or a save that
// did not complete, stops before either.
void FormularZurueck(bool quiz);
// The main window's start look: the start tool bar and the end button, no form tool bar.
void Startansicht(bool quiz);

// Handbook toggle: the handbook topics (an) or the knowledge areas (aus) into Wissensliste;
// with the quiz editor open also its menu check mark and its area list.
void HandbuchUmschalten(bool an);

// The help notice "there is no help system" with the given message number.
void HilfeHinweis(int Nr);

// The main window's mail link: the developer's address, subject and body.
void MailAnEntwickler();

} // namespace BEFEHLE
