#include "files/formulardatei.h"
#include "core/dateizugriff.h"
#include "core/formulardatei.h"
#include "core/zustand.h"
#include "files/frmPWformulare.h"
#include "files/sicherung.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/quizformular.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace DATEI {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QWidget* fenster(const QString& name)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

void ausSteuerelement(QWidget* w, const char* name, QString& ziel)
{
    if (auto* c = w->findChild<QWidget*>(QLatin1String(name))) ziel = steuerText(c);
}

// The header items are what the editor shows at the moment of writing.
void kopfAusEditor(FORMULARDATEI::Formulardaten& d)
{
    if (d.Formularart == FORMULARDATEI::ArtPW && d.allgemeines) {
        if (QWidget* w = fenster(QStringLiteral("frmPWFragen"))) {
            ausSteuerelement(w, "txtNr", d.allgemeines->PWNr);
            ausSteuerelement(w, "txtDatum", d.allgemeines->PWDatum);
            ausSteuerelement(w, "txtZeit", d.allgemeines->PWZeit);
        }
    } else if (d.Formularart == FORMULARDATEI::ArtTest && d.wfAllgemeines) {
        if (QWidget* w = fenster(QStringLiteral("frmWFFragen"))) {
            ausSteuerelement(w, "pnlTitel", d.wfAllgemeines->Titel);
            ausSteuerelement(w, "pnlFach", d.wfAllgemeines->Fach);
            ausSteuerelement(w, "lblGruppe", d.wfAllgemeines->Gruppe);
        }
    }
}

// The form picker's list buttons follow the kind read; a closed picker is opened for it.
void listenknoepfe(const QString& art)
{
    if (art == FORMULARDATEI::ArtPW) {
        PFIFFW::PickerKnopf(QStringLiteral("cmdNeuWF"), false);
        PFIFFW::PickerKnopf(QStringLiteral("cmdNeuPW"), true);
    } else if (art == FORMULARDATEI::ArtTest) {
        PFIFFW::PickerKnopf(QStringLiteral("cmdNeuWF"), true);
        PFIFFW::PickerKnopf(QStringLiteral("cmdNeuPW"), false);
    }
}

} // namespace

