// The file dialog's preview on arbitrary bytes: never a crash; what it shows does not depend
// on the open form unless the bytes hold no complete "[PWINI]" section; and for a form file
// as the program writes it, the preview shows the counts the form reader reads.
#include "core/dateiauswahl.h"
#include "core/formulardatei.h"
#include <cstdint>
#include <cstdlib>

namespace {
bool gleich(const DATEIAUSWAHL::Vorschau& a, const DATEIAUSWAHL::Vorschau& b)
{
    return a.typ == b.typ && a.gesamt == b.gesamt && a.proWissen == b.proWissen && a.wissen == b.wissen;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using DATEIAUSWAHL::Vorschau;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const Vorschau a{QStringLiteral("PW"), 30, 5, 6};
    const Vorschau b{QStringLiteral("Test"), -1, -2, -3};
    const Vorschau va = DATEIAUSWAHL::VorschauLesen(bytes, a);
    const Vorschau vb = DATEIAUSWAHL::VorschauLesen(bytes, b);
    if (!gleich(va, vb) && !(gleich(va, a) && gleich(vb, b))) std::abort();

    // A quiz form as the program writes it whose only "[PWINI]" is its own section.
    const FORMULARDATEI::Leseergebnis r = FORMULARDATEI::Lesen(bytes);
    if (r.stand != FORMULARDATEI::Stand::Gelesen || r.daten.Formularart != FORMULARDATEI::ArtPW) return 0;
    const QByteArray geschrieben = FORMULARDATEI::Schreiben(r.daten);
    if (geschrieben.toUpper().count("[PWINI]") != 1) return 0;
    const FORMULARDATEI::Leseergebnis wieder = FORMULARDATEI::Lesen(geschrieben);
    if (wieder.stand != FORMULARDATEI::Stand::Gelesen || !wieder.daten.pwIni) std::abort();
    const FORMULARDATEI::PWIni& ini = *wieder.daten.pwIni;
    const Vorschau w = DATEIAUSWAHL::VorschauLesen(geschrieben, b);
    // The counts are what the preview shows; its kind text is not shown (and is read as
    // Latin-1 up to the first quote, so it may differ for odd kinds).
    if (w.gesamt != ini.FragenGesamt || w.proWissen != ini.FragenProWissen || w.wissen != ini.AnzahlWissen)
        std::abort();
    return 0;
}
