#pragma once
// The test sheet: its fixed screen layout in twips and the rules of the points column
// (ring of 0..20 per row, the total and the captions that show it).
#include "core/grenzen.h"
#include <QString>
#include <array>

namespace TESTBLATT {

// ---- Layout of the test editor's sheet, in twips -----------------------------------------
constexpr int KopfHoehe = 375;
constexpr int KopfLuecke = 60;
constexpr int SpaltenLuecke = 60;
constexpr int WissenHoehe = 375;
constexpr int FrageHoehe = 465;
constexpr int TextBreite = 8325;
constexpr int PunkteBreite = 375;
constexpr int AntwortHoehe = 465;
constexpr int RandLinks = SpaltenLuecke;
constexpr int RandOben = KopfLuecke + KopfHoehe + KopfLuecke + WissenHoehe + KopfLuecke + 375 + KopfLuecke + 30;
constexpr int ZeilenAbstand = FrageHoehe + AntwortHoehe + KopfLuecke;
// number column, gap, text column, gap, points column
constexpr int Inhaltsbreite = 375 + SpaltenLuecke + TextBreite + SpaltenLuecke + PunkteBreite;
constexpr int BlattBreite = RandLinks + Inhaltsbreite + SpaltenLuecke + 90;
constexpr int BlattHoehe = 300 + RandOben + 10 * ZeilenAbstand + 30 + 435;

constexpr int KopfLinksBreite = 6600;                       // title, subject, name
constexpr int KopfRechtsLinks = SpaltenLuecke + KopfLinksBreite + SpaltenLuecke;
constexpr int KopfRechtsBreite = (Inhaltsbreite - KopfLinksBreite) - SpaltenLuecke;
constexpr int KopfZeile1 = KopfLuecke;
constexpr int KopfZeile2 = KopfLuecke + KopfHoehe + KopfLuecke;
constexpr int KopfZeile3 = KopfLuecke + KopfHoehe + KopfLuecke + WissenHoehe + KopfLuecke;
constexpr int TextLinks = RandLinks + PunkteBreite + SpaltenLuecke;
constexpr int PunkteLinks = RandLinks + PunkteBreite + SpaltenLuecke + TextBreite + SpaltenLuecke;
constexpr int FussOben = RandOben + 10 * ZeilenAbstand;
constexpr int FussBreite = 3000;                            // total and mark panels
constexpr int BewertetBreite = Inhaltsbreite - FussBreite - FussBreite - SpaltenLuecke - SpaltenLuecke;

// Top of row r (1..10): the question box and the points panel share it.
constexpr int ZeileOben(int r) { return RandOben + (r - 1) * ZeilenAbstand; }
// Top of the answer box of row r, directly under the question box.
constexpr int AntwortOben(int r) { return RandOben + FrageHoehe + (r - 1) * ZeilenAbstand; }
// Top of the spin button of row r, under the points panel.
constexpr int SpinOben(int r) { return RandOben + FrageHoehe + KopfLuecke + (r - 1) * ZeilenAbstand - 45; }

// ---- Points --------------------------------------------------------------------------------
constexpr int PunkteMin = 0;
constexpr int PunkteMax = GRENZEN::ZEILENPUNKTE_MAX;

// The numeric value of a points caption: its leading number (blanks ignored, "." as the
// decimal point); an empty caption or one without digits is 0.
double Wert(const QString& caption);
// The value rounded to a whole number, halves to the even neighbour, kept in 16 bits.
int Ganzzahl(double wert);
// Wert and Ganzzahl in one: what a points caption stores in the row's points.
int Punkte(const QString& caption);
// A number as the points column writes it: decimal, no blanks ("0" for 0).
QString Zahltext(double wert);

// One step up or down on the ring 0..20: above 20 turns into "0", below 0 into "20".
// An empty caption counts as 0, so up gives "1" and down gives "20".
QString Hoch(const QString& caption);
QString Runter(const QString& caption);

// The total of the ten row captions (entries 1..10; entry 0 is unused), rounded after
// each addition.
int Summe(const std::array<QString, 11>& captions);

// The captions that show the total.
QString PunktkontrolleText(int gesamt);   // " Gesamtpunkte : 20"
QString GesamtpunkteText(int gesamt);     // " Punkte :           / 20"

} // namespace TESTBLATT
