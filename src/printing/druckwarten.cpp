// Waiting for the print service without holding up the window.
#include "core/zustand.h"
#include "platform/druckdienst.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "printing/druckintern.h"
#include "shell/frmMDI.h"
#include "shell/status.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace DRUCK {

namespace {

// Only a wait that the user notices is told.
constexpr int kSichtbarAbMs = 1000;

QString warteText(const QString& drucker, int sekunden)
{
    const QString wer = drucker.isEmpty() ? QStringLiteral("den Druckdienst")
                                          : QStringLiteral("den Drucker \"%1\"").arg(drucker);
    return QStringLiteral(" Ich warte auf %1 ... noch %2 s").arg(wer).arg(sekunden);
}

} // namespace

bool AufDruckdienstWarten(const std::function<bool()>& fertig, const QString& drucker)
{
    if (fertig()) return true;
    const int frist = DRUCKDIENST::Antwortfrist();
    QElapsedTimer uhr;
    uhr.start();

    // The help line as it was, to be put back after the wait was told there. The progress
    // bar lies over it while a print runs, standing still while the program waits: it steps
    // aside for the wait's text meanwhile.
    frmMDI* mdi = frmMDI::instanz();
    QPointer<QWidget> zeile = mdi ? mdi->control(QStringLiteral("pnlHilfe")) : nullptr;
    QPointer<QWidget> balken = mdi ? mdi->control(QStringLiteral("pnlKaro")) : nullptr;
    const QString vorher = zeile ? steuerText(zeile) : QString();
    bool balkenWeg = false;
    const bool sanduhrVorher = ZEIGER::istSanduhr();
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
            ZEIGER::Sanduhr();
            balkenWeg = balken && balken->isVisible();
            if (balkenWeg) balken->hide();
        }
        gezeigt = rest;
        SHELL::Hilfezeile(warteText(drucker, rest));
    });
    takt.start();
    // Windows are painted and timers run; what the user types or clicks waits until the
    // print service answered or the time is up.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    takt.stop();

    if (gezeigt >= 0) {
        if (zeile) setzeSteuerText(zeile, vorher);
        if (balkenWeg && balken && PW::shell().FortschrittAktiv == 1) balken->show();
        if (!sanduhrVorher) ZEIGER::Normal();
    }
    return fertig();
}

DRUCKDIENST::Erreichbarkeit DruckdienstFragen()
{
    const DRUCKDIENST::Nachfrage nachfrage;
    AufDruckdienstWarten([&nachfrage] { return nachfrage.fertig(); }, {});
    return nachfrage.ergebnis();
}

FEHLER::Fehler DruckerNichtErreichbar(const QString& name)
{
    return {FEHLER::GeraetNichtBereit, QStringLiteral("Der Drucker \"%1\" ist nicht erreichbar.").arg(name)};
}

} // namespace DRUCK
