#include "files/wfthemen.h"
#include "core/fragenbank.h"
#include "core/zustand.h"
#include "files/fragenbank.h"
#include "shell/meldungen.h"
#include <QDir>

namespace DATEI {

namespace {

// The 20 handbook topics after the heading item, or nothing.
std::optional<QStringList> handbuchThemen()
{
    QByteArray bytes;
    if (!BankdateiLesen(BankPfad({QStringLiteral("WF"), QStringLiteral("W_WF.TXT")}), bytes)) return std::nullopt;
    return FRAGENBANK::IndexLesen(bytes);
}

void Problem(const QString& text)
{
    SHELL::Meldung(0, 5, text, 1, QStringLiteral("Ich sehe nach !"));
}

QString wissenOrdner() { return QDir::toNativeSeparators(BankPfad({})); }

} // namespace

void Laden_WFThemen()
{
    const auto themen = handbuchThemen();
    if (!themen) {
        Problem(FRAGENBANK::WFThemenProblem(wissenOrdner()));
        return;
    }
    auto& liste = PW::datei().Unterthemenliste;
    for (int k = 1; k <= 20; ++k) liste[k] = themen->at(k - 1);
}

void Laden_WFThemenliste()
{
    const auto themen = handbuchThemen();
    if (!themen) {
        Problem(FRAGENBANK::WFThemenlisteProblem(wissenOrdner()));
        return;
    }
    auto& liste = PW::datei().Wissensliste;
    for (int k = 1; k <= 20; ++k) liste[k] = themen->at(k - 1);
}

} // namespace DATEI
