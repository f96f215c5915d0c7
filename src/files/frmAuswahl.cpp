#include "files/frmAuswahl.h"
#include "files/auswahlantwort.h"
#include "forms/ziehen.h"
#include "core/zustand.h"
#include "files/auswahlbilder.h"
#include "files/fragenbank.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "platform/bildschirm.h"
#include "platform/steuerelemente.h"
#include "platform/tooltip.h"
#include "platform/twips.h"
#include "shell/fensterhilfen.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include "shell/tips.h"
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

namespace {

QPointer<frmAuswahl> g_instanz;

// Outer sizes of the window in twips.
constexpr int kHoehe = 1725;
constexpr int kStartBreite = 9525;   // plus the frame allowance
constexpr int kMinBreite = 6600;
constexpr int kOben = 600;

const QString kFragen = QStringLiteral("Fragen");

void hintergrund(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

QLineEdit* anzeigefeld(QWidget* parent, const QString& name, const QColor& farbe, const QString& text)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(true);
    t->setCursor(Qt::ArrowCursor);
    t->setContextMenuPolicy(Qt::NoContextMenu);
    t->setAcceptDrops(false);
    t->setText(text);
    hintergrund(t, farbe);
    return t;
}

QComboBox* auswahlliste(QWidget* parent, const QString& name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(false);
    return c;
}

QString eintrag(const QStringList& l, int i) { return i >= 0 && i < l.size() ? l[i] : QString(); }

bool ausDemProgramm(const QDropEvent* e)
{
    return e->source() != nullptr && e->mimeData() && ZIEHEN::IstFrage(e->mimeData());
}

} // namespace

// ---- the single instance ------------------------------------------------------------------

frmAuswahl* frmAuswahl::instanz() { return g_instanz; }

frmAuswahl* frmAuswahl::holen()
{
    if (!g_instanz) {
        auto* w = new frmAuswahl(frmMDI::instanz());
        w->Form_Load();
    }
    return g_instanz;
}

frmAuswahl* frmAuswahl::zeigen()
{
    frmAuswahl* w = holen();
    if (w->isVisible()) w->raise();
    w->show();
    w->activateWindow();
    return w;
}

QString frmAuswahl::FrageAnfang() { return QStringLiteral("Frage"); }

frmAuswahl::frmAuswahl(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    g_instanz = this;
    setObjectName(QStringLiteral("frmAuswahl"));
    setProperty("Tag", QStringLiteral("flyingToolbar"));
    setAttribute(Qt::WA_DeleteOnClose);
}

frmAuswahl::~frmAuswahl()
{
    if (g_instanz == this) g_instanz = nullptr;
}

// ---- load -----------------------------------------------------------------------------------

