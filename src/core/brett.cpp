/*
 * Works out the board of a form without any widget. Colours come from a 16-entry palette.
 * GeometrieSetzen fills a PW::Geometrie in twips from the screen width, and Feld, Wissen,
 * Kopfzeile, the window sizes and SpezialAuswahlOrt all read the values it stores. Under the rule
 * switches, the layout rules decide which rows, columns and area headers are in use. For each
 * special-field code, further functions give the field colours, fixed marker texts, the points
 * shown, the limit check and the German message texts.
 */
#include "core/brett.h"
#include <algorithm>

namespace BRETT {

// Index 0 to 15 into the palette: 9 gives RGB(0,0,255), while 16 or -1 gives nullopt.
std::optional<Farbwert> QBColor(int n)
{
    static constexpr Farbwert palette[16] = {
        RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),
        RGB(128, 0, 0),     RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(0, 0, 255),     RGB(0, 255, 0),     RGB(0, 255, 255),
        RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),   RGB(255, 255, 255),
    };
    if (n < 0 || n > 15) return std::nullopt;
    return palette[n];
}

std::optional<Farbwert> Formularfarbe(int FormularFarbe)
{
    // Form colour 7 becomes RGB(188,184,176) instead of the palette's RGB(192,192,192); every
    // other value goes through QBColor, nullopt included.
    if (FormularFarbe == 7) return RGB(188, 184, 176);
    return QBColor(FormularFarbe);
}

// ---- Geometry ------------------------------------------------------------------------------

int Schriftgroesse(int breitePx) { return breitePx >= GROSS_AB_PX ? 10 : 8; }

void GeometrieSetzen(int breitePx, PW::Geometrie& g)
{
    // Small screens: RandOben = 45+375+60+315+60 = 855, SpaltenAbstand = 375+30+1860+75 = 2340,
    // ZeilenAbstand = 1035+465+45 = 1545, sheet 14115 by 8610; large: 960, 3060, 1980, sheet 18435
    // by 10890.
    const bool gross = breitePx >= GROSS_AB_PX;
    g.KopfHoehe = 375;
    g.KopfLuecke = gross ? 90 : 60;
    g.ZeilenLuecke = gross ? 60 : 45;
    g.SpaltenLuecke = gross ? 90 : 75;
    g.PunkteLuecke = 30;
    g.WissenHoehe = gross ? 360 : 315;
    g.FrageHoehe = gross ? 1320 : 1035;
    g.TextBreite = gross ? 2550 : 1860;
    g.PunkteBreite = gross ? 390 : 375;
    g.AntwortHoehe = gross ? 600 : 465;
    g.RandLinks = 45;
    // The derived values read the base values set above, so they have to come after them.
    g.RandOben = 45 + g.KopfHoehe + g.KopfLuecke + g.WissenHoehe + g.KopfLuecke;
    g.SpaltenAbstand = g.PunkteBreite + g.PunkteLuecke + g.TextBreite + g.SpaltenLuecke;
    g.ZeilenAbstand = g.FrageHoehe + g.AntwortHoehe + g.ZeilenLuecke;
    // The sheet holds six column pitches and five row pitches, plus the margins and 30 more.
    g.BlattBreite = 6 * g.SpaltenAbstand + g.RandLinks + 30;
    g.BlattHoehe = 5 * g.ZeilenAbstand + g.RandOben + 30;
}

Rechteck Feld(const PW::Geometrie& g, Teil teil, int k)
{
    // k is 1-based and runs down each column first: i is the 0-based column and j the 0-based row,
    // so k = PW::ZEILEN + 1 is the top of the second column.
    const int i = (k - 1) / PW::ZEILEN;
    const int j = (k - 1) % PW::ZEILEN;
    const double spalte = g.RandLinks + i * g.SpaltenAbstand;
    const double zeile = g.RandOben + j * g.ZeilenAbstand;
    const double textLinks = g.RandLinks + g.PunkteBreite + g.PunkteLuecke + i * g.SpaltenAbstand;
    switch (teil) {
    case Teil::Punkte: return {spalte, zeile, g.PunkteBreite, g.FrageHoehe};
    // The special box sits under the points box, 15 shorter than the answer; the answer starts 15
    // above the bottom of the question, so the two overlap.
    case Teil::Spezial: return {spalte, zeile + g.FrageHoehe, g.PunkteBreite, g.AntwortHoehe - 15};
    case Teil::Frage: return {textLinks, zeile, g.TextBreite, g.FrageHoehe};
    case Teil::Antwort: return {textLinks, zeile + g.FrageHoehe - 15, g.TextBreite, g.AntwortHoehe};
    case Teil::Rahmen:
        // The frame reaches 15 left of and above the question, 30 right of the text and 30 below
        // the answer's bottom.
        return {textLinks - 15, zeile - 15, g.TextBreite + 45, g.FrageHoehe + g.AntwortHoehe + 30};
    }
    // Only a Teil outside the five cases reaches this line and gets an empty Rechteck.
    return {};
}

