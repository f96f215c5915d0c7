// What may stand in place of the program's files. A FIFO, a link to a device or a folder:
// every reader refuses it at once, without waiting on it and without reading on for ever,
// and says which file it is where it speaks at all.
#include "testhilfen.h"
#include "core/dateizugriff.h"
#include "core/einstellungsdatei.h"
#include "core/klangliste.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/formulardatei.h"
#include "files/fragenbank.h"
#include "files/fragendatei.h"
#include "shell/dialogschicht.h"
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <sys/stat.h>

using enum PW::Antwortcode;

namespace {

// Ends the test run when the guarded code has not returned after a few seconds: a reader
// that waits for a FIFO's writer or reads a device without end would otherwise hang it.
class Waechter {
public:
    explicit Waechter(const char* was) : m_was(was)
    {
        m_faden = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (!m_fertig_cv.wait_for(lock, std::chrono::seconds(5), [this] { return m_fertig; }))
                qFatal("%s hangs", m_was);
        });
    }
    ~Waechter()
    {
        {
            std::lock_guard lock(m_mutex);
            m_fertig = true;
        }
        m_fertig_cv.notify_one();
        m_faden.join();
    }

private:
    const char* m_was;
    std::mutex m_mutex;
    std::condition_variable m_fertig_cv;
    bool m_fertig = false;
    std::thread m_faden;
};

QString nativ(const QString& p) { return QDir::toNativeSeparators(p); }

} // namespace

class TestDateiarten : public QObject {
    Q_OBJECT

    // Puts a thing of the kind `art` at `pfad`.
    static void anlegen(const QString& art, const QString& pfad)
    {
        QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
        if (art == QLatin1String("FIFO")) QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        else if (art == QLatin1String("Geraet")) QVERIFY(QFile::link(QStringLiteral("/dev/zero"), pfad));
        else QVERIFY(QDir().mkpath(pfad));
    }

private slots:
    void initTestCase() { DIALOG::testbetrieb(true); }
    void init()
    {
        PW::resetAll();
        DIALOG::leeren();
    }
    void cleanup() { QCOMPARE(DIALOG::offeneAntworten(), 0); }

    void keineRegulaereDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("FIFO") << QStringLiteral("FIFO");
        QTest::newRow("link to /dev/zero") << QStringLiteral("Geraet");
        QTest::newRow("folder") << QStringLiteral("Ordner");
    }
    void keineRegulaereDatei()
    {
        QFETCH(QString, art);
        QTemporaryDir dir;
        const QString prog = dir.path();
        PW::shell().ProgrammPfad = prog;
        const QString formular = prog + QStringLiteral("/PFIFF/X.PWK");
        const QString ini = prog + QStringLiteral("/CONFIG/Pfiffwerk.INI");
        const QString liste = prog + QStringLiteral("/WISSEN/WISSEN.TXT");
        const QString fragen = prog + QStringLiteral("/FRAGEN.TXT");
        const QString klang = prog + QStringLiteral("/SOUND/ok.wav");
        for (const QString& p : {formular, ini, liste, fragen, klang}) anlegen(art, p);
        const auto keineDatei = [](const QString& p) { return FEHLER::KeineTextdateiText(nativ(p)); };

        // A form file: refused with the message that names it; the open form stays.
        PW::form().FormularTyp = QStringLiteral("PW");
        PW::form().FragenGesamt = 12;
        PW::form().AnzahlWissen = 4;
        PW::form().FragenProWissen = 3;
        DIALOG::antworte(OK);
        {
            Waechter w("form file reader");
            QCOMPARE(DATEI::Laden_Formulardatei(formular), DATEI::LadenFehlgeschlagen);
        }
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Laden_Formulardatei :\r\n") + keineDatei(formular));
        QVERIFY(PW::datei().FormularDatei.isEmpty());

        // Its preview: the same message, and the counts in effect stay.
        DIALOG::leeren();
        DIALOG::antworte(OK);
        DATEIAUSWAHL::Vorschau v;
        {
            Waechter w("preview");
            v = DATEI::Oeffnen_Vorschau(formular);
        }
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Oeffnen_Vorschau :\r\n") + keineDatei(formular));
        QCOMPARE(v.gesamt, 12);
        QCOMPARE(v.wissen, 4);
        QCOMPARE(v.proWissen, 3);

        // The settings file: refused without a word; every setting keeps its value.
        DIALOG::leeren();
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        FEHLER::Fehler f;
        {
            Waechter w("settings file reader");
            f = DATEI::Laden_Ini(ini);
        }
        QCOMPARE(f.nummer, int(FEHLER::KeineTextdatei));
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(PW::einst().Papierformat, QStringLiteral("A4 quer"));

        // A list of the question bank: its notice names the file.
        DIALOG::antworte(OK);
        {
            Waechter w("area list reader");
            DATEI::Laden_Wissen();
        }
        QCOMPARE(DIALOG::zuletzt().text, keineDatei(liste));

        // A question file: reported by name; the editor's text and title stay.
        DIALOG::leeren();
        PW::datei().Notiztext = QStringLiteral("ungespeichert");
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, fragen);
        DIALOG::antworte(OK);
        {
            Waechter w("question file reader");
            DATEI::Oeffnen_Fragen();
        }
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Oeffnen_Fragen :\r\n") + keineDatei(fragen));
        QCOMPARE(PW::datei().Notiztext, QStringLiteral("ungespeichert"));

        // A backup copy of it is not made, and no target is left behind.
        const QString ziel = prog + QStringLiteral("/KOPIE.BAK");
        {
            Waechter w("copy");
            QCOMPARE(DATEI::Kopieren(formular, ziel).nummer, int(FEHLER::KeineTextdatei));
        }
        QVERIFY(!QFileInfo::exists(ziel));

        // A sound: no length.
        {
            Waechter w("sound header reader");
            QCOMPARE(DATEI::WavDauerMs(klang), -1);
        }
    }
};

QTEST_MAIN(TestDateiarten)
#include "tst_dateiarten.moc"