LadeErgebnis Laden_Formulardatei(const QString& Pfad, int* Fehlernummer)
{
    using namespace FORMULARDATEI;
    if (Fehlernummer) *Fehlernummer = 0;
    const QString Meldungstitel = QStringLiteral("Fehler beim Laden !");
    for (;;) {
        QByteArray bytes;
        const FEHLER::Fehler gelesen = GanzLesen(Pfad, bytes, kMaxDateigroesse);
        int n = gelesen.nummer;
        if (n == FEHLER::KeinSpeicher) return KeinPfiffwerk;   // far too large for a form file
        if (n == FEHLER::KeineTextdatei) {
            // A device, FIFO or folder in the file's place: refused unread, naming the file.
            if (Fehlernummer) *Fehlernummer = n;
            SHELL::Fehlermeldung(QStringLiteral("DATEI : Laden_Formulardatei"), gelesen);
            return LadenFehlgeschlagen;
        }

        Leseergebnis r;
        if (!n) {
            r = Lesen(bytes);
            // An empty file holds no form either: taking it would give the open form the
            // empty file's name, and the next save would write there.
            if (r.stand == Stand::KeineKennung || r.stand == Stand::Leer) return KeinPfiffwerk;
            const QString AlterTyp = PW::form().FormularTyp;
            const QString& art = r.daten.Formularart;
            if (!AlterTyp.isEmpty() && BekannteArt(art) && AlterTyp != art) {
                if (art == ArtPW) {
                    SHELL::Meldung(0, 5,
                                   QStringLiteral("Ich kann jetzt kein Pfiffwerkformular laden.") + kCRLF
                                       + QStringLiteral("Du mußt erst das Testformular schließen."),
                                   32, QStringLiteral("Das ist kein Problem, das mache ich doch sofort !"));
                } else {
                    SHELL::Meldung(0, 5,
                                   QStringLiteral("Ich kann jetzt kein Testformular laden.") + kCRLF
                                       + QStringLiteral("Du mußt erst das Pfiffwerkformular schließen."),
                                   32, QStringLiteral("Den Gefallen kann ich dir tun !"));
                }
                return AndereArt;
            }
            if (r.stand == Stand::Fehler) n = r.fehler;
        }

        if (!n) {
            Anwenden(r.daten);
            listenknoepfe(r.daten.Formularart);
            PW::datei().FormularDatei = Pfad;
            PW::datei().FormularStand = DATEISTAND::Von(Pfad, bytes);
            return Geladen;
        }

        // Nothing of the file has reached the tables: report and end (or try again).
        if (Fehlernummer) *Fehlernummer = n;
        SHELL::Systemmeldung(QStringLiteral("Fehler Nummer ") + QString::number(n)
                             + QStringLiteral(" occurred at line 0"));
        switch (n) {
        case FEHLER::DateinameFalsch:
        case FEHLER::DateiNichtGefunden:
            // The system's box with the question icon and OK.
            SHELL::SystemFrage(Meldungstitel, QStringLiteral("Mit dem Dateinamen stimmt etwas nicht !"),
                               PW::Knopfsatz::OK);
            return LadenFehlgeschlagen;
        case FEHLER::GeraetEA:
        case FEHLER::GeraetNichtBereit:
        case FEHLER::LaufwerkNichtBereit:
        case FEHLER::DatentraegerFehler: {
            // The system's box with the exclamation icon, OK and Abbrechen.
            const PW::Antwortcode a = SHELL::SystemWarnung(Meldungstitel,
                                                           QStringLiteral("Laufwerk nicht bereit.") + kCRLF
                                                               + QStringLiteral("Versuche es noch einmal !"),
                                                           PW::Knopfsatz::OKAbbrechen);
            const bool nochmal = a == PW::Antwortcode::OK;
            PW::shell().MeldungsErgebnis = nochmal ? PW::Antwortcode::OK : PW::Antwortcode::Abbrechen;
            if (nochmal) continue;
            return LadenFehlgeschlagen;
        }
        case FEHLER::DateiendeUeberschritten:
        case FEHLER::Typfehler:
            // A short or damaged file. A number out of range (6) is no matter of the file's
            // length: the error reporter's overflow text tells it.
            SHELL::Systemmeldung(QStringLiteral("Dateilänge nicht korrekt oder so ..."));
            return LadenFehlgeschlagen;
        default:
            SHELL::Fehlermeldung(QStringLiteral("DATEI : Laden_Formulardatei"), n);
            return LadenFehlgeschlagen;
        }
    }
}

bool Speichern_Formular(const QString& Formularart, const QString& Pfad)
{
    using namespace FORMULARDATEI;
    if (Pfad.isEmpty()) {
        SHELL::Meldung(0, 0, QStringLiteral("Speichern unter abgebrochen"), 234, QStringLiteral("Machst du später"));
        return false;
    }
    // Only the open form is written: no kind, no file.
    if (!BekannteArt(Formularart)) return false;

    ZEIGER::Sanduhr();
    Formulardaten daten = AusTabellen(Formularart);
    kopfAusEditor(daten);
    const QByteArray bytes = Schreiben(daten);

    bool gesichert = false;
    const bool geschrieben = Schreibversuch(QStringLiteral("DATEI : Speichern_Formular"), [&]() -> FEHLER::Fehler {
        if (!gesichert) {
            ZEIGER::Normal();   // the backup reports itself
            const FEHLER::Fehler f = BackUp_Formular(Pfad);
            ZEIGER::Sanduhr();
            if (f) return f;
            gesichert = true;
        }
        // The file must read back as it was written.
        return SchreibenUndPruefen(Pfad, bytes);
    });
    if (!geschrieben) return false;
    ZEIGER::Normal();
    SHELL::Meldung(0, 7, QStringLiteral("Datei gespeichert unter  [ ") + QFileInfo(Pfad).fileName() + QStringLiteral(" ]"),
                   998, QStringLiteral("Schön"));
    SHELL::EingabeFlag(0);
    TextVorherNehmen();
    PW::datei().FormularDatei = Pfad;
    PW::datei().FormularStand = DATEISTAND::Von(Pfad, bytes);
    // The picker lists the form, and its backup when one was made.
    frmPWformulare::ListeAuffrischen();
    return true;
}

void TextVorherNehmen()
{
    if (auto* f = frmPWFragen::instanz()) f->TextVorherNehmen();
    if (auto* f = frmWFFragen::instanz()) f->TextVorherNehmen();
}

} // namespace DATEI