Rechteck Wissen(const PW::Geometrie& g, int c)
{
    // c is the 1-based column; the area header lies below the header panels, and its width is one
    // column pitch less the column gap.
    return {g.RandLinks + (c - 1) * g.SpaltenAbstand, KOPF_OBEN + g.KopfHoehe + g.KopfLuecke,
            g.SpaltenAbstand - g.SpaltenLuecke, g.WissenHoehe};
}

Rechteck Kopfzeile(const PW::Geometrie& g, Kopf teil)
{
    const double breite = g.SpaltenAbstand - g.SpaltenLuecke;
    switch (teil) {
    // Pfiff spans the first two columns less one gap; Datum, Zeit and Nr take columns 3 to 5, and
    // Schliessen column 6 with its own height.
    case Kopf::Pfiff: return {PFIFF_LINKS, KOPF_OBEN, 2 * g.SpaltenAbstand - g.SpaltenLuecke, KOPF_PANELHOEHE};
    case Kopf::Datum: return {2 * g.SpaltenAbstand + g.RandLinks, KOPF_OBEN, breite, KOPF_PANELHOEHE};
    case Kopf::Zeit: return {3 * g.SpaltenAbstand + g.RandLinks, KOPF_OBEN, breite, KOPF_PANELHOEHE};
    case Kopf::Nr: return {4 * g.SpaltenAbstand + g.RandLinks, KOPF_OBEN, breite, KOPF_PANELHOEHE};
    case Kopf::Schliessen: return {5 * g.SpaltenAbstand + g.RandLinks, KOPF_OBEN, breite, SCHLIESSEN_HOEHE};
    }
    return {};
}

Rechteck KopfText(Kopf teil)
{
    switch (teil) {
    // Fixed sizes that GeometrieSetzen does not scale; Pfiff and Schliessen get an empty Rechteck.
    case Kopf::Datum: return {780, 90, 1035, 225};
    case Kopf::Zeit: return {570, 90, 1155, 225};
    case Kopf::Nr: return {510, 90, 675, 225};
    default: return {};
    }
}

// The width adds the window frame and takes 60 off; the height adds the frame and 60.
double FensterBreite(const PW::Geometrie& g, int RahmenBreite) { return g.BlattBreite + RahmenBreite - 60; }
double FensterHoehe(const PW::Geometrie& g, int RahmenHoehe) { return g.BlattHoehe + RahmenHoehe + 60; }

std::optional<Position> Fensterposition(int breitePx, int hoehePx, int twipsProPixelX, int twipsProPixelY,
                                        double fensterBreite, double fensterHoehe)
{
    // An 800 px screen puts the window at the top left; a large one centres it, raised a further
    // 930 twips and clamped at 0; any other width gives nullopt and leaves the position unchanged.
    if (breitePx == 800) return Position{0, 0};
    if (breitePx >= GROSS_AB_PX) {
        const double links = (double(breitePx) * twipsProPixelX - fensterBreite) / 2;
        // For example, at 1200 px high with 15 twips per pixel and a window 11000 high: 9000 -
        // 5500 - 930 = 2570.
        const double oben = double(hoehePx) * twipsProPixelY / 2 - fensterHoehe / 2 - 930;
        return Position{std::max(0.0, links), std::max(0.0, oben)};
    }
    return std::nullopt;
}

// ---- Layout rules --------------------------------------------------------------------------

bool ZeileInGebrauch(int FragenProWissen, int zeile)
{
    // Rows in use per number of questions per area: 1 uses row 3; 2 uses rows 2 and 4; 3 uses rows
    // 1, 3 and 5; 4 uses all rows but 3; any other value uses every row.
    switch (FragenProWissen) {
    case 1: return zeile == 3;
    case 2: return zeile == 2 || zeile == 4;
    case 3: return zeile == 1 || zeile == 3 || zeile == 5;
    case 4: return zeile != 3;
    default: return true;
    }
}

int SpaltenInGebrauch(int AnzahlWissen)
{
    // A count from 1 to 5 stands as it is; 0, a negative count or anything above 5 falls back to
    // PW::WISSEN columns.
    return AnzahlWissen >= 1 && AnzahlWissen <= 5 ? AnzahlWissen : PW::WISSEN;
}

