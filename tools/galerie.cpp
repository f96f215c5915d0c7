// The gallery: opens every window of the program in turn, on whatever screen it runs on,
// and writes one picture of the whole screen per window into the folder it is given.
// A developer's tool for looking at the windows (scripts/shots runs it on a virtual screen
// with a window manager); it is built from the program's sources, but it is not the
// program and no user starts it.
#include "core/pfade.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/frmAuswahl.h"
#include "files/frmDatei.h"
#include "files/frmEditor.h"
#include "files/spielregeln.h"
#include "forms/frmIni.h"
#include "platform/klang.h"
#include "platform/oberflaeche.h"
#include "platform/zusatzmodule.h"
#include "platform/richtextbox.h"
#include "platform/sstab.h"
#include "platform/steuerelemente.h"
#include "printing/drucken.h"
#include "shell/frmMDI.h"
#include "shell/frmStart.h"
#include "shell/meldungen.h"
#include "shell/programmstart.h"
#include "shell/status.h"
#include "shell/tray.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// The absolute output folder, set in main before any picture is taken.
QString g_aus;
// Counts only the pictures that were saved; the path is printed either way.
int g_anzahl = 0;

// Waits while still handling events, in passes of up to 20 ms, so that windows can map and repaint
// and timers can fire.
void warten(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// One picture of the whole screen, window manager frames included.
void foto(const QString& name, int wartenMs = 700)
{
    // The wait gives the window manager time to show and paint the window before the screen is
    // grabbed.
    warten(wartenMs);
    // Window id 0 grabs the whole primary screen, not a single window.
    const QPixmap bild = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString pfad = QDir(g_aus).filePath(name + QStringLiteral(".png"));
    if (bild.save(pfad)) ++g_anzahl;
    std::printf("%s\n", qPrintable(pfad));
    std::fflush(stdout);
}

// Runs `oeffnen`, which shows a modal window and waits for it; once the window is up, takes
// its picture and closes it with `schliessen` (by default the window's own cancel).
void modal(const QString& name, const std::function<void()>& oeffnen,
           const std::function<void(QWidget*)>& schliessen = {})
{
    // oeffnen blocks inside the modal window's own event loop, so this timer fires from within
    // that loop and checks every 50 ms for the window.
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        // Stopping first matters: foto's wait handles events, and a running timer would fire again
        // and take a second picture.
        t.stop();
        foto(name);
        // A custom closer is used when one is given; otherwise dialogs are rejected and other
        // windows are closed.
        if (schliessen) schliessen(m);
        else if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
        else m->close();
    });
    t.start();
    // Returns only once the modal window has been closed.
    oeffnen();
    // Stops the timer in case oeffnen returned without showing a window, so that it cannot fire
    // into the next step.
    t.stop();
    warten(150);
}

// Looks up a child by object name; returns null for a null parent or when no child has that name.
template <class T> T* kind(QWidget* w, const QString& name) { return w ? w->findChild<T*>(name) : nullptr; }

// The program folder as built, copied, with a filled quiz form and a test form in its form
// folders, so that the pictures never change the real one.
QString programmordnerAnlegen(const QString& ziel)
{
    // PFIFFWERK_OUT is a compile-time string naming the built program folder; only the folders
    // listed here are copied.
    const QDir quelle(QStringLiteral(PFIFFWERK_OUT));
    for (const char* o : {"CONFIG", "WISSEN", "BITMAP", "SOUND", "REGEL", "PFIFF", "TEST"}) {
        const QString von = quelle.filePath(QLatin1String(o));
        QDirIterator it(von, QDir::Files, QDirIterator::Subdirectories);
        QDir(ziel).mkpath(QLatin1String(o));
        while (it.hasNext()) {
            const QString f = it.next();
            // Using the path relative to the source folder keeps the subfolders, such as
            // "SOUND/x.wav", in the copy.
            const QString nach = QDir(ziel).filePath(quelle.relativeFilePath(f));
            QDir().mkpath(QFileInfo(nach).path());
            QFile::copy(f, nach);
        }
    }
    // The filled forms go into the fresh temporary folder, so the copies never meet an existing
    // file.
    QFile::copy(QStringLiteral(PW_FIXTURES "/RUNDE07.PWK"), QDir(ziel).filePath(QStringLiteral("PFIFF/RUNDE07.PWK")));
    QFile::copy(QStringLiteral(PW_FIXTURES "/TEST01.PWK"), QDir(ziel).filePath(QStringLiteral("TEST/TEST01.PWK")));
    return ziel;
}

