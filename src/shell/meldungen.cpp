#include "shell/meldungen.h"
#include "core/fehlertexte.h"
#include "core/zustand.h"
#include "shell/dialogschicht.h"
#include "shell/frmInput.h"
#include "shell/frmMeldung.h"
#include "shell/frmNachricht.h"
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace SHELL {

namespace {

QString Programmtitel()
{
    return QStringLiteral("Pfiffwerk");
}

QWidget* aktivesFenster()
{
    QWidget* w = QApplication::activeWindow();
    return w ? w->window() : nullptr;
}

// The system's own message box: the text, the program's title, above the window that asked.
int Systembox(const QString& Text, bool mitAbbrechen)
{
    QMessageBox box(QMessageBox::NoIcon, Programmtitel(), Anzeigetext(Text), QMessageBox::NoButton, aktivesFenster());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setTextFormat(Qt::PlainText);
    auto* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* abbrechen = nullptr;
    if (mitAbbrechen) abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(mitAbbrechen ? static_cast<QAbstractButton*>(abbrechen) : ok);
    box.exec();
    return box.clickedButton() == ok || !mitAbbrechen ? 1 : 2;
}

} // namespace

void Meldung(int, int Bild, const QString& Text, const QString& Nr, const QString& Knopf)
{
    auto& s = PW::shell();
    s.MeldungNr = Nr;
    s.MeldungBild = Bild;
    s.MeldungText = Text;
    s.MeldungKnopf = Knopf;
    DIALOG::Gezeigt g{DIALOG::Art::Meldung, Bild, QString(), Text, Nr, 0, Knopf, QString()};
    if (DIALOG::vorbei(g)) return;
    QPointer<frmMeldung> f = frmMeldung::erstellen(Text, Knopf);
    f->exec();
    delete f.data();
}

int Nachricht(int Symbol, const QString& Titel, const QString& Text, int Knoepfe, const QString& Nr)
{
    auto& s = PW::shell();
    s.MeldungsSymbol = Symbol;
    s.NachrichtKnoepfe = Knoepfe;
    s.MeldungNr = Nr;
    DIALOG::Gezeigt g{DIALOG::Art::Nachricht, Symbol, Titel, Text, Nr, Knoepfe, QString(), QString()};
    if (auto a = DIALOG::vorbei(g)) {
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
    DIALOG::Gezeigt g{DIALOG::Art::Eingabe, Symbol, Titel, Text, Nr, 0, QString(), Vorgabe};
    if (auto a = DIALOG::vorbei(g)) {
        s.EingabeText = a->ergebnis == 1 ? a->text : Vorgabe;
        return s.EingabeText;
    }
    frmInput* f = frmInput::holen();
    if (f->isVisible()) return s.EingabeText;   // one request at a time
    f->vorbereiten(Symbol, Titel, Text, Vorgabe);
    return f->fragen();
}

void Systemmeldung(const QString& Text)
{
    DIALOG::Gezeigt g{DIALOG::Art::System, 0, Programmtitel(), Text, QString(), 0, QString(), QString()};
    if (DIALOG::vorbei(g)) return;
    Systembox(Text, false);
}

int SystemmeldungOkAbbrechen(const QString& Text)
{
    DIALOG::Gezeigt g{DIALOG::Art::System, 0, Programmtitel(), Text, QString(), 3, QString(), QString()};
    if (auto a = DIALOG::vorbei(g)) return a->ergebnis;
    return Systembox(Text, true);
}

void Fehlermeldung(const QString& Ort, int Fehlernummer, const QString& Beschreibung)
{
    const auto t = FEHLER::Fehlermeldungstext(Ort, Fehlernummer, Beschreibung);
    Meldung(0, 1, t.text, 1, t.knopf);
}

void Fehlermeldung(const QString& Ort, const FEHLER::Fehler& Fehler)
{
    Fehlermeldung(Ort, Fehler.nummer, Fehler.text);
}

void InfoProgrammierer()
{
    Nachricht(4, QStringLiteral("Programm-Design und Computer-Umsetzung"),
              QStringLiteral("Programmierung: Gruppenleitung Pfiffwerk\r\n"
                             "Pfiffwerk-Team der RUVA-Jugendgruppen\r\n"
                             "E-Mail: pfiffwerk@example.org\r\n"
                             "Homepage: https://pfiffwerk.example.org/"),
              0, 1001);
}

void InfoInitiator()
{
    Nachricht(5, QStringLiteral("Aufbau der Pfiffwerk!-Datenbank"),
              QStringLiteral("Idee und Fragensammlung: ehemalige Gruppenleitung Pfiffwerk\r\n"
                             "Pfiffwerk-Team der RUVA-Jugendgruppen\r\n"
                             "E-Mail: pfiffwerk@example.org"),
              0, 1001);
}

} // namespace SHELL
