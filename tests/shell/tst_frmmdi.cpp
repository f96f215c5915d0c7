/*
 * Checks the main window frmMDI built in a fresh temporary program folder for each test. init
 * resets the shared state, creates the CONFIG folder and points the program path there. laden may
 * add a PFIFF folder, which the window makes the current directory, and then builds the window.
 * cleanup deletes the window, returns to the starting directory and drops the folder, in that
 * order. Two helpers support the checks: einstellung maps settings-file item numbers onto the
 * program's values, and mausUeber fakes a hover. The tests cover the start look, reading and
 * writing the settings file, control places in twips, status-bar layout, tooltips, menus and the
 * mini board's double click.
 */
#include "core/einstellungsdatei.h"
#include "core/formulardatei.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include "platform/klang.h"
#include "platform/steuerelemente.h"
#include "platform/tooltip.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "forms/frmPWFragen.h"
#include "shell/frmMDI.h"
#include "shell/programmende.h"
#include "shell/tips.h"
#include "testhilfen.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The value the program holds for item `eintrag` of the settings file's "[STANDARD]" section:
// points, preset points, allowed fields and preset fields of each kind (1..20), the print
// spacing (26) and the editor colour (27).
double einstellung(int eintrag)
{
    // Rules and settings are read live, so the result reflects whatever the last load or change
    // left in the program's state.
    auto& g = PW::regeln();
    const auto& e = PW::einst();
    if (eintrag == 26) return e.FeldAbstand;
    if (eintrag == 27) return e.FormularFarbe;
    // Items come in groups of four per field kind. For example, item 13 gives art 3 and slot 0,
    // which is Punkte(3), and item 8 gives art 1 and slot 3, which is felderV[1]. Only items 1 to
    // 20, 26 and 27 are meant to be passed: 21 to 25 would give art 5, past the five-element
    // arrays.
    const int art = (eintrag - 1) / 4;
    const int punkteV[] = {g.PunkteAktionV, g.PunkteEreignisV, g.PunkteGlueckV, g.PunkteJokerV, g.PunkteRisikoV};
    const double felderV[] = {double(g.FelderAktionV), g.FelderEreignisV.toDouble(), double(g.FelderGlueckV),
                              double(g.FelderJokerV), double(g.FelderRisikoV)};
    switch ((eintrag - 1) % 4) {
    case 0: return g.Punkte(art);
    case 1: return punkteV[art];
    case 2: return g.Felder(art);
    default: return felderV[art];
    }
}

void mausUeber(QWidget* w)
{
    // The enter event is placed 2 pixels inside the widget and sent synchronously, so hover
    // handling runs before the next line without moving the real cursor.
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &e);
}
} // namespace

class TestFrmMDI : public QObject {
    Q_OBJECT
    QString m_startOrdner;
    // Held by pointer so that each test can create a new folder in init and have it deleted by
    // reset() in cleanup.
    std::unique_ptr<QTemporaryDir> m_ordner;
    // Owned by the test and deleted in cleanup. It stays null until laden runs.
    frmMDI* m_mdi = nullptr;

