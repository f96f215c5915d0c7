#include "shell/modulmeldung.h"
#include "platform/twips.h"
#include "shell/meldungen.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>

namespace SHELL {

namespace {

// The width of the notice window's text (4875 twips) less a little room.
constexpr int kTextbreite = 4815;

// The system's reason in a few words on one line. The loader's text names the module's
// file, which the notice names already; what it quotes from the system, in brackets at its
// end, is the cause itself. A cause too long for the line is cut in the middle.
QString kurzerGrund(QString grund, const QString& datei)
{
    for (const QString& pfad : {datei, QDir::toNativeSeparators(datei)}) {
        grund.remove(QLatin1Char('\'') + pfad + QLatin1Char('\''));
        grund.remove(pfad);
    }
    grund = grund.simplified();
    if (const qsizetype auf = grund.lastIndexOf(QLatin1Char('(')); auf >= 0 && grund.endsWith(QLatin1Char(')'))) {
        const QString innen = grund.mid(auf + 1, grund.size() - auf - 2);
        if (!innen.trimmed().isEmpty()) grund = innen;
    }
    while (grund.startsWith(QLatin1Char(':')) || grund.startsWith(QLatin1Char(' '))) grund.remove(0, 1);
    return QFontMetrics(QApplication::font()).elidedText(grund, Qt::ElideMiddle, TW::px(kTextbreite));
}

} // namespace

void ModulFehlt(const QString& was, const MODUL::Ladefehler& fehler)
{
    // The file's name alone: a whole path would not fit the window, and the folder is
    // always the program's folder "module".
    const QString name = QStringLiteral("[ ") + QFileInfo(fehler.datei).fileName() + QStringLiteral(" ]");
    const QString nl = QStringLiteral("\r\n");
    QString text = was + QStringLiteral(" kann ich nicht anzeigen.") + nl;
    if (QFileInfo::exists(fehler.datei))
        text += QStringLiteral("Der Programmteil ") + name + nl + QStringLiteral("lässt sich nicht laden:") + nl
              + kurzerGrund(fehler.grund, fehler.datei);
    else
        text += QStringLiteral("Mir fehlt der Programmteil") + nl + name + nl + QStringLiteral("im Ordner [ module ].");
    Meldung(0, 5, text, 99, QStringLiteral("Schade"));
}

void WebansichtGesperrt(const QString& was)
{
    Meldung(0, 5,
            was + QStringLiteral(" kann ich nicht anzeigen.\r\nAls Administrator (root) startet die Web-Ansicht nicht.\r\n"
                                 "Starte Pfiffwerk als normaler Benutzer\r\n"
                                 "oder mit QTWEBENGINE_DISABLE_SANDBOX=1."),
            99, QStringLiteral("Schade"));
}

} // namespace SHELL
