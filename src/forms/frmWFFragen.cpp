/*
 * Builds and runs an editor for one kind of test sheet, as a child window of the main window: a
 * header with title, subject and group choosers, ten rows that each hold a question box, an answer
 * box, a points panel and a spin control, and a footer with points, grade and rating. holen makes
 * the only instance, puts it in the main window's area, registers its menus and then runs
 * Form_Load, which places every control in twips from the TESTBLATT measures and fills the three
 * lists. Box changes, focus changes, drops and spins write into the shared state behind PW::form()
 * and PW::zieh() and set the input flag through SHELL::EingabeFlag(1). Closing runs the form's
 * close routine once, guarded by m_schliesst, and g_instanz always names the one open editor or
 * nothing.
 */
#include "forms/frmWFFragen.h"
#include "forms/editormenue.h"
#include "core/testblatt.h"
#include "core/zustand.h"
#include "files/wfthemen.h"
#include "files/formularablage.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "forms/ziehen.h"
#include "platform/dateitext.h"
#include "platform/spinbutton.h"
#include "platform/steuerelemente.h"
#include "platform/bildschirm.h"
#include "platform/twips.h"
#include "shell/fensterhilfen.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/menuwechsel.h"
#include "shell/status.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

using namespace TESTBLATT;

namespace {

// The one open editor. As a QPointer it turns null by itself when the widget is destroyed; it is
// also cleared in the destructor and in closeEvent.
QPointer<frmWFFragen> g_instanz;

// Background of the editors for a colour number; 7 is drawn a little warmer than the
// palette's light grey.
QColor formularHintergrund(int farbe)
{
    // Indexed by colour number; qBound clamps the number first, so 20 reads the last entry and -1
    // reads the first.
    static const QRgb palette16[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255)};
    // Number 7 takes this fixed colour instead of its table entry.
    if (farbe == 7) return QColor(188, 184, 176);
    return QColor(palette16[qBound(0, farbe, 15)]);
}

// The application's button colour, which empty rows and new text boxes take as their background.
QColor knopfflaeche() { return QApplication::palette().color(QPalette::Button); }

// Sets both Base (the text area of edits and lists) and Button on a copy of the widget's palette,
// so its other colour roles stay as they were.
void hintergrund(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

// The captions passed in start with a space as a left margin, and the list handlers add the same
// space to what they pick.
SSPanel* kopfPanel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* p = new SSPanel(parent, caption);
    p->setObjectName(name);
    p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return p;
}

// Places the button at the panel's right edge: x is the panel width minus 345 twips, and the
// button is 315 wide, so it leaves 30 twips. A 4000-twip panel puts it at 3655 to 3970. Without
// focus, a click on it leaves the keyboard focus in the box that has it.
SSCommand* listenKnopf(SSPanel* panel, const QString& name)
{
    auto* b = new SSCommand(panel, QStringLiteral("\u25BE"));
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    TW::setzen(b, TW::width(panel) - 345, 30, 315, 315);
    return b;
}

// A fixed-choice, tinted list that starts hidden; the matching cmd*_Click shows it in place of its
// panel.
QComboBox* liste(QWidget* parent, const QString& name, const QColor& farbe)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    c->setMaxVisibleItems(20);
    hintergrund(c, farbe);
    c->hide();
    return c;
}


} // namespace

// Null when no editor is open.
frmWFFragen* frmWFFragen::instanz() { return g_instanz; }

// A second call returns the editor that is already open. The sub-window is added before Form_Load,
// because the load sizes the window through its QMdiSubWindow parent. With WA_DeleteOnClose on the
// sub-window, closing it frees the sub-window and the editor with it.
frmWFFragen* frmWFFragen::holen()
{
    if (g_instanz) return g_instanz;
    frmMDI* mdi = frmMDI::holen();
    auto* w = new frmWFFragen();
    QMdiSubWindow* sub = mdi->mdiArea()->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    MENUWECHSEL::anmelden(sub, w->menus());
    w->Form_Load();
    w->show();
    return w;
}

frmWFFragen::frmWFFragen(QWidget* parent) : QWidget(parent)
{
    // Set before the load, because the focus filter and EingabeUebernehmen act only while
    // g_instanz == this.
    g_instanz = this;
    setObjectName(QStringLiteral("frmWFFragen"));
    setProperty("Tag", QStringLiteral("WFFragen"));
    setWindowTitle(QStringLiteral("TEST"));
    setAttribute(Qt::WA_DeleteOnClose, false);   // the sub-window owns and releases it
    // A click beside the boxes takes the focus here: the box is left, and the next key
    // goes nowhere (the window around would hand the focus straight back, selecting the
    // box's whole text for that key to replace).
    setFocusPolicy(Qt::ClickFocus);

    // The three hidden drag-icon pictures.
    auto bild = [this](QLabel*& l, const char* name, ZIEHEN::Bild art) {
        l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setPixmap(ZIEHEN::Symbol(art));
        l->resize(32, 32);
        l->hide();
    };
    bild(picBildAufnehmen, "picBildAufnehmen", ZIEHEN::Bild::Aufnehmen);
    bild(picBildAblegen, "picBildAblegen", ZIEHEN::Bild::Ablegen);
    bild(picBildNein, "picBildNein", ZIEHEN::Bild::Nein);

    // The menus are built in the constructor so that holen can register them before Form_Load
    // runs.
    MenuesAnlegen();
}

