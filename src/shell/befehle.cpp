#include "shell/befehle.h"
#include "shell/mail.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/fragenbank.h"
#include "files/wfthemen.h"
#include "forms/frmPWFragen.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "platform/mauszeiger.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace BEFEHLE {

using PW::Antwortcode;
using PW::Knopfsatz;

namespace {

const QString PWTag = QStringLiteral("PWFragen");
const QString WFTag = QStringLiteral("WFFragen");

void hauptSichtbar(const char* name, bool an)
{
    if (auto* m = frmMDI::instanz())
        if (QWidget* w = m->control(QLatin1String(name))) w->setVisible(an);
}

// The close question of the close and back buttons, then the editor closed. false when the
// flow stops: Abbrechen, a save that did not complete, or an editor that refused to close.
bool schliessenNachFrage(bool quiz, QMdiSubWindow* editor)
{
    const QString titel = QStringLiteral("Formular schließen");
    if (PW::shell().FormularGeaendert != 1) {
        const QString text = quiz ? QStringLiteral("Ich schließe das Pfiffwerk-Formular !")
                                  : QStringLiteral("Ich schließe das Test-Formular !");
        if (SHELL::Nachricht(7, titel, text, Knopfsatz::OKAbbrechen, 1111) == Antwortcode::Abbrechen) return false;
    } else {
        const Antwortcode a = SHELL::Nachricht(7, titel,
                                               QStringLiteral("Das Formular wurde möglicherweise verändert\r\n"
                                                              "Soll ich das Formular vorher speichern ?"),
                                               Knopfsatz::JaNeinAbbrechen, 1111);
        if (a == Antwortcode::Ja) {
            PFIFFW::FormularMerken(quiz);
            // A save that did not reach the disk keeps the form open and unsaved.
            if (!DATEI::Speichern()) return false;
        } else if (a != Antwortcode::Nein) {
            return false;
        }
        // The changes were saved or dropped: the editor's own close routine asks no more.
        SHELL::EingabeFlag(0);
    }
    QPointer<QMdiSubWindow> fenster(editor);
    if (fenster && !fenster->close()) return false;
    return true;
}

} // namespace

QString Fenstertag(const QMdiSubWindow* s)
{
    if (!s) return {};
    if (const QWidget* w = s->widget()) {
        const QString t = w->property("Tag").toString();
        if (!t.isEmpty()) return t;
    }
    return s->property("Tag").toString();
}

QMdiSubWindow* Editorfenster(const QString& tag)
{
    auto* m = frmMDI::instanz();
    if (!m || !m->mdiArea()) return nullptr;
    for (QMdiSubWindow* s : m->mdiArea()->subWindowList())
        if (!s->isHidden() && Fenstertag(s) == tag) return s;
    return nullptr;
}

bool EditorOffen(const QString& tag) { return Editorfenster(tag) != nullptr; }

bool LoeschenBestaetigt(const QString& Titel, const QString& Text)
{
    return SHELL::Nachricht(7, Titel, Text, Knopfsatz::JaAbbrechen, 1111) != Antwortcode::Abbrechen;
}

void FormularSchliessen(bool quiz)
{
    QMdiSubWindow* editor = Editorfenster(quiz ? PWTag : WFTag);
    if (!editor) return;
    schliessenNachFrage(quiz, editor);
}

void FormularZurueck(bool quiz)
{
    auto* m = frmMDI::instanz();
    // The window the user worked in last, also while a question window is in front.
    QMdiSubWindow* aktiv = (m && m->mdiArea()) ? m->mdiArea()->currentSubWindow() : nullptr;
    if (aktiv && !aktiv->isHidden() && Fenstertag(aktiv) == (quiz ? PWTag : WFTag))
        if (!schliessenNachFrage(quiz, aktiv)) return;
    Startansicht(quiz);
}

void Startansicht(bool quiz)
{
    hauptSichtbar(quiz ? "picPW" : "picWF", false);
    hauptSichtbar("picPfiff", true);
    hauptSichtbar("cmdEnde", true);
}

void HandbuchUmschalten(bool an)
{
    if (an) DATEI::Laden_WFThemenliste();
    else DATEI::Laden_Wissen();
    auto* editor = frmPWFragen::instanz();
    if (!editor) return;
    QAction* themen = editor->findChild<QAction*>(QStringLiteral("mThemenWF"));
    if (!themen && editor->parentWidget()) themen = editor->parentWidget()->findChild<QAction*>(QStringLiteral("mThemenWF"));
    if (themen) themen->setChecked(an);
    if (QComboBox* cmb = editor->cmbWissen) {
        cmb->clear();
        const auto& liste = PW::datei().Wissensliste;
        for (int n = 1; n <= 20; ++n) cmb->addItem(liste[n]);
        // The refilled list holds no choice yet: the first name would look chosen while the
        // header keeps its area.
        cmb->setCurrentIndex(-1);
    }
}

void HilfeHinweis(int Nr)
{
    SHELL::Meldung(0, 5, QStringLiteral("Falls erforderlich,\r\nwird noch ein zusätzliches Hilfesystem implementiert !"),
                   Nr, QStringLiteral("Ich glaube, das ist nicht nötig"));
}

void MailAnEntwickler()
{
    SHELL::SendeMail(frmMDI::instanz(), frmMDI::MailAdresse(), QStringLiteral("Pfiffwerk!"),
              QStringLiteral("Hier eine Anmerkung zu Pfiffwerk! :"));
}

} // namespace BEFEHLE
