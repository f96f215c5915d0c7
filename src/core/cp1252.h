#pragma once
// Text files on disk are Windows-1252, one byte per character. Qt has no converter for it,
// so the 32 bytes 0x80–0x9F that differ from Latin-1 are mapped by our own table. The five
// bytes without a character there (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control code of
// the same number, so every byte reads back to the byte it was.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace CP1252 {

QString dekodieren(QByteArrayView bytes);
QChar zeichen(unsigned char byte);

// Characters outside the code page become '?'; *verlustfrei (when given) tells whether
// every character could be kept.
QByteArray kodieren(const QString& text, bool* verlustfrei = nullptr);

// Whether a character can stand in a text file of the program: a character of the code
// page other than the control codes below 0x20 and DEL, or a tab or line break (CR, LF, and
// the line and paragraph separators that text boxes hold for a line break).
bool speicherbar(QChar c);
// The text as its file will hold it: every character that cannot be stored becomes '?'
// (a character outside the basic plane, two QChars, one '?').
QString angleichen(const QString& text);

// Bytes that can be text: no control codes other than tab, CR and LF (an old end-of-file
// mark, Ctrl-Z, at the very end is allowed).
bool IstText(QByteArrayView bytes);

} // namespace CP1252
