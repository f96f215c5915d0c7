#pragma once
// The frame's menu bar shows the menus of the active child window, as long as that child
// brought menus of its own; otherwise (no child active, or a child without menus) it shows
// the frame's own menus. A child window registers its menus once; they stay owned by it.
// The shortcuts of menus that are not in the bar are inactive, so equal keys of the frame
// and of an editor never compete.
#include <QList>

class QMdiSubWindow;
class QMenu;

namespace MENUWECHSEL {

// Registers the menus that `kind` shows in its frame's menu bar while it is the active
// child of its area. The frame is the main window that holds the area. A child registered
// again replaces its menus.
void anmelden(QMdiSubWindow* kind, const QList<QMenu*>& menus);

} // namespace MENUWECHSEL