frmWFFragen::~frmWFFragen()
{
    // Cleared only when it still points here, so another editor that is already registered is
    // never dropped.
    if (g_instanz == this) g_instanz = nullptr;
}

void frmWFFragen::Form_Load()
{
    // This is a reference into the shared settings, so the colour default written below stays in
    // them.
    auto& e = PW::einst();

    // 1. colour
    if (e.FormularFarbe == 0) e.FormularFarbe = 7;
    // A plain QWidget paints its Window colour only with auto fill on.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, formularHintergrund(e.FormularFarbe));
    setPalette(pal);
    // 2. the backup tick
    backUpHaken();

    // 3. progress
    SHELL::Fortschritt(QStringLiteral(" Ich lade das Fragenformular ..."));

    // 5. size and place; the sheet's own geometry (4.) is TESTBLATT's. The sheet's outer size
    // holds a child window's frame of the classic desktop (2 x frame wide, a caption high);
    // the client area is what remains of it, and the real frame comes on top.
    const auto m = BILDSCHIRM::metriken();
    // The outer sheet size in twips, less two frame widths across and one caption height down,
    // converted to pixels. A 4-pixel frame at 15 twips per pixel takes 120 twips off the width.
    const QSize innen(TW::px(BlattBreite - 2.0 * m.rahmenPx * m.twipsProPixelX),
                      TW::px(BlattHoehe - double(m.titelPx) * m.twipsProPixelY));
    // Inside a sub-window, the size goes to the sub-window's inner area and the sub-window moves
    // to the top-left of the main area; standing alone, the widget takes the geometry itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        PFIFFW::Innengroesse(sub, innen);
        sub->move(0, 0);
    } else {
        setGeometry(QRect(QPoint(0, 0), innen));
    }

    // 6. header
    pnlTitel = kopfPanel(this, QStringLiteral("pnlTitel"), QStringLiteral(" TEST  WFZ"));
    // TW::setzen takes left, top, width and height in the same twip measures as the TESTBLATT
    // constants.
    TW::setzen(pnlTitel, RandLinks, KopfZeile1, KopfLinksBreite, KopfHoehe);
    pnlFach = kopfPanel(this, QStringLiteral("pnlFach"), QStringLiteral(" Fach"));
    TW::setzen(pnlFach, RandLinks, KopfZeile2, KopfLinksBreite, KopfHoehe);
    pnlName = kopfPanel(this, QStringLiteral("pnlName"), QStringLiteral(" Name :"));
    TW::setzen(pnlName, RandLinks, KopfZeile3, KopfLinksBreite, KopfHoehe);
    pnlTest = kopfPanel(this, QStringLiteral("pnlTest"), QStringLiteral(" Nr. :"));
    TW::setzen(pnlTest, KopfRechtsLinks, KopfZeile1, KopfRechtsBreite, KopfHoehe);
    pnlGruppe = kopfPanel(this, QStringLiteral("pnlGruppe"), QStringLiteral(" Gruppe :"));
    TW::setzen(pnlGruppe, KopfRechtsLinks, KopfZeile2, KopfRechtsBreite, KopfHoehe);
    pnlPunktkontrolle = kopfPanel(this, QStringLiteral("pnlPunktkontrolle"), QStringLiteral(" Gesamtpunkte :"));
    TW::setzen(pnlPunktkontrolle, KopfRechtsLinks, KopfZeile3, KopfRechtsBreite, KopfHoehe);

    // The chosen group shows in this label, because pnlGruppe's own caption keeps its " Gruppe :"
    // text.
    lblGruppe = new QLabel(pnlGruppe);
    lblGruppe->setObjectName(QStringLiteral("lblGruppe"));
    lblGruppe->setTextFormat(Qt::PlainText);
    // The label runs from 960 twips to 30 twips short of the list button, which starts at width
    // minus 345: 960 + (width − 345 − 960 − 30) = width − 375.
    TW::setzen(lblGruppe, 960, 75, KopfRechtsBreite - 345 - 960 - 30, 240);

    cmdTitel = listenKnopf(pnlTitel, QStringLiteral("cmdTitel"));
    cmdFach = listenKnopf(pnlFach, QStringLiteral("cmdFach"));
    cmdGruppe = listenKnopf(pnlGruppe, QStringLiteral("cmdGruppe"));

    // Each list has its own tint and sits over its panel's row; cmbGruppe starts at the panel's
    // left plus 960, the same x as lblGruppe.
    cmbTitel = liste(this, QStringLiteral("cmbTitel"), QColor(255, 255, 192));
    TW::setzen(cmbTitel, 1800, 90, 3615, 315);
    cmbFach = liste(this, QStringLiteral("cmbFach"), QColor(192, 255, 192));
    TW::setzen(cmbFach, 1800, 510, 3615, 315);
    cmbGruppe = liste(this, QStringLiteral("cmbGruppe"), QColor(255, 192, 192));
    TW::setzen(cmbGruppe, TW::left(pnlGruppe) + 960, 510, 855, 315);

    // 7. rows, from the hidden templates of element 0
    auto nrPanel = [this](int r) {
        auto* p = new SSPanel(this);
        p->setObjectName(QStringLiteral("pnlNr(%1)").arg(r));
        p->setAlignment(Qt::AlignCenter);
        return p;
    };
    auto punktePanel = [this](int r) {
        auto* p = new SSPanel(this);
        p->setObjectName(QStringLiteral("pnlPunkte(%1)").arg(r));
        p->setAlignment(Qt::AlignCenter);
        p->setBevelOuter(SSPanel::Vertieft);
        return p;
    };
    auto spin = [this](int r) {
        auto* s = new SpinButton(this);
        s->setObjectName(QStringLiteral("spnPunkte(%1)").arg(r));
        return s;
    };
    // The element-0 controls stay hidden and give only their sizes to the rows. The number panel
    // is 15 twips shorter than a question box and is placed 15 twips lower, so both end at the
    // same bottom edge.
    pnlNr[0] = nrPanel(0);
    TW::setzen(pnlNr[0], 0, 0, PunkteBreite, FrageHoehe - 15);
    pnlNr[0]->hide();
    pnlPunkte[0] = punktePanel(0);
    TW::setzen(pnlPunkte[0], 0, 0, PunkteBreite, FrageHoehe);
    pnlPunkte[0]->hide();
    spnPunkte[0] = spin(0);
    TW::setzen(spnPunkte[0], 0, 0, PunkteBreite, 450);
    spnPunkte[0]->hide();

    auto textbox = [this](const QString& name) {
        auto* t = new QPlainTextEdit(this);
        DATEITEXT::Angleichen(t);
        t->setObjectName(name);
        // Tab moves on to the next box, as in the other text boxes of the program.
        t->setTabChangesFocus(true);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->document()->setDocumentMargin(2);
        // New boxes start in the button colour of an empty row; zeileFaerben switches the colour
        // once a box has text.
        hintergrund(t, knopfflaeche());
        return t;
    };

    // Builds rows 1 to 10; index 0 stays the template. Each row adds four progress steps of 0.9,
    // which makes 36 over the ten rows.
    for (int i = 0; i <= 9; ++i) {
        const int r = i + 1;
        pnlNr[r] = nrPanel(r);
        pnlNr[r]->resize(pnlNr[0]->size());
        TW::bewegen(pnlNr[r], RandLinks, ZeileOben(r) + 15);
        pnlNr[r]->setCaption(QString::number(r));
        pnlNr[r]->show();

        txtFrage[r] = textbox(QStringLiteral("txtFrage(%1)").arg(r));
        TW::setzen(txtFrage[r], TextLinks, ZeileOben(r), TextBreite, FrageHoehe);
        txtFrage[r]->show();
        // r is captured by value, so each box reports its own row number.
        connect(txtFrage[r], &QPlainTextEdit::textChanged, this, [this, r] { txtFrage_Change(r); });
        SHELL::FortschrittPlus(0.9f);

        txtAntwort[r] = textbox(QStringLiteral("txtAntwort(%1)").arg(r));
        TW::setzen(txtAntwort[r], TextLinks, AntwortOben(r), TextBreite, AntwortHoehe);
        txtAntwort[r]->show();
        connect(txtAntwort[r], &QPlainTextEdit::textChanged, this, [this, r] { txtAntwort_Change(r); });
        SHELL::FortschrittPlus(0.9f);

        // The filter sends focus in and focus out of both boxes to the GotFocus and LostFocus
        // handlers below.
        txtFrage[r]->installEventFilter(this);
        txtAntwort[r]->installEventFilter(this);
        beiMausUeber(txtFrage[r], [this, r] { txtFrage_MouseMove(r); });
        // The press is handled by txtFrage_MouseDown. The return value is true only when
        // ZIEHEN::Art finds a drag kind in the modifiers, so a plain press stays an ordinary click
        // in the box.
        ZIEHEN::Quelle(txtFrage[r], [this, r](Qt::MouseButton knopf, Qt::KeyboardModifiers tasten) {
            txtFrage_MouseDown(r, knopf, tasten);
            return ZIEHEN::Art(tasten) != 0;
        });
        ZIEHEN::Ziel(txtFrage[r], [this, r](QWidget* quelle) { txtFrage_DragDrop(r, quelle); });
        // Only question boxes are registered as drop targets; answer boxes are handed to
        // ZIEHEN::Sperren.
        ZIEHEN::Sperren(txtAntwort[r]);

        pnlPunkte[r] = punktePanel(r);
        pnlPunkte[r]->resize(pnlPunkte[0]->size());
        TW::bewegen(pnlPunkte[r], PunkteLinks, ZeileOben(r));
        pnlPunkte[r]->show();
        SHELL::FortschrittPlus(0.9f);

        spnPunkte[r] = spin(r);
        spnPunkte[r]->resize(spnPunkte[0]->size());
        TW::bewegen(spnPunkte[r], PunkteLinks, SpinOben(r));
        spnPunkte[r]->show();
        connect(spnPunkte[r], &SpinButton::spinUp, this, [this, r] { spnPunkte_SpinUp(r); });
        connect(spnPunkte[r], &SpinButton::spinDown, this, [this, r] { spnPunkte_SpinDown(r); });
        SHELL::FortschrittPlus(0.9f);
    }

    // 8. footer
    pnlGesamtpunkte = kopfPanel(this, QStringLiteral("pnlGesamtpunkte"), QStringLiteral(" Punkte :"));
    // Three footer panels sit side by side, each SpaltenLuecke apart, so the third starts at
    // RandLinks plus 2 × (FussBreite + SpaltenLuecke).
    TW::setzen(pnlGesamtpunkte, RandLinks, FussOben, FussBreite, KopfHoehe);
    pnlNote = kopfPanel(this, QStringLiteral("pnlNote"), QStringLiteral(" Note :"));
    TW::setzen(pnlNote, RandLinks + FussBreite + SpaltenLuecke, FussOben, FussBreite, KopfHoehe);
    pnlBewertet = kopfPanel(this, QStringLiteral("pnlBewertet"), QStringLiteral(" Bewertet :"));
    TW::setzen(pnlBewertet, RandLinks + FussBreite + SpaltenLuecke + FussBreite + SpaltenLuecke, FussOben,
               BewertetBreite, KopfHoehe);
    SHELL::FortschrittPlus(1);

    // 9.-11. the three lists
    cmbTitel->addItems({QStringLiteral("TEST Wegmeistersfreizeit"), QStringLiteral("TEST Wegmeistersprüfung"),
                        QStringLiteral("Lernzielkontrolle Wegmeistersfreizeit"), QStringLiteral("Späherprüfung")});
    // The subject list has to be loaded before it is read; list entry 0 shows Unterthemenliste[1],
    // and entries 1 to 20 are taken.
    DATEI::Laden_WFThemen();
    for (int k = 1; k <= 20; ++k) cmbFach->addItem(PW::datei().Unterthemenliste[k]);
    SHELL::FortschrittPlus(1);
    cmbGruppe->addItems({QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV")});

    connect(cmdTitel, &QAbstractButton::clicked, this, &frmWFFragen::cmdTitel_Click);
    connect(cmdFach, &QAbstractButton::clicked, this, &frmWFFragen::cmdFach_Click);
    connect(cmdGruppe, &QAbstractButton::clicked, this, &frmWFFragen::cmdGruppe_Click);
    connect(pnlTitel, &SSPanel::doubleClicked, this, &frmWFFragen::pnlTitel_DblClick);
    connect(pnlFach, &SSPanel::doubleClicked, this, &frmWFFragen::pnlFach_DblClick);
    connect(pnlGruppe, &SSPanel::doubleClicked, this, &frmWFFragen::pnlGruppe_DblClick);
    // activated: a pick counts even when it is the entry already shown
    connect(cmbTitel, &QComboBox::activated, this, &frmWFFragen::cmbTitel_Click);
    connect(cmbFach, &QComboBox::activated, this, &frmWFFragen::cmbFach_Click);
    connect(cmbGruppe, &QComboBox::activated, this, &frmWFFragen::cmbGruppe_Click);

    // 12. the main window's test buttons
    for (const char* n : {"cmdWFFLaden", "cmdWFFLoeschen", "cmdWFALaden", "cmdWFALoeschen", "cmdWFPLaden",
                          "cmdWFPLoeschen", "cmdWFSchliessen"})
        if (QWidget* w = PFIFFW::Hauptsteuerelement(QString::fromLatin1(n))) w->setEnabled(true);

    // 13.
    SHELL::FortschrittEnde();
    // Resets the input flag once the build and the filling are done, so nothing done during the
    // load counts as an input.
    SHELL::EingabeFlag(0);
}

// ---- Header ----------------------------------------------------------------------------

void frmWFFragen::cmdTitel_Click() { pnlTitel->hide(); cmbTitel->show(); }
// A double-click on each panel opens the same list as that panel's button.
void frmWFFragen::pnlTitel_DblClick() { cmdTitel_Click(); }
void frmWFFragen::cmdFach_Click() { pnlFach->hide(); cmbFach->show(); }
void frmWFFragen::pnlFach_DblClick() { cmdFach_Click(); }
void frmWFFragen::cmdGruppe_Click() { pnlGruppe->hide(); cmbGruppe->show(); }
void frmWFFragen::pnlGruppe_DblClick() { cmdGruppe_Click(); }

void frmWFFragen::cmbTitel_Click(int index)
{
    // The focus leaves the list for this window before the list hides, so it does not stay on a
    // hidden widget.
    PFIFFW::FokusAusListe(cmbTitel, this);
    cmbTitel->hide();
    pnlTitel->setCaption(QStringLiteral(" ") + cmbTitel->itemText(index));
    pnlTitel->show();
    SHELL::EingabeFlag(1);
}

void frmWFFragen::cmbFach_Click(int index)
{
    PFIFFW::FokusAusListe(cmbFach, this);
    cmbFach->hide();
    pnlFach->setCaption(QStringLiteral(" ") + cmbFach->itemText(index));
    pnlFach->show();
    SHELL::EingabeFlag(1);
}

void frmWFFragen::cmbGruppe_Click(int index)
{
    PFIFFW::FokusAusListe(cmbGruppe, this);
    cmbGruppe->hide();
    // The pick goes into the label, not into the panel caption, which keeps its text.
    lblGruppe->setText(QStringLiteral(" ") + cmbGruppe->itemText(index));
    pnlGruppe->show();
    SHELL::EingabeFlag(1);
}

// ---- Points ----------------------------------------------------------------------------

void frmWFFragen::spnPunkte_SpinUp(int Index)
{
    // Out-of-range rows are ignored; valid rows run from 1 to PW::WFZEILEN.
    if (Index < 1 || Index > PW::WFZEILEN) return;
    // Hoch and Runter compute the new caption from the old one; punkteGeaendert then stores the
    // value and refreshes the totals.
    pnlPunkte[Index]->setCaption(Hoch(pnlPunkte[Index]->caption()));
    punkteGeaendert(Index);
}

void frmWFFragen::spnPunkte_SpinDown(int Index)
{
    if (Index < 1 || Index > PW::WFZEILEN) return;
    pnlPunkte[Index]->setCaption(Runter(pnlPunkte[Index]->caption()));
    punkteGeaendert(Index);
}

void frmWFFragen::punkteGeaendert(int r)
{
    // Stores the row's points, parsed from the caption, in the shared form, then updates the
    // totals and the input flag.
    PW::form().WFPunkte[r] = Punkte(pnlPunkte[r]->caption());
    GesamtpunkteZeigen();
    SHELL::EingabeFlag(1);
}

int frmWFFragen::GesamtpunkteRechnen()
{
    // Slots 1 to PW::WFZEILEN are filled from the row panels and slot 0 stays empty; the sum is
    // stored in the form as well as returned.
    std::array<QString, 11> captions;
    for (int r = 1; r <= PW::WFZEILEN; ++r) captions[r] = pnlPunkte[r]->caption();
    PW::form().WFGesamtpunkte = Summe(captions);
    return PW::form().WFGesamtpunkte;
}

int frmWFFragen::GesamtpunkteZeigen()
{
    const int gesamt = GesamtpunkteRechnen();
    pnlPunktkontrolle->setCaption(PunktkontrolleText(gesamt));
    pnlGesamtpunkte->setCaption(GesamtpunkteText(gesamt));
    // The main window's points panel shows the same total when it is found.
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QStringLiteral("pnlWFPun"))) setzeSteuerText(w, QString::number(gesamt));
    return gesamt;
}

