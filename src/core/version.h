#pragma once
// The program's version as the start window shows it.
#include <QString>

namespace PW {

// "[ Rev. 8.0.1 ]": the three numbers as plain decimals.
inline QString Versionsanzeige(int major, int minor, int revision)
{
    return QStringLiteral("[ Rev. %1.%2.%3 ]").arg(major).arg(minor).arg(revision);
}

inline QString Versionsanzeige()
{
    return Versionsanzeige(PFIFFWERK_VERSION_MAJOR, PFIFFWERK_VERSION_MINOR, PFIFFWERK_VERSION_PATCH);
}

} // namespace PW
