// Provisional: keeps the state; the main window shows it once it stands.
#include "shell/status.h"
#include "core/zustand.h"

namespace SHELL {

void Hilfezeile(const QString&) {}
void Fortschritt(const QString&)
{
    auto& s = PW::shell();
    if (!s.FortschrittAktiv) { s.FortschrittAktiv = 1; s.FortschrittWert = 1; }
    else s.FortschrittWert += 1;
}
void FortschrittPlus(float Schritt) { PW::shell().FortschrittWert += Schritt; }
void FortschrittEnde() { PW::shell().FortschrittAktiv = 0; }
void EingabeFlag(int Wert) { PW::shell().FormularGeaendert = Wert == 1 ? 1 : 0; }
void NotizFlag(int Wert) { PW::shell().NotizGeaendert = Wert == 1 ? 1 : 0; }
void FelderAnzeigen() {}

} // namespace SHELL
