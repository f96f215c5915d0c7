// Print of the open quiz form: paper setting, confirmation, header, area row and the 30
// fields in three passes (frames and questions, answers, points and letters).
#include "core/drucklayout.h"
#include "core/druckumbruch.h"
#include "core/zustand.h"
#include "platform/steuerelemente.h"
#include "printing/drucken.h"
#include "printing/druckflaeche.h"
#include "printing/druckintern.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QPageLayout>
#include <QPrinter>
#include <QWidget>

namespace DRUCK {

namespace {

// The font used for every text of the quiz form.
const QString kArial = QStringLiteral("Arial");

// The kinds of special field in the order in which a caption is tested.
struct Feldart {
    // The caption that marks a field of this kind; artVon compares it exactly.
    const char* code;
    QColor schatten;   // shading of the inner frame
    QColor rahmen;     // colour of the inner frame
    QColor punkte;     // colour of the points value and of the letter
    // Read through a function at print time, so the print shows the rules as they are then.
    int (*punktwert)();
    bool buchstabe;    // the letter is printed in the answer part
    bool trennlinien;  // separating lines of question, answer and points
};

int pJoker() { return PW::regeln().PunkteJoker; }
int pEreignis() { return PW::regeln().PunkteEreignis; }
int pRisiko() { return PW::regeln().PunkteRisiko; }
int pGlueck() { return PW::regeln().PunkteGlueck; }
int pAktion() { return PW::regeln().PunkteAktion; }

// J and E have no letter and no separating lines; R, G and A have both.
const Feldart kArten[] = {
    {"J", QColor(255, 255, 191), QColor(159, 159, 0), QColor(127, 127, 0), pJoker, false, false},
    {"E", QColor(255, 223, 191), QColor(255, 127, 0), QColor(127, 127, 0), pEreignis, false, false},
    {"R", QColor(255, 223, 223), QColor(255, 0, 0), QColor(255, 0, 0), pRisiko, true, true},
    {"G", QColor(223, 255, 223), QColor(0, 255, 0), QColor(0, 255, 0), pGlueck, true, true},
    {"A", QColor(223, 223, 255), QColor(0, 0, 255), QColor(0, 0, 255), pAktion, true, true},
};

// The kind of a field by its caption (exact comparison), nullptr for a plain field.
const Feldart* artVon(const QString& caption)
{
    for (const Feldart& a : kArten)
        if (caption == QLatin1String(a.code)) return &a;
    return nullptr;
}

// Tells the kind by its code, so a null pointer for a plain field gives false.
bool istJokerOderEreignis(const Feldart* a)
{
    return a && (qstrcmp(a->code, "J") == 0 || qstrcmp(a->code, "E") == 0);
}

// For example, ("txtFrage", 7) gives "txtFrage(7)".
QString feldName(const char* name, int k) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k); }

void kopfUndWissen(Druckflaeche& f, QWidget* ed, const DruckLayout& l)
{
    const auto& e = PW::einst();
    const double s = l.Schriftfaktor;

    f.stiftbreite(l.StiftKopf);
    if (e.DruckTitel == 1) f.fuellen(QColor(255, 255, 191));
    else f.transparent();
    // The header box spans six columns minus one column gap.
    f.kasten(l.DruckLinks, l.DruckOben, l.DruckLinks + 6 * l.DruckSpaltenAbstand - l.DruckLueckeX,
             l.DruckOben + l.DruckKopfHoehe);
    // The fill is switched off again so the boxes drawn next are unfilled unless set otherwise.
    f.transparent();

    f.CurrentX = l.DruckLinks + 3 * s;
    f.CurrentY = l.DruckOben + 2 * s;
    f.schrift(kArial, 20 * s, true);
    f.drucke(QStringLiteral("PFIFFWERK!"));

    f.schrift(kArial, 11 * s, true);
    // The three labels share one line, in columns 3, 4 and 5, each followed by its control's text.
    const double y = l.DruckOben + 4.5 * s;
    const struct { int spalte; const char* vorsatz; const char* feld; } etiketten[] = {
        {3, "Datum :  ", "txtDatum"}, {4, "Zeit :  ", "txtZeit"}, {5, "Nr :  ", "txtNr"}};
    for (const auto& et : etiketten) {
        f.CurrentX = l.DruckLinks + et.spalte * l.DruckSpaltenAbstand;
        f.CurrentY = y;
        f.drucke(QLatin1String(et.vorsatz) + steuerText(steuer(ed, QLatin1String(et.feld))));
    }
    SHELL::FortschrittPlus(1);

    const double rasterY = l.DruckOben + l.DruckKopfHoehe + l.DruckKopfLuecke;
    // Six area boxes, one per column, are drawn even when the panel is missing or its caption is
    // not printed.
    for (int c = 0; c <= 5; ++c) {
        const double x = l.DruckLinks + c * l.DruckSpaltenAbstand;
        if (e.DruckWissen == 1) f.fuellen(QColor(223, 223, 223));
        else f.transparent();
        f.stiftbreite(l.StiftRahmen);
        f.kasten(x, rasterY, x + l.DruckTextBreite, rasterY + l.DruckWissenHoehe);
        f.transparent();

        QWidget* panel = steuer(ed, feldName("pnlWissen", c + 1));
        if (!panel) continue;
        const QString caption = steuerText(panel);
        // "Wissen" is the caption of an area not yet chosen; the comparison is exact.
        if (e.LeerDrucken == 0 && panel->isEnabledTo(ed) && caption != QLatin1String("Wissen")) {
            f.schrift(kArial, 14 * s, true);
            // Centred by the width of the caption without its edge blanks.
            f.CurrentX = x + l.DruckTextBreite / 2 - f.textBreite(OhneRandLeerzeichen(caption)) / 2;
            f.CurrentY = rasterY + l.DruckWissenHoehe / 2 - f.textHoehe(caption) / 2;
            f.drucke(caption);
        }
    }
}

