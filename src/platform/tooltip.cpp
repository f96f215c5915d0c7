/*
 * Shows one styled tip window for the controls registered with this object. Create makes the
 * window as a child of the owner, and AddControl installs this object as an event filter on each
 * control and records its text and centring. The filter keeps the control under the mouse in
 * m_aktiv and starts the single-shot delay timer. That timer's timeout calls zeigen, which sizes,
 * places and shows the window and starts the visible-time timer, whose timeout hides it again.
 * Leaving, hiding, clicking, the wheel and keys hide the tip, and stilAnwenden restyles only a tip
 * that is showing.
 */
#include "platform/tooltip.h"
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>

// The tip window: a frameless tool-tip window with a title row (icon and bold title)
// above the word-wrapped tip text.
class TipFenster : public QWidget {
public:
    explicit TipFenster(QWidget* owner)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName(QStringLiteral("TipFenster"));
        // Showing the tip does not activate it, so the owner's window keeps its focus and its
        // active state, which zeigen checks when bAlwaysTip is false.
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(QApplication::font("QTipLabel"));
    }

    // Each call resizes the window before repainting, so the size always fits the new text and
    // title; maxBreite is raised to at least 1 so the text layout gets a positive width.
    void setzen(const QString& titel, int icon, const QString& text, const QColor& back,
                const QColor& vorn, int maxBreite)
    {
        m_titel = titel;
        m_icon = icon;
        m_text = text;
        m_back = back;
        m_vorn = vorn;
        m_maxBreite = qMax(1, maxBreite);
        // The shown values are also kept as dynamic properties, so they can be read back by name
        // from the window.
        setProperty("Titel", titel);
        setProperty("Icon", icon);
        setProperty("Text", text);
        setProperty("Hintergrund", back);
        setProperty("Schrift", vorn);
        resize(berechneGroesse());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_back);
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(m_vorn);
        // Rand is the 4-pixel inner border; the icon is centred in the title row, e.g. a row 18
        // pixels high puts the 16-pixel icon 1 pixel down.
        int y = Rand;
        if (hatTitelzeile()) {
            int x = Rand;
            const QPixmap bild = iconBild();
            const int zeile = titelHoehe();
            if (!bild.isNull()) {
                p.drawPixmap(x, y + (zeile - IconGroesse) / 2, bild);
                x += IconGroesse + Abstand;
            }
            QFont fett = font();
            fett.setBold(true);
            p.setFont(fett);
            p.drawText(QRect(x, y, width() - x - Rand, zeile), Qt::AlignVCenter | Qt::AlignLeft, m_titel);
            y += zeile + Abstand;
        }
        p.setFont(font());
        p.drawText(QRect(Rand, y, width() - 2 * Rand, height() - y - Rand),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
    }

private:
    static constexpr int Rand = 4, Abstand = 4, IconGroesse = 16;

    // Only icon values 1 and 2 count, so SetToolTipTitle with an empty title and icon 5 gives no
    // title row at all.
    bool hatTitelzeile() const { return !m_titel.isEmpty() || iconArt() != 0; }
    int iconArt() const { return (m_icon == 1 || m_icon == 2) ? m_icon : 0; }
    QPixmap iconBild() const
    {
        if (!iconArt()) return {};
        auto art = iconArt() == 2 ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
        return style()->standardIcon(art).pixmap(IconGroesse, IconGroesse);
    }
    int titelHoehe() const
    {
        QFont fett = font();
        fett.setBold(true);
        return qMax(QFontMetrics(fett).height(), iconArt() ? IconGroesse : 0);
    }
    int titelBreite() const
    {
        QFont fett = font();
        fett.setBold(true);
        return (iconArt() ? IconGroesse + Abstand : 0) + QFontMetrics(fett).horizontalAdvance(m_titel);
    }
    // The 100000-pixel height lets the wrapped text never be cut. For example, text 120x30, title
    // 90 wide with a row 16 high gives 120+8+1 = 129 by 30+16+4+8 = 58; the extra 1 pixel matches
    // the outline drawn one pixel in.
    QSize berechneGroesse() const
    {
        const QFontMetrics fm(font());
        // The text wraps at the maximum width; a narrower text keeps its own width.
        QRect r = fm.boundingRect(QRect(0, 0, m_maxBreite, 100000), Qt::TextWordWrap | Qt::AlignLeft, m_text);
        int breite = r.width();
        int hoehe = m_text.isEmpty() ? 0 : r.height();
        if (hatTitelzeile()) {
            breite = qMax(breite, titelBreite());
            hoehe += titelHoehe() + (m_text.isEmpty() ? 0 : Abstand);
        }
        return QSize(breite + 2 * Rand + 1, hoehe + 2 * Rand);
    }

    QString m_titel, m_text;
    int m_icon = 0;
    QColor m_back, m_vorn;
    int m_maxBreite = 150;
};

