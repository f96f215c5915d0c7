/*
 * Builds the editors' menus from named Qt menus and actions, and turns a file-menu item number
 * into its command. Dateimenue walks the QUIZ or TEST table, labels each entry through
 * beschriftung and hands its 1-based number to klick. DateiBefehl looks a number up in the same
 * table, so both agree on what item n means. Each item handler runs through
 * PFIFFW::BefehlAusfuehren, and Suchen finds menus and items again by the names set here.
 */
#include "forms/editormenue.h"
#include "files/formularablage.h"
#include "forms/eingabe.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "printing/drucken.h"
#include "shell/programmende.h"
#include <QAction>
#include <QMenu>
#include <span>

namespace EDITORMENUE {

QMenu* Menue(QWidget* eltern, const QString& name, const QString& titel)
{
    auto* m = new QMenu(titel, eltern);
    m->setObjectName(name);
    // The menu's action carries the name as well, so Suchen can find a menu or submenu by name.
    m->menuAction()->setObjectName(name);
    return m;
}

QMenu* Untermenue(QMenu* eltern, const QString& name, const QString& titel)
{
    QMenu* u = Menue(eltern, name, titel);
    eltern->addMenu(u);
    return u;
}

QAction* Punkt(QMenu* m, const QString& name, const QString& titel, const QKeySequence& taste,
               const std::function<void()>& handler)
{
    QAction* a;
    // A title "-" gives a separator, which still gets its name but no shortcut and no handler.
    if (titel == QLatin1String("-")) {
        a = m->addSeparator();
    } else {
        a = m->addAction(titel);
        if (!taste.isEmpty()) a->setShortcut(taste);
        // The box being edited has not been left when its window's menu or a key is used.
        if (handler) QObject::connect(a, &QAction::triggered, m, [handler] { PFIFFW::BefehlAusfuehren(handler); });
    }
    a->setObjectName(name);
    // Suchen finds items with findChildren on the menu, so each action must be a child of it.
    a->setParent(m);
    return a;
}

QAction* Suchen(const QList<QMenu*>& menus, const QString& name)
{
    for (QMenu* m : menus) {
        if (m->menuAction()->objectName() == name) return m->menuAction();
        // The first match wins; findChildren searches recursively, so items of a submenu made by
        // Untermenue are found through its parent menu.
        for (QAction* a : m->findChildren<QAction*>(name)) return a;
    }
    return nullptr;
}

namespace {

enum class Befehl { Strich, Neu, Oeffnen, Speichern, SpeichernUnter, Drucken, LeeresDrucken, DruckerEinrichten, Ende };

// The items of the two file menus in order, numbered from 1.
using enum Befehl;
// Entry nr-1 is item nr. The quiz table has 13 entries and the test table 11, so item 9 is
// LeeresDrucken in the quiz menu but a separator in the test menu.
constexpr Befehl QUIZ[] = {Neu,     Strich,        Oeffnen,           Strich, Speichern, SpeichernUnter, Strich,
                           Drucken, LeeresDrucken, DruckerEinrichten, Strich, Ende,      Strich};
constexpr Befehl TEST[] = {Neu, Strich, Oeffnen, Strich, Speichern, SpeichernUnter, Strich, Drucken, Strich, Ende, Strich};

std::span<const Befehl> befehle(bool Quiz)
{
    if (Quiz) return QUIZ;
    return TEST;
}

Befehl befehl(int nr, bool Quiz)
{
    const auto b = befehle(Quiz);
    // A number out of range, such as 0, or 12 for the test menu, counts as a separator and does
    // nothing.
    return nr >= 1 && nr <= int(b.size()) ? b[nr - 1] : Befehl::Strich;
}

struct Beschriftung {
    const char* titel;
    QKeySequence taste;
};

Beschriftung beschriftung(Befehl b, bool Quiz)
{
    switch (b) {
    case Befehl::Strich: return {"-", {}};
    // Only this key depends on the editor: F2 in the quiz editor, F3 in the test editor.
    case Befehl::Neu: return {"&Neues Formular", QKeySequence(Quiz ? Qt::Key_F2 : Qt::Key_F3)};
    case Befehl::Oeffnen: return {"Ö&ffnen", QKeySequence(Qt::CTRL | Qt::Key_F)};
    case Befehl::Speichern: return {"&Speichern", QKeySequence(Qt::CTRL | Qt::Key_S)};
    case Befehl::SpeichernUnter: return {"Speichern &unter", QKeySequence(Qt::CTRL | Qt::Key_U)};
    case Befehl::Drucken: return {"Formular &drucken", QKeySequence(Qt::CTRL | Qt::Key_D)};
    case Befehl::LeeresDrucken: return {"leeres Formular drucken", QKeySequence(Qt::CTRL | Qt::Key_L)};
    case Befehl::DruckerEinrichten: return {"Drucker &einrichten", QKeySequence(Qt::CTRL | Qt::Key_E)};
    case Befehl::Ende: return {"&Ende", {}};
    }
    return {"-", {}};
}

} // namespace

QMenu* Dateimenue(QWidget* editor, bool Quiz, const std::function<void(int)>& klick, std::array<QAction*, 4>* geoeffnet)
{
    QMenu* datei = Menue(editor, Quiz ? QStringLiteral("mDatei") : QStringLiteral("mWFDatei"), QStringLiteral("&Datei"));
    // The line under "&Ende" belongs to the menu as designed; Qt would hide a separator that
    // only hidden items follow.
    datei->setSeparatorsCollapsible(false);
    const QString punkt = Quiz ? QStringLiteral("mDateiPW(%1)") : QStringLiteral("mDateiWF(%1)");
    const auto b = befehle(Quiz);
    for (int nr = 1; nr <= int(b.size()); ++nr) {
        const Beschriftung t = beschriftung(b[nr - 1], Quiz);
        // Each lambda captures its own nr by value, so every item reports its own number.
        Punkt(datei, punkt.arg(nr), QString::fromUtf8(t.titel), t.taste, [klick, nr] { klick(nr); });
    }
    for (int i = 0; i < 4; ++i) {
        // The recent-file items start empty and hidden, with no handler; the recent-file list
        // later fills them in and shows those that hold a path.
        QAction* a = Punkt(datei, QStringLiteral("mDateiGeoeffnet(%1)").arg(i), QString());
        a->setVisible(false);
        if (geoeffnet) (*geoeffnet)[i] = a;
    }
    return datei;
}

void DateiBefehl(int nr, bool Quiz)
{
    switch (befehl(nr, Quiz)) {
    case Befehl::Strich: break;
    case Befehl::Neu:
        if (Quiz) PFIFFW::NeuesPWFormular();
        else PFIFFW::NeuesTestformular();
        break;
    case Befehl::Oeffnen: DATEI::Oeffnen_Formular(0); break;
    case Befehl::Speichern:
        // The editor's contents are collected into the tables before the save.
        PFIFFW::FormularMerken(Quiz);
        DATEI::Speichern();
        break;
    case Befehl::SpeichernUnter:
        PFIFFW::FormularMerken(Quiz);
        DATEI::SpeichernUnter_Formular(0);
        break;
    case Befehl::Drucken:
        if (Quiz) DRUCK::Drucken_PWFormular();
        else DRUCK::Drucken_WFFormular();
        break;
    // Only the quiz table holds this command, so only the quiz menu reaches it.
    case Befehl::LeeresDrucken: DRUCK::LeeresPWFormularDrucken(); break;
    case Befehl::DruckerEinrichten: DRUCK::Drucker_Einrichten(); break;
    case Befehl::Ende: SHELL::ProgrammBeenden(); break;
    }
}

} // namespace EDITORMENUE
