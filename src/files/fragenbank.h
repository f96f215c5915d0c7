#pragma once
// The question bank below the program folder (read only).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace DATEI {

// Reads the area list "\WISSEN\WISSEN.TXT": a heading line, then up to 20 area names into
// Wissensliste(1..20). Entries are overwritten in file order; a missing or short file stops
// the reading quietly and leaves the later entries as they were.
void Laden_Wissen();

// Splits Windows-1252 text into lines: a line ends at CR LF or a lone CR (a lone LF belongs
// to the line). A last line without line end counts; nothing after the last line end does.
QStringList AnsiZeilen(const QByteArray& bytes);

} // namespace DATEI
