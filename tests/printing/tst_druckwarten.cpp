// A print service that stops answering, the way a print server on a host gone to sleep does:
// the window keeps answering while the program waits for it, the print is told as failed
// once the service's time is up, and nothing prints later without a word. A service that
// does not run at all is named after the chosen queue, and the printer set-up keeps that
// queue. The test runs a print server of its own (see druckserver.h) and stops it for real.
#include "core/zustand.h"
#include "druckhilfen.h"
#include "druckserver.h"
#include "forms/frmPWFragen.h"
#include "platform/cupslader.h"
#include "platform/druckdienst.h"
#include "platform/mauszeiger.h"
#include "platform/oberflaeche.h"
#include "platform/steuerelemente.h"
#include "printing/drucken.h"
#include "vermittler.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/status.h"
#include "testhilfen.h"
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#ifdef Q_OS_LINUX
#include <dlfcn.h>

using enum PW::Antwortcode;
using namespace Hilfe;
using DRUCKSERVER::Druckserver;
using DRUCKSERVER::kWarteschlange;
using DRUCKSERVER::klickeKnopf;
using DRUCKSERVER::druckeQuiz;
using DRUCKSERVER::texte;

namespace {

QString nichtErreichbar(const QString& warteschlange)
{
    return QStringLiteral("Der Drucker \"%1\" ist nicht erreichbar.").arg(warteschlange);
}

// A queue as the printer set-up keeps it, on A4.
DRUCK::Druckwahl gewaehlt(const QString& warteschlange)
{
    DRUCK::Druckwahl w;
    w.warteschlange = warteschlange;
    w.seite = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return w;
}

const QString kKeinDrucker =
    QStringLiteral("Kein Drucker verfügbar.\r\nUnter \"Drucker einrichten\" kann ich auch in eine PDF-Datei drucken.");
const QString kZweite = QStringLiteral("Zweite");

// A widget that counts how often it was painted.
class Maler : public QWidget {
public:
    int gemalt = 0;
protected:
    void paintEvent(QPaintEvent*) override { ++gemalt; }
};

// Signs that the window answers: a timer that counts its rounds and has a widget painted
// anew in each, and what the main window's status strip showed meanwhile.
class Lebenszeichen {
public:
    int runden = 0;
    Maler maler;
    // What the strip showed, each change once: the progress bar (at its percentage), or the
    // help line's text where the bar is not up.
    QStringList anblicke;

    explicit Lebenszeichen(frmMDI* mdi = nullptr)
    {
        maler.resize(50, 50);
        maler.show();
        QObject::connect(&m_takt, &QTimer::timeout, &maler, [this, mdi] {
            ++runden;
            maler.update();
            if (!mdi) return;
            const auto* balken = qobject_cast<const SSPanel*>(mdi->control(QStringLiteral("pnlKaro")));
            const QString anblick = balken && balken->isVisible()
                ? QStringLiteral("%1%").arg(balken->floodPercent())
                : steuerText(mdi->control(QStringLiteral("pnlHilfe")));
            if (anblicke.isEmpty() || anblicke.last() != anblick) anblicke << anblick;
        });
        m_takt.start(50);
    }
private:
    QTimer m_takt;
};

// Lets a stopped server go on after a while at the latest, from a thread of its own: a
// window that froze while it was stopped comes back, and the test fails on what it shows.
// (Or does what else `wecken` says: lets the go-between's held requests go.)
class Wecker {
public:
    Wecker(Druckserver& server, std::chrono::seconds nach) : Wecker([&server] { server.fortsetzen(); }, nach) {}
    Wecker(std::function<void()> wecken, std::chrono::seconds nach)
        : m_faden([this, wecken = std::move(wecken), nach] {
              std::unique_lock<std::mutex> l(m_sperre);
              if (!m_bedingung.wait_for(l, nach, [this] { return m_aus; })) wecken();
          })
    {
    }
    ~Wecker()
    {
        {
            const std::lock_guard<std::mutex> l(m_sperre);
            m_aus = true;
        }
        m_bedingung.notify_all();
        m_faden.join();
    }
private:
    std::mutex m_sperre;
    std::condition_variable m_bedingung;
    bool m_aus = false;
    std::thread m_faden;
};


// What of the X server's events the program took up: keys and mouse buttons pressed, the
// window manager's requests to close the window `fenster` (its close box), and the marks a
// test sets on that window (a new icon name), which reach the program after everything sent
// before them.
class XZeuge : public QAbstractNativeEventFilter {
public:
    int tasten = 0, knoepfe = 0, schliessbitten = 0, marken = 0;
    quint32 fenster = 0;
    quint32 wmDeleteWindow = 0;   // the atom of the close request

    bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) override
    {
        if (typ != "xcb_generic_event_t") return false;
        const auto* b = static_cast<const uchar*>(nachricht);
        switch (b[0] & 0x7f) {
        case 2: ++tasten; break;    // KeyPress
        case 4: ++knoepfe; break;   // ButtonPress
        case 35:                    // an extension's event: XInput 2's ButtonPress
            if (qFromUnaligned<quint16>(b + 8) == 4) ++knoepfe;
            break;
        case 33:                    // ClientMessage: WM_DELETE_WINDOW
            if (qFromUnaligned<quint32>(b + 4) == fenster && qFromUnaligned<quint32>(b + 12) == wmDeleteWindow)
                ++schliessbitten;
            break;
        case 28:                    // PropertyNotify of WM_ICON_NAME
            if (qFromUnaligned<quint32>(b + 4) == fenster && qFromUnaligned<quint32>(b + 8) == 37) ++marken;
            break;
        default: break;
        }
        return false;
    }
};

// Runs one of the X tools (xdotool, which sends real input through the X server as a
// keyboard and a mouse do; icesh, which asks the window manager); its output, or nothing
// where it failed.
std::optional<QByteArray> xWerkzeug(const QString& name, const QStringList& argumente)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(name, argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput();
}
bool xdotool(const QStringList& argumente) { return xWerkzeug(QStringLiteral("xdotool"), argumente).has_value(); }

