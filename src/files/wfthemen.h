#pragma once
// The handbook topic list "\WISSEN\WF\W_WF.TXT": a heading item and twenty topics, which
// the test editor offers as the subjects of a test and the quiz editor, with the handbook
// toggle on, as its area names.
namespace DATEI {

// Reads the handbook topics into Unterthemenliste(1..20), as far as the file goes; the
// entries after the last topic read are emptied. A file that is missing, holds fewer than
// 21 items or a damaged one is reported with a notice.
void Laden_WFThemen();

// Reads the same handbook topics into Wissensliste(1..20), where the quiz editor offers them
// as area names; as far as the file goes, and with a notice, like Laden_WFThemen.
void Laden_WFThemenliste();

} // namespace DATEI
