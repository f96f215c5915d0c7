#include "shell/frmMDI.h"
#include <QPointer>

namespace {
QPointer<frmMDI> g_mdi;
}

frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent)
{
    g_mdi = this;
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QStringLiteral("Pfiffwerk"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
}

frmMDI::~frmMDI() = default;

frmMDI* frmMDI::instanz() { return g_mdi; }

frmMDI* frmMDI::holen()
{
    if (!g_mdi) {
        auto* w = new frmMDI();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->showMaximized();
    }
    return g_mdi;
}

QWidget* frmMDI::control(const QString& name) const
{
    return findChild<QWidget*>(name);
}
