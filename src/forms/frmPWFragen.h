#pragma once
// The quiz editor: a child window of the main window with the board of 30 question fields
// in six knowledge-area columns, the area headers and the header row with date, duration
// and round number. It builds its board itself when it loads, in one of two sets of
// measures chosen by the screen width.
#include <QColor>
#include <QWidget>
#include <array>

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

    // Registers the tips of the board's controls (with the allowed numbers of special
    // fields as they stand now) on a new shared tooltip object.
    void TipsAnmelden();

public slots:
    void cmdPWSchliessen_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    frmPWFragen();
    void Entwurf();
    void Form_Load();
    void MausUeberAnmelden();

    std::array<QPlainTextEdit*, 31> m_txtFrage{};
    std::array<QPlainTextEdit*, 31> m_txtAntwort{};
    std::array<SSPanel*, 31> m_pnlPunkte{};
    std::array<SSPanel*, 31> m_pnlSpezial{};
    std::array<Rahmenform*, 31> m_shpFrage{};
    std::array<SSPanel*, 7> m_pnlWissen{};
    int m_schrift = 8;
    bool m_schliesst = false;
};
