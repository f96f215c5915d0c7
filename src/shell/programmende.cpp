/*
 * Runs the program's end as a fixed sequence: the question-collection editor's unsaved text, a
 * changed form, the settings file, then a final confirmation. Any refusal or failed save returns,
 * and the program runs on. Only after all of these does ProzessBeenden set the ending flag and
 * leave the event loop, or call the test hook instead.
 */
#include "shell/programmende.h"
#include "core/einstellungsdatei.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/fragendatei.h"
#include "platform/klang.h"
#include "shell/meldungen.h"
#include "shell/tray.h"
#include <QCoreApplication>

namespace SHELL {

using PW::Antwortcode;
using PW::Knopfsatz;
using PW::Nachfrage;

namespace {
bool g_endet = false;
// Runs instead of QCoreApplication::exit when set; empty unless a test set it.
std::function<void()> g_beendenTest;
} // namespace

bool ProgrammEndet() { return g_endet; }
void setzeBeendenFuerTests(std::function<void()> f)
{
    g_beendenTest = std::move(f);
    // Clears the flag too, so each test starts as if no end had run.
    g_endet = false;
}

void ProgrammBeenden()
{
    auto& s = PW::shell();
    // Unsaved text of the question-collection editor first; Abbrechen or a failed save stops.
    if (DATEI::Notiz_Nachfragen() == Nachfrage::Abbruch) return;
    // A changed form next; a cancelled or failed save keeps the program running.
    if (s.FormularGeaendert == 1 && DATEI::Speichern_Nachfragen() == Nachfrage::Abbruch) return;

    // Any answer other than Ja, Nein or Abbrechen asks again, so only these three lead on.
    for (;;) {
        const Antwortcode a = Nachricht(1, QStringLiteral("Pfiffwerk! beenden - Ini-Datei speichern !"),
                                        QStringLiteral("Sollen die aktuellen Einstellungen\r\ngespeichert werden ?"),
                                        Knopfsatz::JaNeinAbbrechen, 7900);
        if (a == Antwortcode::Abbrechen) return;
        if (a == Antwortcode::Ja) {
            if (const auto f = DATEI::Speichern_Ini()) {
                // The user asked for the settings to be kept: do not end with them lost.
                Fehlermeldung(QStringLiteral("DATEI : Speichern_Ini"), f);
                return;
            }
            break;
        }
        if (a == Antwortcode::Nein) {
            Meldung(0, 4, QStringLiteral("Pfiffwerk.INI nicht gespeichert !"), 987, QStringLiteral("Das ist nicht so schlimm"));
            break;
        }
    }

    for (;;) {
        const Antwortcode a = Nachricht(1, QStringLiteral("ENDE"),
                                        QStringLiteral("PFIFFWERK! beendet hiermit seine\r\nTätigkeit !  -  OK ?"),
                                        Knopfsatz::JaNein, 7910);
        // Abbrechen is taken as Nein here, even though the button set is Ja and Nein.
        if (a == Antwortcode::Nein || a == Antwortcode::Abbrechen) return;
        if (a == Antwortcode::Ja) break;
    }

    DATEI::Klang(QStringLiteral("trompete"));
    TRAY::Entfernen();
    ProzessBeenden();
}

void ProzessBeenden()
{
    g_endet = true;
    // The flag is set before the hook, so a test sees ProgrammEndet true, as windows closing
    // during exit would.
    if (g_beendenTest) {
        g_beendenTest();
        return;
    }
    QCoreApplication::exit(0);
}

} // namespace SHELL
