#pragma once
// The program's sounds: SOUND/<name>.wav below the program folder.
#include <QString>

namespace DATEI {

// Plays one of the twelve named sounds (name with or without ".wav", case as listed);
// any other name plays nothing. Never blocks longer than the sound, and not at all when
// there is no audio output.
void Klang(const QString& Name);

} // namespace DATEI
