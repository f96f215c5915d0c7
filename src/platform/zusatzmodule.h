#pragma once
// The three heavy parts of the program live in modules of their own, loaded on first use:
// the rules-document view (PDF), the homepage view (web engine) and the sound player. The
// program itself links only Qt Core, Gui, Widgets and PrintSupport, so its start pays for
// none of them.
//
// A module is a Qt plugin in the folder "module" beside the executable, and it is looked up
// there only, by its full path: no search path, no environment variable and no file of the
// user decides which library is loaded. The interfaces below are plain abstract classes, so
// a module needs nothing of the program but this header.
#include <QString>
#include <QUrl>
#include <QtPlugin>

class QWidget;

namespace MODUL {

// The rules-document view: PDF documents shown page under page, fitted to the view's width.
class Dokumentansicht {
public:
    virtual ~Dokumentansicht() = default;
    // A new, empty view, a child of `parent`.
    virtual QWidget* neueAnsicht(QWidget* parent) = 0;
    // Loads a local PDF file into a view made by neueAnsicht and returns its page count, or
    // -1 when the file could not be read as a PDF document (the view is empty then).
    virtual int laden(QWidget* ansicht, const QString& datei) = 0;
};

// The homepage view: an embedded web view.
class Webansicht {
public:
    virtual ~Webansicht() = default;
    virtual QWidget* neueAnsicht(QWidget* parent) = 0;
    virtual void laden(QWidget* ansicht, const QUrl& adresse) = 0;
    // The address the view was last asked to load.
    virtual QUrl angefordert(const QWidget* ansicht) const = 0;
};

// The sound player.
class Klangspieler {
public:
    virtual ~Klangspieler() = default;
    // Whether the system has an audio output to play on.
    virtual bool ausgabeVorhanden() = 0;
    // Plays a WAV file and returns when it has ended, after `hoechstensMs` at the latest.
    // The windows take no user input meanwhile.
    virtual void spielen(const QString& datei, int hoechstensMs) = 0;
};

// The module names (file names without the platform's prefix and suffix).
inline constexpr const char* kDokumentansicht = "pw_dokumentansicht";
inline constexpr const char* kWebansicht = "pw_webansicht";
inline constexpr const char* kKlangspieler = "pw_klangspieler";

// Why a module could not be loaded.
struct Ladefehler {
    QString datei;   // the module's file, as it lies (or would lie) in the folder
    QString grund;   // the system's reason
};

// The folder that holds the modules.
QString ordner();
// The path of a module's file: the folder, and the name with the platform's prefix and
// suffix ("libpw_webansicht.so").
QString datei(const char* name);
// Loads a module on its first use and returns its root object; later calls return the same
// object. On failure returns nullptr and, when `fehler` is given, says why.
QObject* laden(const char* name, Ladefehler* fehler = nullptr);

template <class T>
T* holen(const char* name, Ladefehler* fehler = nullptr)
{
    QObject* o = laden(name, fehler);
    T* t = o ? qobject_cast<T*>(o) : nullptr;
    if (o && !t && fehler) *fehler = {datei(name), QStringLiteral("Das Modul passt nicht zu diesem Programm.")};
    return t;
}

// Whether the web view must not start in this process. The web engine refuses to run with
// the administrator's rights (root) while its sandbox is on, and then ends the whole process
// with every unsaved form. Turning the sandbox off for a view that loads pages from the net
// is the user's decision, not the program's: only QTWEBENGINE_DISABLE_SANDBOX or
// "--no-sandbox" in QTWEBENGINE_CHROMIUM_FLAGS, set on purpose, let the view start as root.
bool webansichtGesperrt();
// The same for a process that does or does not run as root, by the environment as it is.
bool webansichtGesperrt(bool administrator);

// ---- For tests --------------------------------------------------------------------------
// Looks for the modules in another folder (empty: the folder beside the executable again).
// Modules loaded before are forgotten, not unloaded.
void setzeOrdnerFuerTests(const QString& ordner);

} // namespace MODUL

#define PW_DOKUMENTANSICHT_IID "org.pfiffwerk.Dokumentansicht/1.0"
#define PW_WEBANSICHT_IID "org.pfiffwerk.Webansicht/1.0"
#define PW_KLANGSPIELER_IID "org.pfiffwerk.Klangspieler/1.0"
Q_DECLARE_INTERFACE(MODUL::Dokumentansicht, PW_DOKUMENTANSICHT_IID)
Q_DECLARE_INTERFACE(MODUL::Webansicht, PW_WEBANSICHT_IID)
Q_DECLARE_INTERFACE(MODUL::Klangspieler, PW_KLANGSPIELER_IID)
