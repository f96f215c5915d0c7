/*
 * Asks the folder's file system for its file name limit through pathconf on Unix; elsewhere, or
 * where that fails, gives 255.
 */
#include "platform/dateisystem.h"
#include <QFile>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace DATEISYSTEM {

int NamensGrenze(const QString& ordner)
{
    constexpr int kUeblich = 255;
#ifdef Q_OS_UNIX
    if (!ordner.isEmpty()) {
        const long n = ::pathconf(QFile::encodeName(ordner).constData(), _PC_NAME_MAX);
        // A limit past int's range is clamped to the largest int; -1 (no limit, or failure) falls
        // through to 255.
        if (n > 0) return n > 0x7fffffffL ? 0x7fffffff : int(n);
    }
#else
    Q_UNUSED(ordner);
#endif
    return kUeblich;
}

} // namespace DATEISYSTEM