void frmAuswahl::Form_Load()
{
    // The places are measured for the small dialog type.
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);

    // Controls at their design places.
    fraMuell = new SSFrame(this, QStringLiteral("Müll"));
    fraMuell->setObjectName(QStringLiteral("fraMuell"));
    QFont fett = fraMuell->font();
    fett.setBold(true);
    fraMuell->setFont(fett);
    TW::setzen(fraMuell, 60, 0, 735, 1245);
    fraMuell->setAcceptDrops(true);
    fraMuell->installEventFilter(this);
    // The empty bin stays in the trash field; the frames of the falling sheet show above it.
    picEimer = new QLabel(fraMuell);
    picEimer->setObjectName(QStringLiteral("picEimer"));
    picEimer->setPixmap(AUSWAHLBILD::Eimer());
    for (int i = 1; i <= 6; ++i) {
        auto* b = new QLabel(fraMuell);
        b->setObjectName(QStringLiteral("picBlatt(%1)").arg(i));
        b->setPixmap(AUSWAHLBILD::Blatt(i));
        b->setGeometry(TW::rect(0, 0, 480, 480));
        b->hide();
        picBlatt[i] = b;
    }

    fraAuswahl = new SSFrame(this, QStringLiteral("Auswahl"));
    fraAuswahl->setObjectName(QStringLiteral("fraAuswahl"));
    TW::setzen(fraAuswahl, 870, 0, 1875, 1245);
    lblThemen = new QLabel(QStringLiteral("Thema"), fraAuswahl);
    lblThemen->setObjectName(QStringLiteral("lblThemen"));
    lblThemen->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    TW::setzen(lblThemen, 1005, 135, 495, 195);
    cmbThemen = auswahlliste(fraAuswahl, QStringLiteral("cmbThemen"));
    TW::setzen(cmbThemen, 90, 330, 1695, 315);
    lblUnter = new QLabel(QStringLiteral("Unterthema"), fraAuswahl);
    lblUnter->setObjectName(QStringLiteral("lblUnter"));
    lblUnter->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
    TW::setzen(lblUnter, 675, 660, 855, 195);
    cmbUnter = auswahlliste(fraAuswahl, QStringLiteral("cmbUnter"));
    TW::setzen(cmbUnter, 90, 855, 1695, 315);
    // A type wider than the one the places were measured for must not cut the captions.
    for (QLabel* l : {lblThemen, lblUnter})
        l->resize(qMax(l->width(), l->sizeHint().width()), qMax(l->height(), l->sizeHint().height()));

    cmbFrage = auswahlliste(this, QStringLiteral("cmbFrage"));
    hintergrund(cmbFrage, QColor(192, 255, 192));
    TW::setzen(cmbFrage, 2805, 90, 5115, 315);
    txtNr = anzeigefeld(this, QStringLiteral("txtNr"), QColor(255, 255, 192), QStringLiteral("Nr."));
    TW::setzen(txtNr, 2805, 495, 375, 315);
    txtAntwort = anzeigefeld(this, QStringLiteral("txtAntwort"), QColor(255, 255, 192), QStringLiteral("Antwort"));
    TW::setzen(txtAntwort, 3255, 495, 3300, 330);
    txtPunkte = anzeigefeld(this, QStringLiteral("txtPunkte"), QColor(255, 255, 192), QStringLiteral("P."));
    TW::setzen(txtPunkte, 6600, 495, 405, 330);
    txtFrage = anzeigefeld(this, QStringLiteral("txtFrage"), QColor(255, 224, 192), FrageAnfang());
    TW::setzen(txtFrage, 2805, 915, 5115, 330);
    txtFrage->installEventFilter(this);
    cmdAbbruch = new SSCommand(this);
    cmdAbbruch->setObjectName(QStringLiteral("cmdAbbruch"));
    TW::setzen(cmdAbbruch, 7095, 495, 825, 330);
    cmdAbbruch->setPicture(AUSWAHLBILD::Schliessen(cmdAbbruch->width() - 6, cmdAbbruch->height() - 4));

    connect(cmbThemen, &QComboBox::activated, this, [this] { cmbThemen_Click(); });
    connect(cmbUnter, &QComboBox::activated, this, [this] { cmbUnter_Click(); });
    connect(cmbFrage, &QComboBox::activated, this, [this] { cmbFrage_Click(); });
    connect(cmdAbbruch, &SSCommand::clicked, this, &frmAuswahl::cmdAbbruch_Click);

    // A question dragged over the window's background, the choice frame with its lists or
    // the close button shows the "refuse" icon; over the question's own boxes and the
    // captions it keeps its icon. Only the trash takes it.
    ZIEHEN::Sperren(this);
    ZIEHEN::Sperren(fraAuswahl);
    for (QWidget* w : std::initializer_list<QWidget*>{txtFrage, txtAntwort, txtNr, txtPunkte, cmbFrage, lblThemen, lblUnter})
        ZIEHEN::Uebergehen(w);

    // The animation runs for as long as the window exists, shown or not.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(333);
    connect(Timer1, &QTimer::timeout, this, &frmAuswahl::Timer1_Timer);
    Timer1->start();

    // 1.-3. Frame allowances, size and place: the outer height is fixed, the outer width
    // starts at 9525 plus the frame and never goes below 6600.
    BILDSCHIRM::RahmenBerechnen(PW::Rahmenart::RahmenUndTitel);
    const int rb = PW::shell().RahmenBreite;
    const int rh = PW::shell().RahmenHoehe;
    setFixedHeight(TW::px(kHoehe - rh));
    setMinimumWidth(TW::px(kMinBreite - rb));
    resize(TW::px(kStartBreite), TW::px(kHoehe - rh));
    const int breite = rb + kStartBreite;
    move(TW::px((BILDSCHIRM::breiteTwips() - breite) / 2.0), TW::px(kOben));

    // 4. caption
    setWindowTitle(QStringLiteral(" Fragen-Auswahl"));

    // 5. tips
    tipsEinrichten();
    mausUeberVerbinden();

    // 6. the six frames of the falling sheet, all on one spot of the trash field
    for (int i = 1; i <= 6; ++i) TW::setzen(picBlatt[i], 150, 420, 480, 480);
    TW::setzen(picEimer, 150, 420, 480, 480);

    // 7. drop-down heights
    PFIFFW::FensterSetzen(cmbThemen, 20);
    PFIFFW::FensterSetzen(cmbUnter, 20);
    PFIFFW::FensterSetzen(cmbFrage, 24);

    // 8. the areas of the bank, empty entries included; nothing chosen
    DATEI::Laden_Wissen();
    for (int n = 1; n <= 20; ++n) cmbThemen->addItem(PW::datei().Wissensliste[n]);
    cmbThemen->setCurrentIndex(-1);

    anordnen();
}

