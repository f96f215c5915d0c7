// Provisional windows: plain message boxes until the program's own windows stand.
#include "shell/meldungen.h"
#include "core/fehler.h"
#include "core/zustand.h"
#include "shell/dialogschicht.h"
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace SHELL {

static const QString kTitel = QStringLiteral("Pfiffwerk");

void Meldung(int, int Bild, const QString& Text, const QString& Nr, const QString& Knopf)
{
    auto& s = PW::shell();
    s.MeldungNr = Nr;
    s.MeldungBild = Bild;
    s.MeldungText = Text;
    s.MeldungKnopf = Knopf;
    DIALOG::Gezeigt g{DIALOG::Art::Meldung, Bild, QString(), Text, Nr, 0, Knopf, QString()};
    if (DIALOG::vorbei(g)) return;
    QMessageBox box(QMessageBox::Information, kTitel, Text, QMessageBox::NoButton, QApplication::activeWindow());
    box.addButton(Knopf, QMessageBox::AcceptRole);
    box.exec();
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
    QMessageBox::StandardButtons b;
    switch (Knoepfe) {
    case 1: b = QMessageBox::Yes | QMessageBox::No; break;
    case 2: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case 3: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case 4: b = QMessageBox::Yes | QMessageBox::Cancel; break;
    default: b = QMessageBox::Ok; break;
    }
    const auto r = QMessageBox::question(QApplication::activeWindow(), QLatin1Char(' ') + Titel, Text, b);
    int e = 2;
    if (r == QMessageBox::Ok) e = 1;
    else if (r == QMessageBox::Yes) e = 6;
    else if (r == QMessageBox::No) e = 7;
    else if (Knoepfe == 1) e = 7;
    s.MeldungsErgebnis = e;
    return e;
}

QString EingabeZeigen(int Symbol, const QString& Titel, const QString& Text, const QString& Vorgabe, const QString& Nr)
{
    auto& s = PW::shell();
    s.EingabeVorgabe = Vorgabe;
    DIALOG::Gezeigt g{DIALOG::Art::Eingabe, Symbol, Titel, Text, Nr, 0, QString(), Vorgabe};
    if (auto a = DIALOG::vorbei(g)) {
        s.EingabeText = a->ergebnis == 1 ? a->text : Vorgabe;
        return s.EingabeText;
    }
    bool ok = false;
    const QString t = QInputDialog::getText(QApplication::activeWindow(), Titel, Text, QLineEdit::Normal, Vorgabe, &ok);
    s.EingabeText = ok ? t : Vorgabe;
    return s.EingabeText;
}

void Systemmeldung(const QString& Text)
{
    DIALOG::Gezeigt g{DIALOG::Art::System, 0, kTitel, Text, QString(), 0, QString(), QString()};
    if (DIALOG::vorbei(g)) return;
    QMessageBox::information(QApplication::activeWindow(), kTitel, Text);
}

int SystemmeldungOkAbbrechen(const QString& Text)
{
    DIALOG::Gezeigt g{DIALOG::Art::System, 0, kTitel, Text, QString(), 3, QString(), QString()};
    if (auto a = DIALOG::vorbei(g)) return a->ergebnis;
    return QMessageBox::information(QApplication::activeWindow(), kTitel, Text,
                                    QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok ? 1 : 2;
}

void Fehlermeldung(const QString& Ort, int Fehlernummer, const QString& Beschreibung)
{
    const QString b = Beschreibung.isEmpty() ? FEHLER::Beschreibung(Fehlernummer) : Beschreibung;
    Meldung(0, 1, Ort + QStringLiteral(" :\r\n ") + QString::number(Fehlernummer) + QStringLiteral(" : ") + b, 1,
            QStringLiteral("Grrr.. *~§§°"));
}

void InfoProgrammierer() {}
void InfoInitiator() {}

} // namespace SHELL
