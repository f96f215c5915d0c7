/*
 * Turns a press on one half of the control into spinUp or spinDown signals, repeated while the
 * left button stays down. A press records the half in m_gedrueckt and calls schritt at once; the
 * single-shot timer then calls wiederholen, which checks the button is still held and no other
 * modal window is up, steps again and re-arms the timer. loslassen is the one way back to the idle
 * state: it stops the timer, clears the half and repaints. Window counts from FENSTERZAEHLER are
 * taken around each step, so a step whose slot opens a window ends the repeat.
 */
#include "platform/spinbutton.h"
#include "platform/fensterzaehler.h"
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygon>

namespace {

// While this holds a value, linkeTasteGedrueckt returns it instead of asking QGuiApplication;
// nullopt goes back to the real button state.
std::optional<bool> g_tasteFuerTests;

// The left button's state as the window system knows it.
bool linkeTasteGedrueckt()
{
    if (g_tasteFuerTests) return *g_tasteFuerTests;
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

} // namespace

void SpinButton::setzeTasteFuerTests(std::optional<bool> gedrueckt) { g_tasteFuerTests = gedrueckt; }

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    // A click does not take the keyboard focus away from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    // Each step re-arms the timer itself, so the first repeat can wait longer than later ones, and
    // a step that ends the repeat simply does not re-arm it.
    m_wiederholen.setSingleShot(true);
    connect(&m_wiederholen, &QTimer::timeout, this, &SpinButton::wiederholen);
}

// Keine for points outside the widget. Horizontal example, 30 wide: x 15 and right of it is Oben,
// x 14 and left is Unten.
SpinButton::Haelfte SpinButton::haelfteBei(QPoint p) const
{
    if (!rect().contains(p)) return Keine;
    if (vertikal()) return p.y() < height() / 2 ? Oben : Unten;
    return p.x() >= width() / 2 ? Oben : Unten;   // right half steps up
}

// Odd sizes give the extra pixel to the lower or right part: height 31 gives m 15, Oben rows 0 to
// 14, Unten 16 rows from 15.
QRect SpinButton::rechteck(Haelfte h) const
{
    if (vertikal()) {
        const int m = height() / 2;
        return h == Oben ? QRect(0, 0, width(), m) : QRect(0, m, width(), height() - m);
    }
    const int m = width() / 2;
    return h == Oben ? QRect(m, 0, width() - m, height()) : QRect(0, 0, m, height());
}

bool SpinButton::schritt()
{
    // No repeat may come while the step runs: a window it shows runs its own event loop.
    m_wiederholen.stop();
    // Window count before the step; a different count afterwards means a slot opened or closed a
    // window.
    const quint64 fenster = FENSTERZAEHLER::anzahl();
    QPointer<SpinButton> selbst(this);
    if (m_gedrueckt == Oben) emit spinUp();
    else if (m_gedrueckt == Unten) emit spinDown();
    // A slot deleted the control; no member may be touched now.
    if (!selbst) return false;
    if (FENSTERZAEHLER::anzahl() != fenster) {
        loslassen();
        return false;
    }
    // A slot or a nested event loop may have released or disabled the control meanwhile, which
    // leaves m_gedrueckt at Keine and ends the repeat.
    return m_gedrueckt != Keine;
}

void SpinButton::wiederholen()
{
    // The button was released where this control could not see it (over another window).
    const bool gehalten = !m_tasteVerfolgt || linkeTasteGedrueckt();
    // An active modal window other than this control's own window ends the repeat.
    QWidget* modal = QApplication::activeModalWidget();
    if (!gehalten || (modal && modal != window())) {
        loslassen();
        return;
    }
    // Later repeats come every m_delay ms (50 by default).
    if (schritt()) m_wiederholen.start(m_delay);
}

void SpinButton::loslassen()
{
    m_wiederholen.stop();
    m_gedrueckt = Keine;
    update();
}

void SpinButton::mousePressEvent(QMouseEvent* e)
{
    // Other buttons, and presses on a disabled control, change nothing.
    if (e->button() != Qt::LeftButton || !isEnabled()) return;
    m_gedrueckt = haelfteBei(e->position().toPoint());
    if (m_gedrueckt == Keine) return;
    // Presses made up by a test tool do not reach the window system's button state.
    m_tasteVerfolgt = linkeTasteGedrueckt();
    update();
    // First repeat after five delays: 250 ms with the default delay of 50.
    if (schritt()) m_wiederholen.start(5 * m_delay);
}

void SpinButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A quick second click is one more step, not something else.
    mousePressEvent(e);
}

// Any button's release ends the press and the repeat.
void SpinButton::mouseReleaseEvent(QMouseEvent*) { loslassen(); }

void SpinButton::changeEvent(QEvent* e)
{
    // Disabling the control while a half is held ends the repeat and redraws the half raised.
    if (e->type() == QEvent::EnabledChange && !isEnabled()) loslassen();
    QWidget::changeEvent(e);
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor flaeche = palette().color(QPalette::Button);
    const QColor hell(255, 255, 255), schatten(128, 128, 128), dunkel(64, 64, 64);
    const QColor pfeil = isEnabled() ? palette().color(QPalette::ButtonText)
                                     : palette().color(QPalette::Disabled, QPalette::ButtonText);
    // Each half gets its own bevel; the pressed half has light and dark edges swapped and its
    // arrow moved one pixel down and right.
    for (Haelfte h : {Oben, Unten}) {
        const QRect r = rechteck(h);
        const bool unten = h == m_gedrueckt;
        p.fillRect(r, flaeche);
        const QRect q = r.adjusted(0, 0, -1, -1);
        p.setPen(unten ? schatten : hell);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(unten ? hell : dunkel);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());

        // Arrow: a small filled triangle in the middle of the half.
        QPoint c = r.center();
        if (unten) c += QPoint(1, 1);
        // Arrow half-size: a quarter of the half's shorter side, at least 2; a 17 by 15 half gives
        // 3.
        const int s = qMax(2, qMin(r.width(), r.height()) / 4);
        QPolygon dreieck;
        // Vertical halves point up (Oben) and down; horizontal ones right (Oben) and left.
        if (vertikal()) {
            if (h == Oben) dreieck << QPoint(c.x() - s, c.y() + s / 2) << QPoint(c.x() + s, c.y() + s / 2) << QPoint(c.x(), c.y() - s / 2 - 1);
            else dreieck << QPoint(c.x() - s, c.y() - s / 2) << QPoint(c.x() + s, c.y() - s / 2) << QPoint(c.x(), c.y() + s / 2 + 1);
        } else {
            if (h == Oben) dreieck << QPoint(c.x() - s / 2, c.y() - s) << QPoint(c.x() - s / 2, c.y() + s) << QPoint(c.x() + s / 2 + 1, c.y());
            else dreieck << QPoint(c.x() + s / 2, c.y() - s) << QPoint(c.x() + s / 2, c.y() + s) << QPoint(c.x() - s / 2 - 1, c.y());
        }
        p.setPen(pfeil);
        p.setBrush(pfeil);
        p.drawPolygon(dreieck);
    }
}