void frmAuswahl::tipsEinrichten()
{
    clsToolTipDeluxe* tip = SHELL::NeuesToolTip(this);
    tip->setMaxWidth(240);
    tip->setVisibleTime(20000);
    const QString nl = QStringLiteral("\r\n");
    const std::pair<QWidget*, QString> tips[] = {
        {fraMuell, QStringLiteral("Fragen aus dem Pfiffwerk-Formular können zum Löschen ")
                       + QStringLiteral("mit Linksklick in das Müllfeld gezogen werden.") + nl
                       + QStringLiteral("(Die Antwort wird automatisch mit gelöscht.)")},
        {fraAuswahl, QStringLiteral("Auswahl der Themen (Wissensgebiete) und Unterthemen.")},
        {cmbThemen, QStringLiteral("Thema (Wissensgebiet) auswählen.")},
        {lblThemen, QStringLiteral("Thema (Wissensgebiet) auswählen.")},
        {cmbUnter, QStringLiteral("Unterthema aus Wissensgebiet auswählen.")},
        {lblUnter, QStringLiteral("Unterthema aus Wissensgebiet auswählen.")},
        {cmbFrage, QStringLiteral("Frage aus einer Liste von Fragen auswählen.") + nl
                       + QStringLiteral("Die Frage erscheint anschließend im orangenen Feld weiter unten ")
                       + QStringLiteral("und kann von dort mit Linksklick in das Pfiffwerk-Formular gezogen werden.")},
        {txtNr, QStringLiteral("Fortlaufende Nummer der Frage im jeweiligen Unterthema.")},
        {txtAntwort, QStringLiteral("Antwort auf die ausgewählte Frage.")},
        {txtPunkte, QStringLiteral("Punkte für die richtige Beantwortung der Frage.") + nl
                        + QStringLiteral("(Die Punkte sind für eine eventuelle spätere Erweiterung ")
                        + QStringLiteral("des Programmes vorgesehen und werden zur Zeit noch nicht ")
                        + QStringLiteral("im Programm verarbeitet.)")},
        {cmdAbbruch, QStringLiteral("Auswahldialog ausblenden.")},
        {txtFrage, QStringLiteral("Ausgewählte Frage von hier aus mit Linksklick in das Pfiffwerk-Formular ziehen.") + nl
                       + QStringLiteral("(Die Frage kann auch zum Zwischenspeichern auf das Hilfepaneel ")
                       + QStringLiteral("(unten) gezogen werden.)")},
    };
    for (const auto& [w, text] : tips) tip->AddControl(w, text, false);
}

