#include "shell/frmBrowser.h"
#include "platform/bildschirm.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/modulmeldung.h"
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <algorithm>

namespace {
QPointer<frmBrowser> g_browser;
// Room the view leaves free to the right and below it, in twips.
constexpr int kRand = 100;
} // namespace

frmBrowser* frmBrowser::instanz() { return g_browser; }

frmBrowser* frmBrowser::holen()
{
    if (g_browser) return g_browser;
    auto* modul = SHELL::Modul<MODUL::Dokumentansicht>(MODUL::kDokumentansicht, QStringLiteral("Die Spielregel"));
    if (!modul) return nullptr;
    auto* mdi = frmMDI::holen();
    auto* f = new frmBrowser(modul);
    g_browser = f;
    auto* sub = mdi->mdiArea()->addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    f->Form_Load();
    return f;
}

frmBrowser::frmBrowser(MODUL::Dokumentansicht* modul) : m_modul(modul)
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral(" Spielregel"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_view = m_modul->neueAnsicht(this);
    m_view->setObjectName(QStringLiteral("brwWebBrowser"));
    m_view->move(0, 0);
}

frmBrowser::~frmBrowser()
{
    // Closing the window releases it; the next call opens a new one.
    if (g_browser == this) g_browser = nullptr;
}

QMdiSubWindow* frmBrowser::unterfenster() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// Shows the window at the top left of the main window's area, as high as the screen less
// 2100 twips and 0.68 times as wide as high.
void frmBrowser::Form_Load()
{
    QWidget* fenster = unterfenster() ? static_cast<QWidget*>(unterfenster()) : this;
    fenster->show();
    fenster->move(0, 0);
    const int hoehe = std::max(0, BILDSCHIRM::hoeheTwips() - 2100);
    fenster->resize(fenster->width(), TW::px(hoehe));
    fenster->resize(TW::px(0.68 * TW::height(fenster)), fenster->height());
}

void frmBrowser::Navigate2(const QUrl& adresse)
{
    if (!adresse.isLocalFile()) return;
    const QString pfad = adresse.toLocalFile();
    m_name = QFileInfo(pfad).fileName();
    m_seiten = m_modul->laden(m_view, pfad);
    if (m_seiten >= 0) brwWebBrowser_DocumentComplete();
}

// The document has loaded: the caption names it.
void frmBrowser::brwWebBrowser_DocumentComplete()
{
    if (!m_name.isEmpty()) setWindowTitle(m_name);
}

// The view fills the window less a margin to the right and below.
void frmBrowser::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int rand = TW::px(kRand);
    m_view->resize(std::max(0, width() - rand), std::max(0, height() - rand));
}
