/*
 * Runs the program's settings dialog, of which at most one is open at a time (g_instanz), shown
 * modal or modeless by zeigen. Entwurf builds six tab pages, each holding one panel (pnlIni), plus
 * a tool bar, all placed in twips. The handlers write straight into the shared tables PW::form(),
 * PW::regeln() and PW::einst(). OK applies the working copies through VORGABEN::Uebernehmen and
 * redraws the quiz editor. Cancel restores the counts and rule switches that Form_Paint remembered
 * when the dialog was first shown. PW::zieh().IniLaedt is 1 while the dialog fills its own
 * controls, so rule switches set from code ask nothing.
 */
#include "forms/frmIni.h"
#include "core/brett.h"
#include "core/einstellungsdatei.h"
#include "core/grenzen.h"
#include "core/texthilfen.h"
#include "core/vorgaben.h"
#include "core/zustand.h"
#include "files/spielregeln.h"
#include "forms/eingabe.h"
#include "forms/frmPWFragen.h"
#include "forms/pfiffw.h"
#include "platform/bildschirm.h"
#include "platform/mauszeiger.h"
#include "platform/spinbutton.h"
#include "platform/sstab.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include "shell/symbole.h"
#include "shell/tips.h"
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

using PW::Antwortcode;
using PW::Knopfsatz;

namespace {

// The open dialog. QPointer turns null once the dialog is destroyed, so a deleted dialog counts as
// none. abmelden also clears it as soon as the dialog closes.
QPointer<frmIni> g_instanz;

// Line break used inside the multi-line tip and message texts.
const QString CRLF = QStringLiteral("\r\n");

// Colour numbers that have an option on page " Farben", in the order they are shown.
constexpr int FARBEN[] = {1, 2, 3, 4, 7, 8};

// The two formatters handed to werteZeigen and setzen. trimStr gives the same number without the
// blanks PW::Trim removes.
QString str(int n) { return PW::Str(n); }
QString trimStr(int n) { return PW::Trim(PW::Str(n)); }

using Werte = std::array<int, PW::ARTEN>;
using Panels = std::array<SSPanel*, PW::ARTEN>;

// The five values of a per-kind table on their panels, as `text` writes a number.
void werteZeigen(const Werte& werte, const Panels& panels, QString (*text)(int))
{
    // Panel k shows entry k. Both arrays have PW::ARTEN entries, so every panel of the table is
    // rewritten.
    for (int k = 0; k < PW::ARTEN; ++k) panels[k]->setCaption(text(werte[k]));
}

// A per-kind table takes new values, and its panels show them.
void setzen(Werte& werte, const Werte& neu, const Panels& panels, QString (*text)(int))
{
    // The table is assigned before the panels are drawn, so each panel always shows what the table
    // holds afterwards.
    werte = neu;
    werteZeigen(werte, panels, text);
}

// A question of the dialog; false when the user chose Abbrechen.
bool zugestimmt(int Symbol, const QString& Titel, const QString& Text, Knopfsatz Knoepfe = Knopfsatz::OKAbbrechen)
{
    // Any answer other than Abbrechen counts as consent. With JaAbbrechen "Ja" passes, and with
    // OKAbbrechen "OK" passes.
    return SHELL::Nachricht(Symbol, Titel, Text, Knoepfe, 1111) != Antwortcode::Abbrechen;
}

// ---- Pictures of the tool bar and the tabs, drawn in code --------------------------------

QPixmap bild(int b, int h, const std::function<void(QPainter&)>& f)
{
    // A transparent b × h pixmap with an antialiased painter, handed to f. Only what f draws is
    // opaque.
    QPixmap pm(b, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    f(p);
    return pm;
}

// Bold text of punkt pixels, centred in a b × h picture (20 × 20 unless given). The tool bar uses
// it for the "30", "n", "0", "§", "+" and "−" buttons.
QPixmap zeichenBild(const QString& t, const QColor& farbe, int punkt, int b = 20, int h = 20)
{
    return bild(b, h, [&](QPainter& p) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(punkt);
        p.setFont(f);
        p.setPen(farbe);
        p.drawText(QRect(0, 0, b, h), Qt::AlignCenter, t);
    });
}

QPixmap hakenBild()
{
    // Green tick of three points, 3 px wide with rounded ends, so it reads at 20 × 20.
    return bild(20, 20, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 140, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 10), QPointF(8, 15), QPointF(17, 4)}));
    });
}

QPixmap kreuzBild()
{
    // Red cross: two diagonals from 4 to 16 px on each axis.
    return bild(20, 20, [](QPainter& p) {
        p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(16, 16));
        p.drawLine(QPointF(16, 4), QPointF(4, 16));
    });
}

// A sheet of paper, upright or on its side.
QPixmap papierBild(bool hoch, int b, int h)
{
    return bild(b, h, [&](QPainter& p) {
        // Upright, the sheet is inset 4 px left and right and 2 px top and bottom; on its side the
        // insets swap. So each sheet fills its label's shape.
        const QRectF r = hoch ? QRectF(4, 2, b - 8, h - 4) : QRectF(2, 4, b - 4, h - 8);
        // Edge length in pixels of the folded top-right corner; the outline and fold lines below
        // use it.
        const qreal ecke = 10;
        QPainterPath blatt;
        // Outline: the top edge stops ecke short of the right, cuts diagonally down to the right
        // edge, then runs round the remaining corners.
        blatt.moveTo(r.topLeft());
        blatt.lineTo(r.right() - ecke, r.top());
        blatt.lineTo(r.right(), r.top() + ecke);
        blatt.lineTo(r.bottomRight());
        blatt.lineTo(r.bottomLeft());
        blatt.closeSubpath();
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawPath(blatt);
        // The two fold lines that make the cut corner look turned over.
        p.drawPolyline(QPolygonF({QPointF(r.right() - ecke, r.top()), QPointF(r.right() - ecke, r.top() + ecke),
                                  QPointF(r.right(), r.top() + ecke)}));
        // the board of the quiz form in small
        p.setPen(QPen(QColor(120, 120, 160), 1));
        // The miniature board sits 5 px in from the sides and bottom and starts 4 px below the
        // fold.
        const QRectF feld = r.adjusted(5, ecke + 4, -5, -5);
        // Six columns by five rows of cells. Each cell is shrunk by 1 px on every side, so the
        // white paper shows between cells as grid lines.
        const int spalten = 6, zeilen = 5;
        for (int s = 0; s < spalten; ++s)
            for (int z = 0; z < zeilen; ++z) {
                const qreal w = feld.width() / spalten, hh = feld.height() / zeilen;
                p.drawRect(QRectF(feld.left() + s * w + 1, feld.top() + z * hh + 1, w - 2, hh - 2));
            }
    });
}

// One 16 × 16 icon per tab index. Index 5, and any other index, gets the red paragraph sign.
QPixmap tabBild(int seite)
{
    return bild(16, 16, [seite](QPainter& p) {
        switch (seite) {
        case 0: {   // special fields: a star
            QPolygonF stern;
            for (int i = 0; i < 10; ++i) {
                // Ten vertices alternating between radius 7.5 (points) and 3.0 (notches) around
                // (8, 8), 36° apart and starting straight up at −π/2. Example: i = 1 gives radius
                // 3 at −54°.
                const qreal r = i % 2 ? 3.0 : 7.5, a = -M_PI / 2 + i * M_PI / 5;
                stern << QPointF(8 + r * std::cos(a), 8 + r * std::sin(a));
            }
            p.setPen(QColor(160, 100, 0));
            p.setBrush(QColor(255, 200, 0));
            p.drawPolygon(stern);
            break;
        }
        case 1:     // print layout: a sheet with lines
            p.setPen(QColor(60, 60, 60));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 1.5, 11, 13));
            // Three text lines, at y = 5, 8 and 11.
            for (int y = 5; y <= 12; y += 3) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
            break;
        case 2: {   // colours: four squares
            const QColor c[] = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(128, 0, 0), QColor(188, 184, 176)};
            // A 2 × 2 grid: i % 2 picks the column and i / 2 the row, each square 6.5 px at offset
            // 1 or 8.5. Example: i = 3 fills (8.5, 8.5).
            for (int i = 0; i < 4; ++i) p.fillRect(QRectF(1 + (i % 2) * 7.5, 1 + (i / 2) * 7.5, 6.5, 6.5), c[i]);
            break;
        }
        case 3: {   // presets: "30"
            QFont f = p.font();
            f.setPixelSize(10);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0, 0, 160));
            p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("30"));
            break;
        }
        case 4:     // file and printing: a floppy disk
            p.setPen(QColor(30, 30, 30));
            p.setBrush(QColor(40, 60, 160));
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.fillRect(QRectF(4, 9, 8, 5), QColor(200, 200, 200));
            break;
        default: {  // rules: a paragraph sign
            QFont f = p.font();
            f.setPixelSize(14);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(150, 0, 0));
            p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("§"));
            break;
        }
        }
    });
}

// The screen colour of colour number nummer, or an invalid QColor when BRETT::Formularfarbe has
// none for it.
QColor farbeVon(int nummer)
{
    if (const auto f = BRETT::Formularfarbe(nummer)) return PFIFFW::Farbe(*f);
    return {};
}

