#pragma once
// The rules behind the presets dialog, without widgets: the game's own presets, scaling
// the presets to a smaller board, the spin limits of the per-kind values, what the
// dialog's OK and its preset saving write, the values its Cancel brings back, which tool
// bar controls each page enables, and what the four count buttons do with their texts.
#include "core/grenzen.h"
#include "core/zustand.h"
#include <QString>
#include <array>
#include <optional>

namespace VORGABEN {

// The game's presets for a board of 30 questions (Aktion, Ereignis, Glück, Joker, Risiko).
inline constexpr std::array<int, PW::ARTEN> REGEL_PUNKTE{5, 10, 10, 5, 0};
inline constexpr std::array<int, PW::ARTEN> REGEL_FELDER{2, 2, 2, 4, 2};

// ---- Scaling the presets to the current board ------------------------------------------
// Allowed fields of a kind on a board of FragenGesamt questions: FelderV / 30 × FragenGesamt
// in double precision, in that order, to the nearest whole number (a half to the even one).
int FelderSkaliert(int FelderV, int FragenGesamt);
// Points of a kind with FragenProWissen questions per area: 3..5 keep the preset, 2 take
// four fifths, 1 three fifths (rounded like the fields); any other value leaves the points
// as they are (nullopt).
std::optional<int> PunkteSkaliert(int PunkteV, int FragenProWissen);
// Caption of the frame around the current fields after a scaling (" Felder (bei 30 Fragen) "
// for 30).
QString FelderRahmenTitel(int FragenGesamt);

struct Skalierung {
    std::array<int, PW::ARTEN> felder{};
    std::optional<std::array<int, PW::ARTEN>> punkte;   // nullopt: points stay
    QString rahmenTitel;
};
// The whole scaling from the preset working copies; nullopt when the board has no question
// total or no questions per area yet (the dialog then asks for them).
std::optional<Skalierung> Skalieren(const PW::Regeln& r, int FragenGesamt, int FragenProWissen);

// ---- Spin steps of a per-kind value ------------------------------------------------------
// A step down is refused below 1, a step up above `obenTest` (one below the limit of the
// fields or the points), so stepping keeps a value within the form's limits.
struct Schritt {
    int wert = 0;
    bool verweigert = false;
};
Schritt Hoch(int wert, int obenTest);
Schritt Runter(int wert);
inline constexpr int FELDER_OBEN_TEST = GRENZEN::FELDER_MAX - 1;
inline constexpr int PUNKTE_OBEN_TEST = GRENZEN::PUNKTE_MAX - 1;

// ---- Working copies and what OK writes ---------------------------------------------------
// Working copies of the current points and fields from the scalars (the dialog's load).
void ArbeitskopienFuellen(PW::Regeln& r);
// Working copies of the presets from the preset scalars; a preset without a value counts 0.
void StandardkopienFuellen(PW::Regeln& r);
// The preset scalars from their working copies (OK and the settings-file save).
void Standardwerte_Sichern(PW::Regeln& r);
// The current points and fields scalars from their working copies (OK).
void Uebernehmen(PW::Regeln& r);

// ---- What Cancel brings back -------------------------------------------------------------
struct Altwerte {
    int FragenProWissen = 0, AnzahlWissen = 0;
    int RegelMaxFelder = 0, RegelMaxWissen = 0, RegelMaxSpezial = 0;
};
Altwerte Merken(const PW::Formulare& f, const PW::Regeln& r);
// Restores the counts and switches and sets FragenGesamt to the product of the counts.
void Wiederherstellen(const Altwerte& a, PW::Formulare& f, PW::Regeln& r);

// ---- Tool bar by page ----------------------------------------------------------------------
struct Schalterstand {
    bool standard = false;   // cmdStandard, cmdStandard2
    bool iniDatei = false;   // cmdIniLaden, cmdIniSpeichern, cmdAbsolut
    bool null = false;       // cmdNull
    bool zaehler = false;    // cmdFragenMinus/Plus, cmdWissenMinus/Plus
    bool anzeigen = false;   // the three count panels enabled, their labels shown
    bool operator==(const Schalterstand&) const = default;
};
Schalterstand Schalter(int seite);

// ---- The count buttons -------------------------------------------------------------------
// What a count button does for the count n it finds.
struct Zaehlschritt {
    enum Art {
        Nichts,        // nothing at all
        Grenze,        // notice number 23, nothing else
        KeinLoeschen,  // notice number 22, count unchanged, refresh
        Frage,         // question (OK, Abbrechen); OK sets `neu` and refreshes
        Direkt,        // sets `neu` without a question and refreshes
        NurAnzeigen,   // refresh only
    };
    Art art = Nichts;
    QString titel;   // question title
    QString text;    // notice or question text
    QString knopf;   // notice button
    int nr = 0;      // notice number
    int neu = 0;
};
Zaehlschritt FragenMinus(int n, int RegelMaxFelder);
Zaehlschritt FragenPlus(int n);
Zaehlschritt WissenMinus(int n, int RegelMaxWissen);
Zaehlschritt WissenPlus(int n);

// The question of the rule check boxes when a limit is switched on below the full board.
QString MaxFelderText(int FragenProWissen);
QString MaxWissenText(int AnzahlWissen);

} // namespace VORGABEN
