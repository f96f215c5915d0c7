/*
 * Asks a question with up to five answer buttons and returns the chosen answer. A single window is
 * kept and reused through holen. vorbereiten stores the text, the button layout and the symbol in
 * the shared shell state, and showEvent reads them back on every display. fragen then runs the
 * window modally. Each way out writes MeldungsErgebnis before hiding, and fragen returns that
 * value.
 */
#include "shell/frmNachricht.h"
#include "core/zustand.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "platform/twips.h"
#include "shell/meldungsbilder.h"
#include <QCloseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {
using PW::Antwortcode;
using PW::Knopfsatz;

// Client size in twips; the frame allowances from Form_Load are added to it for positioning.
constexpr int Breite = 6585, Hoehe = 1950;
// QPointer becomes null when the window is destroyed, so holen then builds a fresh one.
QPointer<frmNachricht> g_instanz;

// The indexes of the answer buttons cmdAntwort(0..4).
enum Knopfindex { KnopfJa = 0, KnopfNein = 1, KnopfAbbrechen = 2, KnopfHilfe = 3, KnopfOK = 4 };

struct Knopf {
    const char* wort;
    BILDER::Motiv bild;
    Antwortcode antwort;
};
// Index order must match Knopfindex; the captions' & marks each button's access key.
const Knopf Knoepfe[5] = {
    {"&Ja", BILDER::Motiv::Haken, Antwortcode::Ja},
    {"&Nein", BILDER::Motiv::Verbot, Antwortcode::Nein},
    {"&Abbrechen", BILDER::Motiv::Kreuz, Antwortcode::Abbrechen},
    {"Hilfe", BILDER::Motiv::Fragezeichen, Antwortcode{}},   // gives no answer
    {"&OK", BILDER::Motiv::Haken, Antwortcode::OK},
};
// Lefts used at construction only; knoepfeSetzen moves each button again on every display.
constexpr int LadeLinks[5] = {180, 1800, 3420, 5040, 2580};

// Left of each shown button per layout (Knopfsatz 0..4); -1 = hidden. Index order Ja, Nein,
// Abbrechen, Hilfe, OK.
constexpr int Layout[5][5] = {
    {-1, -1, -1, -1, 2565},
    {885, 2565, -1, 4245, -1},
    {120, 1740, 3360, 4980, -1},
    {-1, -1, 2565, 4245, 885},
    {885, -1, 2565, 4245, -1},
};
} // namespace

frmNachricht* frmNachricht::instanz() { return g_instanz; }

frmNachricht* frmNachricht::holen()
{
    if (!g_instanz) g_instanz = new frmNachricht();
    return g_instanz;
}

frmNachricht::frmNachricht() : MeldungsFenster(true)
{
    setObjectName(QStringLiteral("frmNachricht"));
    lblNachrichtentext = new QLabel(this);
    lblNachrichtentext->setObjectName(QStringLiteral("lblNachrichtentext"));
    lblNachrichtentext->setTextFormat(Qt::PlainText);
    lblNachrichtentext->setWordWrap(true);
    lblNachrichtentext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TW::setzen(lblNachrichtentext, 750, 255, 5295, 1155);
    for (int i = 0; i < 13; ++i) {
        picSymbol[i] = new QLabel(this);
        picSymbol[i]->setObjectName(QStringLiteral("picSymbol(%1)").arg(i));
        picSymbol[i]->setPixmap(BILDER::bild(BILDER::nachrichtSymbol(i)));
        TW::setzen(picSymbol[i], 195, 240, 480, 480);
        picSymbol[i]->hide();
    }
    for (int i = 0; i < 5; ++i) {
        auto* k = new BildKnopf(this, QString::fromUtf8(Knoepfe[i].wort));
        k->setObjectName(QStringLiteral("cmdAntwort(%1)").arg(i));
        k->setPicture(BILDER::bild(Knoepfe[i].bild));
        TW::setzen(k, LadeLinks[i], 0, 1530, 435);
        connect(k, &SSCommand::clicked, this, [this, i] { cmdAntwort_Click(i); });
        cmdAntwort[i] = k;
    }
    Form_Load();
}

frmNachricht::~frmNachricht() = default;

void frmNachricht::Form_Load()
{
    auto& s = PW::shell();
    const auto m = BILDSCHIRM::metriken();
    // The frame allowances of a window with a title bar and a fixed border.
    s.RahmenBreite = 2 * m.rahmenPx * m.twipsProPixelX;
    s.RahmenHoehe = m.titelPx * m.twipsProPixelY;

    // m_hoehe includes the title bar, e.g. 23 px * 15 = 345 gives 2295; button tops are measured
    // from it.
    m_hoehe = s.RahmenHoehe + Hoehe;
    const double breite = s.RahmenBreite + Breite;
    setFixedSize(TW::px(Breite), TW::px(Hoehe));
    setzeBildschirmPosition(BILDSCHIRM::breiteTwips() / 2.0 - breite / 2.0,
                            BILDSCHIRM::hoeheTwips() / 2.0 - m_hoehe / 2.0 + 450);

    const int fehler = SHELL::HintergrundLaden(QStringLiteral("\\BITMAP\\PW_NACHRICHT.bmp"), m_hintergrund);
    // Unlike the notice window, a missing background is reported.
    SHELL::BildfehlerMelden(fehler, QStringLiteral("NACHRICHT.bmp"));

    TW::bewegen(lblNachrichtentext, 750, 255);
    for (auto* p : picSymbol) TW::bewegen(p, 195, 240);
    for (auto* k : cmdAntwort) TW::bewegen(k, TW::left(k), m_hoehe - 1140);
}

