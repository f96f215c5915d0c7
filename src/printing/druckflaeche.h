#pragma once
// A page of the printer as the print routines draw on it: millimetres from the top left
// corner of the printable area, a print position where the next text begins (its top left
// corner), pen widths in printer dots, fill on or off for boxes, and text that moves the
// print position one line down after it is printed.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

class QPrinter;

namespace DRUCK {

class Druckflaeche {
public:
    explicit Druckflaeche(QPrinter* drucker);
    ~Druckflaeche();
    Druckflaeche(const Druckflaeche&) = delete;
    Druckflaeche& operator=(const Druckflaeche&) = delete;

    // Starts the print job; false when the printer refuses it.
    bool beginnen();
    bool aktiv() const { return m_maler.isActive(); }
    // Ends the document: the page goes to the printer.
    void beenden();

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
    void stiftSetzen();
    QFont druckerSchrift() const;

    QPrinter* m_drucker;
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