// ---- Row boxes -------------------------------------------------------------------------

void frmWFFragen::zeileFaerben(int r)
{
    // A row's colour depends only on its question: an empty question gives both boxes the button
    // colour, and any text gives both of them white.
    const QColor c = Textinhalt(txtFrage[r]).isEmpty() ? knopfflaeche() : QColor(255, 255, 255);
    hintergrund(txtFrage[r], c);
    hintergrund(txtAntwort[r], c);
}

void frmWFFragen::txtFrage_Change(int Index)
{
    const QString t = Textinhalt(txtFrage[Index]);
    // textChanged also fires when the text is set to what it already was; comparing with the last
    // text seen keeps such a signal from setting the input flag.
    if (t == m_frageVorher[Index]) return;
    m_frageVorher[Index] = t;
    zeileFaerben(Index);
    SHELL::EingabeFlag(1);
}

void frmWFFragen::txtAntwort_Change(int Index)
{
    const QString t = Textinhalt(txtAntwort[Index]);
    if (t == m_antwortVorher[Index]) return;
    m_antwortVorher[Index] = t;
    SHELL::EingabeFlag(1);
}

// ---- Closing ---------------------------------------------------------------------------

void frmWFFragen::closeEvent(QCloseEvent* e)
{
    // The flag stays true while the close routine runs, so focus events and EingabeUebernehmen do
    // nothing meanwhile. A close that entladen started has the flag set already and skips the
    // routine. If the routine answers Abbruch, the flag is reset and the window stays open.
    if (!m_schliesst) {
        m_schliesst = true;
        if (DATEI::Schliessen_WFFormular() == PW::Nachfrage::Abbruch) {
            m_schliesst = false;
            e->ignore();
            return;
        }
    }
    // g_instanz is cleared here, before the widget is deleted, so a holen right after the close
    // builds a new editor.
    PW::form().FormularTyp.clear();
    if (g_instanz == this) g_instanz = nullptr;
    e->accept();
}