// The open quiz editor gets the background of colour number n (a closed one stays closed).
void editorFaerben(int n)
{
    // Without an open quiz editor nothing is painted. The colour option still records its number
    // in m_Farbwahl.
    auto* f = frmPWFragen::instanz();
    if (!f) return;
    const QColor c = farbeVon(n);
    // An invalid colour leaves the editor's palette untouched rather than painting it with a
    // default.
    if (!c.isValid()) return;
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, c);
    f->setPalette(pal);
    // Without autoFillBackground the Window colour of the palette would not be drawn behind the
    // form.
    f->setAutoFillBackground(true);
}

// Selects none of the options of a group.
void keineWahl(QButtonGroup* g)
{
    // An exclusive group keeps one button checked, so exclusivity is switched off while all are
    // unchecked and back on afterwards.
    g->setExclusive(false);
    for (auto* b : g->buttons()) b->setChecked(false);
    g->setExclusive(true);
}

// The spacing option of a FeldAbstand value, -1 for a value without an option.
int zwischenIndex(float abstand)
{
    // Exact float comparison against GRENZEN::ABSTAENDE. A FeldAbstand read with any other value
    // yields −1, and PrintOptionenZeigen then shows no spacing option at all.
    for (int i = 0; i < int(GRENZEN::ABSTAENDE.size()); ++i)
        if (abstand == GRENZEN::ABSTAENDE[i]) return i;
    return -1;
}

} // namespace

// ---- Opening and closing -----------------------------------------------------------------

frmIni* frmIni::instanz() { return g_instanz; }

// Opens the dialog, or only brings the open one to the front. A second call never creates a second
// instance.
void frmIni::zeigen(bool modal)
{
    if (g_instanz) {
        g_instanz->raise();
        g_instanz->activateWindow();
        return;
    }
    // g_instanz is set before Form_Load, so instanz() already answers during loading.
    auto* f = new frmIni();
    g_instanz = f;
    f->Form_Load();
    // Modal: exec blocks until the dialog closes. Modeless: zeigen returns at once and the dialog
    // deletes itself on close through WA_DeleteOnClose.
    if (modal) {
        QPointer<frmIni> p = f;
        f->setWindowModality(Qt::ApplicationModal);
        f->exec();
        // Closing schedules deletion through WA_DeleteOnClose, so the dialog may already be gone
        // when exec returns. The QPointer keeps this from deleting it twice.
        if (p) delete p.data();
    } else {
        f->setWindowModality(Qt::NonModal);
        f->show();
        f->raise();
        f->activateWindow();
    }
}

// Parented to the MDI frame and kept above other windows, so it stays visible while the user works
// in the quiz editor behind it.
frmIni::frmIni() : QDialog(frmMDI::instanz(), Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmIni"));
    // close() therefore ends the instance; there is no hidden dialog to reopen.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" Vorgaben"));
    // Order matters: EreignisseAnmelden and MausUeberAnmelden use the controls that Entwurf
    // creates.
    Entwurf();
    EreignisseAnmelden();
    MausUeberAnmelden();
    // While this dialog is registered, a newly reported rules standard runs SpielregelnGemeldet.
    // abmelden replaces the callback with an empty one.
    PW::SpielregelnStandardMelden([this] { SpielregelnGemeldet(); });
}

// Form_Unload: the working copies and the dialog's own values go with the instance. The
// dialog's tips end with it; the quiz editor gets its own back from an OK or its next load.
frmIni::~frmIni() { abmelden(); }

void frmIni::closeEvent(QCloseEvent* e)
{
    // Closed by its close box (or by OK and Cancel, which have done their part): nothing
    // more is written back. A dialog on its way out is no longer the open one, so showing
    // the dialog again loads a new one.
    e->accept();
    // Unregisters on close rather than waiting for the deferred deletion. A zeigen called
    // meanwhile builds a fresh dialog instead of raising this one.
    abmelden();
}

void frmIni::abmelden()
{
    // abmelden runs from both closeEvent and the destructor. Only the first call, while this is
    // still the registered dialog, does anything.
    if (g_instanz != this) return;
    g_instanz = nullptr;
    PW::SpielregelnStandardMelden({});
}

// If the user refuses the question, cmdAbbrechen_Click returns and the dialog stays open.
void frmIni::reject()
{
    // Escape asks like the Cancel button; the dialog never closes unasked from the keyboard.
    cmdAbbrechen_Click();
}

// ---- Controls ------------------------------------------------------------------------------

