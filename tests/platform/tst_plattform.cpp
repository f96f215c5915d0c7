#include "testhilfen.h"
#include "core/klangliste.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/bildschirm.h"
#include "platform/klang.h"
#include "platform/mauszeiger.h"
#include "platform/spinbutton.h"
#include "platform/zusatzmodule.h"
#include "shell/fensterhilfen.h"
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <limits>
#include <QtTest>

namespace {

// The length of the sounds below, far beyond what a bound on a busy machine needs.
constexpr int kLangMs = 20000;
// What a sound that does not wait may take on a busy machine; far below a wait for a sound
// of kLangMs, even one cut short at its longest (KLANG::WartezeitMs).
constexpr int kSpielraumMs = 2000;

// A program folder whose sounds "fanfare" and "dubb" are kLangMs long (silence, PCM, 8 kHz,
// 8 bits, mono); it becomes the program's folder.
void langeKlaenge(const QTemporaryDir& dir)
{
    QVERIFY(QDir().mkpath(dir.filePath("SOUND")));
    const quint32 daten = 8 * kLangMs;
    QByteArray b;
    auto wort = [&b](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xff);
    };
    b += "RIFF";
    wort(36 + daten, 4);
    b += "WAVEfmt ";
    wort(16, 4);
    wort(1, 2);      // PCM
    wort(1, 2);      // mono
    wort(8000, 4);   // samples per second
    wort(8000, 4);   // bytes per second
    wort(1, 2);      // block size
    wort(8, 2);      // bits per sample
    b += "data";
    wort(daten, 4);
    b += QByteArray(daten, char(0x80));
    for (const char* n : {"SOUND/fanfare.wav", "SOUND/dubb.wav"}) TESTHILFEN::schreibe(dir.filePath(n), b);
    PW::setzeProgrammordner(dir.path());
    PW::shell().ProgrammPfad = PW::Programmordner();
}

// How many rounds the event loop ran while `f` ran: none unless something in it waited.
int schleifenrunden(const std::function<void()>& f)
{
    int runden = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&runden] { ++runden; });
    uhr.start(0);
    f();
    return runden;
}

// A spin button in a window of its own; while this lives, the window system reports the left
// button held.
struct GehaltenerSpin {
    QWidget fenster;
    SpinButton* spin = new SpinButton(&fenster);
    GehaltenerSpin()
    {
        SpinButton::setzeTasteFuerTests(true);
        spin->setGeometry(10, 10, 17, 30);
        fenster.show();
    }
    ~GehaltenerSpin() { SpinButton::setzeTasteFuerTests(std::nullopt); }
    GehaltenerSpin(const GehaltenerSpin&) = delete;
    GehaltenerSpin& operator=(const GehaltenerSpin&) = delete;
};

} // namespace