bool frmWFFragen::schliessen()
{
    // The close goes through the sub-window that holds the editor when there is one. False means
    // the close was refused.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub->close();
    return close();
}

bool frmWFFragen::entladen()
{
    // With the flag set first, closeEvent skips the close routine; the flag is reset if the window
    // stays open.
    m_schliesst = true;
    const bool zu = schliessen();
    if (!zu) m_schliesst = false;
    return zu;
}

// ---- Row boxes: focus, mouse, drag and drop ----------------------------------------------

void frmWFFragen::txtFrage_GotFocus(int Index)
{
    // FeldText keeps the box's text from the moment it got the focus; the LostFocus handlers
    // compare with it to tell whether the field changed.
    PW::zieh().FeldText = Textinhalt(txtFrage[Index]);
    PFIFFW::TextMarkieren(txtFrage[Index]);
}

void frmWFFragen::txtAntwort_GotFocus(int Index)
{
    PW::zieh().FeldText = Textinhalt(txtAntwort[Index]);
    PFIFFW::TextMarkieren(txtAntwort[Index]);
}

void frmWFFragen::TextVorherNehmen()
{
    // Sets FeldText to the text of the box that has the focus, so that a later focus-out counts
    // only changes made after this point.
    QWidget* w = focusWidget();
    for (int r = 1; r <= PW::WFZEILEN; ++r)
        if (w == txtFrage[r] || w == txtAntwort[r])
            PW::zieh().FeldText = Textinhalt(static_cast<QPlainTextEdit*>(w));
}

