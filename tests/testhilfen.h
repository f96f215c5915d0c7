#pragma once
// Small helpers that several tests share: files, typing, and taking windows down.
#include "core/zustand.h"
#include "shell/dialogschicht.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>
#ifdef Q_OS_UNIX
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/mount.h>
#endif

namespace TESTHILFEN {

// Opens a list box and chooses its item as the user does, each step once what it needs has
// happened: the list is up with the item laid out in it; the pointer moves onto the item;
// the click chooses it. The toolkit takes no release as a choice until the pointer has left
// the place where the list was opened or a double-click interval has passed; a click it
// held back leaves the list open, and the item is clicked again until the choice arrives.
inline void waehlen(QComboBox* liste, int eintrag)
{
    QTest::mouseClick(liste, Qt::LeftButton);
    QAbstractItemView* v = liste->view();
    const QModelIndex index = v->model()->index(eintrag, liste->modelColumn(), liste->rootModelIndex());
    QRect zeile;
    QTRY_VERIFY(v->isVisible() && !(zeile = v->visualRect(index).intersected(v->viewport()->rect())).isEmpty());
    QTest::mouseMove(v->viewport(), zeile.center());
    QElapsedTimer frist;
    frist.start();
    while (v->isVisible() && frist.elapsed() < 30000) {
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, zeile.center());
        if (v->isVisible()) QTest::qWait(10);
    }
    QVERIFY(!v->isVisible());
    QCOMPARE(liste->currentIndex(), eintrag);
}

// The bytes of a fixture file in tests/fixtures; a missing fixture ends the test run.
inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(PW_FIXTURES "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("fixture %s missing", name);
    return f.readAll();
}

// Whether a picture-format module of Qt's is loaded into this process (Linux; false where
// /proc/self/maps does not exist, so callers check `QFile::exists` first).
inline bool bildmodulGeladen()
{
    QFile f(QStringLiteral("/proc/self/maps"));
    return f.open(QIODevice::ReadOnly) && f.readAll().contains("/imageformats/");
}

// A program folder of a test's own: the program's folders, the question bank's list of
// areas and of handbook topics, and the further files named (paths below the folder, such as
// "/BITMAP/PW_NACHRICHT.bmp") as the build laid them out in the program's folder.
inline void programmordner(const QString& ordner, std::initializer_list<const char*> ausDemProgramm = {})
{
    for (const char* d : {"BITMAP", "CONFIG", "PFIFF", "REGEL", "TEST", "WISSEN/WF"})
        QVERIFY(QDir(ordner).mkpath(QLatin1String(d)));
    for (const char* f : {"/WISSEN/WF/W_WF.TXT", "/WISSEN/WISSEN.TXT"})
        QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE) + QLatin1String(f), ordner + QLatin1String(f)));
    for (const char* f : ausDemProgramm)
        QVERIFY(QFile::copy(QStringLiteral(PW_PROGRAM_DIR) + QLatin1String(f), ordner + QLatin1String(f)));
}

// Writes bytes to a file (the calling test fails when it cannot).
inline void schreibe(const QString& pfad, const QByteArray& b)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// The bytes of a file, empty when it cannot be read.
inline QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Types text into a widget key by key, each key carrying its character, as a keyboard that
// has every character does (QTest's own typing knows ASCII only).
inline void tasten(QWidget* w, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString zeichen = text.mid(i, n);
        i += n - 1;
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, zeichen, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, zeichen, Qt::NoModifier);
    }
}

// Real keys, sent through a virtual screen's keyboard with xdotool as a person types them, and
// what of them reaches the widgets that `beobachtet` names: the keys pressed and released
// there, by the keyboard's key numbers, and the text that the input method committed to them.
class EchteTasten : public QObject {
public:
    QStringList gedrueckt;         // the text of each key press
    QList<quint32> gedruecktNr;    // the key number of each press
    QList<quint32> losgelassenNr;  // and of each release
    QStringList zusammengesetzt;   // what the input method committed

    explicit EchteTasten(std::function<bool(const QObject*)> beobachtet) : m_beobachtet(std::move(beobachtet))
    {
        qApp->installEventFilter(this);
    }
    ~EchteTasten() override { qApp->removeEventFilter(this); }
    void leeren()
    {
        gedrueckt.clear();
        gedruecktNr.clear();
        losgelassenNr.clear();
        zusammengesetzt.clear();
    }

