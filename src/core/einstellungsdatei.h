#pragma once
// The settings file CONFIG/Pfiffwerk.INI below the program folder: four sections
// "[STANDARD]" (50 items), "[STANDARD2]" (20), "[DATEILISTE]" (4) and "[HILFE]" (10) in the
// item encoding of the form file, 88 lines as written.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include "core/fehler.h"
#include "core/zustand.h"

namespace EINTRAG { class Leser; }

namespace DATEI {

// Reads the settings file into the program-wide variables, as far as it goes: a short (62)
// or damaged file (6 out of range, 13 no number, 62 a quote that never closes) sets every
// value read before the failure and returns its error; the rest keep their values. A missing
// file (53, or 76 without its folder), one that cannot be read, or one that is no text file
// (KeineTextdatei) changes nothing. Nothing is shown here.
// A value that no form can hold is taken as its start value (INI::Eingrenzen); the file stays
// as it is, and the next Speichern_Ini keeps it as its backup copy.
FEHLER::Fehler Laden_Ini();
FEHLER::Fehler Laden_Ini(const QString& Pfad);
// Writes the whole settings file from the program-wide variables, through a temporary file
// that replaces the old one only when complete; on a failure the old file stays as it was.
// A file that is there but could not be read whole is first copied to its backup name
// (CONFIG/Pfiffwerk.BAK), so nothing it held is lost without a trace.
FEHLER::Fehler Speichern_Ini();
FEHLER::Fehler Speichern_Ini(const QString& Pfad);

// Where the settings file lies: ProgrammPfad + "\CONFIG\Pfiffwerk.INI".
QString IniPfad();

} // namespace DATEI

namespace INI {

// What the settings file holds, as copies of the program's groups (only the values the file
// keeps are read, written and applied).
// Larger files are no settings files (the real one has some hundred bytes).
constexpr qsizetype kMaxGroesse = 1024 * 1024;

struct Einstellungsdaten {
    PW::Regeln regeln;
    PW::Einstellungen einst;
};

Einstellungsdaten AusZustand();
// Reads the file's sections into d (values of missing sections stay); returns the error
// number (0, 62 short, 6 out of range, 13 no number).
int Lesen(QByteArrayView bytes, Einstellungsdaten& d);
QByteArray Schreiben(const Einstellungsdaten& d);
// Every value that goes into a new quiz form (the points and allowed fields of each kind,
// their presets, the print spacing and the editor colour) and that the form reader would
// refuse becomes its start value: the game's presets for the points and fields of a kind
// (5, 10, 10, 5, 0 and 2, 2, 2, 4, 2), no gap for the spacing and no colour (0, which the
// editors show as colour 7). True when a value was replaced.
bool Eingrenzen(Einstellungsdaten& d);
void Anwenden(const Einstellungsdaten& d);

// The "[HILFE]" section's items (five texts, five reserved), shared with the form file.
void Lesen_Hilfe(EINTRAG::Leser& l, std::array<QString, 6>& Hilfe);

} // namespace INI
