/*
 * Hand-painted panel, command button and frame controls, a checkable ribbon button, and helpers
 * shared by them: a bevel painter, a focus painter and a mouse-over hook. SSPanel draws an outer
 * bevel, a border, an inner bevel and then either a flood bar or a picture and a caption squeezed
 * or elided to fit; captionRaum and einpassen are shared by painting and gezeigterText so both
 * agree on the shown text. The functions at the end read and write the text of several widget
 * kinds through one call each, picking the right property by the widget's class, and read text
 * documents with their line breaks turned into newlines.
 */
#include "platform/steuerelemente.h"
#include <QEvent>
#include <QFontMetrics>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {
// Calls the handler on Enter, MouseMove and HoverMove; it never consumes an event, so the widget
// still gets each one.
class MausUeberFilter : public QObject {
public:
    MausUeberFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Enter && e->type() != QEvent::MouseMove && e->type() != QEvent::HoverMove)
            return false;
        // A window that is being hidden (as when it is destroyed) hands the pointer to each
        // control left beneath it in turn; no mouse is over that control, and the handler's
        // window may be half gone already.
        if (auto* w = qobject_cast<QWidget*>(o); w && w->window()->testAttribute(Qt::WA_WState_Hidden))
            return false;
        m_f();
        return false;
    }
private:
    std::function<void()> m_f;
};

// Draws breite nested one-pixel rings, each one pixel inside the last; Erhaben lights top and left
// and shades bottom and right, any other kind swaps them, Keine draws nothing.
void zeichneBevel(QPainter& p, QRect r, int art, int breite)
{
    if (art == SSPanel::Keine) return;
    QColor hell = art == SSPanel::Erhaben ? QColor(255, 255, 255) : QColor(128, 128, 128);
    QColor dunkel = art == SSPanel::Erhaben ? QColor(128, 128, 128) : QColor(255, 255, 255);
    for (int i = 0; i < breite; ++i) {
        QRect q = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(hell);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(dunkel);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    }
}
} // namespace

// Mouse tracking makes MouseMove arrive without a button held; the filter is a child of w, so it
// goes with it.
void beiMausUeber(QWidget* w, std::function<void()> f)
{
    w->setMouseTracking(true);
    w->installEventFilter(new MausUeberFilter(w, std::move(f)));
}

// A solid black outline along the edge and a dotted one (one on, one off) 4 pixels inside.
void zeichneFokus(QPainter& p, const QRect& knopf)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawRect(knopf.adjusted(0, 0, -1, -1));
    QPen punkte(QColor(0, 0, 0), 1, Qt::CustomDashLine);
    punkte.setDashPattern({1, 1});
    p.setPen(punkte);
    p.drawRect(knopf.adjusted(4, 4, -5, -5));
    p.restore();
}

// ---- SSPanel -------------------------------------------------------------------------

SSPanel::SSPanel(QWidget* parent, const QString& caption) : QFrame(parent), m_caption(caption)
{
    setMouseTracking(true);
}

void SSPanel::setCaption(const QString& c)
{
    // Setting the same caption again repaints nothing and emits no signal.
    if (c == m_caption) return;
    m_caption = c;
    update();
    emit captionChanged(c);
}

void SSPanel::setAlignment(Qt::Alignment a)
{
    m_align = a;
    update();
}

void SSPanel::setBackColor(const QColor& c)
{
    m_back = c;
    update();
}

void SSPanel::setForeColor(const QColor& c)
{
    m_fore = c;
    update();
}

void SSPanel::setFloodPercent(int p)
{
    // Clamped to 0 to 100: 150 becomes 100, -5 becomes 0.
    m_percent = qBound(0, p, 100);
    update();
}

void SSPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    // An invalid colour means the palette's button colour.
    QColor back = m_back.isValid() ? m_back : palette().color(QPalette::Button);
    p.fillRect(r, back);
    zeichneBevel(p, r, m_outer, m_bevelWidth);
    // Outer bevel width (only when there is an outer bevel) plus the border; the inner bevel is
    // drawn inside that and then taken off too.
    int inset = (m_outer != Keine ? m_bevelWidth : 0) + m_borderWidth;
    QRect innen = r.adjusted(inset, inset, -inset, -inset);
    zeichneBevel(p, innen, m_inner, m_bevelWidth);
    if (m_inner != Keine) innen.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);

    QColor fore = m_fore.isValid() ? m_fore : palette().color(QPalette::ButtonText);
    if (!isEnabled()) fore = palette().color(QPalette::Disabled, QPalette::ButtonText);
    // In flood mode only the bar and the optional percentage are drawn; picture and caption are
    // not.
    if (m_flood != KeineFlut) {
        QRect gefuellt = innen;
        // Fill width in proportion: 200 px inside at 37 percent fills 74 px.
        gefuellt.setWidth(innen.width() * m_percent / 100);
        p.fillRect(gefuellt, m_floodColor);
        if (m_showPct) {
            p.setPen(fore);
            p.drawText(innen, Qt::AlignCenter, QString::number(m_percent) + QLatin1Char('%'));
        }
        return;
    }
    if (!m_picture.isNull()) {
        QRect pr = m_picture.rect();
        pr.moveCenter(innen.center());
        p.drawPixmap(pr.topLeft(), m_picture);
    }
    if (!m_caption.isEmpty()) {
        p.setPen(fore);
        p.setFont(font());
        const QRect raum = captionRaum();
        const auto [faktor, text] = einpassen(fontMetrics(), m_caption, raum.width());
        // Squeezed drawing: scale horizontally from the room's left edge and widen the text
        // rectangle by 1/faktor, so after scaling it covers the room again.
        if (faktor < 1.0) {
            p.save();
            p.translate(raum.left(), 0);
            p.scale(faktor, 1.0);
            p.drawText(QRectF(0, raum.top(), raum.width() / faktor, raum.height()),
                       int(m_align) | Qt::TextSingleLine, text);
            p.restore();
        } else {
            p.drawText(raum, int(m_align) | Qt::TextSingleLine, text);
        }
    }
}

// Repeats paintEvent's insets, keeps one pixel free each side, and when m_captionEnde is positive
// ends the room one pixel before it.
QRect SSPanel::captionRaum() const
{
    QRect innen = rect();
    const int inset = (m_outer != Keine ? m_bevelWidth : 0) + m_borderWidth;
    innen.adjust(inset, inset, -inset, -inset);
    if (m_inner != Keine) innen.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    QRect raum = innen.adjusted(1, 0, -1, 0);
    if (m_captionEnde > 0) raum.setRight(qMin(raum.right(), m_captionEnde - 1));
    return raum;
}

// The text paintEvent would show for the current size and font, elided if it does not fit.
QString SSPanel::gezeigterText() const { return einpassen(fontMetrics(), m_caption, captionRaum().width()).second; }

// Text that fits is unchanged at factor 1. Otherwise it is squeezed to fit but never below 0.8;
// what still does not fit is elided. Example: 200 px of text in 100 px stops at 0.8, so it is
// elided to about 125 px, which at 0.8 fills the 100.
std::pair<double, QString> SSPanel::einpassen(const QFontMetrics& fm, const QString& text, int breite)
{
    constexpr double Schmalste = 0.8;
    const int voll = fm.horizontalAdvance(text);
    // No room at all (zero or negative width) also leaves the text unchanged.
    if (breite <= 0 || voll <= breite) return {1.0, text};
    const double faktor = std::max(Schmalste, double(breite) / voll);
    const int raum = int(breite / faktor);
    return {faktor, voll <= raum ? text : fm.elidedText(text, Qt::ElideRight, raum)};
}

void SSPanel::mousePressEvent(QMouseEvent* e)
{
    // Only a left press can lead to clicked.
    m_pressed = e->button() == Qt::LeftButton;
    emit mousePressed(e->button(), e->modifiers(), e->position().toPoint());
}

void SSPanel::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseReleased(e->button(), e->modifiers(), e->position().toPoint());
    // clicked needs a left press and a left release inside the panel; a release outside only emits
    // mouseReleased.
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        m_pressed = false;
        emit clicked();
    }
    // Any release ends the press.
    m_pressed = false;
}

void SSPanel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

void SSPanel::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMoved(e->buttons(), e->modifiers(), e->position().toPoint());
}

// ---- SSCommand -----------------------------------------------------------------------