    // Types step by step (steps parted by ";", each in xdotool's words with the keyboard's
    // key numbers): a step goes once the watched widgets have had the last key of the one
    // before, pressed ("keydown") or released.
    void tippen(const QString& schritte)
    {
        for (const QString& schritt : schritte.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList woerter = schritt.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QProcess p;
            p.start(QStringLiteral("xdotool"), woerter);
            QVERIFY2(p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     "no xdotool: scripts/setup installs it");
            // The last word is the last key unless the step ends with the mouse.
            qsizetype befehl = woerter.size() - 1;
            while (befehl >= 0 && !woerter[befehl].startsWith(QLatin1String("key"))
                   && !woerter[befehl].startsWith(QLatin1String("mouse")) && woerter[befehl] != QLatin1String("click"))
                --befehl;
            if (befehl < 0 || !woerter[befehl].startsWith(QLatin1String("key"))) continue;
            const quint32 taste = woerter.last().toUInt();
            const bool unten = woerter[befehl] == QLatin1String("keydown");
            QTRY_VERIFY2((unten ? gedruecktNr : losgelassenNr).contains(taste), qPrintable(schritt));
        }
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!m_beobachtet(o)) return false;
        if (e->type() == QEvent::KeyPress) {
            gedrueckt << static_cast<QKeyEvent*>(e)->text();
            gedruecktNr << static_cast<QKeyEvent*>(e)->nativeScanCode();
        } else if (e->type() == QEvent::KeyRelease) {
            losgelassenNr << static_cast<QKeyEvent*>(e)->nativeScanCode();
        } else if (e->type() == QEvent::InputMethod) {
            zusammengesetzt << static_cast<QInputMethodEvent*>(e)->commitString();
        }
        return false;
    }

private:
    std::function<bool(const QObject*)> m_beobachtet;
};

// The German keyboard on the virtual screen this program runs on (true once it is set).
inline bool deutscheTastatur()
{
    static const bool deutsch = QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("de")}) == 0;
    return deutsch;
}

// Lets the event loop run until a timer of `intervallMs` has fired `mal` times: time for as
// many rounds of another timer of that interval, however slowly a loaded machine runs them
// (a fixed wait may see none there). Checks that something did not happen use it.
inline void timerRunden(int intervallMs, int mal)
{
    int runden = 0;
    QTimer uhr;
    uhr.setTimerType(Qt::PreciseTimer);
    QObject::connect(&uhr, &QTimer::timeout, [&runden] { ++runden; });
    uhr.start(intervallMs);
    while (runden < mal) QTest::qWait(intervallMs);
}

// Answers the next window that comes up modally (a real dialog that the test let through
// the dialog layer, and that `passt` knows where it is given) as the user does, once it is
// shown and active, however slowly a loaded machine brings it up: `tun` gets the window.
// Afterwards `klasse` names the window's class (empty while none came); a window that `tun`
// left open is hidden, so that the test goes on, and `blieb` tells it.
class ModalesFenster : public QObject {
public:
    QByteArray klasse;
    bool blieb = false;

    explicit ModalesFenster(std::function<void(QWidget*)> tun, std::function<bool(QWidget*)> passt = {})
        : m_tun(std::move(tun)), m_passt(std::move(passt))
    {
        QObject::connect(&m_takt, &QTimer::timeout, this, [this] { schauen(); });
        m_takt.start(5);
    }

    // Ends the window as the user does: "escape" and "enter" as keys on its key focus
    // (Enter presses the default button), "schliessfeld" with its close box, which the
    // window system asks the window to close through, as the window manager does.
    static void beenden(QWidget* w, const QString& weg)
    {
        QWidget* fokus = w->focusWidget() ? w->focusWidget() : w;
        if (weg == QLatin1String("escape")) {
            QTest::keyClick(fokus, Qt::Key_Escape);
        } else if (weg == QLatin1String("enter")) {
            QTest::keyClick(fokus, Qt::Key_Return);
        } else if (weg == QLatin1String("schliessfeld")) {
            QCloseEvent e;
            QCoreApplication::sendEvent(w->windowHandle(), &e);
        } else {
            QFAIL(qPrintable(QStringLiteral("no such way: ") + weg));
        }
    }

private:
    void schauen()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || !w->windowHandle() || QApplication::activeWindow() != w) return;
        if (m_passt && !m_passt(w)) return;
        m_takt.stop();
        klasse = w->metaObject()->className();
        QPointer<QWidget> fenster(w);
        m_tun(w);
        if (fenster && fenster->isVisible()) {
            blieb = true;
            fenster->hide();
        }
    }

    std::function<void(QWidget*)> m_tun;
    std::function<bool(QWidget*)> m_passt;
    QTimer m_takt;
};

