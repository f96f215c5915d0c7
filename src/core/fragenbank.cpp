/*
 * Turns a fixed table of knowledge areas, each with its folder, index file, file-name prefix,
 * comment flag and sub-topic captions with file names, into Qt lists once, which Gebiete hands out
 * and GebietZu and UnterthemaDatei search. Zeilen splits Windows-1252 bytes into decoded lines;
 * GebietslisteLesen and UnterthemaLesen build on it, while IndexLesen reads items through
 * EINTRAG::Leser instead. The message functions join two shared text pieces, kProbleme and kFehlt,
 * with the caller's names and folders.
 */
#include "core/fragenbank.h"
#include "core/cp1252.h"
#include "core/eintraege.h"

namespace FRAGENBANK {

namespace {

// Both members point at string literals; tabelleBauen copies them into QString, so nothing here is
// owned or freed.
struct ThemaZeile {
    const char* titel;
    const char* datei;
};

struct GebietZeile {
    const char* titel;
    const char* lader;
    const char* ordner;
    const char* index;
    const char* praefix;
    bool kommentare;
    std::initializer_list<ThemaZeile> themen;
};

// Source text is UTF-8; the captions carry umlauts and the sharp s, the file names do not.
const GebietZeile kGebiete[] = {
    {"A-Z", "Laden_Unterthema_AZ", "A-Z", "W_A-Z.TXT", "A_", false,
     {{"A-Z", "A_A-Z.TXT"}, {"Abkürzungen", "A_ABK.TXT"}, {"Essen", "A_ESSEN.TXT"},
      {"Fremd", "A_FREMD.TXT"}, {"Haus", "A_HAUS.TXT"}, {"KFZ", "A_KFZ.TXT"},
      {"Land", "A_LAND.TXT"}, {"Mensch", "A_MENSCH.TXT"}, {"Musik", "A_MUSIK.TXT"},
      {"Person", "A_PERSON.TXT"}, {"Schule", "A_SCHULE.TXT"}, {"Spiel", "A_SPIEL.TXT"},
      {"Sprache", "A_SPRACH.TXT"}}},
    {"Aktuelles", "Laden_Unterthema_Aktuell", "AKTUELL", "W_AKTUEL.TXT", "AK_", true,
     {{"RUVA", "AK_RUVA.TXT"}, {"Heimat", "AK_HEIMA.TXT"}, {"Politik", "AK_POLIT.TXT"}}},
    {"Altes Testament", "Laden_Unterthema_AT", "AT", "W_AT.TXT", "AT_", false,
     {{"Bibelstellen", "AT_STELL.TXT"}, {"Bücher", "AT_BUCH.TXT"}, {"Geschichte", "AT_GESCH.TXT"},
      {"Könige", "AT_KOENI.TXT"}, {"Orte", "AT_ORTE.TXT"}, {"Personen", "AT_PERSO.TXT"},
      {"Propheten", "AT_PROPH.TXT"}, {"Richter", "AT_RICHT.TXT"}, {"Sonstiges", "AT_SONST.TXT"},
      {"Tiere", "AT_TIER.TXT"}, {"Zahlen", "AT_ZAHL.TXT"}}},
    {"- Aufgaben -", "Laden_Unterthema_Aufgaben", "AUFGABEN", "W_AUFGAB.TXT", "AUF_", true,
     {{"Standardaufgaben", "AUF_STAN.TXT"}}},
    {"- Ereignisse -", "Laden_Unterthema_Ereignis", "EREIGNIS", "W_EREIGN.TXT", "ER_", true,
     {{"Standardereignisse", "ER_STAN.TXT"}}},
    {"Geschichte", "Laden_Unterthema_Geschichte", "GESCHICH", "W_GESCHI.TXT", "G_", false,
     {{"Bauwerke", "G_BAUWER.TXT"}, {"Begriffe", "G_BEGRIF.TXT"}, {"Deutschland", "G_DEUTSC.TXT"},
      {"Essen", "G_ESSEN.TXT"}, {"Europa", "G_EUROPA.TXT"}, {"Orden", "G_ORDEN.TXT"},
      {"Orte", "G_ORTE.TXT"}, {"Personen", "G_PERSON.TXT"}, {"Sonstiges", "G_SONST.TXT"},
      {"Vereine", "G_VEREIN.TXT"}, {"Volk", "G_VOLK.TXT"}, {"Welt", "G_WELT.TXT"}}},
    {"Wegfibel", "Laden_Unterthema_WF", "WF", "W_WF.TXT", "WF_", true,
     {{"Andacht", "WF_A.TXT"}, {"Bibelkunde AT", "WF_BK-AT.TXT"}, {"Bibelkunde NT", "WF_BK-NT.TXT"},
      {"RUVA-Geschichte", "WF_RUVA.TXT"}, {"Erste Hilfe", "WF_EH.TXT"}, {"Erzählen", "WF_ERZ.TXT"},
      {"Feuerstellen", "WF_F.TXT"}, {"Frühsport", "WF_FS.TXT"}, {"Geheimschrift", "WF_GS.TXT"},
      {"Wegmeister", "WF_WM.TXT"}, {"Heraldik", "WF_HE.TXT"}, {"Karte+Kompaß", "WF_KK.TXT"},
      {"Kirchengeschichte", "WF_KG.TXT"}, {"Knoten", "WF_KN.TXT"}, {"Krokieren", "WF_KROKI.TXT"},
      {"Lagerkunst", "WF_LK.TXT"}, {"Schätzen+Messen", "WF_SM.TXT"},
      {"Waldläuferzeichen", "WF_WZ.TXT"}, {"Werkzeugkunde", "WF_WK.TXT"}}},
    {"Land", "Laden_Unterthema_Land", "LAND", "W_LAND.TXT", "LA_", false,
     {{"Bauwerke", "LA_BAUWK.TXT"}, {"Berge", "LA_BERG.TXT"}, {"Flüsse", "LA_FLUSS.TXT"},
      {"Länder", "LA_LAND.TXT"}, {"Meere", "LA_MEER.TXT"}, {"Orte", "LA_ORTE.TXT"},
      {"Sonstiges", "LA_SONST.TXT"}, {"Städte", "LA_STADT.TXT"}}},
    {"Leute", "Laden_Unterthema_Leute", "LEUTE", "W_LEUTE.TXT", "LE_", false,
     {{"Erfinder", "LE_ERFIN.TXT"}, {"Geschichte", "LE_GESCH.TXT"}, {"Kultur", "LE_KULT.TXT"},
      {"Leute", "LE_LEUTE.TXT"}, {"Politik", "LE_POLIT.TXT"}, {"Sonstige", "LE_SONST.TXT"}}},
    {"Natur", "Laden_Unterthema_Natur", "NATUR", "W_NATUR.TXT", "NA_", false,
     {{"Begriffe", "NA_BEGRI.TXT"}, {"Erde", "NA_ERDE.TXT"}, {"Himmel", "NA_HIMM.TXT"},
      {"Luft", "NA_LUFT.TXT"}, {"Sonstiges", "NA_SONST.TXT"}, {"Wasser", "NA_WASS.TXT"}}},
    {"Neues Testament", "Laden_Unterthema_NT", "NT", "W_NT.TXT", "NT_", false,
     {{"Bibelstellen", "NT_STELL.TXT"}, {"Evangelien", "NT_EVAN.TXT"},
      {"Apostelgeschichte", "NT_APOST.TXT"}, {"Briefe", "NT_BRIEF.TXT"},
      {"Offenbarung", "NT_OFFEN.TXT"}, {"Personen", "NT_PERSO.TXT"}, {"Jesus", "NT_JESUS.TXT"},
      {"Paulus", "NT_PAULU.TXT"}, {"Sonstiges", "NT_SONST.TXT"}, {"Tiere", "NT_TIER.TXT"},
      {"Zahlen", "NT_ZAHL.TXT"}}},
    {"Pflanzen", "Laden_Unterthema_Pflanzen", "PFLANZEN", "W_PFLANZ.TXT", "PF_", false,
     {{"Bäume", "PF_BAUM.TXT"}, {"Früchte", "PF_FRUCH.TXT"}, {"Pflanzen", "PF_PFLAN.TXT"},
      {"Pilze", "PF_PILZE.TXT"}, {"Sonstige", "PF_SONST.TXT"}, {"Sträucher", "PF_STRAU.TXT"}}},
    {"Sport", "Laden_Unterthema_Sport", "SPORT", "W_SPORT.TXT", "SP_", false,
     {{"Autosport", "SP_AUTO.TXT"}, {"Ballsport", "SP_BALL.TXT"}, {"Begriffe", "SP_BEGRI.TXT"},
      {"RUVA", "SP_RUVA.TXT"}, {"Disziplinen", "SP_DISZI.TXT"}, {"Fussball", "SP_FUSSB.TXT"},
      {"Kampfsport", "SP_KAMPF.TXT"}, {"Olympiade", "SP_OLYMP.TXT"}, {"Radsport", "SP_RAD.TXT"},
      {"Reitsport", "SP_REIT.TXT"}, {"Sonstiges", "SP_SONST.TXT"}, {"Turnen", "SP_TURN.TXT"},
      {"Wassersport", "SP_WASS.TXT"}, {"Wintersport", "SP_WINTE.TXT"}}},
    {"Sprüche", "Laden_Unterthema_Sprueche", "SPRUECHE", "W_SPRUCH.TXT", "SPR_", false,
     {{"Menschen", "SPR_MENS.TXT"}, {"Tiere", "SPR_TIER.TXT"}, {"Sonstige", "SPR_SONS.TXT"}}},
    {"Technik", "Laden_Unterthema_Technik", "TECHNIK", "W_TECH.TXT", "TE_", false,
     {{"Chemie", "TE_CHEMI.TXT"}, {"Eisenbahn", "TE_BAHN.TXT"}, {"Fahrrad", "TE_FAHR.TXT"},
      {"Geometrie", "TE_GEO.TXT"}, {"Kfz", "TE_KFZ.TXT"}, {"Mathematik", "TE_MATHE.TXT"},
      {"Namen", "TE_NAMEN.TXT"}, {"Orte", "TE_ORTE.TXT"}, {"Computer", "TE_COMPU.TXT"},
      {"Physik", "TE_PHYS.TXT"}, {"Sonstiges", "TE_SONST.TXT"}}},
    {"Tiere", "Laden_Unterthema_Tiere", "TIERE", "W_TIERE.TXT", "TI_", false,
     {{"Echsen", "TI_ECHSE.TXT"}, {"Gattung", "TI_GATTU.TXT"}, {"Haustiere", "TI_HAUS.TXT"},
      {"Insekten", "TI_INSEK.TXT"}, {"Kerfe", "TI_KERFE.TXT"}, {"Kriechtiere", "TI_KRIEC.TXT"},
      {"Nager", "TI_NAGER.TXT"}, {"Raubtiere", "TI_RAUB.TXT"}, {"Säuger", "TI_SAEUG.TXT"},
      {"Sonstige", "TI_SONST.TXT"}, {"Vögel", "TI_VOGEL.TXT"}, {"Wassertiere", "TI_WASS.TXT"},
      {"Wildtiere", "TI_WILD.TXT"}}},
};

// The order of kGebiete is the order Gebiete() returns, and the order of each area's sub-topics is
// kept.
QList<Gebiet> tabelleBauen()
{
    QList<Gebiet> liste;
    for (const auto& z : kGebiete) {
        Gebiet g;
        // Captions go through UTF-8 because they hold umlauts; read as Latin-1, "Bücher" would
        // come out garbled. The other fields are plain ASCII, where Latin-1 gives the same text.
        g.titel = QString::fromUtf8(z.titel);
        g.lader = QString::fromLatin1(z.lader);
        g.ordner = QString::fromLatin1(z.ordner);
        g.index = QString::fromLatin1(z.index);
        g.praefix = QString::fromLatin1(z.praefix);
        g.kommentare = z.kommentare;
        for (const auto& t : z.themen)
            g.unterthemen.append({QString::fromUtf8(t.titel), QString::fromLatin1(t.datei)});
        liste.append(g);
    }
    return liste;
}

const QString kProbleme = QStringLiteral("Ich habe Probleme mit den Unterthemen zu");
const QString kFehlt = QStringLiteral("( Wahrscheinlich fehlt die entsprechende Datei\r\nim Ordner [ ");

} // namespace

const QList<Gebiet>& Gebiete()
{
    // A function-local static is built on the first call only, with thread-safe initialisation. It
    // lives until the program ends, so the pointers GebietZu returns stay valid.
    static const QList<Gebiet> tabelle = tabelleBauen();
    return tabelle;
}

const Gebiet* GebietZu(const QString& titel)
{
    // This is a linear scan with an exact, case-sensitive comparison, and the first match wins.
    for (const Gebiet& g : Gebiete())
        if (g.titel == titel) return &g;
    return nullptr;
}

QString UnterthemaDatei(const Gebiet& g, const QString& titel)
{
    // The empty QString on no match lets callers test isEmpty() instead of a separate flag.
    for (const Unterthema& t : g.unterthemen)
        if (t.titel == titel) return t.datei;
    return {};
}

QStringList Zeilen(QByteArrayView bytes)
{
    // The end mark is cut off before splitting, so it never ends up as a character of the last
    // line.
    bytes = CP1252::OhneEndemarke(bytes);
    // A file written with bare LF line ends (an editor on another system) would otherwise
    // read as one line and show nothing at all.
    const bool nurLF = !bytes.contains('\r');
    QStringList zeilen;
    qsizetype anfang = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            zeilen << CP1252::dekodieren(bytes.sliced(anfang, i - anfang));
            // CR LF is taken as one line end by skipping the LF. A lone CR ends the line too. For
            // "a\r\nb\rc\n" this gives "a", "b" and "c\n", since a CR is present and so the final
            // LF stays in the line.
            if (i + 1 < n && bytes[i + 1] == '\n') ++i;
            anfang = i + 1;
        } else if (c == '\n' && nurLF) {
            zeilen << CP1252::dekodieren(bytes.sliced(anfang, i - anfang));
            anfang = i + 1;
        }
    }
    // Text after the last line end forms a final line. A file that ends with a line end adds no
    // empty line, and empty input gives an empty list.
    if (anfang < n) zeilen << CP1252::dekodieren(bytes.sliced(anfang, n - anfang));
    return zeilen;
}

