#pragma once
// The program's look and language, set once at start-up before the first window opens:
// the faces its windows and prints name, the user-interface face and size, and Qt's own
// texts in German.
#include <QString>
#include <QStringList>

namespace OBERFLAECHE {

// A face name that the windows or the prints ask for, and the installed faces that stand
// in for it where the system lacks it, best first. The stand-ins have the metrics of the
// faces the fixed layouts were made for (or are narrower), and none of them is a serif face.
struct Schriftersatz {
    QString name;
    QStringList ersatz;
};
const QList<Schriftersatz>& Schriftersaetze();

// The face and size of every window's text.
QString Oberflaechenschrift();
constexpr double OberflaechenPunkte = 8.0;

// Maps the names above to their stand-ins and makes the user-interface face the
// application's font. Needs the application object.
void SchriftenEinrichten();

// Loads Qt's German texts (dialogs, context menus) and makes German the default locale.
// False when the translations are not installed; the program then runs with Qt's English.
bool UebersetzungLaden();

// Puts the program's style over the platform's: it looks exactly like it, but hands out
// Qt's standard icons (the menu bar's overflow arrow, a child window's system menu) only
// when one is first drawn. Qt reads them from picture files, and the first read loads every
// picture-format module installed, which the start of the program need not wait for.
// Needs the application object.
void StilEinrichten();

// All of the above.
void Einrichten();

} // namespace OBERFLAECHE
