/*
 * The program's main frame window, built once and reached from anywhere through instanz() and
 * holen(). It holds three stacked tool bars in a top strip, a child-window area for the forms and
 * editors, and a status strip whose caption is the help line. Every control is found again by its
 * object name, so the names set while building are the keys for the tip tables, the mouse-over
 * tables and the command wiring. The constructor's order matters: build the controls and menus,
 * lay them out, run the load (mini board, tooltips, positions), then connect mouse-over feedback
 * and commands. Child windows coming, going, showing and hiding keep the editor-dependent buttons
 * in step. Closing asks every child that may refuse before any child closes.
 */
#include "shell/frmMDI.h"
#include <QTimer>
#include "shell/frmHomepage.h"
#include "files/frmPWformulare.h"
#include "files/frmAuswahl.h"
#include "forms/eingabe.h"
#include "forms/frmIni.h"
#include "shell/fragenablage.h"
#include "core/einstellungsdatei.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/mauszeiger.h"
#include "platform/steuerelemente.h"
#include "platform/textfelder.h"
#include "platform/tooltip.h"
#include "platform/twips.h"
#include "files/formularablage.h"
#include "files/frmEditor.h"
#include "files/fragendatei.h"
#include "files/spielregeln.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/pfiffw.h"
#include "forms/quizformular.h"
#include "forms/testformular.h"
#include "printing/drucken.h"
#include "shell/befehle.h"
#include "shell/fensterhilfen.h"
#include "shell/meldungen.h"
#include "shell/minifeld.h"
#include "shell/programmende.h"
#include "shell/tray.h"
#include "shell/status.h"
#include "shell/symbole.h"
#include "shell/tips.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Guarded pointer to the one frame window; it turns null when the window is deleted on close, so
// the next holen() builds a new one.
QPointer<frmMDI> g_mdi;

// Yellow with black text is the information style of the tooltip, red with white text the warning
// style; the outline lines of the mini board use black and white as well.
const QColor TipGelb(255, 255, 223), TipRot(255, 0, 0), Schwarz(0, 0, 0), Weiss(255, 255, 255);

