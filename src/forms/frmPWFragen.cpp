#include "forms/frmPWFragen.h"
#include "forms/frmIni.h"
#include "forms/editormenue.h"
#include "core/brett.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/fragenbank.h"
#include "forms/eingabe.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "forms/ziehen.h"
#include "shell/fensterhilfen.h"
#include "shell/menuwechsel.h"
#include "platform/bildschirm.h"
#include "platform/dateitext.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include "shell/tips.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QMenu>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

// ---- Rahmenform ----------------------------------------------------------------------------

Rahmenform::Rahmenform(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rahmenform::setBorderColor(const QColor& c)
{
    m_farbe = c;
    update();
}

void Rahmenform::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(m_farbe);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- frmPWFragen ---------------------------------------------------------------------------

namespace {

QPointer<frmPWFragen> g_editor;

using BRETT::Farbwert;

void setzen(QWidget* w, const BRETT::Rechteck& r) { TW::setzen(w, r.links, r.oben, r.breite, r.hoehe); }

// The help-line texts and tip styles of the board's controls.
void mausUeber(QWidget* w, const QString& titel, const QString& hilfe)
{
    beiMausUeber(w, [titel, hilfe] {
        if (titel.isNull()) SHELL::TipHinweis();
        else if (!titel.isEmpty()) SHELL::TipTitel(titel);
        SHELL::Hilfezeile(hilfe);
    });
}

void boxFarben(QPlainTextEdit* box, const QColor& text)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Base, PFIFFW::Farbe(BRETT::KNOPFFLAECHE));
    box->setPalette(pal);
}

} // namespace

frmPWFragen* frmPWFragen::instanz() { return g_editor; }

frmPWFragen* frmPWFragen::holen()
{
    if (g_editor) return g_editor;
    auto* mdi = frmMDI::holen();
    auto* f = new frmPWFragen();
    g_editor = f;
    auto* sub = mdi->mdiArea()->addSubWindow(f);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    MENUWECHSEL::anmelden(sub, f->menus());
    f->Form_Load();
    sub->show();
    // Where the load leaves the place to the window system (screens narrower than 1280
    // pixels, except 800), the window still opens wholly inside the main window.
    PFIFFW::InsInnere(sub);
    return f;
}