// Deletes at once what deleteLater left for the event loop.
inline void aufraeumen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Takes a test's main window down with its editors: nothing unsaved is left to ask about,
// the window and what it left for deletion are gone, and every answer the test queued for
// the dialog layer was used.
template <class Fenster> void hauptfensterAbbauen(Fenster*& fenster)
{
    PW::shell().FormularGeaendert = 0;
    delete fenster;
    fenster = nullptr;
    aufraeumen();
    QCOMPARE(DIALOG::offeneAntworten(), 0);
}

#ifdef Q_OS_UNIX
// While it lives, no file of this process can grow beyond `grenze` bytes: a write past it
// fails as on a full disk (the system says "file too large"), without root rights and
// without a small file system. The signal such a write raises is ignored, as a program
// that checks its writes does.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t grenze)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_alt);
        rlimit neu = m_alt;
        neu.rlim_cur = grenze;
        if (::setrlimit(RLIMIT_FSIZE, &neu) != 0) qFatal("file size limit not set");
    }
    ~Dateigrenze() { ::setrlimit(RLIMIT_FSIZE, &m_alt); }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit m_alt{};
};
#endif

#ifdef Q_OS_UNIX
// Root may write what is write-protected: such a case runs again, as the test program's one
// named slot, in a process of an ordinary user (nobody, group nogroup), who is a member of no
// other group but those given. Where root made a folder ready for the case, `ordner` names it
// to the case (see vorbereiteterOrdner). Gives its exit code and output, or -1 when no such
// process could run here.
inline int alsNormalerNutzer(const char* fall, QByteArray& ausgabe, const std::vector<gid_t>& gruppen = {},
                             const QString& ordner = {})
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({QString::fromLatin1(fall)});
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    umgebung.remove(QStringLiteral("PW_VORBEREITET"));
    if (!ordner.isEmpty()) umgebung.insert(QStringLiteral("PW_VORBEREITET"), ordner);
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Root's own further groups are not handed on.
    p.setChildProcessModifier([gruppen] {
        if (::setgroups(gruppen.size(), gruppen.data()) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
    });
    p.start();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() == 99) return -1;
    ausgabe = p.readAll();
    return p.exitCode();
}

// The folder that root made ready for a case that alsNormalerNutzer runs; empty elsewhere.
inline QString vorbereiteterOrdner() { return qEnvironmentVariable("PW_VORBEREITET"); }
#endif

#ifdef Q_OS_LINUX
// A user's machine has the runtime libraries, not what development packages add beside them
// (the link by the bare name, "libx.so", beside "libx.so.2"). The case `fall` runs again, as
// the test program's one named slot, in a process that sees the machine without the files
// `dateien`: each folder holding one is seen through a view of its own in which the file is
// gone (an overlay in a mount namespace of the process's; the machine keeps its files). The
// case finds the hidden files in verborgeneDateien(). Gives its exit code and output; -1 when
// no such process could run here (it needs root), -2 when the case did not end by itself.
inline int ohneDateien(const char* fall, const QStringList& dateien, QByteArray& ausgabe)
{
    QTemporaryDir ablage;
    if (!ablage.isValid()) return -1;
    // Each folder once, by its real path, with the names to hide there.
    QStringList ordnerUndNamen;
    for (const QString& datei : dateien) {
        const QFileInfo info(datei);
        const QString ordner = QDir(info.absolutePath()).canonicalPath();
        if (ordner.isEmpty()) return -1;
        ordnerUndNamen << ordner << info.fileName();
    }
    // The views' changes lie in a file system of the process's own, gone with it.
    const QString skript = QStringLiteral(
        "t=$1; programm=$2; fall=$3; shift 3\n"
        "mount -t tmpfs pfiffwerk \"$t\" || exit 97\n"
        "n=0\n"
        "while [ $# -gt 1 ]; do\n"
        "  n=$((n + 1)); mkdir \"$t/oben$n\" \"$t/arbeit$n\"\n"
        "  if ! grep -qx \"$1\" \"$t/gesehen\" 2>/dev/null; then\n"
        "    mount -t overlay pfiffwerk -o \"lowerdir=$1,upperdir=$t/oben$n,workdir=$t/arbeit$n\" \"$1\" || exit 97\n"
        "    echo \"$1\" >> \"$t/gesehen\"\n"
        "  fi\n"
        "  rm -f \"$1/$2\" || exit 97\n"
        "  shift 2\n"
        "done\n"
        "exec \"$programm\" \"$fall\"\n");
    QProcess p;
    p.setProgram(QStringLiteral("unshare"));
    p.setArguments(QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                               QStringLiteral("sh"), QStringLiteral("-c"), skript, QStringLiteral("sh"), ablage.path(),
                               QCoreApplication::applicationFilePath(), QString::fromLatin1(fall)}
                   + ordnerUndNamen);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("PW_VERBORGEN"), dateien.join(QLatin1Char('\n')));
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    if (!p.waitForStarted(60000)) return -1;
    const bool fertig = p.waitForFinished(240000);
    if (!fertig) {
        p.kill();
        p.waitForFinished();
    }
    ausgabe = p.readAll();
    if (!fertig || p.exitStatus() != QProcess::NormalExit) return -2;
    return p.exitCode() == 97 ? -1 : p.exitCode();
}