void frmWFFragen::EingabeUebernehmen()
{
    // Does nothing while the window closes or when it is no longer the open editor.
    if (m_schliesst || g_instanz != this) return;
    QWidget* w = focusWidget();
    for (int r = 1; r <= PW::WFZEILEN; ++r) {
        if (w == txtFrage[r]) txtFrage_LostFocus(r);
        else if (w == txtAntwort[r]) txtAntwort_LostFocus(r);
        else continue;
        // Taking the text again after the LostFocus handler keeps the real focus-out that comes
        // later from reporting the same change a second time.
        TextVorherNehmen();
        return;
    }
}

void frmWFFragen::txtFrage_LostFocus(int Index)
{
    // The row is recoloured on every focus-out. FeldNr tells WFFeldMerken which row to store, and
    // the store and the flag follow only when the text differs from FeldText.
    zeileFaerben(Index);
    PW::form().FeldNr = Index;
    if (Textinhalt(txtFrage[Index]) != PW::zieh().FeldText) {
        PFIFFW::WFFeldMerken();
        SHELL::EingabeFlag(1);
    }
}

void frmWFFragen::txtAntwort_LostFocus(int Index)
{
    // Unlike the question box, no recolouring happens here, since a row's colour depends only on
    // its question.
    PW::form().FeldNr = Index;
    if (Textinhalt(txtAntwort[Index]) != PW::zieh().FeldText) {
        PFIFFW::WFFeldMerken();
        SHELL::EingabeFlag(1);
    }
}

