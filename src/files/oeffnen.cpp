// Opening forms: the open command with its file dialog, reading a form file into the editor
// of its kind, the recent-file list, and the layout preview of a form file.
#include "core/ablage.h"
#include "core/dateizugriff.h"
#include "core/formulardatei.h"
#include "core/pfadfunktionen.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/formulardatei.h"
#include "files/frmDatei.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace DATEI {

namespace {

const QString kPW = QStringLiteral("PW");
const QString kTest = QStringLiteral("Test");

// The kind a form file holds, when it reads whole; empty otherwise (the reader then says
// what is wrong with it).
QString artDerDatei(const QString& pfad)
{
    QByteArray bytes;
    if (GanzLesen(pfad, bytes, FORMULARDATEI::kMaxDateigroesse)) return {};
    const FORMULARDATEI::Leseergebnis r = FORMULARDATEI::Lesen(bytes);
    if (r.stand != FORMULARDATEI::Stand::Gelesen || !FORMULARDATEI::BekannteArt(r.daten.Formularart)) return {};
    return r.daten.Formularart;
}

// Closes an editor through its window, so that its own close routine runs; false when
// the routine refused (the user chose Abbrechen).
bool editorSchliessen(QWidget* editor)
{
    if (!editor) return true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(editor->parentWidget())) return sub->close();
    return editor->close();
}

// Only one form is open at a time: before a form of the other kind is read, the open one
// is closed through its close routine. A form whose changes the user has already chosen to
// drop is not asked about a second time. A kind without its editor is only the kind the form
// picker lists; the reader decides about the file then.
bool andereArtSchliessen(const QString& neueArt, bool verworfen)
{
    const QString offen = PW::form().FormularTyp;
    if (offen.isEmpty() || neueArt.isEmpty() || offen == neueArt) return true;
    QWidget* editor = nullptr;
    if (offen == kPW) editor = frmPWFragen::instanz();
    else if (offen == kTest) editor = frmWFFragen::instanz();
    if (!editor) return true;
    if (verworfen) SHELL::EingabeFlag(0);
    return editorSchliessen(editor);
}

void hauptText(const char* name, const QString& text)
{
    if (QWidget* w = PFIFFW::Hauptsteuerelement(QLatin1String(name))) setzeSteuerText(w, text);
}

