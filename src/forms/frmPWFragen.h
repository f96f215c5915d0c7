#pragma once
// The quiz editor: a child window of the main window with the board of 30 question fields
// in six knowledge-area columns, the area headers and the header row with date, duration
// and round number. It builds its board itself when it loads, in one of two sets of
// measures chosen by the screen width.
#include <QColor>
#include <QList>
#include <QWidget>
#include <array>
#include <optional>
#include <utility>

class QAction;
class QMenu;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPlainTextEdit;
class SSCommand;
class SSPanel;

// A frame drawn around a field's question and answer boxes (a border only).
class Rahmenform : public QWidget {
    Q_OBJECT
public:
    explicit Rahmenform(QWidget* parent = nullptr);
    QColor borderColor() const { return m_farbe; }
    void setBorderColor(const QColor& c);
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QColor m_farbe = Qt::black;
};

class frmPWFragen : public QWidget {
    Q_OBJECT
public:
    // The open editor, or nullptr.
    static frmPWFragen* instanz();
    // The open editor; a closed one is built (its load runs) and shown in the main window.
    static frmPWFragen* holen();

    ~frmPWFragen() override;

    // Screen width in pixels.
    int HolAufloesungX() const;
    // The sub-window of the main window's area that holds the editor.
    QMdiSubWindow* unterfenster() const;
    // Font size in points of the field templates (8 or 10), chosen at load.
    int schriftgroesse() const { return m_schrift; }

    // Field controls 1..30 (0 is the hidden template), headers 1..6.
    QPlainTextEdit* txtFrage(int k) const { return m_txtFrage.at(k); }
    QPlainTextEdit* txtAntwort(int k) const { return m_txtAntwort.at(k); }
    SSPanel* pnlPunkte(int k) const { return m_pnlPunkte.at(k); }
    SSPanel* pnlSpezial(int k) const { return m_pnlSpezial.at(k); }
    Rahmenform* shpFrage(int k) const { return m_shpFrage.at(k); }
    SSPanel* pnlWissen(int c) const { return m_pnlWissen.at(c); }

    SSPanel* pnlPfiff = nullptr;
    SSPanel* pnlDatum = nullptr;
    SSPanel* pnlZeit = nullptr;
    SSPanel* pnlNr = nullptr;
    QLineEdit* txtDatum = nullptr;
    QLineEdit* txtZeit = nullptr;
    QLineEdit* txtNr = nullptr;
    SSCommand* cmdPWSchliessen = nullptr;
    QComboBox* cmbWissen = nullptr;
    QComboBox* cmbSpezial = nullptr;
    QLabel* picBildAufnehmen = nullptr;
    QLabel* picBildAblegen = nullptr;
    QLabel* picBildNein = nullptr;

    // Closes the window as its close box does: the quiz form's close routine may ask and
    // refuse. False when the window stayed open.
    bool schliessen();
    // Closes the window without running the close routine again (it has just run).
    bool entladen();
    bool schliesstGerade() const { return m_schliesst; }

    // Closes an open area or special-code chooser; its header or marker shows again.
    void AuswahlSchliessen();
    // After a new board layout: a chooser whose field or column left the board closes; one
    // whose field is still on it keeps that field's marker hidden under it.
    void AuswahlNachLayout();
    // Forgets the questions that fields held before they became Joker or Ereignis fields
    // (a form was shown or emptied: they belong to the form before).
    void FruehereFragenVergessen();

    // The editor's menus in menu-bar order, and a menu item by its name ("mDateiPW(5)").
    const QList<QMenu*>& menus() const { return m_menus; }
    QAction* menuPunkt(const QString& name) const;
    QAction* mDateiGeoeffnet(int i) const { return m_geoeffnet.at(i); }

    // The field being edited compares with its texts as they stand now: a save or a load
    // is the new point from which a change counts.
    void TextVorherNehmen();
    // The field whose box has the focus is taken as leaving that box would take it; the
    // focus, the caret and the selection stay.
    void EingabeUebernehmen();

    // Registers the tips of the board's controls (with the allowed numbers of special
    // fields as they stand now) on a new shared tooltip object.
    void TipsAnmelden();

public slots:
    void cmdPWSchliessen_Click();

    // Special-code chooser.
    void pnlSpezial_Click(int Index);
    void cmbSpezial_Click(int index);
    // Area chooser.
    void pnlWissen_Click(int Index);
    void cmbWissen_Click(int index);

    // Field and header boxes.
    void txtFrage_Change(int Index);
    void txtAntwort_Change(int Index);
    void txtFrage_GotFocus(int Index);
    void txtAntwort_GotFocus(int Index);
    void txtFrage_LostFocus(int Index);
    void txtAntwort_LostFocus(int Index);
    void txtDatum_Change();
    void txtZeit_Change();
    void txtNr_Change();

    // Drag and drop of questions: a press on a question box with exactly Shift (move) or
    // exactly Ctrl (copy) starts a drag; a question box takes a dropped question.
    void txtFrage_MouseDown(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift);
    void txtFrage_DragDrop(int Index, QWidget* Source);

    // Menus.
    void mDateiPW_Click(int Index);
    void mPWFormular_Click(int Index);
    void mPWFragen_Click(int Index);
    void mPWSpezial_Click(int Index);
    void mThemenWF_Click();
    void mPWFragenauswahl_Click();
    void mVorgaben_Click();
    void mPWInfo_Click(int Index);
    void mEditorPW_Click();
    void mHilfePW_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmPWFragen();
    void Entwurf();
    void MenuesAnlegen();
    void Form_Load();
    void MausUeberAnmelden();
    void EreignisseAnmelden();
    void feldVerlassen(int Index);
    // AlteFrage and AlteAntwort := field Index's texts as they stand.
    void vorherMerken(int Index);
    // The field whose question or answer box has the focus in this window, or 0.
    int feldMitFokus() const;
    bool aktiv() const;

    std::array<QString, 31> m_frageVorher, m_antwortVorher;   // for real text changes only
    int m_spezialFeld = 0;   // field the special-code chooser was opened for
    int m_wissenSpalte = 0;  // column the area chooser was opened for
    // Question and answer a field showed before it became a Joker or Ereignis field.
    std::array<std::optional<std::pair<QString, QString>>, 31> m_frueher;
    QList<QMenu*> m_menus;
    std::array<QAction*, 4> m_geoeffnet{};

    std::array<QPlainTextEdit*, 31> m_txtFrage{};
    std::array<QPlainTextEdit*, 31> m_txtAntwort{};
    std::array<SSPanel*, 31> m_pnlPunkte{};
    std::array<SSPanel*, 31> m_pnlSpezial{};
    std::array<Rahmenform*, 31> m_shpFrage{};
    std::array<SSPanel*, 7> m_pnlWissen{};
    int m_schrift = 8;
    bool m_schliesst = false;
};
