/*
 * Reads and writes the item encoding shared by the settings and form files: a run of items, each
 * ended by a comma or a line end, stored as CP1252 bytes. An item is either bare or in double
 * quotes, with each inner quote doubled. Leser walks the bytes with one position and keeps only
 * the first error; after that every read fails and assigns nothing, so callers can chain reads and
 * check once at the end. Schreiber writes one item per line, with numbers bare and texts quoted.
 * The number helpers accept only plain decimal notation.
 */
#include "core/eintraege.h"
#include "core/cp1252.h"
#include <charconv>
#include <cfloat>
#include <cmath>

namespace EINTRAG {

namespace {

constexpr int kEnde = 62;       // reading past the end of the file
// A number outside its type's range, or an item longer than kMaxEintrag bytes.
constexpr int kUeberlauf = 6;
// An item that must be a number and is not.
constexpr int kTyp = 13;

// Trims spaces and tabs; Kopf trims spaces only.
QStringView ohneBlanks(QStringView t)
{
    qsizetype a = 0, b = t.size();
    while (a < b && (t[a] == u' ' || t[a] == u'\t')) ++a;
    while (b > a && (t[b - 1] == u' ' || t[b - 1] == u'\t')) --b;
    return t.mid(a, b - a);
}

bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }

// [+-]? (digits [. digits?] | . digits) [e [+-]? digits]
bool zahlSyntax(QStringView t, bool bruchErlaubt, bool exponentErlaubt)
{
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype vor = 0, nach = 0;
    while (i < n && ziffer(t[i])) { ++i; ++vor; }
    if (i < n && t[i] == u'.') {
        if (!bruchErlaubt) return false;
        ++i;
        while (i < n && ziffer(t[i])) { ++i; ++nach; }
    }
    if (vor + nach == 0) return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        if (!exponentErlaubt) return false;
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        qsizetype exp = 0;
        while (i < n && ziffer(t[i])) { ++i; ++exp; }
        if (exp == 0) return false;
    }
    // Examples: "3.", "-.5" and, where allowed, "1e5" pass; ".", "1e", "+" and "1 2" fail, since
    // nothing may follow the number.
    return i == n;
}

} // namespace

// ---- numbers --------------------------------------------------------------------------------

int AlsGanzzahl(const QString& text, int& n)
{
    const QStringView t = ohneBlanks(text);
    // An empty or blank item counts as 0 without error.
    if (t.isEmpty()) { n = 0; return 0; }
    if (!zahlSyntax(t, true, false)) return kTyp;
    const double d = t.toDouble();
    // Fractions are allowed and rounded: "2.5" gives 2, "3.5" gives 4, and "32767.5" gives 32768
    // and so error 6. "1e3" is error 13, as no exponent is allowed. On an error n keeps its value.
    const double r = std::rint(d);   // halves to the even neighbour
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) return kUeberlauf;
    n = static_cast<int>(r);
    return 0;
}

int AlsDezimal(const QString& text, float& f)
{
    const QStringView t = ohneBlanks(text);
    if (t.isEmpty()) { f = 0.0f; return 0; }
    if (!zahlSyntax(t, true, true)) return kTyp;
    const double d = t.toDouble();
    // "1e39" gives error 6; f is set only on success.
    if (!std::isfinite(d) || std::fabs(d) > double(FLT_MAX)) return kUeberlauf;
    f = static_cast<float>(d);
    return 0;
}

QByteArray Zahltext(float f)
{
    if (f == 0.0f || !std::isfinite(f)) return QByteArrayLiteral("0");
    char buf[128];
    // The float overload gives the shortest fixed digits that read back as the same float, so 0.1f
    // is written as "0.1"; 128 bytes hold any finite float in fixed form.
    const auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
    return QByteArray(buf, r.ptr - buf);
}

QByteArray Zahltext(double d)
{
    if (d == 0.0 || !std::isfinite(d)) return QByteArrayLiteral("0");
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    if (r.ec != std::errc()) return QByteArray::number(d, 'g', 17);
    return QByteArray(buf, r.ptr - buf);
}

QString Kopf(const QString& item)
{
    qsizetype a = 0, b = item.size();
    while (a < b && item[a] == u' ') ++a;
    while (b > a && item[b - 1] == u' ') --b;
    // Trims spaces and uppercases, so " [dateiliste] " matches "[DATEILISTE]".
    return item.mid(a, b - a).toUpper();
}

// ---- reading ----------------------------------------------------------------------------------

Leser::Leser(QByteArrayView daten) : m_daten(CP1252::OhneEndemarke(daten)) {}

bool Leser::scheitern(int nummer)
{
    // Only the first error is kept; returning false lets callers write return scheitern(...).
    if (!m_fehler) m_fehler = nummer;
    return false;
}

void Leser::zeilenendeVerbrauchen()
{
    // Consumes one separator: a comma, CR LF, a lone CR or a lone LF. So "1,2" and 1 and 2 on two
    // lines each hold two items.
    if (m_pos >= m_daten.size()) return;
    const char c = m_daten[m_pos];
    if (c == ',') {
        ++m_pos;
    } else if (c == '\r') {
        ++m_pos;
        if (m_pos < m_daten.size() && m_daten[m_pos] == '\n') ++m_pos;
    } else if (c == '\n') {
        ++m_pos;
    }
}

