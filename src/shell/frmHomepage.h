#pragma once
// The homepage window: a top-level window with an embedded web view on the developer's
// download page. The web engine starts only when this window is first opened.
#include <QUrl>
#include <QWidget>

class QWebEngineView;

class frmHomepage : public QWidget {
    Q_OBJECT
public:
    // The open window, or nullptr.
    static frmHomepage* instanz();
    // The open window; a closed one is built first, and its load navigates.
    static frmHomepage* holen();

    ~frmHomepage() override;

    QWebEngineView* WebBrowser1() const { return m_view; }

    // The caption for a homepage: "Homepage", two blanks and the host in square brackets.
    static QString Titel(const QUrl& homepage);
    // The download page on the homepage's server.
    static QUrl Downloadseite(const QUrl& homepage);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    explicit frmHomepage(QWidget* parent);
    void Form_Load();

    QWebEngineView* m_view = nullptr;
};

namespace SHELL {

// Shows the homepage window, modeless; a closed one opens and loads the page anew.
void HomepageZeigen();

} // namespace SHELL
