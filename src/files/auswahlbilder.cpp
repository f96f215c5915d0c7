/*
 * Draws the selection window's pictures with QPainter onto transparent pixmaps. leer makes the
 * transparent canvas, blatt and eimer paint onto a painter the caller owns, and Blatt combines
 * both, taking each frame's height, tilt and scale from a six-entry table.
 */
#include "files/auswahlbilder.h"
#include <QPainter>
#include <QPainterPath>

namespace AUSWAHLBILD {

namespace {

constexpr int S = 32;

QPixmap leer(int b = S, int h = S)
{
    QPixmap p(b, h);
    p.fill(Qt::transparent);
    return p;
}

// A sheet of paper with a folded corner and a few lines of text, centred on m.
void blatt(QPainter& p, QPointF m, qreal breite, qreal hoehe, qreal winkel = 0)
{
    p.save();
    p.translate(m);
    p.rotate(winkel);
    const QRectF r(-breite / 2, -hoehe / 2, breite, hoehe);
    // e is the folded corner's size, 30 % of the width; the outline cuts that corner off, and the
    // two lines below draw the fold.
    const qreal e = breite * 0.3;
    QPainterPath pfad;
    pfad.moveTo(r.topLeft());
    pfad.lineTo(r.right() - e, r.top());
    pfad.lineTo(r.right(), r.top() + e);
    pfad.lineTo(r.bottomRight());
    pfad.lineTo(r.bottomLeft());
    pfad.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(pfad);
    p.drawLine(QPointF(r.right() - e, r.top()), QPointF(r.right() - e, r.top() + e));
    p.drawLine(QPointF(r.right() - e, r.top() + e), QPointF(r.right(), r.top() + e));
    p.setPen(QPen(QColor(60, 60, 170), 1));
    for (int i = 1; i <= 3; ++i) {
        const qreal y = r.top() + hoehe * (0.25 * i + 0.05);
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2 - (i % 2) * breite * 0.25, y));
    }
    p.restore();
}

// An open bin standing on the bottom of the picture.
void eimer(QPainter& p)
{
    QPainterPath korb;
    korb.moveTo(7, 17);
    korb.lineTo(25, 17);
    korb.lineTo(23, 31);
    korb.lineTo(9, 31);
    korb.closeSubpath();
    QLinearGradient g(7, 0, 25, 0);
    g.setColorAt(0, QColor(120, 120, 130));
    g.setColorAt(0.5, QColor(200, 200, 210));
    g.setColorAt(1, QColor(110, 110, 120));
    p.setPen(QPen(QColor(50, 50, 60), 1));
    p.setBrush(g);
    p.drawPath(korb);
    p.setPen(QPen(QColor(70, 70, 80), 1));
    // The slats lean toward x = 16 like the sides: x 12 ends at 12.4, x 20 ends at 19.6.
    for (int x : {12, 16, 20}) p.drawLine(QPointF(x, 19), QPointF(x - (x - 16) * 0.1, 29));
    p.setBrush(QColor(80, 80, 90));
    p.drawRect(QRectF(6, 15.5, 20, 2));
}

} // namespace

QPixmap Eimer()
{
    QPixmap bild = leer();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    eimer(p);
    return bild;
}

QPixmap Blatt(int Bild)
{
    if (Bild < 1 || Bild > 6) return QPixmap();
    // The sheet drops from the top, tumbling, and vanishes into the bin.
    static const struct { qreal y, winkel, groesse; } lauf[6] = {
        {5, -10, 1.0}, {8, 25, 0.95}, {11, -35, 0.9}, {14, 40, 0.85}, {18, -15, 0.75}, {22, 0, 0.6}};
    QPixmap bild = leer();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The range check above keeps Bild - 1 within 0..5.
    const auto& s = lauf[Bild - 1];
    if (Bild < 6) {
        eimer(p);
        blatt(p, QPointF(16, s.y), 10 * s.groesse, 13 * s.groesse, s.winkel);
    } else {
        // Last frame: the sheet lies inside, only its top shows above the rim.
        p.save();
        // The clip keeps the sheet above y 16, the rim's height; the bin drawn afterwards covers
        // the sheet's lower edge.
        p.setClipRect(QRectF(0, 0, S, 16));
        blatt(p, QPointF(16, 18), 10 * s.groesse, 13 * s.groesse, s.winkel);
        p.restore();
        eimer(p);
    }
    return bild;
}

QPixmap Schliessen(int breite, int hoehe)
{
    QPixmap bild = leer(breite, hoehe);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // A 2 px margin on each side of the shorter edge: for 20 x 16 the diameter is 12, and the
    // cross arms reach 2.64 from the centre.
    const qreal d = qMin(breite, hoehe) - 4;
    const QPointF m(breite / 2.0, hoehe / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(m, d / 2, d / 2);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    const qreal k = d * 0.22;
    p.drawLine(m + QPointF(-k, -k), m + QPointF(k, k));
    p.drawLine(m + QPointF(-k, k), m + QPointF(k, -k));
    return bild;
}

} // namespace AUSWAHLBILD
