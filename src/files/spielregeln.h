#pragma once
// The game's rules document REGEL/Pfiffwerk.pdf below the program folder.

namespace DATEI {

// Shows the rules document in the rules-document window; when the file is missing, says
// so through a notice (number 1) and shows nothing.
void Spielregeln_Zeigen();

} // namespace DATEI
