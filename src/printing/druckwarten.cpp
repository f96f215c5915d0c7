// Waiting for the print service without holding up the window.
#include "core/zustand.h"
#include "platform/druckdienst.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "printing/druckintern.h"
#include "shell/frmMDI.h"
#include "shell/status.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>

namespace DRUCK {

namespace {

// Only a wait that the user notices is told.
constexpr int kSichtbarAbMs = 1000;

// The time the print that runs has used up waiting for the print service so far, in
// milliseconds; -1 while no print runs.
qint64 g_verbraucht = -1;

// While it lives, what the user does in any window of the program is dropped, not held back
// to be carried out once the wait is over on a form that has moved on: keys and the input
// method's text, mouse buttons, moves and the wheel, touch and pen, and the window system's
// request to close a window (its close box). Windows are still painted, timers run, and the
// window system's other events (exposure, activation, size) go through.
class Eingabesperre : public QObject {
public:
    Eingabesperre()
    {
        if (qApp) qApp->installEventFilter(this);
    }
    ~Eingabesperre() override
    {
        if (qApp) qApp->removeEventFilter(this);
    }
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ShortcutOverride:   // taken, as by a box that wants the key: no shortcut acts
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            // Taken, so that the toolkit makes no mouse clicks of untaken touches or pens.
            e->accept();
            return true;
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Close:
            // The pointer coming into a window and the close box come from the window
            // system; the program's own closing of a window goes on.
            if (!e->spontaneous()) return false;
            e->ignore();
            return true;
        default:
            return false;
        }
    }
};

QString warteText(const QString& drucker, int sekunden)
{
    const QString wer = drucker.isEmpty() ? QStringLiteral("den Druckdienst")
                                          : QStringLiteral("den Drucker \"%1\"").arg(drucker);
    return QStringLiteral(" Ich warte auf %1 ... noch %2 s").arg(wer).arg(sekunden);
}

} // namespace

void EreignisseDurchlassen()
{
    const Eingabesperre sperre;
    QCoreApplication::processEvents();
}

void DruckfristBeginnen() { g_verbraucht = 0; }

void DruckfristEnden() { g_verbraucht = -1; }

bool AufDruckdienstWarten(const std::function<bool()>& fertig, const QString& drucker)
{
    if (fertig()) return true;
    // A print gives the service its time once, for all its waits together.
    const qint64 frist = g_verbraucht < 0 ? DRUCKDIENST::Antwortfrist()
                                          : std::max<qint64>(0, DRUCKDIENST::Antwortfrist() - g_verbraucht);
    QElapsedTimer uhr;
    uhr.start();
    const auto verbrauchen = qScopeGuard([&uhr] {
        if (g_verbraucht >= 0) g_verbraucht += uhr.elapsed();
    });

    // The help line as it was, to be put back after the wait was told there. The progress
    // bar lies over it while a print runs, standing still while the program waits: it steps
    // aside for the wait's text meanwhile.
    frmMDI* mdi = frmMDI::instanz();
    QPointer<QWidget> zeile = mdi ? mdi->control(QStringLiteral("pnlHilfe")) : nullptr;
    QPointer<QWidget> balken = mdi ? mdi->control(QStringLiteral("pnlKaro")) : nullptr;
    const QString vorher = zeile ? steuerText(zeile) : QString();
    bool balkenWeg = false;
    // The hourglass says that nothing the user does is taken meanwhile.
    const bool sanduhrVorher = ZEIGER::istSanduhr();
    ZEIGER::Sanduhr();
    int gezeigt = -1;

    QEventLoop schleife;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
        const qint64 vergangen = uhr.elapsed();
        if (fertig() || vergangen >= frist) {
            schleife.quit();
            return;
        }
        if (vergangen < kSichtbarAbMs) return;
        const int rest = int((frist - vergangen + 999) / 1000);
        if (rest == gezeigt) return;
        if (gezeigt < 0) {
            balkenWeg = balken && balken->isVisible();
            if (balkenWeg) balken->hide();
        }
        gezeigt = rest;
        SHELL::Hilfezeile(warteText(drucker, rest));
    });
    takt.start();
    {
        // Windows are painted and timers run; what the user types or clicks meanwhile is
        // dropped, whether the print service answers or the time runs out.
        const Eingabesperre sperre;
        schleife.exec();
    }
    takt.stop();

    if (gezeigt >= 0) {
        if (zeile) setzeSteuerText(zeile, vorher);
        if (balkenWeg && balken && PW::shell().FortschrittAktiv == 1) balken->show();
    }
    if (!sanduhrVorher) ZEIGER::Normal();
    return fertig();
}

FEHLER::Fehler DruckerNichtErreichbar(const QString& name)
{
    return {FEHLER::GeraetNichtBereit, QStringLiteral("Der Drucker \"%1\" ist nicht erreichbar.").arg(name)};
}

} // namespace DRUCK
