// Saving the open form: under its own file, under a new name, and the save question that
// comes before the form is replaced or the program ends.
#include "core/ablage.h"
#include "core/pfade.h"
#include "core/pfadfunktionen.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/formulardatei.h"
#include "files/fremdaenderung.h"
#include "files/frmDatei.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "platform/klang.h"
#include "shell/meldungen.h"
#include <QDir>
#include <QFileInfo>

namespace DATEI {

namespace {

const QString kPW = QStringLiteral("PW");
const QString kTest = QStringLiteral("Test");

bool offeneArt(const QString& art) { return art == kPW || art == kTest; }

// How a save under a new name ended.
enum class Ausgang { Gespeichert, Abgebrochen, NichtUeberschrieben, Fehlgeschlagen };

// The file dialog starts in the open form's folder, or in the folder of its kind.
void startordnerSetzen(const QString& art)
{
    const QString eigene = PW::datei().FormularDatei;
    if (!eigene.isEmpty()) {
        const QString ordner = QFileInfo(eigene).absolutePath();
        if (QFileInfo(ordner).isDir() && QDir::setCurrent(ordner)) return;
    }
    const QString ordner = Formularordner(art);
    QDir().mkpath(ordner);
    QDir::setCurrent(ordner);
}

Ausgang speichernUnter(int Modus)
{
    const QString art = PW::form().FormularTyp;
    if (!offeneArt(art)) return Ausgang::Fehlgeschlagen;

    Klang(QStringLiteral("freiz_2"));
    startordnerSetzen(art);
    const DateiAntwort antwort = DateiDialog(Dateianfrage::FormularSpeichernUnter);
    auto& D = PW::datei();
    if (antwort.abgebrochen || D.DateiAbbruch == 1) {
        D.DateiAbbruch = 0;
        return Ausgang::Abgebrochen;
    }

    QString pfad = antwort.pfad;
    if (!pfad.isEmpty()) {
        pfad = ABLAGE::EndungAnhaengen(pfad, Modus == 1 ? QStringLiteral(".INI") : QStringLiteral(".PWK"));
        D.Dateiname = pfad;
        D.LadeDatei = pfad;
    }

    if (!pfad.isEmpty() && QFileInfo::exists(pfad)) {
        for (;;) {
            const PW::Antwortcode a = SHELL::Nachricht(10, QStringLiteral(" Speichern unter ..."),
                                                       ABLAGE::UeberschreibenText(pfad, Modus),
                                                       PW::Knopfsatz::JaAbbrechen, 1111);
            if (a == PW::Antwortcode::Abbrechen) {
                // The refused file is nobody's file: the open form keeps its own.
                SHELL::Meldung(0, 7, QStringLiteral("Speichern unter... abgebrochen"), 0, QStringLiteral("Jawohl"));
                return Ausgang::NichtUeberschrieben;
            }
            if (a == PW::Antwortcode::Ja) break;
        }
    }

    if (!Speichern_Formular(art, pfad)) return Ausgang::Fehlgeschlagen;

    // The editor of the kind just written shows the new name.
    const QString titel = QStringLiteral(" ") + DateinameOhnePfad(pfad);
    if (art == kPW) {
        if (auto* f = frmPWFragen::instanz()) f->setWindowTitle(titel);
    } else if (auto* f = frmWFFragen::instanz()) {
        f->setWindowTitle(titel);
    }
    return Ausgang::Gespeichert;
}

Ausgang speichern()
{
    const QString art = PW::form().FormularTyp;
    if (!offeneArt(art)) return Ausgang::Fehlgeschlagen;
    // Only the open form's own file is written; a name chosen elsewhere (the file dialog's
    // last answer, the picker's selection) never becomes the target of a plain save.
    const QString ziel = PW::datei().FormularDatei;
    if (ziel.isEmpty()) return speichernUnter(0);
    // Changed on disk since it was read or written here: the user decides; Nein keeps the
    // file as it is and the form unsaved, and stops what asked for the save.
    if (!UeberschreibenErlaubt(ziel, PW::datei().FormularStand)) return Ausgang::Abgebrochen;
    return Speichern_Formular(art, ziel) ? Ausgang::Gespeichert : Ausgang::Fehlgeschlagen;
}

} // namespace

QString Formularordner(const QString& Formularart)
{
    return PW::Pfad(Formularart == kTest ? QStringLiteral("\\TEST") : QStringLiteral("\\PFIFF"));
}

bool Speichern() { return speichern() == Ausgang::Gespeichert; }

bool SpeichernUnter_Formular(int Modus) { return speichernUnter(Modus) == Ausgang::Gespeichert; }

PW::Nachfrage Speichern_Nachfragen()
{
    for (;;) {
        const PW::Antwortcode a = SHELL::Nachricht(7, QStringLiteral("Auswertung speichern !"),
                                                   QStringLiteral("Soll das aktuelle Pfiffwerk-Formular\r\ngespeichert werden ?"),
                                                   PW::Knopfsatz::JaNeinAbbrechen, 1111);
        if (a == PW::Antwortcode::Abbrechen) return PW::Nachfrage::Abbruch;
        if (a == PW::Antwortcode::Nein) {
            SHELL::Meldung(0, 7, QStringLiteral("Formular wird nicht gespeichert !"), 0,
                           QStringLiteral("Das will ich auch meinen"));
            return PW::Nachfrage::Weiter;
        }
        if (a != PW::Antwortcode::Ja) continue;

        const QString art = PW::form().FormularTyp;
        if (art == kPW) PFIFFW::PWFormularMerken();
        else if (art == kTest) PFIFFW::WFFormularMerken();
        switch (speichern()) {
        case Ausgang::Gespeichert:
            SHELL::Meldung(0, 7, QStringLiteral("Formular wurde gespeichert !"), 0, QStringLiteral("Aha"));
            return PW::Nachfrage::Weiter;
        case Ausgang::NichtUeberschrieben:
            continue;   // the user is still deciding where the form goes: ask again
        case Ausgang::Abgebrochen:
        case Ausgang::Fehlgeschlagen:
            return PW::Nachfrage::Abbruch;   // nothing was saved: the form stays open and changed
        }
    }
}

} // namespace DATEI