bool Leser::lesen(Eintrag& e, bool mehrzeilig)
{
    // Once an error is set every read fails here, which is why callers see only the values read
    // before it.
    if (m_fehler) return false;
    if (amEnde()) return scheitern(kEnde);
    const qsizetype n = m_daten.size();
    while (m_pos < n && (m_daten[m_pos] == ' ' || m_daten[m_pos] == '\t')) ++m_pos;

    if (m_pos < n && m_daten[m_pos] == '"') {
        ++m_pos;
        QByteArray wert;
        bool zu = false;
        bool ueberZeilen = false;
        while (m_pos < n) {
            const char c = m_daten[m_pos++];
            if (c == '"') {
                // A doubled quote is one quote in the value: "say ""hi""" reads as say "hi".
                if (m_pos < n && m_daten[m_pos] == '"') { wert.append('"'); ++m_pos; continue; }
                zu = true;
                break;
            }
            if (c == '\r' || c == '\n') {
                if (!mehrzeilig) return scheitern(kEnde);   // the quote never closed on its line
                ueberZeilen = true;
            }
            wert.append(c);
            // The cap counts value bytes, with a doubled quote counted once.
            if (wert.size() > kMaxEintrag) return scheitern(kUeberlauf);
        }
        if (!zu) return scheitern(kEnde);
        // Whatever follows the closing quote up to the next comma or line end is dropped;
        // behind an item that ran over line ends it shows that the item never closed.
        while (m_pos < n && m_daten[m_pos] != ',' && m_daten[m_pos] != '\r' && m_daten[m_pos] != '\n') {
            if (ueberZeilen && m_daten[m_pos] != ' ' && m_daten[m_pos] != '\t') return scheitern(kEnde);
            ++m_pos;
        }
        zeilenendeVerbrauchen();
        e.wert = CP1252::dekodieren(wert);
        e.inAnfuehrung = true;
        return true;
    }

    // Unquoted: everything up to the next comma or line end, inner and trailing blanks included; a
    // comma therefore splits an unquoted value into two items.
    const qsizetype start = m_pos;
    while (m_pos < n && m_daten[m_pos] != ',' && m_daten[m_pos] != '\r' && m_daten[m_pos] != '\n') ++m_pos;
    if (m_pos - start > kMaxEintrag) return scheitern(kUeberlauf);
    e.wert = CP1252::dekodieren(m_daten.sliced(start, m_pos - start));
    e.inAnfuehrung = false;
    zeilenendeVerbrauchen();
    return true;
}

bool Leser::text(QString& s)
{
    Eintrag e;
    if (!lesen(e)) return false;
    s = e.wert;
    return true;
}

bool Leser::mehrzeilig(QString& s)
{
    Eintrag e;
    if (!lesen(e, true)) return false;
    s = e.wert;
    return true;
}

bool Leser::ganz(int& n)
{
    Eintrag e;
    if (!lesen(e)) return false;
    // On a bad number n keeps its value, and the recorded error stops all later reads.
    if (const int f = AlsGanzzahl(e.wert, n)) return scheitern(f);
    return true;
}

bool Leser::dezimal(float& f)
{
    Eintrag e;
    if (!lesen(e)) return false;
    if (const int nr = AlsDezimal(e.wert, f)) return scheitern(nr);
    return true;
}

bool Leser::untypisiert(QVariant& v)
{
    Eintrag e;
    if (!lesen(e)) return false;
    // A quoted value stays text even when it looks like a number, so a text "5" written by
    // Schreiber::text reads back as text.
    if (e.inAnfuehrung) { v = e.wert; return true; }
    const QStringView t = ohneBlanks(e.wert);
    if (t.isEmpty()) { v = QVariant(); return true; }
    // Plain digits that fit an int become an int; "99999999999" fails toInt and becomes a double,
    // as do "1.5" and "2e3"; anything else stays the text as read.
    if (zahlSyntax(t, false, false)) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok) { v = n; return true; }
    }
    if (zahlSyntax(t, true, true)) {
        const double d = t.toDouble();
        if (std::isfinite(d)) { v = d; return true; }
    }
    v = e.wert;
    return true;
}

bool Leser::ueberspringen(int anzahl)
{
    Eintrag e;
    for (int i = 0; i < anzahl; ++i)
        if (!lesen(e)) return false;
    return true;
}

// ---- writing ----------------------------------------------------------------------------------

void Schreiber::zeile(const QByteArray& b)
{
    m_daten.append(b);
    m_daten.append("\r\n", 2);
}

void Schreiber::text(const QString& s)
{
    bool ok = true;
    QByteArray b = CP1252::kodieren(s, &ok);
    // A character CP1252 cannot hold clears m_verlustfrei; the item is still written.
    if (!ok) m_verlustfrei = false;
    // Quotes are doubled as lesen expects. Line breaks inside s are written as they are, and only
    // a mehrzeilig read takes them back.
    b.replace("\"", "\"\"");
    m_daten.append('"');
    m_daten.append(b);
    m_daten.append('"');
    m_daten.append("\r\n", 2);
}

void Schreiber::ganz(int n) { zeile(QByteArray::number(n)); }

void Schreiber::dezimal(float f) { zeile(Zahltext(f)); }

void Schreiber::untypisiert(const QVariant& v)
{
    // No value becomes an empty line, which untypisiert reads back as no value; integers go bare,
    // floats and doubles through Zahltext, and anything else is quoted as text, so a text stays
    // text.
    if (!v.isValid() || v.isNull()) { zeile(QByteArray()); return; }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        zeile(QByteArray::number(v.toLongLong()));
        return;
    case QMetaType::Float:
        zeile(Zahltext(v.toFloat()));
        return;
    case QMetaType::Double:
        zeile(Zahltext(v.toDouble()));
        return;
    default:
        text(v.toString());
        return;
    }
}

void Schreiber::leer(int anzahl)
{
    // Each placeholder is an empty quoted item, read back as empty text.
    for (int i = 0; i < anzahl; ++i) zeile(QByteArrayLiteral("\"\""));
}

} // namespace EINTRAG