// Builds a control-array style name, e.g. ("cmdDateiPW", 3) gives "cmdDateiPW(3)"; the tables
// below and every control() lookup must spell these names exactly this way, or the control is
// silently skipped.
QString Name(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// The container of the mini board: a picture box with four lines that frame the board
// in raised 3-D style.
class MiniBrett : public SSPanel {
public:
    using SSPanel::SSPanel;
protected:
    // The base panel paints first, so the four lines lie on top of it. White top and left edges,
    // then black bottom and right edges set 15 twips inside (at y 360 and x 510), give a raised
    // frame around a board about 525 by 375 twips.
    void paintEvent(QPaintEvent* e) override
    {
        SSPanel::paintEvent(e);
        QPainter p(this);
        p.setPen(Weiss);
        p.drawLine(QPoint(TW::px(0), TW::px(0)), QPoint(TW::px(525), TW::px(0)));
        p.drawLine(QPoint(TW::px(0), TW::px(0)), QPoint(TW::px(0), TW::px(375)));
        p.setPen(Schwarz);
        p.drawLine(QPoint(TW::px(15), TW::px(360)), QPoint(TW::px(525), TW::px(360)));
        p.drawLine(QPoint(TW::px(510), TW::px(15)), QPoint(TW::px(510), TW::px(360)));
    }
};

// A picture box: no bevel, the button face behind its picture.
SSPanel* bildfeld(QWidget* parent, const QString& name)
{
    // Has no bevel, so only its picture or back colour shows; the tool bars, flags and mini-board
    // squares all use it.
    auto* p = new SSPanel(parent);
    p->setObjectName(name);
    p->setBevelOuter(SSPanel::Keine);
    return p;
}

// The button never takes the focus, so a click leaves the editor box being typed in untouched (see
// befehleVerbinden). Sizes are in twips: 435 by 375 by default, and the narrow test-sheet buttons
// pass 375 as the width.
SSCommand* knopf(QWidget* parent, const QString& name, const QString& bild, int left, int top,
                 int breite = 435, int hoehe = 375)
{
    auto* k = new SSCommand(parent);
    k->setObjectName(name);
    k->setFocusPolicy(Qt::NoFocus);
    // The picture is drawn 7 pixels narrower and 6 pixels lower than the button, in pixels after
    // the twips conversion.
    const int b = TW::px(breite) - 7, h = TW::px(hoehe) - 6;
    // The picture is made by a callback that captures name and size, so the button can ask for it
    // again rather than holding a single image.
    k->setPicture([bild, b, h] { return SYMBOL::Knopfbild(bild, b, h); });
    TW::setzen(k, left, top, breite, hoehe);
    return k;
}

// Builds a sunken, left-aligned status panel. An invalid colour (a default QColor) keeps the
// panel's own back colour.
SSPanel* statusfeld(QWidget* parent, const QString& name, const QString& caption, const QColor& back)
{
    auto* p = new SSPanel(parent, caption);
    p->setObjectName(name);
    p->setBevelOuter(SSPanel::Vertieft);
    p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (back.isValid()) p->setBackColor(back);
    return p;
}

// One legend text, shared by the mini board and each of its squares in tipsRegistrieren.
const char* const MiniLegende =
    "Verteilung der Fragen und Spezialfelder :\r\n- weiß : Frage\r\n- gelb : Joker\r\n"
    "- grün : Glücksfrage\r\n- rot : Risiko\r\n- blau : Aufgabe\r\n- orange : Ereignis";
// Shared by the two selection buttons, cmdAuswahl(0) on the quiz bar and cmdAuswahl(1) on the test
// bar.
const char* const AuswahlTip =
    "Dialogbox für die Auswahl der :\r\n- Themen (Wissensgebiete)\r\n- Unterthemen\r\n"
    "- Fragen und Antworten\r\naufrufen.";

// The tips of the window's controls, registered in this order.
struct TipZeile {
    // Object name of the control; a name that finds no control is skipped when the tips are
    // registered.
    const char* steuer;
    const char* text;
};
// Tips registered before the mini board's legend; TipsNachMiniBrett follows it, so the
// registration order is these rows, the board and its squares, then those rows.
const TipZeile TipsVorMiniBrett[] = {
    {"cmdNeuPW", "Neues Formular für Pfiffwerk anlegen."},
    {"cmdNeuWF", "Neues Formular für einen Test in der Wegmeistersfreizeit anlegen."},
    {"cmdLaden", "Vorhandenes Formular für Pfiffwerk oder Test laden."},
    {"cmdDateiliste", "Dateiliste mit Pfiffwerk- oder Test-Formularen"},
    {"cmdMoran", "Info über den Initiator des Programmes.\r\n"
                 "Der Initiator hat die meisten Fragen dieses Spiels zusammengestellt."},
    {"cmdDalwick", "Info über den Programmierer des Programmes.\r\n"
                   "Der Programmierer hat das Spiel in dieses Programm umgesetzt."},
    {"cmdHilfe", "Wenn erforderlich, wird hier ein Hilfesystem implementiert."},
    {"cmdSpielregel", "Spielregel für Pfiffwerk! aufrufen."},
    {"cmdEdit", "Editor zum Anlegen von neuen Fragen und Antworten starten."},
    {"cmdEnde", "Pfiffwerk verlassen."},
    {"cmdHomepage", "Internetseite des Programm-Entwicklers aufrufen."},
    {"cmdeMail", "eMail an den Programm-Entwickler schicken."},
    {"cmdDateiPW(1)", "Neues Formular für Pfiffwerk anlegen."},
    {"cmdDateiPW(2)", "Vorhandenes Pfiffwerk-Formular laden."},
    {"cmdDateiPW(3)", "Aktuelles Pfiffwerk-Formular speichern."},
    {"cmdDateiPW(4)", "Aktuelles Pfiffwerk-Formular unter anderem Namen speichern."},
    {"cmdDruckenPW(1)", "Aktuelles Pfiffwerk-Formular drucken."},
    {"cmdDruckenPW(2)", "Drucker einrichten."},
    {"cmdPWFLoeschen", "Fragen und Antworten aus dem Pfiffwerk-Formular löschen.\r\n"
                       "(Die Fragen und Antworten werden zwischengespeichert "
                       "und können wieder eingefügt werden.)"},
    {"cmdPWFLaden", "Gelöschte Fragen und Antworten wieder einfügen."},
    {"cmdPWSLoeschen", "Spezialfelder aus dem Pfiffwerk-Formular loeschen.\r\n"
                       "(Die Anordnung der Spezialfelder wird zwischengespeichert "
                       "und kann wieder eingefügt werden.)"},
    {"cmdPWSLaden", "Gelöschte Spezialfelder wieder einfügen"},
    {"cmdPWSchliessen", "Pfiffwerk-Formular schließen - "
                        "es folgt noch eine Abfrage, ob das aktuelle Formular gespeichert werden soll."},
    {"grpPWWF", "Überschriften für Wissensgebiete aus dem Wegfibel laden."},
    {"cmdAuswahl(0)", AuswahlTip},
    {"cmdIni", "Dialogbox für verschiedene Vorgaben und Einstellungen aufrufen."},
    {"cmdPWZurueck", "Pfiffwerk-Formular schließen und zurück ins Hauptmenü - "
                     "es folgt noch eine Abfrage, ob das aktuelle Formular gespeichert werden soll."},
};
// Tips registered after the mini board's legend, mostly for the test-sheet bar and the status
// strip's panels.
const TipZeile TipsNachMiniBrett[] = {
    {"cmdDateiWF(1)", "Neues Testformular anlegen."},
    {"cmdDateiWF(2)", "Vorhandenes Testformular laden."},
    {"cmdDateiWF(3)", "Aktuelles Testformular speichern."},
    {"cmdDateiWF(4)", "Aktuelles Testformular unter anderem Namen speichern."},
    {"cmdDruckenWF(1)", "Aktuelles Testformular drucken."},
    {"cmdDruckenWF(2)", "Drucker einrichten."},
    {"cmdWFFLoeschen", "Fragen und Antworten aus dem Testformular löschen.\r\n"
                       "(Die Fragen und Antworten werden zwischengespeichert "
                       "und können wieder eingefügt werden.)"},
    {"cmdWFFLaden", "Gelöschte Fragen und Antworten wieder einfügen."},
    {"cmdWFALoeschen", "Antworten aus dem Testformular löschen.\r\n"
                       "(Die Antworten werden zwischengespeichert "
                       "und können wieder eingefügt werden.)"},
    {"cmdWFALaden", "Gelöschte Antworten wieder einfügen."},
    {"cmdWFPLoeschen", "Punkte aus dem Testformular löschen.\r\n"
                       "(Die Punkte werden zwischengespeichert "
                       "und können wieder eingefügt werden.)"},
    {"cmdWFPLaden", "Gelöschte Punkte wieder einfügen."},
    {"cmdWFSchliessen", "Testformular schließen - "
                        "es folgt noch eine Abfrage, ob das aktuelle Formular gespeichert werden soll."},
    {"cmdAuswahl(1)", AuswahlTip},
    {"cmdWFZurueck", "Testformular schließen und zurück ins Hauptmenü - "
                     "es folgt noch eine Abfrage, ob das aktuelle Formular gespeichert werden soll."},
    {"pnlWFPun", "Erreichbare Gesamtpunktzahl im aktuellen Testformular."},
    {"pnlCopyF", "In dieses Feld können mit [Shift]+Linksklick "
                 "Fragen aus dem Formular gezogen werden.\r\n"
                 "Die Antwort wird automatisch in das Feld "
                 "'Antwort' (rechts) übernommen.\r\n"
                 "(Kann mit Doppelklick gelöscht werden.)"},
    {"pnlCopyA", "In dieses Feld wird die Antwort übernommen "
                 "wenn eine Frage in das Feld 'Frage' (links) gezogen wird."},
    {"pnlPWFelder", "Anzahl der in der Dialogbox eingestellten Anzahl der Fragen, "
                    "Fragen pro Wissensgebiet und Wissensgebiete."},
};

// Mouse-over feedback of the tool-bar buttons: style, title with icon, help-line text
// (nullptr: the help line keeps its text).
struct MausZeile {
    // Object name in the form that Name() produces for indexed controls.
    const char* steuer;
    // True selects the warning style (red back, white text), false the yellow information style.
    bool warnung;
    const char* titel;
    // Passed unchanged as the icon of the tooltip title.
    int icon;
    // A null pointer becomes a null QString, which mausUeber takes as "leave the help line as it
    // is"; a text sets the line.
    const char* hilfe;
};
// The rows marked as warnings are the delete, close, back and end buttons. cmdEnde alone uses icon
// 2 in its title.
const MausZeile MausKnoepfe[] = {
    {"cmdAuswahl(0)", false, "Hinweis", 1, " Fragenauswahl laden"},
    {"cmdAuswahl(1)", false, "Hinweis", 1, " Fragenauswahl laden"},
    {"cmdDateiPW(1)", false, "Pfiffwerk-Formular", 1, " Neues Formular für Pfiffwerk"},
    {"cmdDateiPW(2)", false, "Pfiffwerk-Formular", 1, " Formular für Pfiffwerk laden"},
    {"cmdDateiPW(3)", false, "Pfiffwerk-Formular", 1, " Formular für Pfiffwerk speichern"},
    {"cmdDateiPW(4)", false, "Pfiffwerk-Formular", 1, " Formular für Pfiffwerk speichern unter ..."},
    {"cmdDateiPW(5)", false, "Pfiffwerk-Formular", 1, nullptr},
    {"cmdDateiWF(1)", false, "Testformular", 1, " Neues Testformular"},
    {"cmdDateiWF(2)", false, "Testformular", 1, " Testformular laden"},
    {"cmdDateiWF(3)", false, "Testformular", 1, " Testformular speichern"},
    {"cmdDateiWF(4)", false, "Testformular", 1, " Testformular speichern unter ..."},
    {"cmdDateiWF(5)", false, "Testformular", 1, nullptr},
    {"cmdDruckenPW(1)", false, "Drucken", 1, " Formular für Pfiffwerk drucken ..."},
    {"cmdDruckenPW(2)", false, "Drucken", 1, " Drucker einrichten ..."},
    {"cmdDruckenWF(1)", false, "Drucken", 1, " Testformular drucken ..."},
    {"cmdDruckenWF(2)", false, "Drucken", 1, " Drucker einrichten ..."},
    {"cmdEdit", false, "Editor", 1, " Editor für Fragensammlung"},
    {"cmdeMail", false, "eMail", 1, " eMail an den Programm-Entwickler schicken."},
    {"cmdHilfe", false, "Hiiiilfee", 1, " Hilfe für Pfiffwerk in Anspruch nehmen ..."},
    {"cmdSpielregel", false, "Hiiiilfee", 1, nullptr},
    {"cmdHomepage", false, "Internet", 1, " Internetseite des Programm-Entwicklers aufrufen."},
    {"cmdIni", false, "Einstellungen", 1, " Register für Voreinstellungen laden"},
    {"cmdLaden", false, "Formular", 1, " Formular für Pfiffwerk oder Test laden"},
    {"cmdNeuPW", false, "Pfiffwerk-Formular", 1, " Pfiffwerk vorbereiten"},
    {"cmdNeuWF", false, "Testformular", 1, " Test vorbereiten"},
    {"cmdMoran", false, "Initiator", 1, " Initiator"},
    {"cmdDalwick", false, "Programmierer", 1, " Programmierer"},
    {"cmdPWFLaden", false, "Pfiffwerk", 1, " Fragen und Antworten in den Vordruck laden"},
    {"cmdPWSLaden", false, "Pfiffwerk", 1, " Spezialeingaben in den Vordruck laden"},
    {"cmdWFALaden", false, "Testformular", 1, " Antworten in das Testformular schreiben"},
    {"cmdWFFLaden", false, "Testformular", 1, " Fragen in das Testformular schreiben"},
    {"cmdWFPLaden", false, "Testformular", 1, " Punkte in das Testformular schreiben"},
    {"grpPWWF", false, "Pfiffwerk-Wegfibel", 1, " Themen aus Wegfibel laden"},
    {"cmdPWFLoeschen", true, "Löschen", 1, " Fragen und Antworten aus dem Vordruck loeschen"},
    {"cmdPWSLoeschen", true, "Löschen", 1, " Spezialeingaben aus dem Vordruck loeschen"},
    {"cmdPWSchliessen", true, "Pfiffwerk-Formular", 1, " Formular schließen"},
    {"cmdPWZurueck", true, "Pfiffwerk-Formular", 1, " Pfiffwerk-Formular schließen"},
    {"cmdWFALoeschen", true, "Hinweis", 1, " Antworten aus dem Testformular loeschen"},
    {"cmdWFFLoeschen", true, "Löschen", 1, " Fragen aus dem Testformular loeschen"},
    {"cmdWFPLoeschen", true, "Löschen", 1, " Punkte aus dem Testformular loeschen"},
    {"cmdWFSchliessen", true, "Schließen", 1, " Formular schließen"},
    {"cmdWFZurueck", true, "Testformular", 1, " Test-Formular schließen"},
    {"cmdEnde", true, "Schließen !", 2, " Pfiffwerk beenden"},
};

// Mouse-over feedback of the strips' pictures and panels (information style).
const MausZeile MausFlaechen[] = {
    {"picSpezial", false, "Pfiffwerk", 1, " Verteilung der Fragen und Spezialfelder"},
    {"picPW", false, "Pfiffwerk", 1, nullptr},
    {"picPfiff", false, "Pfiffwerk! 2008", 1, nullptr},
    {"picWF", false, "Testformular", 1, nullptr},
    {"pnlCopyF", false, "Zwischenablage", 1, nullptr},
    {"pnlCopyA", false, "Zwischenablage", 1, nullptr},
    {"pnlWFPun", false, "Testformular", 1, nullptr},
    {"pnlHilfe", false, "Hilfe", 1, " 'Kurzhilfe'  und  'Ablage für Fragen'"},
    {"pnlPWFelder", false, "Pfiffwerk", 1, " Aktuelle Anzahl der Fragen- und Spezialfelder"},
};

} // namespace

