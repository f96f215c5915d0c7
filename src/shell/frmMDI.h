#pragma once
// The main frame window: tool strip, status strip, menus, and the area in which the
// editors, the form picker and the other child windows live.
#include <QMainWindow>
#include <QMdiArea>

class clsToolTipDeluxe;
class QAction;

class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load (current folder, settings, mini board, tips,
    // strip layout). Showing it is the caller's job (holen() shows it maximised).
    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    // The open main window, or nullptr.
    static frmMDI* instanz();
    // The open main window; opens (loads) it when it is not open.
    static frmMDI* holen();

    QMdiArea* mdiArea() const { return m_mdi; }
    // A control of the main window by its name ("picPW", "cmdDateiPW(3)", ...), or nullptr.
    QWidget* control(const QString& name) const;
    // A menu item of the main window by its name ("mBackUp", "mDatei(4)", ...), or nullptr.
    QAction* aktion(const QString& name) const;
    // The window's own tooltip object (separate from the shared one).
    clsToolTipDeluxe* eigenesToolTip() const { return m_tip; }

    // The homepage and mail addresses shown in the help menu.
    static QString Homepage();
    static QString MailAdresse();

    // Save, save-as and print of a form kind are enabled only while its editor is open, so
    // that none of them builds an empty editor; runs whenever a child window comes or goes.
    void EditorKnoepfeAbgleichen(QObject* ausser = nullptr);

public slots:
    void MDIForm_Resize();
    void picSpezial_DblClick();

    // ---- Tool bar -------------------------------------------------------------------------
    void cmdNeuPW_Click();
    void cmdNeuWF_Click();
    void cmdLaden_Click();
    void cmdDateiliste_Click();
    void cmdDateiPW_Click(int Index);
    void cmdDateiWF_Click(int Index);
    void cmdDruckenPW_Click(int Index);
    void cmdDruckenWF_Click(int Index);
    void cmdAuswahl_Click(int Index);
    void cmdIni_Click();
    void cmdPWFLaden_Click();
    void cmdPWFLoeschen_Click();
    void cmdPWSLaden_Click();
    void cmdPWSLoeschen_Click();
    void cmdPWSchliessen_Click();
    void cmdPWZurueck_Click();
    void grpPWWF_Click();
    void cmdWFALaden_Click();
    void cmdWFALoeschen_Click();
    void cmdWFFLaden_Click();
    void cmdWFFLoeschen_Click();
    void cmdWFPLaden_Click();
    void cmdWFPLoeschen_Click();
    void cmdWFSchliessen_Click();
    void cmdWFZurueck_Click();
    void cmdEnde_Click();
    void cmdHilfe_Click();
    void cmdSpielregel_Click();
    void cmdEdit_Click();
    void cmdHomepage_Click();
    void cmdeMail_Click();
    void cmdMoran_Click();
    void cmdDalwick_Click();

    // ---- Menus ----------------------------------------------------------------------------
    void mDatei_Click(int Index);
    void mAuswahl_Click(int Index);
    void mBackUp_Click();
    void mInfos_Click(int Index);
    void mEditorPfiff_Click();
    void mHilfen_Click(int Index);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // The close box: the child windows close through their own close handling; one that
    // refuses keeps the main window open. No settings question on this path.
    void closeEvent(QCloseEvent* e) override;

private:
    void aufbauen();
    void menueAufbauen();
    void mausUeberVerbinden();
    void MDIForm_Load();
    void tipsRegistrieren();
    void FormularlisteZeigen();
    void befehleVerbinden();
    // Restyles the window's own tooltip object and, when hilfe is not null, writes the help line.
    void mausUeber(const QColor& back, const QColor& text, const QString& titel, int icon,
                   const QString& hilfe);

protected:
    QMdiArea* m_mdi = nullptr;

private:
    clsToolTipDeluxe* m_tip = nullptr;
    QWidget* m_pnlHilfe = nullptr;
    bool m_quizOffen = false;
};
