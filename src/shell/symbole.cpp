/*
 * Draws the program's button pictures and its two-lamp indicator in code, with no image files. A
 * table built once maps each picture name to a painting function that works on a fixed 22 × 20
 * canvas. Knopfbild looks up the name, makes a transparent pixmap, scales the painter so that
 * canvas fills the requested size, and runs the function. The table's entries are built from small
 * shape helpers; each helper sets its own pen and brush, and shapes drawn later cover earlier
 * ones, so the order of calls inside an entry decides what lies on top. Lampenbild is separate: it
 * draws directly in pixels, with no canvas scaling.
 */
#include "shell/symbole.h"
#include <QPainter>
#include <QPainterPath>
#include <QHash>
#include <cmath>
#include <functional>

namespace SYMBOL {

namespace {

using Maler = std::function<void(QPainter&)>;

// All drawings use a 22 × 20 canvas; the pixmap scales it to the asked size.
constexpr qreal B = 22, H = 20;
// stern and zahnrad use this to place their corner points by angle around a centre.
constexpr qreal Pi = 3.14159265358979323846;

// Shared colours for the helpers and table entries; each user sets them on the painter itself, so
// no entry depends on what the one before it left behind.
const QColor Schwarz(0, 0, 0), Weiss(255, 255, 255), Blau(30, 70, 200), Rot(210, 20, 20),
    Gruen(20, 150, 40), Gelb(250, 210, 40), Grau(110, 110, 110);

// A white sheet with its top-right corner folded. The fold size e is 30% of the shorter side; for
// QRectF(3, 2, 14, 17), e = 4.2, so the cut runs from (12.8, 2) to (17, 6.2).
void blatt(QPainter& p, QRectF r)
{
    QPainterPath pfad;
    const qreal e = qMin(r.width(), r.height()) * 0.3;
    pfad.moveTo(r.topLeft());
    pfad.lineTo(r.right() - e, r.top());
    pfad.lineTo(r.right(), r.top() + e);
    pfad.lineTo(r.bottomRight());
    pfad.lineTo(r.bottomLeft());
    pfad.closeSubpath();
    p.setPen(QPen(Grau, 1));
    p.setBrush(Weiss);
    p.drawPath(pfad);
    // These two lines draw the fold's inner edges, from the cut's start straight down and then
    // across to the right edge.
    p.drawLine(QPointF(r.right() - e, r.top()), QPointF(r.right() - e, r.top() + e));
    p.drawLine(QPointF(r.right() - e, r.top() + e), QPointF(r.right(), r.top() + e));
}

// Text lines: the height is split into n equal bands, with one line through the middle of each
// band, and every second line is shortened by 30% of the width. For zeilen(QRectF(5, 6, 9, 11),
// 5), d = 2.2, so y runs 7.1, 9.3, 11.5 and so on, and the odd lines end at 14 − 2.7 = 11.3.
void zeilen(QPainter& p, QRectF r, int n)
{
    p.setPen(QPen(QColor(90, 90, 160), 1));
    const qreal d = r.height() / n;
    for (int i = 0; i < n; ++i) {
        qreal y = r.top() + d * (i + 0.5);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() * 0.3, y));
    }
}

// A five-pointed star: ten points 36° apart, starting straight up at −90°, alternating between the
// outer radius r and the inner radius 0.45 r.
void stern(QPainter& p, QPointF m, qreal r)
{
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const qreal w = -Pi / 2 + i * Pi / 5;
        const qreal rr = i % 2 ? r * 0.45 : r;
        QPointF q(m.x() + rr * std::cos(w), m.y() + rr * std::sin(w));
        if (i == 0) s.moveTo(q); else s.lineTo(q);
    }
    s.closeSubpath();
    p.setPen(QPen(QColor(160, 110, 0), 0.8));
    p.setBrush(Gelb);
    p.drawPath(s);
}

