#pragma once
// The program's sounds: SOUND/<name>.wav below the program folder.
#include <QString>
#include <QStringList>

namespace DATEI {

// Plays one of the twelve named sounds (name with or without ".wav", case as listed);
// any other name plays nothing. Waits until the sound has ended, but never longer than
// its length plus a short margin, and not at all when there is no audio output. A listed
// sound whose file is missing gives the system's beep.
void Klang(const QString& Name);

} // namespace DATEI

namespace KLANG {

// ---- For tests --------------------------------------------------------------------------
// In test mode nothing is ever played; each call is recorded instead.
void testbetrieb(bool an = true);
// Names passed to Klang since the last clear, oldest first.
const QStringList& aufrufe();
// Sound files that would have played ("dubb.wav"), oldest first.
const QStringList& gespielt();
void leeren();

// The longest Klang waits for a sound of the given length (its length plus a margin).
int WartezeitMs(int dauerMs);
// Whether sounds can be heard: the sound module loads and the system has an audio output.
bool AusgabeVorhanden();

} // namespace KLANG
