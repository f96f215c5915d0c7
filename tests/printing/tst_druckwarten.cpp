// A print service that stops answering, the way a print server on a host gone to sleep does:
// the window keeps answering while the program waits for it, the print is told as failed
// once the service's time is up, and nothing prints later without a word. A service that
// does not run at all is named after the chosen queue, and the printer set-up keeps that
// queue. The test runs a print server of its own (see druckserver.h) and stops it for real.
#include "core/zustand.h"
#include "druckhilfen.h"
#include "druckserver.h"
#include "platform/druckdienst.h"
#include "platform/oberflaeche.h"
#include "platform/steuerelemente.h"
#include "printing/drucken.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "testhilfen.h"
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_LINUX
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
        QVERIFY2(gewartet >= DRUCKDIENST::kAntwortfristMs - 10, qPrintable(QString::number(gewartet)));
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
    // failed once the (here shortened) time is up; a job already on the server is cancelled
    // once it goes on, so that nothing prints. A job let go to print before the stop may
    // print all the same, and the message says so.
    void stillstandBeimUebergeben_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("nichtsGedruckt");
        const QString vielleicht = QStringLiteral("\r\nVielleicht wird das Formular trotzdem noch gedruckt.");
        QTest::newRow("Create-Job") << 0x0005 << nichtErreichbar(kWarteschlange) << true;
        QTest::newRow("Send-Document") << 0x0006 << nichtErreichbar(kWarteschlange) << true;
        QTest::newRow("Release-Job") << 0x000D << nichtErreichbar(kWarteschlange) + vielleicht << false;
    }
    void stillstandBeimUebergeben()
    {
        QFETCH(int, operation);
        QFETCH(QString, meldung);
        QFETCH(bool, nichtsGedruckt);
        m_server.bereit();
        DRUCKDIENST::setzeAntwortfrist(3000);
        const int erledigtVorher = m_server.auftraege(kWarteschlange, QStringLiteral("completed"));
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

        QVERIFY(alleErledigt(kWarteschlange, erledigtVorher + 1));
        // The queue's device never even started on it (it writes the title first).
        if (nichtsGedruckt) QVERIFY(!QFile::exists(m_server.titel()) && !QFile::exists(m_server.ausgabe()));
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
        {
            DRUCK::Druckwahl zweite;
            zweite.warteschlange = kZweite;
            zweite.seite = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
            DRUCK::EinrichtungUebernehmen(zweite);
        }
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

    // The set-up is open when the print service starts to hold its lists of printers and what
    // it says of a printer. "Eigenschaften" tells within the service's time that the printer
    // does not answer, the window answering meanwhile, and opens no page that would wait for
    // the service; the set-up's OK then ends at once.
    void listenHaengenBeiEigenschaften()
    {
        m_server.bereit();
        DRUCKDIENST::setzeAntwortfrist(3000);
        Lebenszeichen zeichen;
        QElapsedTimer uhr;
        qint64 geklickt = -1, gemeldet = -1, geschlossen = -1;
        int rundenGeklickt = -1, rundenGemeldet = -1;
        bool seiteOffen = false;
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt& g) {
            if (g.art != DIALOG::Art::System || gemeldet >= 0) return;
            gemeldet = uhr.elapsed();
            rundenGemeldet = zeichen.runden;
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
                    TESTHILFEN::ModalesFenster seite(
                        [&](QWidget* s) {
                            seiteOffen = true;
                            static_cast<QDialog*>(s)->reject();
                        },
                        [](QWidget* s) { return qstrcmp(s->metaObject()->className(), "QPrintPropertiesDialog") == 0; });
                    geklickt = uhr.elapsed();
                    rundenGeklickt = zeichen.runden;
                    QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("properties")), Qt::LeftButton);
                    QTRY_VERIFY_WITH_TIMEOUT(gemeldet >= 0 || seiteOffen, 60000);
                    QTest::qWait(200);   // a page that would open after the message
                    klickeKnopf(d, QDialogButtonBox::Ok);
                },
                [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; });
            DIALOG::testbetrieb(false);
            uhr.start();
            DRUCK::Drucker_Einrichten();
            geschlossen = uhr.elapsed();
            DIALOG::testbetrieb(true);
            QCOMPARE(einrichtung.klasse, QByteArray("QPrintDialog"));
        }
        m_server.vermittler().zuruecksetzen();
        QVERIFY(!seiteOffen);
        QCOMPARE(texte(), (QStringList{QString(), nichtErreichbar(kWarteschlange)}));
        const qint64 gewartet = gemeldet - geklickt;
        QVERIFY2(gewartet < DRUCKDIENST::Antwortfrist() + 10000, qPrintable(QString::number(gewartet)));
        QVERIFY2(rundenGemeldet - rundenGeklickt >= 10, qPrintable(QString::number(rundenGemeldet - rundenGeklickt)));
        QVERIFY2(geschlossen - gemeldet < 10000, qPrintable(QString::number(geschlossen - gemeldet)));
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

    // The set-up without a print service once more, on a display of its own.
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
        const int rc = TESTHILFEN::aufEigenemBildschirm({QStringLiteral("einrichtenOhneDienst")}, ausgabe);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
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
