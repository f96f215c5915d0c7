/*
 * Turns the presets dialog's decisions into plain values. It scales the per-kind presets to the
 * current board, steps spin values, and copies between the scalar fields of PW::Regeln and their
 * per-kind arrays. It also keeps the Cancel snapshot, gives the tool bar state for each page and
 * decides what the four count buttons do. Each count button function returns a Zaehlschritt, built
 * by the helpers below, that carries the kind of action, any notice or question text and the new
 * count; the caller carries it out.
 */
#include "core/vorgaben.h"
#include "core/texthilfen.h"

namespace VORGABEN {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString LF = QStringLiteral("\n");
const QString EINHALTEN = QStringLiteral("Da Du die Spielregeln einhalten willst, muß ich");
const QString VERSTAENDNIS = QStringLiteral("Dafür habe ich vollstes Verständnis.");
const QString NACHTRAGEN = QStringLiteral("Dann trage ich es in der Spielregel noch schnell nach.");

// Limit notice for a count already at its end: number 23 with the VERSTAENDNIS button text.
Zaehlschritt grenze(const QString& text)
{
    Zaehlschritt s;
    s.art = Zaehlschritt::Grenze;
    s.text = text;
    s.nr = 23;
    s.knopf = VERSTAENDNIS;
    return s;
}

// Refusal used when the rule switch passed to a minus button is 0: the count stays, and notice
// number 22 shows the NACHTRAGEN button text.
Zaehlschritt keinLoeschen(const QString& was)
{
    Zaehlschritt s;
    s.art = Zaehlschritt::KeinLoeschen;
    s.text = QStringLiteral("Ich lösche keine ") + was + QStringLiteral(",") + LF
        + QStringLiteral("weil es in der Spielregel nicht gefordert ist!");
    s.nr = 22;
    s.knopf = NACHTRAGEN;
    return s;
}

// The question text is the line naming the new count, the EINHALTEN line and then what OK clears,
// joined by `umbruch`, which is CRLF unless a caller passes LF.
Zaehlschritt frage(const QString& titel, const QString& erste, const QString& letzte, int neu,
                   const QString& umbruch = CRLF)
{
    Zaehlschritt s;
    s.art = Zaehlschritt::Frage;
    s.titel = titel;
    s.text = erste + umbruch + EINHALTEN + umbruch + letzte;
    s.neu = neu;
    return s;
}

Zaehlschritt direkt(int neu)
{
    Zaehlschritt s;
    s.art = Zaehlschritt::Direkt;
    s.neu = neu;
    return s;
}

Zaehlschritt nurAnzeigen()
{
    Zaehlschritt s;
    s.art = Zaehlschritt::NurAnzeigen;
    return s;
}

const QString FRAGEN_TITEL = QStringLiteral("Fragen pro Wissensgebiet");
const QString WISSEN_TITEL = QStringLiteral("Wissensgebiete");

QString fragenZeile(const char* zahl)
{
    return QStringLiteral("Ich soll ") + QLatin1String(zahl) + QStringLiteral(" Fragen pro Wissensgebiet anlegen.");
}

// The fields that OK clears with n questions per area, as the questions name them.
QString felderLoeschen(int n)
{
    switch (n) {
    case 1: return QStringLiteral("die Felder 1, 2, 4 und 5 jetzt löschen!");
    case 2: return QStringLiteral("die Felder 1, 3 und 5 jetzt löschen!");
    case 3: return QStringLiteral("die Felder 2 und 4 jetzt löschen!");
    case 4: return QStringLiteral("die Felder 3 jetzt löschen!");
    default: return QStringLiteral("diesmal keine Felder löschen!");
    }
}

QString fragenAnlegen(int n)
{
    switch (n) {
    case 1: return QStringLiteral("Ich soll nur eine Frage pro Wissensgebiet anlegen.");
    case 2: return fragenZeile("zwei");
    case 3: return fragenZeile("drei");
    case 4: return fragenZeile("vier");
    default: return QStringLiteral("Ich soll fünf Fragen pro Wissensgebiet anlegen.");
    }
}

QString wissenAnlegen(int n)
{
    switch (n) {
    case 1: return QStringLiteral("Ich soll nur ein Wissensgebiet anlegen.");
    case 2: return QStringLiteral("Ich soll zwei Wissensgebiete anlegen.");
    case 3: return QStringLiteral("Ich soll drei Wissensgebiete anlegen.");
    case 4: return QStringLiteral("Ich soll vier Wissensgebiete anlegen.");
    case 5: return QStringLiteral("Ich soll fünf Wissensgebiete anlegen.");
    default: return QStringLiteral("Ich soll sechs Wissensgebiete anlegen.");
    }
}

QString wissenLoeschen(int n)
{
    // Only indices 2..6 are reached: WissenMinus, the only caller, handles n of 1, below 1 and
    // above 6 before asking, and names the area being removed, the current nth one.
    static const char* const ordnung[] = {"", "", "zweite", "dritte", "vierte", "fünfte", "sechste"};
    return QStringLiteral("das ") + QString::fromUtf8(ordnung[n]) + QStringLiteral(" Wissensgebiet jetzt löschen!");
}

} // namespace

