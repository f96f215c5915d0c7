#include "shell/frmHomepage.h"
#include "platform/bildschirm.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include <QPointer>
#include <QResizeEvent>
#include <QWebEngineView>
#include <algorithm>

namespace {
QPointer<frmHomepage> g_homepage;
// Outer size of the window and the strip above the view, in twips.
constexpr int kBreite = 12210, kHoehe = 8520, kOben = 30;
} // namespace

frmHomepage* frmHomepage::instanz() { return g_homepage; }

frmHomepage* frmHomepage::holen()
{
    if (g_homepage) return g_homepage;
    // A separate window, but closed together with the main window.
    auto* f = new frmHomepage(frmMDI::instanz());
    g_homepage = f;
    f->Form_Load();
    return f;
}

frmHomepage::frmHomepage(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHomepage"));
    setWindowTitle(Titel(QUrl(frmMDI::Homepage())));
    setAttribute(Qt::WA_DeleteOnClose);
    // The page runs in the view only: no bridge to the program, and downloads the page
    // offers are never accepted, so nothing fetched from the net is saved or run.
    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
}

frmHomepage::~frmHomepage()
{
    if (g_homepage == this) g_homepage = nullptr;
}

QString frmHomepage::Titel(const QUrl& homepage)
{
    return QStringLiteral("Homepage  [") + homepage.host() + QStringLiteral("]");
}

QUrl frmHomepage::Downloadseite(const QUrl& homepage)
{
    return homepage.resolved(QUrl(QStringLiteral(
        "/modules.php?op=modload&name=Downloads&file=index&req=viewsdownload&sid=18")));
}

// Sizes the window and navigates to the download page.
void frmHomepage::Form_Load()
{
    const auto m = BILDSCHIRM::metriken();
    const int rahmenBreite = 2 * m.rahmenPx * m.twipsProPixelX;
    const int rahmenHoehe = (2 * m.rahmenYPx + m.titelPx) * m.twipsProPixelY;
    resize(TW::px(kBreite - rahmenBreite), TW::px(kHoehe - rahmenHoehe));
    m_view->load(Downloadseite(QUrl(frmMDI::Homepage())));
}

// The view fills the window below a thin strip; a minimised window leaves it as it is.
void frmHomepage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (isMinimized()) return;
    const int oben = TW::px(kOben);
    m_view->setGeometry(0, oben, width(), std::max(0, height() - oben));
}

namespace SHELL {

void HomepageZeigen()
{
    auto* f = frmHomepage::holen();
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace SHELL
