#pragma once
// The question selection window: a top-level, modeless window, always on top, that exists
// at most once. Two lists choose an area and a sub-topic of the question bank, a third
// lists the sub-topic's questions; the chosen question shows with its number, answer and
// points. A mouse press on the question box drags the question onto a form; the trash
// field takes questions dragged from the editors and the main window's question store.
#include "core/fragenbank.h"
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class SSCommand;
class SSFrame;

class frmAuswahl : public QWidget {
    Q_OBJECT
public:
    // The open window, or nullptr.
    static frmAuswahl* instanz();
    // The window; creates it (its load runs) without showing it when it does not exist.
    static frmAuswahl* holen();
    // What the selection buttons and menu items call: shows the window modeless and brings
    // it forward, creating it when it does not exist.
    static frmAuswahl* zeigen();

    ~frmAuswahl() override;

    SSFrame* fraMuell = nullptr;
    QLabel* picEimer = nullptr;
    std::array<QLabel*, 7> picBlatt{};   // 1..6
    SSFrame* fraAuswahl = nullptr;
    QLabel* lblThemen = nullptr;
    QComboBox* cmbThemen = nullptr;
    QLabel* lblUnter = nullptr;
    QComboBox* cmbUnter = nullptr;
    QComboBox* cmbFrage = nullptr;
    QLineEdit* txtNr = nullptr;
    QLineEdit* txtAntwort = nullptr;     // drop targets take the answer of a drag from here
    QLineEdit* txtPunkte = nullptr;
    QLineEdit* txtFrage = nullptr;
    SSCommand* cmdAbbruch = nullptr;
    QTimer* Timer1 = nullptr;

    // The records of the chosen sub-topic: number, question, answer and points lists
    // (cmbNr, the texts of cmbFrage, cmbAntwort, cmbPunkte).
    const FRAGENBANK::Fragenlisten& Fragen() const { return m_fragen; }
    int Blattzaehler = 0;

    // The initial texts of the display boxes.
    static QString FrageAnfang();

public slots:
    void cmbThemen_Click();
    void cmbUnter_Click();
    void cmbFrage_Click();
    // A press on the question box: drags the question shown (no drag before a question was chosen).
    void txtFrage_MouseDown();
    // A question dropped on the trash field (the drag state says where it came from).
    void fraMuell_DragDrop();
    void Timer1_Timer();
    void cmdAbbruch_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    explicit frmAuswahl(QWidget* parent);
    void Form_Load();
    void tipsEinrichten();
    void mausUeberVerbinden();
    void anordnen();

    FRAGENBANK::Fragenlisten m_fragen;
};
