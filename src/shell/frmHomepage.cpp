#include "shell/frmHomepage.h"
#include "platform/bildschirm.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/modulmeldung.h"
#include <QPointer>
#include <QResizeEvent>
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
    const QString was = QStringLiteral("Die Homepage");
    // The web engine would end the whole process here rather than start without its sandbox.
    if (MODUL::webansichtGesperrt()) {
        SHELL::WebansichtGesperrt(was);
        return nullptr;
    }
    auto* modul = SHELL::Modul<MODUL::Webansicht>(MODUL::kWebansicht, was);
    if (!modul) return nullptr;
    // A separate window, but closed together with the main window.
    auto* f = new frmHomepage(frmMDI::instanz(), modul);
    if (!f->m_view) {
        delete f;
        SHELL::ModulFehlt(was, {MODUL::datei(MODUL::kWebansicht),
                                QStringLiteral("Die Web-Ansicht ließ sich nicht anlegen.")});
        return nullptr;
    }
    g_homepage = f;
    f->Form_Load();
    return f;
}

frmHomepage::frmHomepage(QWidget* parent, MODUL::Webansicht* modul)
    : QWidget(parent, Qt::Window), m_modul(modul)
{
    setObjectName(QStringLiteral("frmHomepage"));
    setWindowTitle(Titel(QUrl(frmMDI::Homepage())));
    setAttribute(Qt::WA_DeleteOnClose);
    m_view = m_modul->neueAnsicht(this);
    if (m_view) m_view->setObjectName(QStringLiteral("WebBrowser1"));
}

frmHomepage::~frmHomepage()
{
    if (g_homepage == this) g_homepage = nullptr;
}

QUrl frmHomepage::angefordert() const { return m_modul->angefordert(m_view); }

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
    m_modul->laden(m_view, Downloadseite(QUrl(frmMDI::Homepage())));
}

// The view fills the window below a thin strip; a minimised window leaves it as it is.
void frmHomepage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (isMinimized() || !m_view) return;
    const int oben = TW::px(kOben);
    m_view->setGeometry(0, oben, width(), std::max(0, height() - oben));
}

namespace SHELL {

void HomepageZeigen()
{
    auto* f = frmHomepage::holen();
    if (!f) return;
    f->show();
    f->raise();
    f->activateWindow();
}

} // namespace SHELL
