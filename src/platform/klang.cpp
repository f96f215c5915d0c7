// Provisional until the sound player stands.
#include "platform/klang.h"
namespace DATEI {
void Klang(const QString&) {}
}
