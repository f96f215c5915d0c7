/*
 * Runs the one notes editor window inside the main MDI area. `frmEditor::holen` builds it once,
 * keeps it in `g_editor`, runs `Form_Load` and sizes and centres its sub-window; `TextZeigen`
 * copies the note text, run name and note file name from `PW::datei()` into the window. The tool
 * strip's drawn buttons drive the clipboard commands of `cmdCopy_Click`, the lock of the text box,
 * loading and saving through the `DATEI` functions, and the backup setting shared with the main
 * window's `mBackUp` action. Edits call `SHELL::NotizFlag(1)`, and every close passes through
 * `closeEvent`, which asks `DATEI::Notiz_Nachfragen` before it lets the window go.
 */
#include "files/frmEditor.h"
#include "core/fragendatei.h"
#include "core/pfadfunktionen.h"
#include "core/zustand.h"
#include "files/fragendatei.h"
#include "platform/dateitext.h"
#include "platform/klang.h"
#include "platform/richtextbox.h"
#include "platform/steuerelemente.h"
#include "platform/textfelder.h"
#include "platform/tooltip.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/programmende.h"
#include "shell/status.h"
#include "shell/symbole.h"
#include "shell/tips.h"
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <memory>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <exception>

namespace {

// The one editor window. As a `QPointer` it reads null once the window is deleted through
// `WA_DeleteOnClose`, and that null is how `holen` and `instanz` know no editor is open.
QPointer<frmEditor> g_editor;

// The line break used inside tip texts and in the help message.
const QString kCRLF = QStringLiteral("\r\n");

// Client sizes in twips: the window opens 8505 x 6000 outside and is never smaller inside
// than 8505 x 4500.
constexpr int kBreite = 8505, kHoehe = 6000, kMinHoehe = 4500;
// Button height, normal and wide button widths and the strip height, all in twips. The strip is
// the button height plus 60 above and below: 375 + 120 = 495.
constexpr int kKnopfHoehe = 375, kKnopfBreite = 495, kBreitKnopf = 525, kLeiste = 495;

// Builds the object names of array controls, for example `name("cmdCopy", 3)` gives `cmdCopy(3)`.
QString name(const char* n, int i) { return QLatin1String(n) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')'); }

// ---- Button pictures, drawn on a 22 x 20 canvas -----------------------------------------

const QColor Grau(110, 110, 110), Weiss(255, 255, 255), Rot(210, 20, 20), Gruen(20, 150, 40);

// Draws a sheet whose top right corner is cut off by `e`, 30% of the shorter side, and then three
// text lines, every second one 2 pixels shorter. For an 11 x 13 sheet, `e` is 3.3.
void blatt(QPainter& p, QRectF r)
{
    QPainterPath pfad;
    const qreal e = qMin(r.width(), r.height()) * 0.3;
    pfad.moveTo(r.topLeft());
    pfad.lineTo(r.right() - e, r.top());
    pfad.lineTo(r.right(), r.top() + e);
    pfad.lineTo(r.bottomRight());
    pfad.lineTo(r.bottomLeft());
    pfad.closeSubpath();
    p.setPen(QPen(Grau, 1));
    p.setBrush(Weiss);
    p.drawPath(pfad);
    p.setPen(QPen(QColor(90, 90, 160), 1));
    for (int i = 0; i < 3; ++i) {
        // The lines begin 2 pixels below the cut corner and share the height that is left in
        // thirds. For `QRectF(2, 1, 11, 13)` the step is (13 - 3.3 - 3) / 3 ≈ 2.23, which gives y
        // ≈ 6.3, 8.5 and 10.8.
        const qreal y = r.top() + e + 2 + i * (r.height() - e - 3) / 3;
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2 - (i % 2) * 2, y));
    }
}

// A green plus 8 pixels across, centred on `m`. The flat caps end each arm exactly 4 pixels from
// the centre.
void plus(QPainter& p, QPointF m)
{
    p.setPen(QPen(Gruen, 2.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(m - QPointF(4, 0), m + QPointF(4, 0));
    p.drawLine(m - QPointF(0, 4), m + QPointF(0, 4));
}

// A red X from corner to corner of `r`, used over other pictures to mean clearing or deleting.
void kreuz(QPainter& p, QRectF r)
{
    p.setPen(QPen(Rot, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// Two finger rings sit near the lower quarter points of `r`. Each blade runs from one ring to the
// opposite top corner, so the blades cross in the middle.
void schere(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(60, 60, 60), 1.4));
    p.setBrush(Qt::NoBrush);
    const QPointF a(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.18);
    const QPointF b(r.right() - r.width() * 0.25, r.bottom() - r.height() * 0.18);
    p.drawEllipse(a, r.width() * 0.17, r.height() * 0.17);
    p.drawEllipse(b, r.width() * 0.17, r.height() * 0.17);
    p.setPen(QPen(QColor(60, 60, 90), 1.6));
    p.drawLine(a + QPointF(2, -2), QPointF(r.right() - 1, r.top()));
    p.drawLine(b + QPointF(-2, -2), QPointF(r.left() + 1, r.top()));
}

// A brown board with a white sheet inset. A grey clip, 40% of the width, is centred on the top
// edge and reaches 1 pixel above it.
void klemmbrett(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(190, 140, 70));
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(Weiss);
    p.setPen(QPen(Grau, 0.8));
    p.drawRect(r.adjusted(2.5, 3.5, -2.5, -1.5));
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.2, r.top() - 1, r.width() * 0.4, 3));
}