void frmWFFragen::txtFrage_MouseMove(int) { SHELL::Hilfezeile(QStringLiteral(" Frage")); }

// Focus gained and lost. Focus that leaves or returns because another window (a message,
// a popup list) became active or a menu was used is no move between the window's boxes;
// nor is a focus change while the window closes.
bool frmWFFragen::eventFilter(QObject* o, QEvent* e)
{
    // Every other event passes through unchanged.
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return QWidget::eventFilter(o, e);
    const auto grund = static_cast<QFocusEvent*>(e)->reason();
    if (PFIFFW::FokusVonAussen(grund) || m_schliesst || g_instanz != this)
        return QWidget::eventFilter(o, e);
    const bool rein = e->type() == QEvent::FocusIn;
    if (!rein) {
        // A box that is left shows no selection (the next focus selects its whole text again).
        if (auto* box = qobject_cast<QPlainTextEdit*>(o)) {
            QTextCursor c = box->textCursor();
            c.clearSelection();
            box->setTextCursor(c);
        }
    }
    // Finds the row that owns the box and stops at the first match.
    for (int r = 1; r <= PW::WFZEILEN; ++r) {
        if (o == txtFrage[r]) {
            if (rein) txtFrage_GotFocus(r);
            else txtFrage_LostFocus(r);
            break;
        }
        if (o == txtAntwort[r]) {
            if (rein) txtAntwort_GotFocus(r);
            else txtAntwort_LostFocus(r);
            break;
        }
    }
    // The base result lets the box still receive the focus event itself.
    return QWidget::eventFilter(o, e);
}