frmPWFragen::frmPWFragen()
{
    setObjectName(QStringLiteral("frmPWFragen"));
    setProperty("Tag", QStringLiteral("PWFragen"));
    // A click beside the boxes takes the focus here: the box is left, and the next key
    // goes nowhere (the window around would hand the focus straight back, selecting the
    // box's whole text for that key to replace).
    setFocusPolicy(Qt::ClickFocus);
    setWindowTitle(QStringLiteral(" PFIFFWERK"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window's own font, which the header row keeps; the board takes 8 or 10 points at load.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    Entwurf();
    MenuesAnlegen();
}

frmPWFragen::~frmPWFragen() = default;

int frmPWFragen::HolAufloesungX() const { return BILDSCHIRM::metriken().breitePx; }

QMdiSubWindow* frmPWFragen::unterfenster() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

// The window as designed: the templates (element 0 of each array), the header row, the two
// choosers and the drag-icon pictures. The load creates and places the rest.
void frmPWFragen::Entwurf()
{
    auto benennen = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };

    m_txtFrage[0] = new QPlainTextEdit(this);
    m_txtAntwort[0] = new QPlainTextEdit(this);
    m_pnlPunkte[0] = new SSPanel(this);
    m_pnlSpezial[0] = new SSPanel(this);
    m_shpFrage[0] = new Rahmenform(this);
    m_pnlWissen[0] = new SSPanel(this);
    benennen(m_txtFrage[0], QStringLiteral("txtFrage(0)"));
    benennen(m_txtAntwort[0], QStringLiteral("txtAntwort(0)"));
    benennen(m_pnlPunkte[0], QStringLiteral("pnlPunkte(0)"));
    benennen(m_pnlSpezial[0], QStringLiteral("pnlSpezial(0)"));
    benennen(m_shpFrage[0], QStringLiteral("shpFrage(0)"));
    benennen(m_pnlWissen[0], QStringLiteral("pnlWissen(0)"));
    boxFarben(m_txtFrage[0], QColor(0, 64, 0));
    boxFarben(m_txtAntwort[0], QColor(128, 0, 0));
    for (auto* b : {m_txtFrage[0], m_txtAntwort[0]}) {
        b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_pnlWissen[0]->setCaption(QStringLiteral("Wissen"));
    for (QWidget* w : {static_cast<QWidget*>(m_txtFrage[0]), static_cast<QWidget*>(m_txtAntwort[0]),
                       static_cast<QWidget*>(m_pnlPunkte[0]), static_cast<QWidget*>(m_pnlSpezial[0]),
                       static_cast<QWidget*>(m_shpFrage[0]), static_cast<QWidget*>(m_pnlWissen[0])})
        w->hide();

    pnlPfiff = new SSPanel(this, QStringLiteral(" Formular für eine Pfiffwerkrunde"));
    benennen(pnlPfiff, QStringLiteral("pnlPfiff"));
    pnlPfiff->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TW::setzen(pnlPfiff, BRETT::PFIFF_LINKS, BRETT::KOPF_OBEN, 4000, BRETT::KOPF_PANELHOEHE);

    auto kopf = [&](SSPanel*& panel, QLineEdit*& text, const QString& name, const QString& caption,
                    BRETT::Kopf teil) {
        panel = new SSPanel(this, caption);
        benennen(panel, QStringLiteral("pnl") + name);
        panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text = new QLineEdit(panel);
        DATEITEXT::Angleichen(text);
        benennen(text, QStringLiteral("txt") + name);
        QPalette pal = text->palette();
        pal.setColor(QPalette::Base, QColor(255, 255, 192));
        pal.setColor(QPalette::Text, QColor(0, 0, 128));
        text->setPalette(pal);
        text->setFrame(false);
        const auto r = BRETT::KopfText(teil);
        TW::setzen(text, r.links, r.oben, r.breite, r.hoehe);
        // A text longer than its narrow box, filled in by the program, shows its beginning.
        // (Queued: the box puts its cursor at the end only after telling of the new text.)
        connect(
            text, &QLineEdit::textChanged, text, [text] {
                if (!text->hasFocus()) text->setCursorPosition(0);
            },
            Qt::QueuedConnection);
    };
    kopf(pnlDatum, txtDatum, QStringLiteral("Datum"), QStringLiteral(" Datum :"), BRETT::Kopf::Datum);
    kopf(pnlZeit, txtZeit, QStringLiteral("Zeit"), QStringLiteral(" Zeit :"), BRETT::Kopf::Zeit);
    kopf(pnlNr, txtNr, QStringLiteral("Nr"), QStringLiteral(" Nr. :"), BRETT::Kopf::Nr);

    cmdPWSchliessen = new SSCommand(this, QStringLiteral("Formular schließen"));
    benennen(cmdPWSchliessen, QStringLiteral("cmdPWSchliessen"));
    connect(cmdPWSchliessen, &QAbstractButton::clicked, this, &frmPWFragen::cmdPWSchliessen_Click);

    cmbWissen = new QComboBox(this);
    benennen(cmbWissen, QStringLiteral("cmbWissen"));
    cmbWissen->hide();
    // The handbook toggle refills it with no choice shown.
    PFIFFW::NurMarkiertesWaehlen(cmbWissen);
    cmbSpezial = new QComboBox(this);
    benennen(cmbSpezial, QStringLiteral("cmbSpezial"));
    cmbSpezial->resize(TW::px(1980), cmbSpezial->sizeHint().height());
    cmbSpezial->hide();

    auto bild = [&](QLabel*& l, const QString& name) {
        l = new QLabel(this);
        benennen(l, name);
        l->resize(32, 32);
        l->hide();
    };
    bild(picBildAufnehmen, QStringLiteral("picBildAufnehmen"));
    bild(picBildAblegen, QStringLiteral("picBildAblegen"));
    bild(picBildNein, QStringLiteral("picBildNein"));
    picBildAufnehmen->setPixmap(ZIEHEN::Symbol(ZIEHEN::Bild::Aufnehmen));
    picBildAblegen->setPixmap(ZIEHEN::Symbol(ZIEHEN::Bild::Ablegen));
    picBildNein->setPixmap(ZIEHEN::Symbol(ZIEHEN::Bild::Nein));
}

void frmPWFragen::Form_Load()
{
    auto& G = PW::geo();
    auto& F = PW::form();
    auto& E = PW::einst();

    PW::SpielregelnStandard();
    SHELL::Fortschritt(QStringLiteral(" Ich lade das Fragenformular ..."));

    // Background colour.
    if (E.FormularFarbe == 0) E.FormularFarbe = 7;
    if (const auto farbe = BRETT::Formularfarbe(E.FormularFarbe)) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, PFIFFW::Farbe(*farbe));
        setPalette(pal);
        setAutoFillBackground(true);
    } else {
        SHELL::Systemmeldung(QStringLiteral("Evtl. Fehler aufgetreten"));
    }

    // Measures by the screen width.
    const int breite = HolAufloesungX();
    BRETT::GeometrieSetzen(breite, G);
    m_schrift = BRETT::Schriftgroesse(breite);
    for (QWidget* w : {static_cast<QWidget*>(m_txtFrage[0]), static_cast<QWidget*>(m_txtAntwort[0]),
                       static_cast<QWidget*>(m_pnlWissen[0]), static_cast<QWidget*>(m_pnlPunkte[0]),
                       static_cast<QWidget*>(m_pnlSpezial[0]), static_cast<QWidget*>(cmbWissen)}) {
        QFont f = w->font();
        f.setPointSize(m_schrift);
        w->setFont(f);
    }

    // Frame allowances of a child window, in twips.
    const auto m = BILDSCHIRM::metriken();
    auto& S = PW::shell();
    S.RahmenBreite = 2 * m.rahmenPx * m.twipsProPixelX;
    S.RahmenHoehe = m.titelPx * m.twipsProPixelY;

    // Size: the client area holds the sheet; the sub-window adds its own frame.
    const double fensterBreite = BRETT::FensterBreite(G, S.RahmenBreite);
    const double fensterHoehe = BRETT::FensterHoehe(G, S.RahmenHoehe);
    const QSize innen(TW::px(fensterBreite - S.RahmenBreite), TW::px(fensterHoehe - S.RahmenHoehe));
    setMinimumSize(innen);
    resize(innen);
    if (auto* sub = unterfenster()) {
        sub->adjustSize();
        sub->resize(sub->sizeHint().expandedTo(innen));
        const auto pos = BRETT::Fensterposition(breite, m.hoehePx, m.twipsProPixelX, m.twipsProPixelY,
                                                fensterBreite, fensterHoehe);
        if (pos) sub->move(TW::px(pos->links), TW::px(pos->oben));
    }

    // Drag icons below the visible sheet.
    for (QLabel* l : {picBildAufnehmen, picBildAblegen, picBildNein}) TW::bewegen(l, 0, G.BlattHoehe + 3060);

    // Fields, column by column.
    auto nachVorlage = [](QWidget* neu, QWidget* vorlage, const QString& name) {
        neu->setObjectName(name);
        neu->setFont(vorlage->font());
        neu->setPalette(vorlage->palette());
        neu->resize(vorlage->size());
    };
    for (int i = 0; i < PW::WISSEN; ++i) {
        for (int j = 0; j < PW::ZEILEN; ++j) {
            const int k = PW::ZEILEN * i + j + 1;
            const QString nr = QStringLiteral("(%1)").arg(k);

            TW::setzen(m_pnlPunkte[0], 0, 0, G.PunkteBreite, G.FrageHoehe);
            auto* punkte = new SSPanel(this, QString::number(j + 1));
            nachVorlage(punkte, m_pnlPunkte[0], QStringLiteral("pnlPunkte") + nr);
            m_pnlPunkte[k] = punkte;
            F.PWPunkte[k] = j + 1;
            setzen(punkte, BRETT::Feld(G, BRETT::Teil::Punkte, k));
            punkte->show();

            TW::setzen(m_pnlSpezial[0], 0, 0, G.PunkteBreite, G.AntwortHoehe - 15);
            auto* spezial = new SSPanel(this);
            nachVorlage(spezial, m_pnlSpezial[0], QStringLiteral("pnlSpezial") + nr);
            m_pnlSpezial[k] = spezial;
            setzen(spezial, BRETT::Feld(G, BRETT::Teil::Spezial, k));
            spezial->show();

            // The frame lies under the boxes: it is created first.
            TW::setzen(m_shpFrage[0], 0, 0, G.TextBreite + 45, G.FrageHoehe + G.AntwortHoehe + 30);
            auto* rahmen = new Rahmenform(this);
            nachVorlage(rahmen, m_shpFrage[0], QStringLiteral("shpFrage") + nr);
            m_shpFrage[k] = rahmen;
            setzen(rahmen, BRETT::Feld(G, BRETT::Teil::Rahmen, k));
            rahmen->hide();

            auto box = [&](std::array<QPlainTextEdit*, 31>& feld, const QString& name, double hoehe,
                           BRETT::Teil teil, const QString& text) {
                TW::setzen(feld[0], 0, 0, G.TextBreite, hoehe);
                auto* b = new QPlainTextEdit(this);
                DATEITEXT::Angleichen(b);
                nachVorlage(b, feld[0], name + nr);
                // Tab moves on to the next box, as in the other text boxes of the program.
                b->setTabChangesFocus(true);
                b->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                b->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                feld[k] = b;
                setzen(b, BRETT::Feld(G, teil, k));
                b->setPlainText(text);
                b->show();
            };
            box(m_txtFrage, QStringLiteral("txtFrage"), G.FrageHoehe, BRETT::Teil::Frage, QStringLiteral("Frage"));
            box(m_txtAntwort, QStringLiteral("txtAntwort"), G.AntwortHoehe, BRETT::Teil::Antwort,
                QStringLiteral("Antwort"));
            rahmen->stackUnder(m_txtFrage[k]);

            SHELL::FortschrittPlus(1);
        }
    }

    // Area headers.
    for (int i = 0; i < PW::WISSEN; ++i) {
        const auto r = BRETT::Wissen(G, i + 1);
        cmbWissen->move(cmbWissen->x(), TW::px(r.oben));
        cmbWissen->resize(TW::px(r.breite), cmbWissen->sizeHint().height());
        TW::setzen(m_pnlWissen[0], 0, 0, r.breite, r.hoehe);
        auto* w = new SSPanel(this, m_pnlWissen[0]->caption());
        nachVorlage(w, m_pnlWissen[0], QStringLiteral("pnlWissen(%1)").arg(i + 1));
        m_pnlWissen[i + 1] = w;
        setzen(w, r);
        w->show();
        SHELL::FortschrittPlus(1);
    }

    // Header row.
    setzen(pnlPfiff, BRETT::Kopfzeile(G, BRETT::Kopf::Pfiff));
    setzen(pnlDatum, BRETT::Kopfzeile(G, BRETT::Kopf::Datum));
    setzen(pnlZeit, BRETT::Kopfzeile(G, BRETT::Kopf::Zeit));
    setzen(pnlNr, BRETT::Kopfzeile(G, BRETT::Kopf::Nr));
    setzen(cmdPWSchliessen, BRETT::Kopfzeile(G, BRETT::Kopf::Schliessen));

    txtNr->setText(F.PWNr);
    txtDatum->setText(F.PWDatum);
    txtZeit->setText(F.PWZeit);

    // Area chooser: an empty first item, then the 20 areas (empty ones included).
    DATEI::Laden_Wissen();
    cmbWissen->setMaxVisibleItems(21);
    cmbWissen->clear();
    cmbWissen->addItem(QString());
    for (int n = 1; n <= 20; ++n) cmbWissen->addItem(PW::datei().Wissensliste[n]);
    SHELL::FortschrittPlus(1);

    // Special-code chooser.
    cmbSpezial->clear();
    cmbSpezial->addItems({QStringLiteral("   Frage (Standard)"), QStringLiteral("J  Joker"),
                          QStringLiteral("G Glücksfrage"), QStringLiteral("R Risiko-Frage"),
                          QStringLiteral("A Aktion/Aufgabe"), QStringLiteral("E Ereignis")});
    SHELL::FortschrittPlus(1);

    TipsAnmelden();
    MausUeberAnmelden();

    // The main window's quiz buttons.
    if (auto* mdi = frmMDI::instanz()) {
        for (const char* name : {"cmdPWFLaden", "cmdPWFLoeschen", "cmdPWSLaden", "cmdPWSLoeschen",
                                 "cmdPWSchliessen", "cmdIni"})
            if (auto* b = mdi->control(QLatin1String(name))) b->setEnabled(true);
    }

    EreignisseAnmelden();

    SHELL::FortschrittEnde();
    SHELL::EingabeFlag(0);
}