void meldungen()
{
    using SHELL::Meldung;
    const QString bitmap = QStringLiteral("Ich kann die Datei nicht finden !\r\nDie Bitmap [MELDUNG.bmp] muß sich im "
                                          "Verzeichnis\r\n[...\\BITMAP] befinden !");
    // One message window per entry: the picture's file name, then the four values passed to
    // Meldung in the order shown.
    struct M {
        const char* name;
        int bild;
        QString text;
        int nr;
        QString knopf;
    };
    const QList<M> liste = {
        {"frmMeldung-00", 0, QStringLiteral("Ordner  'Neu'  ist schon vorhanden, bitte neuen Namen wählen !"), 0,
         QStringLiteral("Mache ich")},
        {"frmMeldung-01", 1, QStringLiteral("PW : cmdAuswahl_Click :\r\nZu wenig Gefaacher (Arrays) !?"), 1,
         QStringLiteral("Das verstehe ich aber nicht")},
        {"frmMeldung-02", 2, QStringLiteral("Keine Datei kopiert !"), 0, QStringLiteral("Aha")},
        {"frmMeldung-03", 3, QStringLiteral("Text nicht gespeichert !"), 0, QStringLiteral("Damit kann ich leben")},
        {"frmMeldung-04", 4, QStringLiteral("Pfiffwerk.INI nicht gespeichert !"), 987,
         QStringLiteral("Das ist nicht so schlimm")},
        {"frmMeldung-05-Startbild", 5,
         QStringLiteral("Ich kann [ ") + QDir::toNativeSeparators(PW::Pfad(QStringLiteral("\\BITMAP\\PW_START.bmp")))
             + QStringLiteral(" ] nicht finden !"),
         1, QStringLiteral("Hab ich das denn ins Programmverzeichnis kopiert ?")},
        {"frmMeldung-05-Hilfe", 5,
         QStringLiteral("Falls erforderlich,\r\nwird noch ein zusätzliches Hilfesystem implementiert !"), 1,
         QStringLiteral("Ich glaube, das ist nicht nötig")},
        {"frmMeldung-05-Bitmap", 5, bitmap, 1, QStringLiteral("Habe ich das denn nicht installiert ?!")},
        {"frmMeldung-06", 6, QStringLiteral("Evtl. keine Pfiffwerk-Datei !"), 3, QStringLiteral("Grrr")},
        {"frmMeldung-07", 7,
         QStringLiteral("Ich konnte kein BackUp anlegen von : \r\n[ RUNDE07.PWK ]\r\n(Die Datei gab es bisher "
                        "wahrscheinlich noch nicht.)"),
         1, QStringLiteral("Das finde ich nicht so gut")},
        {"frmMeldung-08", 8, QStringLiteral("Auf einem Joker kann keine Frage abgelegt werden."), 99,
         QStringLiteral("Das sehe ich ein.")},
        {"frmMeldung-09", 9, QStringLiteral("Aus der Fragenauswahl kann ich so keine Fragen löschen."), 39,
         QStringLiteral("Das sehe ich ein.")},
        {"frmMeldung-10", 10, QStringLiteral("Formularausdruck abgebrochen"), 10, QStringLiteral("schön")},
        {"frmMeldung-11", 11, QStringLiteral("Mir fehlt die Angabe der Papiergröße."), 11,
         QStringLiteral("Hole ich sofort nach !")},
    };
    // Each message is shown modally and closed through modal's default path once it has been
    // photographed.
    for (const M& m : liste)
        modal(QLatin1String(m.name), [&] { Meldung(0, m.bild, m.text, m.nr, m.knopf); });
}