// ---- Scaling -------------------------------------------------------------------------------

int FelderSkaliert(int FelderV, int FragenGesamt)
{
    // Example: FelderV 4 on a board of 18 questions is 4 / 30 × 18 = 2.4, rounded to 2.
    return static_cast<int>(PW::RundeGerade(double(FelderV) / 30.0 * double(FragenGesamt)));
}

std::optional<int> PunkteSkaliert(int PunkteV, int FragenProWissen)
{
    switch (FragenProWissen) {
    case 3:
    case 4:
    case 5: return PunkteV;
    // Example: 10 points with two questions per area become 10 / 5 × 4 = 8; with one question per
    // area the next case gives 10 / 5 × 3 = 6.
    case 2: return static_cast<int>(PW::RundeGerade(double(PunkteV) / 5.0 * 4.0));
    case 1: return static_cast<int>(PW::RundeGerade(double(PunkteV) / 5.0 * 3.0));
    default: return std::nullopt;
    }
}

QString FelderRahmenTitel(int FragenGesamt)
{
    return QStringLiteral(" Felder (bei ") + QString::number(FragenGesamt) + QStringLiteral(" Fragen) ");
}

std::optional<Skalierung> Skalieren(const PW::Regeln& r, int FragenGesamt, int FragenProWissen)
{
    // A count of 0 on either side means there is no board to scale to, so the caller gets nullopt.
    if (FragenGesamt == 0 || FragenProWissen == 0) return std::nullopt;
    Skalierung s;
    for (int k = 0; k < PW::ARTEN; ++k) s.felder[k] = FelderSkaliert(r.SpezialFelderV[k], FragenGesamt);
    // This is a probe: the optional holds a value for 1..5 questions per area whatever the points
    // are, so the 0 it holds here still tests true; for any other count `punkte` stays nullopt.
    if (PunkteSkaliert(0, FragenProWissen)) {
        std::array<int, PW::ARTEN> p{};
        for (int k = 0; k < PW::ARTEN; ++k) p[k] = *PunkteSkaliert(r.SpezialPunkteV[k], FragenProWissen);
        s.punkte = p;
    }
    s.rahmenTitel = FelderRahmenTitel(FragenGesamt);
    return s;
}

// ---- Spin steps ----------------------------------------------------------------------------

Schritt Hoch(int wert, int obenTest)
{
    // A step is refused only above obenTest, so a value at obenTest still steps once more, to
    // obenTest + 1, the limit itself.
    if (wert > obenTest) return {wert, true};
    return {wert + 1, false};
}

Schritt Runter(int wert)
{
    // At 0 a step down is refused, while 1 still steps to 0, so the values kept run from 0 up to
    // the limit.
    if (wert < 1) return {wert, true};
    return {wert - 1, false};
}