void frmPWFragen::TipsAnmelden()
{
    auto* tip = SHELL::NeuesToolTip(this);
    tip->setVisibleTime(20000);
    tip->setDelayTime(200);
    tip->setMaxWidth(300);

    const QString nl = QStringLiteral("\r\n");
    const QString frage = QStringLiteral("Eine Frage :") + nl + QStringLiteral("- kann ausgewählt werden oder") + nl
        + QStringLiteral("- kann in das Textfeld eingegeben werden") + nl + nl
        + QStringLiteral("- mit [Shift]+Linksklick Frage verschieben") + nl
        + QStringLiteral("   (Antwort wird mit verschoben)") + nl
        + QStringLiteral("- mit [Strg]+Linksklick Frage kopieren") + nl
        + QStringLiteral("   (Antwort wird mit kopiert)");
    const QString antwort = QStringLiteral("Eine Antwort :") + nl
        + QStringLiteral("- kommt automatisch mit einer ausgewählten Frage") + nl
        + QStringLiteral("- kann in das Textfeld eingegeben werden");
    const QString punkte = QStringLiteral("Punktzahl bei richtiger Antwort");
    const QString spezial = BRETT::SpezialTip(PW::regeln());

    for (int c = 1; c <= PW::WISSEN; ++c) {
        tip->AddControl(pnlWissen(c), QStringLiteral("Wissensgebiet nach Linksklick auswählen."), false);
        for (int r = 1; r <= PW::ZEILEN; ++r) {
            const int k = PW::Feldnummer(c, r);
            tip->AddControl(txtFrage(k), frage, false);
            tip->AddControl(txtAntwort(k), antwort, false);
            tip->AddControl(pnlPunkte(k), punkte, false);
            tip->AddControl(pnlSpezial(k), spezial, false);
        }
    }
    tip->AddControl(pnlNr, QStringLiteral("Nummer der Pfiffwerk-Runde"), false);
    tip->AddControl(txtNr, QStringLiteral("Nummer der Pfiffwerk-Runde"), false);
    tip->AddControl(pnlDatum, QStringLiteral("Datum der Pfiffwerk-Runde"), false);
    tip->AddControl(txtDatum, QStringLiteral("Datum der Pfiffwerk-Runde"), false);
    tip->AddControl(pnlZeit, QStringLiteral("Dauer der Pfiffwerk-Runde"), false);
    tip->AddControl(txtZeit, QStringLiteral("Dauer der Pfiffwerk-Runde"), false);
}

