/*
 * The input box: a modal window with a prompt, a text box, nine symbol pictures and OK, Abbruch
 * and Hilfe buttons, kept as one instance that holen builds on first use. A caller fills it with
 * vorbereiten, which puts the symbol and default text into the shared shell state, then calls
 * fragen, which waits in exec until the window hides. showEvent reads that state to show one
 * symbol and preset the text. OK writes the typed text to EingabeText; Abbruch and the close box
 * write the default back, so fragen returns the default on cancel.
 */
#include "shell/frmInput.h"
#include "core/zustand.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "platform/textfelder.h"
#include "platform/twips.h"
#include "shell/meldungsbilder.h"
#include "shell/tips.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {
// Client-area width and height in twips; the frame is added to these only for centring the window.
constexpr int Breite = 3525, Hoehe = 2985;
QPointer<frmInput> g_instanz;
} // namespace

frmInput* frmInput::instanz() { return g_instanz; }

frmInput* frmInput::holen()
{
    // The QPointer turns null once a closed window is deleted, so the next call builds a fresh
    // one.
    if (!g_instanz) g_instanz = new frmInput();
    return g_instanz;
}

frmInput::frmInput() : MeldungsFenster(true)
{
    setObjectName(QStringLiteral("frmInput"));
    lblInput = new QLabel(this);
    lblInput->setObjectName(QStringLiteral("lblInput"));
    lblInput->setTextFormat(Qt::PlainText);
    lblInput->setWordWrap(true);
    lblInput->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TW::setzen(lblInput, 75, 840, 3345, 975);

    txtInput = new QLineEdit(this);
    txtInput->setObjectName(QStringLiteral("txtInput"));
    TEXTFELDER::KeineAblage(txtInput);
    TW::setzen(txtInput, 120, 1995, 3315, 315);
    // The window filters the text box's own keys; see eventFilter.
    txtInput->installEventFilter(this);

    for (int i = 0; i < 9; ++i) {
        picSymbol[i] = new QLabel(this);
        picSymbol[i]->setObjectName(QStringLiteral("picSymbol(%1)").arg(i));
        picSymbol[i]->setPixmap(BILDER::bild(BILDER::eingabeSymbol(i)));
        // All nine pictures share one spot; showEvent makes at most one of them visible.
        TW::setzen(picSymbol[i], 1560, 180, 480, 480);
        picSymbol[i]->hide();
    }

    cmdOK = new BildKnopf(this, QStringLiteral("OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setPicture(BILDER::bild(BILDER::Motiv::Haken));
    TW::setzen(cmdOK, 120, 2520, 1515, 375);
    cmdAbbruch = new BildKnopf(this, QStringLiteral("Abbruch"));
    cmdAbbruch->setObjectName(QStringLiteral("cmdAbbruch"));
    cmdAbbruch->setPicture(BILDER::bild(BILDER::Motiv::Kreuz));
    TW::setzen(cmdAbbruch, 1695, 2520, 840, 375);
    cmdHilfe = new BildKnopf(this, QStringLiteral("Hilfe"));
    cmdHilfe->setObjectName(QStringLiteral("cmdHilfe"));
    cmdHilfe->setPicture(BILDER::bild(BILDER::Motiv::Fragezeichen));
    TW::setzen(cmdHilfe, 2595, 2520, 840, 375);
    connect(cmdOK, &SSCommand::clicked, this, &frmInput::cmdOK_Click);
    connect(cmdAbbruch, &SSCommand::clicked, this, &frmInput::cmdAbbruch_Click);
    connect(cmdHilfe, &SSCommand::clicked, this, &frmInput::cmdHilfe_Click);
    beiMausUeber(cmdOK, [] { SHELL::TipHinweis(); });
    beiMausUeber(cmdAbbruch, [] { SHELL::TipSchliessen(); });
    beiMausUeber(cmdHilfe, [] { SHELL::TipHilfe(); });

    Form_Load();
}

void frmInput::Form_Load()
{
    auto& s = PW::shell();
    const auto m = BILDSCHIRM::metriken();
    s.RahmenBreite = 2 * m.rahmenPx * m.twipsProPixelX;
    // Frame width counts both side borders; frame height counts both horizontal borders plus the
    // title bar, each converted from pixels to twips.
    s.RahmenHoehe = 2 * m.rahmenYPx * m.twipsProPixelY + m.titelPx * m.twipsProPixelY;

    const double breite = s.RahmenBreite + Breite;
    const double hoehe = s.RahmenHoehe + Hoehe;
    // The fixed size is the client area only, while breite and hoehe, frame included, centre the
    // outer window on the screen.
    setFixedSize(TW::px(Breite), TW::px(Hoehe));
    setzeBildschirmPosition(BILDSCHIRM::breiteTwips() / 2.0 - breite / 2.0,
                            BILDSCHIRM::hoeheTwips() / 2.0 - hoehe / 2.0);
    // The label's width follows the outer width less 180 twips: with a 60-twip frame, 3525 + 60 -
    // 180 = 3405.
    TW::setzen(lblInput, 75, 840, breite - 180, 975);

    const int fehler = SHELL::HintergrundLaden(QStringLiteral("\\BITMAP\\PW_INPUT.bmp"), m_hintergrund);
    SHELL::BildfehlerMelden(fehler, QStringLiteral("INPUT.bmp"));

    auto* tip = SHELL::NeuesToolTip(this);
    tip->setVisibleTime(20000);
    tip->setDelayTime(200);
    tip->setMaxWidth(300);
    tip->AddControl(cmdOK, QStringLiteral("Eingabe übernehmen."), false);
    tip->AddControl(cmdAbbruch, QStringLiteral("Eingabe abbrechen."), false);
    tip->AddControl(cmdHilfe, QStringLiteral("Wenn erforderlich, wird hier ein Hilfesystem implementiert."), false);

    for (auto* p : picSymbol) TW::bewegen(p, 1560, 180);
}

void frmInput::vorbereiten(int Symbol, const QString& Titel, const QString& Text, const QString& Vorgabe)
{
    auto& s = PW::shell();
    lblInput->setText(SHELL::Anzeigetext(Text));
    s.MeldungsSymbol = Symbol;
    s.EingabeVorgabe = Vorgabe;
    setWindowTitle(Titel);
}

QString frmInput::fragen()
{
    anAktivesFensterBinden();
    // exec returns once a button or the close box hides the window, so EingabeText is read only
    // after an answer was stored.
    exec();
    return PW::shell().EingabeText;
}

void frmInput::showEvent(QShowEvent* e)
{
    MeldungsFenster::showEvent(e);
    // Only the requested symbol shows, whatever earlier requests showed.
    const int sym = PW::shell().MeldungsSymbol;
    // A symbol outside 0 to 8 leaves every picture hidden.
    for (int i = 0; i < 9; ++i) picSymbol[i]->setVisible(i == sym);
    txtInput->setText(PW::shell().EingabeVorgabe);
    txtInput->setFocus();
    txtInput->selectAll();   // typing replaces the default
}

void frmInput::paintEvent(QPaintEvent* e)
{
    MeldungsFenster::paintEvent(e);
    QPainter p(this);
    p.setPen(Qt::white);
    p.drawLine(TW::px(120), TW::px(2400), TW::px(3435), TW::px(2400));
    p.setPen(QColor(128, 128, 128));
    p.drawLine(TW::px(120), TW::px(2415), TW::px(3435), TW::px(2415));
}

// Enter and Ctrl+O in the text box move on to OK; only OK confirms.
bool frmInput::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtInput && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
        const bool strgO = k->key() == Qt::Key_O && (k->modifiers() & Qt::ControlModifier);
        if (enter || strgO) {
            cmdOK->setFocus();
            // Returning true consumes the key: it neither reaches the text box nor triggers the
            // dialog's own default-button handling.
            return true;
        }
    }
    return MeldungsFenster::eventFilter(o, e);
}

void frmInput::cmdOK_Click()
{
    DATEI::Klang(QStringLiteral("dubb"));
    PW::shell().EingabeText = txtInput->text();
    hide();
}

void frmInput::cmdAbbruch_Click()
{
    DATEI::Klang(QStringLiteral("clack"));
    // Cancel yields the default text rather than an empty one, so the caller sees the same result
    // as an unchanged OK.
    PW::shell().EingabeText = PW::shell().EingabeVorgabe;
    hide();
}

// The close box counts as Abbruch and releases the window; the next request loads it anew.
void frmInput::closeEvent(QCloseEvent* e)
{
    PW::shell().EingabeText = PW::shell().EingabeVorgabe;
    hide();
    e->accept();
    // Clearing the pointer before deleteLater runs lets holen build a new window at once.
    if (g_instanz == this) g_instanz = nullptr;
    deleteLater();
}

void frmInput::reject()
{
    // Escape reaches reject, which routes it through closeEvent, so it counts as Abbruch and
    // releases the window like the close box.
    close();
}
