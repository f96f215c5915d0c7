#pragma once
// The homepage window: a top-level window with an embedded web view on the developer's
// download page. The web view comes from the web-view module, which is loaded, and its
// engine started, only when this window is first opened.
#include <QUrl>
#include <QWidget>

namespace MODUL { class Webansicht; }

class frmHomepage : public QWidget {
    Q_OBJECT
public:
    // The open window, or nullptr.
    static frmHomepage* instanz();
    // The open window; a closed one is built first, and its load navigates. nullptr, after a
    // notice, when the web-view module cannot be loaded.
    static frmHomepage* holen();

    ~frmHomepage() override;

    QWidget* WebBrowser1() const { return m_view; }
    // The address the view was last asked to load.
    QUrl angefordert() const;

    // The caption for a homepage: "Homepage", two blanks and the host in square brackets.
    static QString Titel(const QUrl& homepage);
    // The download page on the homepage's server.
    static QUrl Downloadseite(const QUrl& homepage);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    frmHomepage(QWidget* parent, MODUL::Webansicht* modul);
    void Form_Load();

    MODUL::Webansicht* m_modul = nullptr;
    QWidget* m_view = nullptr;
};

namespace SHELL {

// Shows the homepage window, modeless; a closed one opens and loads the page anew. Without
// the web-view module a notice says so and no window opens.
void HomepageZeigen();

} // namespace SHELL
