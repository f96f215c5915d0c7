#pragma once
// Putting the main window away into the system tray and back.
#include <QMainWindow>
#include <QMdiArea>
#include <optional>

namespace TRAY {

// Watches the empty background of the frame's client area: a double click there sends the
// window to the tray (child windows, tool bars and the status strip do not).
void Einrichten(QMainWindow* hauptfenster, QMdiArea* flaeche);

// Hides the main window and shows the tray icon with the tip " Pfiffwerk! ". Without a
// system tray the window stays visible: there would be no way back to it.
void AbInDenTray();
// Removes the icon; does nothing when none is shown.
void Entfernen();
// The icon's left button: shows the main window again and removes the icon.
void IconGeklickt();

bool ImTray();
QString TipText();

// Tests: pretend a tray is (or is not) available; nullopt asks the system again.
void setzeVerfuegbarFuerTests(std::optional<bool> verfuegbar);

} // namespace TRAY