// The columns of the leftmost and the rightmost ink of a panel's caption, drawn without the
// panels that lie on it (which would hide what runs under them); -1 without any.
std::pair<int, int> tinte(QWidget* panel)
{
    QImage bild(panel->size(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    panel->render(&bild, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    int links = -1, rechts = -1;
    // Inside the bevel, whose shadow is mid grey; the text is black.
    for (int y = 1; y < bild.height() - 1; ++y) {
        for (int x = 1; x < bild.width() - 1; ++x) {
            if (qGray(bild.pixel(x, y)) >= 96) continue;
            if (links < 0 || x < links) links = x;
            rechts = std::max(rechts, x);
        }
    }
    return {links, rechts};
}

// Stops the handover's thread at one of its points until it is let go, and tells when the
// thread is done with its job.
class Haltestelle {
public:
    // `punkt`: where the thread stops; with `beimAufgeben`, the program's giving up lets it go
    // and waits until the thread is done, before the program decides.
    Haltestelle(DRUCKDIENST::Haltepunkt punkt, bool beimAufgeben) : m_punkt(punkt), m_beimAufgeben(beimAufgeben)
    {
        DRUCKDIENST::setzeHaltepunkte([this](DRUCKDIENST::Haltepunkt p) { erreicht(p); });
    }
    ~Haltestelle()
    {
        loslassen();
        beendet();
        DRUCKDIENST::setzeHaltepunkte({});
    }
    void loslassen()
    {
        const std::lock_guard<std::mutex> l(m_sperre);
        m_los = true;
        m_bedingung.notify_all();
    }
    // Waits until the thread is done with its job; false when it did not come so far.
    bool beendet()
    {
        std::unique_lock<std::mutex> l(m_sperre);
        return m_bedingung.wait_for(l, std::chrono::seconds(60), [this] { return m_beendet; });
    }
    bool gehalten()
    {
        const std::lock_guard<std::mutex> l(m_sperre);
        return m_gehalten;
    }
private:
    void erreicht(DRUCKDIENST::Haltepunkt p)
    {
        if (p == DRUCKDIENST::Haltepunkt::Aufgeben && m_beimAufgeben) {
            loslassen();
            (void)beendet();
            return;
        }
        std::unique_lock<std::mutex> l(m_sperre);
        if (p == DRUCKDIENST::Haltepunkt::Beendet) {
            m_beendet = true;
            m_bedingung.notify_all();
        } else if (p == m_punkt) {
            m_gehalten = true;
            m_bedingung.wait(l, [this] { return m_los; });
        }
    }
    const DRUCKDIENST::Haltepunkt m_punkt;
    const bool m_beimAufgeben;
    std::mutex m_sperre;
    std::condition_variable m_bedingung;
    bool m_los = false;
    bool m_gehalten = false;
    bool m_beendet = false;
};

} // namespace

class TestDruckwarten : public QObject {
    Q_OBJECT
    Druckserver m_server;



    // Waits until the server is done with the jobs of a queue, however each ended (printed,
    // cancelled): none left to print, and `erledigt` finished ones.
    bool alleErledigt(const QString& warteschlange, int erledigt)
    {
        return QTest::qWaitFor(
            [&] {
                return m_server.auftraege(warteschlange, QStringLiteral("not-completed")) == 0
                    && m_server.auftraege(warteschlange, QStringLiteral("completed")) >= erledigt;
            },
            60000);
    }

private slots:
    void initTestCase()
    {
        // Before anything asks for printers: this process knows only the test's server.
        m_server.alsDruckdienst();
        DIALOG::testbetrieb(true);
        OBERFLAECHE::Einrichten();
    }
    void init()
    {
        jedeWarnungScheitert();
        PW::resetAll();
        DIALOG::leeren();
        QFile::remove(m_server.ausgabe());
        QFile::remove(m_server.titel());
        QFile::remove(m_server.optionen());
    }
    void cleanup()
    {
        m_server.fortsetzen();
        m_server.vermittler().zuruecksetzen();
        DIALOG::beimZeigen({});
        DRUCKDIENST::setzeAntwortfrist(0);
        DRUCK::EinrichtungUebernehmen(std::nullopt);
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        QCOMPARE(PW::shell().FortschrittAktiv, 0);
        QVERIFY(!QApplication::overrideCursor());
    }
    void cleanupTestCase() { m_server.anhalten(); }

    // The print service's library is no part of the program's start: the program file does
    // not name it. It is loaded by the name a user's machine has it under, the runtime
    // library's, not by the bare name that only its development package adds: the case runs
    // where that link is gone (see bibliothekAufDemRechnerEinesNutzers).
    void bibliothekErstBeimDrucken()
    {
        QProcess elf;
        elf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(PW_PROGRAM_DIR "/pfiffwerk")});
        QVERIFY(elf.waitForFinished(60000));
        const QByteArray eintraege = elf.readAllStandardOutput();
        QVERIFY2(eintraege.contains("(NEEDED)") && !eintraege.contains("libcups"), eintraege.constData());

        // Wherever the system's loader would find the link.
        QStringList verweise;
        QProcess liste;
        liste.start(QStandardPaths::findExecutable(QStringLiteral("ldconfig"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}),
                    {QStringLiteral("-p")});
        QVERIFY(liste.waitForFinished(60000));
        static const QRegularExpression eintrag(QStringLiteral("^\\s*libcups\\.so\\s.*=>\\s*(\\S+)\\s*$"),
                                                QRegularExpression::MultilineOption);
        for (auto it = eintrag.globalMatch(QString::fromLocal8Bit(liste.readAllStandardOutput())); it.hasNext();)
            verweise << it.next().captured(1);
        for (const char* ordner : {"/lib", "/usr/lib", "/lib64", "/usr/lib64"})
            if (const QString v = QLatin1String(ordner) + QStringLiteral("/libcups.so"); QFileInfo::exists(v)) verweise << v;

        QByteArray ausgabe;
        const int code = TESTHILFEN::ohneDateien("bibliothekAufDemRechnerEinesNutzers", verweise, ausgabe);
        QVERIFY2(code != -1, qPrintable(QStringLiteral("no process could run without the development link here (the tests run "
                                                       "as root): ") + QString::fromLocal8Bit(ausgabe)));
        QVERIFY2(code == 0 && ausgabe.contains("PASS   : TestDruckwarten::bibliothekAufDemRechnerEinesNutzers()"),
                 ausgabe.constData());
    }
    // The case that bibliothekErstBeimDrucken runs where only the runtime library is there
    // (first in its process, before anything asked the print service). The main window shown
    // as at start has not loaded the library; the first print loads it; on a machine without
    // it, or with one that lacks a function the program calls, the print says so as where no
    // print service runs.
    void bibliothekAufDemRechnerEinesNutzers()
    {
        const std::optional<QStringList> verborgen = TESTHILFEN::verborgeneDateien();
        if (!verborgen) QSKIP("run by bibliothekErstBeimDrucken");
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) QSKIP("no /proc/self/maps here");
        // The link is gone here, and nothing finds the library by that name.
        for (const QString& v : *verborgen) QVERIFY2(!QFileInfo::exists(v) && !QFileInfo(v).isSymLink(), qPrintable(v));
        if (void* h = ::dlopen("libcups.so", RTLD_LAZY | RTLD_LOCAL)) {
            ::dlclose(h);
            QFAIL("the print service's library is still found by its development link's name");
        }
        const auto geladen = [] { return TESTHILFEN::inhalt(QStringLiteral("/proc/self/maps")).contains("/libcups.so"); };

        m_server.bereit();
        QVERIFY(!geladen());
        {
            frmMDI mdi;
            mdi.show();
            QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        }
        QVERIFY(!geladen());

        CUPSLADER::setzeBibliothek(QStringLiteral("libcups-fehlt.so.2"));
        const auto zurueck = qScopeGuard([] { CUPSLADER::setzeBibliothek({}); });
        druckeQuiz(2);
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), kKeinDrucker}));
        QVERIFY(!geladen());

        // A library of that name that lacks any one of the functions the program calls, the
        // first as well as the last, counts as absent, and the warning names the function;
        // a print then says so as above and stops nowhere half way.
        const QByteArrayList funktionen = CUPSLADER::funktionen();
        QVERIFY(funktionen.size() > 1);
        const auto fehlt = [](const QByteArray& name) {
            CUPSLADER::setzeBibliothek({}, {name});
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("libcups\\.so\\.2 lacks %1:")
                                                                      .arg(QString::fromLatin1(name))));
        };
        for (const QByteArray& name : funktionen) {
            fehlt(name);
            QVERIFY2(!CUPSLADER::verfuegbar(), name.constData());
        }
        fehlt(funktionen.last());
        DIALOG::leeren();
        druckeQuiz(2);
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), kKeinDrucker}));

        CUPSLADER::setzeBibliothek({});
        DIALOG::leeren();
        druckeQuiz(1);
        QCOMPARE(DIALOG::gezeigt().size(), 1);   // the confirmation only
        QVERIFY(geladen());
        QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_server.ausgabe()); }, 60000));
    }

    // The server stops while the confirmation shows. The print waits for it as long as a
    // print service is given, and no longer; meanwhile the window is painted, timers run,
    // and the help line says for whom the program waits, in the progress bar's place. The
    // job the server takes once it goes on is cancelled: nothing prints.
    void stillstandBeimBestaetigen()
    {
        m_server.bereit();
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        Lebenszeichen zeichen(&mdi);
        const int erledigtVorher = m_server.auftraege(kWarteschlange, QStringLiteral("completed"));

        QElapsedTimer uhr;
        uhr.start();
        qint64 gestoppt = -1, gemeldet = -1;
        int rundenGestoppt = 0, rundenGemeldet = 0, gemaltGestoppt = 0, gemaltGemeldet = 0;
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt& g) {
            if (g.art == DIALOG::Art::Nachricht && gestoppt < 0) {
                QVERIFY(m_server.stoppen());
                gestoppt = uhr.elapsed();
                rundenGestoppt = zeichen.runden;
                gemaltGestoppt = zeichen.maler.gemalt;
            } else if (g.art == DIALOG::Art::System && gemeldet < 0) {
                gemeldet = uhr.elapsed();
                rundenGemeldet = zeichen.runden;
                gemaltGemeldet = zeichen.maler.gemalt;
            }
        });
        {
            const Wecker wecker(m_server, std::chrono::seconds(100));
            druckeQuiz(3);
        }
        QVERIFY(m_server.fortsetzen());
        QCOMPARE(texte().mid(1), (QStringList{QStringLiteral("68"), nichtErreichbar(kWarteschlange)}));
        QVERIFY(gestoppt >= 0 && gemeldet >= 0);

        // Told once the service's time was up after the stop, and not much later.
        const qint64 gewartet = gemeldet - gestoppt;
        // (The print's lookup before took a little of that time.)
        QVERIFY2(gewartet >= DRUCKDIENST::kAntwortfristMs - 1000, qPrintable(QString::number(gewartet)));
        QVERIFY2(gewartet < DRUCKDIENST::kAntwortfristMs + 30000, qPrintable(QString::number(gewartet)));
        // A 50 ms timer ran some 600 rounds in those 30 seconds; a loaded machine runs fewer.
        QVERIFY2(rundenGemeldet - rundenGestoppt >= 100, qPrintable(QString::number(rundenGemeldet - rundenGestoppt)));
        QVERIFY2(gemaltGemeldet - gemaltGestoppt >= 50, qPrintable(QString::number(gemaltGemeldet - gemaltGestoppt)));
        // The progress bar ran; it stepped aside for the wait's text, which counted the
        // seconds down; then the failure ended the progress display.
        const QString warten = QStringLiteral("  Ich warte auf den Drucker \"PWTest\" ... noch ");
        const QStringList& a = zeichen.anblicke;
        const qsizetype von = a.indexOf(warten + QStringLiteral("29 s"));
        const qsizetype bis = a.indexOf(warten + QStringLiteral("1 s"));
        QVERIFY2(von > 0 && bis > von && a[von - 1].endsWith(QLatin1Char('%')),
                 qPrintable(a.join(QLatin1Char('|'))));
        for (qsizetype i = von; i <= bis; ++i) QVERIFY2(a[i].startsWith(warten), qPrintable(a[i]));
        // After the wait the help line shows the print's own text again.
        QCOMPARE(steuerText(mdi.control(QStringLiteral("pnlHilfe"))), QStringLiteral("  Ich drucke das Fragenformular ..."));

        // The server, going on, makes the job it was asked for; it is cancelled, and the
        // queue's device never starts on it.
        QVERIFY(alleErledigt(kWarteschlange, erledigtVorher + 1));
        QVERIFY(!QFile::exists(m_server.titel()) && !QFile::exists(m_server.ausgabe()));
    }

    // The server stops as a request of the job's handover reaches it. The print is told as
    // failed once the (here shortened) time is up; a job on the server is cancelled once it
    // goes on, so that nothing prints, also one whose number the program never learned. A job let go to print before the stop may
    // print all the same, and the message says so.
    void stillstandBeimUebergeben_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("nichtsGedruckt");
        const QString vielleicht = QStringLiteral("\r\nVielleicht wird das Formular trotzdem noch gedruckt.");
        QTest::newRow("Create-Job") << 0x0005 << nichtErreichbar(kWarteschlange) << true;
        QTest::newRow("Send-Document") << 0x0006 << nichtErreichbar(kWarteschlange) << true;
        QTest::newRow("Freigabe") << 0x0014 << nichtErreichbar(kWarteschlange) + vielleicht << false;
    }
    void stillstandBeimUebergeben()
    {
        QFETCH(int, operation);
        QFETCH(QString, meldung);
        QFETCH(bool, nichtsGedruckt);
        m_server.bereit();
        DRUCKDIENST::setzeAntwortfrist(3000);
        std::atomic<bool> beendet{false};
        DRUCKDIENST::setzeHaltepunkte([&beendet](DRUCKDIENST::Haltepunkt p) {
            if (p == DRUCKDIENST::Haltepunkt::Beendet) beendet = true;
        });
        const auto ohneHaken = qScopeGuard([] { DRUCKDIENST::setzeHaltepunkte({}); });
        Lebenszeichen zeichen;
        int rundenBestaetigt = -1, rundenGemeldet = -1;
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt& g) {
            if (g.art == DIALOG::Art::Nachricht) rundenBestaetigt = zeichen.runden;
            else if (g.art == DIALOG::Art::System && rundenGemeldet < 0) rundenGemeldet = zeichen.runden;
        });
        std::atomic<bool> gestoppt{false};
        m_server.vermittler().beiAnfrage(operation, [this, &gestoppt] { gestoppt = m_server.stoppen(); });
        {
            const Wecker wecker(m_server, std::chrono::seconds(60));
            druckeQuiz(3);
        }
        QVERIFY(gestoppt);
        QVERIFY(m_server.fortsetzen());
        QCOMPARE(texte().mid(1), (QStringList{QStringLiteral("68"), meldung}));
        // Some 60 rounds of a 50 ms timer in the three seconds.
        QVERIFY2(rundenGemeldet - rundenBestaetigt >= 10, qPrintable(QString::number(rundenGemeldet - rundenBestaetigt)));

        // Once the handover's thread is done, no job is left to print: where the server made
        // one (it may not, for a request whose connection ended meanwhile), it was cancelled.
        QVERIFY(QTest::qWaitFor([&beendet] { return beendet.load(); }, 60000));
        QCOMPARE(m_server.auftraege(kWarteschlange, QStringLiteral("not-completed")), 0);
        // The queue's device never even started on it (it writes the title first).
        if (nichtsGedruckt) QVERIFY(!QFile::exists(m_server.titel()) && !QFile::exists(m_server.ausgabe()));
    }

    // The server ends the connection in the middle of the handover: as a request arrives
    // (as a server does that dies having taken it), or halfway through its answer. The print
    // is told as failed, saying that the job was lost, and the job is cancelled, also one
    // whose number was lost with the answer to its creation; only a job let go to print that
    // could not be cancelled since may print all the same. The queue takes jobs but does not
    // print them, so that a job let go would wait to be seen.
    void verbindungBricht_data()
    {
        using VERMITTLER::Eingriff;
        namespace OP = VERMITTLER::OP;
        QTest::addColumn<QList<int>>("operationen");   // each meets the rule, every time
        QTest::addColumn<Eingriff>("eingriff");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("uebrig");   // jobs left on the server at most
        const QString verloren = QStringLiteral("Der Druckauftrag für den Drucker \"PWTest\" ging verloren: "
                                                "Der Druckdienst hat die Verbindung abgebrochen.\r\n");
        const QString nicht = verloren + QStringLiteral("Das Formular wurde nicht gedruckt.");
        const QString vielleicht = verloren + QStringLiteral("Vielleicht wird das Formular trotzdem noch gedruckt.");
        QTest::newRow("Create-Job, geschlossen") << QList<int>{OP::CreateJob} << Eingriff::Schliessen << nicht << 0;
        QTest::newRow("Create-Job, halbe Antwort") << QList<int>{OP::CreateJob} << Eingriff::HalbAntworten << nicht << 0;
        QTest::newRow("Send-Document, geschlossen") << QList<int>{OP::SendDocument} << Eingriff::Schliessen << nicht << 0;
        QTest::newRow("Send-Document, halbe Antwort")
            << QList<int>{OP::SendDocument} << Eingriff::HalbAntworten << nicht << 0;
        QTest::newRow("Freigabe, geschlossen") << QList<int>{OP::SetJobAttributes} << Eingriff::Schliessen << nicht << 0;
        QTest::newRow("Freigabe, halbe Antwort") << QList<int>{OP::SetJobAttributes} << Eingriff::HalbAntworten << nicht << 0;
        QTest::newRow("Freigabe und Cancel-Job, geschlossen")
            << QList<int>{OP::SetJobAttributes, OP::CancelJob} << Eingriff::Schliessen << vielleicht << 0;
    }
    void verbindungBricht()
    {
        QFETCH(QList<int>, operationen);
        QFETCH(VERMITTLER::Eingriff, eingriff);
        QFETCH(QString, meldung);
        QFETCH(int, uebrig);
        m_server.bereit();
        VERMITTLER::Vermittler& v = m_server.vermittler();
        QVERIFY(m_server.befehl(QStringLiteral("cupsdisable"), {kWarteschlange}));
        const auto aufraeumen = qScopeGuard([this, &v] {
            v.zuruecksetzen();
            m_server.befehl(QStringLiteral("cancel"), {QStringLiteral("-a"), kWarteschlange});
            m_server.befehl(QStringLiteral("cupsenable"), {kWarteschlange});
        });
        for (const int operation : operationen) v.eingreifen(operation, eingriff);

        druckeQuiz(3);
        QCOMPARE(texte().mid(1), (QStringList{QStringLiteral("57"), meldung}));
        QVERIFY(v.getroffen(operationen.first()) >= 1);

        // The job the program knows is cancelled (once the service lets it, where it did not at
        // first); none was let go to print meanwhile.
        v.zuruecksetzen();
        QVERIFY(QTest::qWaitFor([&] { return m_server.auftraege(kWarteschlange, QStringLiteral("not-completed")) <= uebrig; },
                                60000));
        QVERIFY(!QFile::exists(m_server.titel()) && !QFile::exists(m_server.ausgabe()));
    }

    // The answer to the job's creation never comes, the connection staying open, and then the
    // service stands still for the program's further questions until it answers again: the
    // print is told as not reachable once its (here shortened) time is up, and the job the
    // service made, whose number the program never learned, is cancelled once the service
    // answers again, the program still running. Another held job of the user's with the same
    // title stays; nothing prints.
    void erstellungsantwortFehlt()
    {
        namespace OP = VERMITTLER::OP;
        m_server.bereit();
        DRUCKDIENST::setzeAntwortfrist(3000);
        VERMITTLER::Vermittler& v = m_server.vermittler();
        const QString titel = QStringLiteral("Neues Pfiffwerk-Formular");
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("anderer.pdf"));
        TESTHILFEN::schreibe(datei, "%PDF-1.4\n");
        QVERIFY(m_server.befehl(QStringLiteral("lp"), {QStringLiteral("-d"), kWarteschlange, QStringLiteral("-t"), titel,
                                                      QStringLiteral("-H"), QStringLiteral("indefinite"), datei}));
        const auto aufraeumen = qScopeGuard([this, &v] {
            v.zuruecksetzen();
            m_server.befehl(QStringLiteral("cancel"), {QStringLiteral("-a"), kWarteschlange});
        });
        const int erledigtVorher = m_server.auftraege(kWarteschlange, QStringLiteral("completed"));
        v.eingreifen(OP::CreateJob, VERMITTLER::Eingriff::Verschlucken, 1, 1);
        v.eingreifen(OP::GetJobs, VERMITTLER::Eingriff::Halten);

        druckeQuiz(3);
        QCOMPARE(texte().mid(1), (QStringList{QStringLiteral("68"), nichtErreichbar(kWarteschlange)}));
        QCOMPARE(v.getroffen(OP::CreateJob), 1);
        // The program looks for the job; the service does not answer yet: the job is there, held.
        QVERIFY(QTest::qWaitFor([&v] { return v.getroffen(OP::GetJobs) >= 1; }, 60000));
        QCOMPARE(m_server.auftraege(kWarteschlange, QStringLiteral("not-completed")), 2);

        v.freigeben();
        QVERIFY(QTest::qWaitFor(
            [&] { return m_server.auftraege(kWarteschlange, QStringLiteral("completed")) >= erledigtVorher + 1; }, 60000));
        QCOMPARE(m_server.auftraege(kWarteschlange, QStringLiteral("not-completed")), 1);   // the other one
        QVERIFY(!QFile::exists(m_server.titel()) && !QFile::exists(m_server.ausgabe()));
    }

    // A print with nothing chosen whose first question to the print service (which is the
    // default printer?) is refused, or gets no answer that can be read: the print says what
    // the service did, not that there is no printer, which it says only where the service
    // knows no default printer.
    void ersteAntwortFalsch_data()
    {
        using VERMITTLER::Eingriff;
        QTest::addColumn<Eingriff>("eingriff");  // what meets the question for the default printer
        QTest::addColumn<QString>("meldung");
        const QString falsch = QStringLiteral("Der Druckdienst hat nicht richtig geantwortet.");
        // Refused also where the library looks for the default printer among all printers.
        QTest::newRow("abgelehnt") << Eingriff::Ablehnen
                                   << QStringLiteral("Der Druckdienst hat die Frage abgelehnt: Zugriff verweigert.");
        QTest::newRow("halbe Antwort") << Eingriff::HalbAntworten << falsch;
        QTest::newRow("Verbindung geschlossen") << Eingriff::Schliessen << falsch;
        QTest::newRow("kein Standarddrucker") << Eingriff::Durchlassen << kKeinDrucker;
    }
    void ersteAntwortFalsch()
    {
        QFETCH(VERMITTLER::Eingriff, eingriff);
        QFETCH(QString, meldung);
        namespace OP = VERMITTLER::OP;
        m_server.bereit();
        VERMITTLER::Vermittler& v = m_server.vermittler();
        const bool keiner = meldung == kKeinDrucker;
        if (keiner) {
            // A queue, but none is the default.
            QVERIFY(m_server.entfernen(kWarteschlange));
            QVERIFY(m_server.weitereWarteschlange(kZweite));
        }
        const auto zurueck = qScopeGuard([&] {
            v.zuruecksetzen();
            if (!keiner) return;
            m_server.entfernen(kZweite);
            QVERIFY(m_server.warteschlange());
        });
        v.eingreifen(OP::CupsGetDefault, eingriff);
        if (eingriff == VERMITTLER::Eingriff::Ablehnen) v.eingreifen(OP::CupsGetPrinters, eingriff);
        druckeQuiz(2);
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), meldung}));
        if (eingriff != VERMITTLER::Eingriff::Durchlassen) QVERIFY(v.getroffen(OP::CupsGetDefault) >= 1);
        QCOMPARE(m_server.auftraege(keiner ? kZweite : kWarteschlange, QStringLiteral("not-completed")), 0);
    }

    // A print waits for the print service at most its time in all, however its waits fall:
    // the lookup of the chosen queue is held for a while, then the server stops as the job is
    // created. The help line counts down what is truly left of that one time, across both
    // waits, and the message comes once it is up.
    void eineFristFuerDenDruck()
    {
        namespace OP = VERMITTLER::OP;
        m_server.bereit();
        constexpr int frist = 8000;
        DRUCKDIENST::setzeAntwortfrist(frist);
        DRUCK::EinrichtungUebernehmen(DRUCK::Drucker());
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        VERMITTLER::Vermittler& v = m_server.vermittler();
        v.eingreifen(OP::GetPrinterAttributes, VERMITTLER::Eingriff::Halten);
        std::atomic<bool> gestoppt{false};
        v.beiAnfrage(OP::CreateJob, [this, &gestoppt] { gestoppt = m_server.stoppen(); });

        QElapsedTimer uhr;
        QList<QPair<qint64, int>> gezeigt;   // ms since the click, and the seconds the help line showed
        qint64 gemeldet = -1;
        QTimer blick;
        static const QRegularExpression noch(QStringLiteral("noch (\\d+) s$"));
        QObject::connect(&blick, &QTimer::timeout, &blick, [&] {
            const auto m = noch.match(steuerText(mdi.control(QStringLiteral("pnlHilfe"))));
            if (m.hasMatch() && (gezeigt.isEmpty() || gezeigt.last().second != m.captured(1).toInt()))
                gezeigt.append({uhr.elapsed(), m.captured(1).toInt()});
        });
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt& g) {
            if (g.art == DIALOG::Art::System && gemeldet < 0) gemeldet = uhr.elapsed();
        });
        blick.start(20);
        {
            const Wecker weiter(m_server, std::chrono::seconds(60));
            const Wecker antwort([&v] { v.freigeben(); }, std::chrono::seconds(4));
            uhr.start();
            druckeQuiz(3);
        }
        blick.stop();
        QVERIFY(m_server.fortsetzen());
        QVERIFY(gestoppt);
        QCOMPARE(texte().mid(1), (QStringList{QStringLiteral("68"), nichtErreichbar(kWarteschlange)}));

        QString verlauf;
        for (const auto& [t, n] : std::as_const(gezeigt)) verlauf += QStringLiteral("%1 ms: %2 s, ").arg(t).arg(n);
        verlauf += QStringLiteral("message at %1 ms").arg(gemeldet);
        // Told once the one time is up, not a whole time after the second wait began.
        QVERIFY2(gemeldet >= frist - 100 && gemeldet < frist + 2500, qPrintable(verlauf));
        // Each count was what was left then, to about a second; both waits counted.
        for (const auto& [t, n] : std::as_const(gezeigt)) {
            const double rest = (frist - t) / 1000.0;
            QVERIFY2(n >= rest - 1.0 && n <= rest + 1.5, qPrintable(verlauf));
        }
        QVERIFY2(!gezeigt.isEmpty() && gezeigt.first().first < 4000 && gezeigt.last().first > 5000, qPrintable(verlauf));
    }

    // The server dies after it answered the program's first question, while a queue is
    // chosen in the set-up: the queue's lookup fails, and the print says that the printer is
    // not reachable, not that it is gone.
    void serverStirbtNachDerErstenFrage()
    {
        namespace OP = VERMITTLER::OP;
        m_server.bereit();
        DRUCK::EinrichtungUebernehmen(DRUCK::Drucker());
        VERMITTLER::Vermittler& v = m_server.vermittler();
        v.eingreifen(OP::CupsGetDefault, VERMITTLER::Eingriff::Schliessen, 2);
        for (const int operation : {OP::CupsGetPrinters, OP::GetPrinterAttributes, OP::CreateJob})
            v.eingreifen(operation, VERMITTLER::Eingriff::Schliessen);
        druckeQuiz(2);
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), nichtErreichbar(kWarteschlange)}));
        QCOMPARE(v.getroffen(OP::CreateJob), 0);
    }

    // The program gives up waiting while the handover's thread stands between two of its
    // steps: the two decide once, one against the other. A thread that ends as the program
    // gives up counts as ended (its job printed, and nothing is told); a thread that would
    // go on to a step after the program gave up does not take it, and its job is cancelled;
    // only a job let go to print before is told as one that may print all the same.
    void aufgebenZwischenSchritten_data()
    {
        using DRUCKDIENST::Haltepunkt;
        QTest::addColumn<Haltepunkt>("punkt");
        QTest::addColumn<bool>("beimAufgeben");   // the thread goes on as the program gives up
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<int>("gedruckt");        // 1 the job prints, 0 it does not, -1 either
        QTest::addColumn<int>("nichtGesendet");   // the request that never reaches the server; 0 none
        const QStringList weg{QStringLiteral("68"), nichtErreichbar(kWarteschlange)};
        const QStringList vielleicht{QStringLiteral("68"), nichtErreichbar(kWarteschlange)
                                                              + QStringLiteral("\r\nVielleicht wird das Formular trotzdem noch gedruckt.")};
        QTest::newRow("vor dem Senden aufgegeben") << Haltepunkt::Senden << false << weg << 0 << VERMITTLER::OP::SendDocument;
        QTest::newRow("vor der Freigabe aufgegeben")
            << Haltepunkt::Freigeben << false << weg << 0 << VERMITTLER::OP::SetJobAttributes;
        QTest::newRow("nach der Freigabe aufgegeben") << Haltepunkt::Ende << false << vielleicht << -1 << 0;
        QTest::newRow("beim Aufgeben beendet") << Haltepunkt::Ende << true << QStringList{} << 1 << 0;
    }
    void aufgebenZwischenSchritten()
    {
        QFETCH(DRUCKDIENST::Haltepunkt, punkt);
        QFETCH(bool, beimAufgeben);
        QFETCH(QStringList, meldungen);
        QFETCH(int, gedruckt);
        QFETCH(int, nichtGesendet);
        m_server.bereit();
        DRUCKDIENST::setzeAntwortfrist(1500);
        std::atomic<bool> gesendet{false};
        m_server.vermittler().beiAnfrage(nichtGesendet, [&gesendet] { gesendet = true; });
        Haltestelle halt(punkt, beimAufgeben);
        druckeQuiz(1 + int(meldungen.size()));
        QVERIFY(halt.gehalten());
        QCOMPARE(texte().mid(1), meldungen);

        halt.loslassen();
        QVERIFY(halt.beendet());
        QVERIFY(!gesendet);
        if (gedruckt == 1) {
            QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_server.ausgabe()); }, 60000));
        } else {
            // Cancelled, where it was on the server at all.
            QVERIFY(QTest::qWaitFor([this] { return m_server.auftraege(kWarteschlange, QStringLiteral("not-completed")) == 0; },
                                    60000));
            if (gedruckt == 0) QVERIFY(!QFile::exists(m_server.titel()) && !QFile::exists(m_server.ausgabe()));
        }
    }

    // The server stands still before the print starts: the print waits for it without
    // holding up the window, then names the queue chosen in the set-up; without a choice
    // there is no printer to name. No job is left behind.
    void stillstandVorDemDruck_data()
    {
        QTest::addColumn<bool>("gewaehlt");
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Quizformular, gewählte Warteschlange") << true << true << nichtErreichbar(kWarteschlange);
        QTest::newRow("Testformular, gewählte Warteschlange") << true << false << nichtErreichbar(kWarteschlange);
        QTest::newRow("Quizformular, ohne Wahl") << false << true << QStringLiteral("Der Druckdienst ist nicht erreichbar.");
    }
    void stillstandVorDemDruck()
    {
        QFETCH(bool, gewaehlt);
        QFETCH(bool, quiz);
        QFETCH(QString, meldung);
        m_server.bereit();
        DRUCKDIENST::setzeAntwortfrist(3000);
        if (gewaehlt) DRUCK::EinrichtungUebernehmen(DRUCK::Drucker());
        const int vorher = m_server.auftraege();
        Lebenszeichen zeichen;
        int rundenGemeldet = -1;
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt& g) {
            if (g.art == DIALOG::Art::System && rundenGemeldet < 0) rundenGemeldet = zeichen.runden;
        });
        QVERIFY(m_server.stoppen());
        {
            const Wecker wecker(m_server, std::chrono::seconds(60));
            if (quiz) {
                druckeQuiz(2);
            } else {
                auto ed = testEditor();
                DIALOG::antworte(OK);
                DIALOG::antworte(OK);
                DRUCK::Drucken_WFFormular(ed.get());
            }
        }
        QVERIFY(m_server.fortsetzen());
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), meldung}));
        QVERIFY2(rundenGemeldet >= 10, qPrintable(QString::number(rundenGemeldet)));
        QCOMPARE(m_server.auftraege(), vorher);
    }

    // "Drucker einrichten" while the print service is away (not running, or standing still)
    // says so, and its OK without a change keeps the queue chosen before, which the next
    // print uses once the service is back; a file typed there is taken. Standing still, it
    // holds up the window no longer than the service is given. On a display of its own,
    // where the set-up proposes a file as on a desktop (offscreen it proposes a folder, which
    // its own OK refuses).
    void einrichtenOhneDienst_data()
    {
        QTest::addColumn<bool>("steht");          // stopped where it is; else not running
        QTest::addColumn<bool>("eigeneDatei");    // a file name typed in the set-up
        QTest::newRow("Dienst aus") << false << false;
        QTest::newRow("Dienst steht") << true << false;
        QTest::newRow("Dienst aus, eigene Datei") << false << true;
    }
    void einrichtenOhneDienst()
    {
        QFETCH(bool, steht);
        QFETCH(bool, eigeneDatei);
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Runs on a display of its own (aufEigenemBildschirm).");
        m_server.bereit();
        QVERIFY(m_server.weitereWarteschlange(kZweite));
        const auto weg = qScopeGuard([this] { m_server.entfernen(kZweite); });
        DRUCK::EinrichtungUebernehmen(gewaehlt(kZweite));
        DRUCKDIENST::setzeAntwortfrist(3000);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Runde 7.pdf"));
        const QString pdfEintrag = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");

        Lebenszeichen zeichen;
        int rundenGemeldet = -1;
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt& g) {
            if (g.art == DIALOG::Art::System && rundenGemeldet < 0) rundenGemeldet = zeichen.runden;
        });
        if (steht) QVERIFY(m_server.stoppen());
        else m_server.anhalten();
        {
            const Wecker wecker(m_server, std::chrono::seconds(60));
            TESTHILFEN::ModalesFenster meldung([](QWidget* w) { TESTHILFEN::ModalesFenster::beenden(w, QStringLiteral("enter")); },
                                               [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; });
            QString eintrag;
            TESTHILFEN::ModalesFenster einrichtung(
                [&](QWidget* w) {
                    auto* d = static_cast<QPrintDialog*>(w);
                    eintrag = d->findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
                    if (eigeneDatei) {
                        auto* box = d->findChild<QLineEdit*>(QStringLiteral("filename"));
                        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                        TESTHILFEN::tasten(box, datei);
                    }
                    klickeKnopf(d, QDialogButtonBox::Ok);
                },
                [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; });
            DIALOG::testbetrieb(false);
            DRUCK::Drucker_Einrichten();
            DIALOG::testbetrieb(true);
            QCOMPARE(meldung.klasse, QByteArray("QMessageBox"));
            QCOMPARE(einrichtung.klasse, QByteArray("QPrintDialog"));
            QCOMPARE(eintrag, pdfEintrag);
        }
        // The set-up (it has no text), then the message.
        QCOMPARE(texte(), (QStringList{QString(), QStringLiteral("Der Druckdienst ist nicht erreichbar.\r\n"
                                                                 "Der Drucker \"Zweite\" bleibt eingestellt.")}));
        if (steht) QVERIFY2(rundenGemeldet >= 10, qPrintable(QString::number(rundenGemeldet)));

        if (steht) QVERIFY(m_server.fortsetzen());
        else m_server.bereit();
        QVERIFY(m_server.weitereWarteschlange(kZweite));
        DIALOG::leeren();
        druckeQuiz(1);
        QCOMPARE(DIALOG::gezeigt().size(), 1);   // the confirmation only
        if (eigeneDatei) {
            QVERIFY(TESTHILFEN::inhalt(datei).startsWith("%PDF-"));
            QCOMPARE(m_server.auftraege(kZweite), 0);
        } else {
            (void)QTest::qWaitFor([this] { return QFile::exists(m_server.ausgabe(kZweite)); }, 60000);
            QVERIFY(TESTHILFEN::inhalt(m_server.ausgabe(kZweite)).startsWith("%PDF-"));
        }
    }

    // The print service answers the program's first question, then holds its lists of
    // printers and what it says of a printer, as a server does that hangs on them. The print
    // button brings the print's question or a message within the service's (here shortened)
    // time, the window answering meanwhile; where the print needs no list, it prints.
    void listenHaengenBeimDruck_data()
    {
        QTest::addColumn<bool>("gewaehlt");
        QTest::addColumn<QList<int>>("gehalten");
        QTest::addColumn<QString>("meldung");   // empty: the print goes through
        const QList<int> beide{VERMITTLER::OP::CupsGetPrinters, VERMITTLER::OP::GetPrinterAttributes};
        QTest::newRow("ohne Wahl") << false << beide << QStringLiteral("Der Druckdienst ist nicht erreichbar.");
        QTest::newRow("gewählte Warteschlange") << true << beide << nichtErreichbar(kWarteschlange);
        QTest::newRow("nur die Liste hängt") << false << QList<int>{VERMITTLER::OP::CupsGetPrinters} << QString();
    }
    void listenHaengenBeimDruck()
    {
        QFETCH(bool, gewaehlt);
        QFETCH(QList<int>, gehalten);
        QFETCH(QString, meldung);
        m_server.bereit();
        DRUCKDIENST::setzeAntwortfrist(3000);
        if (gewaehlt) DRUCK::EinrichtungUebernehmen(DRUCK::Drucker());
        Lebenszeichen zeichen;
        QElapsedTimer uhr;
        qint64 gezeigt = -1;
        int runden = -1;
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt&) {
            if (gezeigt >= 0) return;
            gezeigt = uhr.elapsed();
            runden = zeichen.runden;
        });
        for (const int operation : gehalten) m_server.vermittler().eingreifen(operation, VERMITTLER::Eingriff::Halten);
        {
            const Wecker wecker([this] { m_server.vermittler().freigeben(); }, std::chrono::seconds(40));
            uhr.start();
            druckeQuiz(meldung.isEmpty() ? 1 : 2);
        }
        m_server.vermittler().zuruecksetzen();
        QVERIFY2(gezeigt >= 0 && gezeigt < DRUCKDIENST::Antwortfrist() + 10000, qPrintable(QString::number(gezeigt)));
        if (meldung.isEmpty()) {
            QCOMPARE(DIALOG::gezeigt().size(), 1);   // the confirmation only
            QVERIFY(QTest::qWaitFor([this] { return QFile::exists(m_server.ausgabe()); }, 60000));
            return;
        }
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), meldung}));
        // A 50 ms timer ran some 60 rounds in the three seconds; a loaded machine runs fewer.
        QVERIFY2(runden >= 10, qPrintable(QString::number(runden)));
    }