// The files hidden from a case that ohneDateien runs; nullopt where ohneDateien did not run it.
inline std::optional<QStringList> verborgeneDateien()
{
    if (!qEnvironmentVariableIsSet("PW_VERBORGEN")) return std::nullopt;
    return qEnvironmentVariable("PW_VERBORGEN").split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
#endif

#ifdef Q_OS_UNIX
// Everything below a folder, links not followed, one line per entry: its path below the
// folder, its kind, and then a regular file's bytes, a node's device number or where a link
// points. A write that was refused leaves this as it was.
inline QStringList bestand(const QString& ordner)
{
    QStringList s;
    QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QByteArray name = QFile::encodeName(p);
        struct stat st {};
        QString zeile = QDir(ordner).relativeFilePath(p);
        if (::lstat(name.constData(), &st) != 0) {
            s << zeile + QStringLiteral(" ?");
            continue;
        }
        zeile += QStringLiteral(" %1 ").arg(st.st_mode & S_IFMT, 0, 8);
        if (S_ISREG(st.st_mode)) zeile += QString::fromLatin1(inhalt(p).toHex());
        else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) zeile += QString::number(st.st_rdev);
        else if (S_ISLNK(st.st_mode)) {
            char ziel[4096];
            const ssize_t n = ::readlink(name.constData(), ziel, sizeof ziel);
            zeile += QFile::decodeName(QByteArray(ziel, int(std::max<ssize_t>(n, 0))));
        }
        s << zeile;
    }
    s.sort();
    return s;
}
#endif

#ifdef Q_OS_LINUX
// A small file system of its own, mounted while this object lives (root only).
class Datentraeger {
public:
    explicit Datentraeger(const char* optionen)
        : m_da(::mount("tmpfs", QFile::encodeName(m_punkt.path()).constData(), "tmpfs", 0, optionen) == 0)
    {
    }
    ~Datentraeger()
    {
        if (m_da) ::umount2(QFile::encodeName(m_punkt.path()).constData(), MNT_DETACH);
    }
    Datentraeger(const Datentraeger&) = delete;
    Datentraeger& operator=(const Datentraeger&) = delete;

    bool da() const { return m_da; }
    QString pfad() const { return m_punkt.path(); }
    QString pfad(const QString& name) const { return m_punkt.filePath(name); }
    bool nurLesen() const
    {
        return ::mount(nullptr, QFile::encodeName(m_punkt.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }
    // Fills every free block with a file of its own.
    void fuellen() const
    {
        QFile f(pfad(QStringLiteral("FUELLUNG")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) {}
    }

private:
    QTemporaryDir m_punkt;
    bool m_da;
};
#endif

// What the window manager of the display says, through xprop: a property of the screen's
// root window ("-root", name) or of a window ("-id", number, name).
inline QString xprop(const QStringList& frage)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), frage);
    return p.waitForFinished(60000) ? QString::fromLatin1(p.readAllStandardOutput()) : QString();
}

// The windows of the screen as the window manager stacks them, bottom to top.
inline QList<WId> stapel()
{
    const QString liste =
        xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")}).section(QLatin1Char('#'), 1);
    QList<WId> s;
    for (const QString& id : liste.split(QLatin1Char(','), Qt::SkipEmptyParts)) s << id.trimmed().toULongLong(nullptr, 16);
    return s;
}

// Whether the window manager stacks the window `oben` above the window `unten`.
inline bool darueber(QWidget* oben, QWidget* unten)
{
    const QList<WId> s = stapel();
    const qsizetype o = s.indexOf(oben->winId()), u = s.indexOf(unten->winId());
    return o >= 0 && u >= 0 && o > u;
}

// Whether the window manager keeps the window above the others.
inline bool immerOben(QWidget* w)
{
    return xprop({QStringLiteral("-id"), QString::number(w->winId()), QStringLiteral("_NET_WM_STATE")})
        .contains(QLatin1String("_NET_WM_STATE_ABOVE"));
}

