#include "platform/oberflaeche.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

namespace OBERFLAECHE {

namespace {
// Liberation Sans has Arial's metrics; Arimo is the same design under another name, and
// Nimbus Sans has Helvetica's, which Arial shares.
const QStringList SansErsatz = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans")};

// Stands for one standard icon of the style below it and asks that style for the icon the
// first time anything about the picture is wanted.
class AufgeschobenesSymbol : public QIconEngine {
public:
    AufgeschobenesSymbol(QStyle* stil, QStyle::StandardPixmap art, const QWidget* widget)
        : m_stil(stil), m_art(art), m_widget(const_cast<QWidget*>(widget)) {}

    QIcon& echt()
    {
        if (!m_geholt) {
            m_geholt = true;
            if (m_stil) m_echt = m_stil->standardIcon(m_art, nullptr, m_widget);
        }
        return m_echt;
    }

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override
    {
        echt().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return echt().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return echt().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return echt().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return echt().availableSizes(mode, state);
    }
    QString iconName() override { return echt().name(); }
    bool isNull() override { return echt().isNull(); }
    QString key() const override { return QStringLiteral("AufgeschobenesSymbol"); }
    QIconEngine* clone() const override
    {
        auto* k = new AufgeschobenesSymbol(m_stil, m_art, m_widget);
        k->m_geholt = m_geholt;
        k->m_echt = m_echt;
        return k;
    }

private:
    QPointer<QStyle> m_stil;
    QStyle::StandardPixmap m_art;
    QPointer<QWidget> m_widget;
    bool m_geholt = false;
    QIcon m_echt;
};

class Stil : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const override
    {
        // An option is only looked at while the call lasts; such a call is answered at once.
        if (option) return QProxyStyle::standardIcon(art, option, widget);
        return QIcon(new AufgeschobenesSymbol(baseStyle(), art, widget));
    }
};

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

void StilEinrichten()
{
    if (!dynamic_cast<Stil*>(QApplication::style())) QApplication::setStyle(new Stil());
}

void Einrichten()
{
    StilEinrichten();
    SchriftenEinrichten();
    UebersetzungLaden();
}

} // namespace OBERFLAECHE
