// The close routines of the two form kinds. Saving and opening live in speichern.cpp and
// oeffnen.cpp.
#include "files/formularablage.h"
#include "core/zustand.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QMdiArea>
#include <QMdiSubWindow>

namespace DATEI {

using PW::Nachfrage;

PW::Nachfrage VorherSpeichern(const QString& Titel, bool Quiz)
{
    const PW::Antwortcode a =
        SHELL::Nachricht(7, Titel, QStringLiteral("Soll ich das vorhandene Formular vorher speichern ?"),
                         PW::Knopfsatz::JaNeinAbbrechen, 1111);
    if (a == PW::Antwortcode::Abbrechen) return Nachfrage::Abbruch;
    if (a == PW::Antwortcode::Ja) {
        PFIFFW::FormularMerken(Quiz);
        if (!Speichern()) return Nachfrage::Abbruch;
    }
    return Nachfrage::Weiter;
}

PW::Nachfrage Schliessen_Nachfragen(bool Quiz)
{
    if (PW::shell().FormularGeaendert != 1) return Nachfrage::Weiter;
    return VorherSpeichern(QStringLiteral("Neues Test-Formular"), Quiz);
}

// Close routine of the quiz form: offers to save a changed form (Abbrechen, or a save that
// did not complete, keeps the form open and unsaved); then the main window's quiz buttons
// go off, the mini board goes grey, the unsaved flag is cleared, the form picker's test
// list button comes back on and the quiz editor closes.
PW::Nachfrage Schliessen_PWFormular()
{
    if (Schliessen_Nachfragen(true) == Nachfrage::Abbruch) return Nachfrage::Abbruch;
    for (const char* n : {"cmdPWFLaden", "cmdPWFLoeschen", "cmdPWSLaden", "cmdPWSLoeschen", "cmdPWSchliessen", "cmdIni"})
        if (QWidget* w = PFIFFW::Hauptsteuerelement(QString::fromLatin1(n))) w->setEnabled(false);
    for (int k = 1; k <= PW::FELDER; ++k) PFIFFW::Hintergrund(PFIFFW::MiniFeld(k), BRETT::KNOPFFLAECHE);
    SHELL::EingabeFlag(0);
    PFIFFW::PickerKnopf(QStringLiteral("cmdNeuWF"), true);
    if (auto* f = frmPWFragen::instanz(); f && !f->schliesstGerade()) f->entladen();
    return Nachfrage::Weiter;
}

// Close routine of the test form: offers to save a changed form (Abbrechen, or a save that
// did not complete, keeps the form open and unsaved); then the main window's test buttons
// go off, the unsaved flag is cleared, the form picker's quiz list button comes back on and
// the test editor closes.
PW::Nachfrage Schliessen_WFFormular()
{
    if (Schliessen_Nachfragen(false) == Nachfrage::Abbruch) return Nachfrage::Abbruch;
    auto* m = frmMDI::instanz();
    if (m) {
        for (const char* n : {"cmdWFFLaden", "cmdWFFLoeschen", "cmdWFALaden", "cmdWFALoeschen", "cmdWFPLaden",
                              "cmdWFPLoeschen", "cmdWFSchliessen"})
            if (QWidget* w = m->control(QString::fromLatin1(n))) w->setEnabled(false);
    }
    SHELL::EingabeFlag(0);
    PFIFFW::PickerKnopf(QStringLiteral("cmdNeuPW"), true);
    if (auto* f = frmWFFragen::instanz(); f && !f->schliesstGerade()) f->entladen();
    return Nachfrage::Weiter;
}

} // namespace DATEI
