#pragma once
// A page of the printer as the print routines draw on it: millimetres from the top left
// corner of the printable area, a print position where the next text begins (its top left
// corner), pen widths in printer dots, fill on or off for boxes, and text that moves the
// print position one line down after it is printed.
#include "core/fehler.h"
#include "platform/druckdienst.h"
#include "printing/drucken.h"
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>

class QPaintDevice;
class QPdfWriter;
class QPrinter;

namespace DRUCK {

class Druckflaeche {
public:
    // A page for the printer `wahl` (its paper, orientation, margins and resolution), for a
    // job of the title `titel`. Where the printer writes a PDF file, the page is drawn into
    // memory first: the file is then written whole or not at all, and a file of that name
    // stays as it was when the write fails. A page for a queue of the print service is drawn
    // into memory as well and handed to the service as a PDF document with the printer's
    // options, without holding up the window. (Where the program cannot hand jobs over itself,
    // Qt's print engine prints the page.)
    Druckflaeche(const Druckwahl& wahl, const QString& titel);
    ~Druckflaeche();
    Druckflaeche(const Druckflaeche&) = delete;
    Druckflaeche& operator=(const Druckflaeche&) = delete;

    // Starts the print job; the failure when the printer refuses it.
    FEHLER::Fehler beginnen();
    bool aktiv() const { return m_maler.isActive(); }
    // Ends the document: the page goes to the printer, or into its file. A job the printer
    // or its print service did not take, or a file that could not be written whole, comes
    // back as the failure's number and a description that names the printer or the file.
    // A print service that does not take the job in its time is told as not reachable; the
    // job then never prints without a word (see DRUCKDIENST::Uebergabe).
    FEHLER::Fehler beenden();

    double CurrentX = 0, CurrentY = 0;

    void schrift(const QString& name, double punkte, bool fett);
    void fett(bool an);
    void stiftbreite(int punkte);
    void stiftfarbe(const QColor& c);
    void fuellen(const QColor& c);   // boxes drawn afterwards are filled with c
    void transparent();              // boxes drawn afterwards are not filled

    double textBreite(const QString& t) const;
    double textHoehe(const QString& t = QStringLiteral("X")) const;

    void kasten(double x1, double y1, double x2, double y2);
    void linie(double x1, double y1, double x2, double y2);
    void kreis(double mx, double my, double r);
    // Prints t at the print position; afterwards the print position is at the left edge,
    // one text line lower. CR and LF draw nothing.
    void drucke(const QString& t);

private:
    FEHLER::Fehler nichtAngenommen() const;
    FEHLER::Fehler uebergeben();
    FEHLER::Fehler antwort(const DRUCKDIENST::Ergebnis& e) const;
    void stiftSetzen();
    QColor farbe(const QColor& c) const;   // as the page shows it
    QFont druckerSchrift() const;

    const Druckwahl m_wahl;
    const QString m_titel;
    std::unique_ptr<QPrinter> m_drucker; // Qt's print engine prints the page
    bool m_warteschlange = false;        // the page goes to the print service as a PDF document
    bool m_grau = false;                 // in shades of grey
    QBuffer m_puffer;                    // the PDF file's bytes, until they are written
    std::unique_ptr<QPdfWriter> m_pdf;   // draws the PDF file's page into m_puffer
    QPaintDevice* m_geraet = nullptr;    // what the page is drawn on: the printer, or m_pdf
    QPainter m_maler;
    double m_pxProMm = 1;
    QString m_schriftName = QStringLiteral("Arial");
    double m_schriftPunkte = 10;
    bool m_fett = false;
    int m_stiftPunkte = 1;
    QColor m_stiftFarbe = Qt::black;
    QColor m_fuellFarbe;
    bool m_gefuellt = false;
};

} // namespace DRUCK