void frmIni::Entwurf()
{
    // Every child inherits this 8-point font. The label offsets below are measured with the same
    // font, so panels line up under the kind names.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);

    tabIni = new SSTab(this);
    tabIni->setObjectName(QStringLiteral("tabIni"));
    // Six tabs at three per row make two rows of tabs.
    tabIni->setTabsPerRow(3);
    TW::setzen(tabIni, 45, 45, 5745, 3150);
    const QString titel[6] = {QStringLiteral(" Spezialfelder"), QStringLiteral(" Formular  "),
                              QStringLiteral(" Farben "),       QStringLiteral(" Standardvorgaben"),
                              QStringLiteral(" Datei/Drucken"), QStringLiteral(" Spielregeln")};
    // Each page is a plain widget filled by one borderless panel pnlIni[k]. SeiteZeigen,
    // Schalter_Setzen and cmdNull go by the hidden flag of these panels, not by the tab widget's
    // pages.
    for (int k = 0; k < 6; ++k) {
        auto* seite = new QWidget;
        auto* lay = new QVBoxLayout(seite);
        lay->setContentsMargins(0, 0, 0, 0);
        pnlIni[k] = new SSPanel(seite);
        pnlIni[k]->setObjectName(QStringLiteral("pnlIni(%1)").arg(k));
        pnlIni[k]->setBevelOuter(SSPanel::Keine);
        lay->addWidget(pnlIni[k]);
        tabIni->addTab(seite, QIcon(tabBild(k)), titel[k]);
    }

    // frame, panel and spin create a child, name it and place it in twips. panel adds the sunken
    // white look of the value displays.
    auto frame = [](QWidget* p, const QString& name, const QString& caption, double l, double t, double w, double h) {
        auto* f = new SSFrame(p, caption);
        f->setObjectName(name);
        TW::setzen(f, l, t, w, h);
        return f;
    };
    auto panel = [](QWidget* p, const QString& name, double l, double t, double w, double h) {
        auto* x = new SSPanel(p);
        x->setObjectName(name);
        x->setBevelOuter(SSPanel::Vertieft);
        x->setBackColor(QColor(255, 255, 255));
        TW::setzen(x, l, t, w, h);
        return x;
    };
    auto spin = [](QWidget* p, const QString& name, double l, double t, double w, double h) {
        auto* s = new SpinButton(p);
        s->setObjectName(name);
        TW::setzen(s, l, t, w, h);
        return s;
    };

    // Pages 0 and 3: points and allowed fields per kind, each panel under its kind's name.
    const QString arten = QStringLiteral("Aktion            Ereignis          Glück              Joker              Risiko");
    const QString artNamen[5] = {QStringLiteral("Aktion"), QStringLiteral("Ereignis"), QStringLiteral("Glück"),
                                 QStringLiteral("Joker"), QStringLiteral("Risiko")};
    const QFontMetrics fm(schrift);
    // s = 0 builds page 0 (current values: pnlPunkte, pnlFelder); s = 1 builds page 3 (presets:
    // the arrays ending in V). z = 0 is the points frame and z = 1 the fields frame.
    for (int s = 0; s < 2; ++s) {
        QWidget* p = pnlIni[s == 0 ? 0 : 3];
        const QString n = QStringLiteral("(%1)").arg(s);
        fraPunkte[s] = frame(p, QStringLiteral("fraPunkte") + n, QStringLiteral(" Punkte "), 60, 30, 5565, 1050);
        fraFelder[s] = frame(p, QStringLiteral("fraFelder") + n, QStringLiteral(" Felder (bei 30 Fragen) "), 60, 1170,
                             5565, 1050);
        for (int z = 0; z < 2; ++z) {
            SSFrame* fr = z == 0 ? fraPunkte[s] : fraFelder[s];
            auto* l = new QLabel(arten, fr);
            l->setObjectName((z == 0 ? QStringLiteral("lblPunkte") : QStringLiteral("lblFelder")) + n);
            TW::setzen(l, 150, 210, 5300, 210);
            (z == 0 ? lblPunkte : lblFelder)[s] = l;
            // Each search starts after the previous name, so a name cannot be found again at an
            // earlier place.
            int ab = 0;
            for (int k = 0; k < 5; ++k) {
                ab = arten.indexOf(artNamen[k], ab);
                // Left edge = the label's own 150-twip left edge + the width of the text before
                // the name. Example: "Aktion" is at index 0, so links = 150.
                const double links = 150 + TW::twips(fm.horizontalAdvance(arten.left(ab)));
                const QString idx = QStringLiteral("(%1)").arg(k);
                // The 225-twip spin button sits directly right of the 540-twip value panel.
                const double spinLinks = links + 540;
                if (s == 0 && z == 0) {
                    pnlPunkte[k] = panel(fr, QStringLiteral("pnlPunkte") + idx, links, 450, 540, 375);
                    spnPunkte[k] = spin(fr, QStringLiteral("spnPunkte") + idx, spinLinks, 450, 225, 375);
                } else if (s == 0) {
                    pnlFelder[k] = panel(fr, QStringLiteral("pnlFelder") + idx, links, 450, 540, 375);
                    spnFelder[k] = spin(fr, QStringLiteral("spnFelder") + idx, spinLinks, 450, 225, 375);
                } else if (z == 0) {
                    pnlPunkteV[k] = panel(fr, QStringLiteral("pnlPunkteV") + idx, links, 450, 540, 375);
                    spnPunkteV[k] = spin(fr, QStringLiteral("spnPunkteV") + idx, spinLinks, 450, 225, 375);
                } else {
                    pnlFelderV[k] = panel(fr, QStringLiteral("pnlFelderV") + idx, links, 450, 540, 375);
                    spnFelderV[k] = spin(fr, QStringLiteral("spnFelderV") + idx, spinLinks, 450, 225, 375);
                }
                // Moves the search start past the name just found.
                ab += artNamen[k].size();
            }
        }
    }
    // Current points come from the presets, preset counts from the rules or the file.
    for (int k = 0; k < 5; ++k) {
        // The current points (page 0) and the preset field counts (page 3) are display-only. Their
        // spin buttons get no handlers in EreignisseAnmelden either.
        spnPunkte[k]->setEnabled(false);
        spnFelderV[k]->setEnabled(false);
    }

    // Page 1: spacing, shading and frames of the print.
    QWidget* p1 = pnlIni[1];
    fraZwischen = frame(p1, QStringLiteral("fraZwischen"), QStringLiteral("Abstand Fragefelder auf dem Ausdruck"), 60,
                        30, 5565, 630);
    const QString abstaende[5] = {QStringLiteral(" ohne"), QStringLiteral(" 1 mm"), QStringLiteral(" 1.5 mm"),
                                  QStringLiteral(" 2 mm"), QStringLiteral(" 2.5 mm")};
    // Button id = option index, the same index optZwischen_Click uses for GRENZEN::ABSTAENDE.
    auto* gruppeZwischen = new QButtonGroup(this);
    gruppeZwischen->setObjectName(QStringLiteral("grpZwischen"));
    for (int i = 0; i < 5; ++i) {
        optZwischen[i] = new SSOption(fraZwischen, abstaende[i]);
        optZwischen[i]->setObjectName(QStringLiteral("optZwischen(%1)").arg(i));
        // Five options 1080 twips apart, starting at 150: the last one starts at 4470.
        TW::setzen(optZwischen[i], 150 + i * 1080, 270, 1050, 285);
        gruppeZwischen->addButton(optZwischen[i], i);
    }
    fraSchraffur = frame(p1, QStringLiteral("fraSchraffur"), QStringLiteral("Schattierung auf dem Ausdruck"), 60, 735,
                         5565, 930);
    auto check = [](QWidget* p, const QString& name, const QString& caption, double l, double t, double w) {
        auto* c = new SSCheck(p, caption);
        c->setObjectName(name);
        TW::setzen(c, l, t, w, 285);
        return c;
    };
    chkTitel = check(fraSchraffur, QStringLiteral("chkTitel"), QStringLiteral(" Überschrift"), 150, 270, 2500);
    chkWissen = check(fraSchraffur, QStringLiteral("chkWissen"), QStringLiteral(" Wissensgeb."), 2850, 270, 2500);
    chkJoker = check(fraSchraffur, QStringLiteral("chkJoker"), QStringLiteral(" Jokerfelder"), 150, 570, 2500);
    chkEreignis = check(fraSchraffur, QStringLiteral("chkEreignis"), QStringLiteral("Ereignisfelder"), 2850, 570, 2500);
    fraRahmen = frame(p1, QStringLiteral("fraRahmen"), QStringLiteral("Rahmenfarbe auf dem Ausdruck"), 60, 1740, 5565,
                      600);
    chkRahmen = check(fraRahmen, QStringLiteral("chkRahmen"), QStringLiteral(" Rahmen der Spezialfelder farbig drucken"),
                      150, 270, 5300);

    // Page 2: background colour of the quiz editor.
    fraFarbe = frame(pnlIni[2], QStringLiteral("fraFarbe"), QStringLiteral("Formularhintergrund am Bildschirm"), 60, 30,
                     5565, 2310);
    auto* gruppeFarbe = new QButtonGroup(this);
    gruppeFarbe->setObjectName(QStringLiteral("grpFarbe"));
    // optFarbe and pnlFarbe are indexed by colour number, not by position, so only the entries
    // listed in FARBEN are created. Form_Load checks an entry before using it.
    for (int i = 0; i < 6; ++i) {
        const int n = FARBEN[i];
        // Three per row, 1800 twips apart; the second row is 900 lower. Example: i = 4 (colour 7)
        // goes to left 2100, top 1350.
        const double l = 300 + (i % 3) * 1800, t = 450 + (i / 3) * 900;
        optFarbe[n] = new SSOption(fraFarbe);
        optFarbe[n]->setObjectName(QStringLiteral("optFarbe(%1)").arg(n));
        TW::setzen(optFarbe[n], l, t + 150, 300, 285);
        // Group id = colour number, as optFarbe_Click receives it.
        gruppeFarbe->addButton(optFarbe[n], n);
        pnlFarbe[n] = new SSPanel(fraFarbe);
        pnlFarbe[n]->setObjectName(QStringLiteral("pnlFarbe(%1)").arg(n));
        pnlFarbe[n]->setBevelOuter(SSPanel::Vertieft);
        pnlFarbe[n]->setBackColor(farbeVon(n));
        TW::setzen(pnlFarbe[n], l + 330, t, 1200, 600);
    }

    // Page 4: backup and paper.
    fraDatei = frame(pnlIni[4], QStringLiteral("fraDatei"), QStringLiteral(" Datei "), 60, 30, 5565, 630);
    chkDatei[0] = check(fraDatei, QStringLiteral("chkDatei(0)"), QStringLiteral(" Backup anlegen"), 150, 270, 3000);
    fraDrucken = frame(pnlIni[4], QStringLiteral("fraDrucken"), QStringLiteral("Drucken"), 60, 735, 5565, 1605);
    auto* gruppeDrucken = new QButtonGroup(this);
    gruppeDrucken->setObjectName(QStringLiteral("grpDrucken"));
    const QString papiere[2] = {QStringLiteral("auf DIN A5 quer (A4 hoch)"), QStringLiteral("auf DIN A4 quer")};
    for (int i = 0; i < 2; ++i) {
        // Option 0 stands for "A5 quer" and option 1 for "A4 quer" in PW::einst().Papierformat.
        optDrucken[i] = new SSOption(fraDrucken, papiere[i]);
        optDrucken[i]->setObjectName(QStringLiteral("optDrucken(%1)").arg(i));
        TW::setzen(optDrucken[i], 150, 390 + i * 420, 3300, 285);
        gruppeDrucken->addButton(optDrucken[i], i);
        imgPapier[i] = new QLabel(fraDrucken);
        imgPapier[i]->setObjectName(QStringLiteral("imgPapier(%1)").arg(i));
        // Both pictures stay hidden until optDrucken_Click shows the one for the chosen paper.
        imgPapier[i]->hide();
    }
    // The labels are sized first: the pictures are then drawn at the labels' pixel size, so they
    // fill them exactly.
    TW::setzen(imgPapier[0], 4200, 270, 720, 1020);
    TW::setzen(imgPapier[1], 3900, 390, 1320, 930);
    imgPapier[0]->setPixmap(papierBild(true, imgPapier[0]->width(), imgPapier[0]->height()));
    imgPapier[1]->setPixmap(papierBild(false, imgPapier[1]->width(), imgPapier[1]->height()));

    // Page 5: rules document and rule switches.
    fraSpielregel = frame(pnlIni[5], QStringLiteral("fraSpielregel"), QStringLiteral("Spielregel zeigen"), 60, 30, 1800,
                          1050);
    // Opens the rules document through cmdSpielregel_Click.
    cmdSpielregel = new SSCommand(fraSpielregel);
    cmdSpielregel->setObjectName(QStringLiteral("cmdSpielregel"));
    cmdSpielregel->setPicture(SYMBOL::Knopfbild(QStringLiteral("spielregel"), 30, 28));
    TW::setzen(cmdSpielregel, 555, 300, 690, 630);
    fraSpielregeln = frame(pnlIni[5], QStringLiteral("fraSpielregeln"), QStringLiteral(" Spielregeln beachten "), 60,
                           1170, 5565, 1170);
    chkMaxFelder = check(fraSpielregeln, QStringLiteral("chkMaxFelder"),
                         QStringLiteral(" Höchstzahl der Fragen nicht überschreiten"), 150, 270, 5300);
    chkMaxWissen = check(fraSpielregeln, QStringLiteral("chkMaxWissen"),
                         QStringLiteral(" Höchstzahl der Wissensgebiete nicht überschreiten"), 150, 570, 5300);
    chkMaxSpezial = check(fraSpielregeln, QStringLiteral("chkMaxSpezial"),
                          QStringLiteral(" Höchstzahl der Spezialfelder nicht überschreiten"), 150, 870, 5300);

    // Tool bar.
    pnlToolbar = new SSPanel(this);
    pnlToolbar->setObjectName(QStringLiteral("pnlToolbar"));
    TW::setzen(pnlToolbar, 0, 3435, 5835, 765);
    // Tool-bar buttons carry only a picture; their meaning is given by the tips and the help line.
    auto knopf = [this](const QString& name, const QPixmap& bildchen, double l, double t, double w, double h) {
        auto* b = new SSCommand(pnlToolbar);
        b->setObjectName(name);
        b->setPicture(bildchen);
        TW::setzen(b, l, t, w, h);
        return b;
    };
    const QColor blau(0, 0, 160), rot(190, 0, 0), gruen(0, 120, 0);
    cmdEinOK = knopf(QStringLiteral("cmdEinOK"), hakenBild(), 45, 60, 330, 645);
    cmdAbbrechen = knopf(QStringLiteral("cmdAbbrechen"), kreuzBild(), 375, 60, 330, 645);
    cmdHilfe = knopf(QStringLiteral("cmdHilfe"), SYMBOL::Knopfbild(QStringLiteral("hilfe"), 20, 20), 705, 60, 330, 645);
    cmdStandard = knopf(QStringLiteral("cmdStandard"), zeichenBild(QStringLiteral("30"), blau, 11), 1080, 60, 330, 645);
    cmdStandard2 = knopf(QStringLiteral("cmdStandard2"), zeichenBild(QStringLiteral("n"), blau, 14), 1410, 60, 330, 645);
    cmdNull = knopf(QStringLiteral("cmdNull"), zeichenBild(QStringLiteral("0"), rot, 14), 1740, 60, 330, 645);
    cmdAbsolut = knopf(QStringLiteral("cmdAbsolut"), zeichenBild(QStringLiteral("§"), gruen, 14), 2070, 60, 330, 645);
    cmdIniLaden = knopf(QStringLiteral("cmdIniLaden"), SYMBOL::Knopfbild(QStringLiteral("oeffnen"), 20, 18), 2445, 60,
                        330, 645);
    cmdIniSpeichern = knopf(QStringLiteral("cmdIniSpeichern"), SYMBOL::Knopfbild(QStringLiteral("speichern"), 20, 18),
                            2775, 60, 330, 645);
    // zahl makes a sunken white counter display and beschriftung the centred caption above it.
    // Both use the same left edge and width.
    auto zahl = [this](const QString& name, double l) {
        auto* p = new SSPanel(pnlToolbar);
        p->setObjectName(name);
        p->setBevelOuter(SSPanel::Vertieft);
        p->setBackColor(QColor(255, 255, 255));
        TW::setzen(p, l, 300, 660, 405);
        return p;
    };
    auto beschriftung = [this](const QString& name, const QString& text, double l) {
        auto* b = new QLabel(text, pnlToolbar);
        b->setObjectName(name);
        b->setAlignment(Qt::AlignCenter);
        TW::setzen(b, l, 45, 660, 240);
        return b;
    };
    lblFragenPW = beschriftung(QStringLiteral("lblFragenPW"), QStringLiteral("Gesamt"), 3150);
    pnlFragenPW = zahl(QStringLiteral("pnlFragenPW"), 3150);
    // Each counter has a plus button on top and a minus button below, in 285 × 315 twip halves
    // beside its display.
    cmdFragenPlus = knopf(QStringLiteral("cmdFragenPlus"), zeichenBild(QStringLiteral("+"), blau, 14, 16, 16), 3840, 60,
                          285, 315);
    cmdFragenMinus = knopf(QStringLiteral("cmdFragenMinus"), zeichenBild(QStringLiteral("−"), blau, 14, 16, 16), 3840,
                           390, 285, 315);
    lblFragenPWF = beschriftung(QStringLiteral("lblFragenPWF"), QStringLiteral("Fragen"), 4155);
    pnlFragenPWF = zahl(QStringLiteral("pnlFragenPWF"), 4155);
    cmdWissenPlus = knopf(QStringLiteral("cmdWissenPlus"), zeichenBild(QStringLiteral("+"), gruen, 14, 16, 16), 4845, 60,
                          285, 315);
    cmdWissenMinus = knopf(QStringLiteral("cmdWissenMinus"), zeichenBild(QStringLiteral("−"), gruen, 14, 16, 16), 4845,
                           390, 285, 315);
    lblFragenPWW = beschriftung(QStringLiteral("lblFragenPWW"), QStringLiteral("Wissen"), 5160);
    pnlFragenPWW = zahl(QStringLiteral("pnlFragenPWW"), 5160);
}

