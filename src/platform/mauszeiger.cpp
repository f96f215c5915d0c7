/*
 * Treats Qt's override-cursor stack as one setting: Sanduhr pushes only when no hourglass is on
 * top, Normal pops every entry, and without a GUI application nothing happens.
 */
#include "platform/mauszeiger.h"
#include <QCursor>
#include <QGuiApplication>

namespace ZEIGER {

void Sanduhr()
{
    if (istSanduhr() || !qGuiApp) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void Normal()
{
    if (!qGuiApp) return;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool istSanduhr()
{
    const QCursor* c = qGuiApp ? QGuiApplication::overrideCursor() : nullptr;
    return c && c->shape() == Qt::WaitCursor;
}

} // namespace ZEIGER
