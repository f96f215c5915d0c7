/*
 * Draws one printed page in millimetres and sends it to one of three places: a PDF file, a queue
 * of the print service, or Qt's print engine. The constructor picks the device and opens it.
 * beginnen starts the painter on that device and scales it to millimetres. The drawing methods
 * then use the stored font, pen and fill settings. beenden closes the painter and either writes
 * the buffered PDF whole, hands it to the print service through uebergeben, or reads the engine's
 * state; antwort turns the service's answer into a failure text.
 */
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

Druckflaeche::Druckflaeche(const Druckwahl& wahl, const QString& titel) : m_wahl(wahl), m_titel(titel)
{
    // A queue job is built only when no PDF file is wanted and the service can take jobs;
    // otherwise Qt's print engine prints.
    m_warteschlange = !m_wahl.datei() && DRUCKDIENST::Uebergabe::moeglich();
    // Qt's print engine prints in shades of grey where the printer is set up so; so does
    // the page drawn for the print service.
    m_grau = m_warteschlange && m_wahl.farbe == QPrinter::GrayScale;
    // Both the file and the queue draw into the memory buffer through a PDF writer, so nothing
    // leaves the program until beenden.
    if (m_wahl.datei() || m_warteschlange) {
        m_puffer.open(QIODevice::WriteOnly);
        m_pdf = std::make_unique<QPdfWriter>(&m_puffer);
        m_pdf->setResolution(m_wahl.aufloesung());
        m_pdf->setPageLayout(m_wahl.seite);
        m_pdf->setTitle(m_titel);
        m_pdf->setCreator(QStringLiteral("Pfiffwerk"));
        m_geraet = m_pdf.get();
    } else {
        m_drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_drucker->setPrinterName(m_wahl.warteschlange);
        m_drucker->setFullPage(false);
        m_drucker->setPageLayout(m_wahl.seite);
        m_drucker->setColorMode(m_wahl.farbe);
        if (m_wahl.beidseitig) m_drucker->setDuplex(*m_wahl.beidseitig);
        m_drucker->setDocName(m_titel);
        m_drucker->setCreator(QStringLiteral("Pfiffwerk"));
        m_geraet = m_drucker.get();
    }
    // Set now so that textBreite and textHoehe give millimetres before beginnen; for example, 600
    // dpi gives 600 / 25.4 ≈ 23.62 dots per millimetre.
    m_pxProMm = m_geraet->logicalDpiX() / 25.4;
}

Druckflaeche::~Druckflaeche()
{
    // Ends a painter still running when beenden was never reached, for example after an early
    // return in a print routine.
    if (m_maler.isActive()) m_maler.end();
}

FEHLER::Fehler Druckflaeche::beginnen()
{
    if (!m_geraet || !m_maler.begin(m_geraet)) return nichtAngenommen();
    // Read again once the painter is active on the device, so the scale and the pen widths follow
    // the resolution the device reports then.
    m_pxProMm = m_geraet->logicalDpiX() / 25.4;
    // Geometry is drawn in millimetres; text is drawn at the printer's own resolution
    // (see drucke), since fonts scaled down to a fraction of a point measure coarsely.
    m_maler.setRenderHint(QPainter::Antialiasing);
    // From here on, one drawing unit is one millimetre on the page.
    m_maler.scale(m_pxProMm, m_pxProMm);
    // Pen settings made before beginnen were only stored, since stiftSetzen does nothing without
    // an active painter; they take effect here.
    stiftSetzen();
    m_maler.setBrush(Qt::NoBrush);
    return {};
}

FEHLER::Fehler Druckflaeche::beenden()
{
    // fertig is false when the painter never began or could not finish the document.
    const bool fertig = m_maler.isActive() && m_maler.end();
    if (m_warteschlange) {
        // An empty buffer means no page reached the PDF writer, so nothing is handed over.
        if (!fertig || m_puffer.data().isEmpty()) return nichtAngenommen();
        return uebergeben();
    }
    if (m_pdf) {
        if (!fertig || m_puffer.data().isEmpty()) return nichtAngenommen();
        // The file is replaced only once the whole page is on disk; the cause of a failure
        // (a full disk above all) is the system's.
        if (const FEHLER::Fehler f = DATEI::GanzSchreiben(m_wahl.pdfDatei, m_puffer.data()))
            return {f.nummer, f.text + QStringLiteral(": ") + QDir::toNativeSeparators(m_wahl.pdfDatei)};
        return {};
    }
    // An error or aborted state of the engine counts as a refused job, like a painter that did not
    // finish.
    if (!fertig || !m_drucker || m_drucker->printerState() == QPrinter::Error || m_drucker->printerState() == QPrinter::Aborted)
        return nichtAngenommen();
    // The engine's own job gets its answer from DRUCKDIENST::LetzterAuftrag, mapped through
    // antwort like a queue job.
    return antwort(DRUCKDIENST::LetzterAuftrag());
}

