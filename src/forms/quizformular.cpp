#include "forms/quizformular.h"
#include "files/frmPWformulare.h"
#include "core/brett.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "forms/frmPWFragen.h"
#include "forms/pfiffw.h"
#include "platform/steuerelemente.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace {

void zeigen(const char* name, bool an)
{
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QLatin1String(name))) w->setVisible(an);
}

// A button of the form picker, while the picker is open.

// Writes a box only when its text differs (an unchanged box raises no change).
void setzen(QPlainTextEdit* box, const QString& text)
{
    if (PFIFFW::BoxText(box) != text) box->setPlainText(text);
}

} // namespace

namespace PFIFFW {

QWidget* Hauptsteuerelement(const QString& name)
{
    auto* m = frmMDI::instanz();
    if (!m) return nullptr;
    QWidget* w = m->control(name);
    QMdiArea* mdi = m->mdiArea();
    if (w && mdi && mdi->isAncestorOf(w)) {
        w = nullptr;
        for (QWidget* c : m->findChildren<QWidget*>(name))
            if (!mdi->isAncestorOf(c)) return c;
    }
    return w;
}

bool HauptknopfDruecken(const QString& name)
{
    auto* b = qobject_cast<QAbstractButton*>(Hauptsteuerelement(name));
    if (!b) return false;
    b->click();
    return true;
}

QMdiSubWindow* KindMitTag(const QString& tag)
{
    auto* m = frmMDI::instanz();
    if (!m || !m->mdiArea()) return nullptr;
    for (QMdiSubWindow* s : m->mdiArea()->subWindowList()) {
        if (s->property("Tag").toString() == tag) return s;
        if (s->widget() && s->widget()->property("Tag").toString() == tag) return s;
    }
    return nullptr;
}

void PickerKnopf(const QString& name, bool an)
{
    if (frmMDI::instanz()) frmPWformulare::ListenknopfSetzen(name, an);
}

// Number, date and duration in the tables are what the last form file brought (the writer
// takes them from the boxes), and the area captions what was collected last: putting them
// back on any other occasion would undo what was typed or chosen since. Only the loader does.
void PWKopfZeigen()
{
    auto* f = frmPWFragen::holen();
    const auto& F = PW::form();
    f->txtDatum->setText(F.PWDatum);
    f->txtZeit->setText(F.PWZeit);
    f->txtNr->setText(F.PWNr);
    for (int c = 1; c <= PW::WISSEN; ++c) f->pnlWissen(c)->setCaption(F.PWWissen[c]);
}

void PWFormularZeigen()
{
    auto* f = frmPWFragen::holen();
    const auto& F = PW::form();
    f->AuswahlSchliessen();
    for (int k = 1; k <= PW::FELDER; ++k) {
        setzen(f->txtFrage(k), F.PWFrage[k]);
        setzen(f->txtAntwort(k), F.PWAntwort[k]);
    }
    f->FruehereFragenVergessen();
    SpezialfelderZaehlen();
    SpezialfelderZeichnen();
}

void PWFormularMerken()
{
    auto* f = frmPWFragen::holen();
    auto& F = PW::form();
    for (int c = 1; c <= PW::WISSEN; ++c) F.PWWissen[c] = f->pnlWissen(c)->caption();
    for (int k = 1; k <= PW::FELDER; ++k) {
        F.PWFrage[k] = BoxText(f->txtFrage(k));
        F.PWAntwort[k] = BoxText(f->txtAntwort(k));
        F.PWSpezial[k] = f->pnlSpezial(k)->caption();
    }
}

void PWFragenLoeschen()
{
    auto* f = frmPWFragen::holen();
    auto& E = PW::einst();
    E.FelderLeeren = 1;
    for (int k = 1; k <= PW::FELDER; ++k) {
        setzen(f->txtFrage(k), QString());
        setzen(f->txtAntwort(k), QString());
    }
    SpezialfelderZaehlen();
    SpezialfelderZeichnen();
    E.FelderLeeren = 0;
}

void PWKopfLoeschen()
{
    auto* f = frmPWFragen::holen();
    f->txtNr->clear();
    f->txtZeit->clear();
    f->txtDatum->clear();
}

void PWFormularLeeren()
{
    auto* f = frmPWFragen::holen();
    f->AuswahlSchliessen();
    PWKopfLoeschen();
    WissenLoeschen();
    PWFragenLoeschen();
    PWFormularMerken();
    SpezialfelderLoeschen();
    SpezialfeldMerken();
    // Fields that were Joker or Ereignis fields were collected with their marker texts;
    // the board is plain now, so they hold no question.
    auto& F = PW::form();
    for (int k = 1; k <= PW::FELDER; ++k) {
        if (BRETT::IstMarkertext(F.PWFrage[k])) F.PWFrage[k].clear();
        if (BRETT::IstMarkertext(F.PWAntwort[k])) F.PWAntwort[k].clear();
    }
    f->FruehereFragenVergessen();
}

void PWModusZeigen()
{
    auto& F = PW::form();
    F.FormularTyp = QStringLiteral("PW");
    if (F.AnzahlWissen == 0) F.AnzahlWissen = 6;
    if (F.FragenProWissen == 0) F.FragenProWissen = 5;
    zeigen("pnlPWFelder", true);
    SHELL::FelderAnzeigen();
    zeigen("picPfiff", false);
    zeigen("picWF", false);
    zeigen("picPW", true);
    zeigen("cmdEnde", false);
}

void NeuesPWFormular()
{
    const QString titel = QStringLiteral("Neues Pfiffwerk-Formular");
    if (SHELL::Nachricht(6, titel,
                         QStringLiteral("Ich besorge dir ein neues Pfiffwerk-Formular !\r\n"
                                        "(Das kann einen kleinen Moment dauern.)"),
                         PW::Knopfsatz::JaAbbrechen, 1111)
        == PW::Antwortcode::Abbrechen)
        return;

    // Only one form is open at a time: an open test form is closed first, through its own
    // close routine, which may ask about saving and may refuse.
    if (QMdiSubWindow* test = KindMitTag(QStringLiteral("WFFragen")))
        if (!test->close()) return;

    // A save that did not complete stops the command.
    if (PW::shell().FormularGeaendert == 1 && DATEI::VorherSpeichern(titel, true) == PW::Nachfrage::Abbruch) return;

    // The editor's own close routine asks again while the form is still unsaved; its
    // Abbrechen stops the command with the editor as it was.
    if (auto* alt = frmPWFragen::instanz())
        if (!alt->schliessen()) return;

    PWModusZeigen();
    PWFormularLeeren();   // opens a fresh editor
    BrettEinteilen();
    PW::datei().Dateiname.clear();
    PW::datei().FormularDatei.clear();
    auto* f = frmPWFragen::holen();
    f->setWindowTitle(QStringLiteral(" Neues Pfiffwerk-Formular"));
    // Disabling a picker button that has the focus moves the focus inside the picker and
    // would bring the picker to the front: do it before the editor is activated.
    PickerKnopf(QStringLiteral("cmdNeuWF"), false);
    if (QMdiSubWindow* sub = f->unterfenster()) {
        sub->show();
        frmMDI::nachVorne(sub);
    }
    SHELL::EingabeFlag(0);
}

} // namespace PFIFFW
