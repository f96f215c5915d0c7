#include "files/wfthemen.h"
#include "core/fragenbank.h"
#include "core/zustand.h"
#include "files/fragenbank.h"
#include "shell/meldungen.h"
#include <QDir>

namespace DATEI {

namespace {

void Problem(const QString& text)
{
    SHELL::Meldung(0, 5, text, 1, QStringLiteral("Ich sehe nach !"));
}

QString wissenOrdner() { return QDir::toNativeSeparators(BankPfad({})); }

// The handbook topics after the heading item into `liste`, as far as the file goes; the
// notice `problem` when it does not hold all 20 (a file that is no text names itself).
void handbuchLaden(std::array<QString, 21>& liste, const QString& problem)
{
    QByteArray bytes;
    const auto f = BankdateiLesen(BankPfad({QStringLiteral("WF"), QStringLiteral("W_WF.TXT")}), bytes);
    QStringList themen;
    const bool ganz = !f && FRAGENBANK::IndexLesen(bytes, &themen).has_value();
    NamenSetzen(liste, themen);
    if (f.nummer == FEHLER::KeineTextdatei) Problem(f.text);
    else if (!ganz) Problem(problem);
}

} // namespace

void Laden_WFThemen()
{
    handbuchLaden(PW::datei().Unterthemenliste, FRAGENBANK::WFThemenProblem(wissenOrdner()));
}

void Laden_WFThemenliste()
{
    handbuchLaden(PW::datei().Wissensliste, FRAGENBANK::WFThemenlisteProblem(wissenOrdner()));
}

} // namespace DATEI
