/*
 * Keeps a list of pages with their tabs and the index of the current one; only the current page is
 * shown, and every page is given the same geometry, pageRect, whenever tabs are added, the row
 * size changes or the control is resized. tabRect computes each tab's place from the row count and
 * the current index, and both painting and mouse hit-testing use it, so the row of the selected
 * tab moves down next to the pages. setCurrentIndex is the single path for changing the selection
 * and emits currentChanged; clicks and arrow keys go through it.
 */
#include "platform/sstab.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

SSTab::SSTab(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

int SSTab::addTab(QWidget* page, const QIcon& icon, const QString& caption)
{
    // The page becomes a child of this control, so it is drawn inside it.
    page->setParent(this);
    m_tabs.append({page, icon, caption});
    const int i = count() - 1;
    // The first page added becomes current and is shown without currentChanged; later pages start
    // hidden.
    if (m_current < 0) {
        m_current = i;
        page->show();
    } else {
        page->hide();
    }
    layoutPages();
    update();
    return i;
}

void SSTab::setCurrentIndex(int i)
{
    // An index out of range or the current one is ignored: no change, no signal.
    if (i < 0 || i >= count() || i == m_current) return;
    if (m_current >= 0) m_tabs[m_current].page->hide();
    m_current = i;
    m_tabs[i].page->show();
    update();
    emit currentChanged(i);
}

void SSTab::setTabsPerRow(int n)
{
    // At least one tab per row, so rows() and tabRect never divide by zero.
    m_perRow = qMax(1, n);
    layoutPages();
    update();
}

// Rounds up: 7 tabs at 3 per row give 3 rows. With no tabs there is still one row of height for
// the header.
int SSTab::rows() const { return count() == 0 ? 1 : (count() + m_perRow - 1) / m_perRow; }

// At least 22 pixels, more when the font is taller.
int SSTab::rowHeight() const { return qMax(fontMetrics().height() + 6, 22); }

QRect SSTab::tabRect(int i) const
{
    if (i < 0 || i >= count()) return {};
    // The row of the selected tab lies next to the pages, the others keep their order above.
    const int gewaehlteZeile = m_current < 0 ? rows() - 1 : m_current / m_perRow;
    int zeile = i / m_perRow;
    // Example: 7 tabs, 3 per row, current 1: row 0 is drawn last (row 2), rows 1 and 2 move up to
    // 0 and 1.
    if (zeile == gewaehlteZeile) zeile = rows() - 1;
    else if (zeile > gewaehlteZeile) --zeile;
    // The tabs of a row share its width by the room their captions need.
    const int erster = (i / m_perRow) * m_perRow, letzter = qMin(count(), erster + m_perRow) - 1;
    // Room a tab asks for: caption width plus 17 for a picture plus 12 padding.
    auto bedarf = [this](int k) {
        return fontMetrics().horizontalAdvance(m_tabs[k].caption) + (m_tabs[k].icon.isNull() ? 0 : 17) + 12;
    };
    int summe = 0, davor = 0;
    for (int k = erster; k <= letzter; ++k) {
        summe += bedarf(k);
        if (k < i) davor += bedarf(k);
    }
    // Edges share the width in proportion to need: needs 100, 50, 50 in 400 px put tab 1 from 200
    // to 300. The last tab of a row ends exactly at width(), so rounding leaves no gap.
    const int links = summe ? width() * davor / summe : 0;
    const int rechts = i == letzter ? width() : (summe ? width() * (davor + bedarf(i)) / summe : width());
    return QRect(links, zeile * rowHeight(), rechts - links, rowHeight());
}

QRect SSTab::pageRect() const
{
    const int oben = rows() * rowHeight();
    // Pages sit 3 pixels inside the frame.
    return QRect(0, oben, width(), height() - oben).adjusted(3, 3, -3, -3);
}

void SSTab::layoutPages()
{
    // Hidden pages get the geometry too, so switching tabs needs no layout.
    for (const auto& t : m_tabs) t.page->setGeometry(pageRect());
}

void SSTab::resizeEvent(QResizeEvent*) { layoutPages(); }

void SSTab::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor hell(255, 255, 255), dunkel(128, 128, 128), schwarz(64, 64, 64);
    const QColor flaeche = palette().color(QPalette::Button);
    p.fillRect(rect(), flaeche);

    // Frame around the pages.
    const int oben = rows() * rowHeight();
    // The frame starts below the tab rows: light top and left, dark bottom and right, with a grey
    // inner line.
    const QRect rahmen(0, oben, width() - 1, height() - oben - 1);
    p.setPen(hell);
    p.drawLine(rahmen.topLeft(), rahmen.bottomLeft());
    p.drawLine(rahmen.topLeft(), rahmen.topRight());
    p.setPen(schwarz);
    p.drawLine(rahmen.bottomLeft(), rahmen.bottomRight());
    p.drawLine(rahmen.topRight(), rahmen.bottomRight());
    p.setPen(dunkel);
    p.drawLine(rahmen.bottomLeft() + QPoint(1, -1), rahmen.bottomRight() + QPoint(-1, -1));
    p.drawLine(rahmen.topRight() + QPoint(-1, 1), rahmen.bottomRight() + QPoint(-1, -1));

    for (int i = 0; i < count(); ++i) {
        const bool gewaehlt = i == m_current;
        QRect r = tabRect(i).adjusted(0, 0, -1, 0);
        // Unselected tabs are narrower by a pixel each side and 2 lower, so the selected one
        // stands out.
        if (!gewaehlt) r.adjust(1, 2, -1, 0);
        // The selected tab's fill reaches one pixel further down, over the frame's top line.
        p.fillRect(r.adjusted(1, 1, 0, gewaehlt ? 1 : 0), flaeche);
        p.setPen(hell);
        p.drawLine(r.bottomLeft(), r.topLeft() + QPoint(0, 2));
        p.drawLine(r.topLeft() + QPoint(2, 0), r.topRight() - QPoint(2, 0));
        p.drawPoint(r.topLeft() + QPoint(1, 1));
        p.setPen(schwarz);
        p.drawLine(r.topRight() + QPoint(0, 2), r.bottomRight());
        p.drawPoint(r.topRight() + QPoint(-1, 1));
        p.setPen(dunkel);
        p.drawLine(r.topRight() + QPoint(-1, 2), r.bottomRight() + QPoint(-1, 0));
        // When the selected tab's bottom meets the frame, its bottom line is painted over in the
        // face colour.
        if (gewaehlt && r.bottom() == oben - 1) {
            // the selected tab opens into its page
            p.setPen(flaeche);
            p.drawLine(r.bottomLeft() + QPoint(1, 1), r.bottomRight() + QPoint(-2, 1));
        }

        QRect innen = r.adjusted(2, 1, -2, 0);
        const QPixmap bild = m_tabs[i].icon.pixmap(16, 16, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        QFontMetrics fm = fontMetrics();
        const int textBreite = fm.horizontalAdvance(m_tabs[i].caption);
        const int gesamt = (bild.isNull() ? 0 : 17) + textBreite;
        // Picture and caption are centred together; when they do not fit they start at the left
        // edge.
        int x = innen.left() + qMax(0, (innen.width() - gesamt) / 2);
        if (!bild.isNull()) {
            p.drawPixmap(x, innen.top() + (innen.height() - 16) / 2, bild);
            x += 17;
        }
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        // The caption is elided to the room right of the picture.
        const QString text = fm.elidedText(m_tabs[i].caption, Qt::ElideRight, innen.right() - x);
        p.drawText(QRect(x, innen.top(), innen.right() - x, innen.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
        if (gewaehlt && hasFocus()) {
            // The dotted focus rectangle wraps the caption text, no wider than the room left for
            // it.
            QRect f(x - 1, innen.top() + 3, qMin(textBreite, innen.right() - x) + 2, innen.height() - 6);
            p.setPen(QPen(schwarz, 1, Qt::DotLine));
            p.drawRect(f);
        }
    }
}

void SSTab::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    // Every press is reported, any button, before a tab is selected.
    emit mousePressed(e->button(), pos);
    if (e->button() != Qt::LeftButton) return;
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(pos)) {
            setCurrentIndex(i);
            break;
        }
}

void SSTab::mouseMoveEvent(QMouseEvent* e) { emit mouseMoved(e->buttons(), e->position().toPoint()); }

void SSTab::keyPressEvent(QKeyEvent* e)
{
    // With no tabs the keys go to QWidget, so the modulo below never divides by zero.
    if (count() == 0) return QWidget::keyPressEvent(e);
    const bool strg = e->modifiers() & Qt::ControlModifier;
    // Stepping wraps: Right on the last tab selects tab 0, Left on tab 0 selects the last.
    if (e->key() == Qt::Key_Right || (strg && e->key() == Qt::Key_Tab))
        setCurrentIndex((m_current + 1) % count());
    else if (e->key() == Qt::Key_Left || (strg && e->key() == Qt::Key_Backtab))
        setCurrentIndex((m_current + count() - 1) % count());
    else
        QWidget::keyPressEvent(e);
}
