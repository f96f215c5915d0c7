#pragma once
// The mini board of the main window: thirty squares picJoker(1..30) inside picSpezial,
// laid out like the quiz board (six columns of five).
namespace PFIFFW {

// Creates the squares as copies of picJoker(0), shows them in button face, places them
// and hides picJoker(0). Run once by the main window's load.
void MiniFeldAufbauen();
// Shows squares 1..30 in button face.
void MiniFeldZuruecksetzen();

} // namespace PFIFFW