void felder(Druckflaeche& f, QWidget* ed, const DruckLayout& l)
{
    const double s = l.Schriftfaktor;
    // The first field row starts one gap below the area row.
    const double y0 = l.DruckOben + l.DruckKopfHoehe + l.DruckKopfLuecke + l.DruckWissenHoehe + l.DruckLueckeY;
    const double x0 = l.DruckLinks;
    const double w = l.DruckTextBreite;
    const double H = l.DruckFrageHoehe + l.DruckAntwortHoehe;
    const double P = l.DruckPunkteSpalte;
    const double e = l.DruckRahmenEinzug;
    const QColor schwarz(0, 0, 0);

    auto artVonFeld = [&](int k) { return artVon(steuerText(steuer(ed, feldName("pnlSpezial", k)))); };
    auto frage = [&](int k) { return ZeilenendenCRLF(steuerText(steuer(ed, feldName("txtFrage", k)))); };
    auto frageSichtbar = [&](int k) { return sichtbar(ed, feldName("txtFrage", k)); };

    // Pass 1: frames, shading, separating lines and questions.
    for (int c = 0; c <= 5; ++c) {
        for (int r = 0; r <= 4; ++r) {
            // Fields are numbered down each column: column 2, row 3 gives k = 5·2 + 3 + 1 = 14.
            const int k = 5 * c + r + 1;
            const double x = x0 + c * l.DruckSpaltenAbstand;
            const double y = y0 + r * l.DruckZeilenAbstand;
            const Feldart* art = artVonFeld(k);
            f.schrift(kArial, 8 * s, false);

            // A special field gets an outer box, then an inner box inset by DruckRahmenEinzug with
            // optional shading and a coloured or black frame. R, G and A get the outer box again
            // in black on top of it.
            if (art) {
                f.transparent();
                f.stiftbreite(l.StiftFeld);
                f.kasten(x, y, x + w, y + H);
                if (PW::einst().DruckJoker == 1) f.fuellen(art->schatten);
                else f.transparent();
                f.stiftfarbe(PW::einst().Rahmenfarbe == 1 ? art->rahmen : schwarz);
                f.stiftbreite(l.StiftRahmen);
                // The inner box ends 0.1 mm higher at the bottom than the inset alone would give.
                f.kasten(x + e, y + e, x + w - e, y + H - e - 0.1);
                f.transparent();
                if (art->trennlinien) {
                    f.stiftfarbe(schwarz);
                    f.stiftbreite(l.StiftFeld);
                    f.kasten(x, y, x + w, y + H);
                }
            } else {
                f.stiftfarbe(schwarz);
                f.stiftbreite(l.StiftFeld);
                f.transparent();
                f.kasten(x, y, x + w, y + H);
            }
            // Plain fields and R, G, A get a horizontal line under the question from the points
            // column to the right edge, and a vertical line along the points column.
            if (!art || art->trennlinien) {
                f.stiftbreite(l.StiftDuenn);
                f.linie(x + P, y + l.DruckFrageHoehe, x + w, y + l.DruckFrageHoehe);
                f.linie(x + P, y, x + P, y + H);
            }

            f.stiftfarbe(schwarz);
            if (frageSichtbar(k)) {
                // Joker and Ereignis fields print their question with restDrucken off and add
                // their kind's name in large type across the field's middle.
                const bool gross = istJokerOderEreignis(art);
                UmbruchPositionen pos;
                pos.schnitt = x + l.DruckEinzugX;
                pos.leerUmbruch = x + l.DruckFolgeEinzug;
                pos.umbruch = x + l.DruckEinzugX + l.DruckFolgeEinzug;
                pos.rest = x + l.DruckEinzugX;
                pos.restDrucken = !gross;
                f.CurrentY = y + l.DruckEinzugFrage;
                UmbrechenUndDrucken(f, frage(k), l.UmbruchBreite, pos);
                if (gross) {
                    const QString wort = art->code[0] == 'J' ? QStringLiteral("Joker") : QStringLiteral("Ereignis");
                    f.schrift(kArial, 18 * s, true);
                    f.CurrentX = x + w / 2 - f.textBreite(wort) / 2;
                    f.CurrentY = y + H / 2 - f.textHoehe(wort) / 2;
                    f.drucke(wort);
                }
            }
            SHELL::FortschrittPlus(1);
        }
    }

    // Pass 2: answers (none for Joker and Ereignis fields).
    f.schrift(kArial, 8 * s, true);
    for (int c = 0; c <= 5; ++c) {
        for (int r = 0; r <= 4; ++r) {
            const int k = 5 * c + r + 1;
            const double x = x0 + c * l.DruckSpaltenAbstand;
            const double y = y0 + r * l.DruckZeilenAbstand;
            // A hidden question hides its answer too.
            if (!frageSichtbar(k) || istJokerOderEreignis(artVonFeld(k))) continue;
            UmbruchPositionen pos;
            pos.schnitt = pos.leerUmbruch = pos.umbruch = pos.rest = x + l.DruckEinzugX;
            f.CurrentY = y + l.DruckFrageHoehe + l.DruckEinzugAntwort;
            UmbrechenUndDrucken(f, ZeilenendenCRLF(steuerText(steuer(ed, feldName("txtAntwort", k)))),
                                l.UmbruchBreite, pos);
        }
        SHELL::FortschrittPlus(1);
    }

    // Pass 3: points in the points column, letters of Risiko, Glück and Aktion.
    f.schrift(kArial, 12 * s, true);
    for (int c = 0; c <= 5; ++c) {
        for (int r = 0; r <= 4; ++r) {
            const int k = 5 * c + r + 1;
            const double x = x0 + c * l.DruckSpaltenAbstand;
            const double y = y0 + r * l.DruckZeilenAbstand;
            if (!frageSichtbar(k)) continue;
            const Feldart* art = artVonFeld(k);
            // A field with an empty question gets no points unless it is a Joker or Ereignis
            // field.
            if (!istJokerOderEreignis(art) && frage(k).isEmpty()) continue;

            const QString zeile = QString::number(r + 1);
            QString t;
            // A Risiko field shows "?" where its rule gives no positive points, rather than the
            // row number.
            if (art && qstrcmp(art->code, "R") == 0) {
                f.stiftfarbe(art->punkte);
                t = art->punktwert() > 0 ? QString::number(art->punktwert()) : QStringLiteral("?");
            } else if (art && art->punktwert() > 0) {
                f.stiftfarbe(art->punkte);
                t = QString::number(art->punktwert());
            } else {
                // No points for the kind: the row number, in black like a plain field.
                f.stiftfarbe(schwarz);
                t = zeile;
            }
            const QString t0 = istJokerOderEreignis(art) ? QString::number(art->punktwert()) : QStringLiteral("5");
            f.CurrentX = x + P / 2 - f.textBreite(t) / 2;
            // Centred vertically in the question part by the font's line spacing.
            f.CurrentY = y + l.DruckFrageHoehe / 2 - f.textHoehe(t0) / 2;
            f.drucke(t);

            // The letter is centred in the points column of the answer part.
            if (art && art->buchstabe) {
                const QString b = QLatin1String(art->code);
                f.stiftfarbe(art->punkte);
                f.CurrentX = x + P / 2 - f.textBreite(b) / 2;
                f.CurrentY = y + l.DruckFrageHoehe + l.DruckAntwortHoehe / 2 - f.textHoehe(b) / 2;
                f.drucke(b);
            }
        }
        SHELL::FortschrittPlus(1);
    }
    // Leaves the pen black for whatever is drawn next.
    f.stiftfarbe(schwarz);
}

