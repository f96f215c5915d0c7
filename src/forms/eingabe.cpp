/*
 * Before a command runs, commits the input pending in whichever editor windows exist, then runs
 * the command and calls DATEI::TextVorherNehmen once it has finished.
 */
#include "forms/eingabe.h"
#include "files/formulardatei.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"

namespace PFIFFW {

void EingabeUebernehmen()
{
    if (auto* f = frmPWFragen::instanz()) f->EingabeUebernehmen();
    if (auto* f = frmWFFragen::instanz()) f->EingabeUebernehmen();
}

void BefehlAusfuehren(const std::function<void()>& befehl)
{
    EingabeUebernehmen();
    if (befehl) befehl();
    DATEI::TextVorherNehmen();
}

} // namespace PFIFFW