// ---- Working copies ------------------------------------------------------------------------

void ArbeitskopienFuellen(PW::Regeln& r)
{
    // Punkte(k) and Felder(k) give the scalar of kind k; Uebernehmen assigns through them, so they
    // return references.
    for (int k = 0; k < PW::ARTEN; ++k) r.SpezialPunkte[k] = r.Punkte(k);
    for (int k = 0; k < PW::ARTEN; ++k) r.SpezialFelder[k] = r.Felder(k);
}

void StandardkopienFuellen(PW::Regeln& r)
{
    // The list order Aktion, Ereignis, Glück, Joker, Risiko must match the PW kind indices that
    // Standardwerte_Sichern reads back; FelderEreignisV alone goes through toInt().
    r.SpezialPunkteV = {r.PunkteAktionV, r.PunkteEreignisV, r.PunkteGlueckV, r.PunkteJokerV, r.PunkteRisikoV};
    r.SpezialFelderV = {r.FelderAktionV, r.FelderEreignisV.toInt(), r.FelderGlueckV, r.FelderJokerV,
                        r.FelderRisikoV};
}

void Standardwerte_Sichern(PW::Regeln& r)
{
    r.PunkteAktionV = r.SpezialPunkteV[PW::Aktion];
    r.PunkteEreignisV = r.SpezialPunkteV[PW::Ereignis];
    r.PunkteGlueckV = r.SpezialPunkteV[PW::Glueck];
    r.PunkteJokerV = r.SpezialPunkteV[PW::Joker];
    r.PunkteRisikoV = r.SpezialPunkteV[PW::Risiko];
    r.FelderAktionV = r.SpezialFelderV[PW::Aktion];
    r.FelderEreignisV = r.SpezialFelderV[PW::Ereignis];
    r.FelderGlueckV = r.SpezialFelderV[PW::Glueck];
    r.FelderJokerV = r.SpezialFelderV[PW::Joker];
    r.FelderRisikoV = r.SpezialFelderV[PW::Risiko];
}

void Uebernehmen(PW::Regeln& r)
{
    for (int k = 0; k < PW::ARTEN; ++k) r.Punkte(k) = r.SpezialPunkte[k];
    for (int k = 0; k < PW::ARTEN; ++k) r.Felder(k) = r.SpezialFelder[k];
}

// ---- Cancel --------------------------------------------------------------------------------

Altwerte Merken(const PW::Formulare& f, const PW::Regeln& r)
{
    // Only the counts and the three rule switches are kept; FragenGesamt is rebuilt on restore
    // instead.
    return {f.FragenProWissen, f.AnzahlWissen, r.RegelMaxFelder, r.RegelMaxWissen, r.RegelMaxSpezial};
}

void Wiederherstellen(const Altwerte& a, PW::Formulare& f, PW::Regeln& r)
{
    f.FragenProWissen = a.FragenProWissen;
    f.AnzahlWissen = a.AnzahlWissen;
    r.RegelMaxFelder = a.RegelMaxFelder;
    r.RegelMaxWissen = a.RegelMaxWissen;
    r.RegelMaxSpezial = a.RegelMaxSpezial;
    // Recomputed from the restored counts, so it matches them even if the dialog changed it
    // meanwhile.
    f.FragenGesamt = f.AnzahlWissen * f.FragenProWissen;
}

// ---- Tool bar by page ----------------------------------------------------------------------

Schalterstand Schalter(int seite)
{
    switch (seite) {
    // Page 0 enables the preset buttons, cmdNull and the count panels; page 3 enables the
    // settings-file buttons, cmdNull, the count buttons and the panels; any other page turns
    // everything off.
    case 0: return {true, false, true, false, true};
    case 3: return {false, true, true, true, true};
    default: return {};
    }
}

// ---- Count buttons -------------------------------------------------------------------------

