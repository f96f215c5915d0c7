/*
 * Converts between Windows-1252 bytes and QString through one 32-entry table for 0x80..0x9F; every
 * other byte maps to the code point of the same number, so decoding is byte for byte and loses
 * nothing. Encoding goes the other way through umgekehrt, which tries the direct ranges first and
 * then searches the table. speicherbar and angleichen use the same reverse lookup to decide what
 * typed text may hold. AusDatei uses IstUtf8 and kodieren to bring UTF-8 files into the code page
 * as they are read.
 */
#include "core/cp1252.h"

namespace CP1252 {

namespace {
// 0x80..0x9F. Undefined positions keep the control code of their own number.
constexpr char16_t kTabelle[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The reverse of zeichen: below 0x80 and in 0xA0..0xFF the byte is the code point itself; anything
// else is searched for among the 32 table entries, and false comes back when none matches.
bool umgekehrt(char16_t c, unsigned char& byte)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) { byte = static_cast<unsigned char>(c); return true; }
    for (int i = 0; i < 32; ++i)
        if (kTabelle[i] == c) { byte = static_cast<unsigned char>(0x80 + i); return true; }
    return false;
}
} // namespace

QChar zeichen(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kTabelle[byte - 0x80]);
    return QChar(char16_t(byte));
}

QString dekodieren(QByteArrayView bytes)
{
    // The output has exactly one QChar per input byte, so the string is sized once and filled by
    // index.
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* out = s.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = zeichen(static_cast<unsigned char>(bytes[i]));
    return s;
}

QByteArray kodieren(const QString& text, bool* verlustfrei)
{
    QByteArray out;
    out.reserve(text.size());
    bool alles = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        unsigned char b = 0;
        if (umgekehrt(c, b)) {
            out.append(static_cast<char>(b));
        } else {
            alles = false;
            out.append('?');
            // A character outside the basic plane is one '?', not two.
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        }
    }
    if (verlustfrei) *verlustfrei = alles;
    return out;
}

bool speicherbar(QChar c)
{
    const char16_t u = c.unicode();
    // U+2028 and U+2029 are let through here although umgekehrt would reject them, because text
    // boxes hold them for a line break.
    if (u == u'\t' || u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029) return true;
    if (u < 0x20 || u == 0x7F) return false;
    unsigned char b = 0;
    return umgekehrt(u, b);
}

QString angleichen(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (speicherbar(c)) {
            if (!out.isNull()) out.append(c);
            continue;
        }
        // The copy starts only at the first character that must be replaced, taking everything
        // before it; a text that needs no change is returned as it came.
        if (out.isNull()) out = text.left(i);
        out.append(u'?');
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    }
    return out.isNull() ? text : out;
}

// Every trailing 0x1A is stripped, so "ab\x1a\x1a" becomes "ab"; a 0x1A inside the text stays, and
// IstText then refuses it.
QByteArrayView OhneEndemarke(QByteArrayView b)
{
    while (!b.isEmpty() && b.back() == '\x1a') b.chop(1);
    return b;
}

bool IstText(QByteArrayView b)
{
    for (const char ch : OhneEndemarke(b)) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes of 0x80 and above always pass, since each of them decodes to a character of the
        // code page here.
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
    }
    return true;
}

bool IstUtf8(QByteArrayView b)
{
    // mehrbyte keeps pure ASCII out: it is valid UTF-8 but returns false, and AusDatei then passes
    // it on unchanged, which yields the same bytes.
    bool mehrbyte = false;
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte, which rules out
        // overlong forms, the surrogates and anything beyond U+10FFFF.
        int laenge = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) laenge = 2;
        else if (c == 0xE0) { laenge = 3; lo = 0xA0; }
        else if (c == 0xED) { laenge = 3; hi = 0x9F; }
        else if (c >= 0xE1 && c <= 0xEF) laenge = 3;
        else if (c == 0xF0) { laenge = 4; lo = 0x90; }
        else if (c == 0xF4) { laenge = 4; hi = 0x8F; }
        else if (c >= 0xF1 && c <= 0xF3) laenge = 4;
        else return false;
        // A sequence cut off by the end of the data fails, and this check keeps the reads of the
        // second and later bytes inside the data. For example, "Ä" in UTF-8 is C3 84 and passes,
        // while in Windows-1252 it is the lone byte C4, and an ASCII letter after it fails the
        // second-byte range.
        if (n - i < laenge) return false;
        const auto zweites = static_cast<unsigned char>(b[i + 1]);
        if (zweites < lo || zweites > hi) return false;
        for (int k = 2; k < laenge; ++k)
            if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return false;
        i += laenge;
        mehrbyte = true;
    }
    return mehrbyte;
}

QByteArray AusDatei(QByteArrayView bytes)
{
    // A byte-order mark is itself a multi-byte sequence, so a file that holds only the mark passes
    // IstUtf8 and comes back empty.
    if (!IstUtf8(bytes)) return bytes.toByteArray();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    return kodieren(QString::fromUtf8(bytes));
}

} // namespace CP1252