// Mouse-over: the tip style first, then the main window's help line.
void frmPWFragen::MausUeberAnmelden()
{
    const QString hinweis;   // null: the information style
    const QString keiner = QStringLiteral("");
    mausUeber(pnlDatum, hinweis, QStringLiteral(" vorgesehenes Datum des Pfiffwerkes"));
    mausUeber(txtDatum, hinweis, QStringLiteral(" vorgesehenes Datum des Pfiffwerkes"));
    mausUeber(pnlZeit, hinweis, QStringLiteral(" vorgesehene Dauer des Pfiffwerkes"));
    mausUeber(txtZeit, hinweis, QStringLiteral(" vorgesehene Dauer des Pfiffwerkes"));
    mausUeber(pnlNr, hinweis, QStringLiteral(" Nr. der Quizrunde"));
    mausUeber(txtNr, hinweis, QStringLiteral(" Nr. der Quizrunde"));
    for (int k = 1; k <= PW::FELDER; ++k) {
        mausUeber(pnlPunkte(k), QStringLiteral("Punkte"), QStringLiteral(" Punkte für richtige Antwort"));
        mausUeber(pnlSpezial(k), QStringLiteral("Spezialfeld"), QStringLiteral(" Spezialfrage und -wertung"));
        mausUeber(txtFrage(k), QStringLiteral("Frage"), QStringLiteral(" Frage"));
        mausUeber(txtAntwort(k), keiner, QStringLiteral(" Antwort"));
    }
    for (int c = 1; c <= PW::WISSEN; ++c)
        mausUeber(pnlWissen(c), QStringLiteral("Wissensgebiet"),
                  QStringLiteral(" Wissensgebiet (nach Mausklick auswählen)"));
    setMouseTracking(true);
}

// Over the window's background the help line is blanked (moves over a control that passes
// its mouse moves on to the window are not the background's).
void frmPWFragen::mouseMoveEvent(QMouseEvent* e)
{
    if (!childAt(e->position().toPoint())) SHELL::Hilfezeile(QStringLiteral(" "));
    QWidget::mouseMoveEvent(e);
}

// The close button closes the window like its close box; the close routine of the quiz
// form runs once, from the close event.
void frmPWFragen::cmdPWSchliessen_Click()
{
    if (auto* sub = unterfenster()) sub->close();
    else close();
}

// Unload: the quiz form's close routine asks about saving and may cancel. When it unloads
// the editor itself, that nested close goes through without asking again.
void frmPWFragen::closeEvent(QCloseEvent* e)
{
    if (!m_schliesst) {
        QPointer<frmPWFragen> selbst(this);
        m_schliesst = true;
        const PW::Nachfrage n = DATEI::Schliessen_PWFormular();
        if (!selbst) return;
        m_schliesst = false;
        if (n == PW::Nachfrage::Abbruch) {
            e->ignore();
            return;
        }
    }
    PW::form().FormularTyp.clear();
    // A closed editor is gone for every caller from now on, though Qt deletes it later.
    if (g_editor == this) g_editor = nullptr;
    e->accept();
}

bool frmPWFragen::schliessen()
{
    if (auto* sub = unterfenster()) return sub->close();
    return close();
}

bool frmPWFragen::entladen()
{
    m_schliesst = true;
    const bool zu = schliessen();
    if (!zu) m_schliesst = false;
    return zu;
}

// Whether the editor is the open one and not on its way out: focus changes while it
// closes must not collect or redraw anything.
bool frmPWFragen::aktiv() const { return g_editor == this && !m_schliesst; }

// ---- Choosers ------------------------------------------------------------------------------