// Building, laying out, loading and wiring have to run in this order: the load needs the controls
// and real sizes, and the wiring needs the squares that the load makes.
frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent)
{
    // Set first, so that instanz() already returns this window while the rest of the construction
    // runs.
    g_mdi = this;
    setObjectName(QStringLiteral("frmMDI"));
    // Every text box of every window that opens while the program runs keeps to its rules
    // for Alt chords and presses on selected text.
    TEXTFELDER::Einrichten();
    // Every window that stays on top makes way for the program's modal windows.
    PFIFFW::ObenWeichtModalen();
    // The menus come after the controls; both exist before the load, which looks controls and the
    // backup item up by name.
    setWindowTitle(QStringLiteral(" Pfiffwerk! 2008"));
    aufbauen();
    menueAufbauen();

    // Lay the window out at the size it will show with, so that the load measures the
    // strips as they will be.
    if (QScreen* s = QGuiApplication::primaryScreen()) resize(s->availableGeometry().size());
    // The layouts are activated now rather than at the next pass of the event loop, so that the
    // widths the load reads (window, status strip, tool strip) are the real ones.
    if (layout()) layout()->activate();
    if (centralWidget() && centralWidget()->layout()) centralWidget()->layout()->activate();

    // Creates the tooltip object and the mini board's squares, which both steps below rely on.
    MDIForm_Load();
    // After the load, which made the mini board's squares.
    mausUeberVerbinden();
    // Commands are connected only once the controls exist; a missing control is skipped without an
    // error.
    befehleVerbinden();
    TRAY::Einrichten(this, m_mdi);
    // Child windows coming and going switch the buttons that need an open editor.
    m_mdi->viewport()->installEventFilter(this);
    // Switching the active child window brings the editor-dependent buttons in line as well.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { EditorKnoepfeAbgleichen(); });
    // Sets the start state; with no child window open, the save and print buttons of both bars
    // come out disabled.
    EditorKnoepfeAbgleichen();
    // A box that the keys take the focus to in an editor larger than the child area (the
    // test sheet on a small screen) is scrolled into view, so that nobody types out of
    // sight. A box clicked into is in view where it was clicked; scrolling it under the
    // pointer would turn the click's drag or double click into another.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        // Only focus moves that happen with no mouse button pressed count as keyboard moves; a
        // focus change caused by a click is left where it is.
        if (neu && QGuiApplication::mouseButtons() == Qt::NoButton) PFIFFW::InsBild(m_mdi, neu);
    });
}

// Runs before the base class destroys the child windows. Without these steps their removal would
// call eventFilter and EditorKnoepfeAbgleichen on a half-destroyed window.
frmMDI::~frmMDI()
{
    // The child windows are destroyed by the base class, after this destructor: their
    // going must no longer reach this window's handlers.
    if (m_mdi) {
        // Drops every connection from the child area to this window, including the
        // subWindowActivated handler.
        m_mdi->disconnect(this);
        m_mdi->viewport()->removeEventFilter(this);
    }
}

// May return null before the first holen() or after the window has been deleted.
frmMDI* frmMDI::instanz() { return g_mdi; }

// Creates, maximizes and shows the window on first use; it deletes itself when closed, and g_mdi
// then turns null.
frmMDI* frmMDI::holen()
{
    if (!g_mdi) {
        auto* w = new frmMDI();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->showMaximized();
    }
    // The constructor set g_mdi, so this is not null after a creation.
    return g_mdi;
}

// Used for the caption of a help-menu entry.
QString frmMDI::Homepage() { return QStringLiteral("https://pfiffwerk.example.org/"); }
// Used for the caption of a help-menu entry.
QString frmMDI::MailAdresse() { return QStringLiteral("pfiffwerk@example.org"); }

// Searches the whole tree of children by object name and returns null if there is no match; a name
// used twice finds only one of its controls.
QWidget* frmMDI::control(const QString& name) const
{
    return findChild<QWidget*>(name);
}

// The menu entries are found through the menu bar and its menus; a menu's own action carries the
// menu's name too, so menu and item names must not collide.
QAction* frmMDI::aktion(const QString& name) const
{
    return findChild<QAction*>(name);
}

// ---- Design: controls and their places ---------------------------------------------------

