/*
 * Builds data paths below shell().ProgrammPfad and keeps a program folder that tests can replace.
 */
#include "core/pfade.h"
#include "core/zustand.h"

namespace PW {

QString Pfad(const QString& relativ)
{
    QString r = relativ;
    // With "\CONFIG\X.INI" and the base "C:/P/", trailing slashes are cut and one '/' joins the
    // parts, giving "C:/P/CONFIG/X.INI".
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!r.startsWith(QLatin1Char('/'))) r.prepend(QLatin1Char('/'));
    QString basis = shell().ProgrammPfad;
    while (basis.endsWith(QLatin1Char('/')) && basis.size() > 1) basis.chop(1);
    return basis + r;
}

} // namespace PW

// ---- program folder (foundation) ----------------------------------------------------------
#include <QCoreApplication>
#include <QDir>

namespace PW {

namespace {
QString g_programmordner;
}

QString Programmordner()
{
    // A folder set by tests wins over the executable's folder.
    if (!g_programmordner.isEmpty()) return g_programmordner;
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

void setzeProgrammordner(const QString& ordner)
{
    // The folder is stored cleaned, and an empty text clears it.
    g_programmordner = ordner.isEmpty() ? QString() : QDir::cleanPath(ordner);
}

} // namespace PW