namespace {

// Leading and trailing blanks removed.
QString ohneBlanks(const QString& s)
{
    qsizetype a = 0, e = s.size();
    while (a < e && s[a] == QLatin1Char(' ')) ++a;
    while (e > a && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(a, e - a);
}

bool festerText(const QString& code) { return code == QLatin1String("J") || code == QLatin1String("E"); }

} // namespace

int frmPWFragen::feldMitFokus() const
{
    QWidget* w = focusWidget();
    for (int k = 1; k <= PW::FELDER; ++k)
        if (w == txtFrage(k) || w == txtAntwort(k)) return k;
    return 0;
}

void frmPWFragen::TextVorherNehmen()
{
    if (const int k = feldMitFokus()) vorherMerken(k);
}

void frmPWFragen::EingabeUebernehmen()
{
    if (!aktiv()) return;
    const int k = feldMitFokus();
    if (!k) return;
    feldVerlassen(k);
    vorherMerken(k);
}

void frmPWFragen::AuswahlSchliessen()
{
    PFIFFW::FokusAusListe(cmbSpezial, this);
    PFIFFW::FokusAusListe(cmbWissen, this);
    if (!cmbSpezial->isHidden()) {
        cmbSpezial->hide();
        if (m_spezialFeld >= 1 && m_spezialFeld <= PW::FELDER)
            pnlSpezial(m_spezialFeld)->setVisible(!txtFrage(m_spezialFeld)->isHidden());
    }
    if (!cmbWissen->isHidden()) {
        cmbWissen->hide();
        if (m_wissenSpalte >= 1 && m_wissenSpalte <= PW::WISSEN) pnlWissen(m_wissenSpalte)->show();
    }
}

void frmPWFragen::AuswahlNachLayout()
{
    if (!cmbSpezial->isHidden() && m_spezialFeld >= 1 && m_spezialFeld <= PW::FELDER) {
        if (txtFrage(m_spezialFeld)->isHidden()) {
            PFIFFW::FokusAusListe(cmbSpezial, this);
            cmbSpezial->hidePopup();
            cmbSpezial->hide();
        } else {
            pnlSpezial(m_spezialFeld)->hide();
        }
    }
    if (!cmbWissen->isHidden() && m_wissenSpalte >= 1 && m_wissenSpalte <= PW::WISSEN
        && !pnlWissen(m_wissenSpalte)->isEnabled()) {
        PFIFFW::FokusAusListe(cmbWissen, this);
        cmbWissen->hidePopup();
        cmbWissen->hide();
        pnlWissen(m_wissenSpalte)->show();
    }
}

void frmPWFragen::FruehereFragenVergessen()
{
    for (auto& f : m_frueher) f.reset();
}

void frmPWFragen::pnlSpezial_Click(int Index)
{
    if (Index < 1 || Index > PW::FELDER) return;
    // All markers back (one may be hidden under an open chooser), then the layout's rows and
    // columns; a marker stays hidden wherever its field lies outside the board in use.
    for (int k = 1; k <= PW::FELDER; ++k) pnlSpezial(k)->setVisible(true);
    PFIFFW::SpezialfelderEinteilen();
    PFIFFW::SpezialWissenEinteilen();
    for (int k = 1; k <= PW::FELDER; ++k)
        if (txtFrage(k)->isHidden()) pnlSpezial(k)->setVisible(false);

    PW::form().FeldNr = Index;
    m_spezialFeld = Index;
    const auto ort = BRETT::SpezialAuswahlOrt(PW::geo(), Index, TW::height(cmbSpezial));
    TW::bewegen(cmbSpezial, ort.links, ort.oben);
    pnlSpezial(Index)->hide();
    cmbSpezial->show();
    cmbSpezial->raise();
}

void frmPWFragen::cmbSpezial_Click(int index)
{
    PFIFFW::FokusAusListe(cmbSpezial, this);
    cmbSpezial->hide();
    const int k = m_spezialFeld;
    if (k < 1 || k > PW::FELDER) return;
    // A field outside the board never takes a code (its marker stays hidden).
    if (txtFrage(k)->isHidden()) return;
    // The shared procedures act on FeldNr, which the area chooser may have used meanwhile.
    PW::form().FeldNr = k;
    SSPanel* marker = pnlSpezial(k);
    const QString code = ohneBlanks(cmbSpezial->itemText(index).left(2));
    const QString vorher = marker->caption();
    if (code == vorher) {
        marker->setVisible(true);
        return;
    }

    // The rules count the fields as the board shows them now.
    std::array<QString, PW::FELDER + 1> codes;
    for (int n = 1; n <= PW::FELDER; ++n) codes[n] = pnlSpezial(n)->caption();
    const auto gezaehlt = BRETT::Zaehlen(codes);
    std::array<int, PW::ARTEN + 1> anzahl{};
    for (int i = 0; i < PW::ARTEN; ++i) anzahl[i] = gezaehlt[i];

    marker->setCaption(code);
    marker->setVisible(true);
    if (const auto erlaubt = BRETT::GrenzeErreicht(code, anzahl, PW::regeln())) {
        SHELL::Meldung(0, 4, BRETT::GrenzText(code, *erlaubt), 65, QStringLiteral("Akzeptiert"));
        marker->setCaption(vorher);
        marker->setVisible(true);
        return;
    }

    // A Joker or Ereignis field shows marker texts in place of its question. The question it
    // had is kept aside, and comes back when the field takes another kind; the marker texts
    // never stay behind as a question.
    auto& F = PW::form();
    if (festerText(code) && !festerText(vorher)) {
        m_frueher[k] = std::make_pair(PFIFFW::BoxText(txtFrage(k)), PFIFFW::BoxText(txtAntwort(k)));
    } else if (festerText(vorher) && !festerText(code)) {
        if (m_frueher[k]) {
            F.PWFrage[k] = m_frueher[k]->first;
            F.PWAntwort[k] = m_frueher[k]->second;
        }
        if (BRETT::IstMarkertext(F.PWFrage[k])) F.PWFrage[k].clear();
        if (BRETT::IstMarkertext(F.PWAntwort[k])) F.PWAntwort[k].clear();
        m_frueher[k].reset();
    }

    PFIFFW::SpezialfeldMerken();
    PFIFFW::SpezialfeldZaehlen();
    PFIFFW::SpezialfeldZeichnen();
    SHELL::EingabeFlag(1);
}

void frmPWFragen::pnlWissen_Click(int Index)
{
    if (Index < 1 || Index > PW::WISSEN) return;
    PW::form().FeldNr = Index;
    m_wissenSpalte = Index;
    TW::bewegen(cmbWissen, PW::geo().RandLinks + (Index - 1) * PW::geo().SpaltenAbstand, TW::top(cmbWissen));
    for (int c = 1; c <= PW::WISSEN; ++c) pnlWissen(c)->setVisible(true);
    pnlWissen(Index)->hide();
    cmbWissen->show();
    cmbWissen->raise();
}

void frmPWFragen::cmbWissen_Click(int index)
{
    PFIFFW::FokusAusListe(cmbWissen, this);
    cmbWissen->hide();
    const int c = m_wissenSpalte;
    if (c < 1 || c > PW::WISSEN) return;
    // A column the layout took out of the board keeps its "Wissen".
    if (!pnlWissen(c)->isEnabled()) {
        pnlWissen(c)->show();
        return;
    }
    pnlWissen(c)->setCaption(cmbWissen->itemText(index));
    pnlWissen(c)->show();
    SHELL::EingabeFlag(1);
}

// ---- Field and header boxes ----------------------------------------------------------------

void frmPWFragen::txtFrage_Change(int) { SHELL::EingabeFlag(1); }
void frmPWFragen::txtAntwort_Change(int) { SHELL::EingabeFlag(1); }
void frmPWFragen::txtDatum_Change() { SHELL::EingabeFlag(1); }
void frmPWFragen::txtZeit_Change() { SHELL::EingabeFlag(1); }
void frmPWFragen::txtNr_Change() { SHELL::EingabeFlag(1); }

void frmPWFragen::txtFrage_GotFocus(int Index)
{
    PFIFFW::TextMarkieren(txtFrage(Index));
    vorherMerken(Index);
}

void frmPWFragen::txtAntwort_GotFocus(int Index)
{
    PFIFFW::TextMarkieren(txtAntwort(Index));
    vorherMerken(Index);
}

void frmPWFragen::vorherMerken(int Index)
{
    PW::zieh().AlteAntwort = PFIFFW::BoxText(txtAntwort(Index));
    PW::zieh().AlteFrage = PFIFFW::BoxText(txtFrage(Index));
}

void frmPWFragen::txtFrage_LostFocus(int Index) { feldVerlassen(Index); }
void frmPWFragen::txtAntwort_LostFocus(int Index) { feldVerlassen(Index); }

// A field whose question or answer differs from what it held when it got the focus is
// taken into the tables, and the special fields are drawn again.
void frmPWFragen::feldVerlassen(int Index)
{
    const auto& Z = PW::zieh();
    if (PFIFFW::BoxText(txtAntwort(Index)) == Z.AlteAntwort && PFIFFW::BoxText(txtFrage(Index)) == Z.AlteFrage)
        return;
    PFIFFW::PWFormularMerken();
    PFIFFW::SpezialfelderZeichnen();
    SHELL::EingabeFlag(1);
}

// Connects the choosers and the boxes once the board stands. A box reports a change only
// when its text really changed (a new alignment or colour is no change).
void frmPWFragen::EreignisseAnmelden()
{
    for (int k = 1; k <= PW::FELDER; ++k) {
        // The chooser counts and draws the fields: the box being typed in counts as left.
        connect(pnlSpezial(k), &SSPanel::clicked, this, [this, k] { PFIFFW::BefehlAusfuehren([this, k] { pnlSpezial_Click(k); }); });
        m_frageVorher[k] = Textinhalt(txtFrage(k));
        m_antwortVorher[k] = Textinhalt(txtAntwort(k));
        connect(txtFrage(k), &QPlainTextEdit::textChanged, this, [this, k] {
            const QString t = Textinhalt(txtFrage(k));
            if (t == m_frageVorher[k]) return;
            m_frageVorher[k] = t;
            txtFrage_Change(k);
        });
        connect(txtAntwort(k), &QPlainTextEdit::textChanged, this, [this, k] {
            const QString t = Textinhalt(txtAntwort(k));
            if (t == m_antwortVorher[k]) return;
            m_antwortVorher[k] = t;
            txtAntwort_Change(k);
        });
        txtFrage(k)->installEventFilter(this);
        txtAntwort(k)->installEventFilter(this);
        // Only a question box starts or takes a drag; the answer travels with it.
        ZIEHEN::Quelle(txtFrage(k), [this, k](Qt::MouseButton knopf, Qt::KeyboardModifiers tasten) {
            txtFrage_MouseDown(k, knopf, tasten);
            return ZIEHEN::Art(tasten) != 0;
        });
        ZIEHEN::Ziel(txtFrage(k), [this, k](QWidget* quelle) { txtFrage_DragDrop(k, quelle); });
        ZIEHEN::Sperren(txtAntwort(k));
        ZIEHEN::Sperren(pnlPunkte(k));
        ZIEHEN::Sperren(pnlSpezial(k));
    }
    // The other controls of the board refuse a question as it enters them; the window's
    // background, the close button and the two choosers leave the icon as it is.
    for (int c = 1; c <= PW::WISSEN; ++c) ZIEHEN::Sperren(pnlWissen(c));
    for (QWidget* w : std::initializer_list<QWidget*>{pnlPfiff, pnlDatum, pnlZeit, pnlNr, txtDatum, txtZeit, txtNr})
        ZIEHEN::Sperren(w);
    for (int c = 1; c <= PW::WISSEN; ++c)
        connect(pnlWissen(c), &SSPanel::clicked, this, [this, c] { pnlWissen_Click(c); });
    connect(cmbSpezial, &QComboBox::activated, this, &frmPWFragen::cmbSpezial_Click);
    connect(cmbWissen, &QComboBox::activated, this, &frmPWFragen::cmbWissen_Click);
    connect(txtDatum, &QLineEdit::textChanged, this, &frmPWFragen::txtDatum_Change);
    connect(txtZeit, &QLineEdit::textChanged, this, &frmPWFragen::txtZeit_Change);
    connect(txtNr, &QLineEdit::textChanged, this, &frmPWFragen::txtNr_Change);
    for (QLineEdit* t : {txtDatum, txtZeit, txtNr}) t->installEventFilter(this);
}

// Focus gained and lost. Focus that leaves or returns because another window (a message,
// a popup list) became active or a menu was used is no move between the editor's controls.
bool frmPWFragen::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) return QWidget::eventFilter(o, e);
    const auto grund = static_cast<QFocusEvent*>(e)->reason();
    if (PFIFFW::FokusVonAussen(grund) || !aktiv())
        return QWidget::eventFilter(o, e);
    const bool rein = e->type() == QEvent::FocusIn;
    if (o == txtDatum || o == txtZeit || o == txtNr) {
        if (rein) PFIFFW::TextMarkieren(static_cast<QWidget*>(o));
        return QWidget::eventFilter(o, e);
    }
    // A box that is left shows no selection (the next focus selects its whole text again).
    if (!rein) {
        if (auto* box = qobject_cast<QPlainTextEdit*>(o)) {
            QTextCursor c = box->textCursor();
            c.clearSelection();
            box->setTextCursor(c);
        }
    }
    for (int k = 1; k <= PW::FELDER; ++k) {
        if (o == txtFrage(k)) {
            if (rein) txtFrage_GotFocus(k);
            else txtFrage_LostFocus(k);
            break;
        }
        if (o == txtAntwort(k)) {
            if (rein) txtAntwort_GotFocus(k);
            else txtAntwort_LostFocus(k);
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- Menus ---------------------------------------------------------------------------------

QAction* frmPWFragen::menuPunkt(const QString& name) const { return EDITORMENUE::Suchen(m_menus, name); }

void frmPWFragen::MenuesAnlegen()
{
    using EDITORMENUE::Menue;
    using EDITORMENUE::Punkt;
    using EDITORMENUE::Untermenue;

    QMenu* datei = EDITORMENUE::Dateimenue(this, true, [this](int nr) { mDateiPW_Click(nr); }, &m_geoeffnet);

    QMenu* formular = Menue(this, QStringLiteral("mFormularPW"), QStringLiteral("&Formular"));
    Punkt(formular, QStringLiteral("mPWFormular(1)"), QStringLiteral("&schließen"), QKeySequence(Qt::Key_F4),
          [this] { mPWFormular_Click(1); });
    Punkt(formular, QStringLiteral("mPWFormular(2)"), QStringLiteral("-"));
    QMenu* fragen = Untermenue(formular, QStringLiteral("mPWFormular(3)"), QStringLiteral("&Fragen"));
    Punkt(fragen, QStringLiteral("mPWFragen(1)"), QStringLiteral("&Fragen entfernrn"), {}, [this] { mPWFragen_Click(1); });
    Punkt(fragen, QStringLiteral("mPWFragen(2)"), QStringLiteral("Fragen &einfügen"), {}, [this] { mPWFragen_Click(2); });
    QMenu* spezial = Untermenue(formular, QStringLiteral("mPWFormular(4)"), QStringLiteral("Spe&zialfelder"));
    Punkt(spezial, QStringLiteral("mPWSpezial(1)"), QStringLiteral("&Spezialfelder entfernen"), {},
          [this] { mPWSpezial_Click(1); });
    Punkt(spezial, QStringLiteral("mPWSpezial(2)"), QStringLiteral("Spezialfelder &einfügen"), {},
          [this] { mPWSpezial_Click(2); });

    QMenu* fragenMenu = Menue(this, QStringLiteral("mFragen"), QStringLiteral("Fr&agen"));
    QAction* themen = Punkt(fragenMenu, QStringLiteral("mThemenWF"), QStringLiteral("Unterthemen aus WF"), {},
                            [this] { mThemenWF_Click(); });
    themen->setCheckable(true);
    themen->setChecked(false);
    Punkt(fragenMenu, QStringLiteral("Strich"), QStringLiteral("-"));
    Punkt(fragenMenu, QStringLiteral("mPWFragenauswahl"), QStringLiteral("Fragen&auswahl"), QKeySequence(Qt::Key_F8),
          [this] { mPWFragenauswahl_Click(); });

    QMenu* optionen = Menue(this, QStringLiteral("mOptionen"), QStringLiteral("&Optionen"));
    Punkt(optionen, QStringLiteral("mVorgaben"), QStringLiteral("&Optionsbox"), {}, [this] { mVorgaben_Click(); });

    QMenu* info = Menue(this, QStringLiteral("mInfoPW"), QStringLiteral("&Info"));
    Punkt(info, QStringLiteral("mPWInfo(1)"), QStringLiteral("&Moran"), QKeySequence(Qt::Key_F5), [this] { mPWInfo_Click(1); });
    Punkt(info, QStringLiteral("mPWInfo(2)"), QStringLiteral("&Dalwick"), QKeySequence(Qt::Key_F6),
          [this] { mPWInfo_Click(2); });

    QMenu* editor = Menue(this, QStringLiteral("mEditor"), QStringLiteral("&Editor"));
    Punkt(editor, QStringLiteral("mEditorPW"), QStringLiteral("&Editor aufrufen"), QKeySequence(Qt::Key_F12),
          [this] { mEditorPW_Click(); });

    QMenu* hilfe = Menue(this, QStringLiteral("mPWHilfe"), QStringLiteral("&Hilfe"));
    Punkt(hilfe, QStringLiteral("mHilfePW"), QStringLiteral("&Hilfe"), QKeySequence(Qt::Key_F1), [this] { mHilfePW_Click(); });

    m_menus = {datei, formular, fragenMenu, optionen, info, editor, hilfe};
}

void frmPWFragen::mDateiPW_Click(int Index) { EDITORMENUE::DateiBefehl(Index, true); }

void frmPWFragen::mPWFormular_Click(int Index)
{
    if (Index == 1) PFIFFW::HauptknopfDruecken(QStringLiteral("cmdPWZurueck"));
}

void frmPWFragen::mPWFragen_Click(int Index)
{
    if (Index == 1) PFIFFW::HauptknopfDruecken(QStringLiteral("cmdPWFLoeschen"));
    else if (Index == 2) PFIFFW::HauptknopfDruecken(QStringLiteral("cmdPWFLaden"));
}

void frmPWFragen::mPWSpezial_Click(int Index)
{
    if (Index == 1) PFIFFW::HauptknopfDruecken(QStringLiteral("cmdPWSLoeschen"));
    else if (Index == 2) PFIFFW::HauptknopfDruecken(QStringLiteral("cmdPWSLaden"));
}

// The check mark has flipped already (a checkable item); the main window's handbook toggle
// takes the new state, and its own handler loads the matching list.
void frmPWFragen::mThemenWF_Click()
{
    QAction* themen = menuPunkt(QStringLiteral("mThemenWF"));
    if (auto* ribbon = qobject_cast<SSRibbon*>(PFIFFW::Hauptsteuerelement(QStringLiteral("grpPWWF"))))
        ribbon->setValue(themen->isChecked());
}

void frmPWFragen::mPWFragenauswahl_Click() { PFIFFW::HauptknopfDruecken(QStringLiteral("cmdAuswahl(0)")); }

void frmPWFragen::mVorgaben_Click()
{
    // From the editor the dialog is modal (from the main window's tool bar it is not).
    frmIni::zeigen(true);
}

void frmPWFragen::mPWInfo_Click(int Index)
{
    if (Index == 1) SHELL::InfoInitiator();
    else if (Index == 2) SHELL::InfoProgrammierer();
}

void frmPWFragen::mEditorPW_Click() { PFIFFW::HauptknopfDruecken(QStringLiteral("cmdEdit")); }

void frmPWFragen::mHilfePW_Click()
{
    SHELL::Meldung(0, 5,
                   QStringLiteral("Falls erforderlich,\r\nwird noch ein zusätzliches Hilfesystem implementiert !"), 11,
                   QStringLiteral("Ich glaube, das ist nicht nötig"));
}

// ---- Drag and drop of questions ------------------------------------------------------------

void frmPWFragen::txtFrage_MouseDown(int Index, Qt::MouseButton, Qt::KeyboardModifiers Shift)
{
    if (Index < 1 || Index > PW::FELDER) return;
    auto& Z = PW::zieh();
    Z.ZiehFormular = QStringLiteral("PWFragen");
    const int art = ZIEHEN::Art(Shift);
    if (art == 0) return;
    const bool schieben = art == 1;
    const QString code = pnlSpezial(Index)->caption();
    if (code == QLatin1String("J")) {
        SHELL::Meldung(0, 5, schieben ? QStringLiteral("Joker kann nicht verschoben werden.")
                                      : QStringLiteral("Joker kann nicht kopiert werden."),
                       schieben ? 39 : 69, QStringLiteral("Aha"));
        return;
    }
    if (code == QLatin1String("E")) {
        SHELL::Meldung(0, 5, schieben ? QStringLiteral("Ereignis kann nicht verschoben werden.")
                                      : QStringLiteral("Ereignis kann nicht kopiert werden."),
                       schieben ? 49 : 79, QStringLiteral("Aha"));
        return;
    }
    if (Textinhalt(txtFrage(Index)).isEmpty()) {
        SHELL::Meldung(0, 5, schieben ? QStringLiteral("Keine Frage zum Verschieben vorhanden.")
                                      : QStringLiteral("Keine Frage zum Kopieren vorhanden."),
                       schieben ? 59 : 89, QStringLiteral("Ach ja ..."));
        return;
    }
    Z.ZiehModus = art;
    Z.ZiehFeld = Index;
    ZIEHEN::Beginnen(txtFrage(Index));
}

void frmPWFragen::txtFrage_DragDrop(int Index, QWidget* Source)
{
    if (Index < 1 || Index > PW::FELDER) return;
    // A Joker or Ereignis field shows its marker texts in place of a question; a question
    // dropped there would be overwritten by them at the next collect and lost.
    const QString code = ohneBlanks(pnlSpezial(Index)->caption());
    if (code == QLatin1String("J")) {
        SHELL::Meldung(0, 5, QStringLiteral("Auf einem Joker kann keine Frage abgelegt werden."), 99,
                       QStringLiteral("Aha"));
        return;
    }
    if (code == QLatin1String("E")) {
        SHELL::Meldung(0, 5, QStringLiteral("Auf einem Ereignis kann keine Frage abgelegt werden."), 109,
                       QStringLiteral("Aha"));
        return;
    }
    if (!Textinhalt(txtFrage(Index)).isEmpty() && !ZIEHEN::Ersetzen(QStringLiteral("\n"))) return;

    const QString frage = ZIEHEN::Frage(Source);
    const QString antwort = ZIEHEN::Antwort();
    txtFrage(Index)->setPlainText(frage);
    txtAntwort(Index)->setPlainText(antwort);
    ZIEHEN::Abschliessen(QStringLiteral("PWFragen"), Index);

    PFIFFW::PWFormularMerken();
    PFIFFW::SpezialfelderZeichnen();
    SHELL::EingabeFlag(1);
}
