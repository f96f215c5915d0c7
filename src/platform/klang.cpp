#include "platform/klang.h"
#include "core/klangliste.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/zusatzmodule.h"
#include <QApplication>
#include <QFileInfo>

namespace KLANG {

namespace {
bool g_test = false;
QStringList g_aufrufe;
QStringList g_gespielt;

void piep(int mal)
{
    for (int i = 0; i < mal; ++i) QApplication::beep();
}

// Plays through the sound module, loaded with the first sound. Without the module the
// system's beep stands in, as for a missing sound file: sounds come with every notice and
// question, so a notice about the module would only bring the next sound.
void abspielen(const QString& pfad)
{
    auto* spieler = MODUL::holen<MODUL::Klangspieler>(MODUL::kKlangspieler);
    if (!spieler) {
        piep(1);
        return;
    }
    if (!spieler->ausgabeVorhanden()) return;   // no output: nothing to wait for
    spieler->spielen(pfad, WartezeitMs(DATEI::WavDauerMs(pfad)));
}
} // namespace

void testbetrieb(bool an) { g_test = an; }
const QStringList& aufrufe() { return g_aufrufe; }
const QStringList& gespielt() { return g_gespielt; }
void leeren()
{
    g_aufrufe.clear();
    g_gespielt.clear();
}

int WartezeitMs(int dauerMs)
{
    // An unreadable length gets the longest time one of our sounds plays.
    const int dauer = dauerMs < 0 ? 1500 : qMin(dauerMs, 5000);
    return dauer + 250;
}

bool AusgabeVorhanden()
{
    auto* spieler = MODUL::holen<MODUL::Klangspieler>(MODUL::kKlangspieler);
    return spieler && spieler->ausgabeVorhanden();
}

} // namespace KLANG

namespace DATEI {

void Klang(const QString& Name)
{
    using namespace KLANG;
    if (g_test) g_aufrufe.append(Name);
    const QString datei = Klangdatei(Name);
    if (datei.isEmpty()) return;
    if (g_test) {
        g_gespielt.append(datei);
        return;
    }
    if (!qGuiApp) return;
    if (PW::datei().Klangmodus == 1) {
        piep(4);
        return;
    }
    const QString pfad = PW::Pfad(QStringLiteral("\\SOUND\\") + datei);
    if (!QFileInfo(pfad).isFile()) {
        piep(1);
        return;
    }
    abspielen(pfad);
}

} // namespace DATEI