void ausrichtungSetzen(Druckwahl& p, int ausrichtung)
{
    // 2 gives landscape; any other value gives portrait.
    p.seite.setOrientation(ausrichtung == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

void Drucken_PWFormular()
{
    // Prints only when an editor named PWFragen is open.
    if (QWidget* ed = OffenerEditor(QStringLiteral("PWFragen"))) Drucken_PWFormular(ed);
}

void LeeresPWFormularDrucken()
{
    // Set to 0 afterwards, not to the value it had before.
    PW::einst().LeerDrucken = 1;
    Drucken_PWFormular();
    PW::einst().LeerDrucken = 0;
}

void Drucken_PWFormular(QWidget* ed)
{
    Druckablauf ablauf;
    // Another print already running, or no editor, ends here; the Druckablauf destructor closes
    // the progress display.
    if (!ablauf.frei() || !ed) return;
    EreignisseDurchlassen();

    const QString papier = PW::einst().Papierformat;
    // An empty setting, and any other than the two the settings dialog offers, is refused.
    if (!PapierformatBekannt(papier)) {
        SHELL::Meldung(0, 11, QStringLiteral("Mir fehlt die Angabe der Papiergröße."), 11,
                       QStringLiteral("Hole ich sofort nach !"));
        return;
    }
    // The printer for this print: nothing of a former, failed print is carried over.
    FEHLER::Fehler ohneDrucker;
    std::optional<Druckwahl> drucker = Drucker(&ohneDrucker);
    if (!drucker) {
        Druckfehler(ohneDrucker.nummer, ohneDrucker.text);
        return;
    }
    auto& d = PW::druck();
    // "A5 quer" gives 1, so portrait (the A5 form on the top of an A4 sheet); any other format
    // gives 2, so landscape.
    d.DruckAusrichtung = papier == QLatin1String("A5 quer") ? 1 : 2;
    ausrichtungSetzen(*drucker, d.DruckAusrichtung);

    ablauf.fortschritt(QStringLiteral(" Ich drucke das Fragenformular ..."));
    HolDruckerRaender(&*drucker, d.DruckerRandLinks, d.DruckerRandOben, d.PapierBreite, d.PapierHoehe,
                      d.DruckerRandRechts, d.DruckerRandUnten, 6);
    // The printable width, paper width minus both margins, decides the question below; a width up
    // to 210 counts as portrait.
    const long breite = d.PapierBreite - d.DruckerRandLinks - d.DruckerRandRechts;
    // The hourglass is off while the user answers the question and comes back on once they
    // confirm.
    Sanduhr(false);

    // The question follows the measured width, not the paper setting.
    const bool hochkant = breite <= 210;
    const QString text = QStringLiteral("Ich drucke das Formular für Pfiffwerk") + QChar(10)
        + (hochkant ? QStringLiteral("auf DIN A4 hochkant (oberer Bereich für A5 quer) aus !")
                    : QStringLiteral("auf DIN A4 quer (blattfüllend) aus !"));
    // Cancelling shows a message and returns, and the Druckablauf ends the progress display.
    if (SHELL::Nachricht(hochkant ? 9 : 8, QStringLiteral("Formular drucken"), text, PW::Knopfsatz::OKAbbrechen, 1111)
        == PW::Antwortcode::Abbrechen) {
        SHELL::Meldung(0, 11, QStringLiteral("Formularausdruck abgebrochen"), hochkant ? 10 : 11,
                       hochkant ? QStringLiteral("schön") : QStringLiteral("gut"));
        return;
    }
    Sanduhr(true);

    // The layout follows the paper setting, the field spacing and the measured left and top
    // margins.
    const DruckLayout l = DruckLayoutBerechnen(papier, PW::einst().FeldAbstand, d.DruckerRandLinks,
                                               d.DruckerRandOben);
    SHELL::FortschrittPlus(1);
    d.DruckFolgeEinzug = l.DruckFolgeEinzug;
    d.UmbruchBreite = l.UmbruchBreite;
    SHELL::FortschrittPlus(1);

    Druckflaeche f(*drucker, Auftragstitel(QStringLiteral("Pfiffwerk-Formular")));
    // Both a refused start and a failed end are shown through the Druckablauf, which also closes
    // the progress display.
    if (const FEHLER::Fehler fehler = f.beginnen()) {
        ablauf.scheitern(fehler);
        return;
    }
    kopfUndWissen(f, ed, l);
    felder(f, ed, l);
    if (const FEHLER::Fehler fehler = f.beenden()) {
        ablauf.scheitern(fehler);
        return;
    }

    ausrichtungSetzen(*drucker, d.DruckAusrichtung);
    SHELL::FortschrittPlus(1);
    ablauf.fortschrittEnde();
}

} // namespace DRUCK
