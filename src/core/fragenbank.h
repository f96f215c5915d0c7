#pragma once
// The question bank below "\WISSEN": one area list, one index file per knowledge area that
// names its sub-topics, and one question file per sub-topic. This part knows the fixed
// folder and file names of every area and turns the files' bytes (Windows-1252) into
// lists; reading the files from disk and the messages are the file module's.
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace FRAGENBANK {

struct Unterthema {
    QString titel;    // caption as the index file lists it
    QString datei;    // file name in the area's folder
};

struct Gebiet {
    QString titel;            // area caption as the area list holds it
    QString lader;            // name of the area's sub-topic loader
    QString ordner;           // folder below WISSEN
    QString index;            // index file name in that folder
    QString praefix;          // prefix of every sub-topic file name
    bool kommentare = false;  // lines beginning with an apostrophe are comments
    QList<Unterthema> unterthemen;
};

// The sixteen areas in their fixed order.
const QList<Gebiet>& Gebiete();
// The area with exactly this caption (case included), or nullptr.
const Gebiet* GebietZu(const QString& titel);
// The file name of a sub-topic caption of an area (compared whole, case included), or an
// empty text when the area has no such caption ("Kfz" is no caption of "A-Z").
QString UnterthemaDatei(const Gebiet& g, const QString& titel);

// The lines of a text file. A line ends at CR LF or at a lone CR; a lone LF belongs to its
// line, except in a file without any CR, whose lines end at LF. A last line without line
// end counts; nothing after the last line end does, and an old end-of-file mark (Ctrl-Z)
// at the very end is no part of the last line.
QStringList Zeilen(QByteArrayView bytes);

// The area list: a heading line, then the names of areas 1 to 20 (empty names included).
// Nothing when the file has fewer than 21 lines; *soweit (when given) then still receives
// the names the file holds, at most 20.
std::optional<QStringList> GebietslisteLesen(QByteArrayView bytes, QStringList* soweit = nullptr);

// An index file: a heading item, then the captions 1 to 20, read as items (quoted texts,
// comma or line end between items). Nothing when the file holds fewer than 21 items or an
// item is damaged; *soweit (when given) then still receives the captions read before.
std::optional<QStringList> IndexLesen(QByteArrayView bytes, QStringList* soweit = nullptr);

// The records of one sub-topic as four parallel lists: entry k of each list comes from
// record k. A file that ends inside its last record leaves the later lists one shorter.
struct Fragenlisten {
    QStringList Nr, Frage, Antwort, Punkte;
    void leeren();
    void anhaengen(const Fragenlisten& weitere);
    bool istLeer() const { return Nr.isEmpty(); }
};

// A sub-topic file: a heading line, then records of four lines each (number, question,
// answer, points) up to the end of the file. With `kommentare`, a line that begins with
// an apostrophe is skipped wherever a record line is expected; the heading is never a
// comment. Values are kept as they stand, commas, quotes and blanks included.
Fragenlisten UnterthemaLesen(QByteArrayView bytes, bool kommentare);

// ---- Message texts (CR LF and LF as the program writes them) ------------------------
// A sub-topic that cannot be loaded.
QString UnterthemaProblem(const QString& unterthema);
// ... whose file is missing in an existing folder (the folder as shown to the user).
QString UnterthemaFehlt(const QString& unterthema, const QString& ordner);
// An area whose index file cannot be read (the bank's folder as shown to the user).
QString IndexProblem(const QString& thema, const QString& wissenOrdner);
// The handbook index read as sub-topics, and read as the area list.
QString WFThemenProblem(const QString& wissenOrdner);
QString WFThemenlisteProblem(const QString& wissenOrdner);
// An area list that gives no area at all.
QString GebietslisteProblem(const QString& wissenOrdner);

} // namespace FRAGENBANK
