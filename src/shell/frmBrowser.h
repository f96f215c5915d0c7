#pragma once
// The rules-document window: a child window of the main window that shows the game's
// rules (a PDF file in the program folder). Addressing it while it is closed opens it at
// the top left of the main window's area; navigating it loads a document, and the window
// takes the document's name as its caption once the document has loaded.
#include <QUrl>
#include <QWidget>

class QMdiSubWindow;
class QPdfDocument;
class QPdfView;

class frmBrowser : public QWidget {
    Q_OBJECT
public:
    // The open window, or nullptr.
    static frmBrowser* instanz();
    // The open window; a closed one is built, shown and placed in the main window first.
    static frmBrowser* holen();

    ~frmBrowser() override;

    // Loads the document at `adresse` into the view. Only local files are shown; the
    // address is taken as a URL, so blanks, '#' and '%' in the folder names stay intact.
    void Navigate2(const QUrl& adresse);

    QPdfView* brwWebBrowser() const { return m_view; }
    QPdfDocument* dokument() const { return m_doc; }
    // The sub-window of the main window's area that holds this window.
    QMdiSubWindow* unterfenster() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    frmBrowser();
    void Form_Load();
    void brwWebBrowser_DocumentComplete();

    QPdfView* m_view = nullptr;
    QPdfDocument* m_doc = nullptr;
    QString m_name;   // the file name of the document last navigated to
};
