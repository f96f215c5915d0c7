/*
 * Rounds the printer's fractional page metrics to whole millimetres and derives the millimetre
 * layout of the printed quiz and test forms. All rounding goes through rundeGerade, which sends
 * halves to the even neighbour. The layout routines subtract the printer's left and top margins
 * from fixed distances measured from the paper edge to get printer coordinates. They then divide
 * the form's fixed width and height among columns, rows and gaps.
 */
#include "core/drucklayout.h"
#include <cmath>

namespace DRUCK {

namespace {
// Examples: 2.5 gives 2, 3.5 gives 4, 2.6 gives 3, and -2.5 gives -2 (floor -3, rest 0.5, -3 is
// odd).
long rundeGerade(double v)
{
    // Halves go to the even neighbour, whatever rounding mode the process is in.
    const double unten = std::floor(v);
    const double rest = v - unten;
    double r;
    if (rest > 0.5) r = unten + 1;
    else if (rest < 0.5) r = unten;
    else r = std::fmod(unten, 2.0) == 0 ? unten : unten + 1;
    return static_cast<long>(r);
}
} // namespace

Seitenmasse SeitenmasseRunden(double papierBreite, double papierHoehe, double versatzLinks,
                              double versatzOben, double druckBreite, double druckHoehe)
{
    Seitenmasse m;
    m.PapierBreite = rundeGerade(papierBreite);
    m.PapierHoehe = rundeGerade(papierHoehe);
    m.DruckerRandLinks = rundeGerade(versatzLinks);
    m.DruckerRandOben = rundeGerade(versatzOben);
    // Built from the already rounded paper width and offset: 210.2, 4.5 and a printable width of
    // 200.6 give 210, 4 (the half goes to even) and round(206 - 200.6) = 5.
    m.DruckerRandRechts = rundeGerade(double(m.PapierBreite - m.DruckerRandLinks) - druckBreite);
    m.DruckerRandUnten = rundeGerade(double(m.PapierHoehe - m.DruckerRandOben) - druckHoehe);
    return m;
}

bool PapierformatBekannt(const QString& papierformat)
{
    return papierformat == QLatin1String("A5 quer") || papierformat == QLatin1String("A4 quer");
}

DruckLayout DruckLayoutBerechnen(const QString& papierformat, float feldAbstand, long randLinks,
                                 long randOben)
{
    DruckLayout l;
    const bool a5 = papierformat == QLatin1String("A5 quer");
    // The form covers 198 x 122 mm on "A5 quer" and 277 x 175 mm on "A4 quer".
    float formBreite, formHoehe;
    if (a5) {
        // Most A5 measures are the A4 ones times 0.7 (8.5 to 5.95, 12 to 8.4, 9 to 6.3, 3 to 2.1).
        l.Massfaktor = 0.7f;
        // The form starts 6 mm (A5) or 10 mm (A4) from the paper's left edge; less the printer's
        // margin, this is its printer X.
        l.DruckLinks = float(6 - randLinks);
        l.DruckOben = float(20 - randOben);
        l.DruckLueckeX = 0.7f * feldAbstand;
        l.DruckKopfLuecke = 2.1f;
        l.DruckEinzugX = 5.95f;
        l.DruckEinzugFrage = 0.875f;
        l.DruckEinzugAntwort = 0.875f;
        l.DruckKopfHoehe = 8.4f;
        l.DruckWissenHoehe = 6.3f;
        l.DruckRahmenEinzug = 0.35f;
        l.StiftRahmen = 7;
        l.StiftKopf = 9;
        formBreite = 198;
        formHoehe = 122;
    } else {
        l.Massfaktor = 1;
        l.DruckLinks = float(10 - randLinks);
        l.DruckOben = float(25 - randOben);
        l.DruckLueckeX = feldAbstand;
        l.DruckKopfLuecke = 3;
        l.DruckEinzugX = 8.5f;
        l.DruckEinzugFrage = 1.5f;
        l.DruckEinzugAntwort = 1.5f;
        l.DruckKopfHoehe = 12;
        l.DruckWissenHoehe = 9;
        l.DruckRahmenEinzug = 1;
        l.StiftRahmen = 9;
        l.StiftKopf = 11;
        formBreite = 277;
        formHoehe = 175;
    }
    const float g = l.DruckLueckeX;
    l.DruckLueckeY = g;
    // Six columns and five gaps fill the width: A4 with spacing 2 gives (277 - 10) / 6 = 44.5.
    l.DruckTextBreite = (formBreite - 5 * g) / 6;
    // Five rows and five gaps share the height left below DruckKopfHoehe, DruckKopfLuecke and
    // DruckWissenHoehe: A4 with spacing 2 gives (175 - 12 - 3 - 9 - 10) / 5 = 28.2, split into
    // 18.33 for the question and 9.87 for the answer.
    const float q = (formHoehe - l.DruckKopfHoehe - l.DruckKopfLuecke - l.DruckWissenHoehe - 5 * g) / 5;
    l.DruckFrageHoehe = (a5 ? 0.7f : 0.65f) * q;
    l.DruckAntwortHoehe = (a5 ? 0.3f : 0.35f) * q;

    // Wider spacing shrinks the type: spacing 2 on A4 gives 1 - 2/50 = 0.96.
    l.Schriftfaktor = l.Massfaktor - feldAbstand / 50;
    l.DruckSpaltenAbstand = l.DruckTextBreite + l.DruckLueckeX;
    l.DruckZeilenAbstand = l.DruckFrageHoehe + l.DruckAntwortHoehe + l.DruckLueckeY;
    l.DruckFolgeEinzug = 1;
    l.DruckPunkteSpalte = 7 * l.Schriftfaktor;
    l.UmbruchBreite = l.DruckTextBreite - l.DruckEinzugX - 2;
    return l;
}

TestLayout TestLayoutBerechnen(long randLinks, long randOben, int zeilen)
{
    TestLayout t;
    t.FormularLinks = float(15 - randLinks);
    t.FormularOben = float(10 - randOben);
    t.FragenOben = t.FormularOben + 36;
    t.FormularUnten = t.FormularOben + 277;
    // At least one row, so the division below never divides by zero.
    t.Zeilen = zeilen < 1 ? 1 : zeilen;
    // 265 is a fixed printer Y: the rows share the space from FragenOben down to it.
    t.FormularFrageHoehe = (265 - t.FragenOben) / t.Zeilen - 3;
    // With randOben 5 and 10 rows: FragenOben is 41, the row height is (265 - 41) / 10 - 3 = 19.4,
    // and the pitch is 22.4.
    t.FormularZeilenAbstand = t.FormularFrageHoehe + 3;
    return t;
}

} // namespace DRUCK
