#pragma once
// The open test form lives twice: in the test tables and in the test editor's controls.
// These procedures copy between the two, empty and colour the editor's rows, start a new
// test form and put the main window into test mode. Each opens the test editor when it is
// closed.

namespace PFIFFW {

void WFFragenZeigen();      // WFFrage(1..10) into the question boxes
void WFAntwortenZeigen();   // WFAntwort(1..10) into the answer boxes
void WFPunkteZeigen();      // WFPunkte(1..10) into the point captions, with the total
void WFFragenLoeschen();    // empties the question boxes; the tables keep their texts
void WFAntwortenLoeschen(); // empties the answer boxes; the tables keep their texts
void WFPunkteLoeschen();    // empties the point captions; the total follows
void WFFormularMerken();    // the editor's subject and all ten rows into the tables
void FormularMerken(bool Quiz);   // the quiz editor (Quiz) or the test editor into the tables
void WFFeldMerken();        // row FeldNr (1..10) of the editor into the tables
void WFFelderFaerben();     // rows with a question white, the others button face
void NeuesTestformular();   // asks, offers to save, and opens an empty test editor
void TestModusZeigen();     // main window in test mode

} // namespace PFIFFW