void frmMDI::aufbauen()
{
    // All strips stack in one column with no margins or spacing, so the twips positions below are
    // the only gaps.
    auto* zentrale = new QWidget(this);
    zentrale->setObjectName(QStringLiteral("zentrale"));
    auto* spalte = new QVBoxLayout(zentrale);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    // Tool strip along the top edge.
    auto* pnlPfiff = new SSPanel(zentrale);
    pnlPfiff->setObjectName(QStringLiteral("pnlPfiff"));
    // 495 twips leaves a 60-twip margin above and below the 375-twip tool bars placed at top 60;
    // MDIForm_Load sets the same height again.
    pnlPfiff->setFixedHeight(TW::px(495));
    spalte->addWidget(pnlPfiff);

    m_mdi = new QMdiArea(zentrale);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // The empty area shows the palette's dark shade.
    m_mdi->setBackground(QApplication::palette().brush(QPalette::Dark));
    // A child window that closes hands the activation back to the one used before it, not
    // to the one made after it: the menus, the tool bar and F4 follow the open form.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A child window larger than the area (the test sheet on a small screen) can be scrolled
    // into view, as in any window with child windows.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Stretch factor 1: the child area takes all the height that the fixed-height strips leave
    // over.
    spalte->addWidget(m_mdi, 1);

    // Status strip along the bottom edge; its caption is the help line.
    auto* pnlHilfe = new SSPanel(zentrale, QStringLiteral(" Hilfe"));
    pnlHilfe->setObjectName(QStringLiteral("pnlHilfe"));
    pnlHilfe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pnlHilfe->setFixedHeight(TW::px(375));
    // A small sans-serif face, so that the store caption fits its two panels.
    QFont klein = pnlHilfe->font();
    // Fallback families in order, so some small sans-serif face is found on any platform.
    klein.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    // A pixel size, not a point size, so the text does not grow with the screen's DPI setting.
    klein.setPixelSize(11);
    pnlHilfe->setFont(klein);
    spalte->addWidget(pnlHilfe);
    // Kept apart from the name lookup, because MDIForm_Resize and eventFilter use it on every
    // resize.
    m_pnlHilfe = pnlHilfe;
    // Its resize events reach eventFilter, which lays out the panels inside it.
    pnlHilfe->installEventFilter(this);

    // A 15-twip strip at the bottom edge, below the status strip.
    auto* picture1 = new QWidget(zentrale);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setFixedHeight(TW::px(15));
    spalte->addWidget(picture1);
    setCentralWidget(zentrale);

    // The three tool bars, one above the other.
    auto* picPfiff = bildfeld(pnlPfiff, QStringLiteral("picPfiff"));
    TW::setzen(picPfiff, 60, 60, 7740, 375);
    knopf(picPfiff, QStringLiteral("cmdNeuPW"), QStringLiteral("neuPW"), 0, 0);
    knopf(picPfiff, QStringLiteral("cmdNeuWF"), QStringLiteral("neuWF"), 480, 0);
    knopf(picPfiff, QStringLiteral("cmdLaden"), QStringLiteral("oeffnen"), 1020, 0);
    knopf(picPfiff, QStringLiteral("cmdDateiliste"), QStringLiteral("dateiliste"), 1500, 0);

    // The quiz-form bar starts hidden. Screen order and index differ: index 5 (close) lies between
    // 2 and 3.
    auto* picPW = bildfeld(pnlPfiff, QStringLiteral("picPW"));
    TW::setzen(picPW, 60, 60, 11085, 405);
    picPW->hide();
    knopf(picPW, Name("cmdDateiPW", 1), QStringLiteral("neuPW"), 0, 0);
    knopf(picPW, Name("cmdDateiPW", 2), QStringLiteral("oeffnen"), 480, 0);
    knopf(picPW, Name("cmdDateiPW", 5), QStringLiteral("schliessenKlein"), 915, 0);
    knopf(picPW, Name("cmdDateiPW", 3), QStringLiteral("speichern"), 1395, 0);
    knopf(picPW, Name("cmdDateiPW", 4), QStringLiteral("speichernUnter"), 1830, 0);
    knopf(picPW, Name("cmdDruckenPW", 1), QStringLiteral("drucken"), 2310, 0);
    knopf(picPW, Name("cmdDruckenPW", 2), QStringLiteral("druckerEinrichten"), 2745, 0);
    knopf(picPW, QStringLiteral("cmdPWFLoeschen"), QStringLiteral("fragenLoeschen"), 3240, 0);
    knopf(picPW, QStringLiteral("cmdPWFLaden"), QStringLiteral("fragenLaden"), 3675, 0);
    knopf(picPW, QStringLiteral("cmdPWSLoeschen"), QStringLiteral("spezialLoeschen"), 4170, 0);
    knopf(picPW, QStringLiteral("cmdPWSLaden"), QStringLiteral("spezialLaden"), 4605, 0);
    knopf(picPW, QStringLiteral("cmdPWSchliessen"), QStringLiteral("formSchliessen"), 5100, 0);
    // The handbook button is a toggle, not a plain button; its value, not a click, drives
    // grpPWWF_Click.
    auto* grpPWWF = new SSRibbon(picPW);
    grpPWWF->setObjectName(QStringLiteral("grpPWWF"));
    grpPWWF->setFocusPolicy(Qt::NoFocus);
    // The toggle's picture is 9 by 8 pixels smaller than the control, where the buttons use 7 by
    // 6.
    grpPWWF->setPicture(SYMBOL::Knopfbild(QStringLiteral("wegfibel"), TW::px(435) - 9, TW::px(375) - 8));
    TW::setzen(grpPWWF, 5700, 0, 435, 375);
    knopf(picPW, Name("cmdAuswahl", 0), QStringLiteral("auswahl"), 6180, 0);
    knopf(picPW, QStringLiteral("cmdIni"), QStringLiteral("ini"), 6660, 0);
    knopf(picPW, QStringLiteral("cmdPWZurueck"), QStringLiteral("zurueck"), 7200, 0);

    // The mini board sits at the right end of the quiz bar: 11085 − 525 = 10560 twips.
    // MDIForm_Load moves it again from the bar's real width.
    auto* picSpezial = new MiniBrett(picPW);
    picSpezial->setObjectName(QStringLiteral("picSpezial"));
    picSpezial->setBevelOuter(SSPanel::Keine);
    TW::setzen(picSpezial, 11085 - 525, 0, 555, 405);
    connect(picSpezial, &SSPanel::doubleClicked, this, &frmMDI::picSpezial_DblClick);
    // Square 0 is a red 60-by-60-twip mark placed in design; the squares numbered from 1 up to
    // PW::FELDER come from the load.
    auto* picJoker0 = bildfeld(picSpezial, Name("picJoker", 0));
    picJoker0->setBackColor(QColor(255, 0, 0));
    TW::setzen(picJoker0, 180, 120, 60, 60);

    // The test-sheet bar takes the same place as the quiz bar and also starts hidden.
    auto* picWF = bildfeld(pnlPfiff, QStringLiteral("picWF"));
    TW::setzen(picWF, 60, 60, 10785, 405);
    picWF->hide();
    knopf(picWF, Name("cmdDateiWF", 1), QStringLiteral("neuWF"), 0, 0);
    knopf(picWF, Name("cmdDateiWF", 2), QStringLiteral("oeffnen"), 480, 0);
    knopf(picWF, Name("cmdDateiWF", 5), QStringLiteral("schliessenKlein"), 915, 0);
    knopf(picWF, Name("cmdDateiWF", 3), QStringLiteral("speichern"), 1395, 0);
    knopf(picWF, Name("cmdDateiWF", 4), QStringLiteral("speichernUnter"), 1830, 0);
    knopf(picWF, Name("cmdDruckenWF", 1), QStringLiteral("drucken"), 2310, 0);
    knopf(picWF, Name("cmdDruckenWF", 2), QStringLiteral("druckerEinrichten"), 2745, 0);
    // The six delete and reload buttons of the test bar are 375 twips wide instead of 435, to fit
    // three pairs.
    knopf(picWF, QStringLiteral("cmdWFFLoeschen"), QStringLiteral("fragenLoeschen"), 3240, 0, 375);
    knopf(picWF, QStringLiteral("cmdWFFLaden"), QStringLiteral("fragenLaden"), 3615, 0, 375);
    knopf(picWF, QStringLiteral("cmdWFALoeschen"), QStringLiteral("antwortLoeschen"), 4050, 0, 375);
    knopf(picWF, QStringLiteral("cmdWFALaden"), QStringLiteral("antwortLaden"), 4425, 0, 375);
    knopf(picWF, QStringLiteral("cmdWFPLoeschen"), QStringLiteral("punkteLoeschen"), 4860, 0, 375);
    knopf(picWF, QStringLiteral("cmdWFPLaden"), QStringLiteral("punkteLaden"), 5220, 0, 375);
    knopf(picWF, QStringLiteral("cmdWFSchliessen"), QStringLiteral("formSchliessen"), 5655, 0);
    knopf(picWF, Name("cmdAuswahl", 1), QStringLiteral("auswahl"), 6180, 0);
    knopf(picWF, QStringLiteral("cmdWFZurueck"), QStringLiteral("zurueck"), 7200, 0);
    // Shows the reachable total of points, starting at "0", in bold yellow on black at the right
    // end of the bar: 10785 − 525 = 10260 twips.
    auto* pnlWFPun = new SSPanel(picWF, QStringLiteral("0"));
    pnlWFPun->setObjectName(QStringLiteral("pnlWFPun"));
    pnlWFPun->setBackColor(QColor(0, 0, 0));
    pnlWFPun->setForeColor(QColor(255, 255, 0));
    pnlWFPun->setBevelOuter(SSPanel::Vertieft);
    QFont fett = pnlWFPun->font();
    fett.setBold(true);
    fett.setPixelSize(14);
    pnlWFPun->setFont(fett);
    TW::setzen(pnlWFPun, 10785 - 525, 0, 495, 375);

    // The buttons that are always there lie above the tool bars.
    const struct { const char* name; const char* bild; int left; } immer[] = {
        {"cmdMoran", "initiator", 7860},    {"cmdDalwick", "programmierer", 8340},
        {"cmdHilfe", "hilfe", 8820},        {"cmdSpielregel", "spielregel", 9300},
        {"cmdEdit", "edit", 9780},          {"cmdEnde", "ende", 10320},
        {"cmdHomepage", "homepage", 11760}, {"cmdeMail", "email", 12240},
    };
    // These lie inside the tool bars' span (for example the quiz bar runs from 60 to 11145 twips
    // and cmdHilfe sits at 8820), so raise() keeps them above whichever bar is shown.
    for (const auto& k : immer)
        knopf(pnlPfiff, QLatin1String(k.name), QLatin1String(k.bild), k.left, 60)->raise();

    // The unsaved-changes flags, both at one place.
    auto* gruen = bildfeld(pnlPfiff, QStringLiteral("picEingabeFlagGruen"));
    // Both flags share one place and both start hidden; the load moves them to just right of the
    // quiz bar.
    gruen->setPicture(SYMBOL::Lampenbild(true, TW::px(435) - 4, TW::px(375) - 4));
    TW::setzen(gruen, 11205, 60, 435, 375);
    gruen->hide();
    auto* rot = bildfeld(pnlPfiff, QStringLiteral("picEingabeFlagRot"));
    rot->setPicture(SYMBOL::Lampenbild(false, TW::px(435) - 4, TW::px(375) - 4));
    TW::setzen(rot, 11205, 60, 435, 375);
    rot->hide();

    // Inside the status strip.
    auto* picSystray = bildfeld(pnlHilfe, QStringLiteral("picSystray"));
    // Hidden at start, inside the status strip.
    picSystray->setPicture(TRAY::Bild());
    TW::setzen(picSystray, 1020, 75, 240, 240);
    picSystray->hide();
    auto* felder = statusfeld(pnlHilfe, QStringLiteral("pnlPWFelder"), QString(), QColor(212, 208, 200));
    TW::setzen(felder, 0, 60, 3615, 255);
    // Progress panel across the strip. It fills left to right in red and shows the percentage, and
    // it starts hidden.
    auto* karo = statusfeld(pnlHilfe, QStringLiteral("pnlKaro"), QString(), QColor(212, 208, 200));
    karo->setFloodType(SSPanel::LinksNachRechts);
    karo->setFloodShowPct(true);
    karo->setFloodColor(QColor(223, 0, 0));
    TW::setzen(karo, 60, 60, 7200, 255);
    karo->hide();
    // The caption of the store is split over two panels, " ... Fragen und" here and " Antworten"
    // in copyA.
    auto* copyF = statusfeld(pnlHilfe, QStringLiteral("pnlCopyF"), QStringLiteral(" Zwischenablage für Fragen und"),
                             QColor(255, 192, 192));
    TW::setzen(copyF, 3600, 60, 2400, 255);
    QFont eng = copyF->font();
    // Letters set at 96 percent spacing, so the longer half of the caption fits 2400 twips.
    eng.setLetterSpacing(QFont::PercentageSpacing, 96);
    copyF->setFont(eng);
    // Starts at 3600 + 2400 + 60 = 6060 twips, half the width of copyF; MDIForm_Resize keeps this
    // rule.
    auto* copyA = statusfeld(pnlHilfe, QStringLiteral("pnlCopyA"), QStringLiteral(" Antworten"), QColor(192, 255, 192));
    TW::setzen(copyA, 6060, 60, 1200, 255);
}

