/*
 * Implements the quiz board procedures declared in pfiffw.h against the one quiz editor, which
 * editor() opens when it is closed. The layout procedures show or hide the controls of fields by
 * rows (FragenProWissen) and columns (AnzahlWissen). verdeckteLeeren then empties each hidden
 * field both in its boxes and in the PW::form tables. Drawing reads each field's marker caption as
 * its special code, asks BRETT::FeldAussehen for the look and puts it on the marker, the boxes,
 * the frame and the main window's mini-board square. Counting passes the 30 captions to
 * BRETT::Zaehlen and stores the per-kind totals in PW::regeln().SpezialAnzahl.
 */
#include "forms/pfiffw.h"
#include "core/zustand.h"
#include "forms/frmPWFragen.h"
#include "platform/steuerelemente.h"
#include "shell/frmMDI.h"
#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextOption>

namespace PFIFFW {

namespace {

frmPWFragen* editor() { return frmPWFragen::holen(); }

// Fields are numbered from 1; 0 and numbers above PW::FELDER are rejected, so a FeldNr that names
// a column or test row fails here.
bool feldGueltig(int k) { return k >= 1 && k <= PW::FELDER; }

// Covers four of the field's controls, the marker included; the frame shape is left to
// feldZeichnen.
void feldZeigen(frmPWFragen* f, int k, bool sichtbar)
{
    f->txtFrage(k)->setVisible(sichtbar);
    f->txtAntwort(k)->setVisible(sichtbar);
    f->pnlPunkte(k)->setVisible(sichtbar);
    f->pnlSpezial(k)->setVisible(sichtbar);
}

// Writes a box only when its text differs, so an unchanged box raises no change.
void boxSetzen(QPlainTextEdit* box, const QString& text)
{
    if (BoxText(box) != text) box->setPlainText(text);
}

// Leading and trailing blanks (spaces only) removed.
QString ohneBlanks(const QString& s)
{
    // Example: "  ab " ends with a=2 and e=4, giving "ab"; an all-blank string gives "" because a
    // reaches e. Tabs and line ends stay.
    qsizetype a = 0, e = s.size();
    while (a < e && s[a] == QLatin1Char(' ')) ++a;
    while (e > a && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(a, e - a);
}

// Empties every field that lies outside the layout (its question box is hidden), in the
// boxes and in the tables; colours, frames and counts are left for the next count and draw.
void verdeckteLeeren(frmPWFragen* f)
{
    auto& F = PW::form();
    for (int k = 1; k <= PW::FELDER; ++k) {
        // A hidden question box is what marks a field as outside the layout, so this must run
        // after the hiding steps.
        if (!f->txtFrage(k)->isHidden()) continue;
        F.PWSpezial[k].clear();
        f->pnlSpezial(k)->setCaption(QString());
        f->txtFrage(k)->setPlainText(QString());
        F.PWFrage[k].clear();
        f->txtAntwort(k)->setPlainText(QString());
        F.PWAntwort[k].clear();
        // The mini-board square is reset here, although the marker panel's colours are not.
        Hintergrund(MiniFeld(k), BRETT::KNOPFFLAECHE);
    }
}

void feldZeichnen(frmPWFragen* f, int k, bool einzeln)
{
    if (!feldGueltig(k) || !f->pnlSpezial(k)) return;
    const QString code = f->pnlSpezial(k)->caption();
    if (!code.isEmpty() && PW::SpezialIndex(code) < 0) return;   // no kind: look stays

    auto* frage = f->txtFrage(k);
    auto* antwort = f->txtAntwort(k);
    const auto& F = PW::form();
    const auto& E = PW::einst();

    // The first look assumes a non-empty question; a plain field gets a second look at the
    // recomputation below, once its box text is final.
    auto a = BRETT::FeldAussehen(code, false, E.Rahmenfarbe, einzeln);
    // Outside fixed-text kinds, a full draw refills boxes from the tables only while FelderLeeren
    // is 0. PWFragenLoeschen sets it to 1 so the boxes it just emptied are not refilled.
    if (a->festText) {
        boxSetzen(frage, a->frage);
        boxSetzen(antwort, a->antwort);
    } else if (einzeln || E.FelderLeeren == 0) {
        // A field that was a Joker or Ereignis field when the form was last collected holds
        // the marker texts in the tables: they are no question and show as empty boxes.
        auto ausTabelle = [](const QString& t) { return BRETT::IstMarkertext(t) ? QString() : t; };
        boxSetzen(frage, ausTabelle(F.PWFrage[k]));
        boxSetzen(antwort, ausTabelle(F.PWAntwort[k]));
    }
    // For a plain field the look depends on whether the question is empty after ohneBlanks; "   "
    // counts as empty.
    if (code.isEmpty())
        a = BRETT::FeldAussehen(code, ohneBlanks(BoxText(frage)).isEmpty(), E.Rahmenfarbe, einzeln);

    auto* panel = f->pnlSpezial(k);
    panel->setBackColor(Farbe(a->panelHinten));
    panel->setForeColor(Farbe(a->panelText));
    Ausrichten(frage, a->zentriert);
    Ausrichten(antwort, a->zentriert);
    Hintergrund(frage, a->box);
    Hintergrund(antwort, a->box);
    auto* rahmen = f->shpFrage(k);
    // The border colour is only set when the frame shows; a hidden frame keeps its old colour.
    if (a->rahmenSichtbar) rahmen->setBorderColor(Farbe(a->rahmen));
    rahmen->setVisible(a->rahmenSichtbar);
    Hintergrund(MiniFeld(k), a->quadrat);
}

void punkteBeschriften(frmPWFragen* f, int k)
{
    const auto anzeige = BRETT::PunkteAnzeige(f->pnlSpezial(k)->caption(), PW::form().PWPunkte[k], PW::regeln());
    // With no display from PunkteAnzeige, the panel keeps its caption and colours.
    if (!anzeige) return;
    auto* p = f->pnlPunkte(k);
    p->setCaption(anzeige->caption);
    p->setBackColor(Farbe(anzeige->hinten));
    p->setForeColor(Farbe(anzeige->text));
}

void zaehlen(frmPWFragen* f)
{
    // Index 0 stays empty; codes are read from 1 to FELDER like the fields.
    std::array<QString, PW::FELDER + 1> codes;
    for (int k = 1; k <= PW::FELDER; ++k) codes[k] = f->pnlSpezial(k)->caption();
    const auto n = BRETT::Zaehlen(codes);
    auto& anzahl = PW::regeln().SpezialAnzahl;
    // Entries from PW::ARTEN on stay 0 after the copy below.
    anzahl.fill(0);
    for (int i = 0; i < PW::ARTEN; ++i) anzahl[i] = n[i];
}

} // namespace

// ---- Board layout ----------------------------------------------------------------------

void FragenfelderAlleZeigen()
{
    auto* f = editor();
    for (int k = 1; k <= PW::FELDER; ++k) feldZeigen(f, k, true);
}

void FragenfelderEinteilen()
{
    // With the rule off nothing changes, not even the full reshow.
    if (PW::regeln().RegelMaxFelder != 1) return;
    auto* f = editor();
    // Starting from the fully shown board brings back rows hidden earlier when FragenProWissen has
    // grown.
    FragenfelderAlleZeigen();
    const int fpw = PW::form().FragenProWissen;
    for (int k = 1; k <= PW::FELDER; ++k)
        if (!BRETT::ZeileInGebrauch(fpw, PW::Zeile(k))) feldZeigen(f, k, false);
    verdeckteLeeren(f);
}

void SpezialfelderAlleZeigen()
{
    auto* f = editor();
    for (int k = 1; k <= PW::FELDER; ++k) f->pnlSpezial(k)->setVisible(true);
}

void SpezialfelderEinteilen()
{
    // The same row rule on the markers alone, with no clearing pass.
    if (PW::regeln().RegelMaxFelder != 1) return;
    auto* f = editor();
    SpezialfelderAlleZeigen();
    const int fpw = PW::form().FragenProWissen;
    for (int k = 1; k <= PW::FELDER; ++k)
        if (!BRETT::ZeileInGebrauch(fpw, PW::Zeile(k))) f->pnlSpezial(k)->setVisible(false);
}

void WissensgebieteEinteilen()
{
    auto* f = editor();
    const int n = PW::form().AnzahlWissen;
    // All columns are enabled first. When AnzahlWissen lies outside 1..5, all of them stay enabled
    // and no field is hidden here.
    for (int c = 1; c <= PW::WISSEN; ++c) f->pnlWissen(c)->setEnabled(true);
    if (PW::regeln().RegelMaxWissen == 1 && n >= 1 && n <= 5) {
        for (int c = n + 1; c <= PW::WISSEN; ++c) {
            f->pnlWissen(c)->setCaption(QStringLiteral("Wissen"));
            f->pnlWissen(c)->setEnabled(false);
        }
        // Fields run column by column, ZEILEN to a column. Example with n=4: fields from
        // ZEILEN*4+1 on, the last two columns, are hidden.
        for (int k = PW::ZEILEN * n + 1; k <= PW::FELDER; ++k) feldZeigen(f, k, false);
    }
    // This runs even with the column rule off, so fields hidden by FragenfelderEinteilen are
    // emptied here as well.
    verdeckteLeeren(f);
    // Every layout ends here: an open chooser must not stay on a field or column it took away.
    f->AuswahlNachLayout();
}

void SpezialWissenEinteilen()
{
    const int n = PW::form().AnzahlWissen;
    if (PW::regeln().RegelMaxWissen != 1 || n < 1 || n > 5) return;
    auto* f = editor();
    for (int k = PW::ZEILEN * n + 1; k <= PW::FELDER; ++k) f->pnlSpezial(k)->setVisible(false);
}

void WissenLoeschen()
{
    auto* f = editor();
    for (int c = 1; c <= PW::WISSEN; ++c) {
        PW::form().PWWissen[c].clear();
        f->pnlWissen(c)->setCaption(QStringLiteral("Wissen"));
    }
}

void BrettEinteilen()
{
    FragenfelderAlleZeigen();
    FragenfelderEinteilen();
    WissensgebieteEinteilen();
    SpezialfelderZaehlen();
    SpezialfelderZeichnen();
}

// ---- Special-field display -------------------------------------------------------------

void SpezialfelderZeichnen()
{
    auto* f = editor();
    for (int k = 1; k <= PW::FELDER; ++k) feldZeichnen(f, k, false);
}

// feldZeichnen rejects a FeldNr that is not a field.
void SpezialfeldZeichnen() { feldZeichnen(editor(), PW::form().FeldNr, true); }

void PWSpezialZeigen()
{
    auto* f = editor();
    // The captions come back first, so the counting and drawing that follow match the tables.
    for (int k = 1; k <= PW::FELDER; ++k) f->pnlSpezial(k)->setCaption(PW::form().PWSpezial[k]);
    SpezialfelderZaehlen();
    SpezialfelderZeichnen();
}

void SpezialfeldMerken()
{
    auto* f = editor();
    const int k = PW::form().FeldNr;
    // FeldNr may name a column or a test row at this point; only a field is taken over.
    if (!feldGueltig(k)) return;
    PW::form().PWSpezial[k] = f->pnlSpezial(k)->caption();
}

// ---- Counting and points ---------------------------------------------------------------

void SpezialfelderZaehlen()
{
    auto* f = editor();
    for (int k = 1; k <= PW::FELDER; ++k) punkteBeschriften(f, k);
    zaehlen(f);
}

void SpezialfeldZaehlen()
{
    auto* f = editor();
    // Only the one point panel is relabelled, but the counts are always taken over all fields.
    if (feldGueltig(PW::form().FeldNr)) punkteBeschriften(f, PW::form().FeldNr);
    zaehlen(f);
}

void SpezialfelderLoeschen()
{
    auto* f = editor();
    for (int k = 1; k <= PW::FELDER; ++k) {
        auto* spezial = f->pnlSpezial(k);
        const QString code = spezial->caption();
        // Only fields coded "J" or "E" lose their box texts; questions in other fields stay.
        if (code == QLatin1String("J") || code == QLatin1String("E")) {
            f->txtFrage(k)->setPlainText(QString());
            f->txtAntwort(k)->setPlainText(QString());
        }
        spezial->setCaption(QString());
        spezial->setBackColor(Farbe(BRETT::KNOPFFLAECHE));
        spezial->setForeColor(Farbe(BRETT::SCHWARZ));
        // The square gets a fixed grey, not the palette's button face that Farbe would give.
        Hintergrund(MiniFeld(k), BRETT::RGB(192, 192, 192));
        auto* punkte = f->pnlPunkte(k);
        punkte->setBackColor(Farbe(BRETT::KNOPFFLAECHE));
        punkte->setForeColor(Farbe(BRETT::SCHWARZ));
        punkte->setCaption(QString::number(PW::form().PWPunkte[k]));
        for (auto* box : {f->txtFrage(k), f->txtAntwort(k)}) {
            Hintergrund(box, BRETT::WEISS);
            Ausrichten(box, false);
        }
        f->shpFrage(k)->setVisible(false);
    }
    // The counts are zeroed directly, because every caption is now empty.
    PW::regeln().SpezialAnzahl.fill(0);
}

// ---- Helpers ---------------------------------------------------------------------------

QColor Farbe(BRETT::Farbwert f)
{
    // The button face follows the running application's palette; any other value is split into its
    // red, green and blue parts.
    if (f == BRETT::KNOPFFLAECHE) return QApplication::palette().color(QPalette::Button);
    return QColor(BRETT::Rot(f), BRETT::Gruen(f), BRETT::Blau(f));
}

void Hintergrund(QWidget* w, BRETT::Farbwert f)
{
    if (!w) return;
    const QColor c = Farbe(f);
    // A 3-D panel takes its own back colour. A text box uses the Base role. Other widgets use the
    // Window role, which they only paint with autofill on.
    if (auto* p = qobject_cast<SSPanel*>(w)) {
        p->setBackColor(c);
        return;
    }
    QPalette pal = w->palette();
    if (qobject_cast<QPlainTextEdit*>(w)) {
        pal.setColor(QPalette::Base, c);
    } else {
        pal.setColor(QPalette::Window, c);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

// Reads back the same role that the setter writes; a null widget gives an invalid QColor.
QColor Hintergrund(const QWidget* w)
{
    if (!w) return {};
    if (auto* p = qobject_cast<const SSPanel*>(w)) return p->backColor();
    if (qobject_cast<const QPlainTextEdit*>(w)) return w->palette().color(QPalette::Base);
    return w->palette().color(QPalette::Window);
}

void Ausrichten(QPlainTextEdit* box, bool zentriert)
{
    QTextOption o = box->document()->defaultTextOption();
    const Qt::Alignment a = zentriert ? Qt::AlignHCenter : Qt::AlignLeft;
    // Returning early leaves the document's option untouched when the alignment already matches.
    if (o.alignment() == a) return;
    o.setAlignment(a);
    box->document()->setDefaultTextOption(o);
}

bool Zentriert(const QPlainTextEdit* box)
{
    return box->document()->defaultTextOption().alignment() & Qt::AlignHCenter;
}

QString BoxText(const QPlainTextEdit* box)
{
    QString t = Textinhalt(box);
    // Example: "a\nb" becomes "a\r\nb", the form the tables hold, so boxSetzen compares like with
    // like.
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QWidget* MiniFeld(int k)
{
    // The square is looked up by its name in the main window. Without a main window it is nullptr,
    // which Hintergrund ignores.
    auto* mdi = frmMDI::instanz();
    return mdi ? mdi->control(QStringLiteral("picJoker(%1)").arg(k)) : nullptr;
}

} // namespace PFIFFW