// A red cross over both diagonals of r; the round caps keep the thick ends from looking cut off.
void kreuz(QPainter& p, QRectF r)
{
    p.setPen(QPen(Rot, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// A green arrow pointing down into the form (put back).
void pfeilRein(QPainter& p, QRectF r)
{
    QPainterPath a;
    const qreal mx = r.center().x();
    a.moveTo(mx - r.width() * 0.2, r.top());
    a.lineTo(mx + r.width() * 0.2, r.top());
    a.lineTo(mx + r.width() * 0.2, r.center().y());
    a.lineTo(r.right(), r.center().y());
    a.lineTo(mx, r.bottom());
    a.lineTo(r.left(), r.center().y());
    a.lineTo(mx - r.width() * 0.2, r.center().y());
    a.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 0.8));
    p.setBrush(QColor(40, 190, 60));
    p.drawPath(a);
}

// Draws text centred in r. The pixel size is in canvas units, so it grows with Knopfbild's
// scaling; int() drops any fraction of groesse.
void zeichen(QPainter& p, QRectF r, const QString& t, const QColor& c, qreal groesse, bool fett = true)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(groesse));
    f.setBold(fett);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

// A floppy disk: a blue rounded body, a white label over the top 38%, and a grey shutter over the
// bottom 35%.
void diskette(QPainter& p, QRectF r)
{
    p.setPen(QPen(QColor(10, 30, 100), 1));
    p.setBrush(Blau);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(Weiss);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + 1, r.width() * 0.6, r.height() * 0.38));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.35, r.width() * 0.5, r.height() * 0.35));
}

// The paper is drawn first so that the printer body, which starts at 38% of the height, covers the
// lower part of the sheet (the sheet reaches 50%). The white tray and the green light, set 3 units
// in from the right edge, go on top of the body.
void drucker(QPainter& p, QRectF r)
{
    blatt(p, QRectF(r.left() + r.width() * 0.22, r.top(), r.width() * 0.56, r.height() * 0.5));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(170, 170, 180));
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.38, r.width(), r.height() * 0.42), 2, 2);
    p.setBrush(Weiss);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.7, r.width() * 0.6, r.height() * 0.3));
    p.setBrush(QColor(60, 200, 60));
    p.drawEllipse(QPointF(r.right() - 3, r.top() + r.height() * 0.5), 1.2, 1.2);
}

// A gear: 16 points 22.5° apart whose radius switches between r and 0.7 r every two points (i / 2
// picks the pair). Points 0–1, 4–5, 8–9 and 12–13 lie on r, which gives four teeth, and the white
// hub has radius 0.3 r.
void zahnrad(QPainter& p, QPointF m, qreal r)
{
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    p.setBrush(QColor(150, 150, 150));
    QPainterPath z;
    for (int i = 0; i < 16; ++i) {
        const qreal w = i * Pi / 8;
        const qreal rr = (i / 2) % 2 ? r * 0.7 : r;
        QPointF q(m.x() + rr * std::cos(w), m.y() + rr * std::sin(w));
        if (i == 0) z.moveTo(q); else z.lineTo(q);
    }
    z.closeSubpath();
    p.drawPath(z);
    p.setBrush(Weiss);
    p.drawEllipse(m, r * 0.3, r * 0.3);
}

// Four coloured squares in a 2 × 2 grid with a 2-unit gap: i % 2 picks the column and i / 2 the
// row. For a 13 × 13 area, each square is 5.5 wide and the second column starts 7.5 to the right.
void quadrate(QPainter& p, QRectF r)
{
    const QColor farben[4] = {QColor(255, 255, 0), QColor(0, 255, 0), QColor(255, 0, 0), QColor(95, 95, 255)};
    const qreal w = r.width() / 2 - 1, h = r.height() / 2 - 1;
    p.setPen(QPen(QColor(60, 60, 60), 0.8));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(farben[i]);
        p.drawRect(QRectF(r.left() + (i % 2) * (w + 2), r.top() + (i / 2) * (h + 2), w, h));
    }
}

