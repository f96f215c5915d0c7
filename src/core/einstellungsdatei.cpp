/*
 * Moves the settings between the file and the program-wide groups. Loading copies the groups into
 * an Einstellungsdaten, lets Lesen overwrite whatever the file's sections hold, replaces
 * out-of-range values through Eingrenzen, and only then copies the result back with Anwenden.
 * Saving writes the current groups. Items are found by position within their section, so each
 * Lesen_ routine and its Schreiben_ twin must list the same items in the same order.
 * PW::datei().IniUnvollstaendig names a file that was not taken in whole; the next save of that
 * file first copies it to its backup.
 */
#include "core/einstellungsdatei.h"
#include "core/dateizugriff.h"
#include "core/eintraege.h"
#include "core/grenzen.h"
#include "core/pfade.h"
#include "core/vorgaben.h"
#include <QFileInfo>
#include <cmath>

namespace INI {

namespace {
using EINTRAG::Leser;
using EINTRAG::Schreiber;

// The 50 items after the heading, in the order Schreiben_Standard writes them; labels and reserved
// items are skipped unchecked. After a failing item the reader refuses every further read, so the
// items after it keep their values.
void Lesen_Standard(Leser& l, Einstellungsdaten& d)
{
    auto& g = d.regeln;
    auto& e = d.einst;
    l.ganz(g.PunkteAktion);
    l.ganz(g.PunkteAktionV);
    l.ganz(g.FelderAktion);
    l.ganz(g.FelderAktionV);
    l.ganz(g.PunkteEreignis);
    l.ganz(g.PunkteEreignisV);
    l.ganz(g.FelderEreignis);
    // FelderEreignisV is a QVariant read and written untyped, so no value and a text each come
    // back as they went.
    l.untypisiert(g.FelderEreignisV);
    l.ganz(g.PunkteGlueck);
    l.ganz(g.PunkteGlueckV);
    l.ganz(g.FelderGlueck);
    l.ganz(g.FelderGlueckV);
    l.ganz(g.PunkteJoker);
    l.ganz(g.PunkteJokerV);
    l.ganz(g.FelderJoker);
    l.ganz(g.FelderJokerV);
    l.ganz(g.PunkteRisiko);
    l.ganz(g.PunkteRisikoV);
    l.ganz(g.FelderRisiko);
    l.ganz(g.FelderRisikoV);
    l.ueberspringen(2);
    l.ganz(g.RegelMaxFelder);
    l.ganz(g.RegelMaxSpezial);
    l.ganz(g.RegelMaxWissen);
    l.dezimal(e.FeldAbstand);
    l.ganz(e.FormularFarbe);
    l.ueberspringen(1);
    l.ganz(e.SpeichernMitBackUp);
    l.ueberspringen(1);
    l.ganz(e.DruckTitel);
    l.ganz(e.DruckWissen);
    l.ganz(e.DruckJoker);
    l.untypisiert(e.ReserveStandard);
    l.ueberspringen(2);
    l.ueberspringen(1);   // label "Rahmenfarbe"
    l.ganz(e.Rahmenfarbe);
    l.ueberspringen(1);   // label "Papierformat"
    // Papierformat is held in [STANDARD2] as well; whichever section comes later in the file wins,
    // and the writer puts the same value in both.
    l.text(e.Papierformat);
    l.ueberspringen(10);
}

void Lesen_Standard2(Leser& l, Einstellungsdaten& d)
{
    l.ueberspringen(1);   // label "Papierformat"
    l.text(d.einst.Papierformat);
    l.ueberspringen(18);
}

void Lesen_Dateiliste(Leser& l, Einstellungsdaten& d)
{
    l.text(d.einst.Dateiliste1);
    l.text(d.einst.Dateiliste2);
    l.text(d.einst.Dateiliste3);
    l.text(d.einst.Dateiliste4);
}

void Schreiben_Standard(Schreiber& w, const Einstellungsdaten& d)
{
    const auto& g = d.regeln;
    const auto& e = d.einst;
    w.text(QStringLiteral("[STANDARD]"));
    w.ganz(g.PunkteAktion);
    w.ganz(g.PunkteAktionV);
    w.ganz(g.FelderAktion);
    w.ganz(g.FelderAktionV);
    w.ganz(g.PunkteEreignis);
    w.ganz(g.PunkteEreignisV);
    w.ganz(g.FelderEreignis);
    w.untypisiert(g.FelderEreignisV);
    w.ganz(g.PunkteGlueck);
    w.ganz(g.PunkteGlueckV);
    w.ganz(g.FelderGlueck);
    w.ganz(g.FelderGlueckV);
    w.ganz(g.PunkteJoker);
    w.ganz(g.PunkteJokerV);
    w.ganz(g.FelderJoker);
    w.ganz(g.FelderJokerV);
    w.ganz(g.PunkteRisiko);
    w.ganz(g.PunkteRisikoV);
    w.ganz(g.FelderRisiko);
    w.ganz(g.FelderRisikoV);
    w.leer(2);
    w.ganz(g.RegelMaxFelder);
    w.ganz(g.RegelMaxSpezial);
    w.ganz(g.RegelMaxWissen);
    w.dezimal(e.FeldAbstand);
    w.ganz(e.FormularFarbe);
    w.leer();
    w.ganz(e.SpeichernMitBackUp);
    w.leer();
    w.ganz(e.DruckTitel);
    w.ganz(e.DruckWissen);
    w.ganz(e.DruckJoker);
    w.untypisiert(e.ReserveStandard);
    w.leer(2);
    w.text(QStringLiteral("Rahmenfarbe"));
    w.ganz(e.Rahmenfarbe);
    w.text(QStringLiteral("Papierformat"));
    w.text(e.Papierformat);
    w.leer(10);
}

void Schreiben_Standard2(Schreiber& w, const Einstellungsdaten& d)
{
    w.text(QStringLiteral("[STANDARD2]"));
    w.text(QStringLiteral("Papierformat"));
    w.text(d.einst.Papierformat);
    w.leer(18);
}

void Schreiben_Dateiliste(Schreiber& w, const Einstellungsdaten& d)
{
    w.text(QStringLiteral("[DATEILISTE]"));
    w.text(d.einst.Dateiliste1);
    w.text(d.einst.Dateiliste2);
    w.text(d.einst.Dateiliste3);
    w.text(d.einst.Dateiliste4);
}

void Schreiben_Hilfe(Schreiber& w, const Einstellungsdaten& d)
{
    w.text(QStringLiteral("[HILFE]"));
    // Only elements 1 to 5 are stored; element 0 is neither written nor read. The texts may hold
    // line breaks, which Lesen_Hilfe takes back with mehrzeilig.
    for (int i = 1; i <= 5; ++i) w.text(d.einst.Hilfe[i]);
    w.leer(5);
}

} // namespace

void Lesen_Hilfe(Leser& l, std::array<QString, 6>& Hilfe)
{
    // Texts nobody in the program changes: taken as the file holds them, line breaks included.
    for (int i = 1; i <= 5; ++i) l.mehrzeilig(Hilfe[i]);
    l.ueberspringen(5);
}

// Starting from the current values is what lets a section missing from the file, or the items
// after a failure, keep their values.
Einstellungsdaten AusZustand() { return {PW::regeln(), PW::einst()}; }

int Lesen(QByteArrayView bytes, Einstellungsdaten& d)
{
    Leser l(bytes);
    // Any item that is not a known heading is read and dropped until one turns up; each section
    // routine then consumes its fixed count. Kopf trims blanks and uppercases, so " [standard]"
    // matches as well.
    while (!l.amEnde() && !l.fehler()) {
        QString DateiZeile;
        if (!l.text(DateiZeile)) break;
        const QString k = EINTRAG::Kopf(DateiZeile);
        if (k == u"[STANDARD]") Lesen_Standard(l, d);
        else if (k == u"[STANDARD2]") Lesen_Standard2(l, d);
        else if (k == u"[DATEILISTE]") Lesen_Dateiliste(l, d);
        else if (k == u"[HILFE]") Lesen_Hilfe(l, d.einst.Hilfe);
    }
    // The first error the reader met, or 0 when there was none.
    return l.fehler();
}

QByteArray Schreiben(const Einstellungsdaten& d)
{
    Schreiber w;
    Schreiben_Standard(w, d);
    Schreiben_Standard2(w, d);
    Schreiben_Dateiliste(w, d);
    Schreiben_Hilfe(w, d);
    return w.daten();
}

bool Eingrenzen(Einstellungsdaten& d)
{
    bool ersetzt = false;
    // Keeps a value its check allows; otherwise sets the start value and records that something
    // was replaced.
    auto halten = [&ersetzt](int& wert, bool (*erlaubt)(int), int start) {
        if (erlaubt(wert)) return;
        wert = start;
        ersetzt = true;
    };
    auto& g = d.regeln;
    int* const punkteV[PW::ARTEN] = {&g.PunkteAktionV, &g.PunkteEreignisV, &g.PunkteGlueckV, &g.PunkteJokerV,
                                     &g.PunkteRisikoV};
    // No pointer for Ereignis: its field preset FelderEreignisV is a QVariant and is checked
    // separately below.
    int* const felderV[PW::ARTEN] = {&g.FelderAktionV, nullptr, &g.FelderGlueckV, &g.FelderJokerV, &g.FelderRisikoV};
    for (int a = 0; a < PW::ARTEN; ++a) {
        // The index a runs through the kinds in the order of punkteV and felderV and picks the
        // matching start value from REGEL_PUNKTE or REGEL_FELDER.
        halten(g.Punkte(a), GRENZEN::Punkte, VORGABEN::REGEL_PUNKTE[a]);
        halten(g.Felder(a), GRENZEN::Felder, VORGABEN::REGEL_FELDER[a]);
        halten(*punkteV[a], GRENZEN::Punkte, VORGABEN::REGEL_PUNKTE[a]);
        if (felderV[a]) halten(*felderV[a], GRENZEN::Felder, VORGABEN::REGEL_FELDER[a]);
    }
    // The untyped preset: no value, or a text that is no number (counted as 0), stays as read;
    // a number must be a whole count within the limit.
    bool zahl = false;
    const double n = g.FelderEreignisV.toDouble(&zahl);
    // Example: 2.5 (not whole) or -1 becomes the Ereignis field preset.
    if (zahl && !(n == std::floor(n) && n >= 0 && n <= GRENZEN::FELDER_MAX)) {
        g.FelderEreignisV = VORGABEN::REGEL_FELDER[PW::Ereignis];
        ersetzt = true;
    }

    auto& e = d.einst;
    if (!GRENZEN::FeldAbstand(e.FeldAbstand)) {
        e.FeldAbstand = 0.0f;
        ersetzt = true;
    }
    halten(e.FormularFarbe, GRENZEN::FormularFarbe, 0);
    return ersetzt;
}

// Copies, member by member, only the values the file holds, so members of the program-wide groups
// that the file does not keep stay as they are.
void Anwenden(const Einstellungsdaten& d)
{
    auto& g = PW::regeln();
    for (int a = 0; a < PW::ARTEN; ++a) {
        g.Punkte(a) = d.regeln.Punkte(a);
        g.Felder(a) = d.regeln.Felder(a);
    }
    g.PunkteAktionV = d.regeln.PunkteAktionV;
    g.PunkteEreignisV = d.regeln.PunkteEreignisV;
    g.PunkteGlueckV = d.regeln.PunkteGlueckV;
    g.PunkteJokerV = d.regeln.PunkteJokerV;
    g.PunkteRisikoV = d.regeln.PunkteRisikoV;
    g.FelderAktionV = d.regeln.FelderAktionV;
    g.FelderEreignisV = d.regeln.FelderEreignisV;
    g.FelderGlueckV = d.regeln.FelderGlueckV;
    g.FelderJokerV = d.regeln.FelderJokerV;
    g.FelderRisikoV = d.regeln.FelderRisikoV;
    g.RegelMaxFelder = d.regeln.RegelMaxFelder;
    g.RegelMaxSpezial = d.regeln.RegelMaxSpezial;
    g.RegelMaxWissen = d.regeln.RegelMaxWissen;

    auto& e = PW::einst();
    e.FeldAbstand = d.einst.FeldAbstand;
    e.FormularFarbe = d.einst.FormularFarbe;
    e.SpeichernMitBackUp = d.einst.SpeichernMitBackUp;
    e.DruckTitel = d.einst.DruckTitel;
    e.DruckWissen = d.einst.DruckWissen;
    e.DruckJoker = d.einst.DruckJoker;
    e.ReserveStandard = d.einst.ReserveStandard;
    e.Rahmenfarbe = d.einst.Rahmenfarbe;
    e.Papierformat = d.einst.Papierformat;
    e.Dateiliste1 = d.einst.Dateiliste1;
    e.Dateiliste2 = d.einst.Dateiliste2;
    e.Dateiliste3 = d.einst.Dateiliste3;
    e.Dateiliste4 = d.einst.Dateiliste4;
    for (int i = 1; i <= 5; ++i) e.Hilfe[i] = d.einst.Hilfe[i];
}

} // namespace INI