std::optional<QStringList> GebietslisteLesen(QByteArrayView bytes, QStringList* soweit)
{
    const QStringList z = Zeilen(bytes);
    const QStringList namen = z.mid(1, 20);
    if (soweit) *soweit = namen;
    // *soweit is filled before this test, so a short file still reports the names it has.
    if (namen.size() < 20) return std::nullopt;
    return namen;
}

std::optional<QStringList> IndexLesen(QByteArrayView bytes, QStringList* soweit)
{
    EINTRAG::Leser leser(bytes);
    QStringList titel;
    QString wert;
    // When even the heading fails, the loop never runs and *soweit is left empty.
    bool ganz = leser.text(wert);   // the heading
    for (int n = 1; ganz && n <= 20; ++n) {
        ganz = leser.text(wert);
        // Reading stops at the first failed item, so the captions before it are all *soweit
        // receives.
        if (ganz) titel << wert;
    }
    if (soweit) *soweit = titel;
    if (!ganz) return std::nullopt;
    return titel;
}

void Fragenlisten::leeren()
{
    // All four lists are cleared together so they stay parallel.
    Nr.clear();
    Frage.clear();
    Antwort.clear();
    Punkte.clear();
}

void Fragenlisten::anhaengen(const Fragenlisten& w)
{
    // Each list is appended on its own, so w's entries follow the ones already held, list by list.
    Nr += w.Nr;
    Frage += w.Frage;
    Antwort += w.Antwort;
    Punkte += w.Punkte;
}

