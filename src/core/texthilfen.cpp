/*
 * Formats and parses numbers and blank-trimmed text for captions. Str puts a blank or a minus
 * before a number, Val reads a decimal, exponent, hex or octal number from the start of a text,
 * and CInt rounds half to even into 16 bits. TextKuerzen trims a text, cuts out its middle and
 * stores the result in the shell state.
 */
#include "core/texthilfen.h"
#include "core/zustand.h"
#include <cmath>
#include <limits>

namespace PW {

QString Str(long long n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString Str(double x)
{
    if (std::isnan(x)) return QStringLiteral(" NaN");
    QString s = QString::number(std::fabs(x), 'g', 7);
    // Plain notation for the magnitudes the program meets; no zero before the point.
    if (!s.contains(QLatin1Char('e'))) {
        // Strips the zero of "0.5" to give ".5"; exponent forms are only upper-cased, as in
        // "1E+10".
        if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
    } else {
        s = s.toUpper();
    }
    // A negative value whose magnitude prints as "0", such as -0.0, gets the blank instead of a
    // minus.
    return (x < 0 && s != QLatin1String("0") ? QStringLiteral("-") : QStringLiteral(" ")) + s;
}

QString LTrim(const QString& t)
{
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char(' ')) ++i;
    return t.mid(i);
}

QString RTrim(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' ')) --n;
    return t.left(n);
}

QString Trim(const QString& t) { return LTrim(RTrim(t)); }

double Val(const QString& t)
{
    // Whitespace of these three kinds is ignored wherever it stands.
    QString s;
    s.reserve(t.size());
    for (QChar c : t)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) s.append(c);

    qsizetype i = 0;
    auto at = [&](qsizetype k) { return k < s.size() ? s.at(k) : QChar(); };

    if (at(0) == QLatin1Char('&')) {
        const QChar art = at(1).toUpper();
        int basis = art == QLatin1Char('H') ? 16 : art == QLatin1Char('O') ? 8 : 0;
        if (basis == 0) return 0;
        i = 2;
        long long v = 0;
        while (i < s.size()) {
            const char16_t c = at(i).toUpper().unicode();
            int d = -1;
            if (c >= u'0' && c <= u'9') d = c - u'0';
            else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
            if (d < 0 || d >= basis) break;
            v = v * basis + d;
            ++i;
            // Reading stops once the value passes 32 bits, so a longer run of digits cannot
            // overflow v.
            if (v > 0xFFFFFFFFLL) break;
        }
        // Short values wrap as 16-bit numbers (&HFFFF is -1), longer ones as 32-bit numbers.
        if (v <= 0xFFFF && v > 0x7FFF) v -= 0x10000;
        else if (v <= 0xFFFFFFFFLL && v > 0x7FFFFFFFLL) v -= 0x100000000LL;
        return double(v);
    }

    QString zahl;
    if (at(i) == QLatin1Char('+') || at(i) == QLatin1Char('-')) zahl.append(at(i++));
    bool ziffern = false;
    while (at(i).isDigit() && at(i).unicode() < 128) { zahl.append(at(i++)); ziffern = true; }
    if (at(i) == QLatin1Char('.')) {
        zahl.append(at(i++));
        while (at(i).isDigit() && at(i).unicode() < 128) { zahl.append(at(i++)); ziffern = true; }
    }
    if (!ziffern) return 0;
    const QChar e = at(i).toUpper();
    // A "D" exponent is rewritten as "e", and the exponent is kept only when digits follow:
    // "1.5D3" gives 1500 and "2E" gives 2.
    if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
        qsizetype k = i + 1;
        QString exp = QStringLiteral("e");
        if (at(k) == QLatin1Char('+') || at(k) == QLatin1Char('-')) exp.append(at(k++));
        bool expZiffern = false;
        while (at(k).isDigit() && at(k).unicode() < 128) { exp.append(at(k++)); expZiffern = true; }
        if (expZiffern) zahl.append(exp);
    }
    bool ok = false;
    const double v = zahl.toDouble(&ok);
    return ok ? v : 0.0;
}

double RundeGerade(double x) { return std::nearbyint(x); }

bool CInt(double x, int& ergebnis)
{
    if (std::isnan(x)) return false;
    const double r = RundeGerade(x);
    // The range is checked after rounding: 32767.5 rounds to the even 32768 and fails.
    if (r < -32768.0 || r > 32767.0) return false;
    ergebnis = static_cast<int>(r);
    return true;
}

int CInt(double x)
{
    int v = 0;
    if (CInt(x, v)) return v;
    // Out of range, the sign picks the bound; NaN, which the checked form refuses, gives 0.
    return std::isnan(x) ? 0 : (x < 0 ? -32768 : 32767);
}

} // namespace PW

namespace PFIFFW {

QString TextKuerzen(QString& Text, double& n)
{
    Text = PW::Trim(Text);
    // A fractional n is raised by a whole 1, not rounded up: 4.5 becomes 5.5.
    if (n != std::floor(n)) n += 1;
    QString ergebnis = Text;
    if (double(Text.size()) >= n) {
        // A count below 2 would ask for a negative number of characters; keep none instead.
        const qsizetype k = std::max<qsizetype>(0, qsizetype(PW::RundeGerade(n / 2)) - 1);
        ergebnis = Text.left(k) + QStringLiteral("..") + Text.right(k);
    }
    PW::shell().Zwischentext = ergebnis;
    return ergebnis;
}

} // namespace PFIFFW
