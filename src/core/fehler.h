#pragma once
// Run-time error numbers. The program's messages pick their texts by these numbers, so
// failures that a C++ program meets are mapped onto them (file system errors from Qt's
// file classes, bad file contents, and so on).
#include <QFileDevice>
#include <QString>

namespace FEHLER {

enum Nummer : int {
    Kein = 0,
    Ueberlauf = 6,
    KeinSpeicher = 7,
    IndexAusserhalb = 9,
    TeilungDurchNull = 11,
    Typfehler = 13,
    DateinameFalsch = 52,         // bad file name or number
    DateiNichtGefunden = 53,
    Dateimodus = 54,              // bad file mode
    DateiGeoeffnet = 55,          // file already open
    GeraetEA = 57,                // device I/O error
    DateiExistiert = 58,
    DatentraegerVoll = 61,
    DateiendeUeberschritten = 62, // input past end of file
    DateinameUngueltig = 64,      // bad file name
    ZuvieleDateien = 67,
    GeraetNichtBereit = 68,
    Zugriff = 70,                 // permission denied
    LaufwerkNichtBereit = 71,
    DatentraegerFehler = 72,      // disk-media error
    UmbenennenAnderesGeraet = 74,
    PfadZugriff = 75,             // path/file access error
    PfadNichtGefunden = 76,
    // The program's own: a file that should be text holds bytes no text holds, or is far
    // larger than any file of its kind, or what stands in its place is no regular file (a
    // device, FIFO, socket, folder, or a link that leads round in a circle). Its message
    // names the file.
    KeineTextdatei = 1000,
};

// A failure as the message windows report it: the number and the system's description.
struct Fehler {
    int nummer = Kein;
    QString text;
    // The backup copy that could not be made, as its path is shown to the user, where the
    // failure is one of a backup: the messages name it, so that the user knows which file
    // stood in the way of the save. Empty for every other failure.
    QString backUp{};
    // The file that could not be written, as its path is shown to the user, where the failure
    // is one of writing it (or of reading it back): the messages name it, as they name a
    // backup. Empty for every other failure, and where the text names the file already.
    QString datei{};
    explicit operator bool() const { return nummer != Kein; }
};

// The system's description of a number, in the program's language.
QString Beschreibung(int nummer);

// The message for a file that is no text file: "Die Datei", the path as shown to the user.
QString KeineTextdateiText(const QString& anzeigePfad);

// The lines under a failure that name the backup copy that could not be made ("Das BackUp",
// the path as shown to the user, "konnte ich nicht anlegen !").
QString BackUpNichtAngelegtText(const QString& anzeigePfad);

// The lines under a failure that name the file that could not be written ("Die Datei", the
// path as shown to the user, "konnte ich nicht speichern !").
QString NichtGespeichertText(const QString& anzeigePfad);

// The lines under a failure's message that name the backup or the file it concerns, empty
// where it names none.
QString Nachsatz(const Fehler& fehler);

// A file that was read but ended too soon or held a value that is not allowed: 62 short,
// 6 out of range, 13 no number.
bool Inhaltsfehler(int nummer);

// Maps what a Qt file class reports to a number: an empty name 52; a missing folder, or a
// "folder" that is a file, 76; a missing file 53 (when reading); a folder where a file was
// meant 75; no right to read, create or replace it 70; no space left 61 (Qt reports that
// as ResourceError); other read and write failures 57; a failed rename or copy 75.
// `schreiben`: the failure came from writing (creating a file is no "file not found").
int AusDateifehler(QFileDevice::FileError e, const QString& pfad, bool schreiben = false);

// Maps the system's cause of a failed write (an errno value) to a number: no room for the
// data or for one more file (a full disk, a file-size limit, a used-up quota) 61; no right
// to write, a write-protected file or a read-only medium 70; a missing folder 76; a folder
// where the file should be 75; a name the file system does not take 64; too many open files
// 67; anything else 57. 0 (no cause) gives 0.
int AusSystemfehler(int e);

} // namespace FEHLER
