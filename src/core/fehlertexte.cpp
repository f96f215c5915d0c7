/*
 * Builds the text and button caption of a run-time error notice from an error number. The first
 * Fehlermeldungstext picks a message and caption per number and falls back to the number written
 * by StrZahl plus a description. The second overload adds Nachsatz's lines, which name the backup
 * or the file.
 */
#include "core/fehlertexte.h"
#include "core/fehler.h"

namespace FEHLER {

QString StrZahl(int n)
{
    // Example: 53 becomes " 53", while -1 stays "-1".
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

Fehlertext Fehlermeldungstext(const QString& Ort, int nummer, const QString& beschreibung)
{
    static const QString grrr = QStringLiteral("Grrr.. *~§§°");
    QString meldung;
    // Every number without a caption of its own keeps this one.
    QString knopf = grrr;
    switch (nummer) {
    case Ueberlauf:
        meldung = QStringLiteral("Überlauf");
        knopf = QStringLiteral("Das gefällt mir gar nicht");
        break;
    case KeinSpeicher:
        meldung = QStringLiteral("Ich brauche mehr Platz ! (Out of Memory)");
        knopf = QStringLiteral("Grrr !*?~");
        break;
    case IndexAusserhalb:
        meldung = QStringLiteral("Zu wenig Gefaacher (Arrays) !?");
        knopf = QStringLiteral("Das verstehe ich aber nicht");
        break;
    case TeilungDurchNull:
        meldung = QStringLiteral("Teilung durch 0 !?");
        knopf = QStringLiteral("Das gefällt mir gar nicht ");   // the blank belongs to it
        break;
    case DateinameFalsch:
        meldung = QStringLiteral("Dateiname !?");
        break;
    case DateiendeUeberschritten:
        meldung = QStringLiteral("Ich müsste noch Daten einlesen, aber die Datei ist zu Ende !?");
        break;
    case KeineTextdatei:
        // The text names the file; without it the program's own words.
        meldung = beschreibung.isEmpty() ? Beschreibung(nummer) : beschreibung;
        knopf = QStringLiteral("Ich sehe nach !");
        break;
    // Every other number, 0 included, shows as number, " : " and the given description, or
    // Beschreibung's when none was given. Example: 70 without a description gives " 70 : Zugriff
    // verweigert".
    default:
        meldung = StrZahl(nummer) + QStringLiteral(" : ")
            + (beschreibung.isEmpty() ? Beschreibung(nummer) : beschreibung);
        break;
    }
    // The location ends with " :" and CR LF, so the message starts on a line of its own.
    return {Ort + QStringLiteral(" :\r\n") + meldung, knopf};
}

Fehlertext Fehlermeldungstext(const QString& Ort, const Fehler& fehler)
{
    Fehlertext t = Fehlermeldungstext(Ort, fehler.nummer, fehler.text);
    // The lines naming the backup or the file are appended after one more CR LF, and only when
    // there are any.
    if (const QString nachsatz = Nachsatz(fehler); !nachsatz.isEmpty()) t.text += QStringLiteral("\r\n") + nachsatz;
    return t;
}

} // namespace FEHLER