void frmIni::EreignisseAnmelden()
{
    // OK lays the board out and draws it again from the tables: what is typed in the quiz
    // editor's box (the dialog took the window's focus, not the box's) is taken first.
    connect(cmdEinOK, &QAbstractButton::clicked, this, [this] { PFIFFW::BefehlAusfuehren([this] { cmdEinOK_Click(); }); });
    connect(cmdAbbrechen, &QAbstractButton::clicked, this, &frmIni::cmdAbbrechen_Click);
    connect(cmdAbsolut, &QAbstractButton::clicked, this, &frmIni::cmdAbsolut_Click);
    connect(cmdStandard, &QAbstractButton::clicked, this, &frmIni::cmdStandard_Click);
    connect(cmdStandard2, &QAbstractButton::clicked, this, &frmIni::cmdStandard2_Click);
    connect(cmdNull, &QAbstractButton::clicked, this, &frmIni::cmdNull_Click);
    connect(cmdIniLaden, &QAbstractButton::clicked, this, &frmIni::cmdIniLaden_Click);
    connect(cmdIniSpeichern, &QAbstractButton::clicked, this, &frmIni::cmdIniSpeichern_Click);
    connect(cmdFragenMinus, &QAbstractButton::clicked, this, &frmIni::cmdFragenMinus_Click);
    connect(cmdFragenPlus, &QAbstractButton::clicked, this, &frmIni::cmdFragenPlus_Click);
    connect(cmdWissenMinus, &QAbstractButton::clicked, this, &frmIni::cmdWissenMinus_Click);
    connect(cmdWissenPlus, &QAbstractButton::clicked, this, &frmIni::cmdWissenPlus_Click);
    connect(cmdSpielregel, &QAbstractButton::clicked, this, &frmIni::cmdSpielregel_Click);
    // Only the spin buttons of allowed fields (page 0) and preset points (page 3) are connected.
    // The other two sets were disabled in Entwurf.
    for (int k = 0; k < 5; ++k) {
        connect(spnFelder[k], &SpinButton::spinUp, this, [this, k] { spnFelder_SpinUp(k); });
        connect(spnFelder[k], &SpinButton::spinDown, this, [this, k] { spnFelder_SpinDown(k); });
        connect(spnPunkteV[k], &SpinButton::spinUp, this, [this, k] { spnPunkteV_SpinUp(k); });
        connect(spnPunkteV[k], &SpinButton::spinDown, this, [this, k] { spnPunkteV_SpinDown(k); });
    }
    // Setting a check box or an option in code runs its handler, as a click does.
    connect(chkMaxFelder, &QAbstractButton::toggled, this, &frmIni::chkMaxFelder_Click);
    connect(chkMaxWissen, &QAbstractButton::toggled, this, &frmIni::chkMaxWissen_Click);
    connect(chkMaxSpezial, &QAbstractButton::toggled, this, &frmIni::chkMaxSpezial_Click);
    connect(chkTitel, &QAbstractButton::toggled, this, &frmIni::chkTitel_Click);
    connect(chkWissen, &QAbstractButton::toggled, this, &frmIni::chkWissen_Click);
    connect(chkJoker, &QAbstractButton::toggled, this, &frmIni::chkJoker_Click);
    connect(chkRahmen, &QAbstractButton::toggled, this, &frmIni::chkRahmen_Click);
    connect(chkDatei[0], &QAbstractButton::toggled, this, [this] { chkDatei_Click(0); });
    for (int i = 0; i < 5; ++i)
        connect(optZwischen[i], &QAbstractButton::toggled, this, [this, i](bool an) {
            if (an) optZwischen_Click(i);
        });
    for (int n : FARBEN)
        connect(optFarbe[n], &QAbstractButton::toggled, this, [this, n](bool an) {
            if (an) optFarbe_Click(n);
        });
    for (int i = 0; i < 2; ++i)
        connect(optDrucken[i], &QAbstractButton::toggled, this, [this, i](bool an) {
            if (an) optDrucken_Click(i);
        });

    // The selected page shows its panel however it was chosen; the tool bar's buttons follow
    // the page on a mouse move over the tab control.
    connect(tabIni, &SSTab::mouseMoved, this, [this] { tabIni_MouseMove(); });
    connect(tabIni, &SSTab::mousePressed, this, [this] { tabIni_MouseDown(); });
    // A page chosen by keyboard or by code shows its panel too, not only one chosen with the
    // mouse.
    connect(tabIni, &SSTab::currentChanged, this, [this] { SeiteZeigen(); });
}

// ---- Tips and mouse-over ---------------------------------------------------------------------