class TestPlattform : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        PW::resetAll();
        BILDSCHIRM::reset();
        KLANG::testbetrieb(false);
        KLANG::leeren();
    }
    void cleanup()
    {
        PW::setzeProgrammordner({});
        MODUL::setzeOrdnerFuerTests({});
    }

    // Without an audio output a sound returns at once; with one it waits for the sound's end,
    // but never longer than the margin allows. The sounds here are long, so that a wait for
    // one is far longer than any bound a busy machine needs; a wait runs the event loop, and
    // the rounds it ran are counted as well.
    void klangKehrtOhneAudioSofortZurueck()
    {
        // The real player, in a program folder of its own.
        QTemporaryDir dir;
        langeKlaenge(dir);
        const bool ausgabe = KLANG::AusgabeVorhanden();
        const int dauer = DATEI::WavDauerMs(dir.filePath("SOUND/fanfare.wav"));
        QCOMPARE(dauer, kLangMs);
        for (const QString& name : {QStringLiteral("fanfare"), QStringLiteral("dubb.wav"), QStringLiteral("falscherWeg")}) {
            QElapsedTimer uhr;
            uhr.start();
            const int runden = schleifenrunden([&name] { DATEI::Klang(name); });
            const qint64 ms = uhr.elapsed();
            const QString was = QStringLiteral("%1: %2 ms, %3 rounds").arg(name).arg(ms).arg(runden);
            if (ausgabe) {
                QVERIFY2(ms <= KLANG::WartezeitMs(dauer) + kSpielraumMs, qPrintable(was));
            } else {
                QVERIFY2(runden == 0, qPrintable(was));
                QVERIFY2(ms < kSpielraumMs, qPrintable(was));
            }
        }
        // A listed sound whose file is missing gives a beep, no wait and no error.
        QVERIFY(!QFileInfo::exists(dir.filePath("SOUND/ok.wav")));
        QCOMPARE(schleifenrunden([] { DATEI::Klang(QStringLiteral("ok")); }), 0);
    }

    // Without the sound module, or with a damaged one, a sound is the system's beep: no
    // wait, no notice (sounds come with every notice), and the next sound tries again.
    void klangOhneModul_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray("kein Programmteil");
    }
    void klangOhneModul()
    {
        QFETCH(QByteArray, inhalt);
        QTemporaryDir dir;
        langeKlaenge(dir);
        QTemporaryDir module;
        const QString name = QDir(QStringLiteral(PW_PROGRAM_DIR "/module"))
                                 .entryList({QStringLiteral("*") + MODUL::kKlangspieler + QStringLiteral("*")})
                                 .value(0);
        QVERIFY(!name.isEmpty());
        if (!inhalt.isEmpty()) {
            QFile f(module.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
        MODUL::setzeOrdnerFuerTests(module.path());
        MODUL::Ladefehler fehler;
        QVERIFY(!MODUL::laden(MODUL::kKlangspieler, &fehler));
        QCOMPARE(fehler.datei, module.filePath(name));   // the file as it lies in the folder
        QVERIFY(!fehler.grund.isEmpty());
        QVERIFY(!KLANG::AusgabeVorhanden());
        QElapsedTimer uhr;
        uhr.start();
        const int runden = schleifenrunden([] {
            DATEI::Klang(QStringLiteral("fanfare"));
            DATEI::Klang(QStringLiteral("dubb"));
        });
        QCOMPARE(runden, 0);
        QVERIFY2(uhr.elapsed() < kSpielraumMs, qPrintable(QString::number(uhr.elapsed())));

        // The module in its place again: it loads, once.
        MODUL::setzeOrdnerFuerTests({});
        QObject* spieler = MODUL::laden(MODUL::kKlangspieler);
        QVERIFY(spieler);
        QCOMPARE(MODUL::laden(MODUL::kKlangspieler), spieler);
        QVERIFY(MODUL::holen<MODUL::Klangspieler>(MODUL::kKlangspieler));
    }

    void klangImTestbetriebZeichnetAuf()
    {
        KLANG::testbetrieb(true);
        for (const char* n : {"dubb", "clack.wav", "Dubb", "Hilfe", "trompete"}) DATEI::Klang(QString::fromLatin1(n));
        QCOMPARE(KLANG::aufrufe(), (QStringList{"dubb", "clack.wav", "Dubb", "Hilfe", "trompete"}));
        QCOMPARE(KLANG::gespielt(), (QStringList{"dubb.wav", "clack.wav", "trompete.wav"}));
    }

    void rahmenAusDenBildschirmmetriken()
    {
        BILDSCHIRM::Metriken m;
        m.breitePx = 1024;
        m.hoehePx = 768;
        m.twipsProPixelX = m.twipsProPixelY = 12;
        m.rahmenPx = m.rahmenYPx = 4;
        m.titelPx = 18;
        BILDSCHIRM::setzeFuerTests(m);
        QCOMPARE(BILDSCHIRM::RahmenBerechnen(PW::Rahmenart::RahmenUndTitel), 0);
        QCOMPARE(PW::shell().RahmenBreite, 96);
        QCOMPARE(PW::shell().RahmenHoehe, 312);
        QCOMPARE(BILDSCHIRM::RahmenBerechnen(PW::Rahmenart::NurTitel), 0);
        QCOMPARE(PW::shell().RahmenHoehe, 216);
        QCOMPARE(BILDSCHIRM::breiteTwips(), 12288);
    }

    void sanduhrIstEinSchalterKeinStapel()
    {
        QVERIFY(!ZEIGER::istSanduhr());
        ZEIGER::Sanduhr();
        ZEIGER::Sanduhr();
        QVERIFY(ZEIGER::istSanduhr());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ZEIGER::Normal();
        QVERIFY(!ZEIGER::istSanduhr());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void textMarkierenUeberstehtDenMausklick()
    {
        QWidget fenster;
        auto* feld = new QLineEdit(QStringLiteral("Frage eins"), &fenster);
        auto* leer = new QLineEdit(&fenster);
        leer->move(0, 40);
        for (QLineEdit* e : {feld, leer}) {
            e->installEventFilter(this);
            m_felder.append(e);
        }
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE(feld->selectedText(), QStringLiteral("Frage eins"));
        QTest::mouseClick(leer, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(leer->hasFocus());
        QCOMPARE(leer->selectedText(), QString());
        QCOMPARE(leer->cursorPosition(), 0);
    }

    // A held spin button repeats its step until the button is let go. A release the control
    // never sees (over another window) and a modal window opened from elsewhere end the
    // repeat too; a button still held keeps it going.
    void spinWiederholungEndet_data()
    {
        QTest::addColumn<QString>("dann");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("noch gehalten") << "nichts" << true;
        QTest::newRow("ueber anderem Fenster losgelassen") << "losgelassen" << false;
        QTest::newRow("modales Fenster von anderswo") << "modal" << false;
    }
    void spinWiederholungEndet()
    {
        QFETCH(QString, dann);
        QFETCH(bool, weiter);
        GehaltenerSpin halter;
        QVERIFY(QTest::qWaitForWindowExposed(&halter.fenster));
        SpinButton* spin = halter.spin;
        int schritte = 0;
        connect(spin, &SpinButton::spinUp, this, [&schritte] { ++schritte; });
        QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(8, 2));
        QTRY_VERIFY(schritte >= 3);

        QDialog anderes;
        if (dann == QLatin1String("losgelassen")) SpinButton::setzeTasteFuerTests(false);
        if (dann == QLatin1String("modal")) {
            anderes.setModal(true);
            anderes.show();
        }
        const int bis = schritte;
        if (weiter) {
            QTRY_VERIFY(schritte >= bis + 2);
        } else {
            TESTHILFEN::timerRunden(spin->delay(), 6);
            QCOMPARE(schritte, bis);
        }

        // The repeat has ended, not paused: it does not come back with the button or the focus.
        anderes.close();
        SpinButton::setzeTasteFuerTests(true);
        if (!weiter) {
            TESTHILFEN::timerRunden(spin->delay(), 6);
            QCOMPARE(schritte, bis);
        }
        QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(8, 2));
    }

    // A click held a moment, as people click, steps once: the repeat waits for its first delay,
    // five times its own, and then steps at its own pace. The times are taken from before the
    // press, so a loaded machine can make a step come later, never sooner (the toolkit's
    // timers come at most a twentieth early).
    void spinErsteVerzoegerung()
    {
        GehaltenerSpin halter;
        QVERIFY(QTest::qWaitForWindowExposed(&halter.fenster));
        SpinButton* spin = halter.spin;
        const qint64 takt = spin->delay();
        QList<qint64> schritte;   // ms from before the press
        QElapsedTimer uhr;
        connect(spin, &SpinButton::spinDown, this, [&] { schritte << uhr.elapsed(); });
        // The shortest time between two repeated steps so far.
        const auto kuerzester = [&schritte] {
            qint64 k = std::numeric_limits<qint64>::max();
            for (qsizetype i = 2; i < schritte.size(); ++i) k = std::min(k, schritte[i] - schritte[i - 1]);
            return k;
        };
        uhr.start();
        QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(8, 27));
        QCOMPARE(schritte.size(), 1);
        // However slowly the machine runs, some of the repeats come at their own pace.
        QTRY_VERIFY_WITH_TIMEOUT(kuerzester() < 3 * takt, 30000);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(8, 27));
        QVERIFY2(schritte[1] >= 5 * takt * 9 / 10, qPrintable(QStringLiteral("erste Wiederholung nach %1 ms").arg(schritte[1])));
        QVERIFY2(kuerzester() >= takt * 9 / 10, qPrintable(QStringLiteral("Wiederholung nach %1 ms").arg(kuerzester())));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn && m_felder.contains(o)) PFIFFW::TextMarkieren(static_cast<QWidget*>(o));
        return false;
    }

private:
    QList<QObject*> m_felder;
};

QTEST_MAIN(TestPlattform)
#include "tst_plattform.moc"
