#include "shell/programmende.h"
#include "core/einstellungsdatei.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "platform/klang.h"
#include "shell/meldungen.h"
#include "shell/tray.h"
#include <QCoreApplication>

namespace SHELL {

namespace {
bool g_endet = false;
std::function<void()> g_beendenTest;
} // namespace

bool ProgrammEndet() { return g_endet; }
void setzeBeendenFuerTests(std::function<void()> f)
{
    g_beendenTest = std::move(f);
    g_endet = false;
}

void ProgrammBeenden()
{
    auto& s = PW::shell();
    // A changed form first; a cancelled or failed save keeps the program running.
    if (s.FormularGeaendert == 1 && DATEI::Speichern_Nachfragen() == 1) return;

    for (;;) {
        const int a = Nachricht(1, QStringLiteral("Pfiffwerk! beenden - Ini-Datei speichern !"),
                                QStringLiteral("Sollen die aktuellen Einstellungen\r\ngespeichert werden ?"), 2, 7900);
        if (a == 2) return;
        if (a == 6) {
            if (const auto f = DATEI::Speichern_Ini()) {
                // The user asked for the settings to be kept: do not end with them lost.
                Fehlermeldung(QStringLiteral("DATEI : Speichern_Ini"), f.nummer, f.text);
                return;
            }
            break;
        }
        if (a == 7) {
            Meldung(0, 4, QStringLiteral("Pfiffwerk.INI nicht gespeichert !"), 987, QStringLiteral("Das ist nicht so schlimm"));
            break;
        }
    }

    for (;;) {
        const int a = Nachricht(1, QStringLiteral("ENDE"), QStringLiteral("PFIFFWERK! beendet hiermit seine\r\nTätigkeit !  -  OK ?"), 1, 7910);
        if (a == 7 || a == 2) return;
        if (a == 6) break;
    }

    DATEI::Klang(QStringLiteral("trompete"));
    TRAY::Entfernen();
    ProzessBeenden();
}

void ProzessBeenden()
{
    g_endet = true;
    if (g_beendenTest) {
        g_beendenTest();
        return;
    }
    QCoreApplication::exit(0);
}

} // namespace SHELL
