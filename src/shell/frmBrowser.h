#pragma once
// The rules-document window: a child window of the main window that shows the game's
// rules (a PDF file in the program folder). Addressing it while it is closed opens it at
// the top left of the main window's area; navigating it loads a document, and the window
// takes the document's name as its caption once the document has loaded. The view itself
// comes from the document-view module, loaded when the window is first opened.
#include <QUrl>
#include <QWidget>

class QMdiSubWindow;
namespace MODUL { class Dokumentansicht; }

class frmBrowser : public QWidget {
    Q_OBJECT
public:
    // The open window, or nullptr.
    static frmBrowser* instanz();
    // The open window; a closed one is built, shown and placed in the main window first.
    // nullptr, after a notice, when the document-view module cannot be loaded.
    static frmBrowser* holen();

    ~frmBrowser() override;

    // Loads the document at `adresse` into the view. Only local files are shown; the
    // address is taken as a URL, so blanks, '#' and '%' in the folder names stay intact.
    void Navigate2(const QUrl& adresse);

    QWidget* brwWebBrowser() const { return m_view; }
    // Pages of the document shown; -1 while none is shown (none loaded yet, or the last one
    // could not be read).
    int seiten() const { return m_seiten; }
    // The sub-window of the main window's area that holds this window.
    QMdiSubWindow* unterfenster() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    explicit frmBrowser(MODUL::Dokumentansicht* modul);
    void Form_Load();
    void brwWebBrowser_DocumentComplete();

    MODUL::Dokumentansicht* m_modul = nullptr;
    QWidget* m_view = nullptr;
    int m_seiten = -1;
    QString m_name;   // the file name of the document last navigated to
};
