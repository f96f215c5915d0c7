#include "shell/fensterhilfen.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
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
// An entry that is current but not highlighted counts as none: it is let go before the key
// reaches the list, or the list's own Return handling (at the shortcut check, before the key
// press) would pick it.
class NurMarkiertes : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
            auto* liste = static_cast<QAbstractItemView*>(o);
            QItemSelectionModel* auswahl = liste->selectionModel();
            if (auswahl && auswahl->currentIndex().isValid() && !auswahl->isSelected(auswahl->currentIndex()))
                auswahl->clearCurrentIndex();
        }
        return false;
    }
};
} // namespace

void NurMarkiertesWaehlen(QComboBox* Liste)
{
    if (!Liste) return;
    // Filters run newest first: this one comes before the list's own, set up with the view.
    QAbstractItemView* v = Liste->view();
    v->installEventFilter(new NurMarkiertes(v));
}

void TextMarkieren(QWidget* Feld)
{
    if (!Feld) return;
    markieren(Feld);
    QPointer<QWidget> w = Feld;
    QTimer::singleShot(0, Feld, [w] {
        if (w && w->hasFocus()) markieren(w);
    });
}

void GrenzenHalten(QWidget* Fenster)
{
    const QSize erlaubt = Fenster->size().expandedTo(Fenster->minimumSize()).boundedTo(Fenster->maximumSize());
    if (erlaubt != Fenster->size()) Fenster->resize(erlaubt);
}

bool FokusVonAussen(Qt::FocusReason Grund)
{
    return Grund == Qt::ActiveWindowFocusReason || Grund == Qt::PopupFocusReason || Grund == Qt::MenuBarFocusReason;
}

void FokusAusListe(QComboBox* Liste, QWidget* Fenster)
{
    QWidget* f = QApplication::focusWidget();
    if (Liste && Fenster && f && (f == Liste || Liste->isAncestorOf(f))) Fenster->setFocus(Qt::OtherFocusReason);
}

void FensterSetzen(QComboBox* Liste, int Zeilen)
{
    if (!Liste) return;
    Liste->setMaxVisibleItems(qMax(1, Zeilen));
}

void Innengroesse(QMdiSubWindow* Fenster, const QSize& innen)
{
    if (!Fenster) return;
    Fenster->ensurePolished();
    if (QWidget* w = Fenster->widget()) w->resize(innen);
    // The sub-window keeps its frame and title bar as contents margins.
    const QMargins m = Fenster->contentsMargins();
    Fenster->resize(innen.width() + m.left() + m.right(), innen.height() + m.top() + m.bottom());
}

void InsInnere(QMdiSubWindow* Fenster)
{
    if (!Fenster || !Fenster->mdiArea()) return;
    const QSize flaeche = Fenster->mdiArea()->viewport()->size();
    const QRect r = Fenster->geometry();
    const int x = qMax(0, qMin(r.x(), flaeche.width() - r.width()));
    const int y = qMax(0, qMin(r.y(), flaeche.height() - r.height()));
    if (QPoint(x, y) != r.topLeft()) Fenster->move(x, y);
}

} // namespace PFIFFW