// A head as an ellipse in the upper part, and shoulders in the shirt colour as two quadratic
// curves that meet at the centre, 55% of the way down, and run out to the bottom corners.
void person(QPainter& p, QRectF r, const QColor& hemd)
{
    p.setPen(QPen(QColor(80, 50, 30), 0.8));
    p.setBrush(QColor(250, 210, 170));
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.28), r.width() * 0.22, r.height() * 0.24);
    p.setBrush(hemd);
    QPainterPath k;
    k.moveTo(r.left(), r.bottom());
    k.quadTo(r.left(), r.top() + r.height() * 0.55, r.center().x(), r.top() + r.height() * 0.55);
    k.quadTo(r.right(), r.top() + r.height() * 0.55, r.right(), r.bottom());
    k.closeSubpath();
    p.drawPath(k);
}

// Built on the first call and kept for the life of the program. The keys are the names callers
// pass to Knopfbild; a name not listed here gives an empty picture.
const QHash<QString, Maler>& maler()
{
    static const QHash<QString, Maler> tabelle = {
        {QStringLiteral("neuPW"), [](QPainter& p) {
             // The star is drawn last so it lies over the sheet's folded corner.
             blatt(p, QRectF(3, 2, 14, 17));
             quadrate(p, QRectF(5, 7, 10, 9));
             stern(p, QPointF(17, 5), 4.5);
         }},
        {QStringLiteral("neuWF"), [](QPainter& p) {
             blatt(p, QRectF(3, 2, 14, 17));
             zeilen(p, QRectF(5, 6, 9, 11), 5);
             stern(p, QPointF(17, 5), 4.5);
         }},
        {QStringLiteral("oeffnen"), [](QPainter& p) {
             p.setPen(QPen(QColor(140, 100, 0), 1));
             p.setBrush(QColor(230, 180, 60));
             p.drawRect(QRectF(2, 5, 16, 12));
             p.drawRect(QRectF(2, 3, 7, 3));
             QPainterPath d;
             // The folder's front flap is a slanted quadrilateral drawn over the back, which makes
             // the folder look open.
             d.moveTo(5, 9); d.lineTo(21, 9); d.lineTo(18, 17); d.lineTo(2, 17); d.closeSubpath();
             p.setBrush(Gelb);
             p.drawPath(d);
         }},
        {QStringLiteral("dateiliste"), [](QPainter& p) {
             blatt(p, QRectF(4, 1, 15, 18));
             p.setPen(Qt::NoPen);
             // Four small squares, alternating blue and green, run down the left side of the
             // sheet, each beside one of the four text lines.
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(i % 2 ? Gruen : Blau);
                 p.drawRect(QRectF(6, 5 + i * 3.3, 2, 2));
             }
             zeilen(p, QRectF(9.5, 4.5, 7, 13), 4);
         }},
        {QStringLiteral("schliessenKlein"), [](QPainter& p) {
             blatt(p, QRectF(4, 2, 13, 16));
             kreuz(p, QRectF(11, 10, 7, 7));
         }},
        {QStringLiteral("speichern"), [](QPainter& p) { diskette(p, QRectF(3, 2, 16, 16)); }},
        {QStringLiteral("speichernUnter"), [](QPainter& p) {
             diskette(p, QRectF(1, 3, 15, 15));
             p.setPen(QPen(QColor(120, 70, 0), 1));
             p.setBrush(QColor(240, 190, 80));
             QPainterPath s;
             // A pencil lying across the disk, with a black ellipse for its tip.
             s.moveTo(12, 15); s.lineTo(20, 5); s.lineTo(22, 7); s.lineTo(14, 17); s.closeSubpath();
             p.drawPath(s);
             p.setBrush(Schwarz);
             p.drawEllipse(QPointF(12.5, 16.5), 1, 1);
         }},
        {QStringLiteral("drucken"), [](QPainter& p) { drucker(p, QRectF(2, 2, 18, 16)); }},
        {QStringLiteral("druckerEinrichten"), [](QPainter& p) {
             drucker(p, QRectF(1, 1, 15, 14));
             zahnrad(p, QPointF(16.5, 14.5), 5);
         }},
        {QStringLiteral("fragenLoeschen"), [](QPainter& p) {
             zeichen(p, QRectF(0, 0, 15, 20), QStringLiteral("?"), Blau, 17);
             kreuz(p, QRectF(12, 9, 8, 8));
         }},
        {QStringLiteral("fragenLaden"), [](QPainter& p) {
             zeichen(p, QRectF(0, 0, 15, 20), QStringLiteral("?"), Blau, 17);
             pfeilRein(p, QRectF(12, 4, 9, 13));
         }},
        {QStringLiteral("spezialLoeschen"), [](QPainter& p) {
             quadrate(p, QRectF(1, 3, 13, 13));
             kreuz(p, QRectF(13, 9, 7, 7));
         }},
        {QStringLiteral("spezialLaden"), [](QPainter& p) {
             quadrate(p, QRectF(1, 3, 13, 13));
             pfeilRein(p, QRectF(13, 4, 8, 13));
         }},
        {QStringLiteral("antwortLoeschen"), [](QPainter& p) {
             zeichen(p, QRectF(0, 0, 14, 20), QStringLiteral("A"), Gruen, 15);
             kreuz(p, QRectF(12, 9, 8, 8));
         }},
        {QStringLiteral("antwortLaden"), [](QPainter& p) {
             zeichen(p, QRectF(0, 0, 14, 20), QStringLiteral("A"), Gruen, 15);
             pfeilRein(p, QRectF(12, 4, 9, 13));
         }},
        {QStringLiteral("punkteLoeschen"), [](QPainter& p) {
             zeichen(p, QRectF(0, 0, 15, 20), QStringLiteral("12"), QColor(150, 60, 0), 10);
             kreuz(p, QRectF(13, 9, 7, 7));
         }},
        {QStringLiteral("punkteLaden"), [](QPainter& p) {
             zeichen(p, QRectF(0, 0, 15, 20), QStringLiteral("12"), QColor(150, 60, 0), 10);
             pfeilRein(p, QRectF(13, 4, 8, 13));
         }},
        {QStringLiteral("formSchliessen"), [](QPainter& p) {
             blatt(p, QRectF(3, 2, 15, 17));
             kreuz(p, QRectF(6, 6, 9, 9));
         }},
        {QStringLiteral("zurueck"), [](QPainter& p) {
             // The open curve is stroked with no brush, so it is not filled as a closed shape. The
             // triangular arrowhead is then filled with no pen, so no outline thickens its point.
             p.setPen(QPen(Blau, 2.6, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             QPainterPath b;
             b.moveTo(18, 16);
             b.cubicTo(20, 6, 12, 4, 6, 8);
             p.drawPath(b);
             p.setPen(Qt::NoPen);
             p.setBrush(Blau);
             QPainterPath s;
             s.moveTo(2, 9); s.lineTo(9, 3.5); s.lineTo(9.5, 12); s.closeSubpath();
             p.drawPath(s);
         }},
        {QStringLiteral("wegfibel"), [](QPainter& p) {
             p.setPen(QPen(QColor(0, 70, 0), 1));
             p.setBrush(QColor(50, 150, 70));
             p.drawRoundedRect(QRectF(4, 2, 14, 16), 1.5, 1.5);
             p.setBrush(Weiss);
             p.drawRect(QRectF(4, 15, 14, 3));
             p.setPen(QPen(Gelb, 1.4));
             p.drawLine(QPointF(8, 6), QPointF(15, 6));
             p.drawLine(QPointF(8, 9), QPointF(13, 9));
         }},
        {QStringLiteral("auswahl"), [](QPainter& p) {
             blatt(p, QRectF(2, 1, 13, 16));
             zeilen(p, QRectF(4, 4, 8, 10), 4);
             p.setPen(QPen(QColor(60, 40, 20), 2.6, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(16, 14), QPointF(20.5, 18.5));
             p.setPen(QPen(QColor(40, 40, 40), 1.4));
             p.setBrush(QColor(190, 230, 255, 200));
             p.drawEllipse(QPointF(13.5, 11.5), 4.2, 4.2);
         }},
        {QStringLiteral("ini"), [](QPainter& p) {
             // Three sliders 6 units apart, at x = 5, 11 and 17. The knob's top is at (i == 1 ? 11
             // : 5) + i, which gives 5, 12 and 7, so the red middle knob sits lowest.
             for (int i = 0; i < 3; ++i) {
                 const qreal x = 5 + i * 6;
                 p.setPen(QPen(QColor(80, 80, 80), 1.4));
                 p.drawLine(QPointF(x, 2), QPointF(x, 18));
                 p.setPen(QPen(QColor(40, 40, 40), 0.8));
                 p.setBrush(i == 1 ? Rot : Blau);
                 p.drawRect(QRectF(x - 2.5, (i == 1 ? 11 : 5) + i, 5, 3.5));
             }
         }},
        {QStringLiteral("initiator"), [](QPainter& p) {
             person(p, QRectF(2, 2, 14, 17), QColor(60, 120, 200));
             zeichen(p, QRectF(13, 0, 9, 11), QStringLiteral("?"), Rot, 11);
         }},
        {QStringLiteral("programmierer"), [](QPainter& p) {
             person(p, QRectF(2, 2, 14, 17), QColor(200, 120, 40));
             p.setPen(QPen(Schwarz, 0.8));
             p.setBrush(QColor(60, 60, 70));
             p.drawRect(QRectF(12, 11, 9, 6));
             p.setPen(QPen(QColor(60, 230, 60), 1));
             p.drawLine(QPointF(14, 13), QPointF(17, 13));
             p.drawLine(QPointF(14, 15), QPointF(19, 15));
         }},
        {QStringLiteral("hilfe"), [](QPainter& p) {
             p.setPen(QPen(QColor(10, 40, 120), 1));
             p.setBrush(Blau);
             p.drawEllipse(QPointF(11, 10), 8.5, 8.5);
             zeichen(p, QRectF(2, 1, 18, 18), QStringLiteral("?"), Weiss, 14);
         }},
        {QStringLiteral("spielregel"), [](QPainter& p) {
             p.setPen(QPen(QColor(90, 20, 20), 1));
             p.setBrush(QColor(170, 40, 40));
             p.drawRoundedRect(QRectF(4, 2, 14, 16), 1.5, 1.5);
             p.setBrush(Weiss);
             p.drawRect(QRectF(4, 15, 14, 3));
             // The symbol is centred in the space above the white strip at the bottom of the book,
             // not in the whole cover.
             zeichen(p, QRectF(4, 2, 14, 13), QStringLiteral("§"), Weiss, 11);
         }},
        {QStringLiteral("edit"), [](QPainter& p) {
             blatt(p, QRectF(2, 2, 14, 17));
             zeilen(p, QRectF(4, 6, 9, 10), 4);
             p.setPen(QPen(QColor(120, 70, 0), 1));
             p.setBrush(QColor(240, 190, 80));
             QPainterPath s;
             // A pencil slanting across the sheet's lower right, drawn last so it covers the text
             // lines.
             s.moveTo(10, 16); s.lineTo(19, 4); s.lineTo(21.5, 6); s.lineTo(12.5, 18); s.closeSubpath();
             p.drawPath(s);
         }},
        {QStringLiteral("ende"), [](QPainter& p) {
             p.setPen(QPen(QColor(90, 50, 10), 1));
             p.setBrush(QColor(160, 100, 40));
             p.drawRect(QRectF(3, 2, 10, 16));
             p.setBrush(Gelb);
             p.drawEllipse(QPointF(11, 10.5), 1, 1);
             p.setPen(QPen(Rot, 2.4, Qt::SolidLine, Qt::RoundCap));
             // An arrow pointing out of the door: a shaft and two short strokes that meet at (20,
             // 10).
             p.drawLine(QPointF(13, 10), QPointF(20, 10));
             p.drawLine(QPointF(17, 7), QPointF(20, 10));
             p.drawLine(QPointF(17, 13), QPointF(20, 10));
         }},
        {QStringLiteral("homepage"), [](QPainter& p) {
             p.setPen(QPen(QColor(10, 60, 130), 1.1));
             p.setBrush(QColor(120, 190, 250));
             p.drawEllipse(QPointF(11, 10), 8.5, 8.5);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(11, 10), 3.8, 8.5);
             p.drawLine(QPointF(2.5, 10), QPointF(19.5, 10));
             p.drawLine(QPointF(4, 5.5), QPointF(18, 5.5));
             p.drawLine(QPointF(4, 14.5), QPointF(18, 14.5));
         }},
        {QStringLiteral("email"), [](QPainter& p) {
             p.setPen(QPen(QColor(80, 80, 80), 1));
             p.setBrush(QColor(250, 245, 220));
             p.drawRect(QRectF(2, 4, 18, 12));
             p.drawLine(QPointF(2, 4), QPointF(11, 11));
             p.drawLine(QPointF(20, 4), QPointF(11, 11));
             p.setPen(Qt::NoPen);
             p.setBrush(Rot);
             p.drawRect(QRectF(15, 5.5, 3, 3));
         }},
    };
    return tabelle;
}

} // namespace

