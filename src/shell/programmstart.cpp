#include "shell/programmstart.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/oberflaeche.h"
#include "shell/frmStart.h"
#include "shell/meldungen.h"
#include "shell/tray.h"
#include <QApplication>
#include <QIcon>

namespace PROGRAMMSTART {

void VorDerAnwendung()
{
    // The menus stay in the window on every desktop, as on the program's home platform;
    // this also spares the start the search for a desktop-wide menu service.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void Einrichten()
{
    QApplication::setApplicationName(QStringLiteral("Pfiffwerk"));
    // Faces that fit the fixed-size windows, and Qt's own texts in German.
    OBERFLAECHE::Einrichten();
    // Every window, the editors inside the main window too, carries the program's own sign.
    QApplication::setWindowIcon(QIcon(TRAY::Bild()));
    PW::shell().ProgrammPfad = PW::Programmordner();
}

namespace {

// The question when the lock file names a copy on another computer: its name and since
// when. A name longer than the text's line is cut, so that the question stays readable.
QString FremdeSperreText(const PW::Programmsperre& sperre)
{
    QString rechner = sperre.fremderRechner();
    if (rechner.size() > 40) rechner = rechner.left(39) + QChar(0x2026);
    const QDateTime seit = sperre.fremdSeit();
    return QStringLiteral("Pfiffwerk läuft schon auf dem Computer [ ") + rechner + QStringLiteral(" ],\r\n")
        + QStringLiteral("seit dem ") + seit.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" um ")
        + seit.toString(QStringLiteral("hh:mm")) + QStringLiteral(" Uhr.\r\n")
        + QStringLiteral("Wenn es dort nicht mehr läuft, kann ich hier starten.\r\n")
        + QStringLiteral("Soll ich trotzdem starten ?");
}

} // namespace

std::unique_ptr<PW::Programmsperre> Sperren()
{
    auto sperre = std::make_unique<PW::Programmsperre>(PW::shell().ProgrammPfad);
    if (sperre->fremd()) {
        // That copy cannot be asked whether it still runs; the user knows. Ja takes the
        // folder over, Nein (and the close box) ends this start.
        if (SHELL::Nachricht(7, QStringLiteral("Pfiffwerk auf einem anderen Computer ?"), FremdeSperreText(*sperre),
                             PW::Knopfsatz::JaNein, 2)
            != PW::Antwortcode::Ja)
            return nullptr;
        sperre->uebernehmen();
    }
    if (!sperre->belegt()) return sperre;
    SHELL::Meldung(0, 3, QStringLiteral("Pfiffwerk läuft schon.\r\nBitte im offenen Fenster weiterarbeiten."), 2,
                   QStringLiteral("Ach ja, das hatte ich vergessen"));
    return nullptr;
}

int Programmlauf(int& argc, char** argv)
{
    VorDerAnwendung();
    QApplication app(argc, argv);
    Einrichten();
    // One copy per program folder: a second start says so and ends here. The lock is held
    // until the event loop has ended.
    const auto sperre = Sperren();
    if (!sperre) return 1;
    // The start window leads on to the main window when its button is pressed.
    (new frmStart())->show();
    return app.exec();
}

} // namespace PROGRAMMSTART