// The window that the window manager made the active one (0 when none).
inline WId aktivesFenster()
{
    return xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
        .section(QLatin1Char('#'), 1)
        .trimmed()
        .toULongLong(nullptr, 16);
}

// Keys and clicks through the display's keyboard and pointer, as a person gives them, in
// xdotool's words ("key ctrl+u", "mousemove 10 20 click 1"); the calling test fails when
// they could not be sent.
inline void xdotool(const QString& worte)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), worte.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QVERIFY2(p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
             "no xdotool: scripts/setup installs it");
}

// A click of the pointer at a place of the screen, once the pointer has come to rest there.
inline void klickAuf(const QPoint& wo)
{
    xdotool(QStringLiteral("mousemove %1 %2 sleep 0.3 click 1").arg(wo.x()).arg(wo.y()));
}

// Runs the named slots of this test program once more on an X display of its own (a
// virtual screen), where the toolkit's drag runs an event loop of its own until the button
// is released or Escape is pressed, and carries drops between windows, as on a desktop; the
// offscreen platform of the other tests ends every drag at once. With `fensterverwalter` a
// window manager runs there, as on a desktop, and the slots start once it has taken the
// screen: it frames the windows and gives the activation to them and to other programs'.
// Gives the run's exit code and output, -1 when no virtual screen (or window manager) could
// start here, and -2 when the run hung or crashed.
inline int aufEigenemBildschirm(const QStringList& faelle, QByteArray& ausgabe, bool fensterverwalter = false)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return -1;
    QProcess x;
    x.setProgram(xvfb);
    // The server takes a free display itself and names it on its output: no two runs at
    // the same time ever share one.
    x.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    x.setStandardErrorFile(QProcess::nullDevice());
    x.start();
    const auto beenden = qScopeGuard([&x] {
        x.terminate();
        if (!x.waitForFinished(10000)) {
            x.kill();
            x.waitForFinished();
        }
    });
    QByteArray nummer;
    while (!nummer.contains('\n') && x.waitForReadyRead(60000)) nummer += x.readAllStandardOutput();
    bool ok = false;
    const int anzeige = nummer.trimmed().toInt(&ok);
    if (!ok) return -1;
    const QString display = QStringLiteral(":%1").arg(anzeige);

    QProcess wm;
    const auto wmBeenden = qScopeGuard([&wm] {
        if (wm.state() == QProcess::NotRunning) return;
        wm.terminate();
        if (!wm.waitForFinished(10000)) {
            wm.kill();
            wm.waitForFinished();
        }
    });
    if (fensterverwalter) {
        const QString icewm = QStandardPaths::findExecutable(QStringLiteral("icewm"));
        const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        if (icewm.isEmpty() || xprop.isEmpty()) return -1;
        QProcessEnvironment wmUmgebung = QProcessEnvironment::systemEnvironment();
        wmUmgebung.insert(QStringLiteral("DISPLAY"), display);
        wm.setProcessEnvironment(wmUmgebung);
        wm.setProgram(icewm);
        wm.setStandardOutputFile(QProcess::nullDevice());
        wm.setStandardErrorFile(QProcess::nullDevice());
        wm.start();
        // It has taken the screen once it names its window on the screen's root window, as
        // every window manager of today's desktops does; however long a loaded machine takes.
        bool bereit = false;
        for (int versuch = 0; versuch < 1200 && !bereit && wm.state() != QProcess::NotRunning; ++versuch) {
            QProcess frage;
            frage.setProcessEnvironment(wmUmgebung);
            frage.start(xprop, {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            bereit = frage.waitForFinished(60000) && frage.readAllStandardOutput().contains("window id");
            if (!bereit) QThread::msleep(50);
        }
        if (!bereit) return -1;
    }

    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments(faelle);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    const bool fertig = p.waitForFinished(180000);
    if (!fertig) {
        p.kill();
        p.waitForFinished();
    }
    ausgabe = p.readAll();
    if (!fertig) return -2;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

// As aufEigenemBildschirm, with the toolkit's own input method for a desktop without another
// one: it composes the dead keys from the locale's table.
inline int mitEingabemethode(const QStringList& faelle, QByteArray& ausgabe, bool fensterverwalter = false)
{
    const QByteArray vorher = qgetenv("QT_IM_MODULE");
    qputenv("QT_IM_MODULE", "compose");
    const int rc = aufEigenemBildschirm(faelle, ausgabe, fensterverwalter);
    if (vorher.isNull()) qunsetenv("QT_IM_MODULE");
    else qputenv("QT_IM_MODULE", vorher);
    return rc;
}

} // namespace TESTHILFEN
