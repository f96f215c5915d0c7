/*
 * Reads and writes form files and moves their records to and from the program's tables. Lesen
 * checks size and text bytes, converts them, checks the magic and kind items, reads sections by
 * their headers until the Leser ends or fails, and then refuses out-of-range values with pruefen.
 * It only fills a Formulardaten. Anwenden is the separate step that copies a read record into
 * PW::form(), regeln() and einst(). AusTabellen builds a record from those tables, and Schreiben
 * writes the sections of one kind in a fixed order.
 */
#include "core/formulardatei.h"
#include "core/cp1252.h"
#include "core/eintraege.h"
#include "core/einstellungsdatei.h"
#include "core/grenzen.h"
#include <cmath>

namespace FORMULARDATEI {

namespace {

using EINTRAG::Leser;
using EINTRAG::Schreiber;

// The Leser's numbers for out of range and for no number, returned by pruefen.
constexpr int kUeberlauf = 6;
constexpr int kTyp = 13;

// "[PWPUNKTE]" keeps the kinds in the order Aktion, Glück, Joker, Risiko, Ereignis.
constexpr std::array<int, PW::ARTEN> kPunkteReihe = {PW::Aktion, PW::Glueck, PW::Joker, PW::Risiko, PW::Ereignis};

// The section readers check nothing: the Leser's first failure sticks, and Lesen looks at fehler()
// once after its loop. Each reads its items in the order in which Schreiben writes them.
void lesenPWIni(Leser& l, PWIni& s)
{
    l.text(s.FormularTyp);
    l.ganz(s.FragenGesamt);
    l.ganz(s.FragenProWissen);
    l.ganz(s.AnzahlWissen);
    // The reserved item that Schreiben writes as empty.
    l.ueberspringen(1);
}

void lesenAllgemeines(Leser& l, Allgemeines& s)
{
    l.text(s.PWNr);
    l.text(s.PWDatum);
    l.text(s.PWZeit);
}

void lesenPWPunkte(Leser& l, PWPunkte& s)
{
    // Two items per kind, in file order. kPunkteReihe maps each file position to the array index,
    // so the first pair always goes to index PW::Aktion.
    for (const int art : kPunkteReihe) {
        l.ganz(s.Felder[art]);
        l.ganz(s.Punkte[art]);
    }
    // The three reserved items that Schreiben writes between the pairs and the spacing.
    l.ueberspringen(3);
    l.dezimal(s.FeldAbstand);
    l.ganz(s.FormularFarbe);
}

void lesenFragen(Leser& l, Fragen& s)
{
    // Columns and rows count from 1. Each column's caption is followed by its rows, and each row
    // by question, answer and special code; only questions and answers may span lines.
    for (int c = 1; c <= PW::WISSEN; ++c) {
        l.text(s.PWWissen[c]);
        for (int r = 1; r <= PW::ZEILEN; ++r) {
            const int k = PW::Feldnummer(c, r);
            l.mehrzeilig(s.PWFrage[k]);
            l.mehrzeilig(s.PWAntwort[k]);
            l.text(s.PWSpezial[k]);
        }
    }
}

void lesenWFAllgemeines(Leser& l, WFAllgemeines& s)
{
    l.text(s.Titel);
    l.text(s.Fach);
    l.text(s.Gruppe);
}

void lesenWFFragen(Leser& l, WFFragen& s)
{
    l.text(s.WFFach);
    // Test rows run from 1 to PW::WFZEILEN, each with question, answer and points; the total
    // points come last.
    for (int i = 1; i <= PW::WFZEILEN; ++i) {
        l.mehrzeilig(s.WFFrage[i]);
        l.mehrzeilig(s.WFAntwort[i]);
        l.ganz(s.WFPunkte[i]);
    }
    l.ganz(s.WFGesamtpunkte);
}

// Values the program can never have written: refused, so that no window or print meets them.
int pruefen(const Formulardaten& d)
{
    // Only sections the record holds are checked, and the first value out of its range decides the
    // number.
    if (d.pwIni) {
        const auto& s = *d.pwIni;
        if (!GRENZEN::FragenGesamt(s.FragenGesamt) || !GRENZEN::FragenProWissen(s.FragenProWissen)
            || !GRENZEN::AnzahlWissen(s.AnzahlWissen))
            return kUeberlauf;
    }
    if (d.pwPunkte) {
        const auto& s = *d.pwPunkte;
        for (int a = 0; a < PW::ARTEN; ++a)
            if (!GRENZEN::Felder(s.Felder[a]) || !GRENZEN::Punkte(s.Punkte[a])) return kUeberlauf;
        if (!GRENZEN::FeldAbstand(s.FeldAbstand)) return kUeberlauf;
        if (!GRENZEN::FormularFarbe(s.FormularFarbe)) return kUeberlauf;
    }
    if (d.fragen) {
        for (int k = 1; k <= PW::FELDER; ++k) {
            const QString& c = d.fragen->PWSpezial[k];
            // An empty special code is allowed; a non-empty one that PW::SpezialIndex does not
            // know gives 13.
            if (!c.isEmpty() && PW::SpezialIndex(c) < 0) return kTyp;
        }
    }
    if (d.wfFragen) {
        for (int i = 1; i <= PW::WFZEILEN; ++i)
            if (!GRENZEN::Zeilenpunkte(d.wfFragen->WFPunkte[i])) return kUeberlauf;
        if (!GRENZEN::Gesamtpunkte(d.wfFragen->WFGesamtpunkte)) return kUeberlauf;
    }
    return 0;
}

} // namespace

bool BekannteArt(const QString& art) { return art == ArtPW || art == ArtTest; }

Leseergebnis Lesen(QByteArrayView datei)
{
    Leseergebnis r;
    // Oversized or non-text bytes make the file a foreign one (KeineKennung) rather than a damaged
    // one.
    if (datei.size() > kMaxDateigroesse || !CP1252::IstText(datei)) {
        r.stand = Stand::KeineKennung;
        return r;
    }
    const QByteArray bytes = CP1252::AusDatei(datei);
    Leser l(bytes);
    // A file with no bytes at all is its own state, not a failure.
    if (l.amEnde()) {
        r.stand = Stand::Leer;
        return r;
    }
    QString kennung;
    l.text(kennung);
    if (l.fehler() || kennung != Kennung) {
        // A first item that cannot even be read is no magic either.
        r.stand = Stand::KeineKennung;
        return r;
    }
    QString art;
    // Once the magic is right, a missing kind item counts as damage, and the number is the Leser's
    // (62 when the file ends there).
    if (!l.text(art)) {
        r.stand = Stand::Fehler;
        r.fehler = l.fehler();
        return r;
    }
    // Formularart is set before the kind is checked, so the result carries even an unknown kind's
    // name.
    r.daten.Formularart = art;
    if (!BekannteArt(art)) {
        r.stand = Stand::KeineKennung;
        return r;
    }

    Formulardaten& d = r.daten;
    // Each pass reads one item; an item that names no known section is dropped and the next one is
    // tried. A repeated header replaces the earlier section, since emplace builds a fresh value.
    while (!l.amEnde() && !l.fehler()) {
        QString DateiZeile;
        // A failed read ends the loop, and the failure is reported just below.
        if (!l.text(DateiZeile)) break;
        const QString k = EINTRAG::Kopf(DateiZeile);
        if (k == u"[PWINI]") lesenPWIni(l, d.pwIni.emplace());
        else if (k == u"[ALLGEMEINES]") lesenAllgemeines(l, d.allgemeines.emplace());
        else if (k == u"[WF-ALLGEMEINES]") lesenWFAllgemeines(l, d.wfAllgemeines.emplace());
        else if (k == u"[FRAGEN]") lesenFragen(l, d.fragen.emplace());
        else if (k == u"[WF-FRAGEN]") lesenWFFragen(l, d.wfFragen.emplace());
        else if (k == u"[PWPUNKTE]") lesenPWPunkte(l, d.pwPunkte.emplace());
        else if (k == u"[HILFE]") INI::Lesen_Hilfe(l, d.hilfe.emplace());
        else if (k == u"[BEMERKUNG]") l.mehrzeilig(d.bemerkung.emplace());
    }
    if (l.fehler()) {
        r.stand = Stand::Fehler;
        r.fehler = l.fehler();
        return r;
    }
    // Values are checked only after the whole file is read, so Gelesen means a complete record
    // within range.
    if (const int f = pruefen(d)) {
        r.stand = Stand::Fehler;
        r.fehler = f;
        return r;
    }
    r.stand = Stand::Gelesen;
    return r;
}

QByteArray Schreiben(const Formulardaten& d, bool* verlustfrei)
{
    Schreiber w;
    // Lesen takes sections in any order, but here they are written in one fixed order per kind.
    if (d.Formularart == ArtPW) {
        w.text(Kennung);
        w.text(ArtPW);

        // A missing section is written with defaults; an absent [PWINI] gets the kind "PW" and
        // zero counts.
        const PWIni ini = d.pwIni.value_or(PWIni{ArtPW});
        w.text(QStringLiteral("[PWINI]"));
        w.text(ini.FormularTyp);
        w.ganz(ini.FragenGesamt);
        w.ganz(ini.FragenProWissen);
        w.ganz(ini.AnzahlWissen);
        // The reserved item that lesenPWIni skips.
        w.leer();

        const Allgemeines a = d.allgemeines.value_or(Allgemeines{});
        w.text(QStringLiteral("[ALLGEMEINES]"));
        w.text(a.PWNr);
        w.text(a.PWDatum);
        w.text(a.PWZeit);

        const PWPunkte p = d.pwPunkte.value_or(PWPunkte{});
        w.text(QStringLiteral("[PWPUNKTE]"));
        for (const int art : kPunkteReihe) {
            w.ganz(p.Felder[art]);
            w.ganz(p.Punkte[art]);
        }
        w.leer(3);
        w.dezimal(p.FeldAbstand);
        w.ganz(p.FormularFarbe);

        const Fragen f = d.fragen.value_or(Fragen{});
        w.text(QStringLiteral("[FRAGEN]"));
        for (int c = 1; c <= PW::WISSEN; ++c) {
            w.text(f.PWWissen[c]);
            for (int r = 1; r <= PW::ZEILEN; ++r) {
                const int k = PW::Feldnummer(c, r);
                // Multi-line texts are written like any other text; only reading tells them apart,
                // through mehrzeilig().
                w.text(f.PWFrage[k]);
                w.text(f.PWAntwort[k]);
                w.text(f.PWSpezial[k]);
            }
        }
    } else if (d.Formularart == ArtTest) {
        w.text(Kennung);
        w.text(ArtTest);

        const WFAllgemeines a = d.wfAllgemeines.value_or(WFAllgemeines{});
        w.text(QStringLiteral("[WF-ALLGEMEINES]"));
        w.text(a.Titel);
        w.text(a.Fach);
        w.text(a.Gruppe);

        const WFFragen f = d.wfFragen.value_or(WFFragen{});
        w.text(QStringLiteral("[WF-FRAGEN]"));
        w.text(f.WFFach);
        for (int i = 1; i <= PW::WFZEILEN; ++i) {
            w.text(f.WFFrage[i]);
            w.text(f.WFAntwort[i]);
            w.ganz(f.WFPunkte[i]);
        }
        w.ganz(f.WFGesamtpunkte);
    } else {
        // An unknown kind gives no bytes, and *verlustfrei is still set to true.
        if (verlustfrei) *verlustfrei = true;
        return {};
    }
    // verlustfrei may be null; then the flag is not reported.
    if (verlustfrei) *verlustfrei = w.verlustfrei();
    return w.daten();
}

Formulardaten AusTabellen(const QString& art)
{
    const auto& f = PW::form();
    const auto& g = PW::regeln();
    const auto& e = PW::einst();
    Formulardaten d;
    d.Formularart = art;
    // Only the sections of the given kind are filled, and help and note never. Any other kind
    // gives a record holding Formularart alone, which Schreiben turns into empty bytes.
    if (art == ArtPW) {
        d.pwIni = PWIni{art, f.FragenGesamt, f.FragenProWissen, f.AnzahlWissen};
        d.allgemeines = Allgemeines{f.PWNr, f.PWDatum, f.PWZeit};
        PWPunkte p;
        // The rule values are copied by Spezialart index; Schreiben puts them into file order
        // through kPunkteReihe.
        for (int a = 0; a < PW::ARTEN; ++a) {
            p.Felder[a] = g.Felder(a);
            p.Punkte[a] = g.Punkte(a);
        }
        p.FeldAbstand = e.FeldAbstand;
        p.FormularFarbe = e.FormularFarbe;
        d.pwPunkte = p;
        Fragen q;
        q.PWWissen = f.PWWissen;
        q.PWFrage = f.PWFrage;
        q.PWAntwort = f.PWAntwort;
        q.PWSpezial = f.PWSpezial;
        d.fragen = q;
    } else if (art == ArtTest) {
        d.wfAllgemeines = WFAllgemeines{f.WFTitelGeladen, f.WFFachGeladen, f.WFGruppeGeladen};
        WFFragen w;
        w.WFFach = f.WFFach;
        w.WFFrage = f.WFFrage;
        w.WFAntwort = f.WFAntwort;
        w.WFPunkte = f.WFPunkte;
        w.WFGesamtpunkte = f.WFGesamtpunkte;
        d.wfFragen = w;
    }
    return d;
}

void StandardwerteNachLesen()
{
    auto& g = PW::regeln();
    // Only zero values are replaced, so a file that holds 0 for these points still gets the
    // default: for example, PunkteAktion 0 becomes 5. Risiko has no default and may stay 0.
    if (g.PunkteAktion == 0) g.PunkteAktion = 5;
    if (g.PunkteEreignis == 0) g.PunkteEreignis = 10;
    if (g.PunkteGlueck == 0) g.PunkteGlueck = 10;
    if (g.PunkteJoker == 0) g.PunkteJoker = 5;
    if (PW::einst().FormularFarbe == 0) PW::einst().FormularFarbe = 7;
}

void Anwenden(const Formulardaten& d)
{
    auto& f = PW::form();
    auto& g = PW::regeln();
    auto& e = PW::einst();
    // The kind is the file's kind item alone; "[PWINI]" repeats it but cannot override it.
    if (d.pwIni) {
        f.FragenGesamt = d.pwIni->FragenGesamt;
        f.FragenProWissen = d.pwIni->FragenProWissen;
        f.AnzahlWissen = d.pwIni->AnzahlWissen;
    }
    if (d.allgemeines) {
        f.PWNr = d.allgemeines->PWNr;
        f.PWDatum = d.allgemeines->PWDatum;
        f.PWZeit = d.allgemeines->PWZeit;
    }
    if (d.pwPunkte) {
        for (int a = 0; a < PW::ARTEN; ++a) {
            g.Felder(a) = d.pwPunkte->Felder[a];
            g.Punkte(a) = d.pwPunkte->Punkte[a];
        }
        e.FeldAbstand = d.pwPunkte->FeldAbstand;
        e.FormularFarbe = d.pwPunkte->FormularFarbe;
    }
    if (d.fragen) {
        f.PWWissen = d.fragen->PWWissen;
        f.PWFrage = d.fragen->PWFrage;
        f.PWAntwort = d.fragen->PWAntwort;
        f.PWSpezial = d.fragen->PWSpezial;
    }
    if (d.wfAllgemeines) {
        f.WFTitelGeladen = d.wfAllgemeines->Titel;
        f.WFFachGeladen = d.wfAllgemeines->Fach;
        f.WFGruppeGeladen = d.wfAllgemeines->Gruppe;
    }
    if (d.wfFragen) {
        f.WFFach = d.wfFragen->WFFach;
        f.WFFrage = d.wfFragen->WFFrage;
        f.WFAntwort = d.wfFragen->WFAntwort;
        f.WFPunkte = d.wfFragen->WFPunkte;
        f.WFGesamtpunkte = d.wfFragen->WFGesamtpunkte;
    }
    // Help texts 1 to 5 are copied; index 0 of the array is not used.
    if (d.hilfe)
        for (int i = 1; i <= 5; ++i) e.Hilfe[i] = (*d.hilfe)[i];
    if (d.bemerkung) PW::datei().Notiztext = *d.bemerkung;
    // Only a known kind becomes FormularTyp. The defaults run last, so they see the values just
    // applied.
    if (BekannteArt(d.Formularart)) f.FormularTyp = d.Formularart;
    StandardwerteNachLesen();
}

} // namespace FORMULARDATEI
