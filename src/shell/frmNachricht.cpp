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
constexpr int Breite = 6585, Hoehe = 1950;
QPointer<frmNachricht> g_instanz;

struct Knopf {
    const char* wort;
    BILDER::Motiv bild;
    int antwort;
};
const Knopf Knoepfe[5] = {
    {"&Ja", BILDER::Motiv::Haken, 6},
    {"&Nein", BILDER::Motiv::Verbot, 7},
    {"&Abbrechen", BILDER::Motiv::Kreuz, 2},
    {"Hilfe", BILDER::Motiv::Fragezeichen, 0},
    {"&OK", BILDER::Motiv::Haken, 1},
};
constexpr int LadeLinks[5] = {180, 1800, 3420, 5040, 2580};

// Left of each shown button per layout; -1 = hidden. Index order Ja, Nein, Abbrechen, Hilfe, OK.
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

    m_hoehe = s.RahmenHoehe + Hoehe;
    const double breite = s.RahmenBreite + Breite;
    setFixedSize(TW::px(Breite), TW::px(Hoehe));
    setzeBildschirmPosition(BILDSCHIRM::breiteTwips() / 2.0 - breite / 2.0,
                            BILDSCHIRM::hoeheTwips() / 2.0 - m_hoehe / 2.0 + 450);

    const int fehler = SHELL::HintergrundLaden(QStringLiteral("\\BITMAP\\PW_NACHRICHT.bmp"), m_hintergrund);
    SHELL::BildfehlerMelden(fehler, QStringLiteral("NACHRICHT.bmp"));

    TW::bewegen(lblNachrichtentext, 750, 255);
    for (auto* p : picSymbol) TW::bewegen(p, 195, 240);
    for (auto* k : cmdAntwort) TW::bewegen(k, TW::left(k), m_hoehe - 1140);
}

void frmNachricht::vorbereiten(int Symbol, const QString& Titel, const QString& Text, int Knoepfe)
{
    auto& s = PW::shell();
    lblNachrichtentext->setText(SHELL::Anzeigetext(Text));
    s.NachrichtKnoepfe = Knoepfe;
    s.MeldungsSymbol = Symbol;
    setWindowTitle(QLatin1Char(' ') + Titel);
}

int frmNachricht::fragen()
{
    anAktivesFensterBinden();
    exec();
    return PW::shell().MeldungsErgebnis;
}

// Each display shows only the question's own symbol and lays the buttons out by its layout.
void frmNachricht::showEvent(QShowEvent* e)
{
    MeldungsFenster::showEvent(e);
    const int sym = PW::shell().MeldungsSymbol;
    for (int i = 0; i < 13; ++i) picSymbol[i]->setVisible(i == sym);
    knoepfeSetzen();
    for (int i : {0, 4, 2, 1}) {
        if (cmdAntwort[i]->isVisible()) {
            cmdAntwort[i]->setFocus();
            break;
        }
    }
    QTimer::singleShot(0, this, [] { DATEI::Klang(QStringLiteral("freiz_2")); });
}

void frmNachricht::knoepfeSetzen()
{
    const int satz = PW::shell().NachrichtKnoepfe;
    if (satz < 0 || satz > 4) return;   // an unknown layout leaves the buttons where they are
    for (int i = 0; i < 5; ++i) {
        auto* k = cmdAntwort[i];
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
    p.drawRect(TW::rect(0, 15, 6615, 1845).adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawLine(TW::px(120), TW::px(1140), TW::px(6510), TW::px(1140));
    p.setPen(Qt::black);
    p.drawLine(TW::px(120), TW::px(1155), TW::px(6510), TW::px(1155));
}

void frmNachricht::antworten(int Index)
{
    auto& s = PW::shell();
    if (Index == 2) DATEI::Klang(QStringLiteral("clack"));
    s.MeldungsErgebnis = Knoepfe[Index].antwort;
    if (s.MeldungsSymbol >= 0 && s.MeldungsSymbol < 13) picSymbol[s.MeldungsSymbol]->hide();
}

void frmNachricht::cmdAntwort_Click(int Index)
{
    if (Index < 0 || Index > 4 || Index == 3) return;   // Hilfe gives no answer
    antworten(Index);
    hide();
}

int frmNachricht::Schliessknopf(int Knoepfe)
{
    switch (Knoepfe) {
    case 0: return 4;        // OK is the only answer
    case 1: return 1;        // Nein where there is no Abbrechen
    case 2:
    case 3:
    case 4: return 2;        // Abbrechen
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
        PW::shell().MeldungsErgebnis = 2;
    }
    hide();
    e->accept();
}

void frmNachricht::reject()
{
    close();
}