void frmIni::TipsAnmelden()
{
    // Tips stay up to 20000 ms, appear after 200 ms and wrap at a width of 300.
    auto* tip = SHELL::NeuesToolTip(this);
    tip->setVisibleTime(20000);
    tip->setDelayTime(200);
    tip->setMaxWidth(300);
    auto add = [tip](QWidget* w, const QString& t) { tip->AddControl(w, t, false); };

    // Shared by cmdStandard and cmdAbsolut.
    const QString dreissig = QStringLiteral("Anzahl der Spezialfelder und Punkte nach Vorgabe für 30 Felder.");
    add(cmdStandard, dreissig);
    add(cmdStandard2, QStringLiteral("Anzahl der Spezialfelder und Punkte nach Vorgabe für die aktuelle Anzahl der Felder."));
    add(pnlFragenPWW, QStringLiteral("Anzahl der Wissensgebiete."));
    add(cmdWissenPlus, QStringLiteral("Anzahl der Wissensgebiete erhöhen."));
    add(cmdWissenMinus, QStringLiteral("Anzahl der Wissensgebiete zurücksetzen."));
    add(pnlFragenPWF, QStringLiteral("Anzahl der Fragen pro Wissensgebiet."));
    add(cmdFragenPlus, QStringLiteral("Anzahl der Fragen pro Wissensgebiet erhöhen."));
    add(cmdFragenMinus, QStringLiteral("Anzahl der Fragen pro Wissensgebiet zurücksetzen."));
    add(pnlFragenPW, QStringLiteral("Anzahl der Fragen insgesamt."));
    add(cmdAbsolut, dreissig);
    add(cmdIniLaden, QStringLiteral("Voreinstellungen aus Ini-Datei [PFIFFWERK.INI] laden."));
    add(cmdIniSpeichern, QStringLiteral("Voreinstellungen in Ini-Datei [PFIFFWERK.INI] speichern."));
    add(cmdNull, QStringLiteral("Anzahl der Spezialfelder auf 0 zurücksetzen."));
    add(cmdAbbrechen, QStringLiteral("Dialogbox verlassen.") + CRLF
                          + QStringLiteral("(Geänderte Einstellungen werden wieder verworfen.)"));
    add(cmdEinOK, QStringLiteral("Einstellungen übernehmen und Dialogbox verlassen."));
    add(cmdHilfe, QStringLiteral("Wenn erforderlich, wird hier ein Hilfesystem implementiert."));
    add(cmdSpielregel, QStringLiteral("Spielregel für Pfiffwerk! aufrufen."));
    add(tabIni, QStringLiteral("Spezialvorgaben"));
    // Built from CRLF-separated lines, so the tip shows as a short list.
    const QString punkteFuer = QStringLiteral("Punkte für :") + CRLF + QStringLiteral("- richtige Antwort") + CRLF
        + QStringLiteral("- Lösung einer Aufgabe") + CRLF + QStringLiteral("- Joker") + CRLF + QStringLiteral("- ...")
        + CRLF + QStringLiteral("(Werden im Tab [Standardvorgaben] eingestellt.)");
    add(fraPunkte[0], punkteFuer);
    add(lblPunkte[0], punkteFuer);
    const QString punkteTips[5] = {QStringLiteral("Punkte für Aktion"), QStringLiteral("Punkte für Ereignis"),
                                   QStringLiteral("Punkte für richtige Beantwortung einer Glücksfrage"),
                                   QStringLiteral("Punkte für Joker"),
                                   QStringLiteral("Punkte für richtige Beantwortung einer Risiko-Frage")};
    for (int k = 0; k < 5; ++k) add(pnlPunkte[k], punkteTips[k]);
    add(fraFelder[0], QStringLiteral("Anzahl der zulässigen Spezialfelder."));
    add(lblFelder[0], QStringLiteral("Anzahl der zulässigen Spezialfelder."));
    const QString felderTips[5] = {QStringLiteral("Anzahl der zulässigen Aktions-, bzw. Aufgabenfelder."),
                                   QStringLiteral("Anzahl der zulässigen Ereignisfelder."),
                                   QStringLiteral("Anzahl der zulässigen Glücksfelder."),
                                   QStringLiteral("Anzahl der zulässigen Joker."),
                                   QStringLiteral("Anzahl der zulässigen Risikofelder.")};
    for (int k = 0; k < 5; ++k) add(pnlFelder[k], felderTips[k]);
    add(fraZwischen, QStringLiteral("Abstand der Frage- und Antwortfelder auf dem Ausdruck.") + CRLF
                         + QStringLiteral("(Standardwert = 0 mm, also kein Abstand.)"));
    const QString abstand = QStringLiteral(" zwischen den Frage- und Antwortfeldern auf dem Ausdruck.");
    add(optZwischen[0], QStringLiteral("Kein Abstand") + abstand);
    add(optZwischen[1], QStringLiteral("1 mm Abstand") + abstand);
    add(optZwischen[2], QStringLiteral("1,5 mm Abstand") + abstand);
    add(optZwischen[3], QStringLiteral("2 mm Abstand") + abstand);
    add(optZwischen[4], QStringLiteral("2,5 mm Abstand") + abstand);
    add(fraSchraffur, QStringLiteral("Schattierung (farbig) der verschiedenen Feldtypen."));
    add(chkTitel, QStringLiteral("Titelzeile farbig/grau unterlegt."));
    add(chkWissen, QStringLiteral("Titel der Wissensgebiete farbig/grau unterlegt."));
    add(chkJoker, QStringLiteral("Joker-Felder farbig/grau unterlegt."));
    add(chkEreignis, QStringLiteral("Ereignis-Felder farbig/grau unterlegt."));
    add(fraRahmen, QStringLiteral("Rahmen der Spezialfelder in verschiedenen Farben drucken."));
    add(chkRahmen, QStringLiteral("Rahmen der Spezialfelder in verschiedenen Farben drucken."));
    add(fraFarbe, QStringLiteral("Formularhintergrund auf dem Bildschirm."));
    add(fraPunkte[1], QStringLiteral("Punkte für die verschiedenen Spezialfelder vorgeben."));
    // Page 3 names the first kind "Aktion bzw. Aufgabe" and reuses the other four page-0 texts.
    const QString punkteVTips[5] = {QStringLiteral("Punkte für Aktion bzw. Aufgabe"), punkteTips[1], punkteTips[2],
                                    punkteTips[3], punkteTips[4]};
    for (int k = 0; k < 5; ++k) add(pnlPunkteV[k], punkteVTips[k]);
    const QString imTab = QStringLiteral("(Werden im Tab [Spezialfelder] eingestellt.)");
    add(fraFelder[1], QStringLiteral("Anzahl der Spezialfelder.") + CRLF + imTab);
    for (int k = 0; k < 5; ++k) add(pnlFelderV[k], felderTips[k] + CRLF + imTab);
    add(fraDatei, QStringLiteral("Einstellung von Dateioptionen."));
    add(fraDrucken, QStringLiteral("Voreinstellung der Formulargröße für den Ausdruck."));
    add(fraSpielregeln, QStringLiteral("Hier wird die Einhaltung der Spielregel geregelt."));
}

void frmIni::MausUeberAnmelden()
{
    // On mouse-over, SHELL::TipHinweis is called, and the help line is set only when a text is
    // given. The null QString used for nurStil therefore leaves the help line as it was.
    auto hinweis = [](QWidget* w, const QString& hilfe) {
        beiMausUeber(w, [hilfe] {
            SHELL::TipHinweis();
            if (!hilfe.isNull()) SHELL::Hilfezeile(hilfe);
        });
    };
    hinweis(cmdEinOK, QStringLiteral(" Einstellungen beenden - neue Einstellungen übernehmen"));
    // Cancel differs from the others: it closes the tip and does not call TipHinweis.
    beiMausUeber(cmdAbbrechen, [] {
        SHELL::TipSchliessen();
        SHELL::Hilfezeile(QStringLiteral(" Einstellungen beenden - neue Einstellungen nicht übernehmen"));
    });
    hinweis(cmdHilfe, QStringLiteral(" Hilfe für Pfiffwerk aufrufen"));
    hinweis(cmdAbsolut, QStringLiteral(" Punktvorgaben nach Spielregel eintragen"));
    hinweis(cmdStandard, QStringLiteral(" Standwerte übernehmen"));
    hinweis(cmdStandard2, QStringLiteral(" Standardwerte abhängig von der Fragenanzahl umrechnen und übernehmen"));
    hinweis(cmdNull, QStringLiteral(" Einstellungen auf 0 setzen"));
    hinweis(cmdIniLaden, QStringLiteral(" Standardpunkte laden"));
    hinweis(cmdIniSpeichern, QStringLiteral(" als Standardpunkte speichern"));
    for (QWidget* w : {static_cast<QWidget*>(lblFragenPW), static_cast<QWidget*>(pnlFragenPW)})
        hinweis(w, QStringLiteral(" Gesamtzahl der Fragen im Formular Pfiffwerk"));
    for (QWidget* w : {static_cast<QWidget*>(lblFragenPWF), static_cast<QWidget*>(pnlFragenPWF)})
        hinweis(w, QStringLiteral(" Fragen pro Wissensgebiet"));
    for (int k = 0; k < 5; ++k) {
        hinweis(pnlPunkte[k], QStringLiteral(" erlaubte Punktzahl für Spezialfelder im Pfiffwerk-Formular"));
        hinweis(pnlFelder[k], QStringLiteral(" erlaubte Anzahl Spezialfelder im Pfiffwerk-Formular"));
        hinweis(pnlPunkteV[k], QStringLiteral(" maximale Punktzahl für Spezialfelder im Pfiffwerk-Formular"));
        hinweis(pnlFelderV[k], QStringLiteral(" maximale Anzahl Spezialfelder im Pfiffwerk-Formular"));
    }
    // Only the tip style; the help line keeps its text.
    QList<QWidget*> nurStil = {cmdFragenMinus, cmdFragenPlus, cmdWissenMinus, cmdWissenPlus, cmdSpielregel,
                               chkDatei[0],    chkJoker,      chkTitel,       chkWissen,     chkMaxFelder,
                               chkMaxSpezial,  chkMaxWissen,  optDrucken[0],  optDrucken[1]};
    for (int n : FARBEN) nurStil << optFarbe[n];
    for (auto* o : optZwischen) nurStil << o;
    for (QWidget* w : nurStil) hinweis(w, QString());
}

