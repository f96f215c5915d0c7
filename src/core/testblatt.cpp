/*
 * Reads, rounds, steps and totals the captions of the test sheet's points column. Wert pulls the
 * leading number from a caption and Ganzzahl rounds it into 16 bits. Hoch, Runter and Summe build
 * on both, and Zahltext writes their results back as captions.
 */
#include "core/testblatt.h"
#include <cmath>
#include <limits>

namespace TESTBLATT {

double Wert(const QString& caption)
{
    // Leading number: blanks anywhere before and inside it are skipped, an optional sign,
    // digits, and a fraction after ".". Anything else ends the number.
    QString ziffern;
    int i = 0;
    const int n = caption.size();
    auto blanks = [&] { while (i < n && (caption[i] == QLatin1Char(' ') || caption[i] == QLatin1Char('\t'))) ++i; };
    blanks();
    if (i < n && (caption[i] == QLatin1Char('-') || caption[i] == QLatin1Char('+'))) {
        if (caption[i] == QLatin1Char('-')) ziffern += QLatin1Char('-');
        ++i;
    }
    bool punkt = false;
    for (; i < n; ++i) {
        const QChar c = caption[i];
        // Blanks inside the number are skipped as well, so "1 2" reads as 12; a second "." ends
        // the number, so "1.2.3" gives 1.2.
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) continue;
        if (c.isDigit() && c.unicode() < 128) ziffern += c;
        else if (c == QLatin1Char('.') && !punkt) { punkt = true; ziffern += c; }
        else break;
    }
    bool ok = false;
    const double w = ziffern.toDouble(&ok);
    // An empty or sign-only digit text fails to convert and gives 0.
    return ok ? w : 0.0;
}

int Ganzzahl(double wert)
{
    const double r = std::nearbyint(wert);   // default rounding: halves to even
    if (r > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
    if (r < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
    return static_cast<int>(r);
}

int Punkte(const QString& caption) { return Ganzzahl(Wert(caption)); }

QString Zahltext(double wert)
{
    // Whole values below 1e15 go through qint64, so 21 prints as "21" and never in exponent form.
    if (wert == std::floor(wert) && std::fabs(wert) < 1e15) return QString::number(static_cast<qint64>(wert));
    return QString::number(wert, 'g', 15);
}

QString Hoch(const QString& caption)
{
    const QString t = Zahltext(Wert(caption) + 1);
    // The step is taken first and checked afterwards: a value above PunkteMax wraps to PunkteMin,
    // and an empty caption reads as 0 and gives "1".
    return Wert(t) > PunkteMax ? QString::number(PunkteMin) : t;
}

QString Runter(const QString& caption)
{
    const QString t = Zahltext(Wert(caption) - 1);
    return Wert(t) < PunkteMin ? QString::number(PunkteMax) : t;
}

int Summe(const std::array<QString, 11>& captions)
{
    int gesamt = 0;
    // Rounding each partial sum differs from rounding the total: the captions "0.5" and "0.5" give
    // Ganzzahl(0.5) = 0 twice, so the total is 0 rather than 1.
    for (int r = 1; r <= 10; ++r) gesamt = Ganzzahl(gesamt + Wert(captions[r]));
    return gesamt;
}

QString PunktkontrolleText(int gesamt)
{
    return QStringLiteral(" Gesamtpunkte : ") + QString::number(gesamt);
}

QString GesamtpunkteText(int gesamt)
{
    return QStringLiteral(" Punkte :           / ") + QString::number(gesamt);
}

} // namespace TESTBLATT
