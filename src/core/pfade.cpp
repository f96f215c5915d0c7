#include "core/pfade.h"
#include "core/zustand.h"

namespace PW {

QString Pfad(const QString& relativ)
{
    QString r = relativ;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!r.startsWith(QLatin1Char('/'))) r.prepend(QLatin1Char('/'));
    QString basis = shell().ProgrammPfad;
    while (basis.endsWith(QLatin1Char('/')) && basis.size() > 1) basis.chop(1);
    return basis + r;
}

} // namespace PW
