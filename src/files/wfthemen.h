#pragma once
// The handbook topic list "\WISSEN\WF\W_WF.TXT": a heading item and twenty topics, which
// the test editor offers as the subjects of a test.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace DATEI {

// Reads the handbook topics into Unterthemenliste(1..20). A file that is missing or holds
// fewer than 21 items changes nothing in the list and is reported with a notice.
void Laden_WFThemen();

// Reads the same handbook topics into Wissensliste(1..20), where the quiz editor offers them
// as area names. A file that is missing or too short changes nothing in the list and is
// reported with a notice.
void Laden_WFThemenliste();

// The first `anzahl` items of a list file (Windows-1252 bytes, one or more items per line,
// separated by commas; quoted items may hold commas). Nothing when the file holds fewer.
std::optional<QStringList> WFListenItems(const QByteArray& bytes, int anzahl);

} // namespace DATEI