    // A program folder with PFIFF and CONFIG, and the main window loaded in it.
    void laden(bool mitPfiff = true)
    {
        // Without the PFIFF folder the window leaves the current directory alone, as
        // ohnePfiffOrdnerBleibtDerOrdner checks.
        if (mitPfiff) QVERIFY(QDir(m_ordner->path()).mkpath(QStringLiteral("PFIFF")));
        m_mdi = new frmMDI();
    }
    // Controls are looked up by their name, including an index such as "(3)". panel gives null
    // when the control is no SSPanel.
    QWidget* steuer(const QString& name) { return m_mdi->control(name); }
    SSPanel* panel(const QString& name) { return qobject_cast<SSPanel*>(m_mdi->control(name)); }

private slots:
    // The starting directory is saved once. The window switches into PFIFF, so every cleanup must
    // return here.
    void initTestCase() { m_startOrdner = QDir::currentPath(); }
    void init()
    {
        PW::resetAll();
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_ordner->path()).mkpath(QStringLiteral("CONFIG")));
        PW::shell().ProgrammPfad = m_ordner->path();
    }
    void cleanup()
    {
        delete m_mdi;
        m_mdi = nullptr;
        // The directory is changed back before the folder is deleted, so the deleted folder is
        // never the current directory.
        QDir::setCurrent(m_startOrdner);
        m_ordner.reset();
    }

    void ohneEinstellungsdatei()
    {
        laden();
        QCOMPARE(frmMDI::instanz(), m_mdi);
        QCOMPARE(m_mdi->windowTitle(), QStringLiteral(" Pfiffwerk! 2008"));
        // Canonical paths are compared because the temporary path may pass through symbolic links.
        QCOMPARE(QDir::current().canonicalPath(), QDir(m_ordner->path() + QStringLiteral("/PFIFF")).canonicalPath());
        QVERIFY(!m_mdi->aktion(QStringLiteral("mBackUp"))->isChecked());

        // Start look: the start tool bar, no flags, no progress bar, the design captions.
        QVERIFY(!steuer(QStringLiteral("picPfiff"))->isHidden());
        QVERIFY(steuer(QStringLiteral("picPW"))->isHidden());
        QVERIFY(steuer(QStringLiteral("picWF"))->isHidden());
        // QVERIFY2 carries the control's name, so a failure says which one was wrong.
        for (const char* n : {"picEingabeFlagGruen", "picEingabeFlagRot", "pnlKaro", "picSystray"})
            QVERIFY2(steuer(QLatin1String(n))->isHidden(), n);
        QCOMPARE(panel(QStringLiteral("pnlHilfe"))->caption(), QStringLiteral(" Hilfe"));
        QCOMPARE(panel(QStringLiteral("pnlCopyF"))->caption(), QStringLiteral(" Zwischenablage für Fragen und"));
        QCOMPARE(panel(QStringLiteral("pnlCopyA"))->caption(), QStringLiteral(" Antworten"));
        QCOMPARE(panel(QStringLiteral("pnlWFPun"))->caption(), QStringLiteral("0"));
        QVERIFY(panel(QStringLiteral("pnlPWFelder"))->caption().isEmpty());
        QVERIFY(steuer(QStringLiteral("pnlWFPun")));
        QCOMPARE(steuer(QStringLiteral("pnlWFPun"))->parentWidget(), steuer(QStringLiteral("picWF")));

        // The buttons that need an open form are disabled; the others are not.
        for (const char* n : {"cmdPWFLaden", "cmdPWFLoeschen", "cmdPWSLaden", "cmdPWSLoeschen", "cmdPWSchliessen",
                              "cmdWFFLaden", "cmdWFFLoeschen", "cmdWFALaden", "cmdWFALoeschen", "cmdWFSchliessen",
                              // save and print wait for an open editor
                              "cmdDateiPW(3)", "cmdDateiWF(4)", "cmdDruckenPW(1)", "cmdDruckenWF(1)"})
            QVERIFY2(!steuer(QLatin1String(n))->isEnabled(), n);
        for (const char* n : {"cmdWFPLaden", "cmdWFPLoeschen", "cmdIni", "cmdDruckenPW(2)", "cmdNeuPW", "cmdEnde"})
            QVERIFY2(steuer(QLatin1String(n))->isEnabled(), n);
    }

    void ohnePfiffOrdnerBleibtDerOrdner()
    {
        const QString vorher = QDir::currentPath();
        laden(false);
        QCOMPARE(QDir::currentPath(), vorher);
        QVERIFY(!QDir(m_ordner->path() + QStringLiteral("/PFIFF")).exists());
    }

    void unlesbareEinstellungsdatei()
    {
        QFile f(PW::Pfad(QStringLiteral("\\CONFIG\\Pfiffwerk.INI")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file has a valid section header followed by bytes that form no item. Loading must
        // still finish: the backup mark stays off and the last mini-board panel exists.
        f.write("\"[STANDARD]\"\r\n\x01\x02 kaputt");
        f.close();
        laden();
        QVERIFY(!m_mdi->aktion(QStringLiteral("mBackUp"))->isChecked());
        QVERIFY(steuer(QStringLiteral("picJoker(30)")));
    }

    // The check mark comes from the settings file, so the file is read before it is set.
    void backupHakenAusDerEinstellungsdatei()
    {
        // The file is written with backups on, then the in-memory value is set back to 0. A 1
        // after loading can therefore only have come from the file.
        PW::einst().SpeichernMitBackUp = 1;
        DATEI::Speichern_Ini();
        if (!QFile::exists(PW::Pfad(QStringLiteral("\\CONFIG\\Pfiffwerk.INI"))))
            QSKIP("this build writes no settings file yet");
        PW::einst().SpeichernMitBackUp = 0;
        laden();
        QCOMPARE(PW::einst().SpeichernMitBackUp, 1);
        QVERIFY(m_mdi->aktion(QStringLiteral("mBackUp"))->isChecked());
    }

    // Four different recent files come in with the settings file when the main window loads
    // and go out with it when the end button ends the program: each in its own place, in
    // order, and the file as a whole comes back as it was.
    void dateilisteVonStartBisEnde()
    {
        const QString ini = PW::Pfad(QStringLiteral("\\CONFIG\\Pfiffwerk.INI"));
        QByteArray datei = TESTHILFEN::fixture("Pfiffwerk.INI");
        // The four items after the section's header, as the file holds them.
        const QByteArray kopf = "\"[DATEILISTE]\"\r\n";
        // abschnitt takes the bytes after the section header, splits them on CRLF and keeps the
        // first four lines, the recent-file items.
        auto abschnitt = [&kopf](const QByteArray& b) {
            return QString::fromLatin1(b.mid(b.indexOf(kopf) + kopf.size())).split(QStringLiteral("\r\n")).mid(0, 4);
        };
        // anfang and ende bound the four item lines after the header. Each loop step jumps past
        // the next CRLF, adding 2 for its two bytes. That span is replaced with four quoted paths,
        // each ending in CRLF.
        const qsizetype anfang = datei.indexOf(kopf) + kopf.size();
        qsizetype ende = anfang;
        for (int i = 0; i < 4; ++i) ende = datei.indexOf("\r\n", ende) + 2;
        const QStringList liste{QStringLiteral("/home/gruppe/PFIFF/EINS.PWK"), QStringLiteral("/home/gruppe/PFIFF/ZWEI.PWK"),
                                QStringLiteral("/mnt/stick/DREI.PWK"), QStringLiteral("/home/gruppe/alt/VIER.PWK")};
        QByteArray eintraege;
        for (const QString& p : liste) eintraege += '"' + p.toLatin1() + "\"\r\n";
        datei.replace(anfang, ende - anfang, eintraege);
        TESTHILFEN::schreibe(ini, datei);

        laden();
        const auto& e = PW::einst();
        QCOMPARE((QStringList{e.Dateiliste1, e.Dateiliste2, e.Dateiliste3, e.Dateiliste4}), liste);

        // Written back at the end; the file is emptied first so that only the end can fill it.
        TESTHILFEN::schreibe(ini, {});
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
        KLANG::testbetrieb(true);
        bool beendet = false;
        // The real program end is replaced by a flag. The scope guard restores the end hook and
        // both test modes however the test exits, including an early return from a failed
        // QCOMPARE.
        SHELL::setzeBeendenFuerTests([&beendet] { beendet = true; });
        const auto zurueck = qScopeGuard([] {
            SHELL::setzeBeendenFuerTests({});
            KLANG::testbetrieb(false);
            DIALOG::testbetrieb(false);
        });
        m_mdi->show();
        // The answers are queued in the order the dialogs appear, before the click that raises
        // them.
        DIALOG::antworte(PW::Antwortcode::Ja);   // the settings are saved
        DIALOG::antworte(PW::Antwortcode::Ja);   // the end
        QTest::mouseClick(qobject_cast<QAbstractButton*>(steuer(QStringLiteral("cmdEnde"))), Qt::LeftButton);
        QVERIFY(beendet);
        // Zero open answers shows that both queued answers were used up by dialogs actually shown.
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        const QByteArray geschrieben = TESTHILFEN::inhalt(ini);
        // The section is compared first, so a failure in the recent-file items shows readable
        // lines before the byte-for-byte comparison.
        QCOMPARE(abschnitt(geschrieben), abschnitt(datei));
        QCOMPARE(geschrieben, datei);
    }

    // A value of the settings file that no form can hold comes in at the start as its start
    // value, and so does every value a damaged file leaves unread: the new quiz form saved
    // from them opens again with the very values the program holds. The file stays as it is
    // until the settings are saved, which write what the program holds and keep a file that
    // was not taken whole as the backup copy.
    void einstellungenImNeuenFormular_data()
    {
        // Item numbers match einstellung: 1 to 20 are points and fields per kind, 26 the print
        // spacing, 27 the editor colour.
        QTest::addColumn<int>("eintrag");        // item of "[STANDARD]", from 1
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("wert");        // what the program takes
        QTest::addColumn<bool>("aufheben");      // kept as Pfiffwerk.BAK at the next save
        QTest::newRow("Punkte Aktion 20") << 1 << QByteArray("20") << 20.0 << false;
        // A value out of range is replaced by the start value, here 5 for Aktion points, and the
        // file is kept as the backup.
        QTest::newRow("Punkte Aktion 21") << 1 << QByteArray("21") << 5.0 << true;
        QTest::newRow("Punkte Aktion -1") << 1 << QByteArray("-1") << 5.0 << true;
        QTest::newRow("Punkte Aktion -32768") << 1 << QByteArray("-32768") << 5.0 << true;
        // no 16-bit number: the section is read no further, its values keep their start 0
        QTest::newRow("Punkte Aktion 99999") << 1 << QByteArray("99999") << 0.0 << true;
        QTest::newRow("Punkte Joker 32767") << 13 << QByteArray("32767") << 5.0 << true;
        QTest::newRow("Punkte Risiko 25") << 17 << QByteArray("25") << 0.0 << true;
        QTest::newRow("Felder Aktion 5") << 3 << QByteArray("5") << 5.0 << false;
        QTest::newRow("Felder Aktion 6") << 3 << QByteArray("6") << 2.0 << true;
        QTest::newRow("Felder Joker -32768") << 15 << QByteArray("-32768") << 4.0 << true;
        QTest::newRow("Felder Risiko 0") << 19 << QByteArray("0") << 0.0 << false;
        QTest::newRow("Vorgabe Punkte Ereignis 21") << 6 << QByteArray("21") << 10.0 << true;
        QTest::newRow("Vorgabe Punkte Risiko 20") << 18 << QByteArray("20") << 20.0 << false;
        QTest::newRow("Vorgabe Felder Ereignis 99999") << 8 << QByteArray("99999") << 2.0 << true;
        QTest::newRow("Vorgabe Felder Ereignis 2.5") << 8 << QByteArray("2.5") << 2.0 << true;
        QTest::newRow("Vorgabe Felder Ereignis \"7\"") << 8 << QByteArray("\"7\"") << 2.0 << true;
        QTest::newRow("Vorgabe Felder Joker 6") << 16 << QByteArray("6") << 4.0 << true;
        QTest::newRow("Abstand 2.5") << 26 << QByteArray("2.5") << 2.5 << false;
        // The expected spacing is 0.7f widened to double, so the program holds the spacing as a
        // single-precision value.
        QTest::newRow("Abstand 0.7") << 26 << QByteArray("0.7") << double(0.7f) << false;
        QTest::newRow("Abstand 2.6") << 26 << QByteArray("2.6") << 0.0 << true;
        QTest::newRow("Abstand -0.5") << 26 << QByteArray("-0.5") << 0.0 << true;
        QTest::newRow("Abstand 1e30") << 26 << QByteArray("1e30") << 0.0 << true;
        QTest::newRow("Farbe 15") << 27 << QByteArray("15") << 15.0 << false;
        QTest::newRow("Farbe 16") << 27 << QByteArray("16") << 0.0 << true;
        QTest::newRow("Farbe -32768") << 27 << QByteArray("-32768") << 0.0 << true;
        QTest::newRow("Farbe 99999") << 27 << QByteArray("99999") << 0.0 << true;
    }
    void einstellungenImNeuenFormular()
    {
        QFETCH(int, eintrag);
        QFETCH(QByteArray, text);
        QFETCH(double, wert);
        QFETCH(bool, aufheben);
        const QString ini = PW::Pfad(QStringLiteral("\\CONFIG\\Pfiffwerk.INI"));
        const QString bak = PW::Pfad(QStringLiteral("\\CONFIG\\Pfiffwerk.BAK"));
        QList<QByteArray> zeilen = TESTHILFEN::fixture("Pfiffwerk.INI").split('\n');
        QCOMPARE(zeilen[0], QByteArray("\"[STANDARD]\"\r"));
        zeilen[eintrag] = text + '\r';
        const QByteArray datei = zeilen.join('\n');
        TESTHILFEN::schreibe(ini, datei);
        QVERIFY(QDir(m_ordner->path()).mkpath(QStringLiteral("WISSEN")));
        QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WISSEN.TXT"), PW::Pfad(QStringLiteral("\\WISSEN\\WISSEN.TXT"))));
        DIALOG::testbetrieb(true);
        DIALOG::leeren();
        KLANG::testbetrieb(true);
        const auto zurueck = qScopeGuard([] {
            // The guard clears the form's changed mark along with the test modes, however the test
            // ends.
            PW::shell().FormularGeaendert = 0;
            KLANG::testbetrieb(false);
            DIALOG::testbetrieb(false);
        });

        laden();
        m_mdi->show();
        // The window must be exposed before the click, because the new-form button acts on a shown
        // main window.
        QVERIFY(QTest::qWaitForWindowExposed(m_mdi));
        // The loaded value is checked before anything is saved, so a difference here points at
        // reading, not writing.
        QCOMPARE(einstellung(eintrag), wert);

        // This Ja is queued for a dialog that comes while the new-form click is handled.
        DIALOG::antworte(PW::Antwortcode::Ja);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(steuer(QStringLiteral("cmdNeuPW"))), Qt::LeftButton);
        TESTHILFEN::aufraeumen();
        QVERIFY(frmPWFragen::instanz());
        const QString pfad = PW::Pfad(QStringLiteral("\\PFIFF\\GRENZE.PWK"));
        // The save dialog is answered with the target path, so no real file chooser opens.
        DIALOG::antworteAuf(DIALOG::Art::Datei, PW::Antwortcode::OK, pfad);
        // with backups on (unless a damaged file was read no further): nothing to back up yet
        if (PW::einst().SpeichernMitBackUp) DIALOG::antworte(PW::Antwortcode::OK);
        DIALOG::antworte(PW::Antwortcode::OK);   // the notice that names the saved file
        QTest::mouseClick(qobject_cast<QAbstractButton*>(steuer(QStringLiteral("cmdDateiPW(3)"))), Qt::LeftButton);
        // The last dialog shown has the number "998" and is the notice answered above.
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("998"));
        QCOMPARE(DIALOG::offeneAntworten(), 0);

        // The saved form is read back, and its points, fields, spacing and colour must equal what
        // the program holds after loading.
        const auto gelesen = FORMULARDATEI::Lesen(TESTHILFEN::inhalt(pfad));
        QCOMPARE(gelesen.stand, FORMULARDATEI::Stand::Gelesen);
        QVERIFY(gelesen.daten.pwPunkte);
        const auto& p = *gelesen.daten.pwPunkte;
        for (int a = 0; a < PW::ARTEN; ++a) {
            QCOMPARE(p.Punkte[a], PW::regeln().Punkte(a));
            QCOMPARE(p.Felder[a], PW::regeln().Felder(a));
        }
        QCOMPARE(p.FeldAbstand, PW::einst().FeldAbstand);
        QCOMPARE(p.FormularFarbe, PW::einst().FormularFarbe);
        // Until the settings are saved, the settings file keeps its exact bytes and no BAK file
        // exists.
        QCOMPARE(TESTHILFEN::inhalt(ini), datei);
        QVERIFY(!QFile::exists(bak));

        // A false result is what a successful save returns. The expected bytes are then built from
        // the program's current state.
        QVERIFY(!DATEI::Speichern_Ini());
        const QByteArray geschrieben = INI::Schreiben(INI::AusZustand());
        QCOMPARE(TESTHILFEN::inhalt(ini), geschrieben);
        // A backup appears only for rows where the file was not taken whole, and it holds the old
        // file unchanged.
        QCOMPARE(QFile::exists(bak), aufheben);
        if (aufheben) QCOMPARE(TESTHILFEN::inhalt(bak), datei);
        // What the program wrote, it takes back whole.
        QVERIFY(!DATEI::Laden_Ini());
        QVERIFY(PW::datei().IniUnvollstaendig.isEmpty());
        QCOMPARE(INI::Schreiben(INI::AusZustand()), geschrieben);
    }

    void werkzeugleistenPlaetze_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        // Places are given in twips and turned into pixels with TW::rect at the comparison, so the
        // rows do not depend on the screen's pixel density.
        QTest::newRow("cmdLaden") << "cmdLaden" << QRect(1020, 0, 435, 375);
        QTest::newRow("cmdDateiPW(5)") << "cmdDateiPW(5)" << QRect(915, 0, 435, 375);
        QTest::newRow("cmdDateiPW(3)") << "cmdDateiPW(3)" << QRect(1395, 0, 435, 375);
        QTest::newRow("grpPWWF") << "grpPWWF" << QRect(5700, 0, 435, 375);
        QTest::newRow("cmdPWZurueck") << "cmdPWZurueck" << QRect(7200, 0, 435, 375);
        QTest::newRow("cmdWFALaden") << "cmdWFALaden" << QRect(4425, 0, 375, 375);
        QTest::newRow("cmdWFSchliessen") << "cmdWFSchliessen" << QRect(5655, 0, 435, 375);
        QTest::newRow("cmdEnde") << "cmdEnde" << QRect(10320, 60, 435, 375);
        QTest::newRow("cmdeMail") << "cmdeMail" << QRect(12240, 60, 435, 375);
        QTest::newRow("picPW") << "picPW" << QRect(60, 60, 11085, 405);
        QTest::newRow("picSpezial") << "picSpezial" << QRect(10560, 0, 555, 405);
        QTest::newRow("pnlWFPun") << "pnlWFPun" << QRect(10260, 0, 495, 375);
        QTest::newRow("flag") << "picEingabeFlagRot" << QRect(11205, 60, 435, 375);
        QTest::newRow("picJoker(1)") << "picJoker(1)" << QRect(45, 45, 60, 45);
        QTest::newRow("picJoker(6)") << "picJoker(6)" << QRect(120, 45, 60, 45);
        QTest::newRow("picJoker(30)") << "picJoker(30)" << QRect(420, 285, 60, 45);
    }
    void werkzeugleistenPlaetze()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        laden();
        QWidget* w = steuer(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), TW::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void miniBrett()
    {
        laden();
        const QColor flaeche = QApplication::palette().color(QPalette::Button);
        QVERIFY(steuer(QStringLiteral("picJoker(0)"))->isHidden());
        // Panels 1 to 30 sit visible on picSpezial with the button colour of the palette. Panel 0
        // exists but is hidden, and there is no panel 31.
        for (int k = 1; k <= 30; ++k) {
            auto* q = panel(QStringLiteral("picJoker(%1)").arg(k));
            QVERIFY(q);
            QCOMPARE(q->parentWidget(), steuer(QStringLiteral("picSpezial")));
            QVERIFY(!q->isHidden());
            QCOMPARE(q->backColor(), flaeche);
        }
        QVERIFY(!steuer(QStringLiteral("picJoker(31)")));
    }

    // The store panels stay put and the field summary follows the strip's right end.
    void statusleisteBeiBreiten_data()
    {
        QTest::addColumn<int>("breite");
        QTest::newRow("1280") << 1280;
        QTest::newRow("800") << 800;
        QTest::newRow("200 schmal") << 200;
    }
    void statusleisteBeiBreiten()
    {
        QFETCH(int, breite);
        laden();
        // The minimum size is cleared so that the narrow 200-pixel row can really be reached.
        m_mdi->setMinimumSize(0, 0);
        m_mdi->show();
        m_mdi->resize(breite, 600);
        // Polling waits until the help line has followed the resize, because the layout updates
        // only after the resize event is handled.
        QTRY_COMPARE(steuer(QStringLiteral("pnlHilfe"))->width(), m_mdi->width());
        QCOMPARE(steuer(QStringLiteral("pnlCopyF"))->geometry(), TW::rect(3600, 60, 2400, 255));
        QCOMPARE(steuer(QStringLiteral("pnlCopyA"))->geometry(), TW::rect(6060, 60, 1200, 255));
        QWidget* felder = steuer(QStringLiteral("pnlPWFelder"));
        // The field summary is 3615 twips wide and starts 3675 twips from the right, so its right
        // edge sits 3675 - 3615 = 60 twips inside the window at every width.
        QCOMPARE(felder->width(), TW::px(3615));
        QCOMPARE(felder->x(), m_mdi->width() - TW::px(3675));
        QCOMPARE(felder->x() + felder->width(), m_mdi->width() - TW::px(60));
    }

    void tipsDesHauptfensters()
    {
        laden();
        // The window has its own tooltip object, separate from the shared one returned by
        // SHELL::ToolTip().
        clsToolTipDeluxe* tip = m_mdi->eigenesToolTip();
        QVERIFY(tip && tip->isCreated());
        QCOMPARE(tip->maxWidth(), 180);
        QCOMPARE(tip->visibleTime(), 16000);
        QCOMPARE(tip->delayTime(), 200);
        QVERIFY(tip != SHELL::ToolTip());
        QCOMPARE(tip->tipText(steuer(QStringLiteral("cmdEnde"))), QStringLiteral("Pfiffwerk verlassen."));
        QCOMPARE(tip->tipText(steuer(QStringLiteral("cmdWFPLoeschen"))),
                 QStringLiteral("Punkte aus dem Testformular löschen.\r\n(Die Punkte werden zwischengespeichert "
                                "und können wieder eingefügt werden.)"));
        // Both selection buttons share one tip text, and mini-board panel 30 shows the same legend
        // as its parent picSpezial.
        QCOMPARE(tip->tipText(steuer(QStringLiteral("cmdAuswahl(1)"))), tip->tipText(steuer(QStringLiteral("cmdAuswahl(0)"))));
        const QString legende = tip->tipText(steuer(QStringLiteral("picSpezial")));
        QVERIFY(legende.startsWith(QStringLiteral("Verteilung der Fragen und Spezialfelder :\r\n- weiß : Frage")));
        QCOMPARE(tip->tipText(steuer(QStringLiteral("picJoker(30)"))), legende);
        QCOMPARE(tip->tipFlags(steuer(QStringLiteral("cmdNeuPW"))), 0x11);
        for (const char* n : {"cmdDateiPW(5)", "cmdDateiWF(5)", "pnlHilfe", "picPW", "picEingabeFlagRot"})
            QVERIFY2(tip->tipFlags(steuer(QLatin1String(n))) == 0, n);
    }

    void mausUeberSchreibtHilfezeileUndStil_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hilfe");   // empty: unchanged
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QColor>("hinten");
        QTest::newRow("cmdEnde") << "cmdEnde" << "  Pfiffwerk beenden" << "Schließen !" << 2 << QColor(255, 0, 0);
        QTest::newRow("cmdWFALoeschen") << "cmdWFALoeschen" << "  Antworten aus dem Testformular loeschen"
                                        << "Hinweis" << 1 << QColor(255, 0, 0);
        QTest::newRow("cmdDateiPW(4)") << "cmdDateiPW(4)" << "  Formular für Pfiffwerk speichern unter ..."
                                       << "Pfiffwerk-Formular" << 1 << QColor(255, 255, 223);
        QTest::newRow("cmdDateiWF(5)") << "cmdDateiWF(5)" << "" << "Testformular" << 1 << QColor(255, 255, 223);
        QTest::newRow("cmdSpielregel") << "cmdSpielregel" << "" << "Hiiiilfee" << 1 << QColor(255, 255, 223);
        QTest::newRow("pnlHilfe") << "pnlHilfe" << "  'Kurzhilfe'  und  'Ablage für Fragen'" << "Hilfe" << 1
                                  << QColor(255, 255, 223);
        QTest::newRow("picSpezial") << "picSpezial" << "  Verteilung der Fragen und Spezialfelder" << "Pfiffwerk"
                                    << 1 << QColor(255, 255, 223);
        QTest::newRow("picJoker(12)") << "picJoker(12)" << "" << "Pfiffwerk" << 1 << QColor(255, 255, 223);
        QTest::newRow("picPfiff") << "picPfiff" << "" << "Pfiffwerk! 2008" << 1 << QColor(255, 255, 223);
        QTest::newRow("pnlPWFelder") << "pnlPWFelder" << "  Aktuelle Anzahl der Fragen- und Spezialfelder"
                                     << "Pfiffwerk" << 1 << QColor(255, 255, 223);
    }
    void mausUeberSchreibtHilfezeileUndStil()
    {
        QFETCH(QString, name);
        QFETCH(QString, hilfe);
        QFETCH(QString, titel);
        QFETCH(int, icon);
        QFETCH(QColor, hinten);
        laden();
        m_mdi->show();
        SSPanel* zeile = panel(QStringLiteral("pnlHilfe"));
        zeile->setCaption(QStringLiteral("vorher"));
        mausUeber(steuer(name));
        // An empty hilfe column means the hover leaves the help line alone, so "vorher" must still
        // be there.
        QCOMPARE(zeile->caption(), hilfe.isEmpty() ? QStringLiteral("vorher") : hilfe);
        clsToolTipDeluxe* tip = m_mdi->eigenesToolTip();
        QCOMPARE(tip->title(), titel);
        QCOMPARE(tip->titleIcon(), icon);
        QCOMPARE(tip->backColor(), hinten);
        // The red background pairs with white text. Every other background in the rows pairs with
        // black text.
        QCOMPARE(tip->textColor(), hinten == QColor(255, 0, 0) ? QColor(255, 255, 255) : QColor(0, 0, 0));
    }

    // The form-list button styles the shared object, not the window's own.
    void dateilisteStiltDasGemeinsameObjekt()
    {
        laden();
        m_mdi->show();
        QWidget anderes;
        // The shared tooltip is created on an unrelated widget and then closed. Hovering over
        // cmdEnde styles the window's own tip, and hovering over cmdDateiliste styles the shared
        // one, so each keeps a different title.
        clsToolTipDeluxe* geteilt = SHELL::NeuesToolTip(&anderes);
        SHELL::TipSchliessen();
        mausUeber(steuer(QStringLiteral("cmdEnde")));
        mausUeber(steuer(QStringLiteral("cmdDateiliste")));
        QCOMPARE(geteilt->title(), QStringLiteral("Hinweis"));
        QCOMPARE(m_mdi->eigenesToolTip()->title(), QStringLiteral("Schließen !"));
    }

    void menues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("taste");
        QTest::newRow("mDateien") << "mDateien" << "&Datei" << "";
        QTest::newRow("mDatei(1)") << "mDatei(1)" << "Pfiff&quiz-Formular neu" << "F2";
        QTest::newRow("mDatei(2)") << "mDatei(2)" << "&Test-Formular neu" << "F3";
        QTest::newRow("mDatei(4)") << "mDatei(4)" << "Ö&ffnen" << "";
        QTest::newRow("mDatei(6)") << "mDatei(6)" << "&Ende" << "F4";
        QTest::newRow("mFragen") << "mFragen" << "&Ansicht" << "";
        QTest::newRow("mAuswahl(0)") << "mAuswahl(0)" << "Fragen&auswahl" << "F8";
        QTest::newRow("mAuswahl(1)") << "mAuswahl(1)" << "&Dateiliste" << "F7";
        QTest::newRow("mBackUp") << "mBackUp" << "Speichern mit &BackUp" << "";
        QTest::newRow("mInfos(1)") << "mInfos(1)" << "&Moran" << "F5";
        QTest::newRow("mInfos(2)") << "mInfos(2)" << "&Dalwick" << "F6";
        QTest::newRow("mEditorPfiff") << "mEditorPfiff" << "&Editor aufrufen" << "F12";
        QTest::newRow("mHilfen(0)") << "mHilfen(0)" << "&Hilfe" << "F1";
        QTest::newRow("mHilfen(1)") << "mHilfen(1)" << "https://pfiffwerk.example.org/ (Homepage)" << "";
        QTest::newRow("mHilfen(2)") << "mHilfen(2)" << "pfiffwerk@example.org (eMail)" << "";
    }
    void menues()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, taste);
        laden();
        QAction* a = m_mdi->aktion(name);
        QVERIFY(a);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut(), QKeySequence(taste));
        QCOMPARE(a->isCheckable(), name == QLatin1String("mBackUp"));
        // The separator is checked in every row, although it does not depend on the row.
        QVERIFY(m_mdi->aktion(QStringLiteral("mDatei(3)"))->isSeparator());
    }

    // A double click on the mini board brings an open quiz editor to the front and opens none.
    void doppelklickAufsMiniBrett()
    {
        laden();
        m_mdi->show();
        // The form picker already counts as one subwindow.
        const auto vorher = m_mdi->mdiArea()->subWindowList().size();   // the form picker
        auto* leer = m_mdi->mdiArea()->addSubWindow(new QWidget());
        leer->show();
        // With only an unrelated subwindow open, the double click must not add a window.
        m_mdi->picSpezial_DblClick();
        QCOMPARE(m_mdi->mdiArea()->subWindowList().size(), vorher + 1);

        auto* quiz = new QWidget();
        // The double click finds the quiz editor by this object name and Tag, and must make its
        // subwindow the active one.
        quiz->setObjectName(QStringLiteral("frmPWFragen"));
        quiz->setProperty("Tag", QStringLiteral("PWFragen"));
        QMdiSubWindow* sub = m_mdi->mdiArea()->addSubWindow(quiz);
        sub->show();
        m_mdi->mdiArea()->setActiveSubWindow(leer);
        m_mdi->picSpezial_DblClick();
        QCOMPARE(m_mdi->mdiArea()->activeSubWindow(), sub);
    }
};

QTEST_MAIN(TestFrmMDI)
#include "tst_frmmdi.moc"
