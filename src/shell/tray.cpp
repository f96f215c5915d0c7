#include "shell/tray.h"
#include "platform/steuerelemente.h"
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSystemTrayIcon>

namespace TRAY {

namespace {
QPointer<QMainWindow> g_fenster;
QPointer<QSystemTrayIcon> g_icon;
std::optional<bool> g_testVerfuegbar;

bool verfuegbar()
{
    if (g_testVerfuegbar) return *g_testVerfuegbar;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QIcon trayBild()
{
    // The picture of the hidden picture box in the status strip.
    if (g_fenster)
        if (auto* p = g_fenster->findChild<SSPanel*>(QStringLiteral("picSystray")); p && !p->picture().isNull())
            return QIcon(p->picture());
    return QIcon(Bild());
}

class HintergrundFilter : public QObject {
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            AbInDenTray();
            return true;
        }
        return false;
    }
};
} // namespace

void Einrichten(QMainWindow* hauptfenster, QMdiArea* flaeche)
{
    g_fenster = hauptfenster;
    // Only the viewport itself is the empty background; child windows lie above it.
    flaeche->viewport()->installEventFilter(new HintergrundFilter(flaeche));
}

void AbInDenTray()
{
    if (!g_fenster || !verfuegbar()) return;
    g_fenster->hide();
    if (!g_icon) {
        g_icon = new QSystemTrayIcon(trayBild(), g_fenster);
        g_icon->setToolTip(TipText());
        QObject::connect(g_icon, &QSystemTrayIcon::activated, g_icon, &IconAktiviert);
    }
    g_icon->show();
}

void IconAktiviert(QSystemTrayIcon::ActivationReason grund)
{
    if (grund == QSystemTrayIcon::Trigger) IconGeklickt();
    // The right button only brings the program forward: the window stays in the tray, the
    // icon stays, and no menu opens.
    else if (grund == QSystemTrayIcon::Context && g_fenster) g_fenster->activateWindow();
}

void IconGeklickt()
{
    if (g_fenster) {
        g_fenster->show();
        g_fenster->activateWindow();
    }
    Entfernen();
}

void Entfernen()
{
    if (g_icon) {
        g_icon->hide();
        g_icon->deleteLater();
        g_icon = nullptr;
    }
}

QPixmap Bild()
{
    // A green square with a white P. The letter is laid in squares of a pixel, as a 16-pixel
    // picture wants it anyway; no face has to be loaded for it at start.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setBrush(QColor(0, 128, 0));
    p.setPen(Qt::black);
    p.drawRect(1, 1, 13, 13);
    const QColor weiss(Qt::white);
    p.fillRect(QRect(5, 4, 2, 8), weiss);   // stem
    p.fillRect(QRect(7, 4, 2, 1), weiss);   // top of the bowl
    p.fillRect(QRect(9, 5, 1, 3), weiss);   // its right side
    p.fillRect(QRect(7, 8, 2, 1), weiss);   // its foot
    return pm;
}

QIcon Icon() { return g_icon ? g_icon->icon() : QIcon(); }

bool ImTray() { return g_icon && g_icon->isVisible(); }
QString TipText() { return QStringLiteral(" Pfiffwerk! "); }
void setzeVerfuegbarFuerTests(std::optional<bool> v) { g_testVerfuegbar = v; }

} // namespace TRAY