// Draws a padlock on the fixed 22 x 20 canvas. `drawArc` counts in sixteenths of a degree, so `180
// * 16` is the upper half circle. The open lock moves its shackle right (x 10 instead of 6.5),
// draws only the right leg, and fills the body green instead of yellow.
void schloss(QPainter& p, bool offen)
{
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.setBrush(Qt::NoBrush);
    const QRectF buegel = offen ? QRectF(10, 1, 9, 12) : QRectF(6.5, 2, 9, 12);
    p.drawArc(buegel, 0, 180 * 16);
    p.drawLine(QPointF(buegel.right(), buegel.center().y()), QPointF(buegel.right(), 10));
    if (!offen) p.drawLine(QPointF(buegel.left(), buegel.center().y()), QPointF(buegel.left(), 10));
    p.setPen(QPen(QColor(120, 80, 0), 1));
    p.setBrush(offen ? QColor(120, 200, 90) : QColor(230, 180, 40));
    p.drawRoundedRect(QRectF(4, 9, 14, 10), 1.5, 1.5);
    p.setBrush(QColor(60, 40, 0));
    p.drawEllipse(QPointF(11, 13.5), 1.5, 1.5);
}

// Five names come from the program's standard button pictures. Every other name is drawn on a
// transparent 22 x 20 pixmap, and a name not listed here returns that pixmap empty.
QPixmap bild(const QString& was)
{
    if (was == QLatin1String("laden")) return SYMBOL::Knopfbild(QStringLiteral("oeffnen"));
    if (was == QLatin1String("speichern")) return SYMBOL::Knopfbild(QStringLiteral("speichern"));
    if (was == QLatin1String("speichernUnter")) return SYMBOL::Knopfbild(QStringLiteral("speichernUnter"));
    if (was == QLatin1String("ende")) return SYMBOL::Knopfbild(QStringLiteral("ende"));
    if (was == QLatin1String("hilfe")) return SYMBOL::Knopfbild(QStringLiteral("hilfe"));

    QPixmap pm(22, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (was == QLatin1String("kopieren")) {
        blatt(p, QRectF(2, 1, 11, 13));
        blatt(p, QRectF(8, 6, 11, 13));
    } else if (was == QLatin1String("anhaengen")) {
        blatt(p, QRectF(2, 1, 12, 16));
        plus(p, QPointF(16, 14));
    } else if (was == QLatin1String("ausschneiden")) {
        schere(p, QRectF(3, 1, 16, 18));
    } else if (was == QLatin1String("ausschneidenAnhaengen")) {
        schere(p, QRectF(1, 1, 14, 18));
        plus(p, QPointF(17, 14));
    } else if (was == QLatin1String("einfuegen")) {
        klemmbrett(p, QRectF(2, 2, 12, 16));
        blatt(p, QRectF(9, 7, 10, 12));
    } else if (was == QLatin1String("markiertLoeschen")) {
        p.fillRect(QRectF(2, 7, 18, 6), QColor(60, 90, 200));
        p.setPen(QPen(QColor(90, 90, 160), 1));
        p.drawLine(QPointF(2, 4), QPointF(20, 4));
        p.drawLine(QPointF(2, 16), QPointF(16, 16));
        kreuz(p, QRectF(7, 5, 8, 10));
    } else if (was == QLatin1String("ablageLeeren")) {
        klemmbrett(p, QRectF(3, 2, 14, 17));
        kreuz(p, QRectF(7, 8, 8, 8));
    } else if (was == QLatin1String("textLeeren")) {
        blatt(p, QRectF(3, 1, 14, 18));
        kreuz(p, QRectF(6, 6, 9, 9));
    } else if (was == QLatin1String("sperren")) {
        schloss(p, false);
    } else if (was == QLatin1String("freigeben")) {
        schloss(p, true);
    } else if (was == QLatin1String("backup")) {
        // Shrinks the whole 22 x 20 save picture to 15 x 14 twice, with the second copy offset by
        // (7, 6), so the two copies overlap.
        p.drawPixmap(QRectF(0, 0, 15, 14), SYMBOL::Knopfbild(QStringLiteral("speichern")), QRectF(0, 0, 22, 20));
        p.drawPixmap(QRectF(7, 6, 15, 14), SYMBOL::Knopfbild(QStringLiteral("speichern")), QRectF(0, 0, 22, 20));
    }
    return pm;
}

// A button of the tool strip (top 60) or of the edit panel inside it (top 0).
SSCommand* knopf(QWidget* eltern, const QString& objekt, const QString& bildName, int links, int oben,
                 int breite = kKnopfBreite)
{
    // The button gets its object name and twip geometry. An empty picture name leaves the picture
    // unset, as for the two lamp buttons, which set their own pictures afterwards.
    auto* k = new SSCommand(eltern);
    k->setObjectName(objekt);
    if (!bildName.isEmpty()) k->setPicture(bild(bildName));
    TW::setzen(k, links, oben, breite, kKnopfHoehe);
    return k;
}

// Mouse-over: the tip style, then the help line when one is given (a null text leaves it).
enum class Stil { Hinweis, Schliessen };
// Registers a hover handler. The lambda captures the style and the text by value, so the handler
// still holds them when it runs later.
void mausUeber(QWidget* w, Stil stil, const QString& hilfe)
{
    beiMausUeber(w, [stil, hilfe] {
        if (stil == Stil::Schliessen) SHELL::TipSchliessen();
        else SHELL::TipHinweis();
        if (!hilfe.isNull()) SHELL::Hilfezeile(hilfe);
    });
}

// The application-wide clipboard that all of the text commands read and write.
QClipboard* ablage() { return QGuiApplication::clipboard(); }

} // namespace