void frmMDI::menueAufbauen()
{
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("menuBar"));
    // The menu and its own action get the same name, so aktion() can find the menu's action as
    // well.
    auto menue = [&](const char* name, const QString& caption) {
        QMenu* m = leiste->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    // The shortcut is set only when one is given; an empty key sequence leaves the item without
    // one.
    auto eintrag = [&](QMenu* m, const QString& name, const QString& caption, const QKeySequence& taste = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        if (!taste.isEmpty()) a->setShortcut(taste);
        return a;
    };
    // The separators are named too, so that the indices of the file items skip them: the items are
    // 1, 2, 4 and 6, as befehleVerbinden and mDatei_Click expect.
    auto trenner = [&](QMenu* m, const QString& name) { m->addSeparator()->setObjectName(name); };

    QMenu* dateien = menue("mDateien", QStringLiteral("&Datei"));
    eintrag(dateien, Name("mDatei", 1), QStringLiteral("Pfiff&quiz-Formular neu"), QKeySequence(Qt::Key_F2));
    eintrag(dateien, Name("mDatei", 2), QStringLiteral("&Test-Formular neu"), QKeySequence(Qt::Key_F3));
    trenner(dateien, Name("mDatei", 3));
    eintrag(dateien, Name("mDatei", 4), QStringLiteral("Ö&ffnen"));
    trenner(dateien, Name("mDatei", 5));
    eintrag(dateien, Name("mDatei", 6), QStringLiteral("&Ende"), QKeySequence(Qt::Key_F4));

    QMenu* fragen = menue("mFragen", QStringLiteral("&Ansicht"));
    eintrag(fragen, Name("mAuswahl", 0), QStringLiteral("Fragen&auswahl"), QKeySequence(Qt::Key_F8));
    eintrag(fragen, Name("mAuswahl", 1), QStringLiteral("&Dateiliste"), QKeySequence(Qt::Key_F7));

    QMenu* optionen = menue("mOptionen", QStringLiteral("&Optionen"));
    // Checkable; the load sets its check mark from the settings, and mBackUp_Click writes the mark
    // back.
    eintrag(optionen, QStringLiteral("mBackUp"), QStringLiteral("Speichern mit &BackUp"))->setCheckable(true);

    QMenu* info = menue("mInfo", QStringLiteral("&Info"));
    eintrag(info, Name("mInfos", 1), QStringLiteral("&Moran"), QKeySequence(Qt::Key_F5));
    eintrag(info, Name("mInfos", 2), QStringLiteral("&Dalwick"), QKeySequence(Qt::Key_F6));

    QMenu* editor = menue("mEditor", QStringLiteral("&Editor"));
    eintrag(editor, QStringLiteral("mEditorPfiff"), QStringLiteral("&Editor aufrufen"), QKeySequence(Qt::Key_F12));

    QMenu* hilfe = menue("mHilfe", QStringLiteral("&Hilfe"));
    eintrag(hilfe, Name("mHilfen", 0), QStringLiteral("&Hilfe"), QKeySequence(Qt::Key_F1));
    // The captions are built from Homepage() and MailAdresse().
    eintrag(hilfe, Name("mHilfen", 1), Homepage() + QStringLiteral(" (Homepage)"));
    eintrag(hilfe, Name("mHilfen", 2), MailAdresse() + QStringLiteral(" (eMail)"));
}

// ---- Mouse-over feedback -----------------------------------------------------------------

void frmMDI::mausUeber(const QColor& back, const QColor& text, const QString& titel, int icon, const QString& hilfe)
{
    // Before the load has made the tooltip object only the help line changes.
    if (m_tip) {
        m_tip->setToolTipBackColor(back);
        m_tip->setToolTipTextColor(text);
        m_tip->SetToolTipTitle(titel, icon);
    }
    // A null string leaves the help line untouched; an empty but non-null string would clear it.
    if (!hilfe.isNull()) SHELL::Hilfezeile(hilfe);
}

// Each table row becomes one mouse-over callback; the colours, title, icon and help are resolved
// once here and captured by value.
void frmMDI::mausUeberVerbinden()
{
    auto verbinden = [this](const MausZeile& z) {
        QWidget* w = control(QLatin1String(z.steuer));
        if (!w) return;
        // For example cmdEnde (warning) gets a red back and white text, cmdEdit a yellow back and
        // black text.
        const QColor back = z.warnung ? TipRot : TipGelb;
        const QColor text = z.warnung ? Weiss : Schwarz;
        const QString titel = QString::fromUtf8(z.titel);
        const QString hilfe = z.hilfe ? QString::fromUtf8(z.hilfe) : QString();
        const int icon = z.icon;
        // The callback holds copies, so the table strings are read only while connecting.
        beiMausUeber(w, [this, back, text, titel, icon, hilfe] { mausUeber(back, text, titel, icon, hilfe); });
    };
    for (const auto& z : MausKnoepfe) verbinden(z);
    // A strip or picture reacts where the mouse is over its own surface, not over one of
    // the controls on it (entering a control also enters its container).
    auto flaeche = [this](const MausZeile& z) {
        QWidget* w = control(QLatin1String(z.steuer));
        if (!w) return;
        const QString titel = QString::fromUtf8(z.titel);
        const QString hilfe = z.hilfe ? QString::fromUtf8(z.hilfe) : QString();
        const int icon = z.icon;
        beiMausUeber(w, [this, w, titel, icon, hilfe] {
            // The point under the cursor lies on a child control, whose own feedback applies, so
            // the container does nothing.
            if (w->childAt(w->mapFromGlobal(QCursor::pos()))) return;
            mausUeber(TipGelb, Schwarz, titel, icon, hilfe);
        });
    };
    for (const auto& z : MausFlaechen) flaeche(z);
    // Squares 1 through PW::FELDER, which exist only after the load made them. Each gets a
    // quiz-style information title and no help text.
    for (int k = 1; k <= PW::FELDER; ++k) {
        // The byte array keeps the name alive for the call; verbinden copies it into a QString
        // before it returns.
        const QByteArray name = Name("picJoker", k).toLatin1();
        verbinden(MausZeile{name.constData(), false, "Pfiffwerk", 1, nullptr});
    }
    // The form-list button restyles the shared tooltip object.
    if (QWidget* w = control(QStringLiteral("cmdDateiliste"))) beiMausUeber(w, [] { SHELL::TipHinweis(); });
}

// ---- Load --------------------------------------------------------------------------------

void frmMDI::tipsRegistrieren()
{
    // Controls that do not exist are skipped, so a missing name in a table does not break the
    // load.
    auto add = [this](const QString& name, const QString& text) {
        if (QWidget* w = control(name)) m_tip->AddControl(w, text, false);
    };
    for (const auto& z : TipsVorMiniBrett) add(QLatin1String(z.steuer), QString::fromUtf8(z.text));
    const QString legende = QString::fromUtf8(MiniLegende);
    // The board and each of its squares show the same legend of the square colours.
    add(QStringLiteral("picSpezial"), legende);
    for (int k = 1; k <= PW::FELDER; ++k) add(Name("picJoker", k), legende);
    for (const auto& z : TipsNachMiniBrett) add(QLatin1String(z.steuer), QString::fromUtf8(z.text));
}

