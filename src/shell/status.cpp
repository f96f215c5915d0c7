#include "shell/status.h"
#include "core/zustand.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/frmMDI.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cmath>

namespace SHELL {

namespace {

const QColor Rot(223, 0, 0), Gelb(223, 223, 0), Gruen(0, 223, 0);

QWidget* mdiSteuer(const char* name)
{
    frmMDI* m = frmMDI::instanz();
    return m ? m->control(QLatin1String(name)) : nullptr;
}

SSPanel* mdiPanel(const char* name) { return qobject_cast<SSPanel*>(mdiSteuer(name)); }

// The question-collection editor, wherever it lives (child window or top level).
QWidget* editorFenster()
{
    const QString name = QStringLiteral("frmEditor");
    if (frmMDI* m = frmMDI::instanz()) {
        for (QMdiSubWindow* s : m->mdiArea()->subWindowList()) {
            if (s->objectName() == name) return s;
            if (s->widget() && s->widget()->objectName() == name) return s->widget();
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

void zweiBilder(QWidget* gruen, QWidget* rot, bool geaendert)
{
    if (geaendert) {
        if (gruen) gruen->hide();
        if (rot) rot->show();
    } else {
        if (rot) rot->hide();
        if (gruen) gruen->show();
    }
}

} // namespace

float FortschrittProzent(float Wert)
{
    float p = Wert * 2.6f;
    if (p > 100.0f) p = 100.0f;
    return p;
}

int FortschrittGanz(float p) { return static_cast<int>(std::nearbyint(p)); }

QColor FortschrittFarbe(float p)
{
    if (p >= 75.0f) return Gruen;
    if (p > 50.0f) return Gelb;
    return Rot;
}

QString FelderText(int AnzahlWissen, int FragenProWissen)
{
    const auto n = static_cast<qint16>(AnzahlWissen * FragenProWissen);
    return QStringLiteral(" ") + QString::number(n) + QStringLiteral(" Fragen : je ")
        + QString::number(FragenProWissen) + QStringLiteral(" Fragen aus ")
        + QString::number(AnzahlWissen) + QStringLiteral(" Wissensgebieten");
}

void Hilfezeile(const QString& Text)
{
    if (auto* p = mdiPanel("pnlHilfe")) p->setCaption(QStringLiteral(" ") + Text);
}

namespace {
// The bar and the help line run during work that does not return to the event loop (an
// editor's load, a print): they are painted at once, not when the work is done. Only what
// changed is painted: the status strip (with the bar on it) when the work starts, the bar
// alone when it has moved on, and that no more often than the eye follows; painting every
// step would cost the work more than the bar shows.
QElapsedTimer& zuletztGemalt()
{
    static QElapsedTimer t;
    return t;
}
constexpr int kMalabstandMs = 25;

void sofortMalen(QWidget* w)
{
    if (!w || !w->isVisible()) return;
    w->repaint();
    zuletztGemalt().start();
}
} // namespace

void Fortschritt(const QString& Text)
{
    auto& s = PW::shell();
    SSPanel* karo = mdiPanel("pnlKaro");
    if (karo) karo->setFloodShowPct(true);
    if (s.FortschrittAktiv == 1) {
        s.FortschrittWert += 1.0f;
        if (karo) karo->setFloodPercent(FortschrittGanz(s.FortschrittWert * 2.0f));
        return;
    }
    s.FortschrittAktiv = 1;
    s.FortschrittWert = 1.0f;
    ZEIGER::Sanduhr();
    Hilfezeile(Text);
    if (karo) {
        // The bar reaches the right end of the answer store and covers both store panels.
        if (QWidget* copyA = mdiSteuer("pnlCopyA")) {
            karo->resize(copyA->x() + copyA->width() - karo->x(), karo->height());
        }
        karo->show();
        karo->raise();
        karo->setFloodColor(Rot);
    }
    sofortMalen(mdiSteuer("pnlHilfe"));
}

void FortschrittPlus(float Schritt)
{
    auto& s = PW::shell();
    s.FortschrittWert += Schritt;
    const float p = FortschrittProzent(s.FortschrittWert);
    if (SSPanel* karo = mdiPanel("pnlKaro")) {
        const QColor farbe = FortschrittFarbe(p);
        const int ganz = FortschrittGanz(p);
        if (farbe == karo->floodColor() && ganz == karo->floodPercent()) return;
        karo->setFloodColor(farbe);
        karo->setFloodPercent(ganz);
        if (!zuletztGemalt().isValid() || zuletztGemalt().elapsed() >= kMalabstandMs) sofortMalen(karo);
    }
}

void FortschrittEnde()
{
    auto& s = PW::shell();
    SSPanel* karo = mdiPanel("pnlKaro");
    if (karo) {
        karo->setFloodPercent(100);
        karo->setFloodColor(Gruen);
    }
    s.FortschrittAktiv = 0;
    if (karo) {
        karo->hide();
        karo->setFloodPercent(0);
    }
    ZEIGER::Normal();
}

void EingabeFlag(int Wert)
{
    const bool geaendert = Wert == 1;
    PW::shell().FormularGeaendert = geaendert ? 1 : 0;
    zweiBilder(mdiSteuer("picEingabeFlagGruen"), mdiSteuer("picEingabeFlagRot"), geaendert);
}

void NotizFlag(int Wert)
{
    const bool geaendert = Wert == 1;
    PW::shell().NotizGeaendert = geaendert ? 1 : 0;
    if (QWidget* ed = editorFenster()) {
        zweiBilder(ed->findChild<QWidget*>(QStringLiteral("cmdTexteingabeGruen")),
                   ed->findChild<QWidget*>(QStringLiteral("cmdTexteingabeRot")), geaendert);
    }
}

void FelderAnzeigen()
{
    const auto& f = PW::form();
    if (auto* p = mdiPanel("pnlPWFelder")) p->setCaption(FelderText(f.AnzahlWissen, f.FragenProWissen));
}

} // namespace SHELL
