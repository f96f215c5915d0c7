#pragma once
// Decisions of the file dialog that need no window: the drive-button grid, captions,
// patterns, the composed answer, the checks on names the user types, and the small path
// and text helpers the dialog shows its results with.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace DATEIAUSWAHL {

// ---- Drive buttons ------------------------------------------------------------------------
struct Knopfraster {
    int abstand = 45;      // gap between two buttons, twips
    int breite = 0;        // width of every button, twips (a whole multiple of 15)
    bool normalSchrift = false;   // true: the buttons' font is set to not bold
};
// Gap and width of n drive buttons in a frame of the given width (twips).
Knopfraster LaufwerkKnopfRaster(int n, int rahmenBreite);
// Caption of a drive button from the drive's short label when n drives are shown.
QString LaufwerkBeschriftung(const QString& kurz, int n);

// Which mounted volumes count as drives on a system without drive letters: the root, and
// real file systems mounted for removable media (below /media, /run/media or /mnt).
// Pseudo and system file systems are never drives.
bool LaufwerkZulassen(const QString& wurzel, const QByteArray& dateisystem);
// Short label for a volume: "/" for the root, "~" for the home folder, else the last part
// of the mount point (at most 8 characters).
QString LaufwerkKurzname(const QString& wurzel, const QString& heim);

// ---- Patterns, counts, answer ---------------------------------------------------------------
// The text between the first "(" and the first ")" of a file-type entry; empty when the
// entry holds no such pair.
QString MusterAusEintrag(const QString& eintrag);
// Name filters for a pattern ("*.PWK", "*.txt;*.bak", "*.*"). "*.*" stands for every file,
// with or without an extension.
QStringList NamensFilter(const QString& muster);
// The names that match a pattern, in their order; matched as a folder listing with the
// pattern's name filters matches them (wildcards, without regard to case).
QStringList NachMuster(const QStringList& namen, const QString& muster);
// " n Datei(en) "
QString AnzahlText(int n);
// A folder, one separator unless the folder already ends with one, and a name.
QString PfadVerbinden(const QString& ordner, const QString& name);

// ---- Names the user types --------------------------------------------------------------------
// A plain name of one file or folder: not empty or blank only, not "." or "..", no folder
// separator, none of the characters < > : " | ? * or control characters, and no name that
// Windows reserves for devices (CON, NUL, COM1, ...).
bool NameZulaessig(const QString& name);
// Why a name that is not empty is no plain name, as the help line tells it (the first
// character that is not allowed, say); empty when the name is allowed, and for an empty
// name, which is where every request starts.
QString NameHinweis(const QString& name);
// The same for a name a save gives a file in a folder whose file system allows at most
// `grenze` bytes in a name: also too long a name is refused, counted as the system counts
// it, in bytes of its encoded form with the extension `endung` that the save adds unless the
// name ends in it already (an empty `endung` adds none).
QString NameHinweis(const QString& name, const QString& endung, int grenze);
bool NameZulaessig(const QString& name, const QString& endung, int grenze);
// The rules the copy command checks a new name against, in the order its messages come.
enum class Namensfehler { Leerzeichen, Punkt, Laenge, Zeichen };
QList<Namensfehler> KopierNamePruefen(const QString& name);

// ---- Preview of a form file -------------------------------------------------------------------
struct Vorschau {
    QString typ;
    int gesamt = 0;
    int proWissen = 0;
    int wissen = 0;
};
// The values of the last "[PWINI]" section of a form file's bytes; `vorher` when there is
// none, or when the form file reader refuses the bytes (damaged, or no form file).
Vorschau VorschauLesen(const QByteArray& daten, const Vorschau& vorher);

} // namespace DATEIAUSWAHL