private:
    // When the user acted in the set-up, when the message came, when the set-up had closed
    // (ms from its opening), and the rounds the window's timer had run at the first two.
    struct Haengen {
        qint64 gehandelt = -1, gemeldet = -1, geschlossen = -1;
        int rundenGehandelt = -1, rundenGemeldet = -1;
    };
    // Opens the set-up while the print service answers; once it shows the default queue, the
    // service starts to hold its lists of printers and what it says of a printer, and
    // `handeln` works the set-up: it calls `jetzt` as the user acts, and ends the set-up once
    // the message came. Held requests go on after 40 s at the latest.
    Haengen einrichtenWaehrendListenHaengen(const std::function<void(QPrintDialog*, const std::function<void()>&)>& handeln)
    {
        DRUCKDIENST::setzeAntwortfrist(3000);
        Lebenszeichen zeichen;
        QElapsedTimer uhr;
        Haengen h;
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt& g) {
            if (g.art != DIALOG::Art::System || h.gemeldet >= 0) return;
            h.gemeldet = uhr.elapsed();
            h.rundenGemeldet = zeichen.runden;
        });
        {
            const Wecker wecker([this] { m_server.vermittler().freigeben(); }, std::chrono::seconds(40));
            TESTHILFEN::ModalesFenster meldung([](QWidget* w) { TESTHILFEN::ModalesFenster::beenden(w, QStringLiteral("enter")); },
                                               [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; });
            TESTHILFEN::ModalesFenster einrichtung(
                [&](QWidget* w) {
                    auto* d = static_cast<QPrintDialog*>(w);
                    QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("printers"))->currentText(), kWarteschlange);
                    m_server.vermittler().eingreifen(VERMITTLER::OP::CupsGetPrinters, VERMITTLER::Eingriff::Halten);
                    m_server.vermittler().eingreifen(VERMITTLER::OP::GetPrinterAttributes, VERMITTLER::Eingriff::Halten);
                    handeln(d, [&] {
                        h.gehandelt = uhr.elapsed();
                        h.rundenGehandelt = zeichen.runden;
                    });
                },
                [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; });
            DIALOG::testbetrieb(false);
            uhr.start();
            DRUCK::Drucker_Einrichten();
            h.geschlossen = uhr.elapsed();
            DIALOG::testbetrieb(true);
            if (einrichtung.klasse != "QPrintDialog") QTest::qFail("the set-up did not open", __FILE__, __LINE__);
        }
        m_server.vermittler().zuruecksetzen();
        DIALOG::beimZeigen({});
        return h;
    }
    // The message came within the service's time, the window answering meanwhile, and the
    // set-up's OK ended it at once.
    static void rechtzeitigGemeldet(const Haengen& h)
    {
        const qint64 gewartet = h.gemeldet - h.gehandelt;
        QVERIFY2(h.gehandelt >= 0 && gewartet < DRUCKDIENST::Antwortfrist() + 10000, qPrintable(QString::number(gewartet)));
        QVERIFY2(h.rundenGemeldet - h.rundenGehandelt >= 10, qPrintable(QString::number(h.rundenGemeldet - h.rundenGehandelt)));
        QVERIFY2(h.geschlossen - h.gemeldet < 10000, qPrintable(QString::number(h.geschlossen - h.gemeldet)));
    }

