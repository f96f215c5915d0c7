/*
 * Splits paths at '\' or '/' without touching the disk, except in Dateidatum and DateiVorhanden,
 * which ask the file system through QFileInfo and QDir. letzterTrenner is the shared backward scan
 * for the last separator. DateiVorhanden treats a last piece holding * or ? as a wildcard pattern,
 * listed within its folder.
 */
#include "core/pfadfunktionen.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace DATEI {

namespace {
bool istTrenner(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

qsizetype letzterTrenner(const QString& p)
{
    for (qsizetype i = p.size() - 1; i >= 0; --i)
        if (istTrenner(p.at(i))) return i;
    return -1;
}
} // namespace

QString Dateiendung(const QString& Pfad)
{
    // The backward scan stops at the first dot or separator: "archiv.tar.gz" gives ".gz", while
    // "C:\A.B\DATEI" meets the separator first and gives "".
    for (qsizetype i = Pfad.size() - 1; i >= 0; --i) {
        if (istTrenner(Pfad.at(i))) return QString();
        if (Pfad.at(i) == QLatin1Char('.')) return Pfad.mid(i);
    }
    return QString();
}

QString DateinameOhnePfad(const QString& Pfad)
{
    // Without a separator the index is -1, so mid(0) returns the whole path.
    return Pfad.mid(letzterTrenner(Pfad) + 1);
}

QString PfadZerlegen(const QString& Pfad)
{
    QString r = Pfad;
    QString laufwerk = QStringLiteral("?");
    // For "C:\DATEN\R.TXT" the drive is "C:\", the folder "DATEN\", the name "R" and the extension
    // ".TXT".
    if (r.size() >= 2 && r.at(1) == QLatin1Char(':')) {
        laufwerk = r.left(3);
        r = r.mid(3);
    }
    QString ordner;
    const qsizetype t = letzterTrenner(r);
    if (t >= 0) {
        ordner = r.left(t + 1);
        r = r.mid(t + 1);
    }
    // What is left is the file name: a file directly below the drive is a file, not a folder.
    QString name = QStringLiteral("?"), endung = QStringLiteral("?");
    // The last dot splits the name, so "a.b.c" gives the name "a.b" and the extension ".c".
    const qsizetype punkt = r.lastIndexOf(QLatin1Char('.'));
    if (punkt >= 0) {
        name = r.left(punkt);
        endung = r.mid(punkt);
    }
    return QStringLiteral("Datenträger:") + laufwerk + QStringLiteral("\r\nPfad: ") + ordner
        + QStringLiteral("\r\nDatei: ") + name + QStringLiteral("\r\nExtension: ") + endung;
}

QString Dateidatum(const QString& Datei)
{
    const QFileInfo fi(Datei);
    if (Datei.isEmpty() || !fi.exists() || !fi.isFile()) return QString();
    const QDateTime zeit = fi.lastModified();
    if (!zeit.isValid()) return QString();
    // A time of exactly 00:00:00 shows the date alone.
    if (zeit.time() == QTime(0, 0, 0)) return zeit.toString(QStringLiteral("dd.MM.yyyy"));
    return zeit.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

bool DateiVorhanden(const QString& Pfad)
{
    if (Pfad.isEmpty()) return false;
    const QChar letztes = Pfad.back();
    if (letztes == QLatin1Char(':') || istTrenner(letztes)) return false;
    QString p = Pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype t = p.lastIndexOf(QLatin1Char('/'));
    const QString name = p.mid(t + 1);
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        const QString ordner = t >= 0 ? (t == 0 ? QStringLiteral("/") : p.left(t)) : QStringLiteral(".");
        QDir d(ordner);
        // Normal files only: no folders, no hidden files.
        return !d.entryList(QStringList{name}, QDir::Files | QDir::NoDotAndDotDot).isEmpty();
    }
    const QFileInfo fi(p);
    // isHidden keeps the plain check in step with the wildcard branch, whose listing leaves hidden
    // files out.
    return fi.exists() && fi.isFile() && !fi.isHidden();
}

} // namespace DATEI
