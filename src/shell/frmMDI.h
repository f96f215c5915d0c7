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

public slots:
    void MDIForm_Resize();
    void picSpezial_DblClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aufbauen();
    void menueAufbauen();
    void mausUeberVerbinden();
    void MDIForm_Load();
    void tipsRegistrieren();
    void FormularlisteZeigen();
    // Restyles the window's own tooltip object and, when hilfe is not null, writes the help line.
    void mausUeber(const QColor& back, const QColor& text, const QString& titel, int icon,
                   const QString& hilfe);

protected:
    QMdiArea* m_mdi = nullptr;

private:
    clsToolTipDeluxe* m_tip = nullptr;
    QWidget* m_pnlHilfe = nullptr;
};