void frmAuswahl::mausUeberVerbinden()
{
    // Only the shared tooltip is restyled; this window writes no help line.
    auto fragenStil = [] {
        clsToolTipDeluxe* t = SHELL::ToolTip();
        t->setToolTipBackColor(QColor(255, 255, 223));
        t->setToolTipTextColor(QColor(0, 0, 0));
        t->SetToolTipTitle(kFragen, 1);
    };
    for (QWidget* w : {static_cast<QWidget*>(fraAuswahl), static_cast<QWidget*>(fraMuell),
                       static_cast<QWidget*>(lblThemen), static_cast<QWidget*>(lblUnter)})
        beiMausUeber(w, fragenStil);
    for (QWidget* w : {txtFrage, txtAntwort, txtNr, txtPunkte}) beiMausUeber(w, [] { SHELL::TipTitel(kFragen); });
    beiMausUeber(cmdAbbruch, [] {
        clsToolTipDeluxe* t = SHELL::ToolTip();
        t->setToolTipBackColor(QColor(255, 0, 0));
        t->setToolTipTextColor(QColor(255, 255, 255));
        t->SetToolTipTitle(QStringLiteral("Schließen"), 1);
    });
}

// ---- size rules -----------------------------------------------------------------------------

void frmAuswahl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PFIFFW::GrenzenHalten(this);
    anordnen();
}

void frmAuswahl::anordnen()
{
    if (!cmbFrage) return;
    // W: the outer width in twips; the lists and boxes keep their distance from the right edge.
    const double W = TW::twips(width()) + PW::shell().RahmenBreite;
    TW::setzen(cmbFrage, TW::left(cmbFrage), TW::top(cmbFrage), W - 2970, 315);
    TW::setzen(txtAntwort, TW::left(txtAntwort), TW::top(txtAntwort), W - 4800, 330);
    TW::bewegen(txtPunkte, W - 1470, TW::top(txtPunkte));
    TW::bewegen(cmdAbbruch, W - 990, TW::top(cmdAbbruch));
    TW::setzen(txtFrage, TW::left(txtFrage), TW::top(txtFrage), W - 2970, 330);
}

// ---- choices --------------------------------------------------------------------------------

void frmAuswahl::cmbThemen_Click()
{
    DATEI::Laden_Unterthemen(cmbThemen->currentText());
    cmbUnter->clear();
    for (int n = 1; n <= 20; ++n) cmbUnter->addItem(PW::datei().Unterthemenliste[n]);
    cmbUnter->setCurrentIndex(-1);
}

void frmAuswahl::cmbUnter_Click()
{
    m_fragen.leeren();
    cmbFrage->clear();
    txtNr->clear();
    txtFrage->clear();
    txtAntwort->clear();
    txtPunkte->clear();
    DATEI::Laden_Unterthema(cmbThemen->currentText(), cmbUnter->currentText(), m_fragen);
    cmbFrage->addItems(m_fragen.Frage);
    cmbFrage->setCurrentIndex(-1);
}

void frmAuswahl::cmbFrage_Click()
{
    // The chosen entry decides, also when another entry carries the same question text.
    const int i = cmbFrage->currentIndex();
    if (i < 0) return;
    txtFrage->setText(cmbFrage->itemText(i));
    txtAntwort->setText(eintrag(m_fragen.Antwort, i));
    txtNr->setText(eintrag(m_fragen.Nr, i));
    txtPunkte->setText(eintrag(m_fragen.Punkte, i));
    txtFrage->setCursorPosition(0);
    txtAntwort->setCursorPosition(0);
}

// ---- drag and trash -------------------------------------------------------------------------

void frmAuswahl::txtFrage_MouseDown()
{
    // Any press starts the drag, with whatever the box holds: before a choice its first text.
    auto& z = PW::zieh();
    z.ZiehModus = 0;
    z.ZiehFormular = QStringLiteral("Auswahl");

    // The same drag as between the editors' fields, so every target of the program takes it.
    ZIEHEN::Beginnen(txtFrage);
}

