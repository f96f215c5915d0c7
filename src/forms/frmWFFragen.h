#pragma once
// The test editor: one test sheet with three header rows (title, subject, group), ten rows
// of question, answer and points, and a footer with the total. A child window of the main
// window; there is one instance.
#include <QList>
#include <QWidget>
#include <array>

class QAction;
class QComboBox;
class QMenu;
class QLabel;
class QPlainTextEdit;
class SSCommand;
class SSPanel;
class SpinButton;

class frmWFFragen : public QWidget {
    Q_OBJECT
public:
    // The open test editor, or nullptr.
    static frmWFFragen* instanz();
    // The open test editor; opens it in the main window (running its load) when closed.
    static frmWFFragen* holen();

    ~frmWFFragen() override;

    // Recomputes WFGesamtpunkte from the ten point captions and shows it in the footer,
    // the points check panel and the main window's points panel. Returns the total.
    int GesamtpunkteZeigen();
    // Only recomputes WFGesamtpunkte from the ten point captions; returns it.
    int GesamtpunkteRechnen();

    // Closes the window as its close box does: its close routine may ask and refuse.
    // Returns false when it stayed open.
    bool schliessen();
    // Closes the window without asking again (its close question has been answered).
    bool entladen();
    bool schliesstGerade() const { return m_schliesst; }

    // The box being edited compares with its text as it stands now: a save or a load is
    // the new point from which a change counts.
    void TextVorherNehmen();
    // The row box that has the focus is taken as leaving it would take it; the focus, the
    // caret and the selection stay.
    void EingabeUebernehmen();

    // Row r's question and answer boxes white while its question box holds text, else in
    // the button-face colour.
    void zeileFaerben(int r);

    // ---- Controls (arrays are used from index 1; element 0 is the hidden template) -------
    SSPanel* pnlTitel = nullptr;
    SSCommand* cmdTitel = nullptr;
    QComboBox* cmbTitel = nullptr;
    SSPanel* pnlTest = nullptr;
    SSPanel* pnlFach = nullptr;
    SSCommand* cmdFach = nullptr;
    QComboBox* cmbFach = nullptr;
    SSPanel* pnlGruppe = nullptr;
    QLabel* lblGruppe = nullptr;
    SSCommand* cmdGruppe = nullptr;
    QComboBox* cmbGruppe = nullptr;
    SSPanel* pnlName = nullptr;
    SSPanel* pnlPunktkontrolle = nullptr;
    std::array<SSPanel*, 11> pnlNr{};
    std::array<QPlainTextEdit*, 11> txtFrage{};
    std::array<QPlainTextEdit*, 11> txtAntwort{};
    std::array<SSPanel*, 11> pnlPunkte{};
    std::array<SpinButton*, 11> spnPunkte{};
    SSPanel* pnlGesamtpunkte = nullptr;
    SSPanel* pnlNote = nullptr;
    SSPanel* pnlBewertet = nullptr;
    QLabel* picBildAufnehmen = nullptr;
    QLabel* picBildAblegen = nullptr;
    QLabel* picBildNein = nullptr;

    // The window's menus in menu-bar order, and a menu item by its name ("mDateiWF(5)").
    const QList<QMenu*>& menus() const { return m_menus; }
    QAction* menuPunkt(const QString& name) const;

public slots:
    void cmdTitel_Click();
    void pnlTitel_DblClick();
    void cmdFach_Click();
    void pnlFach_DblClick();
    void cmdGruppe_Click();
    void pnlGruppe_DblClick();
    void cmbTitel_Click(int index);
    void cmbFach_Click(int index);
    void cmbGruppe_Click(int index);
    void spnPunkte_SpinUp(int Index);
    void spnPunkte_SpinDown(int Index);
    void txtFrage_Change(int Index);
    void txtAntwort_Change(int Index);
    void txtFrage_GotFocus(int Index);
    void txtAntwort_GotFocus(int Index);
    void txtFrage_LostFocus(int Index);
    void txtAntwort_LostFocus(int Index);
    void txtFrage_MouseMove(int Index);

    // Drag and drop of questions: a press with exactly Shift (move) or exactly Ctrl (copy)
    // on a question box starts a drag; a question box takes a dropped question.
    void txtFrage_MouseDown(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift);
    void txtFrage_DragDrop(int Index, QWidget* Source);

    // Menus.
    void mDateiWF_Click(int Index);
    void mWFFormular_Click(int Index);
    void mWFFragen_Click(int Index);
    void mWFAntworten_Click(int Index);
    void mWFPunkte_Click(int Index);
    void mWFFragenauswahl_Click();
    void mBackUp_Click();
    void mWFInfo_Click(int Index);
    void mEditorWF_Click();
    void mHilfeWF_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit frmWFFragen(QWidget* parent = nullptr);
    void Form_Load();
    void MenuesAnlegen();
    void punkteGeaendert(int r);
    // The backup ticks of this menu and of the main window's show SpeichernMitBackUp.
    void backUpHaken();

    QList<QMenu*> m_menus;

    std::array<QString, 11> m_frageVorher, m_antwortVorher;   // for real text changes only
    bool m_schliesst = false;
};