// A failing step does not stop the later ones; the hourglass cursor is shown throughout and reset
// at the end.
void frmMDI::MDIForm_Load()
{
    // Every step goes on whatever the step before it did.
    ZEIGER::Sanduhr();

    // The folder of saved quiz forms becomes the current folder; a missing folder
    // leaves the current folder as it is.
    if (!PW::shell().ProgrammPfad.isEmpty()) QDir::setCurrent(PW::Pfad(QStringLiteral("\\PFIFF")));

    // A missing or unreadable settings file leaves the settings not yet read at their
    // start values.
    DATEI::Laden_Ini();

    // The mini board comes before the tips, which are registered on its squares.
    PFIFFW::MiniFeldAufbauen();

    // Created here and not in the constructor, so mausUeber tests it for null; it is parented to
    // the window and goes with it.
    m_tip = new clsToolTipDeluxe(this);
    m_tip->Create(this, true, true);
    m_tip->setMaxWidth(180);
    m_tip->setVisibleTime(20000);
    m_tip->setDelayTime(200);
    tipsRegistrieren();

    // Both helpers do nothing on a null control, so a missing name does not crash the load.
    auto setzeLeft = [](QWidget* w, double left) { if (w) TW::bewegen(w, left, TW::top(w)); };
    auto setzeBreite = [](QWidget* w, double breite) { if (w) w->resize(TW::px(breite), w->height()); };
    // Switches off each named control that exists.
    auto aus = [this](std::initializer_list<const char*> namen) {
        for (const char* n : namen)
            if (QWidget* w = control(QLatin1String(n))) w->setEnabled(false);
    };

    QWidget* pnlPfiff = control(QStringLiteral("pnlPfiff"));
    QWidget* pnlHilfe = m_pnlHilfe;
    QWidget* karo = control(QStringLiteral("pnlKaro"));
    // The progress panel spans the window with 60 twips on each side; for a window 15360 twips
    // wide it starts at 60 and is 15240 wide.
    setzeLeft(karo, 60);
    setzeBreite(karo, TW::width(this) - 120);

    QWidget* felder = control(QStringLiteral("pnlPWFelder"));
    setzeBreite(felder, 3615);
    // Right-aligned in the status strip with a 60-twip margin: 3675 − 3615 = 60.
    setzeLeft(felder, TW::width(pnlHilfe) - 3675);

    pnlPfiff->setFixedHeight(TW::px(495));
    if (QWidget* picPfiff = control(QStringLiteral("picPfiff")))
        TW::setzen(picPfiff, 60, 60, TW::width(pnlPfiff) - 120, 375);
    QWidget* picPW = control(QStringLiteral("picPW"));
    TW::bewegen(picPW, 60, 60);
    // Placed from the quiz bar's width, as in design: width minus 525.
    setzeLeft(control(QStringLiteral("picSpezial")), TW::width(picPW) - 525);
    // The quiz bar starts at 60, so width + 120 leaves a 60-twip gap after its right edge.
    setzeLeft(control(QStringLiteral("picEingabeFlagGruen")), TW::width(picPW) + 120);
    setzeLeft(control(QStringLiteral("picEingabeFlagRot")), TW::width(picPW) + 120);
    // These start disabled; the code in this window does not enable them again.
    aus({"cmdPWFLaden", "cmdPWFLoeschen", "cmdPWSLaden", "cmdPWSLoeschen", "cmdPWSchliessen"});
    QWidget* picWF = control(QStringLiteral("picWF"));
    TW::bewegen(picWF, 60, 60);
    setzeLeft(control(QStringLiteral("pnlWFPun")), TW::width(picWF) - 525);
    aus({"cmdWFFLaden", "cmdWFFLoeschen", "cmdWFALaden", "cmdWFALoeschen", "cmdWFSchliessen"});
    pnlHilfe->setFixedHeight(TW::px(375));

    // Only the value 1 checks the item; any other value leaves it unchecked.
    if (QAction* backup = aktion(QStringLiteral("mBackUp")))
        backup->setChecked(PW::einst().SpeichernMitBackUp == 1);

    // The form picker comes up with the frame, before the question store is set up.
    FormularlisteZeigen();
    // Receives the frame window.
    FRAGENABLAGE::Einrichten(this);
    ZEIGER::Normal();
}

// The returned picker is not used here; holen() takes care of making it.
void frmMDI::FormularlisteZeigen()
{
    // The form picker, modeless, on the forms of the current folder.
    frmPWformulare::holen();
}

// ---- Resize and the mini board's double click -----------------------------------------

void frmMDI::MDIForm_Resize()
{
    // Resize events can arrive before the controls exist, or without them; unless all four panels
    // are found, nothing moves.
    QWidget* copyF = control(QStringLiteral("pnlCopyF"));
    QWidget* copyA = control(QStringLiteral("pnlCopyA"));
    QWidget* felder = control(QStringLiteral("pnlPWFelder"));
    if (!copyF || !copyA || !felder || !m_pnlHilfe) return;
    // The store panels stay fixed at 3600 and 6060 twips with widths 2400 and 1200; only the count
    // panel follows the strip's width.
    TW::bewegen(copyF, 3600, TW::top(copyF));
    copyF->resize(TW::px(2400), copyF->height());
    TW::bewegen(copyA, TW::left(copyF) + TW::width(copyF) + 60, TW::top(copyA));
    copyA->resize(TW::px(TW::width(copyF) / 2), copyA->height());
    felder->resize(TW::px(3615), felder->height());
    TW::bewegen(felder, TW::width(m_pnlHilfe) - 3675, TW::top(felder));
    // The help line is the strip's part left of the store panels.
    if (auto* hilfe = qobject_cast<SSPanel*>(m_pnlHilfe)) hilfe->setCaptionEnde(copyF->x() - 1);
}

// The base class runs first, then the status strip is laid out; eventFilter repeats this when the
// strip itself has been resized.
void frmMDI::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    MDIForm_Resize();
}

