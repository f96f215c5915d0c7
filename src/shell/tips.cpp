#include "shell/tips.h"
#include <QPointer>

namespace SHELL {

namespace {
QPointer<clsToolTipDeluxe> g_tip;

void stil(const QColor& back, const QColor& text, const QString& titel, int icon)
{
    auto* t = ToolTip();
    t->setToolTipBackColor(back);
    t->setToolTipTextColor(text);
    t->SetToolTipTitle(titel, icon);
}
} // namespace

clsToolTipDeluxe* ToolTip()
{
    // Styling before any window set up its tips restyles an object without tips.
    if (!g_tip) g_tip = new clsToolTipDeluxe();
    return g_tip;
}

clsToolTipDeluxe* NeuesToolTip(QWidget* fenster)
{
    if (g_tip) {
        // The earlier window's tips end now, not later in the event loop.
        g_tip->Destroy();
        g_tip->deleteLater();
    }
    g_tip = new clsToolTipDeluxe(fenster);
    g_tip->Create(fenster, true, true);
    return g_tip;
}

void TipHinweis() { stil(QColor(255, 255, 223), QColor(0, 0, 0), QStringLiteral("Hinweis"), 1); }
void TipTitel(const QString& Titel) { stil(QColor(255, 255, 223), QColor(0, 0, 0), Titel, 1); }
void TipHilfe() { stil(QColor(255, 255, 127), QColor(0, 0, 0), QStringLiteral("Hiiiilfee !"), 1); }
void TipSchliessen() { stil(QColor(255, 0, 0), QColor(255, 255, 255), QStringLiteral("Schließen"), 2); }

} // namespace SHELL
