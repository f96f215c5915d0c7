#pragma once
// Text and number helpers with the behaviour the program's captions, files and layouts
// were written against: Str gives a leading blank for numbers of 0 or more, Trim removes
// blanks only (never tabs or line breaks), Val reads the number at the start of a text,
// and whole-number conversion rounds halves to the even neighbour.
#include <QString>

namespace PW {

// " 5", "-3", " 0"; for fractions " 2.5", " .5", "-.25" (no zero before the point,
// "." as decimal point, up to 7 significant digits as for single-precision values).
QString Str(long long n);
inline QString Str(int n) { return Str(static_cast<long long>(n)); }
QString Str(double x);

// The text without leading and/or trailing blanks (U+0020 only).
QString Trim(const QString& t);
QString LTrim(const QString& t);
QString RTrim(const QString& t);

// The number at the start of a text: blanks, tabs and line feeds are skipped anywhere,
// then an optional sign, digits, one decimal point and an exponent (E or D) are read up
// to the first character that does not fit; "&H" and "&O" read hexadecimal and octal.
// A text without a number gives 0.
double Val(const QString& t);

// Rounds to the nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RundeGerade(double x);

// Whole number of a value as a 16-bit integer, rounded half to even. Returns false
// (overflow) when the rounded value lies outside -32768..32767; `ergebnis` is then untouched.
bool CInt(double x, int& ergebnis);
// The same, for values known to fit; out-of-range values are clamped.
int CInt(double x);

} // namespace PW

namespace PFIFFW {

// Shortens a text to about n characters by cutting out its middle: the text is trimmed
// (written back), a fractional n is raised by 1 (written back), and a text at least n
// characters long becomes its first h-1 characters, "..", and its last h-1 characters,
// with h = n/2 rounded half to even. The result is also left in Zwischentext.
QString TextKuerzen(QString& Text, double& n);
inline QString TextKuerzen(const QString& Text, double n)
{
    QString t = Text;
    double m = n;
    return TextKuerzen(t, m);
}

} // namespace PFIFFW
