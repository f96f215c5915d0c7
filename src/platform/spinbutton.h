#pragma once
// Spin button: two arrow halves (up/down when taller than wide, right/left otherwise).
// A press on a half gives one step at once and, while the button is held, further steps
// after a short delay. A step that brings up a window (a notice at the limit, say) ends
// the repeat: that window has the mouse now, and the release will not come here. The
// control keeps no value: its owner counts.
#include <QTimer>
#include <QWidget>
#include <optional>

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    // Delay between repeated steps while a half is held, in milliseconds; the first
    // repeat comes after five times this delay.
    int delay() const { return m_delay; }

    bool vertikal() const { return height() >= width(); }

    QSize sizeHint() const override { return QSize(17, 30); }

    // Tests: pretend the left mouse button is (or is not) held down in the window system;
    // nullopt asks the system again.
    static void setzeTasteFuerTests(std::optional<bool> gedrueckt);

signals:
    void spinUp();
    void spinDown();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;

private:
    enum Haelfte { Keine, Oben, Unten };
    Haelfte haelfteBei(QPoint p) const;
    QRect rechteck(Haelfte h) const;
    // One step; false when the repeat must end (a window came up, or the control went).
    bool schritt();
    void wiederholen();
    void loslassen();

    Haelfte m_gedrueckt = Keine;
    bool m_tasteVerfolgt = false;   // the window system reports the held button
    int m_delay = 50;
    QTimer m_wiederholen;
};
