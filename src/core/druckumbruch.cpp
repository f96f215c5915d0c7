/*
 * Normalises line ends, strips what takes no room when printed, and wraps a text into Druckzeile
 * entries. Umbrechen walks the text once with a 1-based position k and a line buffer. It emits a
 * line whenever the buffer grows too wide or ends with CR LF.
 */
#include "core/druckumbruch.h"

namespace DRUCK {

QString ZeilenendenCRLF(const QString& text)
{
    QString t = text;
    // CR LF is handled first so that its CR does not become a second line end: "a\r\nb\rc" becomes
    // "a\nb\nc", then "a\r\nb\r\nc".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QChar(0x2029), QLatin1Char('\n'));
    t.replace(QChar(0x2028), QLatin1Char('\n'));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

QString OhneZeilenende(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

QString OhneRandLeerzeichen(const QString& text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text.at(a) == QLatin1Char(' ')) ++a;
    while (e > a && text.at(e - 1) == QLatin1Char(' ')) --e;
    return text.mid(a, e - a);
}

QList<Druckzeile> Umbrechen(const QString& text, double breite, const Textmass& mass,
                            const UmbruchPositionen& pos)
{
    static const QString crlf = QStringLiteral("\r\n");
    QList<Druckzeile> zeilen;
    QString druckText;
    qsizetype letztesLeerzeichen = 0;   // 1-based position in the text, 0: none in the line
    const qsizetype laenge = text.size();

    auto drucke = [&](Druckzeile::Art art, double x) {
        zeilen.append(Druckzeile{art, x, druckText});
        druckText.clear();
        letztesLeerzeichen = 0;
    };

    for (qsizetype k = 1; k <= laenge; ++k) {
        const QChar c = text.at(k - 1);
        druckText.append(c);
        if (c == QLatin1Char(' ')) letztesLeerzeichen = k;

        // Measured without CR and LF, so a pending break never makes a line too wide.
        if (mass(OhneZeilenende(druckText)) > breite) {
            if (letztesLeerzeichen != 0) {
                // Keeps the line up to and including its last blank and resumes after it: "ab cd"
                // overflowing at "d", with the blank at 3, prints "ab " and re-reads from "c".
                druckText.truncate(druckText.size() - (k - letztesLeerzeichen));
                k = letztesLeerzeichen;
            } else if (druckText.size() > 1) {
                // No blank to cut at: the overflowing character starts the next line.
                druckText.chop(1);
                k -= 1;
            }
            drucke(Druckzeile::Schnitt, pos.schnitt);
        }

        // A blanks-only line such as "  \r\n" trims to CR LF alone.
        if (OhneRandLeerzeichen(druckText) == crlf) {
            drucke(Druckzeile::LeerUmbruch, pos.leerUmbruch);
        } else if (druckText.endsWith(crlf)) {
            drucke(Druckzeile::Umbruch, pos.umbruch);
        }
    }

    // The rest is empty when the text ends with a break or is cut at its last character.
    if (pos.restDrucken) zeilen.append(Druckzeile{Druckzeile::Rest, pos.rest, druckText});
    return zeilen;
}

} // namespace DRUCK
