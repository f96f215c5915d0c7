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

// The bytes of a text file without the end-of-file mark (Ctrl-Z, 0x1A, once or more) that
// old DOS editors left at its very end: the mark is no part of the text, neither of its last
// value nor a line of its own.
QByteArrayView OhneEndemarke(QByteArrayView bytes);
// Bytes that can be text: no control codes other than tab, CR and LF (an old end-of-file
// mark at the very end is allowed).
bool IstText(QByteArrayView bytes);

// Bytes that a text editor saved as UTF-8: valid UTF-8 holding at least one multi-byte
// sequence (a byte-order mark is one). German text in Windows-1252 practically never is:
// an umlaut or sharp s there is a lone byte of 0xC0 or more, which UTF-8 never has alone.
bool IstUtf8(QByteArrayView bytes);
// The bytes of a text file as the program reads them, in Windows-1252: UTF-8 (see
// IstUtf8) is converted, without its byte-order mark, and every character the code page
// cannot hold becomes '?' at once, as typed text does, so that what is shown is what a
// save writes. Any other bytes come back as they are.
QByteArray AusDatei(QByteArrayView bytes);

} // namespace CP1252
