#include "platform/mauszeiger.h"
#include <QCursor>
#include <QGuiApplication>

namespace MAUS {

void Sanduhr()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void Normal()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

bool istSanduhr()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

} // namespace MAUS
