#include "shell/fragenablage.h"
#include "core/zustand.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "forms/ziehen.h"
#include "platform/steuerelemente.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"

namespace {

SSPanel* panel(const char* name)
{
    auto* m = frmMDI::instanz();
    return m ? qobject_cast<SSPanel*>(m->control(QLatin1String(name))) : nullptr;
}

// Both drops fill the store; they differ only in what they do to the panels afterwards.
enum class Ziel { Ablage, Hilfezeile };

void ablegen(QWidget* Source, Ziel ziel)
{
    SSPanel* copyF = panel("pnlCopyF");
    SSPanel* copyA = panel("pnlCopyA");
    if (!copyF || !copyA) return;

    if (!copyF->caption().isEmpty() && !ZIEHEN::Ersetzen(QStringLiteral("\r\n"))) return;

    // Read both before writing: the source may be the store itself.
    const QString frage = ZIEHEN::Frage(Source);
    const QString antwort = ZIEHEN::Antwort();
    copyF->setCaption(frage);
    copyA->setCaption(antwort);
    ZIEHEN::Abschliessen(QStringLiteral("PWFragen"), 0);

    if (ziel == Ziel::Ablage) {
        copyF->setBackColor(QColor(255, 255, 255));
        copyA->setBackColor(QColor(255, 255, 255));
    } else {
        copyF->setVisible(true);
    }

    // The quiz form is collected and redrawn while its editor is open; a closed one stays closed.
    if (frmPWFragen::instanz()) {
        PFIFFW::PWFormularMerken();
        PFIFFW::SpezialfelderZeichnen();
    }
    // The store is no form: with no form open there is nothing to mark as changed (a red
    // flag would make program end offer to save a form that does not exist).
    if (frmPWFragen::instanz() || frmWFFragen::instanz()) SHELL::EingabeFlag(1);
}

} // namespace

namespace FRAGENABLAGE {

void pnlCopyF_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers Shift)
{
    auto& Z = PW::zieh();
    Z.ZiehFormular = QStringLiteral("PWFragen");
    const int art = ZIEHEN::Art(Shift);
    if (art == 0) return;
    SSPanel* copyF = panel("pnlCopyF");
    if (!copyF) return;
    if (copyF->caption().isEmpty()) {
        SHELL::Systemmeldung(QStringLiteral("Keine Frage vorhanden !"));
        return;
    }
    Z.ZiehModus = art;
    Z.ZiehFeld = 0;
    ZIEHEN::Beginnen(copyF);
}

void pnlCopyF_DragDrop(QWidget* Source) { ablegen(Source, Ziel::Ablage); }
void pnlHilfe_DragDrop(QWidget* Source) { ablegen(Source, Ziel::Hilfezeile); }

void pnlCopyF_DblClick()
{
    if (SSPanel* p = panel("pnlCopyF")) p->setCaption(QString());
    if (SSPanel* p = panel("pnlCopyA")) p->setCaption(QString());
}

void Einrichten(frmMDI* fenster)
{
    if (!fenster) return;
    auto* copyF = qobject_cast<SSPanel*>(fenster->control(QStringLiteral("pnlCopyF")));
    auto* hilfe = fenster->control(QStringLiteral("pnlHilfe"));
    if (!copyF || !hilfe) return;
    // Once per window: a second call would make every drop count twice.
    if (copyF->property("fragenablage").toBool()) return;
    copyF->setProperty("fragenablage", true);

    ZIEHEN::Quelle(copyF, [](Qt::MouseButton knopf, Qt::KeyboardModifiers tasten) {
        pnlCopyF_MouseDown(knopf, tasten);
        return ZIEHEN::Art(tasten) != 0;
    });
    QObject::connect(copyF, &SSPanel::doubleClicked, copyF, [] { pnlCopyF_DblClick(); });
    ZIEHEN::Ziel(copyF, [](QWidget* quelle) { pnlCopyF_DragDrop(quelle); });
    ZIEHEN::Ziel(hilfe, [](QWidget* quelle) { pnlHilfe_DragDrop(quelle); });
    // The strip's other controls (the answer panel among them) have no drag handler: they
    // take no drop and leave the icon; without this a drop on them would reach the help
    // line beneath.
    for (QWidget* kind : hilfe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (kind != copyF) ZIEHEN::Uebergehen(kind);
}

} // namespace FRAGENABLAGE
