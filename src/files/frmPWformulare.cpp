#include "files/frmPWformulare.h"
#include "core/ablage.h"
#include "core/dateiauswahl.h"
#include "core/zustand.h"
#include "files/dateilisten.h"
#include "files/formularablage.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "platform/steuerelemente.h"
#include "platform/tooltip.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/tips.h"
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

QPointer<frmPWformulare> g_instanz;

// Fixed measures of the window, twips: the client width, and the space the controls below
// the list take from the client height.
constexpr int kBreite = 1890;
constexpr int kAussenBreite = 1965;   // outer width, frame included
constexpr int kHoehe = 6600;
constexpr int kUnterDerListe = 1830;

// The pictures of the three buttons, drawn here.
QPixmap bild(const QString& art)
{
    QPixmap pm(26, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (art == QLatin1String("quiz")) {
        // a small board: six columns of five fields
        p.setPen(QPen(QColor(90, 70, 0), 1));
        p.setBrush(QColor(255, 255, 191));
        p.drawRect(QRectF(3.5, 1.5, 19, 15));
        p.setPen(QPen(QColor(150, 120, 0), 1));
        for (int c = 1; c < 6; ++c) p.drawLine(QPointF(3.5 + c * 19.0 / 6, 1.5), QPointF(3.5 + c * 19.0 / 6, 16.5));
        for (int r = 1; r < 5; ++r) p.drawLine(QPointF(3.5, 1.5 + r * 3.0), QPointF(22.5, 1.5 + r * 3.0));
        p.fillRect(QRectF(7, 5, 2.2, 2), QColor(200, 0, 0));
    } else if (art == QLatin1String("test")) {
        // a sheet with ten lines
        p.setPen(QPen(QColor(0, 90, 0), 1));
        p.setBrush(QColor(191, 255, 191));
        p.drawRect(QRectF(7.5, 0.5, 11, 17));
        p.setPen(QPen(QColor(0, 110, 0), 1));
        for (int r = 0; r < 5; ++r) p.drawLine(QPointF(9.5, 3.5 + r * 3), QPointF(16.5, 3.5 + r * 3));
    } else {
        p.setPen(QPen(QColor(200, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 3), QPointF(18, 15));
        p.drawLine(QPointF(8, 15), QPointF(18, 3));
    }
    return pm;
}

SSCommand* knopf(QWidget* eltern, const QString& name, const QString& art)
{
    auto* k = new SSCommand(eltern);
    k->setObjectName(name);
    k->setPicture(bild(art));
    return k;
}

void listenfarbe(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

// A grey outline around the pattern options.
class Umriss : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

frmPWformulare* frmPWformulare::instanz() { return g_instanz; }

frmPWformulare* frmPWformulare::holen()
{
    if (g_instanz) return g_instanz;
    frmMDI* mdi = frmMDI::holen();
    auto* w = new frmPWformulare();
    // A window of fixed width has no use for a maximise button.
    QMdiSubWindow* sub = mdi->mdiArea()->addSubWindow(
        w, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    w->Form_Load();
    sub->show();
    // Client height as designed; the window's outer width is fixed, at the top left of the area.
    const int dy = sub->height() - w->height();
    sub->setFixedWidth(TW::px(kAussenBreite));
    sub->resize(TW::px(kAussenBreite), TW::px(kHoehe) + dy);
    sub->move(0, 0);
    return w;
}

void frmPWformulare::ListenknopfSetzen(const QString& name, bool an)
{
    // A picker that comes back for this stays behind the window the user works in.
    QMdiSubWindow* vorne = nullptr;
    if (!g_instanz) {
        if (frmMDI* mdi = frmMDI::instanz()) vorne = mdi->mdiArea()->activeSubWindow();
    } else {
        // A form opened, made or closed: the list shows the folder as it is now, with a form
        // saved meanwhile. A picker that opens here reads it anyway.
        ListeAuffrischen();
    }
    frmPWformulare* picker = holen();
    if (!picker) return;
    if (auto* b = picker->findChild<QWidget*>(name)) b->setEnabled(an);
    if (vorne && vorne->isVisible()) frmMDI::nachVorne(vorne);
}

void frmPWformulare::ListeAuffrischen()
{
    if (!g_instanz) return;
    DATEI::DateiListe* liste = g_instanz->filDateiliste;
    const QString gewaehlt = liste->dateiname();
    liste->auffrischen();
    if (gewaehlt.isEmpty()) return;
    if (const auto treffer = liste->findItems(gewaehlt, Qt::MatchFixedString | Qt::MatchCaseSensitive); !treffer.isEmpty())
        liste->setCurrentItem(treffer.first());
}

frmPWformulare::frmPWformulare()
{
    g_instanz = this;
    setObjectName(QStringLiteral("frmPWformulare"));
    // The picker has a tag of its own: its listed kind never makes it pass for an editor.
    setProperty("Tag", QStringLiteral("PWformulare"));
    setWindowTitle(QStringLiteral(" Pfiffwerk-Formulare"));
    setAttribute(Qt::WA_DeleteOnClose);
    QFont schrift = font();
    schrift.setPointSize(8);
    setFont(schrift);

    filDateiliste = new DATEI::DateiListe(this);
    filDateiliste->setObjectName(QStringLiteral("filDateiliste"));
    TW::setzen(filDateiliste, 15, 30, 1815, 3990);
    listenfarbe(filDateiliste, QColor(255, 255, 192));

    lblDateiInfo = new QLabel(this);
    lblDateiInfo->setObjectName(QStringLiteral("lblDateiInfo"));
    lblDateiInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDateiInfo->setWordWrap(true);
    TW::setzen(lblDateiInfo, 30, 4140, 1785, 675);

    picPattern = new QWidget(this);
    picPattern->setObjectName(QStringLiteral("picPattern"));
    TW::setzen(picPattern, 30, 4920, 1755, 375);
    shpPattern = new Umriss(picPattern);
    shpPattern->setObjectName(QStringLiteral("shpPattern"));
    TW::setzen(shpPattern, 0, 0, 1725, 315);
    optPattern[0] = new SSOption(picPattern, QStringLiteral("*.pwk"));
    optPattern[0]->setObjectName(QStringLiteral("optPattern(0)"));
    TW::setzen(optPattern[0], 60, 75, 795, 195);
    optPattern[1] = new SSOption(picPattern, QStringLiteral("*.bak"));
    optPattern[1]->setObjectName(QStringLiteral("optPattern(1)"));
    TW::setzen(optPattern[1], 960, 75, 690, 195);

    cmdNeuPW = knopf(this, QStringLiteral("cmdNeuPW"), QStringLiteral("quiz"));
    TW::setzen(cmdNeuPW, 30, 5340, 540, 375);
    cmdNeuWF = knopf(this, QStringLiteral("cmdNeuWF"), QStringLiteral("test"));
    TW::setzen(cmdNeuWF, 600, 5340, 540, 375);
    cmdAbbruch = knopf(this, QStringLiteral("cmdAbbruch"), QStringLiteral("ende"));
    TW::setzen(cmdAbbruch, 1200, 5340, 540, 375);

    connect(cmdNeuPW, &QAbstractButton::clicked, this, &frmPWformulare::cmdNeuPW_Click);
    connect(cmdNeuWF, &QAbstractButton::clicked, this, &frmPWformulare::cmdNeuWF_Click);
    connect(cmdAbbruch, &QAbstractButton::clicked, this, &frmPWformulare::cmdAbbruch_Click);
    for (auto it = optPattern.cbegin(); it != optPattern.cend(); ++it) {
        const int i = it.key();
        connect(it.value(), &QAbstractButton::clicked, this, [this, i] { optPattern_Click(i); });
    }
    connect(filDateiliste, &DATEI::DateiListe::dateiGeklickt, this, &frmPWformulare::filDateiliste_Click);
    connect(filDateiliste, &DATEI::DateiListe::dateiDoppelklick, this, &frmPWformulare::filDateiliste_DblClick);
    filDateiliste->viewport()->installEventFilter(this);
    connect(filDateiliste, &DATEI::DateiListe::aufgefrischt, this, [this] { Form_Resize(); });
}

frmPWformulare::~frmPWformulare()
{
    if (g_instanz == this) g_instanz = nullptr;
}

QMdiSubWindow* frmPWformulare::unterfenster() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void frmPWformulare::Form_Load()
{
    resize(TW::px(kBreite), TW::px(kHoehe));

    clsToolTipDeluxe* tip = SHELL::NeuesToolTip(this);
    tip->setVisibleTime(20000);
    tip->setDelayTime(200);
    tip->setMaxWidth(300);
    const QString crlf = QStringLiteral("\r\n");
    tip->AddControl(filDateiliste, QStringLiteral("Dateiliste mit Pfiffwerk- oder Test-Formularen."));
    tip->AddControl(lblDateiInfo, QStringLiteral("Infos zur oben markierten Pfiffwerk- oder Test-Formulare."));
    tip->AddControl(optPattern[0], QStringLiteral("Alle Pfiffwerk- oder Test-Formulare mit der Endung [*.pwk] anzeigen."));
    tip->AddControl(optPattern[1],
                    QStringLiteral("Alle Pfiffwerk- oder Test-Formulare mit der Endung [*.bak] anzeigen.") + crlf
                        + QStringLiteral("Eine Datei mit der Endung [*.bak] wird angelegt, wenn ein vorhandenes")
                        + QStringLiteral("Formular gespeichert wird.)") + crlf
                        + QStringLiteral("(Speichern mit BackUp muss in den Optionen eingestellt sein.)"));
    tip->AddControl(cmdNeuPW, QStringLiteral("Dateiliste mit Pfiffwerk-Formularen anzeigen."));
    tip->AddControl(cmdNeuWF, QStringLiteral("Dateiliste mit Test-Formularen anzeigen."));
    tip->AddControl(cmdAbbruch, QStringLiteral("Dateiliste ausblenden."));
    for (QWidget* w : {static_cast<QWidget*>(filDateiliste), static_cast<QWidget*>(lblDateiInfo),
                       static_cast<QWidget*>(optPattern[0]), static_cast<QWidget*>(optPattern[1]),
                       static_cast<QWidget*>(cmdNeuPW), static_cast<QWidget*>(cmdNeuWF)})
        beiMausUeber(w, [] { SHELL::TipHinweis(); });
    beiMausUeber(cmdAbbruch, [] { SHELL::TipSchliessen(); });

    lblDateiInfo->setText(ABLAGE::PickerInfoStart());

    // The current folder is listed until a list button is pressed.
    filDateiliste->setzePfad(QDir::currentPath());
    optPattern[0]->setChecked(true);
    optPattern_Click(0);
    m_liste = QStringLiteral("PWFragen");

    // While a form is open, only the list button of its kind is on; with none open, both.
    // (The kind a list button last set is no open form.)
    cmdNeuWF->setEnabled(!frmPWFragen::instanz());
    cmdNeuPW->setEnabled(!frmWFFragen::instanz());
}

void frmPWformulare::listeZeigen(const QColor& farbe, const QString& ordner, const QString& art)
{
    listenfarbe(filDateiliste, farbe);
    // The pattern goes back to the form files; the option buttons stay as they are.
    filDateiliste->setzeMuster(QStringLiteral("*.PWK"));
    m_auswahl.clear();
    if (QFileInfo(ordner).isDir()) {
        filDateiliste->setzePfad(ordner);
        // The word on a missing folder goes once a folder that exists is listed again.
        if (m_ordnerFehlt) lblDateiInfo->setText(ABLAGE::PickerInfoStart());
        m_ordnerFehlt = false;
    } else {
        // The picker stays usable: an empty list, and a word on the missing folder.
        filDateiliste->setzePfad(QString());
        lblDateiInfo->setText(QStringLiteral("Den Ordner\n") + QDir::toNativeSeparators(ordner)
                              + QStringLiteral("\ngibt es nicht."));
        m_ordnerFehlt = true;
    }
    m_liste = art;
}

// A list button also sets the form kind: with no form open, the form reader then takes only
// forms of the listed kind (a form of the other kind is refused with its message), from the
// list and through the open command alike.
void frmPWformulare::cmdNeuPW_Click()
{
    listeZeigen(QColor(255, 255, 191), DATEI::Formularordner(QStringLiteral("PW")), QStringLiteral("PWFragen"));
    PW::form().FormularTyp = QStringLiteral("PW");
}

void frmPWformulare::cmdNeuWF_Click()
{
    listeZeigen(QColor(191, 255, 191), DATEI::Formularordner(QStringLiteral("Test")), QStringLiteral("WFFragen"));
    PW::form().FormularTyp = QStringLiteral("Test");
}

void frmPWformulare::cmdAbbruch_Click()
{
    if (QMdiSubWindow* sub = unterfenster()) sub->close();
    else close();
}

void frmPWformulare::optPattern_Click(int Index)
{
    filDateiliste->setzeMuster(Index == 1 ? QStringLiteral("*.BAK") : QStringLiteral("*.PWK"));
    m_auswahl.clear();
}

void frmPWformulare::filDateiliste_Click(const QString& name)
{
    // The chosen file is the picker's own: it is nobody's save target.
    m_auswahl = DATEIAUSWAHL::PfadVerbinden(filDateiliste->pfad(), name);
}

void frmPWformulare::filDateiliste_MouseUp()
{
    const DATEIAUSWAHL::Vorschau v = DATEI::Oeffnen_Vorschau(m_auswahl);
    lblDateiInfo->setText(ABLAGE::PickerInfo(v.gesamt, v.wissen, v.proWissen));
}

void frmPWformulare::filDateiliste_DblClick(const QString& name)
{
    filDateiliste_Click(name);
    const QString pfad = m_auswahl;
    DATEI::Oeffnen_Formulardatei(pfad);
}

bool frmPWformulare::eventFilter(QObject* o, QEvent* e)
{
    // The preview follows the release of any mouse button over the list, after the list
    // has taken the click.
    if (o == filDateiliste->viewport() && e->type() == QEvent::MouseButtonRelease)
        QTimer::singleShot(0, this, [p = QPointer<frmPWformulare>(this)] {
            if (p) p->filDateiliste_MouseUp();
        });
    return QWidget::eventFilter(o, e);
}

void frmPWformulare::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmPWformulare::Form_Resize()
{
    const double b = TW::width(this);
    const double h = TW::height(this);
    const double listeBreite = b - 30;
    double listeHoehe = std::max(0.0, h - kUnterDerListe - 30);
    filDateiliste->setGeometry(TW::px(15), TW::px(30), TW::px(listeBreite), TW::px(listeHoehe));
    lblDateiInfo->setGeometry(TW::px(30), TW::px(h - 1620), TW::px(listeBreite - 30), TW::px(675));
    picPattern->setGeometry(TW::px(30), TW::px(h - 870), TW::px(listeBreite), TW::px(375));
    shpPattern->setGeometry(0, 0, picPattern->width() - TW::px(30), picPattern->height() - TW::px(30));
    // The option captions keep room for their text on every font.
    optPattern[1]->resize(std::max(optPattern[1]->sizeHint().width(), TW::px(690)), optPattern[1]->height());
    const double kb = (listeBreite - 150) / 3;
    const double top = h - 450;
    TW::setzen(cmdNeuPW, 30, top, kb, 375);
    TW::setzen(cmdNeuWF, 30 + kb + 60, top, kb, 375);
    TW::setzen(cmdAbbruch, 15 + listeBreite - kb - 15, top, kb, 375);

    // The list shows whole rows only: the window is fitted to the list.
    if (m_passt) return;
    const int zeile = filDateiliste->count() > 0 ? filDateiliste->sizeHintForRow(0)
                                                 : filDateiliste->fontMetrics().height() + 2;
    QMdiSubWindow* sub = unterfenster();
    if (zeile <= 0 || !sub || !sub->isVisible()) return;
    const int rahmen = 2 * filDateiliste->frameWidth();
    const int innen = filDateiliste->height() - rahmen;
    const int ueber = innen % zeile;
    if (ueber == 0 || innen < zeile) return;
    QTimer::singleShot(0, this, [p = QPointer<frmPWformulare>(this), ueber] {
        if (!p || !p->unterfenster()) return;
        p->m_passt = true;
        QMdiSubWindow* s = p->unterfenster();
        s->resize(s->width(), s->height() - ueber);
        p->m_passt = false;
    });
}
