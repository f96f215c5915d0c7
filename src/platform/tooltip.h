#pragma once
// Tooltip window for the controls of one window: rectangular tips with a title and an
// icon, colours, maximum width, delay and visible time. Title, icon and colours belong to
// the whole object, so a mouse-over handler that restyles it styles the tip that is about
// to appear.
#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

class TipFenster;

class clsToolTipDeluxe : public QObject {
    Q_OBJECT
public:
    explicit clsToolTipDeluxe(QObject* parent = nullptr);
    ~clsToolTipDeluxe() override;

    // Creates the tooltip window for the controls of hWndParent. With bAlwaysTip false a
    // tip shows only while hWndParent's window is active. bBalloonTip changes nothing:
    // the tips are rectangular.
    bool Create(QWidget* hWndParent, bool bAlwaysTip = true, bool bBalloonTip = true);
    // Ends the tooltip window: no control of this object shows its tip any more.
    void Destroy();
    // Gives a control its tip text (CR LF breaks the line). Without a tooltip window
    // (before Create or after Destroy) nothing happens and false is returned.
    bool AddControl(QWidget* objControl, const QString& strCaption, bool bCenterToolTip = false);
    // iTitleIcon: 1 information, 2 warning, anything else none.
    void SetToolTipTitle(const QString& strTitle, int iTitleIcon);

    // Write-only settings.
    void setMaxWidth(int pixel);
    void setVisibleTime(int ms);   // kept within 0..16000
    void setDelayTime(int ms);     // kept within 0..500
    void setToolTipTextColor(const QColor& c);
    void setToolTipBackColor(const QColor& c);

    // Read back for tests and the tip window itself.
    int maxWidth() const { return m_maxWidth; }
    int visibleTime() const { return m_visible; }
    int delayTime() const { return m_delay; }
    QColor textColor() const { return m_text; }
    QColor backColor() const { return m_back; }
    QString title() const { return m_title; }
    int titleIcon() const { return m_icon; }
    QString tipText(QWidget* w) const { return m_tips.value(w).text; }
    // The tool flags a control was registered with: 0x11, plus 0x02 when centred; 0 if none.
    int tipFlags(QWidget* w) const;
    QWidget* owner() const { return m_owner; }
    bool isCreated() const { return m_erzeugt; }
    // The tip window while it shows a tip, else nullptr.
    QWidget* sichtbarerTip() const;
    // The tip text as it is shown (line breaks as '\n').
    static QString anzeigeText(const QString& text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Eintrag {
        QString text;
        bool zentriert = false;
    };
    void zeigen();
    void verbergen();
    void stilAnwenden();

    QPointer<QWidget> m_owner;
    QPointer<TipFenster> m_fenster;
    QHash<QWidget*, Eintrag> m_tips;
    QPointer<QWidget> m_aktiv;       // control under the mouse
    QPoint m_mausPos;                // global mouse position when it entered
    QTimer m_verzoegerung, m_anzeige;
    bool m_erzeugt = false, m_immer = true;
    int m_maxWidth = 150, m_visible = 5000, m_delay = 500;
    QColor m_text = Qt::black, m_back = QColor(255, 255, 225);
    QString m_title;
    int m_icon = 0;
};
