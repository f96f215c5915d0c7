// Provisional: plain toolkit tooltips until the titled tip window stands.
#include "platform/tooltip.h"
#include <QEvent>

clsToolTipDeluxe::clsToolTipDeluxe(QObject* parent) : QObject(parent) {}
clsToolTipDeluxe::~clsToolTipDeluxe() { Destroy(); }

bool clsToolTipDeluxe::Create(QWidget* hWndParent, bool, bool)
{
    m_owner = hWndParent;
    return hWndParent != nullptr;
}

void clsToolTipDeluxe::Destroy()
{
    for (auto it = m_tips.begin(); it != m_tips.end(); ++it)
        if (it.key()) it.key()->removeEventFilter(this);
    m_tips.clear();
    m_owner = nullptr;
}

bool clsToolTipDeluxe::AddControl(QWidget* objControl, const QString& strCaption, bool)
{
    if (!objControl || !m_owner) return false;
    m_tips.insert(objControl, strCaption);
    objControl->setToolTip(strCaption);
    connect(objControl, &QObject::destroyed, this, [this, objControl] { m_tips.remove(objControl); });
    return true;
}

void clsToolTipDeluxe::SetToolTipTitle(const QString& strTitle, int iTitleIcon)
{
    m_title = strTitle;
    m_icon = iTitleIcon;
}

void clsToolTipDeluxe::setMaxWidth(int pixel) { m_maxWidth = pixel; }
void clsToolTipDeluxe::setVisibleTime(int ms) { m_visible = qBound(0, ms, 16000); }
void clsToolTipDeluxe::setDelayTime(int ms) { m_delay = qBound(0, ms, 500); }
void clsToolTipDeluxe::setToolTipTextColor(const QColor& c) { m_text = c; }
void clsToolTipDeluxe::setToolTipBackColor(const QColor& c) { m_back = c; }

bool clsToolTipDeluxe::eventFilter(QObject*, QEvent*) { return false; }