void frmWFFragen::txtFrage_MouseDown(int Index, Qt::MouseButton, Qt::KeyboardModifiers Shift)
{
    if (Index < 1 || Index > PW::WFZEILEN) return;
    auto& Z = PW::zieh();
    // The form name is set on every press, even one that starts no drag.
    Z.ZiehFormular = QStringLiteral("WFFragen");
    const int art = ZIEHEN::Art(Shift);
    // A press without a drag modifier ends here, and an empty question is reported instead of
    // dragged.
    if (art == 0) return;
    if (Textinhalt(txtFrage[Index]).isEmpty()) {
        SHELL::Systemmeldung(QStringLiteral("Keine Frage vorhanden !"));
        return;
    }
    // The mode and the source row are recorded before the drag begins, so the drop can read them.
    Z.ZiehModus = art;
    Z.ZiehFeld = Index;
    ZIEHEN::Beginnen(txtFrage[Index]);
}

void frmWFFragen::txtFrage_DragDrop(int Index, QWidget* Source)
{
    if (Index < 1 || Index > PW::WFZEILEN) return;
    const QString jetzt = Textinhalt(txtFrage[Index]);
    // A box that is empty, or holds just "Frage", takes the drop at once; any other text is
    // replaced only when ZIEHEN::Ersetzen agrees.
    if (!jetzt.isEmpty() && jetzt != QLatin1String("Frage") && !ZIEHEN::Ersetzen(QStringLiteral("\r\n"))) return;

    const QString frage = ZIEHEN::Frage(Source);
    const QString antwort = ZIEHEN::Antwort();
    // Setting the texts fires the Change handlers for both boxes.
    txtFrage[Index]->setPlainText(frage);
    txtAntwort[Index]->setPlainText(antwort);
    ZIEHEN::Abschliessen(QStringLiteral("WFFragen"), Index);

    // Stores the dropped row in the form and recolours all rows.
    PW::form().FeldNr = Index;
    PFIFFW::WFFeldMerken();
    PFIFFW::WFFelderFaerben();
    SHELL::EingabeFlag(1);
}

// ---- Menus ---------------------------------------------------------------------------------

QAction* frmWFFragen::menuPunkt(const QString& name) const { return EDITORMENUE::Suchen(m_menus, name); }

void frmWFFragen::MenuesAnlegen()
{
    using EDITORMENUE::Menue;
    using EDITORMENUE::Punkt;
    using EDITORMENUE::Untermenue;

    QMenu* datei = EDITORMENUE::Dateimenue(this, false, [this](int nr) { mDateiWF_Click(nr); });

    QMenu* formular = Menue(this, QStringLiteral("mFormularWF"), QStringLiteral("&Formular"));
    Punkt(formular, QStringLiteral("mWFFormular(1)"), QStringLiteral("&schließen"), QKeySequence(Qt::Key_F4),
          [this] { mWFFormular_Click(1); });
    Punkt(formular, QStringLiteral("mWFFormular(2)"), QStringLiteral("-"));
    QMenu* fragen = Untermenue(formular, QStringLiteral("mWFFormular(3)"), QStringLiteral("&Fragen"));
    Punkt(fragen, QStringLiteral("mWFFragen(1)"), QStringLiteral("&Fragen entfernen"), {}, [this] { mWFFragen_Click(1); });
    Punkt(fragen, QStringLiteral("mWFFragen(2)"), QStringLiteral("Fragen &einfügen"), {}, [this] { mWFFragen_Click(2); });
    QMenu* antworten = Untermenue(formular, QStringLiteral("mWFFormular(4)"), QStringLiteral("&Antworten"));
    Punkt(antworten, QStringLiteral("mWFAntworten(1)"), QStringLiteral("&Antworten entfernen"), {},
          [this] { mWFAntworten_Click(1); });
    Punkt(antworten, QStringLiteral("mWFAntworten(2)"), QStringLiteral("Antworten &einfügen"), {},
          [this] { mWFAntworten_Click(2); });
    QMenu* punkte = Untermenue(formular, QStringLiteral("mWFFormular(5)"), QStringLiteral("&Punkte"));
    Punkt(punkte, QStringLiteral("mWFPunkte(1)"), QStringLiteral("&Punkte entfernen"), {}, [this] { mWFPunkte_Click(1); });
    Punkt(punkte, QStringLiteral("mWFPunkte(2)"), QStringLiteral("&Punkte einfügen"), {}, [this] { mWFPunkte_Click(2); });

    QMenu* fragenMenu = Menue(this, QStringLiteral("mFragenWF"), QStringLiteral("Fr&agen"));
    Punkt(fragenMenu, QStringLiteral("mWFFragenauswahl"), QStringLiteral("Fragen&auswahl"), QKeySequence(Qt::Key_F8),
          [this] { mWFFragenauswahl_Click(); });

    QMenu* optionen = Menue(this, QStringLiteral("mOptionen"), QStringLiteral("&Optionen"));
    QAction* backUp = Punkt(optionen, QStringLiteral("mBackUp"), QStringLiteral("Speichern mit &BackUp"), {},
                            [this] { mBackUp_Click(); });
    // Being checkable, the item flips its tick before mBackUp_Click runs, and the handler reads
    // that new state.
    backUp->setCheckable(true);
    // The setting may have changed elsewhere (main window, file dialog) since the last look.
    connect(optionen, &QMenu::aboutToShow, this, &frmWFFragen::backUpHaken);

    QMenu* info = Menue(this, QStringLiteral("mInfoWF"), QStringLiteral("&Info"));
    Punkt(info, QStringLiteral("mWFInfo(1)"), QStringLiteral("&Moran"), QKeySequence(Qt::Key_F5), [this] { mWFInfo_Click(1); });
    Punkt(info, QStringLiteral("mWFInfo(2)"), QStringLiteral("&Dalwick"), QKeySequence(Qt::Key_F6),
          [this] { mWFInfo_Click(2); });

    QMenu* editor = Menue(this, QStringLiteral("mEditor"), QStringLiteral("&Editor"));
    Punkt(editor, QStringLiteral("mEditorWF"), QStringLiteral("&Editor aufrufen"), QKeySequence(Qt::Key_F12),
          [this] { mEditorWF_Click(); });

    QMenu* hilfe = Menue(this, QStringLiteral("mWFHilfe"), QStringLiteral("&Hilfe"));
    Punkt(hilfe, QStringLiteral("mHilfeWF"), QStringLiteral("&Hilfe"), QKeySequence(Qt::Key_F1), [this] { mHilfeWF_Click(); });

    // The list is in menu-bar order; holen passes it to MENUWECHSEL.
    m_menus = {datei, formular, fragenMenu, optionen, info, editor, hilfe};
}