namespace DATEI {

QString IniPfad() { return PW::Pfad(QStringLiteral("\\CONFIG\\Pfiffwerk.INI")); }

FEHLER::Fehler Laden_Ini() { return Laden_Ini(IniPfad()); }
FEHLER::Fehler Speichern_Ini() { return Speichern_Ini(IniPfad()); }

FEHLER::Fehler Laden_Ini(const QString& Pfad)
{
    auto& D = PW::datei();
    QByteArray bytes;
    // Nothing was parsed, so every program-wide value stays as it was.
    if (auto f = TextLesen(Pfad, bytes, INI::kMaxGroesse)) {
        // A file that is there but could not be read is kept when the settings are written.
        if (QFileInfo::exists(Pfad)) D.IniUnvollstaendig = Pfad;
        return f;
    }
    INI::Einstellungsdaten d = INI::AusZustand();
    const int n = INI::Lesen(bytes, d);
    // What was read before a missing or damaged item is set; the rest keeps its value.
    const bool ersetzt = INI::Eingrenzen(d);
    // Eingrenzen has already run, so an out-of-range value never reaches the program-wide groups.
    INI::Anwenden(d);
    if (n) {
        D.IniUnvollstaendig = Pfad;
        // The error number and its text; the mark makes the next save keep this file as its
        // backup.
        return {n, FEHLER::Beschreibung(n)};
    }
    // A value the program could not take in is in the file only: the file is kept as it is
    // beside the next one the user saves.
    if (ersetzt) D.IniUnvollstaendig = Pfad;
    else if (SelbeDatei(D.IniUnvollstaendig, Pfad)) D.IniUnvollstaendig.clear();
    return {};
}

FEHLER::Fehler Speichern_Ini(const QString& Pfad)
{
    auto& D = PW::datei();
    // A backup is due only when the marked file and Pfad are the same file, as SelbeDatei judges.
    const bool aufheben = !D.IniUnvollstaendig.isEmpty() && SelbeDatei(D.IniUnvollstaendig, Pfad);
    // A file that could not be read whole may hold what the program could not take in: it
    // stays beside the new one as its backup copy.
    if (aufheben && QFileInfo(Pfad).isFile()) {
        // A file that is not to be replaced gets no backup either.
        if (auto f = ErsetzbarPruefen(Pfad)) return f;
        if (auto f = BackUpKopieren(Pfad, BackUpName(Pfad))) return f;
    }
    // Written from the current program-wide values, not from what the file held when it was
    // loaded.
    if (auto f = GanzSchreiben(Pfad, INI::Schreiben(INI::AusZustand()))) return f;
    // Cleared only after a successful write. On any failure the function has already returned and
    // the mark stays, so the next attempt still makes the backup.
    if (aufheben) D.IniUnvollstaendig.clear();
    return {};
}

} // namespace DATEI