std::array<bool, PW::FELDER + 1> SichtbareFelder(int FragenProWissen, int AnzahlWissen, int RegelMaxFelder,
                                                 int RegelMaxWissen)
{
    // Index 0 is never set and stays false; fields run from 1 to PW::FELDER.
    std::array<bool, PW::FELDER + 1> sichtbar{};
    const int spalten = RegelMaxWissen == 1 ? SpaltenInGebrauch(AnzahlWissen) : PW::WISSEN;
    for (int k = 1; k <= PW::FELDER; ++k) {
        // Each rule switch takes effect only when it equals 1: if RegelMaxFelder is anything else,
        // every row shows, and if RegelMaxWissen is anything else, every column shows.
        bool zeileDa = RegelMaxFelder != 1 || ZeileInGebrauch(FragenProWissen, PW::Zeile(k));
        sichtbar[k] = zeileDa && PW::Spalte(k) <= spalten;
    }
    return sichtbar;
}

bool WissenFrei(int c, int AnzahlWissen, int RegelMaxWissen)
{
    // Area headers follow the same column rule as the fields below them.
    return RegelMaxWissen != 1 || c <= SpaltenInGebrauch(AnzahlWissen);
}

// ---- Look of a field -----------------------------------------------------------------------

std::optional<Aussehen> FeldAussehen(const QString& code, bool frageLeer, int Rahmenfarbe, bool einzeln)
{
    Aussehen a;
    const bool rahmen = Rahmenfarbe == 1;
    if (code.isEmpty()) {
        // No code means a plain field: box and square take the button face when the question is
        // empty, otherwise white, and every other member keeps its default.
        a.box = a.quadrat = frageLeer ? KNOPFFLAECHE : WEISS;
        return a;
    }
    // Sets the five colours of a kind; the frame is shown only when Rahmenfarbe is 1.
    auto art = [&](Farbwert hinten, Farbwert text, Farbwert quadrat, Farbwert box, Farbwert rahmenFarbe) {
        a.panelHinten = hinten;
        a.panelText = text;
        a.quadrat = quadrat;
        a.box = box;
        a.rahmen = rahmenFarbe;
        a.rahmenSichtbar = rahmen;
    };
    switch (PW::SpezialIndex(code)) {
    case PW::Joker:
        // A single field gets a darker yellow frame than the others.
        art(RGB(255, 255, 0), SCHWARZ, RGB(255, 255, 0), RGB(255, 255, 223),
            einzeln ? RGB(223, 223, 0) : RGB(239, 239, 0));
        a.zentriert = a.festText = true;
        // The question carries a leading CRLF before the marker and the answer does not;
        // IstMarkertext accepts both forms.
        a.frage = QStringLiteral("\r\n") + JOKER_TEXT;
        a.antwort = JOKER_TEXT;
        return a;
    case PW::Ereignis:
        art(RGB(255, 127, 0), WEISS, RGB(255, 159, 0), RGB(255, 239, 159), RGB(0, 0, 255));
        a.zentriert = a.festText = true;
        a.frage = QStringLiteral("\r\n") + EREIGNIS_TEXT;
        a.antwort = EREIGNIS_TEXT;
        return a;
    case PW::Glueck:
        art(RGB(0, 255, 0), SCHWARZ, RGB(0, 255, 0), RGB(223, 255, 223), einzeln ? RGB(0, 255, 0) : RGB(0, 223, 0));
        return a;
    case PW::Risiko:
        art(RGB(255, 0, 0), WEISS, RGB(255, 0, 0), RGB(255, 231, 231), RGB(255, 0, 0));
        return a;
    case PW::Aktion:
        art(RGB(0, 0, 255), RGB(255, 255, 0), RGB(95, 95, 255), RGB(231, 231, 255), RGB(0, 0, 255));
        return a;
    default:
        // An unknown code gives nullopt, unlike an empty code, which gives the plain look.
        return std::nullopt;
    }
}

bool IstMarkertext(const QString& text)
{
    const QString nl = QStringLiteral("\r\n");
    // Compared exactly, so a marker with other surrounding whitespace is not recognised.
    return text == JOKER_TEXT || text == EREIGNIS_TEXT || text == nl + JOKER_TEXT || text == nl + EREIGNIS_TEXT;
}

Position SpezialAuswahlOrt(const PW::Geometrie& g, int k, double auswahlHoehe)
{
    const int c0 = (k - 1) / PW::ZEILEN;
    const int r0 = (k - 1) % PW::ZEILEN;
    // x lies one and a half points widths right of the column's left edge, and y centres the
    // chooser on the answer area: for k = 1 on a small screen with auswahlHoehe 300, this gives
    // 607.5 and 855+1035+232.5-150 = 1972.5.
    return {g.RandLinks + c0 * g.SpaltenAbstand + 1.5 * g.PunkteBreite,
            g.RandOben + g.FrageHoehe + g.AntwortHoehe / 2 - auswahlHoehe / 2 + r0 * g.ZeilenAbstand};
}