Zaehlschritt FragenMinus(int n, int RegelMaxFelder)
{
    // The minimum notice comes before the switch checks, so it shows whatever RegelMaxFelder is.
    if (n == 1)
        return grenze(QStringLiteral("Die Minimalanzahl der Fragen ist bereits erreicht.") + CRLF
                      + QStringLiteral("Ich kann leider nicht weniger!?"));
    if (n < 1) return {};
    if (RegelMaxFelder == 0) return keinLoeschen(QStringLiteral("Fragen"));
    // Only switch value 1 goes on to a step; any value other than 0 and 1 does nothing.
    if (RegelMaxFelder != 1) return {};
    if (n > 5) return direkt(n - 1);
    // Example for n 3: asks with "Ich soll zwei Fragen pro Wissensgebiet anlegen." and "die Felder
    // 1, 3 und 5 jetzt löschen!", and OK sets 2.
    return frage(FRAGEN_TITEL, fragenAnlegen(n - 1), felderLoeschen(n - 1), n - 1);
}

Zaehlschritt FragenPlus(int n)
{
    if (n == 5)
        return grenze(QStringLiteral("Die Maximalanzahl der Fragen ist bereits erreicht.") + CRLF
                      + QStringLiteral("Ich kann leider nicht mehr!?"));
    // The plus buttons take no rule switch: a count below the range steps straight up, and one
    // above it only refreshes the panel.
    if (n < 1) return direkt(n + 1);
    if (n > 5) return nurAnzeigen();
    // Going up to 5 asks with felderLoeschen(5), the line saying that no fields are cleared this
    // time.
    return frage(FRAGEN_TITEL, fragenAnlegen(n + 1), felderLoeschen(n + 1), n + 1);
}

Zaehlschritt WissenMinus(int n, int RegelMaxWissen)
{
    if (n == 1)
        return grenze(QStringLiteral("Die Minimalanzahl der Wissensgebiete ist bereits erreicht.") + CRLF
                      + QStringLiteral("Ich kann leider nicht weniger!?"));
    if (n < 1) return {};
    if (RegelMaxWissen == 0) return keinLoeschen(QStringLiteral("Wissensgebiete"));
    if (RegelMaxWissen != 1) return {};
    if (n > 6) return direkt(n - 1);
    // The last line names the area that goes, the current nth: for n 3 it asks to delete "das
    // dritte Wissensgebiet" and OK sets 2.
    return frage(WISSEN_TITEL, wissenAnlegen(n - 1), wissenLoeschen(n), n - 1);
}

Zaehlschritt WissenPlus(int n)
{
    if (n == 6)
        return grenze(QStringLiteral("Die Maximalanzahl von 6 Wissensgebieten ist bereits erreicht.") + CRLF
                      + QStringLiteral("Ich kann leider nicht mehr!?"));
    if (n < 1) return direkt(n + 1);
    if (n > 6) return nurAnzeigen();
    // Adding an area clears no fields, hence felderLoeschen(5); from a count of 1 the lines are
    // joined with LF instead of CRLF.
    return frage(WISSEN_TITEL, wissenAnlegen(n + 1), felderLoeschen(5), n + 1, n == 1 ? LF : CRLF);
}

// ---- Rule check boxes ----------------------------------------------------------------------

namespace {
QString begrenzt(const QString& was, int n)
{
    // Trim(Str(n)) drops the blank that Str puts before a non-negative number, so 3 gives "3".
    return QStringLiteral("Du hast die Anzahl der ") + was + QStringLiteral(" auf  [ ") + PW::Trim(PW::Str(n))
        + QStringLiteral(" ]  begrenzt.") + LF + QStringLiteral("Wenn Du die Spielregeln einhalten willst, muß ich")
        + CRLF + QStringLiteral("die restlichen Felder jetzt löschen!");
}
} // namespace

QString MaxFelderText(int FragenProWissen)
{
    return begrenzt(QStringLiteral("Fragen pro Wissensgebiet"), FragenProWissen);
}

QString MaxWissenText(int AnzahlWissen) { return begrenzt(QStringLiteral("Wissensgebiete"), AnzahlWissen); }

} // namespace VORGABEN
