#include "files/wfthemen.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "shell/meldungen.h"
#include <QDir>
#include <QFile>

namespace DATEI {

namespace {

// Windows-1252: Latin-1 except 0x80..0x9F.
QString ausAnsi(const QByteArray& b)
{
    static const char16_t tabelle[32] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    QString s;
    s.reserve(b.size());
    for (char c : b) {
        const auto u = static_cast<unsigned char>(c);
        s += (u >= 0x80 && u <= 0x9F) ? QChar(tabelle[u - 0x80]) : QChar(u);
    }
    return s;
}

bool zeilenende(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

} // namespace

std::optional<QStringList> WFListenItems(const QByteArray& bytes, int anzahl)
{
    const QString t = ausAnsi(bytes);
    const int n = t.size();
    int i = 0;
    QStringList items;
    // After an item: one comma, or one line end (CR LF, CR or LF), is its delimiter.
    auto trenner = [&] {
        if (i < n && t[i] == QLatin1Char(',')) { ++i; return; }
        if (i < n && t[i] == QLatin1Char('\r')) { ++i; if (i < n && t[i] == QLatin1Char('\n')) ++i; return; }
        if (i < n && t[i] == QLatin1Char('\n')) ++i;
    };
    while (items.size() < anzahl) {
        if (i >= n) return std::nullopt;   // no item left
        while (i < n && t[i] == QLatin1Char(' ')) ++i;
        QString wert;
        if (i < n && t[i] == QLatin1Char('"')) {
            const int ende = t.indexOf(QLatin1Char('"'), i + 1);
            if (ende < 0) { wert = t.mid(i + 1); i = n; }
            else {
                wert = t.mid(i + 1, ende - i - 1);
                i = ende + 1;
                // whatever follows the closing quote up to the delimiter is dropped
                while (i < n && t[i] != QLatin1Char(',') && !zeilenende(t[i])) ++i;
            }
        } else {
            const int anfang = i;
            while (i < n && t[i] != QLatin1Char(',') && !zeilenende(t[i])) ++i;
            wert = t.mid(anfang, i - anfang);
        }
        items << wert;
        trenner();
    }
    return items;
}

namespace {

// The 20 handbook topics after the heading item, or nothing (a notice told the user why).
std::optional<QStringList> handbuchThemen(const QString& wen)
{
    std::optional<QStringList> items;
    QFile f(PW::Pfad(QStringLiteral("\\WISSEN\\WF\\W_WF.TXT")));
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.readAll();
        if (f.error() == QFileDevice::NoError) items = WFListenItems(bytes, 21);
        f.close();
    }
    if (!items) {
        const QString ordner = QDir::toNativeSeparators(PW::Pfad(QStringLiteral("\\WISSEN")));
        SHELL::Meldung(0, 5,
                       QStringLiteral("Ich habe Probleme mit den Unterthemen zu") + wen
                           + QStringLiteral(" !\r\n\n( Wahrscheinlich fehlt die entsprechende Datei\r\nim Ordner [ ")
                           + ordner + QStringLiteral(" ] )"),
                       1, QStringLiteral("Ich sehe nach !"));
    }
    return items;
}

} // namespace

void Laden_WFThemen()
{
    const auto items = handbuchThemen(QStringLiteral("  [ WF ]"));
    if (!items) return;
    auto& liste = PW::datei().Unterthemenliste;
    for (int k = 1; k <= 20; ++k) liste[k] = items->at(k);
}

void Laden_WFThemenliste()
{
    const auto items = handbuchThemen(QStringLiteral(" Wegfibel"));
    if (!items) return;
    auto& liste = PW::datei().Wissensliste;
    for (int k = 1; k <= 20; ++k) liste[k] = items->at(k);
}

} // namespace DATEI
