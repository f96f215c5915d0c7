#pragma once
// Putting the main window away into the system tray and back.
#include <QMainWindow>
#include <QMdiArea>
#include <QSystemTrayIcon>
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
// A notification of the icon: the left button as IconGeklickt, the right button only
// brings the program forward, anything else does nothing.
void IconAktiviert(QSystemTrayIcon::ActivationReason grund);

// The tray icon's picture (16 x 16), which the main window's picSystray carries.
QPixmap Bild();
// The icon shown in the tray (empty while none is shown).
QIcon Icon();

bool ImTray();
QString TipText();

// Tests: pretend a tray is (or is not) available; nullopt asks the system again.
void setzeVerfuegbarFuerTests(std::optional<bool> verfuegbar);

} // namespace TRAY
