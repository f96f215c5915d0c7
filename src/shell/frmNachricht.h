#pragma once
// The question window: a symbol, a title, a text and one of five sets of answer buttons.
// It is made and loaded by the first question of a run and then only hidden and shown.
#include "core/dialogwerte.h"
#include "shell/meldungsfenster.h"
#include <QLabel>

class frmNachricht : public MeldungsFenster {
    Q_OBJECT
public:
    // The loaded window, or nullptr before the first question.
    static frmNachricht* instanz();
    // The window; the first call makes and loads it.
    static frmNachricht* holen();

    // Text, layout, symbol and caption of the next question (stored in NachrichtKnoepfe and
    // MeldungsSymbol); then show() or fragen().
    void vorbereiten(int Symbol, const QString& Titel, const QString& Text, PW::Knopfsatz Knoepfe);
    // Shows the window modally until an answer hides it; returns MeldungsErgebnis.
    PW::Antwortcode fragen();

    // The index of the button that closing the window stands for in a layout (-1: none).
    static int Schliessknopf(PW::Knopfsatz Knoepfe);

    QLabel* lblNachrichtentext = nullptr;
    QLabel* picSymbol[13] = {};
    BildKnopf* cmdAntwort[5] = {};

    // A window of its own, for a question asked while the shared one is still shown.
    frmNachricht();
    ~frmNachricht() override;

public slots:
    void cmdAntwort_Click(int Index);

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void reject() override;

private:
    void Form_Load();
    void knoepfeSetzen();
    void antworten(int Index);

    double m_hoehe = 0;   // outer height in twips, fixed by the load
};