Fragenlisten UnterthemaLesen(QByteArrayView bytes, bool kommentare)
{
    const QStringList z = Zeilen(bytes);
    Fragenlisten l;
    // Starting at 1 skips the heading unconditionally, even when it begins with an apostrophe.
    qsizetype i = 1;   // line 0 is the heading, never a comment
    // naechste advances the shared index i past comment lines and hands out the next record line.
    // It returns false once the lines run out.
    auto naechste = [&](QString& wert) {
        while (i < z.size()) {
            const QString& zeile = z[i++];
            // Only an apostrophe in the very first column marks a comment; a line with a leading
            // blank is a record line.
            if (kommentare && zeile.startsWith(QLatin1Char('\''))) continue;
            wert = zeile;
            return true;
        }
        return false;
    };
    // Each record fills these targets in turn: number, question, answer, points.
    QStringList* ziele[4] = {&l.Nr, &l.Frage, &l.Antwort, &l.Punkte};
    while (i < z.size()) {
        for (QStringList* ziel : ziele) {
            QString wert;
            // When lines run out inside a record, the earlier lists keep one more entry than the
            // later ones. For a heading plus six lines, Nr and Frage end with 2 entries while
            // Antwort and Punkte end with 1. Trailing comment lines alone add nothing.
            if (!naechste(wert)) return l;
            ziel->append(wert);
        }
    }
    return l;
}

