#pragma once
// The program's own notice, question and input windows, the plain system message box and
// the run-time error reporter. Every word the program says to its user goes through here.
#include "core/dialogwerte.h"
#include "core/fehler.h"
#include <QString>

namespace SHELL {

// Notice with picture Bild (0..11), text, message number and one button caption. Art is ignored.
void Meldung(int Art, int Bild, const QString& Text, const QString& Nr, const QString& Knopf);
inline void Meldung(int Art, int Bild, const QString& Text, int Nr, const QString& Knopf)
{
    Meldung(Art, Bild, Text, QString::number(Nr), Knopf);
}

// Question with symbol, title, text and button layout Knoepfe. The answer is left in
// MeldungsErgebnis and also returned.
PW::Antwortcode Nachricht(int Symbol, const QString& Titel, const QString& Text, PW::Knopfsatz Knoepfe,
                          const QString& Nr);
inline PW::Antwortcode Nachricht(int Symbol, const QString& Titel, const QString& Text, PW::Knopfsatz Knoepfe, int Nr)
{
    return Nachricht(Symbol, Titel, Text, Knoepfe, QString::number(Nr));
}

// Input box; the confirmed text (or Vorgabe after a cancel or the close box) is left in
// EingabeText and returned.
QString EingabeZeigen(int Symbol, const QString& Titel, const QString& Text, const QString& Vorgabe, const QString& Nr);
inline QString EingabeZeigen(int Symbol, const QString& Titel, const QString& Text, const QString& Vorgabe, int Nr)
{
    return EingabeZeigen(Symbol, Titel, Text, Vorgabe, QString::number(Nr));
}

// Plain system message box: the text, an OK button, the program's title (or the one given).
void Systemmeldung(const QString& Text);
void Systemmeldung(const QString& Text, const QString& Titel);
// Plain system message box with OK and Abbrechen.
PW::Antwortcode SystemmeldungOkAbbrechen(const QString& Text);
// Plain system message box with the exclamation icon, a title of its own and OK alone, OK
// and Abbrechen, or Wiederholen and Abbrechen.
PW::Antwortcode SystemWarnung(const QString& Titel, const QString& Text, PW::Knopfsatz Knoepfe);
// The same box with the question icon.
PW::Antwortcode SystemFrage(const QString& Titel, const QString& Text, PW::Knopfsatz Knoepfe);

// Reports a run-time error (number and the system's description) with its location text
// "MODUL : Prozedur" through a notice with picture 1 and number 1.
// An empty Beschreibung takes the program's own description of the number.
void Fehlermeldung(const QString& Ort, int Fehlernummer, const QString& Beschreibung = {});
// A failure as it was met; a backup copy that could not be made is named under it.
void Fehlermeldung(const QString& Ort, const FEHLER::Fehler& Fehler);

// The credits notices.
void InfoProgrammierer();
void InfoInitiator();

} // namespace SHELL
