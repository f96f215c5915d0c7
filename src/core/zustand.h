#pragma once
// Program-wide state. The names are the program's own variable names, grouped into a few
// structs with one instance each; reset() brings a group back to its start state
// (0 and empty text), which is also the state at program start.
//
// Tables keep their 1-based indexes: size n+1, element 0 unused (per-kind tables are 0..4).

#include "core/dateistand.h"
#include "core/dialogwerte.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

namespace PW {

constexpr int FELDER = 30;       // quiz fields
constexpr int WISSEN = 6;        // knowledge-area columns
constexpr int ZEILEN = 5;        // rows per column
constexpr int WFZEILEN = 10;     // test form rows
constexpr int ARTEN = 5;         // special kinds

// Special kinds in their fixed order: Aktion, Ereignis, Glück, Joker, Risiko.
enum Spezialart { Aktion = 0, Ereignis = 1, Glueck = 2, Joker = 3, Risiko = 4 };
inline const char* const SpezialCode[ARTEN] = {"A", "E", "G", "J", "R"};

// ---- Open quiz form and test form ------------------------------------------------------
struct Formulare {
    // quiz form
    std::array<QString, WISSEN + 1> PWWissen;
    std::array<QString, FELDER + 1> PWFrage;
    std::array<QString, FELDER + 1> PWAntwort;
    std::array<QString, FELDER + 1> PWSpezial;
    std::array<int, FELDER + 1> PWPunkte{};
    QString PWNr, PWDatum, PWZeit;

    // test form
    std::array<QString, WFZEILEN + 1> WFFrage;
    std::array<QString, WFZEILEN + 1> WFAntwort;
    std::array<int, WFZEILEN + 1> WFPunkte{};
    QString WFFach;
    int WFGesamtpunkte = 0;
    QString WFTitelGeladen, WFFachGeladen, WFGruppeGeladen;

    // layout counts
    int AnzahlWissen = 0;
    int FragenProWissen = 0;
    int FragenGesamt = 0;

    QString FormularTyp;   // "PW", "Test" or empty
    int FeldNr = 0;        // field, column or row being edited

    void reset() { *this = Formulare(); }
};

// ---- Game rules: per-kind values, presets, working copies, switches -------------------
struct Regeln {
    int PunkteAktion = 0, PunkteEreignis = 0, PunkteGlueck = 0, PunkteJoker = 0, PunkteRisiko = 0;
    int FelderAktion = 0, FelderEreignis = 0, FelderGlueck = 0, FelderJoker = 0, FelderRisiko = 0;
    int PunkteAktionV = 0, PunkteEreignisV = 0, PunkteGlueckV = 0, PunkteJokerV = 0, PunkteRisikoV = 0;
    int FelderAktionV = 0, FelderGlueckV = 0, FelderJokerV = 0, FelderRisikoV = 0;
    // Untyped: no value until the presets dialog stores its presets or a settings file
    // holds a number there (an invalid QVariant is "no value").
    QVariant FelderEreignisV;

    std::array<int, ARTEN> SpezialPunkte{};
    std::array<int, ARTEN> SpezialFelder{};
    std::array<int, ARTEN> SpezialPunkteV{};
    std::array<int, ARTEN> SpezialFelderV{};
    std::array<int, ARTEN + 1> SpezialAnzahl{};   // declared 0..5, used 0..4

    int RegelMaxFelder = 0;
    int RegelMaxSpezial = 0;
    int RegelMaxWissen = 0;

    // Per-kind access to the scalars in Spezialart order.
    int& Punkte(int art);
    int& Felder(int art);
    int Punkte(int art) const { return const_cast<Regeln*>(this)->Punkte(art); }
    int Felder(int art) const { return const_cast<Regeln*>(this)->Felder(art); }

    void reset() { *this = Regeln(); }
};

// ---- Print and display settings, and what else the settings file keeps ----------------
struct Einstellungen {
    QString Papierformat;          // "A5 quer", "A4 quer" or empty
    float FeldAbstand = 0.0f;      // 0, 1, 1.5, 2, 2.5 mm
    int DruckTitel = 0, DruckWissen = 0, DruckJoker = 0, Rahmenfarbe = 0;
    int FormularFarbe = 0;
    int SpeichernMitBackUp = 0;
    int LeerDrucken = 0;
    int FelderLeeren = 0;

    QVariant ReserveStandard;      // untyped, carried through the settings file
    QString Dateiliste1, Dateiliste2, Dateiliste3, Dateiliste4;
    std::array<QString, 6> Hilfe;  // 1..5

