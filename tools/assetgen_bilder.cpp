// The background pictures of the start, message, question and input windows.
// Each is exactly the size of its window in pixels (twips / 15).
#include "assetgen.h"
#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ASSETS {

namespace {

// Builds a font by pixel size, not point size, so text has the same pixel height whatever the
// screen's resolution. The fractional size is cut off: 12.5 becomes 12 and 10.5 becomes 10.
// Hinting is turned off so that glyph shapes do not depend on grid fitting, which helps keep the
// output the same on every run.
QFont schrift(double pixel, bool fett = false, bool kursiv = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(pixel));
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Encodes the picture as BMP bytes in memory so that schreibe can compare them with the file on
// disk. Converting to RGB888 first drops the unused fourth byte of RGB32, so the file holds three
// bytes per pixel.
QByteArray bmp(const QImage& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.convertToFormat(QImage::Format_RGB888).save(&puffer, "BMP");
    return daten;
}

// Every picture starts as an opaque white RGB32 image, so any area a later fill leaves uncovered
// is white rather than holding uninitialised memory.
QImage leer(int w, int h)
{
    QImage bild(w, h, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

// A raised frame for windows without a border of their own.
void rahmen(QPainter& p, const QRect& r, const QColor& dunkel, const QColor& hell)
{
    // The save and restore keep the caller's pen and antialiasing setting intact.
    p.save();
    // With antialiasing off, the one-pixel lines land on exact pixel rows instead of being smeared
    // over two.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(dunkel);
    // An outline drawn with a one-pixel pen covers one pixel more in width and height, so the
    // rectangle is shrunk by one. For the 382 x 230 start picture, the outline then runs from 0,0
    // to 381,229.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(hell);
    // The light lines run one pixel inside the dark outline, along the top and left only; this is
    // what gives the frame its raised look.
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.restore();
}

// Faint dots in a corner: a little texture that leaves the middle quiet for text.
void punkte(QPainter& p, QPointF ecke, int zeilen, int spalten, double abstand, const QColor& farbe, double richtungX)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    // Row z holds spalten - z dots, so 4 rows and 6 columns give rows of 6, 5, 4 and 3 dots,
    // thinning away from the corner. richtungX of 1 or -1 makes the columns run right from a left
    // corner or left from a right corner.
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < spalten - z; ++s)
            p.drawEllipse(QPointF(ecke.x() + richtungX * s * abstand, ecke.y() + z * abstand), 1.3, 1.3);
    p.restore();
}

// The quiz board: six columns of five fields, a few of them special.
void spielbrett(QPainter& p, const QRectF& r)
{
    const QColor spalten[6] = {QColor(230, 90, 70), QColor(245, 170, 50), QColor(120, 185, 75),
                               QColor(60, 160, 200), QColor(110, 110, 210), QColor(200, 100, 180)};
    struct Spezial { int spalte, zeile; const char* code; };
    // Column, row and letter of each special field; the letter is drawn in place of the row
    // number. Each of the six columns holds exactly one.
    const Spezial spezial[] = {{0, 2, "A"}, {1, 4, "J"}, {2, 1, "G"}, {3, 3, "E"}, {4, 0, "R"}, {5, 2, "J"}};

    p.save();
    p.setPen(QPen(QColor(60, 60, 90), 1.5));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(r, 8, 8);

    const double rand = 7, luecke = 3;
    const double kopf = 9;
    // Field sizes follow from the board rectangle. For the 146 x 160 board of the start picture,
    // bw = (146 - 14 - 15) / 6 = 19.5 and bh = (160 - 14 - 9 - 3 - 12) / 5 = 24.4 pixels.
    const double bw = (r.width() - 2 * rand - 5 * luecke) / 6;
    const double bh = (r.height() - 2 * rand - kopf - luecke - 4 * luecke) / 5;
    for (int s = 0; s < 6; ++s) {
        const double x = r.left() + rand + s * (bw + luecke);
        p.setPen(Qt::NoPen);
        p.setBrush(spalten[s].darker(125));
        p.drawRoundedRect(QRectF(x, r.top() + rand, bw, kopf), 2, 2);
        for (int z = 0; z < 5; ++z) {
            // The rows of fields begin below the header bar and one gap; z runs 0..4 from the top.
            const QRectF feld(x, r.top() + rand + kopf + luecke + z * (bh + luecke), bw, bh);
            QLinearGradient g(feld.topLeft(), feld.bottomLeft());
            g.setColorAt(0, spalten[s].lighter(135));
            g.setColorAt(1, spalten[s]);
            p.setBrush(g);
            p.drawRoundedRect(feld, 3, 3);
            p.setPen(QColor(255, 255, 255, 230));
            // The font is 0.55 of the field height; with bh = 24.4 this gives 13.42, which schrift
            // cuts to 13 pixels.
            p.setFont(schrift(bh * 0.55, true));
            QString text = QString::number(z + 1);
            for (const Spezial& sp : spezial)
                if (sp.spalte == s && sp.zeile == z) {
                    p.setBrush(QColor(255, 255, 255));
                    p.setPen(Qt::NoPen);
                    // The white disc is 80 % of the field's smaller side: min(19.5, 24.4) * 0.8 =
                    // 15.6 pixels across.
                    const double d = qMin(bw, bh) * 0.8;
                    p.drawEllipse(QPointF(feld.center()), d / 2, d / 2);
                    p.setPen(spalten[s].darker(160));
                    text = QLatin1String(sp.code);
                }
            p.drawText(feld, Qt::AlignCenter, text);
            // Resetting the pen here means the next field's rounded rectangle is drawn with no
            // outline.
            p.setPen(Qt::NoPen);
        }
    }
    p.restore();
}

QImage startbild()
{
    // The start window with the classic frame allowances: 5725 x 3450 twips.
    const int w = 382, h = 230;
    QImage bild = leer(w, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient himmel(0, 0, 0, h);
    himmel.setColorAt(0, QColor(214, 236, 252));
    himmel.setColorAt(0.75, QColor(255, 246, 214));
    himmel.setColorAt(1, QColor(250, 226, 170));
    p.fillRect(bild.rect(), himmel);

    // A soft sun behind the title.
    QRadialGradient sonne(QPointF(70, 40), 110);
    sonne.setColorAt(0, QColor(255, 255, 255, 200));
    sonne.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(bild.rect(), sonne);

    // Title with a shadow.
    const QString titel = QStringLiteral("Pfiffwerk");
    p.setFont(schrift(40, true));
    p.setPen(QColor(0, 0, 0, 60));
    // The shadow is drawn first, 3 pixels right of and below the title and nearly transparent, so
    // the solid title covers most of it.
    p.drawText(QRectF(17, 14, 210, 52), Qt::AlignLeft | Qt::AlignVCenter, titel);
    p.setPen(QColor(30, 60, 140));
    p.drawText(QRectF(14, 11, 210, 52), Qt::AlignLeft | Qt::AlignVCenter, titel);

    // A little whistle-like swoosh under the title.
    QPainterPath schwung;
    schwung.moveTo(18, 64);
    schwung.cubicTo(70, 58, 140, 70, 205, 58);
    p.setPen(QPen(QColor(240, 150, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(schwung);

    // Room for the version label at 24,68 (93 x 16); the subtitle goes below it.
    p.setPen(QColor(70, 70, 90));
    p.setFont(schrift(12.5, false, true));
    p.drawText(QRectF(22, 96, 190, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Wissensquiz und Test"));
    p.drawText(QRectF(22, 114, 190, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("für die Gruppenstunde"));
    p.setFont(schrift(10.5));
    p.setPen(QColor(110, 100, 80));
    const char* const zeilen[] = {"30 Felder · 6 Wissensgebiete", "Aktion · Ereignis · Glück", "Joker · Risiko"};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(22, 136 + 15 * i, 195, 15), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(zeilen[i]));

    // The board spans x 222..368, which leaves 14 pixels to the right edge of the 382-pixel
    // picture.
    spielbrett(p, QRectF(222, 16, 146, 160));

    // The band behind the start button (14,192 354 x 24).
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 120, 60, 45));
    // A translucent band runs from y 184 to the bottom edge, 46 pixels high.
    p.drawRect(QRectF(0, 184, w, h - 184));

    // The frame is drawn last so that no fill covers it; end() finishes painting before the image
    // is returned.
    rahmen(p, bild.rect(), QColor(90, 90, 110), QColor(255, 255, 255));
    p.end();
    return bild;
}

QImage hintergrund(int w, int h, const QColor& oben, const QColor& unten, const QColor& tupfen, bool eigenerRahmen)
{
    QImage bild = leer(w, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, oben);
    g.setColorAt(1, unten);
    p.fillRect(bild.rect(), g);
    // The same dot triangle is mirrored in both top corners; the right one starts at w - 9 and
    // runs leftward.
    punkte(p, QPointF(8, 8), 4, 6, 7, tupfen, 1);
    punkte(p, QPointF(w - 9, 8), 4, 6, 7, tupfen, -1);
    // Only windows without a border of their own get a frame, its dark line taken from a darker
    // shade of the top colour.
    if (eigenerRahmen) rahmen(p, bild.rect(), oben.darker(190), QColor(255, 255, 255));
    p.end();
    return bild;
}

} // namespace

bool Bilder(const QString& ziel)
{
    const QString ordner = ziel + QStringLiteral("/BITMAP/");
    // Each later write is called before `&& ok`, so every picture is still written after an
    // earlier failure, and ok ends up false if any write failed.
    bool ok = schreibe(ordner + QStringLiteral("PW_START.bmp"), bmp(startbild()));
    // Message window: 5055 x 2805 twips, without a border of its own.
    ok = schreibe(ordner + QStringLiteral("PW_MELDUNG.bmp"),
                  bmp(hintergrund(337, 187, QColor(255, 250, 228), QColor(246, 232, 196), QColor(225, 200, 150), true)))
        && ok;
    // Question window: client 6585 x 1950 twips.
    ok = schreibe(ordner + QStringLiteral("PW_NACHRICHT.bmp"),
                  bmp(hintergrund(439, 130, QColor(238, 246, 253), QColor(212, 228, 244), QColor(170, 195, 225), false)))
        && ok;
    // Input window: client 3525 x 2985 twips.
    ok = schreibe(ordner + QStringLiteral("PW_INPUT.bmp"),
                  bmp(hintergrund(235, 199, QColor(240, 250, 238), QColor(214, 236, 208), QColor(170, 210, 160), false)))
        && ok;
    return ok;
}

} // namespace ASSETS