clsToolTipDeluxe::clsToolTipDeluxe(QObject* parent) : QObject(parent)
{
    // Both timers fire once: the delay leads to zeigen, and the visible time leads to verbergen.
    m_verzoegerung.setSingleShot(true);
    m_anzeige.setSingleShot(true);
    connect(&m_verzoegerung, &QTimer::timeout, this, &clsToolTipDeluxe::zeigen);
    connect(&m_anzeige, &QTimer::timeout, this, &clsToolTipDeluxe::verbergen);
}

clsToolTipDeluxe::~clsToolTipDeluxe() { Destroy(); }

// The third argument is ignored. A second Create replaces the window but keeps every registered
// control and its text; only a null parent fails.
bool clsToolTipDeluxe::Create(QWidget* hWndParent, bool bAlwaysTip, bool)
{
    if (!hWndParent) return false;
    if (m_fenster) delete m_fenster.data();
    m_owner = hWndParent;
    m_immer = bAlwaysTip;
    m_fenster = new TipFenster(hWndParent);
    m_erzeugt = true;
    return true;
}

// The filter and the destroyed connection are removed from each control before the table is
// cleared, so no later event or destruction reaches this object. m_fenster is a QPointer, so a
// window already destroyed with its owner is not deleted twice.
void clsToolTipDeluxe::Destroy()
{
    m_verzoegerung.stop();
    m_anzeige.stop();
    for (auto it = m_tips.begin(); it != m_tips.end(); ++it)
        it.key()->removeEventFilter(this);
    for (auto it = m_tips.begin(); it != m_tips.end(); ++it)
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
    m_tips.clear();
    m_aktiv = nullptr;
    if (m_fenster) delete m_fenster.data();
    m_erzeugt = false;
}

// The filter and the destroyed hook are installed only on the first registration; later calls for
// the same control just replace its text and centring. The hook drops the entry when the control
// dies.
bool clsToolTipDeluxe::AddControl(QWidget* objControl, const QString& strCaption, bool bCenterToolTip)
{
    if (!objControl || !m_erzeugt) return false;
    if (!m_tips.contains(objControl)) {
        objControl->installEventFilter(this);
        connect(objControl, &QObject::destroyed, this, [this, objControl] {
            m_tips.remove(objControl);
        });
    }
    m_tips.insert(objControl, Eintrag{strCaption, bCenterToolTip});
    return true;
}

// For example, a centred control gives 0x13 and any other registered control gives 0x11.
int clsToolTipDeluxe::tipFlags(QWidget* w) const
{
    auto it = m_tips.constFind(w);
    if (it == m_tips.constEnd()) return 0;
    return 0x0011 | (it->zentriert ? 0x0002 : 0);
}

void clsToolTipDeluxe::SetToolTipTitle(const QString& strTitle, int iTitleIcon)
{
    m_title = strTitle;
    m_icon = iTitleIcon;
    stilAnwenden();
}

void clsToolTipDeluxe::setMaxWidth(int pixel)
{
    m_maxWidth = pixel;
    stilAnwenden();
}
// For example, 20000 becomes 16000 and -5 becomes 0; setDelayTime(900) becomes 500.
void clsToolTipDeluxe::setVisibleTime(int ms) { m_visible = qBound(0, ms, 16000); }
void clsToolTipDeluxe::setDelayTime(int ms) { m_delay = qBound(0, ms, 500); }
void clsToolTipDeluxe::setToolTipTextColor(const QColor& c)
{
    m_text = c;
    stilAnwenden();
}
void clsToolTipDeluxe::setToolTipBackColor(const QColor& c)
{
    m_back = c;
    stilAnwenden();
}

