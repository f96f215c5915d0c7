#pragma once
// What the menus of the two editors share: menus and items named like the program's
// controls, and the file menu, whose commands are the same for both kinds of form.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace EDITORMENUE {

// A menu of `eltern`; the menu and its entry in a menu bar both carry `name`.
QMenu* Menue(QWidget* eltern, const QString& name, const QString& titel);
// A menu that is also an item of the menu `eltern`.
QMenu* Untermenue(QMenu* eltern, const QString& name, const QString& titel);
// An item of a menu: "-" makes a separator; the handler, when given, runs when it is chosen.
QAction* Punkt(QMenu* m, const QString& name, const QString& titel, const QKeySequence& taste = {},
               const std::function<void()>& handler = {});
// A menu, submenu or item by its name, or nullptr.
QAction* Suchen(const QList<QMenu*>& menus, const QString& name);

// ---- The file menu -------------------------------------------------------------------------
// The file menu "&Datei" of the quiz editor (Quiz) or the test editor: the items, named
// "mDateiPW(n)" or "mDateiWF(n)", each calling `klick` with its number n; then four hidden
// items "mDateiGeoeffnet(0..3)" for the files opened last, handed back in `geoeffnet` when
// it is given. The quiz form's menu has the empty print and the printer set-up besides.
QMenu* Dateimenue(QWidget* editor, bool Quiz, const std::function<void(int)>& klick,
                  std::array<QAction*, 4>* geoeffnet = nullptr);
// Carries out the command of item `nr` of that menu: a new form of the editor's kind, open,
// save or save as (the editor collected into the tables first), print, the empty print,
// the printer set-up, or the program end. A separator or an unknown number does nothing.
void DateiBefehl(int nr, bool Quiz);

} // namespace EDITORMENUE