// ---- Counting, points, limits --------------------------------------------------------------

std::array<int, PW::ARTEN> Zaehlen(const std::array<QString, PW::FELDER + 1>& codes)
{
    // codes[0] is skipped, and empty or unknown codes, with a negative index, are not counted.
    std::array<int, PW::ARTEN> n{};
    for (int k = 1; k <= PW::FELDER; ++k) {
        const int i = PW::SpezialIndex(codes[k]);
        if (i >= 0) ++n[i];
    }
    return n;
}

std::optional<Punktanzeige> PunkteAnzeige(const QString& code, int PWPunkte, const PW::Regeln& r)
{
    const QString eigene = QString::number(PWPunkte);
    // An empty code shows the field's own points on the button face.
    if (code.isEmpty()) return Punktanzeige{eigene, KNOPFFLAECHE, SCHWARZ};
    switch (PW::SpezialIndex(code)) {
    case PW::Joker: return Punktanzeige{QString::number(r.PunkteJoker), RGB(255, 255, 0), SCHWARZ};
    case PW::Ereignis: return Punktanzeige{QString::number(r.PunkteEreignis), RGB(255, 127, 0), WEISS};
    case PW::Glueck: return Punktanzeige{QString::number(r.PunkteGlueck), RGB(0, 255, 0), SCHWARZ};
    // Risiko shows ".." in place of a number; Aktion keeps the field's own points, in yellow on
    // blue.
    case PW::Risiko: return Punktanzeige{QStringLiteral(".."), RGB(255, 0, 0), WEISS};
    case PW::Aktion: return Punktanzeige{eigene, RGB(0, 0, 255), RGB(255, 255, 0)};
    default: return std::nullopt;
    }
}

std::optional<int> GrenzeErreicht(const QString& code, const std::array<int, PW::ARTEN + 1>& anzahl,
                                  const PW::Regeln& r)
{
    // Limits are checked only when RegelMaxSpezial is 1.
    if (r.RegelMaxSpezial != 1) return std::nullopt;
    const int i = PW::SpezialIndex(code);
    if (i < 0) return std::nullopt;
    const int erlaubt = r.Felder(i);
    // anzahl holds the count before this field is placed: with 2 Joker allowed and 2 already
    // placed, the result is 2; with 1 placed, it is nullopt.
    if (anzahl[i] >= erlaubt) return erlaubt;
    return std::nullopt;
}

QString GrenzText(const QString& code, int erlaubt)
{
    // Indexed by PW::SpezialIndex, so the order of these endings is tied to the order of those
    // indices; fromUtf8 keeps the umlaut.
    static const char* const endung[PW::ARTEN] = {
        " Aktionsfeldern wurde bereits erreicht !", " Ereignisfeldern wurde bereits erreicht !",
        " Glücksfeldern wurde bereits erreicht !", " Jokern wurde bereits erreicht !",
        " Risikofeldern wurde bereits erreicht !"};
    const int i = PW::SpezialIndex(code);
    if (i < 0) return {};
    // Joker with 2 allowed gives "…Die maximale Anzahl von 2 Jokern wurde bereits erreicht !".
    return QStringLiteral("Wir wollten uns an die Spielregeln halten -\r\nDie maximale Anzahl von ")
        + QString::number(erlaubt) + QString::fromUtf8(endung[i]);
}

QString SpezialTip(const PW::Regeln& r)
{
    const QString nl = QStringLiteral("\r\n");
    // Lists the counts in the order Joker, Glück, Risiko, Aktion (as "Aufgaben") and Ereignis, and
    // ends with a trailing CRLF.
    return QStringLiteral("Spezialfeld mit Linksklick auswählen") + nl + nl
        + QStringLiteral("mögliche Anzahl von Spezialfeldern :") + nl
        + QStringLiteral("- ") + QString::number(r.FelderJoker) + QStringLiteral(" Jokerfelder") + nl
        + QStringLiteral("- ") + QString::number(r.FelderGlueck) + QStringLiteral(" Glücksfragen") + nl
        + QStringLiteral("- ") + QString::number(r.FelderRisiko) + QStringLiteral(" Risikofragen") + nl
        + QStringLiteral("- ") + QString::number(r.FelderAktion) + QStringLiteral(" Aufgaben") + nl
        + QStringLiteral("- ") + QString::number(r.FelderEreignis) + QStringLiteral(" Ereignisfelder") + nl;
}

} // namespace BRETT
