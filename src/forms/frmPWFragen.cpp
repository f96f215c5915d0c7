#include "forms/frmPWFragen.h"
#include "core/brett.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/fragenbank.h"
#include "forms/pfiffw.h"
#include "platform/bildschirm.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include "shell/tips.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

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
    f->Form_Load();
    sub->show();
    return f;
}

frmPWFragen::frmPWFragen()
{
    setObjectName(QStringLiteral("frmPWFragen"));
    setProperty("Tag", QStringLiteral("PWFragen"));
    setWindowTitle(QStringLiteral(" PFIFFWERK"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window's own font, which the header row keeps; the board takes 8 or 10 points at load.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);
    Entwurf();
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
        benennen(text, QStringLiteral("txt") + name);
        QPalette pal = text->palette();
        pal.setColor(QPalette::Base, QColor(255, 255, 192));
        pal.setColor(QPalette::Text, QColor(0, 0, 128));
        text->setPalette(pal);
        text->setFrame(false);
        const auto r = BRETT::KopfText(teil);
        TW::setzen(text, r.links, r.oben, r.breite, r.hoehe);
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
                nachVorlage(b, feld[0], name + nr);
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
        const int abbruch = DATEI::Schliessen_PWFormular();
        if (!selbst) return;
        m_schliesst = false;
        if (abbruch == 1) {
            e->ignore();
            return;
        }
    }
    PW::form().FormularTyp.clear();
    e->accept();
}
