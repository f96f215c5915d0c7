#pragma once
// The question bank below the program folder, read only. Every reader reads its whole file
// first and changes its list only when the file was complete: a missing, short or damaged
// file leaves the list as it was. Nothing is cached; every call reads its file again.
#include "core/fragenbank.h"
#include <QString>

namespace DATEI {

// The area list "\WISSEN\WISSEN.TXT" into Wissensliste(1..20). A missing or short file
// changes nothing and says nothing.
void Laden_Wissen();

// The index file of the area named Thema into Unterthemenliste(1..20). An area that is not
// in the bank, a missing folder or index file, or fewer than 21 items change nothing and
// are reported with a notice.
void Laden_Unterthemen(const QString& Thema);

// The records of the sub-topic Unterthema of the area Thema, appended to `ziel`. False when
// no loader knows the area (nothing is read, nothing is said). A caption the area does not
// know, a missing folder or file, or a file that cannot be read are reported with a notice
// and append nothing; a file that ends inside a record appends what it holds.
bool Laden_Unterthema(const QString& Thema, const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);

// The loaders of the sixteen areas, one per row of the area table.
void Laden_Unterthema_AZ(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Aktuell(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_AT(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Aufgaben(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Ereignis(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Geschichte(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_WF(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Land(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Leute(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Natur(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_NT(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Pflanzen(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Sport(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Sprueche(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Technik(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);
void Laden_Unterthema_Tiere(const QString& Unterthema, FRAGENBANK::Fragenlisten& ziel);

// A path below the bank's folder "\WISSEN", one name per element. Each name is taken as it
// stands when it exists, else the entry of its folder whose name differs only in case; a
// name found neither way stays as given.
QString BankPfad(const QStringList& namen);

// Reads a bank file whole (false when it is missing or unreadable).
bool BankdateiLesen(const QString& pfad, QByteArray& bytes);

} // namespace DATEI
