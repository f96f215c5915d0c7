/*
 * Sends every notice, question, input request and system box through DIALOG::vorbei first, and
 * builds a window only when that call returns no answer. Meldung, Nachricht and EingabeZeigen also
 * leave their inputs and answers in the shared PW::shell() state, so callers can read them there.
 * Notices use a frmMeldung made for each call, and questions use the shared frmNachricht, or a
 * fresh one when that is busy. Input uses the shared frmInput, and the system boxes are
 * QMessageBoxes built here. Error reports and the credits notices are thin wrappers over Meldung
 * and Nachricht.
 */
#include "shell/meldungen.h"
#include "core/fehlertexte.h"
#include "core/zustand.h"
#include "shell/dialogschicht.h"
#include "shell/frmInput.h"
#include "shell/frmMeldung.h"
#include "shell/frmNachricht.h"
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace SHELL {

using PW::Antwortcode;
using PW::Knopfsatz;

namespace {

QString Programmtitel()
{
    return QStringLiteral("Pfiffwerk");
}

QWidget* aktivesFenster()
{
    // The top-level window of whatever widget is active, or nullptr when the application has none;
    // then the box has no parent.
    QWidget* w = QApplication::activeWindow();
    return w ? w->window() : nullptr;
}

// The box sizes itself to its text and buttons only, so that a short text cut its title
// ("*** Dateifehler ***") in the window manager's title bar; it is made wide enough for the
// title in a title bar's bold face, beside the room the bar's icon and buttons take.
void TitelPlatzLassen(QMessageBox& box, const QString& Titel)
{
    // Works only with the grid layout QMessageBox uses; with any other layout, or with an empty
    // title, nothing is added.
    auto* raster = qobject_cast<QGridLayout*>(box.layout());
    if (!raster || Titel.isEmpty()) return;
    QFont f = box.font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    // Example: a title measuring 150 pixels in the enlarged bold face gives a 260-pixel spacer
    // across every column of a new bottom row, which sets the box's minimum width.
    const int breite = QFontMetrics(f).horizontalAdvance(Titel) + 110;
    raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), raster->rowCount(), 0, 1,
                    raster->columnCount());
}

// The system's own message box above the window that asked: the text, a title (the
// program's unless given), and OK alone, OK and Abbrechen, or Wiederholen and Abbrechen.
Antwortcode Systembox(const QString& Titel, const QString& Text, Knopfsatz Knoepfe,
                      QMessageBox::Icon Symbol = QMessageBox::NoIcon)
{
    QMessageBox box(Symbol, Titel, Anzeigetext(Text), QMessageBox::NoButton, aktivesFenster());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setTextFormat(Qt::PlainText);
    QPushButton* erster = nullptr;
    QPushButton* abbrechen = nullptr;
    if (Knoepfe == Knopfsatz::WiederholenAbbrechen) {
        erster = box.addButton(QStringLiteral("&Wiederholen"), QMessageBox::AcceptRole);
    } else {
        erster = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    // Every layout except OK alone gets an Abbrechen button.
    if (Knoepfe != Knopfsatz::OK) abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(erster);
    box.setEscapeButton(abbrechen ? static_cast<QAbstractButton*>(abbrechen) : erster);
    TitelPlatzLassen(box, Titel);
    box.exec();
    // When Abbrechen is present, any outcome other than the first button counts as Abbrechen.
    // Otherwise the answer follows from the layout: Wiederholen for WiederholenAbbrechen, OK for
    // the rest.
    if (abbrechen && box.clickedButton() != erster) return Antwortcode::Abbrechen;
    return Knoepfe == Knopfsatz::WiederholenAbbrechen ? Antwortcode::Wiederholen : Antwortcode::OK;
}

Antwortcode Systemfenster(const QString& Titel, const QString& Text, Knopfsatz Knoepfe,
                          QMessageBox::Icon Symbol = QMessageBox::NoIcon)
{
    DIALOG::Gezeigt g{DIALOG::Art::System, int(Symbol), Titel, Text, QString(), Knoepfe, QString(), QString()};
    // When DIALOG::vorbei supplies an answer, no box is shown. For the OK-only layout the result
    // is OK whatever vorbei reported.
    if (auto a = DIALOG::vorbei(g)) return Knoepfe == Knopfsatz::OK ? Antwortcode::OK : a->ergebnis;
    return Systembox(Titel, Text, Knoepfe, Symbol);
}

} // namespace

void Meldung(int, int Bild, const QString& Text, const QString& Nr, const QString& Knopf)
{
    auto& s = PW::shell();
    // The notice's values are stored before anything else, so they are in place even when vorbei
    // ends the call.
    s.MeldungNr = Nr;
    s.MeldungBild = Bild;
    s.MeldungText = Text;
    s.MeldungKnopf = Knopf;
    DIALOG::Gezeigt g{DIALOG::Art::Meldung, Bild, QString(), Text, Nr, {}, Knopf, QString()};
    if (DIALOG::vorbei(g)) return;
    // The QPointer turns null if the notice deletes itself during exec, and deleting nullptr then
    // does nothing.
    QPointer<frmMeldung> f = frmMeldung::erstellen(Text, Knopf);
    f->exec();
    delete f.data();
}

