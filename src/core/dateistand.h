#pragma once
// What a file held when the program last read or wrote it. Before the program writes over
// that file again it compares: another program, the text editor started from the file
// dialog or another copy of this program may have changed it meanwhile, and that work must
// not vanish without a question.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace DATEISTAND {

struct Stand {
    QString pfad;            // the file; empty: nothing known
    qint64 groesse = -1;
    QByteArray pruefsumme;   // of the whole contents
};

// The stamp of the file Pfad holding exactly these bytes.
Stand Von(const QString& Pfad, QByteArrayView bytes);

enum class Lage {
    Unbekannt,      // the stamp belongs to no file or to another one: nothing to compare
    Unveraendert,   // the file holds what the program left there
    Geaendert,      // other contents, or something other than a plain file, is there now
    Verschwunden    // the file is gone: writing it loses nothing
};

// Compares what lies at Pfad now with the stamp. Reads at most the stamp's size plus one
// byte, and only from a regular file (a FIFO or a device is never opened).
Lage Vergleichen(const QString& Pfad, const Stand& s);

} // namespace DATEISTAND