// Only watches events and never swallows them: every event goes on to the base class.
bool frmMDI::eventFilter(QObject* o, QEvent* e)
{
    // The status strip follows the window's width after the window's own layout ran.
    if (o == m_pnlHilfe && e->type() == QEvent::Resize) MDIForm_Resize();
    if (m_mdi && o == m_mdi->viewport()) {
        // The area's viewport gets each child window as a child; the filter added here lets the
        // Show and Hide branch below see it.
        if (e->type() == QEvent::ChildAdded) {
            // Watch the new child window's showing and hiding.
            static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
        } else if (e->type() == QEvent::ChildRemoved) {
            // The removed child is passed along, so it no longer counts as open, whether or not
            // the area still lists it.
            EditorKnoepfeAbgleichen(static_cast<QChildEvent*>(e)->child());
        }
    } else if (m_mdi && (e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->parent() == m_mdi->viewport()) {
        EditorKnoepfeAbgleichen();
    }
    return QMainWindow::eventFilter(o, e);
}

// A child window counts as the quiz editor by its own name or tag, or by its content's name or
// tag. The first match in list order is shown and activated.
void frmMDI::picSpezial_DblClick()
{
    // Brings the open quiz editor to the front; without one there is nothing to show.
    for (QMdiSubWindow* s : m_mdi->subWindowList()) {
        QWidget* w = s->widget();
        const bool quiz = s->objectName() == QLatin1String("frmPWFragen")
            || (w && (w->objectName() == QLatin1String("frmPWFragen") || w->property("Tag").toString() == QLatin1String("PWFragen")))
            || s->property("Tag").toString() == QLatin1String("PWFragen");
        if (quiz) {
            s->show();
            m_mdi->setActiveSubWindow(s);
            return;
        }
    }
}

// ---- Commands ------------------------------------------------------------------------------

void frmMDI::befehleVerbinden()
{
    // Every command first takes what is typed in the editor box being edited: the buttons
    // and menu items take no focus from it, so it has not been left.
    auto knopf = [this](const QString& name, void (frmMDI::*slot)()) {
        if (auto* b = qobject_cast<QAbstractButton*>(control(name)))
            connect(b, &QAbstractButton::clicked, this, [this, slot] { PFIFFW::BefehlAusfuehren([this, slot] { (this->*slot)(); }); });
    };
    // As knopf, for indexed controls: the index is captured and passed to the shared handler.
    auto feld = [this](const char* name, int index, void (frmMDI::*slot)(int)) {
        if (auto* b = qobject_cast<QAbstractButton*>(control(Name(name, index))))
            connect(b, &QAbstractButton::clicked, this,
                    [this, slot, index] { PFIFFW::BefehlAusfuehren([this, slot, index] { (this->*slot)(index); }); });
    };
    knopf(QStringLiteral("cmdNeuPW"), &frmMDI::cmdNeuPW_Click);
    knopf(QStringLiteral("cmdNeuWF"), &frmMDI::cmdNeuWF_Click);
    knopf(QStringLiteral("cmdLaden"), &frmMDI::cmdLaden_Click);
    knopf(QStringLiteral("cmdDateiliste"), &frmMDI::cmdDateiliste_Click);
    // Indices 1 to 5 on both bars; the handlers pick their action by index.
    for (int i = 1; i <= 5; ++i) {
        feld("cmdDateiPW", i, &frmMDI::cmdDateiPW_Click);
        feld("cmdDateiWF", i, &frmMDI::cmdDateiWF_Click);
    }
    for (int i = 1; i <= 2; ++i) {
        feld("cmdDruckenPW", i, &frmMDI::cmdDruckenPW_Click);
        feld("cmdDruckenWF", i, &frmMDI::cmdDruckenWF_Click);
    }
    feld("cmdAuswahl", 0, &frmMDI::cmdAuswahl_Click);
    feld("cmdAuswahl", 1, &frmMDI::cmdAuswahl_Click);
    knopf(QStringLiteral("cmdIni"), &frmMDI::cmdIni_Click);
    knopf(QStringLiteral("cmdPWFLaden"), &frmMDI::cmdPWFLaden_Click);
    knopf(QStringLiteral("cmdPWFLoeschen"), &frmMDI::cmdPWFLoeschen_Click);
    knopf(QStringLiteral("cmdPWSLaden"), &frmMDI::cmdPWSLaden_Click);
    knopf(QStringLiteral("cmdPWSLoeschen"), &frmMDI::cmdPWSLoeschen_Click);
    knopf(QStringLiteral("cmdPWSchliessen"), &frmMDI::cmdPWSchliessen_Click);
    knopf(QStringLiteral("cmdPWZurueck"), &frmMDI::cmdPWZurueck_Click);
    knopf(QStringLiteral("cmdWFALaden"), &frmMDI::cmdWFALaden_Click);
    knopf(QStringLiteral("cmdWFALoeschen"), &frmMDI::cmdWFALoeschen_Click);
    knopf(QStringLiteral("cmdWFFLaden"), &frmMDI::cmdWFFLaden_Click);
    knopf(QStringLiteral("cmdWFFLoeschen"), &frmMDI::cmdWFFLoeschen_Click);
    knopf(QStringLiteral("cmdWFPLaden"), &frmMDI::cmdWFPLaden_Click);
    knopf(QStringLiteral("cmdWFPLoeschen"), &frmMDI::cmdWFPLoeschen_Click);
    knopf(QStringLiteral("cmdWFSchliessen"), &frmMDI::cmdWFSchliessen_Click);
    knopf(QStringLiteral("cmdWFZurueck"), &frmMDI::cmdWFZurueck_Click);
    knopf(QStringLiteral("cmdEnde"), &frmMDI::cmdEnde_Click);
    knopf(QStringLiteral("cmdHilfe"), &frmMDI::cmdHilfe_Click);
    knopf(QStringLiteral("cmdSpielregel"), &frmMDI::cmdSpielregel_Click);
    knopf(QStringLiteral("cmdEdit"), &frmMDI::cmdEdit_Click);
    knopf(QStringLiteral("cmdHomepage"), &frmMDI::cmdHomepage_Click);
    knopf(QStringLiteral("cmdeMail"), &frmMDI::cmdeMail_Click);
    knopf(QStringLiteral("cmdMoran"), &frmMDI::cmdMoran_Click);
    knopf(QStringLiteral("cmdDalwick"), &frmMDI::cmdDalwick_Click);
    // The handbook toggle acts when its value changes, by a click or by the quiz editor's menu.
    if (auto* r = qobject_cast<SSRibbon*>(control(QStringLiteral("grpPWWF"))))
        connect(r, &QAbstractButton::toggled, this, &frmMDI::grpPWWF_Click);

    auto menue = [this](const QString& name, void (frmMDI::*slot)()) {
        if (QAction* a = aktion(name))
            connect(a, &QAction::triggered, this, [this, slot] { PFIFFW::BefehlAusfuehren([this, slot] { (this->*slot)(); }); });
    };
    auto menuefeld = [this](const char* name, int index, void (frmMDI::*slot)(int)) {
        if (QAction* a = aktion(Name(name, index)))
            connect(a, &QAction::triggered, this,
                    [this, slot, index] { PFIFFW::BefehlAusfuehren([this, slot, index] { (this->*slot)(index); }); });
    };
    // Only the file items that exist; 3 and 5 are the named separators.
    for (int i : {1, 2, 4, 6}) menuefeld("mDatei", i, &frmMDI::mDatei_Click);
    menuefeld("mAuswahl", 0, &frmMDI::mAuswahl_Click);
    menuefeld("mAuswahl", 1, &frmMDI::mAuswahl_Click);
    menue(QStringLiteral("mBackUp"), &frmMDI::mBackUp_Click);
    menuefeld("mInfos", 1, &frmMDI::mInfos_Click);
    menuefeld("mInfos", 2, &frmMDI::mInfos_Click);
    menue(QStringLiteral("mEditorPfiff"), &frmMDI::mEditorPfiff_Click);
    for (int i = 0; i <= 2; ++i) menuefeld("mHilfen", i, &frmMDI::mHilfen_Click);
}

// Enables save, save-as and print on each bar only while a visible child window with the matching
// tag is open. The argument leaves out a child that is being removed.
void frmMDI::EditorKnoepfeAbgleichen(QObject* ausser)
{
    auto offen = [this, ausser](const QString& tag) {
        for (QMdiSubWindow* s : m_mdi->subWindowList())
            if (s != ausser && !s->isHidden() && BEFEHLE::Fenstertag(s) == tag) return true;
        return false;
    };
    const bool quiz = offen(QStringLiteral("PWFragen"));
    const bool test = offen(QStringLiteral("WFFragen"));
    for (const char* n : {"cmdDateiPW(3)", "cmdDateiPW(4)", "cmdDruckenPW(1)"})
        if (QWidget* w = control(QLatin1String(n))) w->setEnabled(quiz);
    for (const char* n : {"cmdDateiWF(3)", "cmdDateiWF(4)", "cmdDruckenWF(1)"})
        if (QWidget* w = control(QLatin1String(n))) w->setEnabled(test);
    // A quiz editor that opens shows the knowledge areas: the handbook toggle starts off
    // with it, without reloading the list the editor has just read.
    if (quiz && !m_quizOffen)
        if (auto* r = qobject_cast<SSRibbon*>(control(QStringLiteral("grpPWWF")))) {
            // Blocking keeps the reset from running the handbook switch, which would reload the
            // list.
            const QSignalBlocker still(r);
            r->setValue(false);
        }
    m_quizOffen = quiz;
}

void frmMDI::cmdNeuPW_Click() { PFIFFW::NeuesPWFormular(); }

void frmMDI::cmdNeuWF_Click() { PFIFFW::NeuesTestformular(); }
void frmMDI::cmdLaden_Click() { DATEI::Oeffnen_Formular(0); }

void frmMDI::cmdDateiliste_Click()
{
    // The form picker, modeless: opened when closed, brought to the front when open.
    auto* liste = frmPWformulare::holen();
    // Shows and activates the picker's child window; without a picker or without a child window
    // nothing happens.
    if (QMdiSubWindow* s = liste ? liste->unterfenster() : nullptr) {
        s->show();
        m_mdi->setActiveSubWindow(s);
    }
}

// Indices 1 and 2 work without an editor. 3 and 4 first take the form's contents into memory and
// then save, and 5 closes only an open editor. Other indices do nothing.
void frmMDI::cmdDateiPW_Click(int Index)
{
    // Save and close act only on an open quiz editor: none is built to be saved or closed.
    const bool offen = BEFEHLE::EditorOffen(QStringLiteral("PWFragen"));
    switch (Index) {
    case 1: PFIFFW::NeuesPWFormular(); break;
    case 2: DATEI::Oeffnen_Formular(0); break;
    case 3:
        if (!offen) return;
        PFIFFW::PWFormularMerken();
        DATEI::Speichern();
        break;
    case 4:
        if (!offen) return;
        PFIFFW::PWFormularMerken();
        DATEI::SpeichernUnter_Formular(0);
        break;
    case 5:
        if (offen) DATEI::Schliessen_PWFormular();
        break;
    default: break;
    }
}

// Same layout as cmdDateiPW_Click, for the test editor.
void frmMDI::cmdDateiWF_Click(int Index)
{
    // Save and close act only on an open test editor: none is built to be saved or closed.
    const bool offen = BEFEHLE::EditorOffen(QStringLiteral("WFFragen"));
    switch (Index) {
    case 1: PFIFFW::NeuesTestformular(); break;
    case 2: DATEI::Oeffnen_Formular(0); break;
    case 3:
        if (!offen) return;
        PFIFFW::WFFormularMerken();
        DATEI::Speichern();
        break;
    case 4:
        if (!offen) return;
        PFIFFW::WFFormularMerken();
        DATEI::SpeichernUnter_Formular(0);
        break;
    case 5:
        if (offen) DATEI::Schliessen_WFFormular();
        break;
    default: break;
    }
}

void frmMDI::cmdDruckenPW_Click(int Index)
{
    // 1 prints the quiz form and 2 sets up the printer; other indices do nothing.
    if (Index == 1) DRUCK::Drucken_PWFormular();
    else if (Index == 2) DRUCK::Drucker_Einrichten();
}

void frmMDI::cmdDruckenWF_Click(int Index)
{
    if (Index == 1) DRUCK::Drucken_WFFormular();
    else if (Index == 2) DRUCK::Drucker_Einrichten();
}

// Both bars' selection buttons open the same dialog; the index is not used.
void frmMDI::cmdAuswahl_Click(int)
{
    frmAuswahl::zeigen();
}

void frmMDI::cmdIni_Click()
{
    // Shown with false as its argument.
    frmIni::zeigen(false);
}

void frmMDI::cmdPWFLaden_Click()
{
    // Each quiz-form command returns without any effect unless a quiz editor is open.
    if (!BEFEHLE::EditorOffen(QStringLiteral("PWFragen"))) return;
    PFIFFW::PWFormularZeigen();
}

void frmMDI::cmdPWFLoeschen_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("PWFragen"))) return;
    // A refused confirmation leaves the form unchanged.
    if (!BEFEHLE::LoeschenBestaetigt(QStringLiteral("Fragen löschen"),
                                     QStringLiteral("Soll ich die Fragen und Antworten aus dem Formular löschen ?\r\n"
                                                    "(Können anschließend - wenn nichts verändert wurde -\r\n"
                                                    "auch wieder eingefügt werden.)")))
        return;
    PFIFFW::PWFragenLoeschen();
}

void frmMDI::cmdPWSLaden_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("PWFragen"))) return;
    PFIFFW::PWSpezialZeigen();
}

void frmMDI::cmdPWSLoeschen_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("PWFragen"))) return;
    if (!BEFEHLE::LoeschenBestaetigt(QStringLiteral("Spezialfelder löschen"),
                                     QStringLiteral("Soll ich die Spezialfelder aus dem Formular löschen ?\r\n"
                                                    "(Können anschließend - wenn nichts verändert wurde -\r\n"
                                                    "auch wieder eingefügt werden.)")))
        return;
    PFIFFW::SpezialfelderLoeschen();
}

