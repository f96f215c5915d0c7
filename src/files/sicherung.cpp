#include "files/sicherung.h"
#include "core/dateizugriff.h"
#include "core/zustand.h"
#include "platform/mauszeiger.h"
#include "shell/meldungen.h"
#include <QDir>
#include <QFileInfo>

namespace DATEI {

namespace {
const QString kCRLF = QStringLiteral("\r\n");

QString nurName(const QString& p) { return QFileInfo(p).fileName(); }
} // namespace

FEHLER::Fehler BackUp_Formular(const QString& Pfad)
{
    if (PW::einst().SpeichernMitBackUp != 1) return {};
    // Something that is no file is no file that did not exist yet, and a file that is not to
    // be replaced gets no backup: the save stops here, before anything is written.
    if (auto f = ErsetzbarPruefen(Pfad)) return f;
    if (!QFileInfo(Pfad).isFile()) {
        SHELL::Meldung(0, 7,
                       QStringLiteral("Ich konnte kein BackUp anlegen von : ") + kCRLF + QStringLiteral("[ ")
                           + nurName(Pfad) + QStringLiteral(" ]") + kCRLF
                           + QStringLiteral("(Die Datei gab es bisher wahrscheinlich noch nicht.)"),
                       1, QStringLiteral("Das finde ich nicht so gut"));
        return {};
    }
    const QString ziel = BackUpName(Pfad);
    // A form opened from its own backup would be copied onto itself.
    if (SelbeDatei(Pfad, ziel)) return {};
    if (auto f = BackUpKopieren(Pfad, ziel)) return f;
    SHELL::Meldung(0, 7, QStringLiteral("BackUp angelegt :   [ ") + nurName(ziel) + QStringLiteral(" ]"), 994,
                   QStringLiteral("Schön"));
    return {};
}

FEHLER::Fehler BackUp_Fragen(const QString& Pfad)
{
    if (PW::einst().SpeichernMitBackUp != 1) return {};
    if (auto f = ErsetzbarPruefen(Pfad)) return f;
    if (!QFileInfo(Pfad).isFile()) {
        SHELL::Meldung(0, 7,
                       QStringLiteral("Ich konnte kein BackUp anlegen von : ") + kCRLF + QStringLiteral("[ ")
                           + QDir::toNativeSeparators(Pfad) + QStringLiteral(" ]"),
                       1, QStringLiteral("Das finde ich nicht so gut"));
        return {};
    }
    const QString ziel = BackUpName(Pfad);
    if (SelbeDatei(Pfad, ziel)) return {};
    if (auto f = BackUpKopieren(Pfad, ziel)) return f;
    SHELL::Meldung(0, 7,
                   QStringLiteral("BackUp angelegt : ") + kCRLF + QStringLiteral("[ ") + QDir::toNativeSeparators(ziel)
                       + QStringLiteral(" ]"),
                   1, QStringLiteral("Wirklich ?!"));
    return {};
}

QString DateifehlerText(int n)
{
    switch (n) {
    case 52:
    case 64: return QStringLiteral("Dieser Dateiname") + kCRLF + QStringLiteral("ist nicht zulässig !");
    case 54:
        return QStringLiteral("Die Datei kann für diese") + kCRLF + QStringLiteral("Zugriffsart nicht geöffnet werden !");
    case 55: return QStringLiteral("Die Datei ist bereits geöffnet !");
    // A device that fails to read or write (a failing stick, a file that does not read back
    // as it was written) is no full disk: that is 61.
    case 57: return QStringLiteral("Fehler beim Lesen oder Schreiben auf dem Datenträger !");
    case 61: return QStringLiteral("Diskette oder") + kCRLF + QStringLiteral("Festplatte voll !");
    case 62:
        return QStringLiteral("Diese Datei hat eine nicht-standardmäßige Dateiendemarke, oder es wurde versucht, "
                              "über das Dateiende hinauszulesen.");
    case 68: return QStringLiteral("Dieses Gerät scheint nicht verfügbar zu sein !");
    case 71: return QStringLiteral("Der Datenträger ist nicht bereit !");
    case 76: return QStringLiteral("Diesen Pfad kenne ich nicht !");
    default: return {};
    }
}

Dateifehlerwahl Dateifehler(int Fehlernummer, const QString& Nachsatz)
{
    QString text = DateifehlerText(Fehlernummer);
    if (text.isEmpty()) return Dateifehlerwahl::OhneText;
    if (!Nachsatz.isEmpty()) text += kCRLF + Nachsatz;
    // Exclamation icon; OK alone, or Wiederholen and Abbrechen for an unavailable device.
    const bool nochmal = Fehlernummer == 68;
    const PW::Antwortcode a = SHELL::SystemWarnung(QStringLiteral("***  Dateifehler  ***"), text,
                                                   nochmal ? PW::Knopfsatz::WiederholenAbbrechen : PW::Knopfsatz::OK);
    return nochmal && a == PW::Antwortcode::Wiederholen ? Dateifehlerwahl::Nochmal : Dateifehlerwahl::Geschlossen;
}

bool Schreibversuch(const QString& Ort, const std::function<FEHLER::Fehler()>& schritt)
{
    for (;;) {
        const FEHLER::Fehler f = schritt();
        if (!f) return true;
        const bool sanduhr = ZEIGER::istSanduhr();
        ZEIGER::Normal();
        const Dateifehlerwahl wahl =
            Dateifehler(f.nummer, FEHLER::Nachsatz(f));
        if (wahl == Dateifehlerwahl::Nochmal) {
            if (sanduhr) ZEIGER::Sanduhr();
            continue;
        }
        // Numbers without a box of their own still must not pass silently.
        if (wahl == Dateifehlerwahl::OhneText) SHELL::Fehlermeldung(Ort, f);
        return false;
    }
}

} // namespace DATEI