void fragen()
{
    using PW::Knopfsatz;
    using SHELL::Nachricht;
    // Two information windows, then questions with different button sets.
    modal(QStringLiteral("frmNachricht-0-Info"), [] { SHELL::InfoProgrammierer(); });
    modal(QStringLiteral("frmNachricht-0-Initiator"), [] { SHELL::InfoInitiator(); });
    modal(QStringLiteral("frmNachricht-1"), [] {
        Nachricht(1, QStringLiteral("Zwischenablage löschen !"), QStringLiteral("Soll die Zwischenablage gelöscht werden ?"),
                  Knopfsatz::JaNein, 1111);
    });
    modal(QStringLiteral("frmNachricht-2"), [] {
        Nachricht(1, QStringLiteral("Text speichern !"), QStringLiteral("Soll der aktuelle Text gespeichert werden ?"),
                  Knopfsatz::JaNeinAbbrechen, 1111);
    });
    modal(QStringLiteral("frmNachricht-3"), [] {
        Nachricht(11, QStringLiteral("Formular drucken"),
                  QStringLiteral("Ich drucke ein leeres Testformular aus !"), Knopfsatz::OKAbbrechen, 1111);
    });
    // A notice in between, as in a real run: the next question keeps its place.
    modal(QStringLiteral("frmMeldung-zwischen"), [] {
        SHELL::Meldung(0, 3, QStringLiteral("Text nicht gespeichert !"), 0, QStringLiteral("Damit kann ich leben"));
    });
    modal(QStringLiteral("frmNachricht-4"), [] {
        Nachricht(7, QStringLiteral("Fragen löschen"),
                  QStringLiteral("Soll ich die Fragen und Antworten aus dem Formular löschen ?\r\n"
                                 "(Können anschließend - wenn nichts verändert wurde -\r\n"
                                 "auch wieder eingefügt werden.)"),
                  Knopfsatz::JaAbbrechen, 1111);
    });
}

void eingabe()
{
    modal(QStringLiteral("frmInput"), [] {
        SHELL::EingabeZeigen(3, QStringLiteral("Neuer Ordner"), QStringLiteral("Name des neuen Ordners :"), QString(), 1111);
    });
}

void dateidialoge()
{
    using DATEI::Dateianfrage;
    // Each file dialog kind paired with the name of its picture.
    const QList<std::pair<const char*, Dateianfrage>> arten = {
        {"frmDatei-FormularOeffnen", Dateianfrage::FormularOeffnen},
        {"frmDatei-FragenOeffnen", Dateianfrage::FragenOeffnen},
        {"frmDatei-FragenSpeichernUnter", Dateianfrage::FragenSpeichernUnter},
        {"frmDatei-FormularSpeichernUnter", Dateianfrage::FormularSpeichernUnter},
    };
    // Each lambda holds its own copy of the kind, since modal runs it later, inside its own call.
    for (const auto& [name, art] : arten) modal(QLatin1String(name), [a = art] { DATEI::DateiDialog(a); });
}

void vorgaben()
{
    // The presets window is shown without blocking, so its six tabs can be photographed directly,
    // as frmIni-0 to frmIni-5.
    frmIni::zeigen(false);
    frmIni* d = frmIni::instanz();
    if (!d) return;
    for (int i = 0; i < 6; ++i) {
        d->tabIni->setCurrentIndex(i);
        foto(QStringLiteral("frmIni-%1").arg(i));
    }
    // Cancel asks whether the changed presets may go; Ja.
    modal(QStringLiteral("frmIni-Abbrechen"), [d] { d->cmdAbbrechen->click(); },
          [](QWidget* m) { if (auto* ja = kind<QAbstractButton>(m, QStringLiteral("cmdAntwort(0)"))) ja->click(); });
}

void auswahl()
{
    frmAuswahl* a = frmAuswahl::zeigen();
    if (!a) return;
    foto(QStringLiteral("frmAuswahl-leer"));
    // The first area, sub-topic and question, as a user would choose them.
    for (QComboBox* c : {a->cmbThemen, a->cmbUnter, a->cmbFrage}) {
        for (int i = 0; i < c->count(); ++i) {
            if (!c->itemText(i).trimmed().isEmpty()) {
                c->setCurrentIndex(i);
                emit c->activated(i);
                break;
            }
        }
        // The boxes are handled in order with a pause after each, letting the window settle before
        // the next box, whose items may depend on the previous choice.
        warten(100);
    }
    foto(QStringLiteral("frmAuswahl"));
    a->close();
    warten(150);
}

