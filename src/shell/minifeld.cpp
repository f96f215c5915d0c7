/*
 * Builds and resets the main window's mini board: squares named picJoker(k) are looked up by name
 * among the main window's controls, missing ones are created as copies of picJoker(0) beside it,
 * then all are set to button face and laid out in a grid.
 */
#include "shell/minifeld.h"
#include "core/zustand.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include <QApplication>

namespace PFIFFW {

namespace {
QString quadratName(int k) { return QStringLiteral("picJoker(%1)").arg(k); }
SSPanel* quadrat(int k)
{
    frmMDI* m = frmMDI::instanz();
    // Null when there is no main window or no control of that name, so every caller skips that
    // square.
    return m ? qobject_cast<SSPanel*>(m->control(quadratName(k))) : nullptr;
}
} // namespace

void MiniFeldZuruecksetzen()
{
    const QColor knopfflaeche = QApplication::palette().color(QPalette::Button);
    for (int k = 1; k <= PW::FELDER; ++k) {
        if (SSPanel* q = quadrat(k)) {
            q->show();
            q->setBackColor(knopfflaeche);
        }
    }
}

void MiniFeldAufbauen()
{
    // A failing step (a missing square) is skipped; the others go on.
    SSPanel* vorlage = quadrat(0);
    if (!vorlage) return;
    vorlage->resize(TW::px(60), TW::px(45));
    QWidget* brett = vorlage->parentWidget();
    for (int k = 1; k <= PW::FELDER; ++k) {
        // A square that exists already is kept, so a second run creates no duplicates.
        if (quadrat(k)) continue;
        auto* q = new SSPanel(brett);
        q->setObjectName(quadratName(k));
        q->setBevelOuter(vorlage->bevelOuter());
        q->setBevelInner(vorlage->bevelInner());
        q->setBackColor(vorlage->backColor());
        q->resize(vorlage->size());
    }
    MiniFeldZuruecksetzen();
    // Columns are 75 twips apart and rows 60, both starting at 45: column 2, row 3 lands at 120,
    // 165 twips.
    for (int c = 1; c <= PW::WISSEN; ++c)
        for (int r = 1; r <= PW::ZEILEN; ++r)
            if (SSPanel* q = quadrat(PW::Feldnummer(c, r)))
                TW::bewegen(q, (c - 1) * 75 + 45, (r - 1) * 60 + 45);
    vorlage->hide();
}

} // namespace PFIFFW
