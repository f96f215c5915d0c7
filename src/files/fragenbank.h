#pragma once
// The question bank below the program folder, read only. The name lists are read as far as
// their files go; the entries after the last one read are emptied, so that a list never
// shows what an earlier read left in it. A file that is no text file is refused with a
// notice naming it. Nothing is cached; every call reads its file again.
#include "core/fehler.h"
#include "core/fragenbank.h"
#include <QString>
#include <array>

namespace DATEI {

// The area list "\WISSEN\WISSEN.TXT" into Wissensliste(1..20). A short file gives the names
// it holds and says nothing; a missing or unreadable file, or one without any area, empties
// the list and is reported with a notice.
void Laden_Wissen();

// The index file of the area named Thema into Unterthemenliste(1..20), as far as it goes. An
// area that is not in the bank, a missing folder or index file, fewer than 21 items or a
// damaged item are reported with a notice.
void Laden_Unterthemen(const QString& Thema);

// The records of the sub-topic Unterthema of the area Thema, appended to `ziel`; one loader
// serves all sixteen areas, each known by its row of the area table. False when the table
// has no such area (nothing is read, nothing is said). A caption the area does not
// know, a missing folder or file, or a file that cannot be read are reported with a notice
// and append nothing; a file that ends inside a record appends what it holds.
bool Laden_Unterthema(const QString& Thema, const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);


// A path below the bank's folder "\WISSEN", one name per element. Each name is taken as it
// stands when it exists, else the entry of its folder whose name differs only in case; a
// name found neither way stays as given.
QString BankPfad(const QStringList& namen);

// Reads a bank file whole; KeineTextdatei (its text names the file) for bytes that are no text.
FEHLER::Fehler BankdateiLesen(const QString& pfad, QByteArray& bytes);

// Names 1.. of a list of 20 from `namen`; every entry after them is emptied.
void NamenSetzen(std::array<QString, 21>& liste, const QStringList& namen);

} // namespace DATEI