// ---- The window ------------------------------------------------------------------------------

frmEditor* frmEditor::instanz() { return g_editor; }

// Returns the open editor, or creates one. `g_editor` is set first, the window is placed in the
// MDI area before `Form_Load`, and the sub-window is shown before the frame size is measured as
// the difference between sub-window and editor.
frmEditor* frmEditor::holen()
{
    if (g_editor) return g_editor;
    frmMDI* mdi = frmMDI::holen();
    auto* f = new frmEditor();
    g_editor = f;
    QMdiSubWindow* sub = mdi->mdiArea()->addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    f->Form_Load();
    sub->show();
    // Outer size 8505 x 6000, the client at least 8505 wide: the frame is added to the width.
    const QSize rahmen = sub->size() - f->size();
    sub->setMinimumSize(TW::px(kBreite) + rahmen.width(), TW::px(kMinHoehe) + rahmen.height());
    // The outer height is 6000 twips unless that would leave the client below 4500 twips. `qMax`
    // then uses 4500 twips plus the frame height instead.
    sub->resize(TW::px(kBreite) + rahmen.width(), qMax(TW::px(kHoehe), TW::px(kMinHoehe) + rahmen.height()));
    const QSize bereich = mdi->mdiArea()->viewport()->size();
    // Centres the window in the MDI viewport. The clamp at 0 keeps its top left corner inside the
    // area when the area is smaller than the window.
    sub->move(qMax(0, (bereich.width() - sub->width()) / 2), qMax(0, (bereich.height() - sub->height()) / 2));
    return f;
}