SSCommand::SSCommand(QWidget* parent, const QString& caption) : QAbstractButton(parent)
{
    setText(caption);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The painter function is called once, on the first request; its result is kept and the function
// dropped.
QPixmap SSCommand::picture() const
{
    if (m_maler) {
        m_picture = m_maler();
        m_maler = nullptr;
    }
    return m_picture;
}

QSize SSCommand::sizeHint() const
{
    // Size of the text plus 16 by 10 padding, grown to hold the picture plus 6 pixels.
    QSize s = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(16, 10);
    const QPixmap bild = picture();
    if (!bild.isNull()) s = s.expandedTo(bild.size() + QSize(6, 6));
    return s;
}

void SSCommand::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    QColor back = m_back.isValid() ? m_back : palette().color(QPalette::Button);
    p.fillRect(r, back);
    // A checked button is drawn pressed, like one held down.
    const bool unten = isDown() || isChecked();
    zeichneBevel(p, r, unten ? SSPanel::Vertieft : SSPanel::Erhaben, 2);
    QRect innen = r.adjusted(2, 2, -2, -2);
    if (unten) innen.translate(1, 1);
    QColor fore = m_fore.isValid() ? m_fore : palette().color(QPalette::ButtonText);
    QPixmap bild = picture();
    if (!bild.isNull()) {
        if (!isEnabled()) {
            // A disabled picture is drawn in grey at half opacity.
            QImage grau = bild.toImage().convertToFormat(QImage::Format_Grayscale8);
            bild = QPixmap::fromImage(grau);
            p.setOpacity(0.5);
        }
        QRect pr = bild.rect();
        // A picture alone is centred; with a caption it sits at the top and the text at the
        // bottom.
        if (text().isEmpty()) pr.moveCenter(innen.center());
        else { pr.moveTop(innen.top() + 2); pr.moveLeft(innen.center().x() - pr.width() / 2); }
        p.drawPixmap(pr.topLeft(), bild);
        p.setOpacity(1.0);
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? fore : palette().color(QPalette::Disabled, QPalette::ButtonText));
        int flags = Qt::TextShowMnemonic | Qt::TextWordWrap;
        flags |= bild.isNull() ? Qt::AlignCenter : (Qt::AlignHCenter | Qt::AlignBottom);
        p.drawText(innen.adjusted(2, 0, -2, -1), flags, text());
    }
    // The focus marks go round the whole button, bevel included.
    if (hasFocus()) zeichneFokus(p, r);
}

void SSCommand::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The base class handles the press first; doubleClicked comes after, for the left button only.
    QAbstractButton::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit doubleClicked();
}

// ---- SSFrame -------------------------------------------------------------------------

SSFrame::SSFrame(QWidget* parent, const QString& caption) : QFrame(parent), m_caption(caption) {}

void SSFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    // The frame line starts at half the font height, so the caption sits on it.
    int oben = fontMetrics().height() / 2;
    QRect rahmen = r.adjusted(0, oben, -1, -1);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rahmen);
    p.setPen(QColor(255, 255, 255));
    // A white copy one pixel down and right gives the etched line.
    p.drawRect(rahmen.adjusted(1, 1, 1, 1));
    if (!m_caption.isEmpty()) {
        // The caption box, 3 pixels wider each side, is cleared in the window colour at x 8,
        // hiding the frame line behind the text.
        QRect t = fontMetrics().boundingRect(m_caption).adjusted(-3, 0, 3, 0);
        t.moveTopLeft(QPoint(8, 0));
        p.fillRect(t, palette().color(QPalette::Window));
        p.setPen(m_fore.isValid() ? m_fore : palette().color(QPalette::WindowText));
        p.drawText(t, Qt::AlignCenter, m_caption);
    }
}

// ---- SSRibbon ------------------------------------------------------------------------

SSRibbon::SSRibbon(QWidget* parent) : QToolButton(parent)
{
    // Checkable: a click toggles the ribbon's checked state.
    setCheckable(true);
    setAutoRaise(false);
    setMouseTracking(true);
}

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace {
// Raw text with paragraph and line separators and the frame marks turned into newlines; a null
// document gives an empty string.
QString dokumentText(const QTextDocument* d)
{
    if (!d) return {};
    // toRawText keeps characters such as no-break spaces, which toPlainText would turn into plain
    // spaces.
    QString t = d->toRawText();
    for (QChar& c : t) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xfdd0:   // start and end of a frame
        case 0xfdd1:
            c = u'\n';
            break;
        default:
            break;
        }
    }
    return t;
}
} // namespace

// A null box gives an empty string.
QString Textinhalt(const QPlainTextEdit* box) { return box ? dokumentText(box->document()) : QString(); }
QString Textinhalt(const QTextEdit* box) { return box ? dokumentText(box->document()) : QString(); }

// Picks the text property by class: document text, line edit text, panel or frame caption, button
// or label text, the combo box's current text. Any other widget, or null, gives an empty string.
QString steuerText(const QWidget* w)
{
    if (!w) return {};
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return Textinhalt(p);
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return Textinhalt(t);
    if (auto* l = qobject_cast<const QLineEdit*>(w)) return l->text();
    if (auto* s = qobject_cast<const SSPanel*>(w)) return s->caption();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* f = qobject_cast<const SSFrame*>(w)) return f->caption();
    return {};
}

// Same choice of property as steuerText; a null pointer or any other widget is left as it is.
void setzeSteuerText(QWidget* w, const QString& text)
{
    if (!w) return;
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(text);
    else if (auto* l = qobject_cast<QLineEdit*>(w)) l->setText(text);
    else if (auto* s = qobject_cast<SSPanel*>(w)) s->setCaption(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(text);
    else if (auto* f = qobject_cast<SSFrame*>(w)) f->setCaption(text);
}