// ---- Load, paint, page changes -------------------------------------------------------------

void frmIni::Form_Load()
{
    // Fills every control from the shared tables before the dialog is shown or exec'd. Setting
    // controls here runs their handlers, which mostly write the same values back.
    auto& F = PW::form();
    auto& R = PW::regeln();
    auto& E = PW::einst();
    auto& S = PW::shell();

    // While IniLaedt is 1, regelSchalten sets the rules without asking about board sizes.
    PW::zieh().IniLaedt = 1;
    SHELL::Fortschritt(QStringLiteral(" Ich lade das Register für die Voreinstellungen ..."));
    SHELL::FortschrittPlus(3);
    // Lets the progress text paint before the work that follows, and the hourglass cursor shows
    // while it runs.
    QCoreApplication::processEvents();
    ZEIGER::Sanduhr();

    // A client area of 5835 × 4200 twips, centred across the screen, 1200 twips from the top.
    const double breite = S.RahmenBreite + 5835;
    resize(TW::px(5835), TW::px(4200));
    // A fixed size: the layout is in absolute twips and does not stretch.
    setFixedSize(size());
    move(TW::px(BILDSCHIRM::breiteTwips() / 2.0 - breite / 2.0), TW::px(1200));

    TipsAnmelden();

    SHELL::FortschrittPlus(1);
    // Setting the check runs chkDatei_Click, which also ticks the main window's backup menu item
    // to match.
    chkDatei[0]->setValue(E.SpeichernMitBackUp == 1 ? 1 : 0);

    SHELL::FortschrittPlus(1);
    // No panel has been hidden yet, so Schalter_Setzen takes page 3 here. The call after
    // SeiteZeigen below sets the buttons for the page actually shown.
    Schalter_Setzen();
    SHELL::FortschrittPlus(1);
    Optionen_Anzeigen();
    pnlFragenPW->setCaption(trimStr(F.FragenGesamt));
    pnlFragenPWF->setCaption(trimStr(F.FragenProWissen));
    SHELL::FortschrittPlus(1);

    // The working copies are filled before the page-0 panels read SpezialPunkte and SpezialFelder.
    VORGABEN::ArbeitskopienFuellen(R);
    werteZeigen(R.SpezialPunkte, pnlPunkte, str);
    werteZeigen(R.SpezialFelder, pnlFelder, str);

    SHELL::FortschrittPlus(1);
    Standardwerte_Anzeigen();
    SHELL::FortschrittPlus(1);

    PrintOptionenZeigen();
    // The colour option of FormularFarbe; its handler paints the editor and takes the number.
    if (E.FormularFarbe >= 0 && E.FormularFarbe < int(optFarbe.size()) && optFarbe[E.FormularFarbe])
        optFarbe[E.FormularFarbe]->setValue(true);

    ZaehlerAnzeigen();

    // Opens on the presets page. SeiteZeigen is also called directly, which covers the case where
    // the index was already 3 and no change signal comes.
    tabIni->setCurrentIndex(3);
    SeiteZeigen();
    Schalter_Setzen();

    SHELL::FortschrittEnde();
    ZEIGER::Normal();
    // From here on, ticking a rule switch may ask its question.
    PW::zieh().IniLaedt = 0;
}

// Spacing, shading and frame options as the variables hold them (their handlers write the
// same values back).
void frmIni::PrintOptionenZeigen()
{
    const auto& E = PW::einst();
    // A FeldAbstand with no matching option clears the group rather than leaving an old choice
    // shown.
    const int i = zwischenIndex(E.FeldAbstand);
    if (i >= 0) optZwischen[i]->setValue(true);
    else keineWahl(optZwischen[0]->group());
    chkJoker->setValue(E.DruckJoker);
    chkTitel->setValue(E.DruckTitel);
    chkWissen->setValue(E.DruckWissen);
    chkRahmen->setValue(E.Rahmenfarbe);
}

// The three tool-bar counters, trimmed, straight from the form's counts.
void frmIni::ZaehlerAnzeigen()
{
    const auto& F = PW::form();
    pnlFragenPW->setCaption(trimStr(F.FragenGesamt));
    pnlFragenPWF->setCaption(trimStr(F.FragenProWissen));
    pnlFragenPWW->setCaption(trimStr(F.AnzahlWissen));
}

// Runs on every show and reactivation to refresh the rule switches and counters.
void frmIni::Form_Paint()
{
    const auto& F = PW::form();
    const auto& R = PW::regeln();
    PW::zieh().IniLaedt = 1;
    // The counts and rule switches are captured only once per dialog (or again after
    // SpielregelnGemeldet resets the flag). Cancel restores exactly these values, not those of the
    // last activation.
    if (m_AltwerteGemerkt == 0) {
        m_AlteFragenProWissen = F.FragenProWissen;
        m_AlteAnzahlWissen = F.AnzahlWissen;
        m_AlteRegelMaxFelder = R.RegelMaxFelder;
        m_AlteRegelMaxWissen = R.RegelMaxWissen;
        m_AlteRegelMaxSpezial = R.RegelMaxSpezial;
        m_AltwerteGemerkt = 1;
    }
    // IniLaedt is 1 here, so the toggled handlers store the rule but ask nothing.
    chkMaxFelder->setChecked(R.RegelMaxFelder == 1);
    chkMaxWissen->setChecked(R.RegelMaxWissen == 1);
    chkMaxSpezial->setChecked(R.RegelMaxSpezial == 1);
    ZaehlerAnzeigen();
    PW::zieh().IniLaedt = 0;
}

void frmIni::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Form_Paint();
}

bool frmIni::event(QEvent* e)
{
    // Coming back to the dialog shows again what other windows changed meanwhile.
    if (e->type() == QEvent::WindowActivate && isVisible()) Form_Paint();
    return QDialog::event(e);
}

// The page whose panel is not hidden, with page 3 checked before the others. When panels 1 to 5
// are all hidden it is 0.
int frmIni::sichtbareSeite() const
{
    if (!pnlIni[3]->isHidden()) return 3;
    for (int k = 1; k <= 5; ++k)
        if (!pnlIni[k]->isHidden()) return k;
    return 0;
}

void frmIni::Schalter_Setzen()
{
    bool keineAndere = true;
    for (int k = 1; k <= 5; ++k)
        if (!pnlIni[k]->isHidden()) keineAndere = false;
    // Page 0 when panels 1 to 5 are all hidden, 3 when panel 3 shows, and 1 for any other page. So
    // pages 2, 4 and 5 get the same buttons as page 1. Example: on " Datei/Drucken" seite = 1.
    const int seite = keineAndere ? 0 : (!pnlIni[3]->isHidden() ? 3 : 1);
    // VORGABEN::Schalter decides which button groups the page allows. The dialog only applies the
    // flags.
    const auto s = VORGABEN::Schalter(seite);
    cmdStandard->setEnabled(s.standard);
    cmdStandard2->setEnabled(s.standard);
    cmdIniLaden->setEnabled(s.iniDatei);
    cmdIniSpeichern->setEnabled(s.iniDatei);
    cmdAbsolut->setEnabled(s.iniDatei);
    cmdNull->setEnabled(s.null);
    for (auto* b : {cmdFragenMinus, cmdFragenPlus, cmdWissenMinus, cmdWissenPlus}) b->setEnabled(s.zaehler);
    for (auto* p : {pnlFragenPW, pnlFragenPWF, pnlFragenPWW}) p->setEnabled(s.anzeigen);
    // The counter captions are hidden, and the displays disabled, on pages that do not allow them.
    for (auto* l : {lblFragenPW, lblFragenPWF, lblFragenPWW}) l->setVisible(s.anzeigen);
}

void frmIni::SeiteZeigen()
{
    // All six panels hidden, then the current one shown. The hidden flags are what Schalter_Setzen
    // and cmdNull read.
    for (auto* p : pnlIni) p->hide();
    pnlIni[tabIni->currentIndex()]->show();
}

void frmIni::tabIni_MouseMove()
{
    SeiteZeigen();
    Schalter_Setzen();
}

// A click on the tabs only refreshes the tip. Changing the page is left to currentChanged.
void frmIni::tabIni_MouseDown() { SHELL::TipHinweis(); }

// ---- Working copies and presets ------------------------------------------------------------

void frmIni::Standardwerte_Sichern() { VORGABEN::Standardwerte_Sichern(PW::regeln()); }