// The recent-file entries of the quiz editor's file menu; the menu shows each path as it
// is (an ampersand is no shortcut mark there).
void dateilisteFuehren(const QString& pfad)
{
    auto* f = frmPWFragen::holen();
    std::array<QString, 4> liste;
    for (int i = 0; i < 4; ++i)
        if (QAction* a = f->mDateiGeoeffnet(i)) liste[i] = a->data().toString();
    if (ABLAGE::DateilisteEintragen(liste, pfad)) {
        for (int i = 0; i < 4; ++i) {
            if (QAction* a = f->mDateiGeoeffnet(i)) {
                a->setData(liste[i]);
                a->setText(QString(liste[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
                a->setVisible(!liste[i].isEmpty());
            }
        }
        auto& E = PW::einst();
        E.Dateiliste1 = liste[0];
        E.Dateiliste2 = liste[1];
        E.Dateiliste3 = liste[2];
        E.Dateiliste4 = liste[3];
    }
    PW::datei().DateiAbbruch = 0;
}

void quizZeigen(const QString& pfad)
{
    auto* f = frmPWFragen::holen();
    f->setWindowTitle(QStringLiteral(" ") + DateinameOhnePfad(pfad));
    PFIFFW::PWModusZeigen();
    PFIFFW::PWKopfZeigen();
    PFIFFW::PWFormularZeigen();
    const auto& F = PW::form();
    for (int k = 1; k <= PW::FELDER; ++k) f->pnlSpezial(k)->setCaption(F.PWSpezial[k]);
    // Layout by the form's counts from the fully shown board, then count and draw.
    PFIFFW::BrettEinteilen();
    if (QMdiSubWindow* sub = f->unterfenster()) {
        sub->show();
        frmMDI::nachVorne(sub);
    }
}

void testZeigen(const QString& pfad)
{
    const QString name = DateinameOhnePfad(pfad);
    auto* f = frmWFFragen::holen();
    f->setWindowTitle(QStringLiteral(" Test : ") + name);
    f->pnlTest->setCaption(QStringLiteral(" ") + name);
    const auto& F = PW::form();
    f->pnlTitel->setCaption(F.WFTitelGeladen);
    f->pnlFach->setCaption(F.WFFachGeladen);
    f->lblGruppe->setText(F.WFGruppeGeladen);
    PFIFFW::TestModusZeigen();
    PFIFFW::WFFragenZeigen();
    PFIFFW::WFAntwortenZeigen();
    PFIFFW::WFPunkteZeigen();
    PFIFFW::WFFelderFaerben();
    const QString t = QString::number(PW::form().WFGesamtpunkte);
    f->pnlPunktkontrolle->setCaption(QStringLiteral(" Gesamtpunkte : ") + t);
    hauptText("pnlWFPun", t);
    f->pnlGesamtpunkte->setCaption(QStringLiteral(" Punkte :           / ") + t);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget())) {
        sub->show();
        frmMDI::nachVorne(sub);
    }
}

// The load itself; *fehler receives the reader's error number of a failed read.
bool laden(const QString& pfad, bool verworfen, int* fehler)
{
    if (fehler) *fehler = 0;
    if (pfad.isEmpty()) {
        SHELL::Meldung(0, 7, QStringLiteral("Keine Datei ausgewählt !"), 4, QStringLiteral("Nicht doch"));
        return false;
    }
    if (!andereArtSchliessen(artDerDatei(pfad), verworfen)) return false;

    ZEIGER::Sanduhr();
    int n = 0;
    const LadeErgebnis r = Laden_Formulardatei(pfad, &n);
    ZEIGER::Normal();
    switch (r) {
    case KeinPfiffwerk:
        SHELL::Meldung(0, 4, QStringLiteral("Evtl. keine Pfiffwerk-Datei !"), 3, QStringLiteral("Grrr"));
        return false;
    case AndereArt:
        return false;   // the reader has told the user
    case LadenFehlgeschlagen:
        if (fehler) *fehler = n;
        return false;   // the reader has told the user; nothing of the file was taken
    case Geladen:
        break;
    }

    auto& D = PW::datei();
    D.LadeDatei = pfad;
    const QString art = PW::form().FormularTyp;
    if (art == kPW) {
        dateilisteFuehren(pfad);
        quizZeigen(pfad);
        PW::shell().FormularGeaendert = 0;
    } else if (art == kTest) {
        testZeigen(pfad);
        PW::shell().FormularGeaendert = 0;
    }
    SHELL::EingabeFlag(0);
    TextVorherNehmen();
    return true;
}

// The save question for a changed form. False when the caller must stop; *verworfen tells
// whether the user chose to drop the changes.
bool nachfragen(bool* verworfen)
{
    *verworfen = false;
    if (PW::shell().FormularGeaendert != 1) return true;
    if (Speichern_Nachfragen() == PW::Nachfrage::Abbruch) return false;
    *verworfen = PW::shell().FormularGeaendert == 1;
    return true;
}

} // namespace

void Oeffnen_Formular(int)
{
    bool verworfen = false;
    if (!nachfragen(&verworfen)) return;
    for (;;) {
        const DateiAntwort antwort = DateiDialog(Dateianfrage::FormularOeffnen);
        int fehler = 0;
        laden(antwort.abgebrochen ? QString() : antwort.pfad, verworfen, &fehler);
        // A name that turned out to be unusable: choose again.
        if (fehler != FEHLER::DateinameFalsch && fehler != FEHLER::DateiNichtGefunden) return;
    }
}

bool Laden_Formular(const QString& Pfad) { return laden(Pfad, false, nullptr); }

bool Oeffnen_Formulardatei(const QString& Pfad)
{
    bool verworfen = false;
    if (!nachfragen(&verworfen)) return false;
    return laden(Pfad, verworfen, nullptr);
}

DATEIAUSWAHL::Vorschau Oeffnen_Vorschau(const QString& Pfad)
{
    const auto& F = PW::form();
    const DATEIAUSWAHL::Vorschau vorher{F.FormularTyp, F.FragenGesamt, F.FragenProWissen, F.AnzahlWissen};
    if (Pfad.isEmpty()) return vorher;
    PW::datei().LadeDatei = Pfad;
    SHELL::Hilfezeile(ABLAGE::VorschauHilfe(Pfad));
    ZEIGER::Sanduhr();
    QByteArray bytes;
    const FEHLER::Fehler f = GanzLesen(Pfad, bytes, FORMULARDATEI::kMaxDateigroesse);
    ZEIGER::Normal();
    if (f) {
        // One report, and the preview ends: nothing was read.
        if (f.nummer != FEHLER::KeinSpeicher) SHELL::Fehlermeldung(QStringLiteral("DATEI : Oeffnen_Vorschau"), f);
        return vorher;
    }
    // Read into values of its own: the open form's kind and counts stay as they are.
    return DATEIAUSWAHL::VorschauLesen(bytes, vorher);
}

} // namespace DATEI