private slots:
    // The set-up is open when the print service starts to hold its lists of printers and what
    // it says of a printer. "Eigenschaften" tells within the service's time that the printer
    // does not answer, the window answering meanwhile, and opens no page that would wait for
    // the service; the set-up's OK then ends at once.
    void listenHaengenBeiEigenschaften()
    {
        m_server.bereit();
        bool seiteOffen = false;
        const Haengen h = einrichtenWaehrendListenHaengen([&](QPrintDialog* d, const std::function<void()>& jetzt) {
            TESTHILFEN::ModalesFenster seite(
                [&](QWidget* s) {
                    seiteOffen = true;
                    static_cast<QDialog*>(s)->reject();
                },
                [](QWidget* s) { return qstrcmp(s->metaObject()->className(), "QPrintPropertiesDialog") == 0; });
            jetzt();
            QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("properties")), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT((!DIALOG::gezeigt().isEmpty() && DIALOG::gezeigt().last().art == DIALOG::Art::System)
                                         || seiteOffen,
                                     60000);
            QTest::qWait(200);   // a page that would open after the message
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!seiteOffen);
        QCOMPARE(texte(), (QStringList{QString(), nichtErreichbar(kWarteschlange)}));
        rechtzeitigGemeldet(h);
    }

    // The same with another queue picked in the set-up's list: it is told within the service's
    // time as not reachable, the window answering meanwhile; keys typed meanwhile are dropped,
    // and the list stays on the queue it showed, which the set-up's OK then keeps at once.
    void listenHaengenBeiAndererWarteschlange()
    {
        m_server.bereit();
        QVERIFY(m_server.weitereWarteschlange(kZweite));
        QVERIFY(m_server.weitereWarteschlange(QStringLiteral("Dritte")));
        const auto weg = qScopeGuard([this] {
            m_server.entfernen(kZweite);
            m_server.entfernen(QStringLiteral("Dritte"));
        });
        QString andere, amEnde;
        const Haengen h = einrichtenWaehrendListenHaengen([&](QPrintDialog* d, const std::function<void()>& jetzt) {
            auto* liste = d->findChild<QComboBox*>(QStringLiteral("printers"));
            andere = liste->itemText(liste->currentIndex() + 1);
            // Keys typed while the program waits for the service: they would pick yet another
            // queue.
            QTimer tasten;
            QObject::connect(&tasten, &QTimer::timeout, liste, [&] {
                if (m_server.vermittler().getroffen(VERMITTLER::OP::GetPrinterAttributes) == 0) return;
                tasten.stop();
                QTest::keyClick(liste, Qt::Key_Up);
                QTest::keyClick(liste, Qt::Key_Up);
            });
            tasten.start(20);
            jetzt();
            QTest::keyClick(liste, Qt::Key_Down);
            QTRY_VERIFY_WITH_TIMEOUT(!DIALOG::gezeigt().isEmpty() && DIALOG::gezeigt().last().art == DIALOG::Art::System,
                                     60000);
            QTest::qWait(200);   // what the keys would do once the window is free
            amEnde = liste->currentText();
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(andere != kWarteschlange && !andere.isEmpty());
        QCOMPARE(texte(), (QStringList{QString(), nichtErreichbar(andere)}));
        QCOMPARE(amEnde, kWarteschlange);
        rechtzeitigGemeldet(h);
    }

    // No queue chosen: where no print service runs at all, the set-up opens at once, without
    // a word (a PDF file can be chosen there); a service that takes the connection and does
    // not answer is told first.
    void einrichtenOhneWahl_data()
    {
        QTest::addColumn<bool>("steht");   // stopped where it is; else not running
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("kein Dienst") << false << QStringList{QString()};
        QTest::newRow("Dienst steht") << true << QStringList{QString(), QStringLiteral("Der Druckdienst ist nicht erreichbar.")};
    }
    void einrichtenOhneWahl()
    {
        QFETCH(bool, steht);
        QFETCH(QStringList, texte);
        m_server.bereit();
        DRUCKDIENST::setzeAntwortfrist(3000);
        if (steht) QVERIFY(m_server.stoppen());
        else m_server.anhalten();
        QElapsedTimer uhr;
        qint64 offen = -1;
        {
            const Wecker wecker(m_server, std::chrono::seconds(60));
            TESTHILFEN::ModalesFenster meldung([](QWidget* w) { TESTHILFEN::ModalesFenster::beenden(w, QStringLiteral("enter")); },
                                               [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; });
            TESTHILFEN::ModalesFenster einrichtung(
                [&](QWidget* w) {
                    offen = uhr.elapsed();
                    klickeKnopf(static_cast<QDialog*>(w), QDialogButtonBox::Cancel);
                },
                [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; });
            DIALOG::testbetrieb(false);
            uhr.start();
            DRUCK::Drucker_Einrichten();
            DIALOG::testbetrieb(true);
            QCOMPARE(einrichtung.klasse, QByteArray("QPrintDialog"));
        }
        if (steht) QVERIFY(m_server.fortsetzen());
        // The set-up (it has no text), then the message.
        QCOMPARE(DRUCKSERVER::texte(), texte);
        if (!steht) QVERIFY2(offen >= 0 && offen < DRUCKDIENST::Antwortfrist(), qPrintable(QString::number(offen)));
    }

    // A wait text too long for the help line's part of the status strip (a long queue name) is
    // drawn narrower and, where that is not enough, cut off with "…": nothing of it runs under
    // the store panels beside it. With the test's own short name it is only drawn narrower.
    void warteTextInDerHilfezeile_data()
    {
        QTest::addColumn<QString>("warteschlange");
        QTest::addColumn<bool>("gekuerzt");
        QTest::newRow("kurzer Name") << kWarteschlange << false;
        QTest::newRow("langer Name") << QStringLiteral("Farblaser_der_Gruppenleitung_im_Erdgeschoss_neben_der_Kueche") << true;
    }
    void warteTextInDerHilfezeile()
    {
        QFETCH(QString, warteschlange);
        QFETCH(bool, gekuerzt);
        m_server.bereit();
        const bool weitere = warteschlange != kWarteschlange;
        if (weitere) QVERIFY(m_server.weitereWarteschlange(warteschlange));
        const auto weg = qScopeGuard([&] {
            if (weitere) m_server.entfernen(warteschlange);
        });
        DRUCK::EinrichtungUebernehmen(gewaehlt(warteschlange));
        frmMDI mdi;
        mdi.resize(1000, 700);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        auto* zeile = qobject_cast<SSPanel*>(mdi.control(QStringLiteral("pnlHilfe")));
        QWidget* ablage = mdi.control(QStringLiteral("pnlCopyF"));
        QVERIFY(zeile && ablage && ablage->parentWidget() == zeile);

        // The server stops as the job is made; the wait's text is looked at, then it goes on.
        std::atomic<bool> gestoppt{false};
        m_server.vermittler().beiAnfrage(0x0005, [this, &gestoppt] { gestoppt = m_server.stoppen(); });
        const QString anfang = QStringLiteral("  Ich warte auf den Drucker \"%1\" ... noch ").arg(warteschlange);
        QString text, gezeigt;
        std::pair<int, int> spalten{-1, -1};
        QTimer blick;
        QObject::connect(&blick, &QTimer::timeout, &blick, [&] {
            if (!gestoppt || !text.isEmpty() || !zeile->caption().startsWith(anfang)) return;
            text = zeile->caption();
            gezeigt = zeile->gezeigterText();
            spalten = tinte(zeile);
            QVERIFY(m_server.fortsetzen());
        });
        blick.start(20);
        {
            const Wecker wecker(m_server, std::chrono::seconds(100));
            druckeQuiz(1);
        }
        blick.stop();
        QVERIFY(m_server.fortsetzen());
        QVERIFY2(text.endsWith(QStringLiteral(" s")), qPrintable(text));
        QCOMPARE(DIALOG::gezeigt().size(), 1);   // the confirmation only: it printed
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(weitere ? m_server.ausgabe(warteschlange) : m_server.ausgabe()), 60000);

        // Drawn from the panel's left, and ending before the store panel.
        const auto [links, rechts] = spalten;
        QVERIFY2(links >= 0 && links < 12, qPrintable(QString::number(links)));
        QVERIFY2(rechts < ablage->x(), qPrintable(QStringLiteral("%1 / %2").arg(rechts).arg(ablage->x())));
        if (gekuerzt) {
            QVERIFY2(gezeigt.endsWith(QChar(0x2026)) && gezeigt.startsWith(QStringLiteral("  Ich warte auf den Drucker \"")),
                     qPrintable(gezeigt));
        } else {
            QCOMPARE(gezeigt, text);
        }
    }

    // The set-up without a print service once more, and input during a print, on a display
    // of its own with a window manager.
    void aufEigenemBildschirm()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("Started from the offscreen run only.");
        // The set-up proposes a file in the home folder, which its OK checks: a home of the
        // run's own, where no such file lies already.
        QTemporaryDir heim;
        const QByteArray vorher = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(heim.path()));
        const auto zurueck = qScopeGuard([&vorher] { qputenv("HOME", vorher); });
        QByteArray ausgabe;
        const int rc = TESTHILFEN::aufEigenemBildschirm(
            {QStringLiteral("einrichtenOhneDienst"), QStringLiteral("eingabeWaehrendDesDrucks")}, ausgabe, true);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
    }

    // What the user types or clicks while a print waits for the print service is dropped under
    // the hourglass, not carried out once the wait is over: keys typed into a question box and
    // a click on "Formular schließen", as real X input, while the print asks the service before
    // it starts, during a handover that the service finishes once it goes on, and during one
    // whose time runs out; likewise input that came before a print into a PDF file lets window
    // events through. The program did take the input up during the print; keys typed
    // afterwards reach the box as ever. On a display of its own.
    void eingabeWaehrendDesDrucks_data()
    {
        QTest::addColumn<QString>("ziel");   // "frage", "gelingt", "scheitert": the queue; "pdf": a file
        QTest::newRow("Frage an den Druckdienst") << "frage";
        QTest::newRow("Übergabe gelingt") << "gelingt";
        QTest::newRow("Übergabe scheitert") << "scheitert";
        QTest::newRow("PDF-Datei") << "pdf";
    }
    void eingabeWaehrendDesDrucks()
    {
        QFETCH(QString, ziel);
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("Runs on a display of its own, with a window manager (aufEigenemBildschirm).");
        const bool pdf = ziel == QLatin1String("pdf");
        const bool weiter = ziel == QLatin1String("frage") || ziel == QLatin1String("gelingt");

        // A program folder with the question bank's lists, which a new quiz form reads.
        QTemporaryDir programm;
        for (const char* d : {"CONFIG", "PFIFF", "TEST", "WISSEN/WF"}) QVERIFY(QDir(programm.path()).mkpath(QLatin1String(d)));
        for (const char* f : {"/WISSEN/WF/W_WF.TXT", "/WISSEN/WISSEN.TXT"})
            QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE) + QLatin1String(f), programm.path() + QLatin1String(f)));
        PW::shell().ProgrammPfad = programm.path();
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("Runde 7.pdf"));
        if (pdf) DRUCK::EinrichtungUebernehmen(pdfDrucker(datei));
        else m_server.bereit();

        auto* mdi = new frmMDI();
        const auto abbauen = qScopeGuard([&mdi] { TESTHILFEN::hauptfensterAbbauen(mdi); });
        mdi->resize(1280, 1000);
        mdi->show();
        mdi->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mdi));
        DIALOG::antworte(Ja);
        QTest::mouseClick(mdi->control(QStringLiteral("cmdNeuPW")), Qt::LeftButton);
        TESTHILFEN::aufraeumen();
        QCoreApplication::sendPostedEvents();
        DIALOG::leeren();
        QPointer<frmPWFragen> ed = frmPWFragen::instanz();
        QVERIFY(ed);
        ed->txtFrage(1)->setPlainText(QStringLiteral("Wie heißt der Knoten?"));
        SHELL::EingabeFlag(0);
        QPointer<QPlainTextEdit> box = ed->txtFrage(2);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(10, 6));
        QTRY_COMPARE(QApplication::focusWidget(), box.data());
        QWidget* schliessen = ed->findChild<QWidget*>(QStringLiteral("cmdPWSchliessen"));
        QVERIFY(schliessen && schliessen->isVisible());

        XZeuge zeuge;
        zeuge.fenster = quint32(mdi->winId());
        // The atom's number on this display, which the toolkit asked for at its start.
        const auto atom = xWerkzeug(QStringLiteral("xlsatoms"), {QStringLiteral("-name"), QStringLiteral("WM_DELETE_WINDOW")});
        QVERIFY(atom);
        zeuge.wmDeleteWindow = atom->split('\t').first().trimmed().toUInt();
        QVERIFY(zeuge.wmDeleteWindow != 0);
        qApp->installNativeEventFilter(&zeuge);
        const auto zeugeWeg = qScopeGuard([&zeuge] { qApp->removeNativeEventFilter(&zeuge); });
        QStringList unerwartet;
        DIALOG::beiUnerwartet([&unerwartet](const DIALOG::Gezeigt& g) { unerwartet << g.titel + QStringLiteral(": ") + g.text; });
        const auto standard = qScopeGuard([] { DIALOG::beiUnerwartet({}); });

        // Three keys into the box, a click on the button, the main window's close box (as
        // the window manager passes it on), then the mark. The close request comes from the
        // window manager, on its own time: it is waited for as well where it is taken up
        // at once, and left out before the print into a file.
        const bool schliessbitte = !pdf;
        const auto eingeben = [&] {
            const QPoint mitte = schliessen->mapToGlobal(schliessen->rect().center());
            QCOMPARE(QApplication::widgetAt(mitte), schliessen);
            QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("abc")}));
            QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(mitte.x()),
                             QString::number(mitte.y()), QStringLiteral("click"), QStringLiteral("1")}));
            if (schliessbitte)
                QVERIFY(xWerkzeug(QStringLiteral("icesh"), {QStringLiteral("-w"), QString::number(zeuge.fenster), QStringLiteral("close")}));
            QVERIFY(xdotool({QStringLiteral("set_window"), QStringLiteral("--icon-name"), QStringLiteral("Marke"),
                             QString::number(zeuge.fenster)}));
        };

        bool druckt = false, eingegeben = false, angekommen = false, sanduhr = false;
        int tasten = 0, knoepfe = 0;
        std::atomic<bool> gestoppt{false};
        QTimer blick;
        if (pdf) {
            // All of it is with the program before the print starts: the mark has come, and
            // the input before it waits, held back by a pass that let only paint and timer
            // events through.
            eingeben();
            QEventLoop schleife;
            QTimer takt;
            QElapsedTimer uhr;
            uhr.start();
            QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
                if (zeuge.marken > 0 || uhr.elapsed() > 60000) schleife.quit();
            });
            takt.start(10);
            schleife.exec(QEventLoop::ExcludeUserInputEvents);
            QVERIFY(zeuge.marken > 0);
            QCOMPARE(zeuge.tasten, 0);
        } else {
            // The server stops as the print's question (CUPS-Get-Default) or the job's document
            // reaches it; once the mark has come, it goes on (or the wait's time runs out).
            DRUCKDIENST::setzeAntwortfrist(weiter ? 0 : 15000);
            m_server.vermittler().beiAnfrage(ziel == QLatin1String("frage") ? 0x4001 : 0x0006,
                                             [this, &gestoppt] { gestoppt = m_server.stoppen(); });
            QObject::connect(&blick, &QTimer::timeout, &blick, [&] {
                if (!druckt || !gestoppt || angekommen) return;
                if (!eingegeben) {
                    eingegeben = true;
                    sanduhr = ZEIGER::istSanduhr();
                    eingeben();
                    return;
                }
                if (zeuge.marken == 0 || zeuge.schliessbitten == 0) return;
                angekommen = true;
                tasten = zeuge.tasten;
                knoepfe = zeuge.knoepfe;
                if (weiter) QVERIFY(m_server.fortsetzen());
            });
            blick.start(20);
        }
        DIALOG::antworte(OK);
        if (ziel == QLatin1String("scheitert")) {
            DIALOG::antworte(OK);
            DIALOG::antworte(OK);
        }
        druckt = true;
        {
            const Wecker wecker(m_server, std::chrono::seconds(100));
            DRUCK::Drucken_PWFormular();
        }
        druckt = false;
        blick.stop();
        if (pdf) {
            angekommen = true;
            tasten = zeuge.tasten;
            knoepfe = zeuge.knoepfe;
        } else {
            QVERIFY(m_server.fortsetzen());
        }

        // A key typed now reaches the box; anything held back would come before it.
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("z")}));
        QTRY_VERIFY_WITH_TIMEOUT(!box || box->toPlainText().contains(QLatin1Char('z')) || !unerwartet.isEmpty(), 60000);
        QVERIFY2(unerwartet.isEmpty(), qPrintable(unerwartet.join(QLatin1Char('|'))));
        QVERIFY(ed && ed->isVisible());
        QCOMPARE(box->toPlainText(), QStringLiteral("z"));
        // The program took the input up while the print ran, showing the hourglass.
        QVERIFY2(angekommen, "the input did not reach the program during the print");
        QVERIFY2(tasten >= 3 && knoepfe >= 1, qPrintable(QStringLiteral("%1 keys, %2 clicks").arg(tasten).arg(knoepfe)));
        QVERIFY(mdi->isVisible());
        QVERIFY(pdf || sanduhr);

        if (ziel == QLatin1String("scheitert")) {
            QCOMPARE(texte().mid(1), (QStringList{QStringLiteral("68"), nichtErreichbar(kWarteschlange)}));
        } else {
            QCOMPARE(DIALOG::gezeigt().size(), 1);   // the confirmation only
            const QString aus = pdf ? datei : m_server.ausgabe();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(aus), 60000);
            QVERIFY(TESTHILFEN::inhalt(aus).startsWith("%PDF-"));
        }
    }
};

#else
// The test's own print server is a Linux one.
class TestDruckwarten : public QObject {
    Q_OBJECT
private slots:
    void nurUnterLinux() { QSKIP("the test's own print server runs on Linux"); }
};
#endif

QTEST_MAIN(TestDruckwarten)
#include "tst_druckwarten.moc"
