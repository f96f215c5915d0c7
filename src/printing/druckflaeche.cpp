#include "printing/druckflaeche.h"
#include "printing/druckintern.h"
#include "core/dateizugriff.h"
#include "core/druckumbruch.h"
#include "platform/druckdienst.h"
#include <QDir>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>

namespace DRUCK {

Druckflaeche::Druckflaeche(QPrinter* drucker) : m_drucker(drucker)
{
    if (!m_drucker) return;
    m_drucker->setFullPage(false);
    m_geraet = m_drucker;
    if (m_drucker->outputFormat() == QPrinter::PdfFormat) {
        m_puffer.open(QIODevice::WriteOnly);
        m_pdf = std::make_unique<QPdfWriter>(&m_puffer);
        m_pdf->setResolution(m_drucker->resolution());
        m_pdf->setPageLayout(m_drucker->pageLayout());
        m_pdf->setTitle(m_drucker->docName());
        m_pdf->setCreator(m_drucker->creator());
        m_geraet = m_pdf.get();
    }
    m_pxProMm = m_geraet->logicalDpiX() / 25.4;
}

Druckflaeche::~Druckflaeche()
{
    if (m_maler.isActive()) m_maler.end();
}

FEHLER::Fehler Druckflaeche::beginnen()
{
    if (!m_geraet || !m_maler.begin(m_geraet)) return nichtAngenommen();
    m_pxProMm = m_geraet->logicalDpiX() / 25.4;
    // Geometry is drawn in millimetres; text is drawn at the printer's own resolution
    // (see drucke), since fonts scaled down to a fraction of a point measure coarsely.
    m_maler.setRenderHint(QPainter::Antialiasing);
    m_maler.scale(m_pxProMm, m_pxProMm);
    stiftSetzen();
    m_maler.setBrush(Qt::NoBrush);
    return {};
}

FEHLER::Fehler Druckflaeche::beenden()
{
    const bool fertig = m_maler.isActive() && m_maler.end();
    if (m_pdf) {
        if (!fertig || m_puffer.data().isEmpty()) return nichtAngenommen();
        // The file is replaced only once the whole page is on disk; the cause of a failure
        // (a full disk above all) is the system's.
        if (const FEHLER::Fehler f = DATEI::GanzSchreiben(m_drucker->outputFileName(), m_puffer.data()))
            return {f.nummer, f.text + QStringLiteral(": ") + QDir::toNativeSeparators(m_drucker->outputFileName())};
        return {};
    }
    if (!fertig || m_drucker->printerState() == QPrinter::Error || m_drucker->printerState() == QPrinter::Aborted)
        return nichtAngenommen();
    const QString name = m_drucker->printerName();
    const DRUCKDIENST::Ergebnis e = DRUCKDIENST::LetzterAuftrag();
    switch (e.antwort) {
    case DRUCKDIENST::Antwort::Angenommen: return {};
    case DRUCKDIENST::Antwort::NimmtNichtAn:
        return {FEHLER::GeraetNichtBereit,
                QStringLiteral("Der Drucker \"%1\" nimmt zurzeit keine Druckaufträge an.").arg(name)};
    case DRUCKDIENST::Antwort::Unbekannt:
        return DruckerGibtEsNichtMehr(name);
    case DRUCKDIENST::Antwort::NichtErreichbar:
        return {FEHLER::GeraetNichtBereit, QStringLiteral("Der Drucker \"%1\" ist nicht erreichbar.").arg(name)};
    case DRUCKDIENST::Antwort::Abgelehnt: break;
    }
    FEHLER::Fehler f = nichtAngenommen();
    if (!e.text.isEmpty()) f.text += QStringLiteral("\r\n(") + e.text + QLatin1Char(')');
    return f;
}

FEHLER::Fehler Druckflaeche::nichtAngenommen() const
{
    if (m_pdf)
        return {FEHLER::GeraetEA, FEHLER::Beschreibung(FEHLER::GeraetEA) + QStringLiteral(": ")
                                      + QDir::toNativeSeparators(m_drucker->outputFileName())};
    return {FEHLER::GeraetEA, QStringLiteral("Der Drucker \"%1\" hat den Druckauftrag nicht angenommen.")
                                  .arg(m_drucker ? m_drucker->printerName() : QString())};
}

void Druckflaeche::schrift(const QString& name, double punkte, bool fett)
{
    m_schriftName = name;
    m_schriftPunkte = punkte;
    m_fett = fett;
}

void Druckflaeche::fett(bool an) { m_fett = an; }

void Druckflaeche::stiftbreite(int punkte)
{
    m_stiftPunkte = punkte;
    stiftSetzen();
}

void Druckflaeche::stiftfarbe(const QColor& c)
{
    m_stiftFarbe = c;
    stiftSetzen();
}

void Druckflaeche::stiftSetzen()
{
    if (!m_maler.isActive()) return;
    // A pen width counts printer dots, whatever the printer's resolution.
    QPen p(m_stiftFarbe);
    p.setWidthF(m_stiftPunkte / m_pxProMm);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::SquareCap);
    m_maler.setPen(p);
}

void Druckflaeche::fuellen(const QColor& c)
{
    m_fuellFarbe = c;
    m_gefuellt = true;
}

void Druckflaeche::transparent() { m_gefuellt = false; }

QFont Druckflaeche::druckerSchrift() const
{
    QFont f(m_schriftName);
    f.setPointSizeF(m_schriftPunkte > 0.1 ? m_schriftPunkte : 0.1);
    if (m_fett) f.setWeight(QFont::Bold);
    // A face named "Black" is the black weight of its family wherever no such face exists.
    else if (m_schriftName.endsWith(QLatin1String(" Black"))) f.setWeight(QFont::Black);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double Druckflaeche::textBreite(const QString& t) const
{
    const QFontMetricsF fm(druckerSchrift(), m_geraet);
    return fm.horizontalAdvance(OhneZeilenende(t)) / m_pxProMm;
}

double Druckflaeche::textHoehe(const QString&) const
{
    const QFontMetricsF fm(druckerSchrift(), m_geraet);
    return fm.lineSpacing() / m_pxProMm;
}

void Druckflaeche::kasten(double x1, double y1, double x2, double y2)
{
    if (!m_maler.isActive()) return;
    m_maler.setBrush(m_gefuellt ? QBrush(m_fuellFarbe) : QBrush(Qt::NoBrush));
    m_maler.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    m_maler.setBrush(Qt::NoBrush);
}

void Druckflaeche::linie(double x1, double y1, double x2, double y2)
{
    if (!m_maler.isActive()) return;
    m_maler.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Druckflaeche::kreis(double mx, double my, double r)
{
    if (!m_maler.isActive()) return;
    m_maler.setBrush(Qt::NoBrush);
    m_maler.drawEllipse(QPointF(mx, my), r, r);
}

void Druckflaeche::drucke(const QString& t)
{
    const QFont f = druckerSchrift();
    const QFontMetricsF fm(f, m_geraet);
    const QString sichtbar = OhneZeilenende(t);
    if (m_maler.isActive() && !sichtbar.isEmpty()) {
        m_maler.save();
        m_maler.resetTransform();
        m_maler.setFont(f);
        m_maler.setPen(QPen(m_stiftFarbe));
        m_maler.drawText(QPointF(CurrentX * m_pxProMm, CurrentY * m_pxProMm + fm.ascent()), sichtbar);
        m_maler.restore();
    }
    CurrentX = 0;
    CurrentY += fm.lineSpacing() / m_pxProMm;
}

} // namespace DRUCK