// true selects the quiz form; the test bar's handlers pass false.
void frmMDI::cmdPWSchliessen_Click() { BEFEHLE::FormularSchliessen(true); }
void frmMDI::cmdPWZurueck_Click() { BEFEHLE::FormularZurueck(true); }

void frmMDI::grpPWWF_Click()
{
    // Passes the toggle's current value, so clicks and the quiz editor's menu both end up here
    // with the new state.
    if (auto* r = qobject_cast<SSRibbon*>(control(QStringLiteral("grpPWWF")))) BEFEHLE::HandbuchUmschalten(r->value());
}

void frmMDI::cmdWFALaden_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("WFFragen"))) return;
    // After answers or questions change, the test sheet's fields are coloured again; the point
    // commands skip this step.
    PFIFFW::WFAntwortenZeigen();
    PFIFFW::WFFelderFaerben();
}

void frmMDI::cmdWFALoeschen_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("WFFragen"))) return;
    // A refused confirmation leaves the answers unchanged.
    if (!BEFEHLE::LoeschenBestaetigt(QStringLiteral("Antworten löschen"),
                                     QStringLiteral("Soll ich die Antworten aus dem Formular löschen ?\r\n"
                                                    "(Ich kann sie später wieder problemlos einfügen.)")))
        return;
    PFIFFW::WFAntwortenLoeschen();
    PFIFFW::WFFelderFaerben();
}

void frmMDI::cmdWFFLaden_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("WFFragen"))) return;
    PFIFFW::WFFragenZeigen();
    PFIFFW::WFFelderFaerben();
}

void frmMDI::cmdWFFLoeschen_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("WFFragen"))) return;
    if (!BEFEHLE::LoeschenBestaetigt(QStringLiteral("Fragen löschen"),
                                     QStringLiteral("Soll ich die Fragen aus dem Formular löschen ?\r\n"
                                                    "(Ich kann sie später wieder problemlos einfügen.)")))
        return;
    PFIFFW::WFFragenLoeschen();
    PFIFFW::WFFelderFaerben();
}

void frmMDI::cmdWFPLaden_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("WFFragen"))) return;
    PFIFFW::WFPunkteZeigen();
}

void frmMDI::cmdWFPLoeschen_Click()
{
    if (!BEFEHLE::EditorOffen(QStringLiteral("WFFragen"))) return;
    if (!BEFEHLE::LoeschenBestaetigt(QStringLiteral("Punkte löschen"),
                                     QStringLiteral("Soll ich die Punkte aus dem Formular löschen ?\r\n"
                                                    "(Ich kann sie später wieder problemlos einfügen.)")))
        return;
    PFIFFW::WFPunkteLoeschen();
}

// The same routines as the quiz bar's, with false for the test form.
void frmMDI::cmdWFSchliessen_Click() { BEFEHLE::FormularSchliessen(false); }
void frmMDI::cmdWFZurueck_Click() { BEFEHLE::FormularZurueck(false); }
void frmMDI::cmdEnde_Click() { SHELL::ProgrammBeenden(); }
void frmMDI::cmdHilfe_Click() { BEFEHLE::HilfeHinweis(1); }
void frmMDI::cmdSpielregel_Click() { DATEI::Spielregeln_Zeigen(); }

void frmMDI::cmdEdit_Click() { DATEI::EditorZeigen(); }

void frmMDI::cmdHomepage_Click() { SHELL::HomepageZeigen(); }
void frmMDI::cmdeMail_Click() { BEFEHLE::MailAnEntwickler(); }
void frmMDI::cmdMoran_Click() { SHELL::InfoInitiator(); }
void frmMDI::cmdDalwick_Click() { SHELL::InfoProgrammierer(); }

// Indices follow the item names; 3 and 5 are separators and fall to the default.
void frmMDI::mDatei_Click(int Index)
{
    switch (Index) {
    case 1: PFIFFW::NeuesPWFormular(); break;
    case 2: PFIFFW::NeuesTestformular(); break;
    case 4: DATEI::Oeffnen_Formular(0); break;
    case 6: SHELL::ProgrammBeenden(); break;
    default: break;
    }
}

// 0 opens the question selection, 1 the form list, as the toolbar buttons do.
void frmMDI::mAuswahl_Click(int Index)
{
    if (Index == 0) cmdAuswahl_Click(0);
    else if (Index == 1) cmdDateiliste_Click();
}

// triggered fires after the item has changed its check mark, so isChecked() is already the new
// state.
void frmMDI::mBackUp_Click()
{
    // The item has flipped its own check mark; the setting follows it.
    if (QAction* a = aktion(QStringLiteral("mBackUp"))) PW::einst().SpeichernMitBackUp = a->isChecked() ? 1 : 0;
}

void frmMDI::mInfos_Click(int Index)
{
    // Takes the same routines as the two info buttons.
    if (Index == 1) SHELL::InfoInitiator();
    else if (Index == 2) SHELL::InfoProgrammierer();
}

void frmMDI::mEditorPfiff_Click() { cmdEdit_Click(); }

// 1 and 2 reuse the homepage and mail buttons' handlers; 0 shows a help notice with a different
// argument from the help button.
void frmMDI::mHilfen_Click(int Index)
{
    if (Index == 0) BEFEHLE::HilfeHinweis(31);
    else if (Index == 1) cmdHomepage_Click();
    else if (Index == 2) cmdeMail_Click();
}

// A close asked for before the program's end routine first asks each child that may refuse; it
// closes the frame only if every child window really went away.
void frmMDI::closeEvent(QCloseEvent* e)
{
    // After the end routine nothing asks any more.
    if (SHELL::ProgrammEndet()) {
        // Once the end routine runs, the close is accepted without asking.
        e->accept();
        return;
    }
    // The form picker closes last: closing a form brings it back.
    QList<QPointer<QMdiSubWindow>> kinder;
    QMdiSubWindow* picker = frmPWformulare::instanz() ? frmPWformulare::instanz()->unterfenster() : nullptr;
    for (QMdiSubWindow* s : m_mdi->subWindowList())
        if (s != picker) kinder << s;
    // The picker goes last, so that closing a form cannot bring it back after it has closed.
    if (picker) kinder << picker;
    // Every child that may refuse is asked before any child closes: one Abbrechen keeps every
    // window as it was (a form saved on Ja stays saved, a Nein changes nothing yet).
    bool formGefragt = false;
    bool notizGefragt = false;
    // Only the first visible quiz or test editor is asked, for example with both open only the one
    // earlier in the list. Each note editor is asked on its own.
    for (const auto& s : kinder) {
        if (!s || s->isHidden()) continue;
        QWidget* w = s->widget();
        PW::Nachfrage n = PW::Nachfrage::Weiter;
        if (qobject_cast<frmPWFragen*>(w) || qobject_cast<frmWFFragen*>(w)) {
            if (formGefragt) continue;
            formGefragt = true;
            n = DATEI::Schliessen_Nachfragen(qobject_cast<frmPWFragen*>(w) != nullptr);
        } else if (qobject_cast<frmEditor*>(w)) {
            notizGefragt = true;
            n = DATEI::Notiz_Nachfragen();
        }
        // Nothing has closed yet, so a cancel leaves every window as it was.
        if (n == PW::Nachfrage::Abbruch) {
            e->ignore();
            return;
        }
    }
    // Answered: the children's own close handling does not ask a second time.
    if (formGefragt) SHELL::EingabeFlag(0);
    if (notizGefragt) SHELL::NotizFlag(0);
    for (const auto& s : kinder)
        if (s && !s->isHidden()) s->close();
    // A child window still visible has refused to close, so the frame stays open.
    for (QMdiSubWindow* s : m_mdi->subWindowList())
        if (!s->isHidden()) {
            e->ignore();
            return;
        }
    e->accept();
    // The tray icon is removed before the process ends.
    TRAY::Entfernen();
    // Windows of the program outside the frame do not keep it running.
    SHELL::ProzessBeenden();
}

// Activates and raises the child window now, and again once the event loop has run, for a window
// whose activation is still pending.
void frmMDI::nachVorne(QMdiSubWindow* sub)
{
    auto bringen = [](QMdiSubWindow* s) {
        // A null, detached or invisible child window is left alone.
        if (!s || !s->mdiArea() || !s->isVisible()) return;
        s->mdiArea()->setActiveSubWindow(s);
        s->raise();
        if (QWidget* w = s->widget()) {
            // The focus moves into the child window only if it is not already inside it, so a box
            // being typed in keeps the focus.
            if (!w->isAncestorOf(QApplication::focusWidget())) w->setFocus(Qt::OtherFocusReason);
        }
    };
    bringen(sub);
    QPointer<QMdiSubWindow> spaeter(sub);
    // Using the child window as the timer's context drops the call if it is deleted first; the
    // guarded pointer also turns null in that case, and bringen returns.
    QTimer::singleShot(0, sub, [spaeter, bringen] { bringen(spaeter); });
}