Antwortcode Nachricht(int Symbol, const QString& Titel, const QString& Text, Knopfsatz Knoepfe, const QString& Nr)
{
    auto& s = PW::shell();
    s.MeldungsSymbol = Symbol;
    s.NachrichtKnoepfe = Knoepfe;
    s.MeldungNr = Nr;
    DIALOG::Gezeigt g{DIALOG::Art::Nachricht, Symbol, Titel, Text, Nr, Knoepfe, QString(), QString()};
    if (auto a = DIALOG::vorbei(g)) {
        // An answer from vorbei is recorded in MeldungsErgebnis here; for a window that is shown,
        // fragen returns MeldungsErgebnis.
        s.MeldungsErgebnis = a->ergebnis;
        return a->ergebnis;
    }
    frmNachricht* f = frmNachricht::holen();
    std::unique_ptr<frmNachricht> eigenes;
    if (f->isVisible()) {
        // A question while another is still open gets a window of its own.
        eigenes = std::make_unique<frmNachricht>();
        f = eigenes.get();
    }
    f->vorbereiten(Symbol, Titel, Text, Knoepfe);
    return f->fragen();
}

QString EingabeZeigen(int Symbol, const QString& Titel, const QString& Text, const QString& Vorgabe, const QString& Nr)
{
    auto& s = PW::shell();
    // Whatever ends this request early, the caller never reads an earlier request's text.
    s.EingabeText = Vorgabe;
    s.EingabeVorgabe = Vorgabe;
    s.MeldungsSymbol = Symbol;
    DIALOG::Gezeigt g{DIALOG::Art::Eingabe, Symbol, Titel, Text, Nr, {}, QString(), Vorgabe};
    if (auto a = DIALOG::vorbei(g)) {
        // Only an OK answer from vorbei takes its text; any other answer yields Vorgabe.
        s.EingabeText = a->ergebnis == Antwortcode::OK ? a->text : Vorgabe;
        return s.EingabeText;
    }
    frmInput* f = frmInput::holen();
    // While the shared input window is open, a second request returns Vorgabe at once, because
    // EingabeText was set to it above.
    if (f->isVisible()) return s.EingabeText;   // one request at a time
    f->vorbereiten(Symbol, Titel, Text, Vorgabe);
    return f->fragen();
}

void Systemmeldung(const QString& Text) { Systemfenster(Programmtitel(), Text, Knopfsatz::OK); }

void Systemmeldung(const QString& Text, const QString& Titel) { Systemfenster(Titel, Text, Knopfsatz::OK); }

Antwortcode SystemmeldungOkAbbrechen(const QString& Text)
{
    return Systemfenster(Programmtitel(), Text, Knopfsatz::OKAbbrechen);
}

Antwortcode SystemWarnung(const QString& Titel, const QString& Text, Knopfsatz Knoepfe)
{
    return Systemfenster(Titel, Text, Knoepfe, QMessageBox::Warning);
}

Antwortcode SystemFrage(const QString& Titel, const QString& Text, Knopfsatz Knoepfe)
{
    return Systemfenster(Titel, Text, Knoepfe, QMessageBox::Question);
}

void Fehlermeldung(const QString& Ort, int Fehlernummer, const QString& Beschreibung)
{
    const auto t = FEHLER::Fehlermeldungstext(Ort, Fehlernummer, Beschreibung);
    // Picture 1 and number 1 mark every run-time error notice, whichever overload is used.
    Meldung(0, 1, t.text, 1, t.knopf);
}

void Fehlermeldung(const QString& Ort, const FEHLER::Fehler& Fehler)
{
    const auto t = FEHLER::Fehlermeldungstext(Ort, Fehler);
    Meldung(0, 1, t.text, 1, t.knopf);
}

void InfoProgrammierer()
{
    // Asked through Nachricht, so its answer lands in MeldungsErgebnis as it does for any
    // question.
    Nachricht(4, QStringLiteral("Programm-Design und Computer-Umsetzung"),
              QStringLiteral("Programmierung: Gruppenleitung Pfiffwerk\r\n"
                             "Pfiffwerk-Team der RUVA-Jugendgruppen\r\n"
                             "E-Mail: pfiffwerk@example.org\r\n"
                             "Homepage: https://pfiffwerk.example.org/"),
              Knopfsatz::OK, 1001);
}

void InfoInitiator()
{
    Nachricht(5, QStringLiteral("Aufbau der Pfiffwerk!-Datenbank"),
              QStringLiteral("Idee und Fragensammlung: ehemalige Gruppenleitung Pfiffwerk\r\n"
                             "Pfiffwerk-Team der RUVA-Jugendgruppen\r\n"
                             "E-Mail: pfiffwerk@example.org"),
              Knopfsatz::OK, 1001);
}

} // namespace SHELL
