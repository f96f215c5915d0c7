#pragma once
// The handbook topic list "\WISSEN\WF\W_WF.TXT": a heading item and twenty topics, which
// the test editor offers as the subjects of a test and the quiz editor, with the handbook
// toggle on, as its area names.
namespace DATEI {

// Reads the handbook topics into Unterthemenliste(1..20). A file that is missing or holds
// fewer than 21 items changes nothing in the list and is reported with a notice.
void Laden_WFThemen();

// Reads the same handbook topics into Wissensliste(1..20), where the quiz editor offers them
// as area names. A file that is missing or too short changes nothing in the list and is
// reported with a notice.
void Laden_WFThemenliste();

} // namespace DATEI