// Options first, then the presets refilled from the rules and shown on page 3. cmdIniLaden_Click
// calls this after reading the file.
void frmIni::Standardwerte_Anzeigen()
{
    Optionen_Anzeigen();
    auto& R = PW::regeln();
    VORGABEN::StandardkopienFuellen(R);
    werteZeigen(R.SpezialPunkteV, pnlPunkteV, str);
    werteZeigen(R.SpezialFelderV, pnlFelderV, str);
}

void frmIni::Optionen_Anzeigen()
{
    const auto& F = PW::form();
    const auto& R = PW::regeln();
    const auto& E = PW::einst();
    chkDatei[0]->setValue(E.SpeichernMitBackUp == 1 ? 1 : 0);
    // Any other Papierformat string leaves both paper options as they are.
    if (E.Papierformat == QLatin1String("A5 quer")) optDrucken[0]->setValue(true);
    else if (E.Papierformat == QLatin1String("A4 quer")) optDrucken[1]->setValue(true);
    chkMaxWissen->setChecked(R.RegelMaxWissen == 1);
    chkMaxFelder->setChecked(PW::regeln().RegelMaxFelder == 1);
    // The counters are written with QString::number here, untrimmed; ZaehlerAnzeigen trims them.
    pnlFragenPW->setCaption(QString::number(F.FragenGesamt));
    chkMaxSpezial->setChecked(PW::regeln().RegelMaxSpezial == 1);
    pnlFragenPWF->setCaption(QString::number(F.FragenProWissen));
    pnlFragenPWW->setCaption(QString::number(F.AnzahlWissen));
}

void frmIni::SpielregelnGemeldet()
{
    // A quiz form was opened or created behind the dialog: its next OK applies the game's
    // presets to every kind not stepped since, so the page shows them; and Cancel brings
    // back the new form's counts, taken when the dialog is next shown or activated.
    const auto& R = PW::regeln();
    // Page 0 is redrawn from the tables the new form set. Clearing m_AltwerteGemerkt makes the
    // next Form_Paint capture that form's counts for Cancel.
    werteZeigen(R.SpezialPunkte, pnlPunkte, str);
    werteZeigen(R.SpezialFelder, pnlFelder, str);
    m_AltwerteGemerkt = 0;
}

// ---- OK and Cancel -------------------------------------------------------------------------

void frmIni::cmdEinOK_Click()
{
    // The order is needed: the working copies are applied first, so that laying out and drawing
    // the board below uses the new values.
    auto& R = PW::regeln();
    VORGABEN::Uebernehmen(R);
    QPointer<frmPWFragen> editor = frmPWFragen::instanz();
    // Rearranging the question fields only makes sense with the quiz editor open.
    // SHELL::FelderAnzeigen runs either way.
    if (editor) {
        PFIFFW::FragenfelderAlleZeigen();
        PFIFFW::FragenfelderEinteilen();
        PFIFFW::WissensgebieteEinteilen();
    }
    SHELL::FelderAnzeigen();
    Standardwerte_Sichern();
    // The colour choice is made permanent only here. Until OK, m_Farbwahl holds it and only the
    // editor's palette shows it.
    PW::einst().FormularFarbe = m_Farbwahl;
    // Only an open quiz form can have changed; without one nothing is marked unsaved.
    if (editor) SHELL::EingabeFlag(1);
    // Closing with WA_DeleteOnClose only schedules deletion, so the lines below still run. They
    // touch no member of the dialog, only the editor through its QPointer.
    close();
    if (editor) {
        // Special fields are remembered, counted and drawn after the dialog is gone. The editor's
        // tips are then registered again with the new values.
        PFIFFW::SpezialfeldMerken();
        PFIFFW::SpezialfelderZaehlen();
        PFIFFW::SpezialfelderZeichnen();
        editor->TipsAnmelden();
    }
}

void frmIni::cmdAbbrechen_Click()
{
    // Nothing is restored unless the user confirms with Ja. Escape reaches here too, through
    // reject.
    if (!zugestimmt(7, QStringLiteral("Vorgaben für Pfiffwerk"),
                    QStringLiteral("Evtl. veränderte Vorgaben werden wieder verworfen.") + CRLF
                        + QStringLiteral("Ist das so in Ordnung ?"),
                    Knopfsatz::JaAbbrechen))
        return;
    // Puts back the questions per area, area count and three rule switches captured by Form_Paint.
    VORGABEN::Wiederherstellen({m_AlteFragenProWissen, m_AlteAnzahlWissen, m_AlteRegelMaxFelder, m_AlteRegelMaxWissen,
                                m_AlteRegelMaxSpezial},
                               PW::form(), PW::regeln());
    // Marks the quiz form as changed only when one is open, as OK does.
    if (frmPWFragen::instanz()) SHELL::EingabeFlag(1);
    close();
}

// ---- Special-field values and presets ------------------------------------------------------

namespace {
// How far the spin buttons of a per-kind value go (VORGABEN::Hoch and Runter decide), and
// what a refused step says.
struct Drehgrenze {
    int obenTest;
    const char* mehr;
    const char* weniger;
    bool mehrGehtNicht;   // a refused step up also shows the plain box "Mehr geht nicht !"
};
const Drehgrenze FELDERGRENZE{VORGABEN::FELDER_OBEN_TEST, "Mehr Felder sind nicht erlaubt",
                              "Weniger als 0 Felder geht nicht", false};
const Drehgrenze PUNKTEGRENZE{VORGABEN::PUNKTE_OBEN_TEST, "Mehr Punkte sind nicht erlaubt",
                              "Weniger als 0 Punkte geht nicht", true};

// One step of the value of kind k; its panel shows the value the step leaves.
void drehen(Werte& werte, const Panels& panels, int k, const Drehgrenze& g, bool hoch)
{
    // A reference into the shared table, so the step changes PW::regeln() directly.
    int& wert = werte[k];
    const auto s = hoch ? VORGABEN::Hoch(wert, g.obenTest) : VORGABEN::Runter(wert);
    // A refused step still gets its message here. Then whatever value Hoch or Runter returned is
    // stored and shown, as for an accepted step.
    if (s.verweigert) {
        if (hoch && g.mehrGehtNicht) SHELL::Systemmeldung(QStringLiteral("Mehr geht nicht !"));
        SHELL::Meldung(0, 4, QString::fromUtf8(hoch ? g.mehr : g.weniger), 23, QStringLiteral("Na denn ..."));
    }
    wert = s.wert;
    panels[k]->setCaption(trimStr(wert));
}
} // namespace

// Page 0's allowed fields and page 3's preset points are the only values steppable by spin button.
// Field steps show no extra box, point steps do.
void frmIni::spnFelder_SpinUp(int Index) { drehen(PW::regeln().SpezialFelder, pnlFelder, Index, FELDERGRENZE, true); }
void frmIni::spnFelder_SpinDown(int Index) { drehen(PW::regeln().SpezialFelder, pnlFelder, Index, FELDERGRENZE, false); }
void frmIni::spnPunkteV_SpinUp(int Index) { drehen(PW::regeln().SpezialPunkteV, pnlPunkteV, Index, PUNKTEGRENZE, true); }
void frmIni::spnPunkteV_SpinDown(int Index) { drehen(PW::regeln().SpezialPunkteV, pnlPunkteV, Index, PUNKTEGRENZE, false); }

void frmIni::cmdAbsolut_Click()
{
    auto& R = PW::regeln();
    // Fixed rule values from VORGABEN go into both preset tables of page 3.
    setzen(R.SpezialPunkteV, VORGABEN::REGEL_PUNKTE, pnlPunkteV, str);
    setzen(R.SpezialFelderV, VORGABEN::REGEL_FELDER, pnlFelderV, str);
}

void frmIni::cmdStandard_Click()
{
    auto& R = PW::regeln();
    // The current tables take the presets for 30 fields, and page 0's frame caption names 30
    // accordingly.
    setzen(R.SpezialPunkte, R.SpezialPunkteV, pnlPunkte, trimStr);
    setzen(R.SpezialFelder, R.SpezialFelderV, pnlFelder, trimStr);
    fraFelder[0]->setCaption(VORGABEN::FelderRahmenTitel(30));
}

void frmIni::cmdStandard2_Click()
{
    auto& R = PW::regeln();
    const auto& F = PW::form();
    // Scales the presets to the form's real question counts. An empty result means the counts
    // cannot be scaled, and the user is told to enter them first.
    const auto s = VORGABEN::Skalieren(R, F.FragenGesamt, F.FragenProWissen);
    if (!s) {
        SHELL::Meldung(0, 4,
                       QStringLiteral("Wieviele Fragen gibt es pro Wissensgebiet ?") + CRLF
                           + QStringLiteral("Wieviele Fragefelder gibt es insgesamt ?"),
                       45, QStringLiteral("Das gebe ich schnell noch ein"));
        return;
    }
    // The fields are always set. The points are set only when Skalieren returns them, and
    // otherwise keep their values.
    setzen(R.SpezialFelder, s->felder, pnlFelder, trimStr);
    if (s->punkte) setzen(R.SpezialPunkte, *s->punkte, pnlPunkte, trimStr);
    // The frame caption states the question count the fields were scaled for.
    fraFelder[0]->setCaption(s->rahmenTitel);
}