void frmWFFragen::backUpHaken()
{
    // Only the value 1 ticks the item; the editor's and the main window's item are both set, so
    // the two menus agree.
    const bool an = PW::einst().SpeichernMitBackUp == 1;
    if (QAction* a = menuPunkt(QStringLiteral("mBackUp"))) a->setChecked(an);
    if (auto* m = frmMDI::instanz())
        if (QAction* a = m->aktion(QStringLiteral("mBackUp"))) a->setChecked(an);
}

void frmWFFragen::mDateiWF_Click(int Index) { EDITORMENUE::DateiBefehl(Index, false); }

void frmWFFragen::mWFFormular_Click(int Index)
{
    // Index 1 presses the main window's button, so the item does what that button does; any other
    // index does nothing.
    if (Index == 1) PFIFFW::HauptknopfDruecken(QStringLiteral("cmdWFZurueck"));
}

void frmWFFragen::mWFFragen_Click(int Index)
{
    if (Index == 1) {
        // Removing goes through a main window button, while inserting shows the form's questions
        // again and recolours the rows.
        PFIFFW::HauptknopfDruecken(QStringLiteral("cmdWFFLoeschen"));
    } else if (Index == 2) {
        PFIFFW::WFFragenZeigen();
        PFIFFW::WFFelderFaerben();
    }
}

void frmWFFragen::mWFAntworten_Click(int Index)
{
    if (Index == 1) {
        PFIFFW::HauptknopfDruecken(QStringLiteral("cmdWFALoeschen"));
    } else if (Index == 2) {
        PFIFFW::WFAntwortenZeigen();
        PFIFFW::WFFelderFaerben();
    }
}

void frmWFFragen::mWFPunkte_Click(int Index)
{
    // Index 1 removes the points through a main window button, and index 2 shows them again from
    // the form.
    if (Index == 1) PFIFFW::HauptknopfDruecken(QStringLiteral("cmdWFPLoeschen"));
    else if (Index == 2) PFIFFW::WFPunkteZeigen();
}

void frmWFFragen::mWFFragenauswahl_Click() { PFIFFW::HauptknopfDruecken(QStringLiteral("cmdAuswahl(1)")); }

// The tick has flipped already (a checkable item); the setting follows it, and so does the
// main window's tick, so that both menus show the one setting.
void frmWFFragen::mBackUp_Click()
{
    QAction* a = menuPunkt(QStringLiteral("mBackUp"));
    // A missing menu item counts as off.
    PW::einst().SpeichernMitBackUp = a && a->isChecked() ? 1 : 0;
    backUpHaken();
}

void frmWFFragen::mWFInfo_Click(int Index)
{
    // Index 1 and index 2 each open an info message; any other index does nothing.
    if (Index == 1) SHELL::InfoInitiator();
    else if (Index == 2) SHELL::InfoProgrammierer();
}

void frmWFFragen::mEditorWF_Click() { PFIFFW::HauptknopfDruecken(QStringLiteral("cmdEdit")); }

void frmWFFragen::mHilfeWF_Click()
{
    SHELL::Meldung(0, 5,
                   QStringLiteral("Falls erforderlich,\r\nwird noch ein zusätzliches Hilfesystem implementiert !"), 21,
                   QStringLiteral("Ich glaube, das ist nicht nötig"));
}
