#include "platform/textfelder.h"
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace TEXTFELDER {

namespace {

// A box that types (or, for a list box, searches) what a key brings.
bool istTextfeld(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o)
        || qobject_cast<const QTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o)
        || qobject_cast<const QComboBox*>(o);
}

// A list that finds an entry by the letters typed on it: a list box, or a list that opens
// (its own list is a list box too).
bool istListe(const QObject* o)
{
    if (qobject_cast<const QAbstractItemView*>(o)) return true;
    const auto* c = qobject_cast<const QComboBox*>(o);
    return c && !c->isEditable();
}

// The list that the letters the input method sends to `o` are typed on: a list that is open
// has them, as it has the keys, while the window's own focus stays where it was (a text box
// keeps what is typed on it, with the list of its suggestions open); otherwise `o` itself
// when it is a list.
QWidget* tippListe(QObject* o)
{
    if (QWidget* auf = QApplication::activePopupWidget()) {
        QWidget* liste = auf->focusWidget();
        if (liste && istListe(liste) && (o == liste || !istTextfeld(o) || istListe(o))) return liste;
    }
    return istListe(o) ? static_cast<QWidget*>(o) : nullptr;
}

// Tells the input method that a list takes its letters. The item views answer every question
// of the input method with the current item's place, the question whether they take input at
// all included, so a dead key never composes there; the other answers stay the list's own.
void nimmtEingabe(QWidget* liste, QInputMethodQueryEvent* frage)
{
    for (unsigned bit = 1; bit != 0; bit <<= 1) {
        const auto was = Qt::InputMethodQuery(unsigned(frage->queries()) & bit);
        if (was == 0) continue;
        frage->setValue(was, was == Qt::ImEnabled ? QVariant(liste->isEnabled()) : liste->inputMethodQuery(was));
    }
    frage->accept();
}

// A letter that the input method made (a dead key, then a letter) reaches a list as the key
// of that letter does, so that the list's own handling of typed keys sees it too.
void alsTaste(QObject* liste, const QString& text)
{
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(liste, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(liste, &los);
}

// Whether `taste` is the key of an item among `punkte` or in their menus.
bool menuetaste(const QList<QAction*>& punkte, const QKeySequence& taste)
{
    for (const QAction* a : punkte) {
        if (const QMenu* m = a->menu()) {
            if (menuetaste(m->actions(), taste)) return true;
        } else if (a->shortcuts().contains(taste)) {
            return true;
        }
    }
    return false;
}

// Whether the key of `e` is the key of an item in the menus of the menu bar of `box`'s window.
bool istMenuetaste(const QWidget* box, const QKeyEvent* e)
{
    const QKeySequence taste(e->keyCombination());
    const QWidget* fenster = box->window();
    const auto leisten = fenster->findChildren<QMenuBar*>();
    for (const QMenuBar* leiste : leisten)
        if (leiste->window() == fenster && menuetaste(leiste->actions(), taste)) return true;
    return false;
}

// Places the caret of a many-line box at the press, so that the press on its selection
// finds none and acts as a click. The caret goes where the press is, not to the end of the
// old selection: that place is in view, so the box does not scroll under the mouse.
template <class Box> bool caretAnDenDruck(QObject* flaeche, const QPoint& wo)
{
    auto* box = qobject_cast<Box*>(flaeche->parent());
    if (!box || box->viewport() != flaeche || !box->textCursor().hasSelection()) return false;
    box->setTextCursor(box->cursorForPosition(wo));
    return true;
}

void keinTextzug(QObject* o, const QMouseEvent* m)
{
    if (m->button() != Qt::LeftButton) return;
    // Shift with a press extends the selection; that press starts no drag.
    if ((m->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::ShiftModifier) return;
    const QPoint wo = m->position().toPoint();
    if (!caretAnDenDruck<QPlainTextEdit>(o, wo)) caretAnDenDruck<QTextEdit>(o, wo);
}

class Regeln : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            // A box that claims the key keeps the menus from seeing it. Left unclaimed (and
            // kept from the box), the key runs the menu item, and the box never sees its
            // press; an item that is greyed or hidden takes no key, which then comes to the
            // box as a press of its own.
            if ((istTextfeld(o) || qobject_cast<const QAbstractItemView*>(o))
                && istMenuetaste(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e))) {
                e->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress:
            // Menus and buttons had the key first (as a shortcut); what is left would be typed.
            if (istTextfeld(o) && TipptMitAlt(static_cast<QKeyEvent*>(e))) return true;
            break;
        case QEvent::MouseButtonPress:
            keinTextzug(o, static_cast<QMouseEvent*>(e));
            break;
        case QEvent::InputMethodQuery:
            if (static_cast<QInputMethodQueryEvent*>(e)->queries() & Qt::ImEnabled) {
                if (QWidget* liste = tippListe(o)) {
                    nimmtEingabe(liste, static_cast<QInputMethodQueryEvent*>(e));
                    return true;
                }
            }
            break;
        case QEvent::InputMethod:
            if (!static_cast<QInputMethodEvent*>(e)->commitString().isEmpty()) {
                if (QWidget* liste = tippListe(o)) {
                    alsTaste(liste, static_cast<QInputMethodEvent*>(e)->commitString());
                    e->accept();
                    return true;
                }
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void Einrichten()
{
    static QPointer<Regeln> regeln;
    if (regeln || !qApp) return;
    regeln = new Regeln(qApp);
    qApp->installEventFilter(regeln);
}

bool TipptMitAlt(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers m = e->modifiers();
    if (!(m & Qt::AltModifier) || (m & Qt::ControlModifier)) return false;
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

void KeineAblage(QWidget* box)
{
    if (!box) return;
    box->setAcceptDrops(false);
    if (auto* s = qobject_cast<QAbstractScrollArea*>(box)) s->viewport()->setAcceptDrops(false);
}

} // namespace TEXTFELDER
