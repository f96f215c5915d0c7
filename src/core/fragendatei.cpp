/*
 * Reads and writes the question file as a title line followed by free text, with zeile cutting one
 * line at a time for Lesen. The file keeps CR LF line ends, while the editor box holds '\n';
 * AusTextfeld and FuerTextfeld convert between the two forms.
 */
#include "core/fragendatei.h"
#include "core/cp1252.h"
#include "core/fehler.h"

namespace FRAGENDATEI {

namespace {
const QString kCRLF = QStringLiteral("\r\n");

// One line from pos on; pos moves behind its line end. False when nothing is left.
bool zeile(QByteArrayView b, qsizetype& pos, QByteArrayView& z)
{
    // After a final line end pos equals the size, so no empty trailing line is produced.
    if (pos >= b.size()) return false;
    qsizetype e = pos;
    while (e < b.size() && b[e] != '\r' && b[e] != '\n') ++e;
    z = b.sliced(pos, e - pos);
    if (e < b.size()) {
        // CR LF is consumed as one pair, and a lone CR or LF counts as one byte.
        if (b[e] == '\r' && e + 1 < b.size() && b[e + 1] == '\n') e += 2;
        else e += 1;
    }
    pos = e;
    return true;
}
} // namespace

int Lesen(QByteArrayView bytes, Fragendaten& d)
{
    bytes = CP1252::OhneEndemarke(bytes);
    // d is reset first, so an empty file leaves both title and text empty.
    d = Fragendaten();
    qsizetype pos = 0;
    QByteArrayView z;
    if (!zeile(bytes, pos, z)) return FEHLER::DateiendeUeberschritten;
    d.Laufname = CP1252::dekodieren(z);
    QString text;
    bool erste = true;
    while (zeile(bytes, pos, z)) {
        // Lines are joined without a final CR LF: "T\r\nA\r\nB\r\n" gives the text "A\r\nB".
        if (!erste) text += kCRLF;
        text += CP1252::dekodieren(z);
        erste = false;
    }
    d.Notiztext = text;
    return 0;
}

QByteArray Schreiben(const Fragendaten& d)
{
    // The CR LF after the text is dropped again by Lesen, so writing and then reading gives back
    // the same text.
    return CP1252::kodieren(d.Laufname + kCRLF + d.Notiztext + kCRLF);
}

QString MitTxtEndung(const QString& Pfad)
{
    // right(4) of a shorter path is the whole path, so "TX" becomes "TX.TXT".
    if (Pfad.right(4).toUpper() == QLatin1String(".TXT")) return Pfad;
    return Pfad + QStringLiteral(".TXT");
}

QString AusTextfeld(const QString& roh)
{
    QString s;
    s.reserve(roh.size() + roh.size() / 16);
    for (const QChar c : roh) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n') s += kCRLF;
        else s += c;
    }
    return s;
}

QString FuerTextfeld(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // CR LF collapses to a single '\n', and a lone CR becomes '\n' as well.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            s += u'\n';
        } else {
            s += c;
        }
    }
    return s;
}

} // namespace FRAGENDATEI
