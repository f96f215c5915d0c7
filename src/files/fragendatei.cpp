#include "files/fragendatei.h"
#include "core/dateizugriff.h"
#include "core/fragendatei.h"
#include "core/pfadfunktionen.h"
#include "core/zustand.h"
#include "files/frmDatei.h"
#include "files/fremdaenderung.h"
#include "files/frmEditor.h"
#include "files/sicherung.h"
#include "platform/mauszeiger.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QDir>
#include <QFileInfo>

namespace DATEI {

namespace {
const QString kCRLF = QStringLiteral("\r\n");

// The user names the file of a save; "" when the save ends here (its message was shown).
QString nameErfragen()
{
    auto& d = PW::datei();
    d.DateiAbbruch = 0;
    const DateiAntwort a = DateiDialog(Dateianfrage::FragenSpeichernUnter);
    if (a.abgebrochen || d.DateiAbbruch == 1) {
        d.DateiAbbruch = 0;
        return {};
    }
    // A name that ends in a separator has no file name: it would become a hidden ".TXT".
    if (a.pfad.isEmpty() || DateinameOhnePfad(a.pfad).isEmpty()) {
        SHELL::Systemmeldung(QStringLiteral("SpeichernUnter abgebrochen") + kCRLF
                             + QStringLiteral("wegen fehlendem Dateinamen !"));
        return {};
    }
    const QString pfad = FRAGENDATEI::MitTxtEndung(a.pfad);
    if (QFileInfo::exists(pfad)) {
        PW::Antwortcode antwort{};
        do {
            antwort = SHELL::Nachricht(1, QStringLiteral("Speichern unter ..."),
                                       QStringLiteral("Die Datei") + kCRLF + QDir::toNativeSeparators(pfad) + kCRLF
                                           + QStringLiteral("ist bereits vorhanden !") + kCRLF
                                           + QStringLiteral("Soll ich diese Datei überschreiben ?"),
                                       PW::Knopfsatz::JaNein, 1111);
        } while (antwort != PW::Antwortcode::Ja && antwort != PW::Antwortcode::Nein);
        if (antwort == PW::Antwortcode::Nein) {
            SHELL::Meldung(0, 7, QStringLiteral("Speichern unter... abgebrochen"), 0, QStringLiteral("OK"));
            return {};
        }
    }
    return pfad;
}

// Backup, write, read back. The error of the first step that failed, else none.
FEHLER::Fehler schreiben(const QString& pfad, const QByteArray& bytes, bool& gesichert)
{
    if (!gesichert) {
        ZEIGER::Normal();   // the backup reports itself
        if (auto f = BackUp_Fragen(pfad)) return f;
        ZEIGER::Sanduhr();
        gesichert = true;
    }
    return SchreibenUndPruefen(pfad, bytes);
}
} // namespace

void Oeffnen_Fragen()
{
    auto& d = PW::datei();
    const DateiAntwort a = DateiDialog(Dateianfrage::FragenOeffnen);
    if (a.abgebrochen || a.pfad.isEmpty()) {
        SHELL::Meldung(0, 7, QStringLiteral("Keine Datei ausgewählt !"), 4, QStringLiteral("Is' wahr"));
        return;
    }
    d.LadeDatei = a.pfad;
    ZEIGER::Sanduhr();
    QByteArray bytes, roh;
    if (const auto f = TextLesen(a.pfad, bytes, FRAGENDATEI::kMaxGroesse, &roh)) {
        // Nothing could be read, or the file is no text: the editor keeps its text, title
        // and file.
        d.LadeDatei.clear();
        ZEIGER::Normal();
        SHELL::Fehlermeldung(QStringLiteral("DATEI : Oeffnen_Fragen"), f);
        return;
    }
    FRAGENDATEI::Fragendaten daten;
    if (const int n = FRAGENDATEI::Lesen(bytes, daten)) {
        // An empty file: reported, then shown as an empty collection.
        ZEIGER::Normal();
        SHELL::Fehlermeldung(QStringLiteral("DATEI : Oeffnen_Fragen"), n);
    }
    d.Laufname = daten.Laufname;
    d.Notiztext = daten.Notiztext;
    d.NotizDatei = a.pfad;
    // The stamp is of the file as it lies on disk, not of the text converted from UTF-8.
    d.NotizStand = DATEISTAND::Von(a.pfad, roh);
    if (frmEditor* ed = frmEditor::instanz()) ed->TextZeigen();
    d.LadeDatei.clear();
    ZEIGER::Normal();
    SHELL::NotizFlag(0);
}

bool SpeichernUnter_Fragen()
{
    auto& d = PW::datei();
    QString pfad = d.NotizDatei;
    if (d.SpeichernUnter == 1 || pfad.isEmpty()) {
        pfad = nameErfragen();
        if (pfad.isEmpty()) return false;
    } else if (!UeberschreibenErlaubt(pfad, d.NotizStand)) {
        // Changed on disk since it was read or written here, and the user keeps that file.
        return false;
    }

    ZEIGER::Sanduhr();
    const QByteArray bytes = FRAGENDATEI::Schreiben({d.Laufname, d.Notiztext});
    bool gesichert = false;
    if (!Schreibversuch(QStringLiteral("DATEI : SpeichernUnter_Fragen"), [&] { return schreiben(pfad, bytes, gesichert); })) {
        d.LadeDatei.clear();
        return false;
    }
    d.NotizDatei = pfad;
    d.NotizStand = DATEISTAND::Von(pfad, bytes);
    ZEIGER::Normal();
    SHELL::Meldung(0, 7,
                   QStringLiteral("Fragen sind gespeichert unter") + kCRLF + QStringLiteral("[ ")
                       + DateinameOhnePfad(pfad) + QStringLiteral(" ] !"),
                   157, QStringLiteral("Ganz große Klasse"));
    SHELL::NotizFlag(0);
    // The editor's panels stay: the file-name panel names the file last read.
    d.LadeDatei.clear();
    return true;
}

PW::Nachfrage Notiz_Nachfragen()
{
    if (PW::shell().NotizGeaendert != 1) return PW::Nachfrage::Weiter;
    for (;;) {
        const PW::Antwortcode a = SHELL::Nachricht(1, QStringLiteral("Text speichern !"),
                                                   QStringLiteral("Soll der aktuelle Text gespeichert werden ?"),
                                                   PW::Knopfsatz::JaNeinAbbrechen, 1111);
        if (a == PW::Antwortcode::Abbrechen) return PW::Nachfrage::Abbruch;
        if (a == PW::Antwortcode::Ja) {
            if (frmEditor* ed = frmEditor::instanz()) PW::datei().Notiztext = ed->text();
            return SpeichernUnter_Fragen() ? PW::Nachfrage::Weiter : PW::Nachfrage::Abbruch;
        }
        if (a == PW::Antwortcode::Nein) {
            SHELL::Meldung(0, 3, QStringLiteral("Text nicht gespeichert !"), 0, QStringLiteral("Damit kann ich leben"));
            return PW::Nachfrage::Weiter;
        }
    }
}

} // namespace DATEI
