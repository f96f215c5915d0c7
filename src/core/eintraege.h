#pragma once
// The item encoding of the program's own text files (form files, the settings file, the
// question bank's index files): one item per line ended by CR LF, Windows-1252; a text
// between double quotes, whole and decimal numbers bare with '.' as decimal point, an item
// without value as an empty line. Sections are a quoted header item followed by a fixed
// number of items without keys.
//
// A double quote inside a text is written doubled and read back as one, so such a text
// survives; files without inner quotes are unaffected by this.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

namespace EINTRAG {

// No single item may be longer than this (bytes); a longer one marks a damaged file.
constexpr qsizetype kMaxEintrag = 65535;

struct Eintrag {
    QString wert;
    bool inAnfuehrung = false;   // the item was a quoted text
};

// Reads items one after the other. The first failure sticks: it is kept in fehler() and
// every later read fails too, so a section reader can read all its items and look once.
// Failures: 62 no item left, or a quoted item that does not close (see below), 6 a number
// out of range or an overlong item, 13 an item that is no number where a number is needed.
//
// A quoted item must close on its own line. Only the texts that a user can break into lines
// (questions, answers, notes) may run over line ends; such an item must be followed by its
// line end (or a comma) right after the closing quote, since a quote with more text behind
// it is the opening quote of the next item: the item before it never closed.
class Leser {
public:
    explicit Leser(QByteArrayView daten);

    bool amEnde() const { return m_pos >= m_daten.size(); }
    int fehler() const { return m_fehler; }

    bool lesen(Eintrag& e, bool mehrzeilig = false);
    bool text(QString& s);
    bool mehrzeilig(QString& s);    // a text that may hold line breaks
    bool ganz(int& n);              // 16-bit signed whole number
    bool dezimal(float& f);         // 32-bit decimal number
    bool untypisiert(QVariant& v);  // keeps the kind of the item: number, text or no value
    bool ueberspringen(int anzahl); // reserved and label items

private:
    bool scheitern(int nummer);
    void zeilenendeVerbrauchen();

    QByteArrayView m_daten;
    qsizetype m_pos = 0;
    int m_fehler = 0;
};

// Builds a file item by item.
class Schreiber {
public:
    void text(const QString& s);
    void ganz(int n);
    void dezimal(float f);
    void untypisiert(const QVariant& v);
    void leer(int anzahl = 1);      // reserved items: the empty text

    const QByteArray& daten() const { return m_daten; }
    // False when a character had no place in the code page and was written as '?'.
    bool verlustfrei() const { return m_verlustfrei; }

private:
    void zeile(const QByteArray& b);
    QByteArray m_daten;
    bool m_verlustfrei = true;
};

// A header item as it is compared: blanks around it removed, upper case.
QString Kopf(const QString& item);

// Number text as written: whole numbers plain, decimal numbers in the shortest form that
// reads back to the same value, with '.' and without a point for whole values.
QByteArray Zahltext(float f);
QByteArray Zahltext(double d);

// Number conversion of an item's text (blanks around it allowed, empty = 0).
// Return the error number (0, 6 or 13).
int AlsGanzzahl(const QString& text, int& n);
int AlsDezimal(const QString& text, float& f);

} // namespace EINTRAG