QWidget* clsToolTipDeluxe::sichtbarerTip() const
{
    return (m_fenster && m_fenster->isVisible()) ? m_fenster.data() : nullptr;
}

// CR LF is replaced before a lone CR, so "a\r\nb" gives one line break, not two.
QString clsToolTipDeluxe::anzeigeText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void clsToolTipDeluxe::stilAnwenden()
{
    // A hidden tip is not touched here; zeigen applies the current style when it next shows one.
    if (!m_fenster || !m_fenster->isVisible() || !m_aktiv) return;
    m_fenster->setzen(m_title, m_icon, anzeigeText(m_tips.value(m_aktiv).text), m_back, m_text, m_maxWidth);
}

void clsToolTipDeluxe::zeigen()
{
    // The control may have been unregistered, hidden or left its active window while the delay
    // ran, so each check is made again here.
    if (!m_fenster || !m_aktiv || !m_tips.contains(m_aktiv)) return;
    if (!m_aktiv->isVisible()) return;
    if (!m_immer && !(m_aktiv->window() && m_aktiv->window()->isActiveWindow())) return;
    const Eintrag e = m_tips.value(m_aktiv);
    m_fenster->setzen(m_title, m_icon, anzeigeText(e.text), m_back, m_text, m_maxWidth);

    QPoint pos;
    // A centred tip sits 2 pixels below the middle of the control; any other tip sits 20 pixels
    // below the mouse position recorded while the delay ran.
    if (e.zentriert) {
        const QPoint unten = m_aktiv->mapToGlobal(QPoint(m_aktiv->width() / 2, m_aktiv->height()));
        pos = QPoint(unten.x() - m_fenster->width() / 2, unten.y() + 2);
    } else {
        pos = m_mausPos + QPoint(0, 20);
    }
    // The tip is clamped to the screen the mouse is on. With a right edge at 1919, a tip 200 wide
    // at x 1800 moves to 1719. One that overflows the bottom flips to 4 pixels above the mouse,
    // and the left and top edges win last.
    if (QScreen* s = QGuiApplication::screenAt(m_mausPos)) {
        const QRect frei = s->availableGeometry();
        if (pos.x() + m_fenster->width() > frei.right()) pos.setX(frei.right() - m_fenster->width());
        if (pos.y() + m_fenster->height() > frei.bottom()) pos.setY(m_mausPos.y() - m_fenster->height() - 4);
        pos.setX(qMax(pos.x(), frei.left()));
        pos.setY(qMax(pos.y(), frei.top()));
    }
    m_fenster->move(pos);
    m_fenster->show();
    m_anzeige.start(m_visible);
}

void clsToolTipDeluxe::verbergen()
{
    m_anzeige.stop();
    if (m_fenster) m_fenster->hide();
}

bool clsToolTipDeluxe::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    // The filter only watches and always returns false, so every control still gets each of its
    // own events.
    if (!w || !m_tips.contains(w)) return false;
    switch (e->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // A disabled control shows no tip.
        if (!w->isEnabled()) break;
        if (m_aktiv != w) {
            // Entered, or back from a child control onto its parent.
            verbergen();
            m_aktiv = w;
            m_mausPos = QCursor::pos();
            m_verzoegerung.start(m_delay);
        } else if (m_verzoegerung.isActive()) {
            // The tip shows where the mouse is when it comes. A tip hidden by a click or
            // by time comes back only after the mouse left the control.
            m_mausPos = QCursor::pos();
        }
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        if (m_aktiv == w) {
            m_verzoegerung.stop();
            verbergen();
            m_aktiv = nullptr;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        // m_aktiv stays set, so later moves over the same control find no running delay and start
        // nothing.
        if (m_aktiv == w) {
            m_verzoegerung.stop();
            verbergen();
        }
        break;
    default:
        break;
    }
    return false;
}