// The `Tag` property marks the window as the note window. The minimum size on the widget itself
// keeps the client at 8505 x 4500 twips even outside a sub-window.
frmEditor::frmEditor()
{
    setObjectName(QStringLiteral("frmEditor"));
    setProperty("Tag", QStringLiteral("Notiz"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The client area never gets smaller than 8505 x 4500 twips.
    setMinimumSize(TW::px(kBreite), TW::px(kMinHoehe));
    resize(TW::px(kBreite), TW::px(kHoehe));
    Entwurf();
}

frmEditor::~frmEditor()
{
    // Clears the shared pointer only while it still names this window, so a newer editor's entry
    // is left alone.
    if (g_editor == this) g_editor = nullptr;
}

// The MDI sub-window that holds the editor, or null when the editor has no such parent.
QMdiSubWindow* frmEditor::unterfenster() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// The window as designed.
void frmEditor::Entwurf()
{
    // The top row holds the run name on the left and the file name in the right 2640 twips. The
    // first panel ends at 60 + (W − 2820) = W − 2760, which leaves 60 twips before the second
    // panel at W − 2700.
    pnlLaufname = new SSPanel(this);
    pnlLaufname->setObjectName(QStringLiteral("pnlLaufname"));
    pnlLaufname->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pnlLaufname->setBevelOuter(SSPanel::Vertieft);
    pnlDatei = new SSPanel(this);
    pnlDatei->setObjectName(QStringLiteral("pnlDatei"));
    pnlDatei->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pnlDatei->setBevelOuter(SSPanel::Vertieft);
    TW::setzen(pnlLaufname, 60, 60, kBreite - 2820, 315);
    TW::setzen(pnlDatei, kBreite - 2700, 60, 2640, 315);

    pnlNotiz = new SSPanel(this);
    pnlNotiz->setObjectName(QStringLiteral("pnlNotiz"));
    pnlNotiz->setBevelOuter(SSPanel::Vertieft);
    // The text box lives inside the sunken `pnlNotiz`, and `Form_Resize` insets it 15 twips on
    // each side.
    txtNotiz = new RichTextBox(pnlNotiz);
    DATEITEXT::Angleichen(txtNotiz);
    txtNotiz->setObjectName(QStringLiteral("txtNotiz"));
    // Text comes and goes through the clipboard commands; nothing is dropped in.
    TEXTFELDER::KeineAblage(txtNotiz);
    txtNotiz->setFrameShape(QFrame::NoFrame);
    QFont schrift(QStringLiteral("Tahoma"));
    schrift.setPointSizeF(8.5);
    txtNotiz->setFont(schrift);

    pnlToolbar = new SSPanel(this);
    pnlToolbar->setObjectName(QStringLiteral("pnlToolbar"));
    // The edit panel holds the lock button at 0 and the eight clipboard buttons at 495, 990, …
    // 3960, each 495 wide, so they end at 4455 inside its 4530 twips.
    pnlEdit = new SSPanel(pnlToolbar);
    pnlEdit->setObjectName(QStringLiteral("pnlEdit"));
    pnlEdit->setBevelOuter(SSPanel::Keine);
    TW::setzen(pnlEdit, 60, 60, 4530, kKnopfHoehe);

    // The lock and unlock buttons share one spot. `Form_Load` and the two click handlers keep
    // exactly one of them visible.
    cmdSchreiben = knopf(pnlEdit, QStringLiteral("cmdSchreiben"), QStringLiteral("sperren"), 0, 0);
    cmdNichtSchreiben = knopf(pnlEdit, QStringLiteral("cmdNichtSchreiben"), QStringLiteral("freigeben"), 0, 0, kBreitKnopf);
    const char* copyBilder[8] = {"kopieren",  "anhaengen",        "ausschneiden", "ausschneidenAnhaengen",
                                 "einfuegen", "markiertLoeschen", "ablageLeeren", "textLeeren"};
    for (int i = 0; i < 8; ++i) {
        cmdCopy[i] = knopf(pnlEdit, name("cmdCopy", i), QLatin1String(copyBilder[i]), kKnopfBreite * (i + 1), 0);
        // The buttons of the text commands must not take the focus (and the selection) away.
        cmdCopy[i]->setFocusPolicy(Qt::NoFocus);
        connect(cmdCopy[i], &SSCommand::clicked, this, [this, i] { cmdCopy_Click(i); });
    }

    // The red and green lamps share one spot at 4605, and hiding the red lamp leaves the green one
    // showing.
    cmdTexteingabeRot = knopf(pnlToolbar, QStringLiteral("cmdTexteingabeRot"), {}, 4605, 60);
    cmdTexteingabeRot->setPicture(SYMBOL::Lampenbild(false));
    cmdTexteingabeGruen = knopf(pnlToolbar, QStringLiteral("cmdTexteingabeGruen"), {}, 4605, 60);
    cmdTexteingabeGruen->setPicture(SYMBOL::Lampenbild(true));
    cmdTexteingabeRot->hide();

    // The index, not the position, picks the action in `cmdDatei_Click`: 1 loads (at 5190), 0
    // saves (at 5685) and 2 saves under a new name (at 6180).
    cmdDatei[1] = knopf(pnlToolbar, name("cmdDatei", 1), QStringLiteral("laden"), 5190, 60);
    cmdDatei[0] = knopf(pnlToolbar, name("cmdDatei", 0), QStringLiteral("speichern"), 5685, 60);
    cmdDatei[2] = knopf(pnlToolbar, name("cmdDatei", 2), QStringLiteral("speichernUnter"), 6180, 60);
    for (int i = 0; i < 3; ++i) connect(cmdDatei[i], &SSCommand::clicked, this, [this, i] { cmdDatei_Click(i); });

    // The backup button toggles, and its `clicked` signal hands the new state to
    // `grpBackUp_Click`.
    grpBackUp = new SSRibbon(pnlToolbar);
    grpBackUp->setObjectName(QStringLiteral("grpBackUp"));
    grpBackUp->setPicture(bild(QStringLiteral("backup")));
    TW::setzen(grpBackUp, 6720, 60, kBreitKnopf, kKnopfHoehe);
    connect(grpBackUp, &SSRibbon::clicked, this, &frmEditor::grpBackUp_Click);

    // End and Help are placed from the right edge, and `Form_Resize` moves them again whenever the
    // width changes.
    cmdEnde = knopf(pnlToolbar, QStringLiteral("cmdEnde"), QStringLiteral("ende"), kBreite - 1185, 60, kBreitKnopf);
    cmdHilfe = knopf(pnlToolbar, QStringLiteral("cmdHilfe"), QStringLiteral("hilfe"), kBreite - 585, 60, kBreitKnopf);

    connect(cmdSchreiben, &SSCommand::clicked, this, &frmEditor::cmdSchreiben_Click);
    connect(cmdNichtSchreiben, &SSCommand::clicked, this, &frmEditor::cmdNichtSchreiben_Click);
    connect(cmdEnde, &SSCommand::clicked, this, &frmEditor::cmdEnde_Click);
    connect(cmdHilfe, &SSCommand::clicked, this, &frmEditor::cmdHilfe_Click);
    // Every text change, including the `setText` in `TextZeigen`, marks the note as changed. For
    // that reason `Form_Load` calls `NotizFlag(0)` after `TextZeigen`.
    connect(txtNotiz, &QPlainTextEdit::textChanged, this, &frmEditor::txtNotiz_Change);
    connect(txtNotiz, &RichTextBox::keyUp, this, &frmEditor::txtNotiz_KeyUp);
    connect(txtNotiz, &RichTextBox::mouseUp, this, &frmEditor::txtNotiz_MouseUp);
    // A custom menu, so that the clipboard entries can be routed through the `cmdCopy` buttons in
    // `txtNotiz_Kontextmenue`.
    txtNotiz->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtNotiz, &QWidget::customContextMenuRequested, this, &frmEditor::txtNotiz_Kontextmenue);

    // This first layout runs before the window has its final size. `resizeEvent` repeats it on
    // every later size.
    MausUeberAnmelden();
    Form_Resize();
}

void frmEditor::Form_Load()
{
    // Any `std::exception` thrown while the tips and the start state are set up ends in a single
    // system message, and the window stays as far as it got.
    try {
        clsToolTipDeluxe* tip = SHELL::NeuesToolTip(this);
        tip->setVisibleTime(20000);
        tip->setDelayTime(200);
        tip->setMaxWidth(300);
        const std::pair<QWidget*, QString> tips[] = {
            {pnlLaufname, QStringLiteral("Bezeichnung der Auswertung.")},
            {pnlDatei, QStringLiteral("Name der geladenen/abgespeicherten Datei.")},
            {txtNotiz, QStringLiteral("Textfenster für Texteingabe.")},
            {cmdSchreiben, QStringLiteral("Text für Bearbeiten sperren.")},
            {cmdNichtSchreiben, QStringLiteral("Text für Bearbeiten freigeben.")},
            {cmdCopy[0], QStringLiteral("Markierten Text in die Zwischenablage kopieren.")},
            {cmdCopy[1], QStringLiteral("Markierten Text an die Zwischenablage anhängen.")},
            {cmdCopy[2], QStringLiteral("Markierten Text ausschneiden und in die Zwischenablage kopieren.")},
            {cmdCopy[3], QStringLiteral("Markierten Text ausschneiden und an die Zwischenablage anhängen.")},
            {cmdCopy[4], QStringLiteral("Text aus der Zwischenablage an Cursorposition einfügen.")},
            {cmdCopy[5], QStringLiteral("Markierten Text löschen.")},
            {cmdCopy[6], QStringLiteral("Zwischenablage leeren.")},
            {cmdCopy[7], QStringLiteral("Textfenster leeren.") + kCRLF},
            {cmdDatei[1], QStringLiteral("Text ins Textfenster laden.")},
            {cmdDatei[0], QStringLiteral("Text im Textfenster speichern.")},
            {cmdDatei[2], QStringLiteral("Text im Textfenster speichern unter einem anderen Namen.")},
            {grpBackUp, QStringLiteral("BackUp der geladenen Datei anlegen und Text speichern.")},
            {cmdEnde, QStringLiteral("Editor schließen.")},
            {cmdHilfe, QStringLiteral("Wenn erforderlich, wird hier ein Hilfesystem implementiert.")},
        };
        for (const auto& [w, t] : tips) tip->AddControl(w, t, false);

        pnlToolbar->show();
        txtNotiz->setEnabled(true);
        cmdNichtSchreiben->hide();
        cmdSchreiben->show();
        // The clipboard buttons start disabled. Selecting text enables 0–3 and 5, and only a copy
        // or append in this window enables paste (4) and clear clipboard (6).
        for (SSCommand* k : cmdCopy) k->setEnabled(false);
        // The toggle shows the stored setting, and only the value 1 counts as on.
        grpBackUp->setValue(PW::einst().SpeichernMitBackUp == 1);
        setWindowTitle(QStringLiteral(" Pfiffwerk! - Fragensammlung"));
        // Resets the changed flag right after loading the text, so freshly shown text does not
        // count as an edit.
        TextZeigen();
        SHELL::NotizFlag(0);
    } catch (const std::exception&) {
        SHELL::Systemmeldung(QStringLiteral("Notizformfehler"));
    }
}

void frmEditor::TextZeigen()
{
    // Copies the note text, the run name and the note file name from the shared file data into the
    // window.
    const auto& d = PW::datei();
    txtNotiz->setText(d.Notiztext);
    pnlLaufname->setCaption(QStringLiteral(" ") + d.Laufname);
    DateiZeigen();
}

// The editor's own file, never a form's: a form's name here would look like the save target.
void frmEditor::DateiZeigen() { pnlDatei->setCaption(QStringLiteral(" ") + DATEI::DateinameOhnePfad(PW::datei().NotizDatei)); }

QString frmEditor::text() const { return txtNotiz->text(); }

void frmEditor::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmEditor::Form_Resize()
{
    if (!pnlToolbar) return;
    // The client size in twips, from which every position below is derived.
    const double W = TW::twips(width()), H = TW::twips(height());
    TW::setzen(pnlLaufname, 60, 60, W - 2820, 315);
    TW::setzen(pnlDatei, W - 2700, 60, 2640, 315);
    // The text panel runs from 435 down to H − 570, which leaves 75 twips above the tool strip at
    // H − 495.
    TW::setzen(pnlNotiz, 60, 435, W - 120, H - 1005);
    TW::setzen(txtNotiz, 15, 15, TW::width(pnlNotiz) - 30, TW::height(pnlNotiz) - 30);
    // The tool strip keeps to the bottom edge over the whole width.
    TW::setzen(pnlToolbar, 0, H - kLeiste, W, kLeiste);
    TW::setzen(cmdEnde, W - 1185, 60, kBreitKnopf, kKnopfHoehe);
    TW::setzen(cmdHilfe, W - 585, 60, kBreitKnopf, kKnopfHoehe);
}

// ---- Mouse-over -----------------------------------------------------------------------------

void frmEditor::MausUeberAnmelden()
{
    // A null string passed to `mausUeber` sets only the tip style and leaves the help line
    // unchanged, as for save-as and backup.
    const QString bleibt;   // null: the help line stays as it is
    const std::pair<QWidget*, QString> hinweise[] = {
        {cmdCopy[0], QStringLiteral(" Kopieren in Zwischenablage")},
        {cmdCopy[1], QStringLiteral(" Anhängen an Zwischenablage")},
        {cmdCopy[2], QStringLiteral(" Ausschneiden und in Zwischenablage")},
        {cmdCopy[3], QStringLiteral(" Ausschneiden und Anhängen an Zwischenablage")},
        {cmdCopy[4], QStringLiteral(" Einfügen aus Zwischenablage")},
        {cmdCopy[5], QStringLiteral(" markierten Text löschen")},
        {cmdCopy[6], QStringLiteral(" Zwischenablage leeren")},
        {cmdCopy[7], QStringLiteral(" Notizfenster leeren")},
        {cmdDatei[0], QStringLiteral(" Text speichern")},
        {cmdDatei[1], QStringLiteral(" Text laden")},
        {cmdDatei[2], bleibt},
        {cmdSchreiben, QStringLiteral(" Text für Bearbeiten sperren")},
        {cmdNichtSchreiben, QStringLiteral(" Text zum Editieren freigeben")},
        {grpBackUp, bleibt},
        {cmdHilfe, QStringLiteral(" Hilfe zur Bemerkung aufrufen")},
        {pnlLaufname, QStringLiteral(" Bezeichnung der Auswertung")},
        {pnlDatei, QStringLiteral(" Name der geladenen/abgespeicherten Datei")},
        {txtNotiz, QStringLiteral(" Textfenster für Texteingabe")},
    };
    for (const auto& [w, hilfe] : hinweise) mausUeber(w, Stil::Hinweis, hilfe);
    // End gets the closing tip style, unlike every other control.
    mausUeber(cmdEnde, Stil::Schliessen, QStringLiteral(" Bemerkungsfenster verlassen - Bemerkung nicht übernehmen"));
    // Mouse tracking delivers `mouseMoveEvent` without a pressed button, which the blanking below
    // needs.
    setMouseTracking(true);
}

// Over the window's own background the help line is blanked.
void frmEditor::mouseMoveEvent(QMouseEvent* e)
{
    // `childAt` returns null only over the window's own background, not over any of its controls.
    if (!childAt(e->position().toPoint())) SHELL::Hilfezeile(QStringLiteral(" "));
    QWidget::mouseMoveEvent(e);
}

// ---- Clipboard and text commands ------------------------------------------------------------

bool frmEditor::loeschenFragen(const QString& Titel, const QString& Text)
{
    PW::Antwortcode a{};
    // Asks again until the answer is Ja or Nein. Any other answer code repeats the question.
    do {
        a = SHELL::Nachricht(1, Titel, Text, PW::Knopfsatz::JaNein, 1111);
    } while (a != PW::Antwortcode::Ja && a != PW::Antwortcode::Nein);
    return a == PW::Antwortcode::Ja;
}

void frmEditor::cmdCopy_Click(int Index)
{
    QClipboard* cb = ablage();
    // The clipboard holds line breaks as the system writes them; the box's selection has CR LF.
    const QString auswahl = FRAGENDATEI::FuerTextfeld(txtNotiz->selText());
    // Copy and append need a selection and return at once without one. Cut, paste and delete run
    // either way.
    const bool markiert = txtNotiz->selLength() > 0;
    switch (Index) {
    case 0: // copy
    case 1: // append
        if (!markiert) return;
        // Append joins the selection to the end of the current clipboard text. For example, "ab"
        // in the clipboard with "cd" selected gives "abcd".
        cb->setText(Index == 0 ? auswahl : cb->text() + auswahl);
        cmdCopy[4]->setEnabled(true);
        cmdCopy[6]->setEnabled(true);
        break;
    case 2: // cut
    case 3: // cut and append
        // Cut marks the note changed even with no selection, in which case replacing the empty
        // selection changes no text.
        SHELL::NotizFlag(1);
        if (markiert) cb->setText(Index == 2 ? auswahl : cb->text() + auswahl);
        txtNotiz->setSelText(QString());
        break;
    case 4: // paste (without text in the clipboard the selection is simply removed)
        SHELL::NotizFlag(1);
        // Replaces the selection, or inserts at the cursor when nothing is selected.
        txtNotiz->setSelText(cb->text());
        break;
    case 5: // delete the selection
        SHELL::NotizFlag(1);
        txtNotiz->setSelText(QString());
        break;
    case 6: // clear the clipboard
        if (loeschenFragen(QStringLiteral("Zwischenablage löschen !"),
                           QStringLiteral("Soll die Zwischenablage gelöscht werden ?"))) {
            // Only after Ja: the clipboard is emptied and paste and clear clipboard are disabled
            // again.
            cb->setText(QString());
            cmdCopy[4]->setEnabled(false);
            cmdCopy[6]->setEnabled(false);
        }
        break;
    case 7: // clear the text
        SHELL::NotizFlag(1);
        if (loeschenFragen(QStringLiteral("Text löschen !"), QStringLiteral("Soll der Text gelöscht werden ?"))) {
            txtNotiz->setText(QString());
            // With the text gone, there is nothing left for the clear text button to clear.
            cmdCopy[7]->setEnabled(false);
        }
        break;
    default: break;
    }
}

void frmEditor::txtNotiz_Change() { SHELL::NotizFlag(1); }

void frmEditor::txtNotiz_KeyUp()
{
    // Clear text stays enabled while the document has content. The selection buttons are then
    // updated as after a mouse click.
    cmdCopy[7]->setEnabled(!txtNotiz->document()->isEmpty());
    txtNotiz_MouseUp();
}

void frmEditor::txtNotiz_MouseUp()
{
    const bool markiert = txtNotiz->selLength() > 0;
    // Paste (4) and clear clipboard (6) are left alone here, because they follow the clipboard,
    // not the selection.
    for (int i : {0, 1, 2, 3, 5}) cmdCopy[i]->setEnabled(markiert);
}

// The text box's own context menu (in the system's language), whose clipboard entries are
// the tool strip's commands: each acts exactly as its button and only while the button is
// enabled, so the button states and the unsaved mark follow the menu too.
void frmEditor::txtNotiz_Kontextmenue(const QPoint& pos)
{
    txtNotiz_MouseUp();
    // The `unique_ptr` deletes the menu once `exec` has returned.
    std::unique_ptr<QMenu> menue(txtNotiz->createStandardContextMenu(pos));
    // The object names that Qt gives the standard entries, each paired with the `cmdCopy` index of
    // the button it stands for.
    const QList<std::pair<const char*, int>> befehle = {
        {"edit-cut", 2}, {"edit-copy", 0}, {"edit-paste", 4}, {"edit-delete", 5}};
    for (QAction* a : menue->actions()) {
        for (const auto& [name, i] : befehle) {
            if (a->objectName() != QLatin1String(name)) continue;
            // Removing the entry's own connections leaves the button click as the only effect of
            // choosing it.
            a->disconnect();
            a->setEnabled(cmdCopy[i]->isEnabled());
            connect(a, &QAction::triggered, cmdCopy[i], &QAbstractButton::click);
        }
    }
    menue->exec(txtNotiz->viewport()->mapToGlobal(pos));
    // A choice in the menu may have changed the selection, as a mouse click does.
    txtNotiz_KeyUp();
}

// ---- File commands, lock, backup, help, end -------------------------------------------------

void frmEditor::cmdDatei_Click(int Index)
{
    // Both kinds of save copy the box's text into the shared data first, so the save writes what
    // is shown. `SpeichernUnter` is 1 only for save-as.
    auto& d = PW::datei();
    switch (Index) {
    case 0:
    case 2:
        d.SpeichernUnter = Index == 2 ? 1 : 0;
        d.Notiztext = text();
        DATEI::SpeichernUnter_Fragen();
        break;
    case 1:
        // A changed text is not replaced without a question.
        if (DATEI::Notiz_Nachfragen() == PW::Nachfrage::Abbruch) return;
        // Reached only when the question was not cancelled. The load request then goes to the file
        // dialog.
        DATEI::Oeffnen_Fragen();
        break;
    default: break;
    }
}

void frmEditor::cmdSchreiben_Click()
{
    // Locking disables the text box and swaps to the unlock button. Unlocking does the reverse.
    txtNotiz->setEnabled(false);
    cmdNichtSchreiben->show();
    cmdSchreiben->hide();
}

void frmEditor::cmdNichtSchreiben_Click()
{
    txtNotiz->setEnabled(true);
    cmdSchreiben->show();
    cmdNichtSchreiben->hide();
}

void frmEditor::grpBackUp_Click(bool Value)
{
    // Stores the setting as 1 or 0 and checks the main window's menu entry to match. Either the
    // window or the entry may be missing, and then the menu is left as it is.
    PW::einst().SpeichernMitBackUp = Value ? 1 : 0;
    if (frmMDI* m = frmMDI::instanz())
        if (QAction* a = m->aktion(QStringLiteral("mBackUp"))) a->setChecked(Value);
}

void frmEditor::cmdHilfe_Click()
{
    SHELL::Meldung(0, 5,
                   QStringLiteral("Falls erforderlich,") + kCRLF
                       + QStringLiteral("wird noch ein zusätzliches Hilfesystem implementiert !"),
                   1, QStringLiteral("Ich glaube, das ist nicht nötig"));
}

void frmEditor::cmdEnde_Click()
{
    // Plays a sound, then closes through `schliessen`, so `closeEvent` still asks about a changed
    // text.
    DATEI::Klang(QStringLiteral("falscherWeg"));
    schliessen();
}

bool frmEditor::schliessen()
{
    // Closing the sub-window also closes the editor inside it. Without one, the editor closes by
    // itself.
    if (QMdiSubWindow* sub = unterfenster()) return sub->close();
    return close();
}

// Every way of closing asks about a changed text: Abbrechen, or a save that was cancelled
// or failed, keeps the window open with its text. Once the program end has passed its last
// question nothing is asked any more.
void frmEditor::closeEvent(QCloseEvent* e)
{
    if (!SHELL::ProgrammEndet()) {
        // The question can run a message loop during which the window may be deleted. If it is,
        // the guard reads null and the event is left untouched.
        QPointer<frmEditor> selbst(this);
        const PW::Nachfrage n = DATEI::Notiz_Nachfragen();
        if (!selbst) return;
        if (n == PW::Nachfrage::Abbruch) {
            e->ignore();
            return;
        }
    }
    // Clears the changed flag and forgets this window only once the close is accepted. The
    // destructor repeats the pointer check.
    PW::shell().NotizGeaendert = 0;
    if (g_editor == this) g_editor = nullptr;
    e->accept();
}

// ---- Showing the editor ---------------------------------------------------------------------

namespace DATEI {

frmEditor* EditorZeigen()
{
    // Creates the editor if needed, restores it from minimized, makes it the active sub-window and
    // raises it.
    frmEditor* f = frmEditor::holen();
    if (QMdiSubWindow* sub = f->unterfenster()) {
        if (sub->isMinimized()) sub->showNormal();
        if (QMdiArea* bereich = sub->mdiArea()) bereich->setActiveSubWindow(sub);
        sub->raise();
    }
    return f;
}

} // namespace DATEI
