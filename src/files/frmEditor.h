#pragma once
// The question-collection editor: a child window of the main window in which a question
// collection is written as free text, moved through the clipboard, and loaded from and saved
// to a question file. Two panels above the text show the collection's title and its file; a
// tool strip along the bottom holds the clipboard and text commands, the lock, the unsaved
// indicator, the file commands, the backup switch, the end button and the help button.
#include <QWidget>
#include <array>

class QMdiSubWindow;
class RichTextBox;
class SSCommand;
class SSPanel;
class SSRibbon;

class frmEditor : public QWidget {
    Q_OBJECT
public:
    // The open editor, or nullptr.
    static frmEditor* instanz();
    // The open editor; a closed one is built (its load runs) and shown in the main window.
    static frmEditor* holen();

    ~frmEditor() override;

    QMdiSubWindow* unterfenster() const;

    // Fills the text box, the title panel and the file panel from the shared state
    // (Notiztext, Laufname, the editor's own file).
    void TextZeigen();
    // The file panel: " " and the name part of the editor's own file.
    void DateiZeigen();
    // The working text of the box, lines joined by CR LF.
    QString text() const;

    // Closes the window as its close box does: a changed text is asked about first. False
    // when the window stayed open.
    bool schliessen();

    RichTextBox* txtNotiz = nullptr;
    SSPanel* pnlLaufname = nullptr;
    SSPanel* pnlDatei = nullptr;
    SSPanel* pnlNotiz = nullptr;
    SSPanel* pnlToolbar = nullptr;
    SSPanel* pnlEdit = nullptr;
    SSCommand* cmdSchreiben = nullptr;
    SSCommand* cmdNichtSchreiben = nullptr;
    std::array<SSCommand*, 8> cmdCopy{};
    SSCommand* cmdTexteingabeRot = nullptr;
    SSCommand* cmdTexteingabeGruen = nullptr;
    std::array<SSCommand*, 3> cmdDatei{};
    SSRibbon* grpBackUp = nullptr;
    SSCommand* cmdEnde = nullptr;
    SSCommand* cmdHilfe = nullptr;

public slots:
    void cmdCopy_Click(int Index);
    void cmdDatei_Click(int Index);
    void cmdEnde_Click();
    void cmdHilfe_Click();
    void cmdSchreiben_Click();
    void cmdNichtSchreiben_Click();
    void grpBackUp_Click(bool Value);
    void txtNotiz_Change();
    void txtNotiz_KeyUp();
    void txtNotiz_MouseUp();
    void txtNotiz_Kontextmenue(const QPoint& pos);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    frmEditor();
    void Entwurf();
    void Form_Load();
    void Form_Resize();
    void MausUeberAnmelden();
    // Asks Ja/Nein for a clipboard or text clear, until one of them.
    bool loeschenFragen(const QString& Titel, const QString& Text);
};

namespace DATEI {

// Shows the question-collection editor modeless: opens it when it is closed, else brings the
// open one to the front. The main window's editor button and menu item and the editors'
// "&Editor aufrufen" items call this.
frmEditor* EditorZeigen();

} // namespace DATEI
