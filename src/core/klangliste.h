#pragma once
// The program's twelve sounds and how long a sound file plays.
#include <QString>
#include <QStringList>

class QIODevice;

namespace DATEI {

// The sound files of the folder SOUND, in their fixed order.
const QStringList& Klangliste();

// The file name ("dubb.wav") for a sound name given with or without ".wav", compared
// exactly, case included; "" for any other name.
QString Klangdatei(const QString& Name);

// Playing time of a PCM WAV file in milliseconds, from its header; -1 when the file
// cannot be read or is no PCM WAV file.
int WavDauerMs(const QString& Pfad);
// The same for a device open for reading at its start (a file, or bytes in a buffer).
int WavDauerMs(QIODevice& Datei);

} // namespace DATEI
