#pragma once
// The question file (*.TXT) of the question-collection editor: a title line, then free text.
// Windows-1252, lines ended by CR LF; no magic, no sections, no quoting, so any text file
// reads as a question file. As written a file holds: title, CR LF, text, CR LF.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace FRAGENDATEI {

// A question file is read whole; larger files are refused (no collection gets near this).
constexpr qsizetype kMaxGroesse = 16 * 1024 * 1024;

struct Fragendaten {
    QString Laufname;   // the title line
    QString Notiztext;  // the text, lines joined by CR LF, no line end after the last one
};

// Reads a question file's bytes. A line ends at CR LF (a lone CR or LF, as other editors
// write them, ends it too; they come back as CR LF when written). The text is every line
// after the title, joined by CR LF; an old end-of-file mark (Ctrl-Z) at the very end is no
// part of it. An empty file gives 62 (nothing to read past the end)
// with an empty title and text; every other file gives 0.
int Lesen(QByteArrayView bytes, Fragendaten& d);

// The file's bytes: title, CR LF, text as held, CR LF. Characters outside the code page
// become '?'.
QByteArray Schreiben(const Fragendaten& d);

// A save name takes ".TXT" unless its last four characters already read ".TXT" in upper
// case: "Fragen" -> "Fragen.TXT", "Fragen.bak" -> "Fragen.bak.TXT", "fragen.txt" stays.
QString MitTxtEndung(const QString& Pfad);

// The text of an editor box (paragraphs as U+2029, line breaks as U+2028 or '\n') in the
// file's form with CR LF; and back: every CR LF, CR or LF becomes '\n'.
QString AusTextfeld(const QString& roh);
QString FuerTextfeld(const QString& text);

} // namespace FRAGENDATEI
