#include "shell/fensterhilfen.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace PFIFFW {

namespace {
void markieren(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setSelection(0, int(e->text().size()));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->selectAll();
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->selectAll();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->lineEdit()) markieren(c->lineEdit());
    }
}
} // namespace

void TextMarkieren(QWidget* Feld)
{
    if (!Feld) return;
    markieren(Feld);
    QPointer<QWidget> w = Feld;
    QTimer::singleShot(0, Feld, [w] {
        if (w && w->hasFocus()) markieren(w);
    });
}

void FensterSetzen(QComboBox* Liste, int Zeilen)
{
    if (!Liste) return;
    Liste->setMaxVisibleItems(qMax(1, Zeilen));
}

} // namespace PFIFFW
