#pragma once
// Millimetre measures of the printed quiz form and test form, and the rounding of the
// printer's page metrics. Printer coordinates: origin at the top left corner of the
// printable area, X to the right, Y downwards.
#include <QString>

namespace DRUCK {

// Page metrics in whole millimetres.
struct Seitenmasse {
    long PapierBreite = 0, PapierHoehe = 0;
    long DruckerRandLinks = 0, DruckerRandOben = 0, DruckerRandRechts = 0, DruckerRandUnten = 0;
    bool operator==(const Seitenmasse&) const = default;
};

// From the paper size, the offset of the printable area from the paper's left and top
// edges, and the size of the printable area (all in millimetres, fractional). Each value is
// rounded by itself, halves to the even neighbour; the right and bottom margins are the
// rounded paper size less the rounded offset less the printable size, rounded last.
Seitenmasse SeitenmasseRunden(double papierBreite, double papierHoehe, double versatzLinks,
                              double versatzOben, double druckBreite, double druckHoehe);

// Layout of the printed quiz form for one paper setting.
struct DruckLayout {
    float Massfaktor = 0;
    float DruckLinks = 0, DruckOben = 0;
    float DruckLueckeX = 0, DruckLueckeY = 0;
    float DruckKopfLuecke = 0;
    float DruckEinzugX = 0, DruckEinzugFrage = 0, DruckEinzugAntwort = 0;
    float DruckTextBreite = 0;
    float DruckKopfHoehe = 0, DruckWissenHoehe = 0;
    float DruckFrageHoehe = 0, DruckAntwortHoehe = 0;
    float DruckRahmenEinzug = 0;
    int StiftDuenn = 1, StiftFeld = 5, StiftRahmen = 0, StiftKopf = 0;   // printer dots
    float Schriftfaktor = 0;
    float DruckSpaltenAbstand = 0, DruckZeilenAbstand = 0;
    float DruckFolgeEinzug = 0;
    float DruckPunkteSpalte = 0;
    float UmbruchBreite = 0;
};

// true for the two paper settings the quiz print knows ("A5 quer", "A4 quer", exact).
bool PapierformatBekannt(const QString& papierformat);

// The layout for "A5 quer" or "A4 quer" with the field spacing and the printer's left and
// top margins. An unknown setting gives the "A4 quer" values; callers refuse it first.
DruckLayout DruckLayoutBerechnen(const QString& papierformat, float feldAbstand, long randLinks,
                                 long randOben);

// Layout of the printed test form with `zeilen` rows (at least 1).
struct TestLayout {
    float FormularLinks = 0, FormularOben = 0;
    float NummernBreite = 8, FormularLuecke = 3;
    float UmbruchBreite = 166;
    float FormularBreite = 185;
    float FragenOben = 0, FormularUnten = 0;
    int Zeilen = 1;
    float FormularFrageHoehe = 0, FormularZeilenAbstand = 0;
    // Top of row z (from 0).
    float ZeileOben(int z) const { return FragenOben + z * FormularZeilenAbstand; }
};

TestLayout TestLayoutBerechnen(long randLinks, long randOben, int zeilen);

} // namespace DRUCK