QString UnterthemaProblem(const QString& unterthema)
{
    // The sub-topic stands on its own line in brackets.
    return kProbleme + QStringLiteral("\r\n[ ") + unterthema + QStringLiteral(" ] !");
}

QString UnterthemaFehlt(const QString& unterthema, const QString& ordner)
{
    // After CR LF and one more LF comes kFehlt, which opens "( ... [ "; the folder and " ] )"
    // close it. The other hint messages below close it the same way.
    return UnterthemaProblem(unterthema) + QStringLiteral("\r\n\n") + kFehlt + ordner + QStringLiteral(" ] )");
}

QString IndexProblem(const QString& thema, const QString& wissenOrdner)
{
    // Unlike UnterthemaProblem, the area name follows on the same line, after two blanks.
    return kProbleme + QStringLiteral("  [ ") + thema + QStringLiteral(" ] !\r\n\n") + kFehlt + wissenOrdner
         + QStringLiteral(" ] )");
}

QString WFThemenProblem(const QString& wissenOrdner)
{
    return kProbleme + QStringLiteral("  [ WF ] !\r\n\n") + kFehlt + wissenOrdner + QStringLiteral(" ] )");
}

QString GebietslisteProblem(const QString& wissenOrdner)
{
    // This message has no kProbleme opening; it names the area list as a whole.
    return QStringLiteral("Ich habe Probleme mit den Wissensgebieten !\r\n\n") + kFehlt + wissenOrdner
         + QStringLiteral(" ] )");
}

QString WFThemenlisteProblem(const QString& wissenOrdner)
{
    return kProbleme + QStringLiteral(" Wegfibel !\r\n\n") + kFehlt + wissenOrdner + QStringLiteral(" ] )");
}

} // namespace FRAGENBANK
