/*
 * Window-free helpers for saving and opening forms: the extension rule for a new name, a
 * four-entry recent-file list kept newest first, and the German texts of the overwrite question,
 * the form picker's info and the preview help line.
 */
#include "core/ablage.h"

namespace ABLAGE {

QString EndungAnhaengen(const QString& pfad, const QString& endung)
{
    if (pfad.isEmpty()) return pfad;
    if (pfad.right(4).toUpper() == endung.toUpper()) return pfad;
    return pfad + endung;
}

bool DateilisteEintragen(std::array<QString, 4>& liste, const QString& pfad)
{
    for (const QString& e : liste)
        if (e == pfad) return false;
    // Shifts from the bottom up so that each entry is copied before it is overwritten: {A,B,C,D}
    // plus E gives {E,A,B,C}, and D is lost.
    for (int i = 3; i > 0; --i) liste[i] = liste[i - 1];
    liste[0] = pfad;
    return true;
}

QString UeberschreibenText(const QString& pfad, int Modus)
{
    const QString crlf = QStringLiteral("\r\n");
    // Modus 1 selects the settings-file text and any other value the evaluation text; the lines
    // are joined with CRLF.
    return (Modus == 1 ? QStringLiteral("Die Ini-Datei") : QStringLiteral("Die Auswertung")) + crlf
           + QStringLiteral("[ ") + pfad + QStringLiteral(" ]") + crlf + QStringLiteral("ist bereits vorhanden !")
           + crlf + QStringLiteral("Soll ich diese Datei überschreiben ?");
}

QString PickerInfo(int gesamt, int wissen, int proWissen)
{
    return QStringLiteral("Fragen gesamt    : ") + QString::number(gesamt) + QLatin1Char('\n')
           + QStringLiteral("Wissensgebiete  :   ") + QString::number(wissen) + QLatin1Char('\n')
           + QStringLiteral("Fragen je WG     :   ") + QString::number(proWissen);
}

QString PickerInfoStart()
{
    return QStringLiteral("Datei-Info :\nDatei mit Linksklick auswählen.");
}

QString VorschauHilfe(const QString& pfad)
{
    // right(12) returns the whole path when it is shorter than 12 characters.
    return QStringLiteral(" Ich lade ...  ") + pfad.right(12);
}

} // namespace ABLAGE
