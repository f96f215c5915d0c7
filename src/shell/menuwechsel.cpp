#include "shell/menuwechsel.h"
#include <QAction>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {

// One per frame window: swaps the bar's top-level entries when the active child changes.
class Menuwechsler : public QObject {
public:
    Menuwechsler(QMainWindow* frame, QMdiArea* area) : QObject(frame), m_frame(frame), m_area(area)
    {
        setObjectName(QStringLiteral("menuwechsel"));
        connect(area, &QMdiArea::subWindowActivated, this, &Menuwechsler::aktiviert);
    }

    QMdiArea* area() const { return m_area; }

    void anmelden(QMdiSubWindow* kind, const QList<QMenu*>& menus)
    {
        const bool neu = !m_menus.contains(kind);
        QList<QPointer<QMenu>> liste;
        for (QMenu* m : menus)
            if (m) liste.append(m);
        m_menus.insert(kind, liste);
        if (neu) connect(kind, &QObject::destroyed, this, [this, kind] { weg(kind); });
        if (m_gezeigt == kind) eigeneZeigen();
        if (m_area->activeSubWindow() == kind) aktiviert(kind);
    }

private:
    void aktiviert(QMdiSubWindow* kind)
    {
        if (!kind) {
            // The area also reports "none active" while a window outside it (a message,
            // a dialog) has the focus; the child whose menus show keeps them while it is open.
            if (m_gezeigt && m_area->subWindowList().contains(m_gezeigt) && !m_gezeigt->isHidden()) return;
            eigeneZeigen();
            return;
        }
        if (!m_menus.contains(kind)) {
            eigeneZeigen();
            return;
        }
        if (m_gezeigt == kind) return;
        if (!m_bar) m_bar = m_frame->menuBar();
        QMenuBar* bar = m_bar;
        if (!m_gezeigt) {
            m_eigene.clear();
            for (QAction* a : bar->actions()) m_eigene.append(a);
        }
        leeren(bar);
        for (const auto& m : m_menus.value(kind))
            if (m) bar->addAction(m->menuAction());
        m_gezeigt = kind;
    }

    void eigeneZeigen()
    {
        if (!m_gezeigt) return;
        // The bar swapped last; it may be gone while the frame itself is being destroyed.
        if (QMenuBar* bar = m_bar) {
            leeren(bar);
            for (const auto& a : m_eigene)
                if (a) bar->addAction(a);
        }
        m_eigene.clear();
        m_gezeigt = nullptr;
    }

    void weg(QMdiSubWindow* kind)
    {
        m_menus.remove(kind);
        if (m_gezeigt == kind) eigeneZeigen();
    }

    // Takes the entries off the bar without deleting them (their menus own them).
    static void leeren(QMenuBar* bar)
    {
        const auto alle = bar->actions();
        for (QAction* a : alle) bar->removeAction(a);
    }

    QMainWindow* m_frame;
    QMdiArea* m_area;
    QPointer<QMenuBar> m_bar;
    QHash<QMdiSubWindow*, QList<QPointer<QMenu>>> m_menus;
    QList<QPointer<QAction>> m_eigene;   // the frame's own entries while a child's show
    QMdiSubWindow* m_gezeigt = nullptr;  // the child whose menus show (compared only)
};

} // namespace

namespace MENUWECHSEL {

void anmelden(QMdiSubWindow* kind, const QList<QMenu*>& menus)
{
    if (!kind) return;
    QMdiArea* area = kind->mdiArea();
    auto* frame = area ? qobject_cast<QMainWindow*>(area->window()) : nullptr;
    if (!frame) return;
    Menuwechsler* w = nullptr;
    for (QObject* o : frame->children())
        if (auto* c = dynamic_cast<Menuwechsler*>(o); c && c->area() == area) w = c;
    if (!w) w = new Menuwechsler(frame, area);
    w->anmelden(kind, menus);
}

} // namespace MENUWECHSEL
