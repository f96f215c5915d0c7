#pragma once
// Tooltip window for the controls of one window: rectangular tips with a title and an
// icon, colours, maximum width, delay and visible time.
#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class clsToolTipDeluxe : public QObject {
    Q_OBJECT
public:
    explicit clsToolTipDeluxe(QObject* parent = nullptr);
    ~clsToolTipDeluxe() override;

    // Creates the tooltip window for the controls of hWndParent.
    bool Create(QWidget* hWndParent, bool bAlwaysTip = true, bool bBalloonTip = true);
    void Destroy();
    // Gives a control its tip text.
    bool AddControl(QWidget* objControl, const QString& strCaption, bool bCenterToolTip = false);
    // iTitleIcon: 1 information, 2 warning.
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
    QString tipText(QWidget* w) const { return m_tips.value(w); }
    QWidget* owner() const { return m_owner; }
    bool isCreated() const { return !m_owner.isNull(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPointer<QWidget> m_owner;
    QHash<QWidget*, QString> m_tips;
    int m_maxWidth = 0, m_visible = 5000, m_delay = 500;
    QColor m_text = Qt::black, m_back = QColor(255, 255, 225);
    QString m_title;
    int m_icon = 0;
};
