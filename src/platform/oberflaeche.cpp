#include "platform/oberflaeche.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace OBERFLAECHE {

namespace {
// Liberation Sans has Arial's metrics; Arimo is the same design under another name, and
// Nimbus Sans has Helvetica's, which Arial shares.
const QStringList SansErsatz = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans")};
} // namespace

const QList<Schriftersatz>& Schriftersaetze()
{
    // "MS Sans Serif" and "Tahoma" are the faces of the windows, "Arial" and "Arial Black"
    // those of the prints. A system that has the named face keeps it.
    static const QList<Schriftersatz> liste = {
        {QStringLiteral("MS Sans Serif"), SansErsatz},
        {QStringLiteral("Tahoma"), SansErsatz},
        {QStringLiteral("Arial"), SansErsatz},
        {QStringLiteral("Arial Black"), SansErsatz},
    };
    return liste;
}

QString Oberflaechenschrift() { return QStringLiteral("MS Sans Serif"); }

void SchriftenEinrichten()
{
    for (const auto& s : Schriftersaetze()) QFont::insertSubstitutions(s.name, s.ersatz);
    QFont f(Oberflaechenschrift());
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(OberflaechenPunkte);
    QApplication::setFont(f);
}

bool UebersetzungLaden()
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    auto* qt = new QTranslator(QCoreApplication::instance());
    // Qt's own folder first; a copy beside the program (as installed on Windows) next.
    const QStringList ordner = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& o : ordner) {
        if (qt->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"), o)) {
            QCoreApplication::installTranslator(qt);
            return true;
        }
    }
    delete qt;
    return false;
}

void Einrichten()
{
    SchriftenEinrichten();
    UebersetzungLaden();
}

} // namespace OBERFLAECHE