bool frmAuswahl::eventFilter(QObject* o, QEvent* e)
{
    if (o == txtFrage && e->type() == QEvent::MouseButtonPress) {
        // Any button, any Shift or Ctrl state.
        txtFrage_MouseDown();
        return true;
    }
    if (o == fraMuell) {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!ausDemProgramm(d)) return false;
            if (e->type() == QEvent::DragEnter) ZIEHEN::Zeigen(ZIEHEN::Bild::Ablegen);
            // The trash takes a drop as a link, so the drag shows its trash picture here.
            if (d->possibleActions() & Qt::LinkAction) d->setDropAction(Qt::LinkAction);
            d->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!ausDemProgramm(d)) return false;
            if (d->possibleActions() & Qt::LinkAction) d->setDropAction(Qt::LinkAction);
            d->accept();
            // The question to the user is modal: it waits until the drag has ended.
            QTimer::singleShot(0, this, &frmAuswahl::fraMuell_DragDrop);
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

void frmAuswahl::fraMuell_DragDrop()
{
    const auto& z = PW::zieh();
    const QString quelle = z.ZiehFormular;
    const int feld = z.ZiehFeld;

    if (quelle == QStringLiteral("Auswahl")) {
        SHELL::Meldung(0, 5, QStringLiteral("Aus der Fragenauswahl kann ich so keine Fragen löschen."), 39,
                       QStringLiteral("Das sehe ich ein."));
        return;
    }

    auto fragen = [] {
        return SHELL::Nachricht(1, QStringLiteral("Frage und Antwort löschen"),
                                QStringLiteral("Soll ich die Frage und Antwort wirklich löschen ?"),
                                PW::Knopfsatz::JaAbbrechen, 1111);
    };

    if (quelle == QStringLiteral("PWFragen")) {
        if (feld == 0) {
            // The main window's question store: both of its panels are emptied; the form
            // itself does not change.
            frmMDI* mdi = frmMDI::instanz();
            QWidget* frage = mdi ? mdi->control(QStringLiteral("pnlCopyF")) : nullptr;
            QWidget* antwort = mdi ? mdi->control(QStringLiteral("pnlCopyA")) : nullptr;
            if (!frage || !antwort) return;
            if (fragen() == PW::Antwortcode::Abbrechen) return;
            Blattzaehler = 0;
            setzeSteuerText(frage, QString());
            setzeSteuerText(antwort, QString());
            return;
        }
        // A field of a quiz editor that has been closed in the meantime is left alone.
        frmPWFragen* f = frmPWFragen::instanz();
        if (!f || feld < 1 || feld > PW::FELDER) return;
        if (fragen() == PW::Antwortcode::Abbrechen) return;
        Blattzaehler = 0;
        f->txtFrage(feld)->clear();
        f->txtAntwort(feld)->clear();
        PFIFFW::PWFormularMerken();
        PFIFFW::SpezialfelderZeichnen();
        SHELL::EingabeFlag(1);
        return;
    }

    if (quelle == QStringLiteral("WFFragen")) {
        frmWFFragen* f = frmWFFragen::instanz();
        if (!f || feld < 1 || feld > PW::WFZEILEN) return;
        if (fragen() == PW::Antwortcode::Abbrechen) return;
        Blattzaehler = 0;
        f->txtFrage[feld]->clear();
        f->txtAntwort[feld]->clear();
        PFIFFW::WFFormularMerken();
        SHELL::EingabeFlag(1);
    }
}

void frmAuswahl::Timer1_Timer()
{
    for (int i = 1; i <= 6; ++i) picBlatt[i]->hide();
    if (Blattzaehler < 7) {
        // There is no frame 0: a counter of 0 shows nothing and still counts up.
        if (Blattzaehler >= 1) picBlatt[Blattzaehler]->show();
        ++Blattzaehler;
    }
}

void frmAuswahl::cmdAbbruch_Click() { close(); }

namespace DATEI {

// A question dragged from the selection window carries the answer shown there.
QString AuswahlAntwort()
{
    frmAuswahl* a = frmAuswahl::instanz();
    return a ? a->txtAntwort->text() : QString();
}

} // namespace DATEI