void frmNachricht::vorbereiten(int Symbol, const QString& Titel, const QString& Text, Knopfsatz Knoepfe)
{
    auto& s = PW::shell();
    lblNachrichtentext->setText(SHELL::Anzeigetext(Text));
    // showEvent reads these back, so vorbereiten must run before fragen for the settings to apply.
    s.NachrichtKnoepfe = Knoepfe;
    s.MeldungsSymbol = Symbol;
    setWindowTitle(QLatin1Char(' ') + Titel);
}

Antwortcode frmNachricht::fragen()
{
    anAktivesFensterBinden();
    exec();
    // The result is the shared MeldungsErgebnis written by antworten or closeEvent, not exec's
    // return value.
    return PW::shell().MeldungsErgebnis;
}

// Each display shows only the question's own symbol and lays the buttons out by its layout.
void frmNachricht::showEvent(QShowEvent* e)
{
    MeldungsFenster::showEvent(e);
    const int sym = PW::shell().MeldungsSymbol;
    // A symbol outside 0..12 shows no picture.
    for (int i = 0; i < 13; ++i) picSymbol[i]->setVisible(i == sym);
    knoepfeSetzen();
    // Focus goes to the first visible button in this order, so layout row 3 (Abbrechen, Hilfe, OK)
    // focuses OK; Hilfe never takes it.
    for (int i : {KnopfJa, KnopfOK, KnopfAbbrechen, KnopfNein}) {
        if (cmdAntwort[i]->isVisible()) {
            cmdAntwort[i]->setFocus();
            break;
        }
    }
    // Deferred to the event loop so the sound starts once the window is up.
    QTimer::singleShot(0, this, [] { DATEI::Klang(QStringLiteral("freiz_2")); });
}

void frmNachricht::knoepfeSetzen()
{
    const int satz = int(PW::shell().NachrichtKnoepfe);
    if (satz < 0 || satz >= int(std::size(Layout))) return;   // an unknown layout leaves the buttons where they are
    for (int i = 0; i < 5; ++i) {
        auto* k = cmdAntwort[i];
        // Row 1, for instance, puts Ja at 885, Nein at 2565 and Hilfe at 4245, and hides Abbrechen
        // and OK.
        const int links = Layout[satz][i];
        if (links >= 0) {
            TW::bewegen(k, links, m_hoehe - 930);
            k->show();
        } else {
            // Out of sight and out of reach of its access key.
            TW::bewegen(k, TW::left(k), m_hoehe + 60);
            k->hide();
        }
    }
}

void frmNachricht::paintEvent(QPaintEvent* e)
{
    MeldungsFenster::paintEvent(e);
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    // A grey frame, then a white line over a black one as a separator between text and buttons.
    p.drawRect(TW::rect(0, 15, 6615, 1845).adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawLine(TW::px(120), TW::px(1140), TW::px(6510), TW::px(1140));
    p.setPen(Qt::black);
    p.drawLine(TW::px(120), TW::px(1155), TW::px(6510), TW::px(1155));
}

void frmNachricht::antworten(int Index)
{
    auto& s = PW::shell();
    if (Index == KnopfAbbrechen) DATEI::Klang(QStringLiteral("clack"));
    // Index must be 0..4; for Hilfe this stores its empty Antwortcode.
    s.MeldungsErgebnis = Knoepfe[Index].antwort;
    // Hides the symbol so the next question's showEvent starts from its own symbol.
    if (s.MeldungsSymbol >= 0 && s.MeldungsSymbol < 13) picSymbol[s.MeldungsSymbol]->hide();
}

void frmNachricht::cmdAntwort_Click(int Index)
{
    if (Index < KnopfJa || Index > KnopfOK || Index == KnopfHilfe) return;   // Hilfe gives no answer
    antworten(Index);
    // Hiding ends the exec in fragen.
    hide();
}

int frmNachricht::Schliessknopf(Knopfsatz Knoepfe)
{
    // The answer the close box stands for in each layout, e.g. JaNein maps to Nein; unknown
    // layouts give -1.
    switch (Knoepfe) {
    case Knopfsatz::OK: return KnopfOK;          // the only answer
    case Knopfsatz::JaNein: return KnopfNein;    // where there is no Abbrechen
    case Knopfsatz::JaNeinAbbrechen:
    case Knopfsatz::OKAbbrechen:
    case Knopfsatz::JaAbbrechen: return KnopfAbbrechen;
    default: return -1;
    }
}

// The close box and Escape answer the layout's cancelling button, never leave the
// previous question's answer behind.
void frmNachricht::closeEvent(QCloseEvent* e)
{
    const int k = Schliessknopf(PW::shell().NachrichtKnoepfe);
    if (k >= 0) {
        antworten(k);
    } else {
        // Without a known cancelling button the answer is Abbrechen, with no sound and the symbol
        // left shown.
        PW::shell().MeldungsErgebnis = Antwortcode::Abbrechen;
    }
    hide();
    e->accept();
}

void frmNachricht::reject()
{
    // Escape goes through close, so closeEvent picks the cancelling answer.
    close();
}
