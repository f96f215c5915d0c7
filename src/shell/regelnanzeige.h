#pragma once
// Showing the rules document of the game.
#include <QString>

namespace SHELL {

// Shows the rules document at `pfad` (an existing PDF file) in the rules-document window.
void RegelnAnzeigen(const QString& pfad);

} // namespace SHELL
