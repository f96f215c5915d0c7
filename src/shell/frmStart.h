#pragma once
// The start window: the start picture, the program's version and the button that leads
// on to the main window. It waits, without any time-out, for that button.
#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;
class SSCommand;

class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget* parent = nullptr);
    ~frmStart() override;

    // The open start window, or nullptr.
    static frmStart* instanz();

    SSCommand* cmdStart = nullptr;
    QLabel* lblVersion = nullptr;
    QTimer* Timer1 = nullptr;

    // The background picture (null when it could not be loaded).
    const QPixmap& hintergrund() const { return m_bild; }

public slots:
    void cmdStart_Click();
    void Form_MouseMove();
    void Timer1_Timer() {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Form_Load();
    void Ladefehler(int nummer);

    QPixmap m_bild;
};