    void reset() { *this = Einstellungen(); }
};

// ---- Board geometry of the quiz editor (twips on screen) -------------------------------
struct Geometrie {
    float TextBreite = 0, FrageHoehe = 0, AntwortHoehe = 0, PunkteBreite = 0, PunkteLuecke = 0;
    float SpaltenAbstand = 0, SpaltenLuecke = 0, ZeilenAbstand = 0, ZeilenLuecke = 0;
    float RandLinks = 0, RandOben = 0, KopfHoehe = 0, KopfLuecke = 0, WissenHoehe = 0;
    float BlattBreite = 0, BlattHoehe = 0;
    void reset() { *this = Geometrie(); }
};

// ---- Shell: messages, flags, progress, program folder, window frames -------------------
struct Shell {
    QString ProgrammPfad;          // program folder, no trailing separator
    int RahmenBreite = 0, RahmenHoehe = 0;   // twips

    int MeldungBild = 0;
    QString MeldungNr;
    QString MeldungText, MeldungKnopf;
    Antwortcode MeldungsErgebnis{};   // 0 until the first answer
    Knopfsatz NachrichtKnoepfe{};
    int MeldungsSymbol = 0;
    QString EingabeText, EingabeVorgabe;

    int FormularGeaendert = 0;
    int NotizGeaendert = 0;
    int FortschrittAktiv = 0;
    float FortschrittWert = 0;

    QString Zwischentext;
    void reset() { *this = Shell(); }
};

// ---- Files and question bank -----------------------------------------------------------
struct Datei {
    QString Dateiname;             // the file dialog's or picker's latest answer
    int DateiAbbruch = 0;          // 1 after cancel
    QString LadeDatei;             // file being loaded or just saved
    QString FormularDatei;         // the open form's own file (only after a successful read/write)
    DATEISTAND::Stand FormularStand;   // what that file held when it was last read or written
    std::array<QString, 21> Wissensliste;      // 1..20
    std::array<QString, 21> Unterthemenliste;  // 1..20
    // foundation
    int Dateinummer = 0;           // file number taken fresh before every open
    int Klangmodus = 0;            // 1 = beep four times instead of playing a sound; nothing sets it
    // form and settings files
    QString Notiztext;             // text buffer of the question-collection editor ("[BEMERKUNG]")
    // question file and its editor
    QString Laufname;              // title line of the question file last read
    int SpeichernUnter = 0;        // 1: the editor's next save asks for a name
    QString NotizDatei;            // the editor's own file (only after a successful read/write)
    DATEISTAND::Stand NotizStand;      // what that file held when it was last read or written
    // settings file
    QString IniUnvollstaendig;     // a settings file that is there but could not be read whole,
                                   // or held a value the program could not take in
    void reset() { *this = Datei(); }
};

// ---- Question drag and editing scratch -------------------------------------------------
struct Ziehen {
    QString ZiehFormular;          // "PWFragen", "WFFragen", "Auswahl"
    int ZiehModus = 0;             // 0 selection, 1 move, 2 copy, 27 Ctrl-drag in test editor
    int ZiehFeld = 0;
    QString AlteFrage, AlteAntwort, FeldText;
    int IniLaedt = 0;
    void reset() { *this = Ziehen(); }
};

// ---- Printing --------------------------------------------------------------------------
struct Druck {
    int DruckAusrichtung = 0;
    // printing: page metrics of the last measurement (whole millimetres) and the wrap
    // settings of the running print
    long PapierBreite = 0, PapierHoehe = 0;
    long DruckerRandLinks = 0, DruckerRandOben = 0, DruckerRandRechts = 0, DruckerRandUnten = 0;
    float UmbruchBreite = 0;
    float DruckFolgeEinzug = 0;
    void reset() { *this = Druck(); }
};

Formulare& form();
Regeln& regeln();
Einstellungen& einst();
Geometrie& geo();
Shell& shell();
Datei& datei();
Ziehen& zieh();
Druck& druck();

// Back to the start state of every group (for tests).
void resetAll();

// Sets SpezialPunkte to 5,10,10,5,0 and SpezialFelder to 2,2,2,4,2; touches nothing else.
void SpielregelnStandard();
// presets dialog: f runs each time SpielregelnStandard has written the working copies, so
// that an open presets dialog shows what its OK will apply; an empty f ends that.
void SpielregelnStandardMelden(std::function<void()> f);

// Quiz field numbering: k = (column-1)*5 + row.
constexpr int Feldnummer(int spalte, int zeile) { return (spalte - 1) * ZEILEN + zeile; }
constexpr int Spalte(int k) { return (k - 1) / ZEILEN + 1; }
constexpr int Zeile(int k) { return (k - 1) % ZEILEN + 1; }

// Index of a special code in Spezialart order, -1 for a plain field or an unknown code.
int SpezialIndex(const QString& code);

} // namespace PW
