/*
 * Shows a one-button notice whose text and button caption come from erstellen, while the picture
 * and the number come from the shared shell state (MeldungBild, MeldungNr). The constructor builds
 * the widgets at twip positions and runs Form_Load, which sizes, centres and lays them out.
 * bilderZeigen then brings the chosen picture into view. Every way out (button, number
 * double-click, close keys, reject) only hides the window.
 */
#include "shell/frmMeldung.h"
#include "core/zustand.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "platform/twips.h"
#include "shell/meldungsbilder.h"
#include <QApplication>
#include <QCloseEvent>

namespace {
// Window size in twips, which TW::px turns into pixels; the layout below measures from it, e.g.
// pnlNr at 5055 - 450 = 4605.
constexpr int Breite = 5055, Hoehe = 2805;
}

frmMeldung::frmMeldung() : MeldungsFenster(false)
{
    setObjectName(QStringLiteral("frmMeldung"));

    lblMeldung = new QLabel(this);
    lblMeldung->setObjectName(QStringLiteral("lblMeldung"));
    lblMeldung->setTextFormat(Qt::PlainText);
    lblMeldung->setWordWrap(true);
    lblMeldung->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    TW::setzen(lblMeldung, 60, 930, 4875, 1035);

    pnlNr = new SSPanel(this);
    pnlNr->setObjectName(QStringLiteral("pnlNr"));
    pnlNr->setBevelOuter(SSPanel::Vertieft);
    TW::setzen(pnlNr, 0, 150, 300, 195);
    lblNr = new SSPanel(pnlNr);
    lblNr->setObjectName(QStringLiteral("lblNr"));
    lblNr->setBevelOuter(SSPanel::Keine);
    QFont klein = lblNr->font();
    klein.setPixelSize(9);
    lblNr->setFont(klein);
    TW::setzen(lblNr, 0, 0, 255, 195);
    connect(lblNr, &SSPanel::doubleClicked, this, &frmMeldung::lblNr_DblClick);

    pnlPic = new SSPanel(this);
    pnlPic->setObjectName(QStringLiteral("pnlPic"));
    pnlPic->setBevelOuter(SSPanel::Keine);
    pnlPic->setAutoFillBackground(false);
    pnlPic->setBackColor(Qt::transparent);
    // All twelve pictures are built once at left 900, beyond pnlPic's 480-twip width, so none can
    // be seen until bilderZeigen picks one.
    for (int i = 0; i < 12; ++i) {
        picMeldung[i] = new QLabel(pnlPic);
        picMeldung[i]->setObjectName(QStringLiteral("picMeldung(%1)").arg(i));
        picMeldung[i]->setPixmap(BILDER::bild(BILDER::meldungsBild(i)));
        TW::setzen(picMeldung[i], 900, 0, 480, 480);
        picMeldung[i]->hide();
    }

    cmdKenntnis = new SSCommand(this);
    cmdKenntnis->setObjectName(QStringLiteral("cmdKenntnis"));
    connect(cmdKenntnis, &SSCommand::clicked, this, &frmMeldung::cmdKenntnis_Click);

    Form_Load();
}

void frmMeldung::Form_Load()
{
    // A notice always comes with the plain pointer, even in the middle of a long operation.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();

    setFixedSize(TW::px(Breite), TW::px(Hoehe));
    setWindowTitle(QString());
    // Centres on the screen in twips, e.g. a 19200-twip-wide screen gives left 9600 - 2527.5 =
    // 7072.5.
    setzeBildschirmPosition(BILDSCHIRM::breiteTwips() / 2.0 - Breite / 2.0,
                            BILDSCHIRM::hoeheTwips() / 2.0 - Hoehe / 2.0);

    // A missing background leaves a plain window; the notice about it would have to come
    // through this very window, so none is shown.
    SHELL::HintergrundLaden(QStringLiteral("\\BITMAP\\PW_MELDUNG.bmp"), m_hintergrund);

    TW::setzen(pnlPic, 2265, 270, 480, 480);
    TW::bewegen(lblMeldung, 60, 930);
    TW::bewegen(pnlNr, Breite - 450, 150);
    // The button spans 225..4830 across and starts at 2805 - 585 = 2220, ending 360 twips lower at
    // 2580.
    TW::setzen(cmdKenntnis, 225, Hoehe - 585, Breite - 450, 360);
    lblNr->setCaption(PW::shell().MeldungNr);
    bilderZeigen();
}

// Every picture lies outside the frame except the chosen one, at the frame's top left.
void frmMeldung::bilderZeigen()
{
    const int bild = PW::shell().MeldungBild;
    for (int i = 0; i < 12; ++i) {
        TW::bewegen(picMeldung[i], 900, 0);
        picMeldung[i]->hide();
    }
    // A MeldungBild outside 0..11 leaves every picture hidden.
    if (bild >= 0 && bild < 12) {
        TW::bewegen(picMeldung[bild], 0, 0);
        picMeldung[bild]->show();
    }
}

frmMeldung* frmMeldung::erstellen(const QString& Text, const QString& Knopf)
{
    auto* f = new frmMeldung();
    // The label is in plain-text mode, so the text appears exactly as Anzeigetext returns it.
    f->lblMeldung->setText(SHELL::Anzeigetext(Text));
    f->cmdKenntnis->setCaption(Knopf);
    f->lblNr->setCaption(PW::shell().MeldungNr);
    f->bilderZeigen();
    // The window is returned unshown; showing it is the caller's job.
    f->anAktivesFensterBinden();
    f->cmdKenntnis->setFocus();
    return f;
}

void frmMeldung::cmdKenntnis_Click()
{
    // Only this path plays the acknowledgement sound; the number, the close keys and reject hide
    // silently.
    for (auto* p : picMeldung) p->hide();
    hide();
    DATEI::Klang(QStringLiteral("dubb"));
}

void frmMeldung::lblNr_DblClick()
{
    hide();
}

// The window has no close box; the system's close keys close it like the number does.
void frmMeldung::closeEvent(QCloseEvent* e)
{
    hide();
    e->accept();
}

void frmMeldung::reject()
{
    hide();
}
