#include "forms/testformular.h"
#include "forms/quizformular.h"
#include "core/testblatt.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "forms/frmWFFragen.h"
#include "platform/steuerelemente.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <functional>

namespace {

constexpr int N = PW::WFZEILEN;

} // namespace

namespace PFIFFW {

void WFFragenZeigen()
{
    auto* f = frmWFFragen::holen();
    for (int r = 1; r <= N; ++r) f->txtFrage[r]->setPlainText(PW::form().WFFrage[r]);
}

void WFAntwortenZeigen()
{
    auto* f = frmWFFragen::holen();
    for (int r = 1; r <= N; ++r) f->txtAntwort[r]->setPlainText(PW::form().WFAntwort[r]);
}

void WFPunkteZeigen()
{
    auto* f = frmWFFragen::holen();
    for (int r = 1; r <= N; ++r) f->pnlPunkte[r]->setCaption(QString::number(PW::form().WFPunkte[r]));
    f->GesamtpunkteZeigen();
}

void WFFragenLoeschen()
{
    auto* f = frmWFFragen::holen();
    for (int r = 1; r <= N; ++r) f->txtFrage[r]->setPlainText(QString());
}

void WFAntwortenLoeschen()
{
    auto* f = frmWFFragen::holen();
    for (int r = 1; r <= N; ++r) f->txtAntwort[r]->setPlainText(QString());
}

void WFPunkteLoeschen()
{
    auto* f = frmWFFragen::holen();
    for (int r = 1; r <= N; ++r) f->pnlPunkte[r]->setCaption(QString());
    f->GesamtpunkteZeigen();
}

void WFFormularMerken()
{
    auto* f = frmWFFragen::holen();
    auto& t = PW::form();
    t.WFFach = f->pnlFach->caption();
    for (int r = 1; r <= N; ++r) {
        t.WFFrage[r] = Textinhalt(f->txtFrage[r]);
        t.WFAntwort[r] = Textinhalt(f->txtAntwort[r]);
        t.WFPunkte[r] = TESTBLATT::Punkte(f->pnlPunkte[r]->caption());
    }
    f->GesamtpunkteRechnen();
}

void FormularMerken(bool Quiz)
{
    if (Quiz) PWFormularMerken();
    else WFFormularMerken();
}

void WFFeldMerken()
{
    auto& t = PW::form();
    const int r = t.FeldNr;
    if (r < 1 || r > N) return;
    auto* f = frmWFFragen::holen();
    t.WFFrage[r] = Textinhalt(f->txtFrage[r]);
    t.WFAntwort[r] = Textinhalt(f->txtAntwort[r]);
    t.WFPunkte[r] = TESTBLATT::Punkte(f->pnlPunkte[r]->caption());
    f->GesamtpunkteRechnen();
}

void WFFelderFaerben()
{
    auto* f = frmWFFragen::holen();
    for (int r = 1; r <= N; ++r) f->zeileFaerben(r);
}

void TestModusZeigen()
{
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QStringLiteral("pnlPWFelder"))) w->hide();
    PW::form().FormularTyp = QStringLiteral("Test");
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QStringLiteral("picPfiff"))) w->hide();
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QStringLiteral("picPW"))) w->hide();
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QStringLiteral("picWF"))) w->show();
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QStringLiteral("cmdEnde"))) w->hide();
}

void NeuesTestformular()
{
    const QString titel = QStringLiteral("Neues Test-Formular");
    if (SHELL::Nachricht(6, titel, QStringLiteral("Ich besorge dir ein neues Test-Formular !"),
                         PW::Knopfsatz::JaAbbrechen, 1111)
        == PW::Antwortcode::Abbrechen)
        return;

    // Only one form is open at a time: an open quiz form is closed first, through its own
    // close routine, which may ask about saving and may refuse.
    if (QMdiSubWindow* quiz = KindMitTag(QStringLiteral("PWFragen")))
        if (!quiz->close()) return;

    // A save that did not complete stops the command.
    if (PW::shell().FormularGeaendert == 1 && DATEI::VorherSpeichern(titel, false) == PW::Nachfrage::Abbruch) return;

    // The editor's own close routine asks again while the form is still unsaved; its
    // Abbrechen stops the command with the editor as it was.
    if (auto* alt = frmWFFragen::instanz())
        if (!alt->schliessen()) return;

    TestModusZeigen();
    WFFragenLoeschen();   // opens a fresh editor
    PW::datei().Dateiname.clear();
    PW::datei().FormularDatei.clear();
    auto* f = frmWFFragen::holen();
    f->setWindowTitle(QStringLiteral(" Neues Testformular"));
    // The fresh sheet has no points: the total is 0 (the editor keeps its design captions).
    const int gesamt = f->GesamtpunkteRechnen();
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QStringLiteral("pnlWFPun"))) setzeSteuerText(w, QString::number(gesamt));
    PickerKnopf(QStringLiteral("cmdNeuPW"), false);
    // Disabling the focused picker button moved the focus into the picker: the new sheet
    // belongs in front.
    frmMDI::nachVorne(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
    SHELL::EingabeFlag(0);
}

} // namespace PFIFFW