FEHLER::Fehler Druckflaeche::uebergeben()
{
    // The options Qt's own print engine sends with a job, in its order and with its values:
    // the paper, both sides, the orientation (the page is laid out in it already, and the
    // engine's "landscape" arrives as "nolandscape"), then the set-up's options.
    const QPageLayout& seite = m_wahl.seite;
    DRUCKDIENST::Auftrag a;
    a.drucker = m_wahl.warteschlange;
    a.titel = m_titel;
    const auto option = [&a](const QByteArray& name, const QByteArray& wert) { a.optionen.append({name, wert}); };
    option("media", seite.pageSize().key().toLocal8Bit());
    const bool hochkant = seite.orientation() == QPageLayout::Portrait;
    if (m_wahl.beidseitig) {
        switch (*m_wahl.beidseitig) {
        case QPrinter::DuplexNone: option("sides", "one-sided"); break;
        case QPrinter::DuplexAuto:
            option("sides", hochkant ? "two-sided-long-edge" : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide: option("sides", "two-sided-long-edge"); break;
        case QPrinter::DuplexShortSide: option("sides", "two-sided-short-edge"); break;
        }
    }
    // The option is sent with an empty value.
    if (!hochkant) option("landscape", "");
    const QStringList& optionen = m_wahl.optionen;
    // The set-up's options are read as name, value pairs; an odd last entry has no value and is
    // left out.
    for (qsizetype i = 0; i + 1 < optionen.size(); i += 2) option(optionen[i].toLocal8Bit(), optionen[i + 1].toLocal8Bit());
    a.dokument = m_puffer.data();

    DRUCKDIENST::Uebergabe uebergabe(std::move(a));
    // When the wait runs out, the job is given up. The service then says whether it ended after
    // all, never printed, or might still print.
    if (!AufDruckdienstWarten([&uebergabe] { return uebergabe.fertig(); }, m_wahl.warteschlange)) {
        switch (uebergabe.aufgeben()) {
        case DRUCKDIENST::Verbleib::Beendet: break;   // it ended after all: its answer holds
        case DRUCKDIENST::Verbleib::Nie: return antwort({DRUCKDIENST::Antwort::NichtErreichbar, {}, false});
        case DRUCKDIENST::Verbleib::Vielleicht: return antwort({DRUCKDIENST::Antwort::NichtErreichbar, {}, true});
        }
    }
    return antwort(uebergabe.ergebnis());
}

// Maps the service's answer to a failure. Angenommen gives no failure. Every other answer names
// the printer queue. The "might still print" line is added to any failure whose answer says
// vielleicht.
FEHLER::Fehler Druckflaeche::antwort(const DRUCKDIENST::Ergebnis& e) const
{
    const QString& name = m_wahl.warteschlange;
    FEHLER::Fehler f;
    switch (e.antwort) {
    case DRUCKDIENST::Antwort::Angenommen: return {};
    case DRUCKDIENST::Antwort::NimmtNichtAn:
        f = {FEHLER::GeraetNichtBereit, QStringLiteral("Der Drucker \"%1\" nimmt zurzeit keine Druckaufträge an.").arg(name)};
        break;
    case DRUCKDIENST::Antwort::Unbekannt: f = DruckerGibtEsNichtMehr(name); break;
    case DRUCKDIENST::Antwort::NichtErreichbar: f = DruckerNichtErreichbar(name); break;
    case DRUCKDIENST::Antwort::Verloren:
        f = {FEHLER::GeraetEA, QStringLiteral("Der Druckauftrag für den Drucker \"%1\" ging verloren: "
                                              "Der Druckdienst hat die Verbindung abgebrochen.")
                                   .arg(name)};
        // Only a lost job that surely did not print says so, which keeps this line from
        // contradicting the line added below.
        if (!e.vielleicht) f.text += QStringLiteral("\r\nDas Formular wurde nicht gedruckt.");
        break;
    case DRUCKDIENST::Antwort::Abgelehnt:
        f = nichtAngenommen();
        if (!e.text.isEmpty()) f.text += QStringLiteral("\r\n(") + e.text + QLatin1Char(')');
        break;
    }
    if (e.vielleicht) f.text += QStringLiteral("\r\nVielleicht wird das Formular trotzdem noch gedruckt.");
    return f;
}

FEHLER::Fehler Druckflaeche::nichtAngenommen() const
{
    // A PDF file names its path after the standard device failure text; a printer names its queue.
    if (m_wahl.datei())
        return {FEHLER::GeraetEA, FEHLER::Beschreibung(FEHLER::GeraetEA) + QStringLiteral(": ")
                                      + QDir::toNativeSeparators(m_wahl.pdfDatei)};
    return {FEHLER::GeraetEA, QStringLiteral("Der Drucker \"%1\" hat den Druckauftrag nicht angenommen.")
                                  .arg(m_wahl.warteschlange)};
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

// Pen width is in printer dots and is turned into millimetres. For example, 2 dots at 23.62 dots
// per millimetre give about 0.085 mm.
void Druckflaeche::stiftSetzen()
{
    if (!m_maler.isActive()) return;
    // A pen width counts printer dots, whatever the printer's resolution.
    QPen p(farbe(m_stiftFarbe));
    p.setWidthF(m_stiftPunkte / m_pxProMm);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCapStyle(Qt::SquareCap);
    m_maler.setPen(p);
}

QColor Druckflaeche::farbe(const QColor& c) const
{
    // Colours are turned to grey only for a queue job in grayscale, since Qt's print engine greys
    // its own pages.
    if (!m_grau) return c;
    const int g = qGray(c.rgb());
    return QColor(g, g, g, c.alpha());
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
    // Point sizes at or below 0.1 are raised to 0.1.
    f.setPointSizeF(m_schriftPunkte > 0.1 ? m_schriftPunkte : 0.1);
    if (m_fett) f.setWeight(QFont::Bold);
    // A face named "Black" is the black weight of its family wherever no such face exists.
    else if (m_schriftName.endsWith(QLatin1String(" Black"))) f.setWeight(QFont::Black);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double Druckflaeche::textBreite(const QString& t) const
{
    // Measured on the device, so the advance is in device dots; dividing by m_pxProMm gives
    // millimetres. Line ends are left out, as drucke leaves them out.
    const QFontMetricsF fm(druckerSchrift(), m_geraet);
    return fm.horizontalAdvance(OhneZeilenende(t)) / m_pxProMm;
}

double Druckflaeche::textHoehe(const QString&) const
{
    const QFontMetricsF fm(druckerSchrift(), m_geraet);
    // Every text has the same height here: the font's line spacing, whatever the string.
    return fm.lineSpacing() / m_pxProMm;
}

void Druckflaeche::kasten(double x1, double y1, double x2, double y2)
{
    if (!m_maler.isActive()) return;
    m_maler.setBrush(m_gefuellt ? QBrush(farbe(m_fuellFarbe)) : QBrush(Qt::NoBrush));
    // normalized lets the corners come in any order.
    m_maler.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    // The fill applies only to this box; lines and circles stay unfilled.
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
        // Text is drawn in device dots, without the millimetre scale, so the font measures at full
        // resolution. The position is turned into dots, and the baseline sits one ascent below the
        // print position's top.
        m_maler.resetTransform();
        m_maler.setFont(f);
        m_maler.setPen(QPen(farbe(m_stiftFarbe)));
        m_maler.drawText(QPointF(CurrentX * m_pxProMm, CurrentY * m_pxProMm + fm.ascent()), sichtbar);
        m_maler.restore();
    }
    // The print position moves on even when nothing was drawn. An empty or line-end-only string
    // therefore still moves one line down.
    CurrentX = 0;
    CurrentY += fm.lineSpacing() / m_pxProMm;
}

} // namespace DRUCK
