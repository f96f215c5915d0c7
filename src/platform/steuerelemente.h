#pragma once
// Our 3-D controls: panel (caption, alignment, bevel, flood bar), command button with
// picture, frame, check box, option button and latching ribbon button. Every control
// reports mouse-over (for the help line and tooltip style), clicks and double clicks,
// and drag-relevant mouse presses through signals.
#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <utility>

// Calls f whenever the mouse moves over w (enter or move), the toolkit's MouseMove event.
void beiMausUeber(QWidget* w, std::function<void()> f);

// The keyboard focus on a 3-D button: a dark outline round the button and a dotted
// rectangle inside its bevel, drawn whenever the button has the focus (also when the
// program put it there, not only after Tab), so that Enter and Space visibly act on it.
void zeichneFokus(QPainter& p, const QRect& knopf);

class SSPanel : public QFrame {
    Q_OBJECT
public:
    enum Bevel { Keine = 0, Erhaben = 1, Vertieft = 2 };
    enum Flut { KeineFlut = 0, LinksNachRechts = 1 };

    explicit SSPanel(QWidget* parent = nullptr, const QString& caption = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString& c);
    Qt::Alignment alignment() const { return m_align; }
    void setAlignment(Qt::Alignment a);

    QColor backColor() const { return m_back; }
    void setBackColor(const QColor& c);
    QColor foreColor() const { return m_fore; }
    void setForeColor(const QColor& c);

    void setBevelOuter(Bevel b) { m_outer = b; update(); }
    void setBevelInner(Bevel b) { m_inner = b; update(); }
    Bevel bevelOuter() const { return m_outer; }
    Bevel bevelInner() const { return m_inner; }

    // Flood bar: fills from the left by percent in the flood colour, with "n%" text.
    void setFloodType(Flut f) { m_flood = f; update(); }
    void setFloodPercent(int p);
    int floodPercent() const { return m_percent; }
    void setFloodColor(const QColor& c) { m_floodColor = c; update(); }
    QColor floodColor() const { return m_floodColor; }
    void setFloodShowPct(bool b) { m_showPct = b; update(); }

    void setPicture(const QPixmap& p) { m_picture = p; update(); }
    QPixmap picture() const { return m_picture; }

    // The caption ends before this x (pixels; 0: the whole panel). A longer caption is drawn
    // narrower, down to four fifths of its width, and what still does not fit ends in "…".
    void setCaptionEnde(int x) { m_captionEnde = x; update(); }
    // How the caption is drawn into a room `breite` pixels wide: the horizontal scale and
    // the text (elided where needed).
    static std::pair<double, QString> einpassen(const QFontMetrics& fm, const QString& text, int breite);
    // The caption as it is drawn: whole, or cut off with "…" where it does not fit.
    QString gezeigterText() const;

signals:
    void clicked();
    void doubleClicked();
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods, QPoint pos);
    void captionChanged(const QString& caption);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QRect captionRaum() const;

    QString m_caption;
    Qt::Alignment m_align = Qt::AlignCenter;
    QColor m_back, m_fore;
    Bevel m_outer = Erhaben, m_inner = Keine;
    int m_bevelWidth = 1, m_borderWidth = 0;
    Flut m_flood = KeineFlut;
    int m_percent = 0;
    QColor m_floodColor = QColor(0, 0, 255);
    bool m_showPct = true;
    int m_captionEnde = 0;
    QPixmap m_picture;
    bool m_pressed = false;
};

// 3-D command button with an optional picture above or instead of its caption.
class SSCommand : public QAbstractButton {
    Q_OBJECT
public:
    explicit SSCommand(QWidget* parent = nullptr, const QString& caption = {});
    QString caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); update(); }
    void setPicture(const QPixmap& p) { m_picture = p; m_maler = nullptr; update(); }
    // A picture drawn only when the button is first painted or asked for it, so that the
    // buttons of a strip that stays hidden cost no drawing.
    void setPicture(std::function<QPixmap()> maler) { m_picture = {}; m_maler = std::move(maler); update(); }
    QPixmap picture() const;
    void setBackColor(const QColor& c) { m_back = c; update(); }
    void setForeColor(const QColor& c) { m_fore = c; update(); }
    QSize sizeHint() const override;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    mutable QPixmap m_picture;
    mutable std::function<QPixmap()> m_maler;
    QColor m_back, m_fore;
};

// A captioned frame that groups controls.
class SSFrame : public QFrame {
    Q_OBJECT
public:
    explicit SSFrame(QWidget* parent = nullptr, const QString& caption = {});
    QString caption() const { return m_caption; }
    void setCaption(const QString& c) { m_caption = c; update(); }
    void setForeColor(const QColor& c) { m_fore = c; update(); }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    QRect captionRaum() const;

    QString m_caption;
    QColor m_fore;
};

class SSCheck : public QCheckBox {
    Q_OBJECT
public:
    explicit SSCheck(QWidget* parent = nullptr, const QString& caption = {}) : QCheckBox(caption, parent) {}
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }
};

class SSOption : public QRadioButton {
    Q_OBJECT
public:
    explicit SSOption(QWidget* parent = nullptr, const QString& caption = {}) : QRadioButton(caption, parent) {}
    bool value() const { return isChecked(); }
    void setValue(bool v) { setChecked(v); }
};

// Latching button: pressed in while its Value is true.
class SSRibbon : public QToolButton {
    Q_OBJECT
public:
    explicit SSRibbon(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool v) { setChecked(v); }
    void setPicture(const QPixmap& p) { setIcon(QIcon(p)); setIconSize(p.size()); }
};

class QPlainTextEdit;
class QTextEdit;

// The text a text box holds, lines ended by "\n". Unlike toPlainText() it keeps every
// character, a no-break space too, so that what the box shows is what a file receives.
QString Textinhalt(const QPlainTextEdit* box);
QString Textinhalt(const QTextEdit* box);

// The text a control shows: a text box's text, a panel's or button's caption, a label's
// text, a combo box's current text. Empty for anything else.
QString steuerText(const QWidget* w);
// Sets that text (programmatic writes fire the change signals, as the user's would).
void setzeSteuerText(QWidget* w, const QString& text);
