#include "files/fragenbank.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include <QFile>
#include <QStringList>

namespace DATEI {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused codes stay as
// their control characters.
const char16_t ansi80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString ansi(const char* p, qsizetype n)
{
    QString s;
    s.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        s.append(b >= 0x80 && b <= 0x9F ? QChar(ansi80[b - 0x80]) : QChar(char16_t(b)));
    }
    return s;
}

} // namespace

QStringList AnsiZeilen(const QByteArray& bytes)
{
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] != '\r') continue;
        zeilen << ansi(bytes.constData() + anfang, i - anfang);
        if (i + 1 < n && bytes[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < n) zeilen << ansi(bytes.constData() + anfang, n - anfang);
    return zeilen;
}

void Laden_Wissen()
{
    QFile f(PW::Pfad(QStringLiteral("\\WISSEN\\WISSEN.TXT")));
    if (!f.open(QIODevice::ReadOnly)) return;
    const QStringList zeilen = AnsiZeilen(f.readAll());
    auto& liste = PW::datei().Wissensliste;
    // Line 1 is the heading; lines 2..21 are the areas 1..20.
    for (int n = 1; n <= 20 && n < zeilen.size(); ++n) liste[n] = zeilen[n];
}

} // namespace DATEI
