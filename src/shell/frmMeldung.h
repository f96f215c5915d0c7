#pragma once
// The notice window: a text, one of twelve pictures, the message number and one button.
// A fresh window is made for every notice and released when it closes.
#include "shell/meldungsfenster.h"
#include <QLabel>

class frmMeldung : public MeldungsFenster {
    Q_OBJECT
public:
    // Makes and loads a window for the notice held in MeldungNr and MeldungBild (load reads
    // them), fills it with text and button caption; not shown yet.
    static frmMeldung* erstellen(const QString& Text, const QString& Knopf);

    QLabel* lblMeldung = nullptr;
    SSPanel* pnlNr = nullptr;
    SSPanel* lblNr = nullptr;
    SSPanel* pnlPic = nullptr;
    QLabel* picMeldung[12] = {};
    SSCommand* cmdKenntnis = nullptr;

public slots:
    void cmdKenntnis_Click();
    void lblNr_DblClick();

protected:
    void closeEvent(QCloseEvent*) override;
    void reject() override;

private:
    frmMeldung();
    void Form_Load();
    void bilderZeigen();
};
