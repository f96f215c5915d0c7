// What may stand in place of the program's files. A FIFO, a link to a device, a folder or a
// link that leads round in a circle: every reader refuses it at once, without waiting on it
// and without reading on for ever, and says which file it is where it speaks at all; every
// writer refuses it and changes nothing, a folder told by the system's cause for writing there,
// the rest with the readers' words. A file a text editor saved as UTF-8:
// every text reader reads it as UTF-8, a character that Windows-1252 lacks as "?". A file that
// ends in an old DOS editor's end-of-file mark: every text reader reads it whole, without the mark.
#include "testhilfen.h"
#include "core/cp1252.h"
#include "core/dateizugriff.h"
#include "core/einstellungsdatei.h"
#include "core/klangliste.h"
#include "core/formulardatei.h"
#include "core/fragenbank.h"
#include "core/zustand.h"
#include "files/formularablage.h"
#include "files/formulardatei.h"
#include "files/fragenbank.h"
#include "files/fragendatei.h"
#include "files/wfthemen.h"
#include "shell/dialogschicht.h"
#include <QTemporaryDir>
#include <QtTest>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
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
        else if (art == QLatin1String("Schleife")) {
            // X -> X~ -> X
            const QByteArray name = QFile::encodeName(QFileInfo(pfad).fileName());
            QCOMPARE(::symlink((name + '~').constData(), QFile::encodeName(pfad).constData()), 0);
            QCOMPARE(::symlink(name.constData(), QFile::encodeName(pfad + u'~').constData()), 0);
        } else QVERIFY(QDir().mkpath(pfad));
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
        QTest::newRow("link that loops") << QStringLiteral("Schleife");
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

    // Each writer, with backups on (the backup copy is where a save begins): the form file,
    // a form file whose backup name is taken by such a thing, the settings file and a question
    // file. The save fails (the form and the text stay marked changed), nothing anywhere is
    // changed, and the message says why: a folder in the file's place as the system has it, a
    // backup that could not be made by its name, anything else naming the file. (Device
    // nodes: the write routine's own test.)
    void schreiberVerweigern_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("ordner");   // told as the system's cause, not by the file's name
        QTest::newRow("FIFO") << QStringLiteral("FIFO") << false;
        QTest::newRow("folder") << QStringLiteral("Ordner") << true;
        QTest::newRow("link that loops") << QStringLiteral("Schleife") << false;
    }
    void schreiberVerweigern()
    {
        QFETCH(QString, art);
        QFETCH(bool, ordner);
        QTemporaryDir dir;
        const QString prog = dir.path();
        PW::shell().ProgrammPfad = prog;
        PW::einst().SpeichernMitBackUp = 1;
        const QString formular = prog + QStringLiteral("/PFIFF/X.PWK");
        const QString mitSicherung = prog + QStringLiteral("/PFIFF/Y.PWK");
        const QString sicherung = prog + QStringLiteral("/PFIFF/Y.BAK");
        const QString ini = prog + QStringLiteral("/CONFIG/Pfiffwerk.INI");
        const QString fragen = prog + QStringLiteral("/FRAGEN.TXT");
        for (const QString& p : {formular, sicherung, ini, fragen}) anlegen(art, p);
        TESTHILFEN::schreibe(mitSicherung, "alt");
        const QStringList vorher = TESTHILFEN::bestand(prog);
        const QString imOrdner = QStringLiteral(" 75 : Fehler beim Zugriff auf Pfad/Datei");
        const auto gemeldet = [&](const char* ort, const QString& p, bool backUp = false) {
            QString text = QLatin1String(ort) + QStringLiteral(" :\r\n");
            if (!ordner) return text + FEHLER::KeineTextdateiText(nativ(p));
            return text + imOrdner + QStringLiteral("\r\n")
                 + (backUp ? FEHLER::BackUpNichtAngelegtText(nativ(p)) : FEHLER::NichtGespeichertText(nativ(p)));
        };

        PW::form().FormularTyp = QStringLiteral("PW");
        PW::shell().FormularGeaendert = 1;
        for (const auto& [ziel, genannt] : {std::pair{formular, formular}, std::pair{mitSicherung, sicherung}}) {
            DIALOG::leeren();
            DIALOG::antworte(OK);
            QVERIFY(!DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, ziel));
            QCOMPARE(DIALOG::gezeigt().size(), 1);
            QCOMPARE(DIALOG::zuletzt().text, gemeldet("DATEI : Speichern_Formular", genannt, ziel == mitSicherung));
        }
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QVERIFY(PW::datei().FormularDatei.isEmpty());

        const FEHLER::Fehler f = DATEI::Speichern_Ini(ini);
        QCOMPARE(f.nummer, ordner ? int(FEHLER::PfadZugriff) : int(FEHLER::KeineTextdatei));
        QCOMPARE(f.text, ordner ? FEHLER::Beschreibung(FEHLER::PfadZugriff) : FEHLER::KeineTextdateiText(nativ(ini)));

        DIALOG::leeren();
        PW::datei().NotizDatei = fragen;
        PW::shell().NotizGeaendert = 1;
        DIALOG::antworte(OK);
        QVERIFY(!DATEI::SpeichernUnter_Fragen());
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().text, gemeldet("DATEI : SpeichernUnter_Fragen", fragen));
        QCOMPARE(PW::shell().NotizGeaendert, 1);

        QCOMPARE(TESTHILFEN::bestand(prog), vorher);
    }

    // Every text file kind as a text editor may have left it: as UTF-8, with or without a
    // byte-order mark, or in Windows-1252 with the end-of-file mark (Ctrl+Z) that old DOS
    // editors put after the last line end or right after the last value. The mark is no
    // part of the text: the last value is read as it stands, and nothing after it becomes
    // an item or a line of its own.
    void textJederDateiart_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("bom");
        QTest::addColumn<QString>("endemarke");   // "", "nach Zeilenende", "am Wert"
        QTest::newRow("UTF-8 without byte-order mark") << true << false << QString();
        QTest::newRow("UTF-8 with byte-order mark") << true << true << QString();
        QTest::newRow("Windows-1252, Ctrl+Z after the last line end") << false << false << QStringLiteral("nach Zeilenende");
        QTest::newRow("Windows-1252, Ctrl+Z right after the last value") << false << false << QStringLiteral("am Wert");
        QTest::newRow("UTF-8 with byte-order mark, Ctrl+Z right after the last value")
            << true << true << QStringLiteral("am Wert");
    }
    void textJederDateiart()
    {
        QFETCH(bool, utf8);
        QFETCH(bool, bom);
        QFETCH(QString, endemarke);
        const auto datei = [=](const QString& s) {
            QByteArray b = (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + (utf8 ? s.toUtf8() : CP1252::kodieren(s));
            if (endemarke == QLatin1String("am Wert") && b.endsWith("\r\n")) b.chop(2);
            return endemarke.isEmpty() ? b : b + '\x1a';
        };
        const auto leereEintraege = [](int n) { return QStringLiteral("\"\"\r\n").repeated(n); };
        QTemporaryDir dir;
        const QString prog = dir.path();
        PW::shell().ProgrammPfad = prog;
        QVERIFY(QDir(prog).mkpath(QStringLiteral("WISSEN/NATUR")));
        QVERIFY(QDir(prog).mkpath(QStringLiteral("WISSEN/WF")));

        // A form file: the emoji a "?" in the tables at once; saved, it is the Windows-1252
        // file again, with that "?", and with every value up to the last.
        const QByteArray runde = TESTHILFEN::fixture("RUNDE07.PWK");
        const QString formular = prog + QStringLiteral("/RUNDE.PWK");
        TESTHILFEN::schreibe(formular, datei(CP1252::dekodieren(runde).replace(QStringLiteral("\"Knoten\""),
                                                                              QStringLiteral("\"Kn😀ten\""))));
        QCOMPARE(DATEI::Laden_Formulardatei(formular), DATEI::Geladen);
        QVERIFY(std::find(PW::form().PWWissen.begin(), PW::form().PWWissen.end(), QStringLiteral("Kn?ten"))
                != PW::form().PWWissen.end());
        DIALOG::antworte(OK);
        const QString gespeichert = prog + QStringLiteral("/GESPEICHERT.PWK");
        QVERIFY(DATEI::Speichern_Formular(FORMULARDATEI::ArtPW, gespeichert));
        QCOMPARE(TESTHILFEN::inhalt(gespeichert), QByteArray(runde).replace("\"Knoten\"", "\"Kn?ten\""));
        // A test form, whose last value is a bare number (the quiz form closed before).
        PW::form().FormularTyp.clear();
        const QString test = prog + QStringLiteral("/TEST.PWK");
        TESTHILFEN::schreibe(test, datei(CP1252::dekodieren(TESTHILFEN::fixture("TEST01.PWK"))));
        QCOMPARE(DATEI::Laden_Formulardatei(test), DATEI::Geladen);

        // The settings file: every value as from its Windows-1252 form, written back as that.
        const QString ini = prog + QStringLiteral("/Pfiffwerk.INI");
        TESTHILFEN::schreibe(ini, datei(CP1252::dekodieren(TESTHILFEN::fixture("Pfiffwerk.INI"))));
        QVERIFY(!DATEI::Laden_Ini(ini));
        QVERIFY(!DATEI::Speichern_Ini(prog + QStringLiteral("/NEU.INI")));
        QCOMPARE(TESTHILFEN::inhalt(prog + QStringLiteral("/NEU.INI")), TESTHILFEN::fixture("Pfiffwerk.INI"));

        // The question bank: area list, index file, sub-topic file and the handbook topics.
        TESTHILFEN::schreibe(prog + QStringLiteral("/WISSEN/WISSEN.TXT"),
                             datei(QStringLiteral("Gebiete\r\nMärchen 漢\r\n") + QStringLiteral("Gebiet\r\n").repeated(19)));
        DATEI::Laden_Wissen();
        QCOMPARE(PW::datei().Wissensliste[1], QStringLiteral("Märchen ?"));
        QCOMPARE(PW::datei().Wissensliste[20], QStringLiteral("Gebiet"));
        TESTHILFEN::schreibe(prog + QStringLiteral("/WISSEN/NATUR/W_NATUR.TXT"),
                             datei(QStringLiteral("\"Überschrift\"\r\n\"Himmel\"\r\n\"Vögel\"\r\n") + leereEintraege(17)
                                   + QStringLiteral("\"Wasser\"\r\n")));
        DATEI::Laden_Unterthemen(QStringLiteral("Natur"));
        QCOMPARE(PW::datei().Unterthemenliste[2], QStringLiteral("Vögel"));
        QCOMPARE(PW::datei().Unterthemenliste[20], QStringLiteral("Wasser"));
        TESTHILFEN::schreibe(prog + QStringLiteral("/WISSEN/NATUR/NA_HIMM.TXT"),
                             datei(QStringLiteral("Himmel\r\n1\r\nWelcher Stern steht im Süden? 漢\r\nSirius\r\n2\r\n")));
        FRAGENBANK::Fragenlisten z;
        QVERIFY(DATEI::Laden_Unterthema(QStringLiteral("Natur"), QStringLiteral("Himmel"), z));
        QCOMPARE(z.Frage, QStringList{QStringLiteral("Welcher Stern steht im Süden? ?")});
        QCOMPARE(z.Antwort, QStringList{QStringLiteral("Sirius")});
        QCOMPARE(z.Punkte, QStringList{QStringLiteral("2")});
        QCOMPARE(z.Nr, QStringList{QStringLiteral("1")});
        TESTHILFEN::schreibe(prog + QStringLiteral("/WISSEN/WF/W_WF.TXT"),
                             datei(QStringLiteral("\"Themen\"\r\n\"Knüpfen\"\r\n") + leereEintraege(18)
                                   + QStringLiteral("\"Werkzeugkunde\"\r\n")));
        DATEI::Laden_WFThemen();
        QCOMPARE(PW::datei().Unterthemenliste[1], QStringLiteral("Knüpfen"));
        QCOMPARE(PW::datei().Unterthemenliste[20], QStringLiteral("Werkzeugkunde"));

        // A question file.
        const QString fragen = prog + QStringLiteral("/FRAGEN.TXT");
        TESTHILFEN::schreibe(fragen, datei(QStringLiteral("Fragen für März\r\nWer trägt 漢?\r\nZweite Zeile")));
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, fragen);
        DATEI::Oeffnen_Fragen();
        QCOMPARE(PW::datei().Laufname, QStringLiteral("Fragen für März"));
        QCOMPARE(PW::datei().Notiztext, QStringLiteral("Wer trägt ??\r\nZweite Zeile"));

        // Nothing of it was a damaged file or no text: the only windows are the file dialog
        // and the saved notice.
        QCOMPARE(DIALOG::gezeigt().size(), 2);
    }
};

QTEST_MAIN(TestDateiarten)
#include "tst_dateiarten.moc"
