#include "files/fragenbank.h"
#include "core/dateizugriff.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "shell/meldungen.h"
#include <QDir>
#include <QFileInfo>

using FRAGENBANK::Fragenlisten;
using FRAGENBANK::Gebiet;

namespace DATEI {

namespace {

// Far more than any question collection holds; a larger file is no bank file.
constexpr qint64 kMaxBankdatei = 16 * 1024 * 1024;

void Problem(const QString& text)
{
    SHELL::Meldung(0, 5, text, 1, QStringLiteral("Ich sehe nach !"));
}

QString anzeige(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

QString wissenOrdner() { return BankPfad({}); }

void laden(int gebiet, const QString& Unterthema, Fragenlisten& ziel)
{
    const Gebiet& g = FRAGENBANK::Gebiete().at(gebiet);
    const QString datei = FRAGENBANK::UnterthemaDatei(g, Unterthema);
    const QString ordner = BankPfad({g.ordner});
    if (datei.isEmpty() || !QFileInfo(ordner).isDir()) {
        Problem(FRAGENBANK::UnterthemaProblem(Unterthema));
        return;
    }
    const QString pfad = BankPfad({g.ordner, datei});
    if (!QFileInfo::exists(pfad)) {
        Problem(FRAGENBANK::UnterthemaFehlt(Unterthema, anzeige(ordner)));
        return;
    }
    QByteArray bytes;
    if (const auto f = BankdateiLesen(pfad, bytes)) {
        // A file that is no text would show its bytes as questions: it says which file it is.
        Problem(f.nummer == FEHLER::KeineTextdatei ? f.text : FRAGENBANK::UnterthemaProblem(Unterthema));
        return;
    }
    ziel.anhaengen(FRAGENBANK::UnterthemaLesen(bytes, g.kommentare));
}

} // namespace

QString BankPfad(const QStringList& namen)
{
    QString pfad = PW::Pfad(QStringLiteral("\\WISSEN"));
    const QFileInfo wurzel(pfad);
    if (!wurzel.exists()) {
        // The bank's own folder may differ in case too.
        const QString oben = wurzel.absolutePath();
        const QStringList da = QDir(oben).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& e : da)
            if (e.compare(QStringLiteral("WISSEN"), Qt::CaseInsensitive) == 0) { pfad = oben + QLatin1Char('/') + e; break; }
    }
    for (const QString& name : namen) {
        QString naechster = pfad + QLatin1Char('/') + name;
        if (!QFileInfo::exists(naechster) && QFileInfo(pfad).isDir()) {
            const QStringList da = QDir(pfad).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
            for (const QString& e : da)
                if (e.compare(name, Qt::CaseInsensitive) == 0) { naechster = pfad + QLatin1Char('/') + e; break; }
        }
        pfad = naechster;
    }
    return pfad;
}

FEHLER::Fehler BankdateiLesen(const QString& pfad, QByteArray& bytes)
{
    return TextLesen(pfad, bytes, kMaxBankdatei);
}

void NamenSetzen(std::array<QString, 21>& liste, const QStringList& namen)
{
    for (int n = 1; n <= 20; ++n) liste[n] = n <= namen.size() ? namen.at(n - 1) : QString();
}

void Laden_Wissen()
{
    QByteArray bytes;
    const auto f = BankdateiLesen(BankPfad({QStringLiteral("WISSEN.TXT")}), bytes);
    QStringList namen;
    if (!f) FRAGENBANK::GebietslisteLesen(bytes, &namen);
    NamenSetzen(PW::datei().Wissensliste, namen);
    // A short list is taken as far as it goes; a list that gives nothing at all is reported.
    if (f.nummer == FEHLER::KeineTextdatei) Problem(f.text);
    else if (namen.isEmpty()) Problem(FRAGENBANK::GebietslisteProblem(anzeige(wissenOrdner())));
}

void Laden_Unterthemen(const QString& Thema)
{
    FEHLER::Fehler f;
    QStringList titel;
    bool ganz = false;
    if (const Gebiet* g = FRAGENBANK::GebietZu(Thema)) {
        QByteArray bytes;
        f = BankdateiLesen(BankPfad({g->ordner, g->index}), bytes);
        if (!f) ganz = FRAGENBANK::IndexLesen(bytes, &titel).has_value();
    }
    // Read as far as it goes; the rest is emptied, never left from the area shown before.
    NamenSetzen(PW::datei().Unterthemenliste, titel);
    if (f.nummer == FEHLER::KeineTextdatei) Problem(f.text);
    else if (!ganz) Problem(FRAGENBANK::IndexProblem(Thema, anzeige(wissenOrdner())));
}

bool Laden_Unterthema(const QString& Thema, const QString& Unterthema, Fragenlisten& ziel)
{
    const auto& gebiete = FRAGENBANK::Gebiete();
    for (int i = 0; i < gebiete.size(); ++i) {
        if (gebiete[i].titel != Thema) continue;
        laden(i, Unterthema, ziel);
        return true;
    }
    return false;
}

} // namespace DATEI