// An unknown name returns an empty pixmap before anything is allocated. The width and height are
// scaled separately, so any size other than 22 : 20 stretches the drawing; 44 × 40 gives a factor
// of 2 in both directions, and the default 22 × 20 gives 1.
QPixmap Knopfbild(const QString& name, int breite, int hoehe)
{
    const auto& t = maler();
    auto it = t.constFind(name);
    if (it == t.constEnd()) return {};
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(breite / B, hoehe / H);
    (*it)(p);
    return bild;
}

// The case is inset 1 pixel on every side. Inside it, two lamps of equal height are stacked with a
// 3-pixel border and a 2-pixel gap. The lit lamp gets the bright colour and the other a dark shade
// of its own colour.
QPixmap Lampenbild(bool gruenLeuchtet, int breite, int hoehe)
{
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF gehaeuse(1, 1, breite - 2, hoehe - 2);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(70, 70, 70));
    p.drawRoundedRect(gehaeuse, 3, 3);
    const qreal rand = 3, luecke = 2;
    // With the default 25 × 21, the case is 23 × 19, so h = (19 − 6 − 2) / 2 = 5.5. The upper lamp
    // spans y 4 to 9.5, and the lower one starts 7.5 lower, at y 11.5.
    const qreal h = (gehaeuse.height() - 2 * rand - luecke) / 2;
    const QRectF oben(gehaeuse.left() + rand, gehaeuse.top() + rand, gehaeuse.width() - 2 * rand, h);
    const QRectF unten = oben.translated(0, h + luecke);
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.setBrush(gruenLeuchtet ? QColor(40, 255, 60) : QColor(20, 80, 25));
    p.drawRoundedRect(oben, 1.5, 1.5);
    p.setBrush(gruenLeuchtet ? QColor(90, 20, 20) : QColor(255, 40, 30));
    p.drawRoundedRect(unten, 1.5, 1.5);
    // A little shine on the lit lamp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    const QRectF licht = gruenLeuchtet ? oben : unten;
    // The shine covers the top third of the lit lamp, inset 2 pixels on each side and 1 pixel from
    // its top, in semi-transparent white.
    p.drawRoundedRect(QRectF(licht.left() + 2, licht.top() + 1, licht.width() - 4, licht.height() / 3), 1, 1);
    return bild;
}

} // namespace SYMBOL