// Sets the allowed fields (page " Spezialfelder") or the preset points (page
// " Standardvorgaben") of every kind to 0, after a question.
void frmIni::cmdNull_Click()
{
    auto& R = PW::regeln();
    // Only pages 0 and 3 have values to clear. On any other page the button does nothing, even
    // when enabled.
    if (!pnlIni[0]->isHidden()) {
        if (zugestimmt(7, QStringLiteral("Spezialfelder auf 0 setzen"),
                       QStringLiteral("Ich setze die Anzahl aller Spezialfelder auf 0 !")))
            setzen(R.SpezialFelder, {}, pnlFelder, str);
    } else if (!pnlIni[3]->isHidden()) {
        if (zugestimmt(7, QStringLiteral("Vorgaben auf 0 setzen"),
                       QStringLiteral("Ich setze alle Vorgaben der Punkte für die Spezialfelder auf 0 !")))
            setzen(R.SpezialPunkteV, {}, pnlPunkteV, str);
    }
}

// ---- Questions per area, areas, rule switches ----------------------------------------------

namespace {
// Carries out what a count button decided; true when the count is to be refreshed.
bool ausfuehren(const VORGABEN::Zaehlschritt& s, int& zaehler)
{
    using Z = VORGABEN::Zaehlschritt;
    // Maps each decided step to its effect. Only Frage (after consent) and Direkt store the new
    // count, while KeinLoeschen and NurAnzeigen refresh the display without changing it.
    switch (s.art) {
    case Z::Nichts: return false;
    case Z::Grenze: SHELL::Meldung(0, 4, s.text, s.nr, s.knopf); return false;
    case Z::KeinLoeschen: SHELL::Meldung(0, 4, s.text, s.nr, s.knopf); return true;
    case Z::Frage:
        if (!zugestimmt(7, s.titel, s.text)) return false;
        zaehler = s.neu;
        return true;
    case Z::Direkt: zaehler = s.neu; return true;
    case Z::NurAnzeigen: return true;
    }
    return false;
}
} // namespace

// A count button: the step it decides for the counts as they stand, carried out; then the
// count on its panel, and the questions in all in the table and on the page.
void frmIni::zaehlen(Zaehlknopf Knopf)
{
    // zaehler refers into the form's table, so ausfuehren changes the form's count itself.
    auto& F = PW::form();
    const auto& R = PW::regeln();
    const bool fragen = Knopf == FragenMinus || Knopf == FragenPlus;
    int& zaehler = fragen ? F.FragenProWissen : F.AnzahlWissen;
    VORGABEN::Zaehlschritt schritt;
    switch (Knopf) {
    // The minus steps get the rule switch that limits them. The plus steps are decided from the
    // count alone.
    case FragenMinus: schritt = VORGABEN::FragenMinus(zaehler, R.RegelMaxFelder); break;
    case FragenPlus: schritt = VORGABEN::FragenPlus(zaehler); break;
    case WissenMinus: schritt = VORGABEN::WissenMinus(zaehler, R.RegelMaxWissen); break;
    case WissenPlus: schritt = VORGABEN::WissenPlus(zaehler); break;
    }
    if (!ausfuehren(schritt, zaehler)) return;
    (fragen ? pnlFragenPWF : pnlFragenPWW)->setCaption(trimStr(zaehler));
    // The total is always derived from the two counts. Example: 6 areas × 5 questions per area =
    // 30.
    F.FragenGesamt = F.AnzahlWissen * F.FragenProWissen;
    pnlFragenPW->setCaption(trimStr(F.FragenGesamt));
}

void frmIni::cmdFragenMinus_Click() { zaehlen(FragenMinus); }
void frmIni::cmdFragenPlus_Click() { zaehlen(FragenPlus); }
void frmIni::cmdWissenMinus_Click() { zaehlen(WissenMinus); }
void frmIni::cmdWissenPlus_Click() { zaehlen(WissenPlus); }

// A rule switch on a count: off drops the rule; on keeps it, but below a full board (and not
// while the dialog loads) only after a question, whose Abbrechen takes the tick away again.
void frmIni::regelSchalten(Regelschalter Welcher)
{
    const bool felder = Welcher == MaxFelder;
    SSCheck* schalter = felder ? chkMaxFelder : chkMaxWissen;
    // Points at the form's rule flag for this switch, so the switch writes the setting directly.
    int& regel = felder ? PW::regeln().RegelMaxFelder : PW::regeln().RegelMaxWissen;
    if (!schalter->isChecked()) {
        regel = 0;
        return;
    }
    // The rule is set before the question. If the user then cancels, unticking re-enters through
    // toggled and sets it back to 0.
    regel = 1;
    const auto& F = PW::form();
    const int anzahl = felder ? F.FragenProWissen : F.AnzahlWissen;
    // No question while loading or painting, or when the count already reaches PW::ZEILEN or
    // PW::WISSEN.
    if (PW::zieh().IniLaedt != 0 || anzahl >= (felder ? PW::ZEILEN : PW::WISSEN)) return;
    const QString text = felder ? VORGABEN::MaxFelderText(anzahl) : VORGABEN::MaxWissenText(anzahl);
    if (!zugestimmt(7, QStringLiteral("Spielregeln einhalten"), text)) schalter->setChecked(false);
}

void frmIni::chkMaxFelder_Click() { regelSchalten(MaxFelder); }
void frmIni::chkMaxWissen_Click() { regelSchalten(MaxWissen); }
// The special-field rule is stored as ticked, without a question.
void frmIni::chkMaxSpezial_Click() { PW::regeln().RegelMaxSpezial = chkMaxSpezial->isChecked() ? 1 : 0; }

// ---- Options -------------------------------------------------------------------------------

void frmIni::optZwischen_Click(int Index)
{
    // Indexes outside GRENZEN::ABSTAENDE change nothing.
    if (Index >= 0 && Index < int(GRENZEN::ABSTAENDE.size())) PW::einst().FeldAbstand = GRENZEN::ABSTAENDE[Index];
}

// Each print option is written to the settings as soon as it changes, not only on OK.
void frmIni::chkTitel_Click() { PW::einst().DruckTitel = chkTitel->value(); }
void frmIni::chkWissen_Click() { PW::einst().DruckWissen = chkWissen->value(); }
void frmIni::chkJoker_Click() { PW::einst().DruckJoker = chkJoker->value(); }
void frmIni::chkRahmen_Click() { PW::einst().Rahmenfarbe = chkRahmen->value(); }

void frmIni::optFarbe_Click(int Index)
{
    // The editor shows the colour at once; PW::einst().FormularFarbe takes it only on OK.
    editorFaerben(Index);
    m_Farbwahl = Index;
}

void frmIni::chkDatei_Click(int Index)
{
    const bool an = chkDatei[Index]->isChecked();
    // Stored immediately. The main window's "mBackUp" menu item, when it exists, is ticked to
    // match.
    PW::einst().SpeichernMitBackUp = an ? 1 : 0;
    if (auto* mdi = frmMDI::instanz())
        if (QAction* m = mdi->aktion(QStringLiteral("mBackUp"))) m->setChecked(an);
}

void frmIni::optDrucken_Click(int Index)
{
    // Exactly the two strings Optionen_Anzeigen recognises. The picture of the chosen paper is
    // shown and the other hidden.
    PW::einst().Papierformat = Index == 0 ? QStringLiteral("A5 quer") : QStringLiteral("A4 quer");
    imgPapier[Index]->show();
    imgPapier[1 - Index]->hide();
}

void frmIni::cmdIniLaden_Click()
{
    if (!zugestimmt(10, QStringLiteral("Standardeinstellungen laden"),
                    QStringLiteral("Ich lade die Standardeinstellungen für Pfiffwerk")))
        return;
    // The user learns why a file could not be read whole. What a short or damaged file held
    // before the damage is set and shown; a file that could not be read at all changed nothing.
    if (const auto f = DATEI::Laden_Ini()) {
        SHELL::Fehlermeldung(QStringLiteral("frmIni : cmdIniLaden_Click"), f);
        // Only a content error goes on to show what was read. Any other error returns with the
        // dialog unchanged.
        if (!FEHLER::Inhaltsfehler(f.nummer)) return;
    }
    // Not signal-blocked: the options that Standardwerte_Anzeigen sets still run their handlers.
    // The blockers below cover only the print options and last until the end of the function.
    Standardwerte_Anzeigen();
    // The print options show what was read, so the dialog never misstates what will be
    // printed; their handlers would only write the same values again.
    QSignalBlocker b1(chkTitel), b2(chkWissen), b3(chkJoker), b4(chkRahmen);
    QSignalBlocker z0(optZwischen[0]), z1(optZwischen[1]), z2(optZwischen[2]), z3(optZwischen[3]), z4(optZwischen[4]);
    PrintOptionenZeigen();
}

void frmIni::cmdIniSpeichern_Click()
{
    if (!zugestimmt(10, QStringLiteral("Standardeinstellungen speichern"),
                    QStringLiteral("Ich speichere die Standardeinstellungen für Pfiffwerk")))
        return;
    // The presets are stored in the rules first, so the file receives the values shown on page 3.
    Standardwerte_Sichern();
    if (const auto f = DATEI::Speichern_Ini()) SHELL::Fehlermeldung(QStringLiteral("frmIni : cmdIniSpeichern_Click"), f);
}

// Shows the rules document; the dialog's values stay untouched.
void frmIni::cmdSpielregel_Click() { DATEI::Spielregeln_Zeigen(); }
