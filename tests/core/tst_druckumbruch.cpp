/*
 * Checks how DRUCK::Umbrechen splits a text into print lines for a given width. It also checks the
 * two helpers for line ends and edge blanks. Each data row gives a text, a width, whether the rest
 * is printed, and the expected lines. The measure counts one millimetre per character. The
 * positions give every kind of line its own X, so a line of the wrong kind fails the compare even
 * when its text is right. After the compare the pieces are joined again, to show the split neither
 * drops nor repeats a character.
 */
#include "core/druckumbruch.h"
#include <QtTest>

using DRUCK::Druckzeile;
using Zeilen = QList<Druckzeile>;
// Lets QList<Druckzeile> serve as a QTest data column; QCOMPARE on two such lists then needs
// Druckzeile to compare equal.
Q_DECLARE_METATYPE(Zeilen)

namespace {
// Every character is 1 mm wide; CR and LF reach the measure already removed.
double einMmProZeichen(const QString& t) { return double(t.size()); }

// Distinct left edges, so that a wrong kind of line shows as a wrong X.
DRUCK::UmbruchPositionen positionen(bool rest = true)
{
    DRUCK::UmbruchPositionen p;
    p.schnitt = 1;
    p.leerUmbruch = 2;
    p.umbruch = 3;
    p.rest = 4;
    p.restDrucken = rest;
    return p;
}

// Builders for expected lines: the X given here matches what positionen() sets for that kind, so
// kind and X always agree.
Druckzeile S(const char* t) { return {Druckzeile::Schnitt, 1, QString::fromUtf8(t)}; }
Druckzeile LU(const char* t) { return {Druckzeile::LeerUmbruch, 2, QString::fromUtf8(t)}; }
Druckzeile U(const char* t) { return {Druckzeile::Umbruch, 3, QString::fromUtf8(t)}; }
Druckzeile R(const char* t) { return {Druckzeile::Rest, 4, QString::fromUtf8(t)}; }
} // namespace

class TestDruckumbruch : public QObject {
    Q_OBJECT
private slots:
    void umbrechen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("breite");
        QTest::addColumn<bool>("rest");
        QTest::addColumn<Zeilen>("erwartet");

        QTest::newRow("leer, Rest gedruckt") << "" << 10.0 << true << Zeilen{R("")};
        QTest::newRow("leer, Rest nicht gedruckt") << "" << 10.0 << false << Zeilen{};
        QTest::newRow("passt in eine Zeile") << "abc def" << 10.0 << true << Zeilen{R("abc def")};
        QTest::newRow("genau so breit wie die Breite") << "abcd" << 4.0 << true << Zeilen{R("abcd")};
        // 11 characters exceed 8, so the cut falls after the last blank that still fits: "abc def
        // " is exactly 8 wide and keeps its blank at the end, and "ghi" is the rest.
        QTest::newRow("drei Woerter") << "abc def ghi" << 8.0 << true << Zeilen{S("abc def "), R("ghi")};
        QTest::newRow("zwei Leerzeichen vor dem Schnitt") << "ab  cd" << 4.0 << true << Zeilen{S("ab  "), R("cd")};
        QTest::newRow("zu breites Wort nach Leerzeichen")
            << "ab abcdef" << 5.0 << true << Zeilen{S("ab "), S("abcde"), R("f")};
        // A word wider than the line, with no blank to cut at, is split by width: 4 + 4
        // characters, and the last 2 go to the rest.
        QTest::newRow("Wort laenger als die Breite")
            << "abcdefghij" << 4.0 << true << Zeilen{S("abcd"), S("efgh"), R("ij")};
        QTest::newRow("ein Zeichen breiter als die Breite") << "W" << 0.5 << true << Zeilen{S("W"), R("")};
        // Even with no room, each line takes at least one character, so the split advances; a text
        // used up by cuts still ends with an empty Rest line.
        QTest::newRow("Breite null") << "ab" << 0.0 << true << Zeilen{S("a"), S("b"), R("")};
        // A line end closes the line as Umbruch and keeps its CR LF in the text; an empty or
        // blank-only line before CR LF becomes LeerUmbruch instead.
        QTest::newRow("Zeilenumbruch") << "ab\r\ncd" << 10.0 << true << Zeilen{U("ab\r\n"), R("cd")};
        QTest::newRow("leerer Absatz")
            << "ab\r\n\r\ncd" << 10.0 << true << Zeilen{U("ab\r\n"), LU("\r\n"), R("cd")};
        QTest::newRow("Zeile nur aus Leerzeichen")
            << "ab\r\n  \r\ncd" << 10.0 << true << Zeilen{U("ab\r\n"), LU("  \r\n"), R("cd")};
        // "abcd" is 4 wide once CR LF is removed before measuring, so it fits width 4 and no cut
        // happens.
        QTest::newRow("CR LF zaehlt nicht zur Breite")
            << "abcd\r\nef" << 4.0 << true << Zeilen{U("abcd\r\n"), R("ef")};
        QTest::newRow("Antwort: Text mit CR LF, ohne Rest")
            << "abc\r\n" << 10.0 << false << Zeilen{U("abc\r\n")};
        QTest::newRow("leere Antwort: nur CR LF") << "\r\n" << 10.0 << false << Zeilen{LU("\r\n")};
        QTest::newRow("Schnitt, dann Umbruch")
            << "aa bb cc\r\ndd" << 5.0 << true << Zeilen{S("aa bb "), U("cc\r\n"), R("dd")};
    }

    void umbrechen()
    {
        QFETCH(QString, text);
        QFETCH(double, breite);
        QFETCH(bool, rest);
        QFETCH(Zeilen, erwartet);
        const Zeilen z = DRUCK::Umbrechen(text, breite, einMmProZeichen, positionen(rest));
        QCOMPARE(z, erwartet);

        // No character is lost or doubled.
        QString zusammen;
        for (const auto& l : z) zusammen += l.text;
        // Checked only with the rest printed, since otherwise the final piece is left out of the
        // list.
        if (rest) QCOMPARE(zusammen, text);
    }

    // LF, a lone CR and the paragraph separator U+2029 each become CR LF; an existing CR LF is not
    // doubled.
    void zeilenenden_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::newRow("LF") << "a\nb" << "a\r\nb";
        QTest::newRow("CR LF bleibt") << "a\r\nb" << "a\r\nb";
        QTest::newRow("CR allein") << "a\rb" << "a\r\nb";
        QTest::newRow("Absatztrenner") << (QStringLiteral("a") + QChar(0x2029) + QStringLiteral("b")) << "a\r\nb";
        QTest::newRow("ohne Zeilenende") << "ab " << "ab ";
    }
    void zeilenenden()
    {
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QCOMPARE(DRUCK::ZeilenendenCRLF(ein), aus);
    }

    // Only the space character is trimmed: CR LF and a tab at the edge stay.
    void nurLeerzeichenWerdenGekuerzt()
    {
        QCOMPARE(DRUCK::OhneRandLeerzeichen(QStringLiteral("  Fach ")), QStringLiteral("Fach"));
        QCOMPARE(DRUCK::OhneRandLeerzeichen(QStringLiteral(" \r\n ")), QStringLiteral("\r\n"));
        QCOMPARE(DRUCK::OhneRandLeerzeichen(QStringLiteral("\tx")), QStringLiteral("\tx"));
    }
};

QTEST_APPLESS_MAIN(TestDruckumbruch)
#include "tst_druckumbruch.moc"
