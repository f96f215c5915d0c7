#include "shell/fensterhilfen.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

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

namespace {
// Watches the blocking of every window of the application: the toolkit tells a window when
// a modal window starts and stops blocking it.
class ObenWaechter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::WindowBlocked && e->type() != QEvent::WindowUnblocked) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || !(w->windowFlags() & Qt::WindowStaysOnTopHint)) return false;
        QWindow* fenster = w->windowHandle();
        if (!fenster) return false;
        // Only the window system's window changes: the widget keeps its flag, which is what
        // the window is again once unblocked (also where it was hidden in between). Blocked,
        // the window goes below the others, not merely among them: some window managers keep
        // a window that came up on top there when it is only told to be on top no longer,
        // and among the ordinary windows it could still come over a modal window that the
        // window manager put up before it took the step back.
        Qt::WindowFlags f = fenster->flags() & ~(Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint);
        f |= e->type() == QEvent::WindowBlocked ? Qt::WindowStaysOnBottomHint : Qt::WindowStaysOnTopHint;
        if (f != fenster->flags()) fenster->setFlags(f);
        return false;
    }
};
} // namespace

void ObenWeichtModalen()
{
    static QPointer<ObenWaechter> waechter;
    if (waechter || !qApp) return;
    waechter = new ObenWaechter(qApp);
    qApp->installEventFilter(waechter);
}

namespace {
// How far to scroll along one side for [anfang, ende) to lie within [0, sicht): forward no
// further than to the box's start, so that a box larger than the view shows its start.
int schritt(int anfang, int ende, int sicht)
{
    if (ende > sicht) return qMin(ende - sicht, anfang);
    return qMin(anfang, 0);
}
} // namespace

void InsBild(QMdiArea* Flaeche, QWidget* Feld)
{
    if (!Flaeche || !Feld) return;
    QMdiSubWindow* fenster = nullptr;
    for (QWidget* w = Feld->parentWidget(); w && !fenster; w = w->parentWidget())
        fenster = qobject_cast<QMdiSubWindow*>(w);
    if (!fenster || fenster->mdiArea() != Flaeche || Feld == fenster->widget()) return;
    QWidget* sicht = Flaeche->viewport();
    const QRect r(Feld->mapTo(sicht, QPoint(0, 0)), Feld->size());
    // The area scrolls its child windows by its scroll bars' values.
    if (const int dx = schritt(r.left(), r.left() + r.width(), sicht->width()))
        Flaeche->horizontalScrollBar()->setValue(Flaeche->horizontalScrollBar()->value() + dx);
    if (const int dy = schritt(r.top(), r.top() + r.height(), sicht->height()))
        Flaeche->verticalScrollBar()->setValue(Flaeche->verticalScrollBar()->value() + dy);
}

} // namespace PFIFFW
