#pragma once
// Whole-file reading and writing with the program's error numbers. Every file the program
// writes goes through one routine: the bytes go into a temporary file beside the target,
// which replaces the old file only when everything reached the disk. A failure (full disk,
// a file-size limit, no access) cancels the write, so the old file stays byte for byte.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include "core/fehler.h"

class QFile;

namespace DATEI {

// Opens a file for reading only when it is a regular file after following links. A device,
// FIFO, socket or folder is refused with KeineTextdatei and a text that names the file,
// without waiting on it: the file is opened without blocking and looked at again once open.
FEHLER::Fehler LesendOeffnen(const QString& Pfad, QFile& f);
// Refuses what the write routine would not replace, before a save begins (and before its
// backup is made): something that is there and, once links are followed, is no regular file,
// or a file that is kept. A folder is told by the system's cause for writing there (75, a
// folder where the file should be); a device, FIFO or socket, or a link that leads round in a
// circle, with the text that names the file (KeineTextdatei); a file whose owner
// write-protected it (whoever writes, root too), or one the writer may not write, as access
// refused (70). A file the writer may replace, nothing at all, or a link to nothing passes.
// Looks without opening. Every refusal names the file (Fehler::datei, or in its text).
FEHLER::Fehler ErsetzbarPruefen(const QString& Pfad);
// Reads the whole file, never more than maxGroesse + 1 bytes; a larger file gives
// KeinSpeicher (7). The bytes are the file's own, unconverted.
FEHLER::Fehler GanzLesen(const QString& Pfad, QByteArray& bytes, qint64 maxGroesse);
// Reads a whole text file: a file larger than maxGroesse, or one holding bytes that no text
// holds, gives KeineTextdatei with a text that names the file. UTF-8 comes back converted
// to Windows-1252 (CP1252::AusDatei); roh, where given, receives the bytes as they lie on disk.
FEHLER::Fehler TextLesen(const QString& Pfad, QByteArray& bytes, qint64 maxGroesse, QByteArray* roh = nullptr);
// Writes the whole file (created, or replaced when it exists). The new file keeps the old
// one's access rights, and its owner and group where the system allows it (the owner as root,
// the group as a member of it); where it does not, it is the writer's, as a new file is.
// What ErsetzbarPruefen refuses is not replaced, and is refused as it says; a link to a file
// writes that file and stays a link. A failure names the file (Fehler::datei, or in its text).
// A successful write also removes the temporary files that earlier writes into the same
// folder left there over an hour ago (a program killed during a save where the file system
// has no unnamed files).
FEHLER::Fehler GanzSchreiben(const QString& Pfad, QByteArrayView bytes);
// Writes as GanzSchreiben does, then reads the file back: a file that does not read back as it
// was written is a device's failure (GeraetEA). Every failure names the file.
FEHLER::Fehler SchreibenUndPruefen(const QString& Pfad, QByteArrayView bytes);
// Copies Quelle to Ziel piece by piece; an existing Ziel is replaced as GanzSchreiben replaces
// a file, and kept as it was when the copy fails. Only a regular file is copied (see
// LesendOeffnen). A failure to write Ziel names it.
FEHLER::Fehler Kopieren(const QString& Quelle, const QString& Ziel);
// Copies as Kopieren does, for a backup, which every backup the program writes goes through:
// Ziel, made new or replacing an older backup, takes Quelle's owner, group and access rights as
// far as GanzSchreiben keeps them, so that whoever may write the file may replace its backup at
// the next save, and nobody reads the backup who may not read the file. An older backup that
// the user may not write (root's) is replaced all the same where its folder allows that, but
// not one whose owner write-protected it. A failure carries the backup's name (Fehler::backUp)
// for the messages.
FEHLER::Fehler BackUpKopieren(const QString& Quelle, const QString& Ziel);

// The backup name of a file: the path less its extension (the text from the last dot of the
// file name on), followed by ".BAK", in the same folder. A dot in a folder name is no
// extension: "/d/A.B/RUNDE" becomes "/d/A.B/RUNDE.BAK".
QString BackUpName(const QString& Pfad);
// Both paths name the same file (compared as the file system does: case-blind on Windows).
bool SelbeDatei(const QString& a, const QString& b);

// For tests only: f sees the bytes of every later whole-file read and may change them
// (an empty f ends that), so that a read-back after a save can be made to differ.
void LesenBeobachten(std::function<void(const QString& Pfad, QByteArray& bytes)> f);
// For tests only: f is asked before each later piece is written to the file Pfad (the path
// as the caller gave it); when it answers false, that write fails as one the system cut short
// without giving a cause. An empty f ends that.
void SchreibenPruefen(std::function<bool(const QString& Pfad)> f);
// For tests only: f is asked before each later piece is written to the file Pfad (the path as
// the caller gave it); a cause it answers (a value of errno, EIO for a failing device) makes
// that write fail as the system fails it with that cause, 0 lets it go on. An empty f ends that.
void SchreibenScheitern(std::function<int(const QString& Pfad)> f);
// For tests only: with false, every later write names its temporary file from the start, as
// on a file system that has no unnamed files; true ends that.
void UnbenannteDateienVerwenden(bool ja);

} // namespace DATEI
