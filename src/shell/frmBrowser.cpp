#include "shell/frmBrowser.h"
#include "platform/bildschirm.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPdfView>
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
    auto* mdi = frmMDI::holen();
    auto* f = new frmBrowser();
    g_browser = f;
    auto* sub = mdi->mdiArea()->addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    f->Form_Load();
    return f;
}

frmBrowser::frmBrowser()
{
    setObjectName(QStringLiteral("frmBrowser"));
    setWindowTitle(QStringLiteral(" Spielregel"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_doc = new QPdfDocument(this);
    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("brwWebBrowser"));
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setDocument(m_doc);
    m_view->move(0, 0);

    connect(m_doc, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status s) {
        if (s == QPdfDocument::Status::Ready) brwWebBrowser_DocumentComplete();
    });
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
    m_doc->close();
    m_doc->load(pfad);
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
