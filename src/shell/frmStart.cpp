/*
 * Builds the frameless start window, sizes it and centres it on the screen, loads its background
 * picture and shows the version. Clicking its single button hands control to the main window. The
 * constructor makes every control before it calls Form_Load, because the load writes lblVersion
 * and attaches a tooltip to cmdStart. Each load failure goes to Ladefehler, which shows one of two
 * notices and lets the load continue.
 */
#include "shell/frmStart.h"
#include "core/fehler.h"
#include "core/pfade.h"
#include "core/version.h"
#include "core/zustand.h"
#include "platform/bildschirm.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/meldungsfenster.h"
#include "shell/tips.h"
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {
// Set by the constructor. QPointer turns null once the window is destroyed, so instanz returns
// nullptr after the start window has been closed and deleted.
QPointer<frmStart> g_start;

// Client size of the start window in twips; the frame allowances come on top.
constexpr int kBreite = 5605;
constexpr int kHoehe = 3045;
// A picture file that exists but cannot be read as a picture.
constexpr int kUngueltigesBild = 481;
} // namespace

frmStart::frmStart(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    g_start = this;
    setObjectName(QStringLiteral("frmStart"));
    setWindowTitle(QStringLiteral("Am Start ..."));
    // Because of this flag, close() in cmdStart_Click also deletes the window, and that clears
    // g_start.
    setAttribute(Qt::WA_DeleteOnClose);

    cmdStart = new SSCommand(this, QStringLiteral("© Pfiffwerk-Team  ·  Alle Rechte vorbehalten"));
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    TW::setzen(cmdStart, 210, 2880, 5310, 360);
    connect(cmdStart, &SSCommand::clicked, this, &frmStart::cmdStart_Click);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setTextFormat(Qt::PlainText);
    TW::setzen(lblVersion, 360, 1020, 1395, 240);
    QPalette pal = lblVersion->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 128, 0));
    lblVersion->setPalette(pal);
    QFont f = lblVersion->font();
    f.setBold(true);
    lblVersion->setFont(f);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2500);
    connect(Timer1, &QTimer::timeout, this, &frmStart::Timer1_Timer);
    Timer1->start();

    beiMausUeber(this, [this] { Form_MouseMove(); });

    // Runs last, so cmdStart and lblVersion already exist for the tooltip and the version text.
    Form_Load();
}

frmStart::~frmStart() = default;

frmStart* frmStart::instanz() { return g_start; }

void frmStart::Form_Load()
{
    // A failing step is reported and the load goes on with the next one.
    ZEIGER::Sanduhr();

    auto& s = PW::shell();
    s.ProgrammPfad = PW::Programmordner();

    // A nonzero result is reported, and the size below still adds whatever RahmenBreite and
    // RahmenHoehe hold.
    if (const int e = BILDSCHIRM::RahmenBerechnen(PW::Rahmenart::RahmenUndTitel)) Ladefehler(e);

    // Example: with a frame width of 120 twips the outer width is 5725 twips, and on a screen
    // 19200 twips wide the left edge lands at 9600 - 2862.5 = 6737.5 twips before conversion to
    // pixels.
    const int breite = s.RahmenBreite + kBreite;
    const int hoehe = s.RahmenHoehe + kHoehe;
    resize(TW::px(breite), TW::px(hoehe));
    move(TW::px(BILDSCHIRM::breiteTwips() / 2.0 - breite / 2.0),
         TW::px(BILDSCHIRM::hoeheTwips() / 2.0 - hoehe / 2.0));

    // Not-found and path-access errors both lead to the file-not-found notice that names the path;
    // any other nonzero result gives the general notice.
    const int bildfehler = SHELL::HintergrundLaden(QStringLiteral("\\BITMAP\\PW_START.bmp"), m_bild);
    if (bildfehler == FEHLER::DateiNichtGefunden || bildfehler == FEHLER::PfadZugriff)
        Ladefehler(FEHLER::DateiNichtGefunden);
    else if (bildfehler != FEHLER::Kein)
        Ladefehler(kUngueltigesBild);

    auto* tip = SHELL::NeuesToolTip(this);
    tip->setVisibleTime(20000);
    tip->setDelayTime(200);
    tip->setMaxWidth(300);
    tip->AddControl(cmdStart, QStringLiteral("Weiter zum Programm !"), false);

    lblVersion->setText(PW::Versionsanzeige());

    ZEIGER::Normal();
}

void frmStart::Ladefehler(int nummer)
{
    if (nummer == FEHLER::DateiNichtGefunden) {
        // Only DateiNichtGefunden gets a notice with the picture's full path, written with the
        // platform's separators; every other number gets the same general notice.
        const QString pfad = QDir::toNativeSeparators(PW::Pfad(QStringLiteral("\\BITMAP\\PW_START.bmp")));
        SHELL::Meldung(0, 5, QStringLiteral("Ich kann [ ") + pfad + QStringLiteral(" ] nicht finden !"), 1,
                       QStringLiteral("Hab ich das denn ins Programmverzeichnis kopiert ?"));
    } else {
        SHELL::Meldung(0, 5, QStringLiteral("Ich habe Probleme !"), 1, QStringLiteral("Das ist ja ganz ungewohnt"));
    }
}

void frmStart::cmdStart_Click()
{
    // The start window goes first; it must not end the program as the last open window.
    const bool beenden = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    close();
    frmMDI::holen();
    // The earlier setting is restored once frmMDI::holen has made the main window, so later window
    // closes behave as before.
    QGuiApplication::setQuitOnLastWindowClosed(beenden);
}

void frmStart::Form_MouseMove() { SHELL::TipHinweis(); }

void frmStart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The button colour is filled first, so a missing picture leaves a plain area; a loaded
    // picture is drawn at its own size from the top-left corner.
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (!m_bild.isNull()) p.drawPixmap(0, 0, m_bild);
}
