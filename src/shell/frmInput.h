#pragma once
// The input window: a symbol, a prompt, one line of text and the buttons OK, Abbruch and
// Hilfe. Made by the first request and hidden between requests; its close box releases it.
#include "shell/meldungsfenster.h"
#include <QLabel>
#include <QLineEdit>

class frmInput : public MeldungsFenster {
    Q_OBJECT
public:
    static frmInput* instanz();
    static frmInput* holen();

    // Prompt, symbol, default text and caption of the next request.
    void vorbereiten(int Symbol, const QString& Titel, const QString& Text, const QString& Vorgabe);
    // Shows the window modally until it is hidden or closed; returns EingabeText.
    QString fragen();

    QLabel* lblInput = nullptr;
    QLineEdit* txtInput = nullptr;
    QLabel* picSymbol[9] = {};
    BildKnopf* cmdOK = nullptr;
    BildKnopf* cmdAbbruch = nullptr;
    BildKnopf* cmdHilfe = nullptr;

public slots:
    void cmdOK_Click();
    void cmdAbbruch_Click();
    void cmdHilfe_Click() {}

protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmInput();
    void Form_Load();
};