void editor()
{
    frmEditor* e = frmEditor::holen();
    if (!e) return;
    // Sample text so that the editor picture shows content.
    e->txtNotiz->setPlainText(QStringLiteral("Fragensammlung Natur\nWie viele Beine hat eine Spinne ?\nAcht\n"));
    foto(QStringLiteral("frmEditor"));
    // The text box's context menu.
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* m = QApplication::activePopupWidget()) {
            t.stop();
            foto(QStringLiteral("frmEditor-Kontextmenue"));
            m->close();
        }
    });
    t.start();
    QWidget* ziel = e->txtNotiz->viewport();
    const QPoint p(40, 30);
    // A synthetic right-click at 40,30 in the text area's viewport, with the matching global
    // position.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, p, ziel->mapToGlobal(p));
    QApplication::sendEvent(ziel, &ev);
    t.stop();
    // Clearing the modified state and the note flag keeps closing the editor from asking about
    // saving.
    e->txtNotiz->document()->setModified(false);
    SHELL::NotizFlag(0);
    // When the editor sits in a parent window, that parent is closed instead of the editor alone.
    if (auto* sub = qobject_cast<QWidget*>(e->parentWidget())) sub->close();
    else e->close();
    warten(150);
}

void druckereinrichtung()
{
    modal(QStringLiteral("Drucker_Einrichten"), [] { DRUCK::Drucker_Einrichten(); },
          [](QWidget* d) {
              // Once more with the options shown.
              for (auto* k : d->findChildren<QAbstractButton*>()) {
                  // Only a visible button whose text contains ">>" is clicked, once, to show the
                  // options before the second picture.
                  if (k->isVisible() && k->text().contains(QStringLiteral(">>"))) {
                      k->click();
                      foto(QStringLiteral("Drucker_Einrichten-Optionen"));
                      break;
                  }
              }
              qobject_cast<QDialog*>(d)->reject();
          });
}

void ablauf()
{
    // Splash window, then the main window with the form picker.
    auto* start = new frmStart();
    start->show();
    // Longer waits come before the first pictures of new windows; the form picker is already on
    // screen, so 100 ms is enough.
    foto(QStringLiteral("frmStart"), 1200);
    // Clicking Start leads to the main window.
    start->cmdStart->click();
    foto(QStringLiteral("frmMDI"), 1500);
    foto(QStringLiteral("frmPWformulare"), 100);

    meldungen();
    fragen();
    eingabe();

    // The quiz editor with a filled board, the help line and the presets dialog.
    DATEI::Laden_Formular(PW::Pfad(QStringLiteral("\\PFIFF\\RUNDE07.PWK")));
    // Loading the quiz form opens its editor window.
    foto(QStringLiteral("frmPWFragen"), 1200);
    SHELL::Hilfezeile(QStringLiteral(" Fragen und Antworten aus dem Vordruck loeschen"));
    foto(QStringLiteral("Hilfezeile"));
    vorgaben();
    auswahl();
    SHELL::EingabeFlag(0);   // nothing to save: the close asks nothing
    DATEI::Schliessen_PWFormular();
    warten(300);

    // The test form goes through the same open, photograph and close steps as the quiz form.
    DATEI::Laden_Formular(PW::Pfad(QStringLiteral("\\TEST\\TEST01.PWK")));
    foto(QStringLiteral("frmWFFragen"), 1200);
    SHELL::EingabeFlag(0);
    DATEI::Schliessen_WFFormular();
    warten(300);

    dateidialoge();
    editor();
    druckereinrichtung();
    DATEI::Spielregeln_Zeigen();
    // The rules viewer gets the longest wait before its picture.
    foto(QStringLiteral("frmBrowser"), 2000);
}

} // namespace

int main(int argc, char** argv)
{
    // Runs before the application object exists; Einrichten runs after it.
    PROGRAMMSTART::VorDerAnwendung();
    QApplication app(argc, argv);
    PROGRAMMSTART::Einrichten();
    // Windows are opened and closed one after another; with this off, closing the last one does
    // not end the application midway.
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    g_aus = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(g_aus);
    KLANG::testbetrieb(true);
    // The view modules lie beside the program, not beside this tool.
    MODUL::setzeOrdnerFuerTests(QStringLiteral(PFIFFWERK_OUT "/module"));

    // The temporary folder is removed when main returns, taking the copied program folder with it.
    QTemporaryDir ordner;
    PW::setzeProgrammordner(programmordnerAnlegen(ordner.path()));
    // The shell's program path is set to the same copied folder.
    PW::shell().ProgrammPfad = PW::Programmordner();

    // A zero-delay timer starts the run once app.exec() is running, so every modal window nests
    // inside the main event loop; exit(0) then ends exec.
    QTimer::singleShot(0, [] {
        ablauf();
        std::printf("%d pictures\n", g_anzahl);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
