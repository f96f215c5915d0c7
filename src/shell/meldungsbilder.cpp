/*
 * Paints the small pictures used by the notice, question and input windows and by answer buttons,
 * each drawn straight onto a transparent antialiased pixmap. bild picks the side length: 16 pixels
 * for the four button pictures and 32 for all others. zeichne then dispatches on the motif to a
 * drawing in that coordinate square, several of them through shared helpers for bubbles, shields,
 * anchors, disks and the logo. Three lookup tables turn a window's picture index into a motif, and
 * any index outside a table gives Leer, an empty pixmap.
 */
#include "shell/meldungsbilder.h"
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace BILDER {

namespace {

const QColor schwarz(0, 0, 0);
const QColor gelb(255, 214, 0);
const QColor rot(208, 0, 0);
const QColor gruen(0, 150, 40);
const QColor blau(0, 70, 200);

// The rounded body and the tail are united into one path, so the outline runs round both without a
// line across the join. The character is centred in the body's rectangle only, not over the tail.
void sprechblase(QPainter& p, const QString& zeichen, const QColor& farbe)
{
    QPainterPath blase;
    blase.addRoundedRect(QRectF(2, 2, 28, 21), 8, 8);
    QPainterPath zipfel;
    zipfel.moveTo(8, 20);
    zipfel.lineTo(6, 30);
    zipfel.lineTo(16, 21);
    zipfel.closeSubpath();
    p.setPen(QPen(schwarz, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(blase.united(zipfel));
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(farbe);
    p.drawText(QRectF(2, 2, 28, 21), Qt::AlignCenter, zeichen);
}

// A flat top from x 4 to 28 at y 3, straight sides down to y 14, then two curves meeting in the
// point at (16, 30).
QPainterPath schildForm()
{
    QPainterPath s;
    s.moveTo(4, 3);
    s.lineTo(28, 3);
    s.lineTo(28, 14);
    s.cubicTo(28, 23, 20, 28, 16, 30);
    s.cubicTo(12, 28, 4, 23, 4, 14);
    s.closeSubpath();
    return s;
}

// Fills the yellow shape and clips to it so the pattern cannot spill out. It then restores the
// painter and draws the outline last, so the outline covers the pattern's ragged edges. art 0
// gives stripes, 1 gives checks, and any other value gives the single band.
void schild(QPainter& p, int art)
{
    const QPainterPath form = schildForm();
    p.setPen(Qt::NoPen);
    p.setBrush(gelb);
    p.drawPath(form);
    p.save();
    p.setClipPath(form);
    p.setBrush(schwarz);
    if (art == 0) {          // diagonal stripes
        p.setPen(QPen(schwarz, 3));
        // d runs -32, -24 … 32, giving nine 45-degree lines; starting left of the shape lets the
        // lines cover its lower-left corner as well.
        for (int d = -32; d < 40; d += 8) p.drawLine(QPointF(d, 0), QPointF(d + 32, 32));
    } else if (art == 1) {   // checks
        // Fields start at x 4, 10, 16, 22 and y 3, 9, 15, 21, 27. A field is filled when its
        // column index plus row index is even, so (4, 3) is filled and (10, 3) is not. The last
        // row reaches y 33 and is cut by the clip.
        for (int y = 3; y < 31; y += 6)
            for (int x = 4; x < 28; x += 6)
                if (((x - 4) / 6 + (y - 3) / 6) % 2 == 0) p.drawRect(x, y, 6, 6);
    } else {                 // one band
        p.setPen(QPen(schwarz, 7));
        // A 7-pixel line from corner to corner of the square; the clip keeps only the part inside
        // the shield.
        p.drawLine(QPointF(2, 2), QPointF(30, 30));
    }
    p.restore();
    p.setPen(QPen(schwarz, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(form);
}

// Every length is scaled by s around the centre m. The ring is centred 8s above m, the shank runs
// from the ring's bottom to 8s below m, and the stock sits 3s above m. The flukes are the lower
// half of an ellipse 14s wide, since Qt arc angles count sixteenths of a degree and 180 * 16
// starts at nine o'clock and sweeps through six. Example: s = 1.1 at (16, 16) puts the ring at
// (16, 7.2) with radius 2.2.
void anker(QPainter& p, const QPointF& m, double s, const QColor& farbe)
{
    p.setPen(QPen(farbe, 1.6 * s, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(m.x(), m.y() - 8 * s), 2 * s, 2 * s);
    p.drawLine(QPointF(m.x(), m.y() - 6 * s), QPointF(m.x(), m.y() + 8 * s));
    p.drawLine(QPointF(m.x() - 4 * s, m.y() - 3 * s), QPointF(m.x() + 4 * s, m.y() - 3 * s));
    p.drawArc(QRectF(m.x() - 7 * s, m.y() - 1 * s, 14 * s, 10 * s), 180 * 16, 180 * 16);
}

void diskette(QPainter& p, const QColor& koerper, bool raster)
{
    // The body outline cuts off the top-right corner from (26, 3) to (29, 6).
    QPainterPath k;
    k.moveTo(3, 3);
    k.lineTo(26, 3);
    k.lineTo(29, 6);
    k.lineTo(29, 29);
    k.lineTo(3, 29);
    k.closeSubpath();
    p.setPen(QPen(schwarz, 1));
    p.setBrush(koerper);
    p.drawPath(k);
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(9, 3, 14, 9));
    p.setBrush(koerper.darker(160));
    p.drawRect(QRectF(18, 4, 3, 7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 16, 18, 12));
    // raster draws three coloured columns at x 9, 14 and 19 in two rows; otherwise three grey
    // lines at y 19, 22 and 25 cross the label.
    if (raster) {
        const QColor farben[] = {QColor(230, 60, 60), QColor(60, 160, 60), QColor(60, 90, 220)};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(farben[i]);
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(9 + i * 5, 18, 4, 3));
            p.drawRect(QRectF(9 + i * 5, 23, 4, 3));
        }
    } else {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        for (int y = 19; y <= 25; y += 3) p.drawLine(9, y, 23, y);
    }
}

void logo(QPainter& p, bool zweite)
{
    // A small board of coloured fields with the program's name under it.
    const QColor farben[] = {QColor(220, 40, 40), QColor(250, 200, 0), QColor(40, 160, 60),
                             QColor(40, 90, 210), QColor(150, 60, 180), QColor(250, 130, 0)};
    p.setPen(QPen(schwarz, 1));
    p.setBrush(zweite ? QColor(40, 40, 40) : Qt::white);
    p.drawRect(QRectF(2, 2, 28, 19));
    p.setPen(Qt::NoPen);
    // Six columns by four rows of fields. A field takes farben[(s + 2) % 6] when s + z is a
    // multiple of 3, and otherwise its own column's colour. That colour is lightened by 140 on the
    // white board and left unchanged (factor 100) on the dark one. Example: s = 1, z = 2 gives
    // farben[3].
    for (int s = 0; s < 6; ++s)
        for (int z = 0; z < 4; ++z) {
            p.setBrush((s + z) % 3 == 0 ? farben[(s + 2) % 6] : farben[s].lighter(zweite ? 100 : 140));
            p.drawRect(QRectF(3.5 + s * 4.3, 3.5 + z * 4.2, 3.6, 3.5));
        }
    // The name, squeezed to the width of the board.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    QPainterPath name;
    name.addText(0, 0, f, QStringLiteral("Pfiffwerk"));
    const QRectF r = name.boundingRect();
    // The transform's steps apply to points in reverse order. The text's bounding box is first
    // moved to the origin, then stretched to 28 by 8, then placed at (2, 23), so the name fills
    // exactly the strip from y 23 to 31.
    QTransform t;
    t.translate(2, 23);
    t.scale(28.0 / r.width(), 8.0 / r.height());
    t.translate(-r.left(), -r.top());
    p.setPen(Qt::NoPen);
    p.setBrush(zweite ? rot : blau);
    p.drawPath(t.map(name));
}

void zeichne(QPainter& p, Motiv m)
{
    switch (m) {
    case Motiv::Leer:
        break;
    case Motiv::Bock: {
        // Each leg is drawn twice, first wide and dark, then narrower in yellow, which leaves a
        // dark rim round it.
        p.setPen(QPen(gelb.darker(130), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 29), QPointF(21, 4));
        p.drawLine(QPointF(25, 29), QPointF(11, 4));
        p.setPen(QPen(gelb, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 29), QPointF(21, 4));
        p.drawLine(QPointF(25, 29), QPointF(11, 4));
        p.setPen(QPen(QColor(120, 80, 20), 1.5));
        p.drawLine(QPointF(10, 21), QPointF(22, 21));
        break;
    }
    case Motiv::KreisP: {
        p.setPen(QPen(gruen.darker(140), 1.2));
        p.setBrush(gruen);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("P"));
        break;
    }
    case Motiv::Perlenring: {
        p.setPen(QPen(rot.darker(150), 0.8));
        // Twelve beads 30 degrees apart on a circle of radius 11 round (16, 16). Each is lit by a
        // gradient whose centre sits 1 pixel up and left. Example: i = 3 gives w = π/2 and a bead
        // at (16, 27).
        for (int i = 0; i < 12; ++i) {
            const double w = i * M_PI / 6;
            QRadialGradient g(QPointF(16 + 11 * qCos(w) - 1, 16 + 11 * qSin(w) - 1), 4);
            g.setColorAt(0, QColor(255, 150, 150));
            g.setColorAt(1, rot);
            p.setBrush(g);
            p.drawEllipse(QPointF(16 + 11 * qCos(w), 16 + 11 * qSin(w)), 3.2, 3.2);
        }
        break;
    }
    case Motiv::Logo:
        logo(p, false);
        break;
    case Motiv::Logo2:
        logo(p, true);
        break;
    case Motiv::Info:
        sprechblase(p, QStringLiteral("i"), blau);
        break;
    case Motiv::Frage:
        sprechblase(p, QStringLiteral("?"), rot);
        break;
    case Motiv::Warnung: {
        QPolygonF d{{16, 2}, {31, 29}, {1, 29}};
        p.setPen(QPen(schwarz, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        p.setBrush(gelb);
        p.drawPolygon(d);
        p.setPen(Qt::NoPen);
        p.setBrush(schwarz);
        p.drawRect(QRectF(14.5, 10, 3, 11));
        p.drawEllipse(QPointF(16, 25), 1.8, 1.8);
        break;
    }
    case Motiv::Diskette:
        diskette(p, QColor(60, 60, 70), false);
        break;
    case Motiv::DisketteGruen:
        diskette(p, QColor(20, 140, 60), false);
        break;
    case Motiv::DisketteRaster:
        diskette(p, QColor(50, 70, 130), true);
        break;
    case Motiv::SchildStreifen:
        schild(p, 0);
        break;
    case Motiv::SchildKaro:
        schild(p, 1);
        break;
    case Motiv::SchildBand:
        schild(p, 2);
        break;
    case Motiv::Anker:
        p.setPen(QPen(blau.darker(150), 1.2));
        p.setBrush(blau);
        p.drawEllipse(QRectF(1, 1, 30, 30));
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3.5, 3.5, 25, 25));
        anker(p, QPointF(16, 16), 1.1, Qt::white);
        break;
    case Motiv::Drucker: {
        p.setPen(QPen(schwarz, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 2, 14, 10));
        p.setBrush(QColor(170, 170, 175));
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(QColor(110, 110, 115));
        p.drawRect(QRectF(6, 21, 20, 4));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 22, 14, 8));
        p.setPen(QPen(QColor(100, 100, 100), 1));
        p.drawLine(11, 25, 21, 25);
        p.drawLine(11, 27, 19, 27);
        p.setPen(Qt::NoPen);
        p.setBrush(gruen);
        p.drawEllipse(QPointF(25, 15), 1.5, 1.5);
        break;
    }
    case Motiv::KreuzRot:
        p.setPen(QPen(rot.darker(150), 1.2));
        p.setBrush(rot);
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(22, 22));
        p.drawLine(QPointF(22, 10), QPointF(10, 22));
        break;
    case Motiv::Quizblatt: {
        p.setPen(QPen(schwarz, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1, 6, 30, 21));
        const QColor farben[] = {QColor(230, 60, 60), QColor(250, 200, 0), QColor(60, 160, 60),
                                 QColor(60, 90, 220), QColor(170, 70, 190), QColor(250, 130, 0)};
        p.setPen(Qt::NoPen);
        for (int s = 0; s < 6; ++s)
            for (int z = 0; z < 5; ++z) {
                p.setBrush(z == 0 ? farben[s] : farben[s].lighter(150));
                p.drawRect(QRectF(3 + s * 4.5, 8 + z * 3.6, 3.8, 3));
            }
        break;
    }
    case Motiv::Testblatt: {
        p.setPen(QPen(schwarz, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 1, 20, 30));
        const QColor farben[] = {QColor(240, 170, 170), QColor(170, 210, 240)};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 90, 220));
        p.drawRect(QRectF(8, 3, 16, 3));
        for (int z = 0; z < 10; ++z) {
            p.setBrush(farben[z % 2]);
            p.drawRect(QRectF(8, 8 + z * 2.2, 16, 1.8));
        }
        break;
    }
    case Motiv::Medaillon: {
        p.setPen(QPen(rot, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(9, 1), QPointF(14, 11));
        p.drawLine(QPointF(23, 1), QPointF(18, 11));
        QRadialGradient g(QPointF(14, 17), 12);
        g.setColorAt(0, QColor(255, 240, 120));
        g.setColorAt(1, QColor(220, 170, 0));
        p.setPen(QPen(QColor(150, 110, 0), 1));
        p.setBrush(g);
        p.drawEllipse(QRectF(5, 10, 22, 21));
        p.setPen(QPen(QColor(90, 60, 0), 1.6));
        p.drawLine(QPointF(16, 13), QPointF(16, 19));
        p.drawLine(QPointF(13, 15.5), QPointF(19, 15.5));
        // The anchor from Motiv::Anker at scale 0.45, centred at (16, 24), so it fits inside the
        // medal below the cross.
        anker(p, QPointF(16, 24), 0.45, QColor(90, 60, 0));
        break;
    }
    case Motiv::Haken:
        // From here on the motifs draw in a 16 by 16 square, the side bild gives them through
        // istKnopfbild.
        p.setPen(QPen(gruen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
        break;
    case Motiv::Verbot:
        p.setPen(Qt::NoPen);
        p.setBrush(rot);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 6.5, 9, 3));
        break;
    case Motiv::Kreuz:
        p.setPen(QPen(rot, 2.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    case Motiv::Fragezeichen: {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        QPainterPath t;
        t.addText(0, 0, f, QStringLiteral("?"));
        // Moves the glyph's bounding-box centre onto (8, 8), so the mark is centred whatever the
        // font's own metrics are.
        t.translate(8 - t.boundingRect().center().x(), 8 - t.boundingRect().center().y());
        p.setPen(QPen(QColor(120, 90, 0), 0.8));
        p.setBrush(gelb);
        p.drawPath(t);
        break;
    }
    }
}

bool istKnopfbild(Motiv m)
{
    // Must list exactly the motifs that zeichne draws in 16-pixel coordinates. One left out would
    // sit small in the corner of a 32-pixel pixmap, and a 32-coordinate one added here would be
    // cut to its top-left quarter.
    return m == Motiv::Haken || m == Motiv::Verbot || m == Motiv::Kreuz || m == Motiv::Fragezeichen;
}

} // namespace

