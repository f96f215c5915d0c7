#include "shell/regelnanzeige.h"

namespace SHELL {

// The rules-document window is not built yet; until it is, showing the document does nothing.
void RegelnAnzeigen(const QString&) {}

} // namespace SHELL