QPixmap bild(Motiv m)
{
    const int seite = istKnopfbild(m) ? 16 : 32;
    QPixmap px(seite, seite);
    // Filled transparent first, so everything a drawing leaves untouched stays see-through.
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichne(p, m);
    return px;
}

Motiv meldungsBild(int index)
{
    static const Motiv t[] = {Motiv::Bock, Motiv::KreisP, Motiv::Perlenring, Motiv::Logo,
                              Motiv::Info, Motiv::Warnung, Motiv::Frage, Motiv::Diskette,
                              Motiv::SchildStreifen, Motiv::SchildKaro, Motiv::Anker, Motiv::Drucker};
    // Indices 0 to 11, as used for a notice's Bild. Example: 5 gives Warnung, and 12 or -1 give
    // Leer.
    return index >= 0 && index < 12 ? t[index] : Motiv::Leer;
}

Motiv nachrichtSymbol(int index)
{
    static const Motiv t[] = {Motiv::Logo, Motiv::KreuzRot, Motiv::Logo2, Motiv::Frage,
                              Motiv::SchildKaro, Motiv::SchildBand, Motiv::Info, Motiv::Warnung,
                              Motiv::Quizblatt, Motiv::Testblatt, Motiv::DisketteGruen,
                              Motiv::Drucker, Motiv::Medaillon};
    // Indices 0 to 12, thirteen entries. Example: 4 gives SchildKaro.
    return index >= 0 && index < 13 ? t[index] : Motiv::Leer;
}

Motiv eingabeSymbol(int index)
{
    static const Motiv t[] = {Motiv::KreuzRot, Motiv::Logo, Motiv::Frage, Motiv::SchildKaro,
                              Motiv::Info, Motiv::Warnung, Motiv::Anker, Motiv::DisketteRaster,
                              Motiv::Drucker};
    // Indices 0 to 8. Example: 0 gives KreuzRot, and 9 gives Leer.
    return index >= 0 && index < 9 ? t[index] : Motiv::Leer;
}

} // namespace BILDER
