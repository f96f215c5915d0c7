#include "testhilfen.h"
#include "core/fehler.h"
#include "core/zustand.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/quizformular.h"
#include "platform/klang.h"
#include "platform/steuerelemente.h"
#include "shell/befehle.h"
#include "shell/frmHomepage.h"
#include "shell/mail.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/programmende.h"
#include "shell/status.h"
#include "shell/tray.h"
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QUrlQuery>
#include <QWindow>
#include <optional>
#include <QtTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using enum PW::Antwortcode;

using TESTHILFEN::aufraeumen;

// Receives the URLs the program hands to the system.
class UrlFaenger : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void oeffnen(const QUrl& u) { urls << u; }
};

} // namespace

class TestBefehle : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_start;
    frmMDI* m_mdi = nullptr;
    int m_beendet = 0;

    QWidget* haupt(const QString& name) { return m_mdi->control(name); }
    QAbstractButton* knopf(const QString& name) { return qobject_cast<QAbstractButton*>(haupt(name)); }
    bool sichtbar(const char* name) { return !haupt(QLatin1String(name))->isHidden(); }
    QStringList nummern()
    {
        QStringList n;
        for (const auto& g : DIALOG::gezeigt()) n << g.nr;
        return n;
    }

    // A new test form through the main window's button, answered Ja.
    frmWFFragen* neuerTest()
    {
        DIALOG::antworte(Ja);
        knopf(QStringLiteral("cmdNeuWF"))->click();
        aufraeumen();
        DIALOG::leeren();
        return frmWFFragen::instanz();
    }

    // A new quiz form through the main window's button, answered Ja.
    frmPWFragen* neuesQuiz()
    {
        DIALOG::antworte(Ja);
        knopf(QStringLiteral("cmdNeuPW"))->click();
        aufraeumen();
        DIALOG::leeren();
        return frmPWFragen::instanz();
    }

    void setzeWurzel()
    {
        PW::shell().ProgrammPfad = m_dir.path();
    }

private slots:
    void initTestCase()
    {
        m_start = QDir::currentPath();
        for (const char* d : {"CONFIG", "PFIFF", "TEST", "WISSEN/WF"}) QVERIFY(QDir(m_dir.path()).mkpath(d));
        QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WF/W_WF.TXT"), m_dir.path() + "/WISSEN/WF/W_WF.TXT"));
        QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WISSEN.TXT"), m_dir.path() + "/WISSEN/WISSEN.TXT"));
        PW::resetAll();
        setzeWurzel();
        DIALOG::testbetrieb(true);
        KLANG::testbetrieb(true);
        m_mdi = new frmMDI();
        m_mdi->resize(1200, 900);
        m_mdi->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mdi));
    }
    void cleanupTestCase()
    {
        delete m_mdi;
        QDir::setCurrent(m_start);
    }
    void init()
    {
        PW::resetAll();
        setzeWurzel();
        DIALOG::leeren();
        KLANG::leeren();
        m_beendet = 0;
        SHELL::setzeBeendenFuerTests([this] { ++m_beendet; });
        m_mdi->show();
    }
    void cleanup()
    {
        PW::shell().FormularGeaendert = 0;
        for (QMdiSubWindow* s : m_mdi->mdiArea()->subWindowList()) s->close();
        aufraeumen();
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        DIALOG::leeren();
        BEFEHLE::Startansicht(false);
        BEFEHLE::Startansicht(true);
    }

    // ---- Delete and insert ---------------------------------------------------------------

    void loeschenUndEinfuegen_data()
    {
        QTest::addColumn<QString>("loeschen");
        QTest::addColumn<QString>("einfuegen");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("teil");   // 0 questions, 1 answers, 2 points
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::newRow("Fragen, Ja") << "cmdWFFLoeschen" << "cmdWFFLaden" << "Fragen löschen" << 0 << Ja;
        QTest::newRow("Fragen, Abbrechen") << "cmdWFFLoeschen" << "cmdWFFLaden" << "Fragen löschen" << 0 << Abbrechen;
        QTest::newRow("Antworten, Ja") << "cmdWFALoeschen" << "cmdWFALaden" << "Antworten löschen" << 1 << Ja;
        QTest::newRow("Antworten, Abbrechen") << "cmdWFALoeschen" << "cmdWFALaden" << "Antworten löschen" << 1 << Abbrechen;
        QTest::newRow("Punkte, Ja") << "cmdWFPLoeschen" << "cmdWFPLaden" << "Punkte löschen" << 2 << Ja;
        QTest::newRow("Punkte, Abbrechen") << "cmdWFPLoeschen" << "cmdWFPLaden" << "Punkte löschen" << 2 << Abbrechen;
    }
    void loeschenUndEinfuegen()
    {
        QFETCH(QString, loeschen);
        QFETCH(QString, einfuegen);
        QFETCH(QString, titel);
        QFETCH(int, teil);
        QFETCH(PW::Antwortcode, antwort);
        auto* f = neuerTest();
        QVERIFY(f);
        auto& F = PW::form();
        F.WFFrage[2] = QStringLiteral("Wie heißt der Knoten?");
        F.WFAntwort[2] = QStringLiteral("Palstek");
        F.WFPunkte[2] = 7;
        knopf(QStringLiteral("cmdWFFLaden"))->click();
        knopf(QStringLiteral("cmdWFALaden"))->click();
        knopf(QStringLiteral("cmdWFPLaden"))->click();
        auto text = [&] {
            if (teil == 0) return f->txtFrage[2]->toPlainText();
            if (teil == 1) return f->txtAntwort[2]->toPlainText();
            return f->pnlPunkte[2]->caption();
        };
        const QString voll = text();
        QVERIFY(!voll.isEmpty());
        QVERIFY(DIALOG::gezeigt().isEmpty());   // inserting asks nothing

        DIALOG::antworte(antwort);
        knopf(loeschen)->click();
        const auto q = DIALOG::zuletzt();
        QCOMPARE(q.titel, titel);
        QCOMPARE(q.symbol, 7);
        QCOMPARE(q.knoepfe, PW::Knopfsatz::JaAbbrechen);
        QCOMPARE(q.nr, QStringLiteral("1111"));
        QCOMPARE(text().isEmpty(), antwort == Ja);
        // The tables keep what was collected, so inserting brings it back.
        QCOMPARE(F.WFFrage[2], QStringLiteral("Wie heißt der Knoten?"));
        QCOMPARE(F.WFAntwort[2], QStringLiteral("Palstek"));
        QCOMPARE(F.WFPunkte[2], 7);

        knopf(einfuegen)->click();
        QCOMPARE(text(), voll);
        PW::shell().FormularGeaendert = 0;
    }

    void quizLoeschenUndEinfuegen_data()
    {
        QTest::addColumn<bool>("spezial");
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::newRow("Fragen, Ja") << false << Ja;
        QTest::newRow("Fragen, Abbrechen") << false << Abbrechen;
        QTest::newRow("Spezialfelder, Ja") << true << Ja;
        QTest::newRow("Spezialfelder, Abbrechen") << true << Abbrechen;
    }
    void quizLoeschenUndEinfuegen()
    {
        QFETCH(bool, spezial);
        QFETCH(PW::Antwortcode, antwort);
        auto* f = neuesQuiz();
        QVERIFY(f);
        auto& F = PW::form();
        F.PWFrage[7] = QStringLiteral("Wie viele Beine hat eine Spinne?");
        F.PWAntwort[7] = QStringLiteral("Acht");
        F.PWSpezial[7] = QStringLiteral("G");
        knopf(QStringLiteral("cmdPWFLaden"))->click();
        knopf(QStringLiteral("cmdPWSLaden"))->click();
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(f->txtFrage(7)->toPlainText(), F.PWFrage[7]);
        QCOMPARE(f->pnlSpezial(7)->caption(), QStringLiteral("G"));

        DIALOG::antworte(antwort);
        knopf(spezial ? QStringLiteral("cmdPWSLoeschen") : QStringLiteral("cmdPWFLoeschen"))->click();
        const auto q = DIALOG::zuletzt();
        QCOMPARE(q.titel, spezial ? QStringLiteral("Spezialfelder löschen") : QStringLiteral("Fragen löschen"));
        QCOMPARE(q.text, (spezial ? QStringLiteral("Soll ich die Spezialfelder aus dem Formular löschen ?")
                                  : QStringLiteral("Soll ich die Fragen und Antworten aus dem Formular löschen ?"))
                             + QStringLiteral("\r\n(Können anschließend - wenn nichts verändert wurde -\r\n"
                                              "auch wieder eingefügt werden.)"));
        QCOMPARE(q.knoepfe, PW::Knopfsatz::JaAbbrechen);
        const bool leer = antwort == Ja;
        if (spezial) {
            QCOMPARE(f->pnlSpezial(7)->caption().isEmpty(), leer);
            QCOMPARE(f->txtFrage(7)->toPlainText(), F.PWFrage[7]);
        } else {
            QCOMPARE(f->txtFrage(7)->toPlainText().isEmpty(), leer);
            QCOMPARE(f->txtAntwort(7)->toPlainText().isEmpty(), leer);
            QCOMPARE(f->pnlSpezial(7)->caption(), QStringLiteral("G"));
        }
        QCOMPARE(F.PWFrage[7], QStringLiteral("Wie viele Beine hat eine Spinne?"));
        QCOMPARE(F.PWSpezial[7], QStringLiteral("G"));

        knopf(spezial ? QStringLiteral("cmdPWSLaden") : QStringLiteral("cmdPWFLaden"))->click();
        QCOMPARE(f->txtFrage(7)->toPlainText(), F.PWFrage[7]);
        QCOMPARE(f->txtAntwort(7)->toPlainText(), QStringLiteral("Acht"));
        QCOMPARE(f->pnlSpezial(7)->caption(), QStringLiteral("G"));
    }

    // ---- Closing a form ------------------------------------------------------------------

    void schliessenUndZurueck_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<PW::Antwortcode>("antwort");
        QTest::addColumn<bool>("bleibtOffen");
        QTest::addColumn<bool>("startansicht");
        QTest::newRow("Test schließen, unverändert, OK") << "cmdWFSchliessen" << false << false << OK << false << false;
        QTest::newRow("Test schließen, unverändert, Abbrechen") << "cmdWFSchliessen" << false << false << Abbrechen << true << false;
        QTest::newRow("Test schließen, geändert, Nein") << "cmdWFSchliessen" << false << true << Nein << false << false;
        QTest::newRow("Test schließen, geändert, Abbrechen") << "cmdWFSchliessen" << false << true << Abbrechen << true << false;
        QTest::newRow("Test zurück, unverändert, OK") << "cmdWFZurueck" << false << false << OK << false << true;
        QTest::newRow("Test zurück, unverändert, Abbrechen") << "cmdWFZurueck" << false << false << Abbrechen << true << false;
        QTest::newRow("Test zurück, geändert, Nein") << "cmdWFZurueck" << false << true << Nein << false << true;
        QTest::newRow("Test zurück, geändert, Abbrechen") << "cmdWFZurueck" << false << true << Abbrechen << true << false;
        QTest::newRow("Quiz schließen, unverändert, OK") << "cmdPWSchliessen" << true << false << OK << false << false;
        QTest::newRow("Quiz schließen, geändert, Nein") << "cmdPWSchliessen" << true << true << Nein << false << false;
        QTest::newRow("Quiz zurück, unverändert, Abbrechen") << "cmdPWZurueck" << true << false << Abbrechen << true << false;
        QTest::newRow("Quiz zurück, geändert, Nein") << "cmdPWZurueck" << true << true << Nein << false << true;
    }
    void schliessenUndZurueck()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, quiz);
        QFETCH(bool, geaendert);
        QFETCH(PW::Antwortcode, antwort);
        QFETCH(bool, bleibtOffen);
        QFETCH(bool, startansicht);
        QVERIFY(quiz ? static_cast<QWidget*>(neuesQuiz()) : neuerTest());
        if (geaendert) SHELL::EingabeFlag(1);
        DIALOG::antworte(antwort);
        this->knopf(knopf)->click();
        aufraeumen();

        // One question only: the editor's own close routine does not ask again.
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const auto q = DIALOG::zuletzt();
        QCOMPARE(q.titel, QStringLiteral("Formular schließen"));
        QCOMPARE(q.symbol, 7);
        QCOMPARE(q.nr, QStringLiteral("1111"));
        if (geaendert) {
            QCOMPARE(q.text, QStringLiteral("Das Formular wurde möglicherweise verändert\r\nSoll ich das Formular vorher speichern ?"));
            QCOMPARE(q.knoepfe, PW::Knopfsatz::JaNeinAbbrechen);
        } else {
            QCOMPARE(q.text, quiz ? QStringLiteral("Ich schließe das Pfiffwerk-Formular !")
                                  : QStringLiteral("Ich schließe das Test-Formular !"));
            QCOMPARE(q.knoepfe, PW::Knopfsatz::OKAbbrechen);
        }
        const bool offen = quiz ? frmPWFragen::instanz() != nullptr : frmWFFragen::instanz() != nullptr;
        QCOMPARE(offen, bleibtOffen);
        QCOMPARE(PW::shell().FormularGeaendert, bleibtOffen && geaendert ? 1 : 0);
        const char* modus = quiz ? "picPW" : "picWF";
        QCOMPARE(sichtbar("picPfiff"), startansicht);
        QCOMPARE(sichtbar(modus), !startansicht);
        QCOMPARE(sichtbar("cmdEnde"), startansicht);
        // A closed form leaves its buttons off, whatever the look.
        const QStringList knoepfe = quiz ? QStringList{"cmdPWSchliessen", "cmdPWFLoeschen", "cmdDateiPW(3)", "cmdDruckenPW(1)"}
                                         : QStringList{"cmdWFSchliessen", "cmdWFFLoeschen", "cmdDateiWF(3)", "cmdDruckenWF(1)"};
        for (const auto& n : knoepfe) QCOMPARE(haupt(n)->isEnabled(), bleibtOffen);
    }

    // Ja at the close question saves what was typed since the last collection; a save that
    // did not reach the disk keeps the form open and changed.
    void jaSpeichertVorDemSchliessen_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<bool>("speichern");   // false: the save-as dialog is cancelled
        QTest::newRow("Test schließen, gespeichert") << "cmdWFSchliessen" << false << true;
        QTest::newRow("Test zurück, abgebrochen") << "cmdWFZurueck" << false << false;
        QTest::newRow("Quiz zurück, gespeichert") << "cmdPWZurueck" << true << true;
        QTest::newRow("Quiz schließen, abgebrochen") << "cmdPWSchliessen" << true << false;
    }
    void jaSpeichertVorDemSchliessen()
    {
        QFETCH(QString, knopf);
        QFETCH(bool, quiz);
        QFETCH(bool, speichern);
        QPlainTextEdit* box = nullptr;
        if (quiz) box = neuesQuiz()->txtFrage(4);
        else box = neuerTest()->txtFrage[4];
        box->setPlainText(QStringLiteral("Erst eben getippt"));
        SHELL::EingabeFlag(1);
        const QString pfad = m_dir.path() + (quiz ? QStringLiteral("/PFIFF/RUNDE1.PWK") : QStringLiteral("/TEST/TEST1.PWK"));
        QFile::remove(pfad);

        DIALOG::antworte(Ja);
        if (speichern) {
            DIALOG::antworteAuf(DIALOG::Art::Datei, OK, pfad);
            DIALOG::antworte(OK);   // the notice that names the saved file
        } else DIALOG::antworteAuf(DIALOG::Art::Datei, Abbrechen);
        this->knopf(knopf)->click();
        aufraeumen();

        const bool offen = quiz ? frmPWFragen::instanz() != nullptr : frmWFFragen::instanz() != nullptr;
        QCOMPARE(offen, !speichern);
        QCOMPARE(PW::shell().FormularGeaendert, speichern ? 0 : 1);
        QCOMPARE(QFile::exists(pfad), speichern);
        if (speichern) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY(f.readAll().contains("Erst eben getippt"));
        }
        QCOMPARE(sichtbar("picPfiff"), speichern && knopf.endsWith(QLatin1String("Zurueck")));
    }

    // Save without a file name: the editor is collected, then the name is asked for.
    void speichernOhneNamenFragtNachEinem()
    {
        auto* f = neuerTest();
        f->txtFrage[4]->setPlainText(QStringLiteral("Noch nicht gemerkt"));
        DIALOG::antworteAuf(DIALOG::Art::Datei, Abbrechen);
        knopf(QStringLiteral("cmdDateiWF(3)"))->click();
        QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Datei);
        QCOMPARE(PW::form().WFFrage[4], QStringLiteral("Noch nicht gemerkt"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QVERIFY(frmWFFragen::instanz());
    }

    // The quiz editor's form menu presses the back button: the editor is the current window.
    void zurueckAusDemEditormenue()
    {
        auto* f = neuesQuiz();
        QVERIFY(f);
        QAction* zurueck = f->findChild<QAction*>(QStringLiteral("mPWFormular(1)"));
        QVERIFY(zurueck);
        DIALOG::antworte(OK);
        zurueck->trigger();
        aufraeumen();
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ich schließe das Pfiffwerk-Formular !"));
        QVERIFY(!frmPWFragen::instanz());
        QVERIFY(sichtbar("picPfiff") && sichtbar("cmdEnde") && !sichtbar("picPW"));
    }

    // The back button acts on the current child window only.
    void zurueckOhnePassendesFenster()
    {
        // No child window at all: only the start look.
        haupt(QStringLiteral("picWF"))->show();
        haupt(QStringLiteral("picPfiff"))->hide();
        knopf(QStringLiteral("cmdWFZurueck"))->click();
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QVERIFY(sichtbar("picPfiff") && !sichtbar("picWF"));

        // Another child window in front: no question, the test editor stays open.
        QVERIFY(neuerTest());
        auto* anderes = m_mdi->mdiArea()->addSubWindow(new QWidget);
        anderes->show();
        m_mdi->mdiArea()->setActiveSubWindow(anderes);
        knopf(QStringLiteral("cmdWFZurueck"))->click();
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QVERIFY(frmWFFragen::instanz());
        QVERIFY(sichtbar("picPfiff") && sichtbar("cmdEnde") && !sichtbar("picWF"));
    }

    // ---- Mode looks and the buttons that need an editor ------------------------------------

    void modusUndEditorKnoepfe()
    {
        const QStringList pw{"cmdDateiPW(3)", "cmdDateiPW(4)", "cmdDruckenPW(1)"};
        const QStringList wf{"cmdDateiWF(3)", "cmdDateiWF(4)", "cmdDruckenWF(1)"};
        for (const auto& n : pw + wf) QVERIFY2(!haupt(n)->isEnabled(), qPrintable(n));
        // Without an editor, save builds none.
        m_mdi->cmdDateiWF_Click(3);
        m_mdi->cmdDateiWF_Click(4);
        QVERIFY(!frmWFFragen::instanz());
        QVERIFY(DIALOG::gezeigt().isEmpty());

        // The menu's new test form, cancelled at its first question, changes nothing.
        DIALOG::antworte(Abbrechen);
        m_mdi->aktion(QStringLiteral("mDatei(2)"))->trigger();
        QVERIFY(sichtbar("picPfiff") && sichtbar("cmdEnde") && !sichtbar("picWF"));
        QVERIFY(PW::form().FormularTyp.isEmpty());
        DIALOG::leeren();

        QVERIFY(neuerTest());
        QVERIFY(!sichtbar("picPfiff") && !sichtbar("cmdEnde") && sichtbar("picWF") && !sichtbar("picPW"));
        for (const auto& n : wf) QVERIFY2(haupt(n)->isEnabled(), qPrintable(n));
        for (const auto& n : pw) QVERIFY2(!haupt(n)->isEnabled(), qPrintable(n));

        // File button 5 closes through the form's close routine; the test look stays.
        knopf(QStringLiteral("cmdDateiWF(5)"))->click();
        aufraeumen();
        QVERIFY(!frmWFFragen::instanz());
        QVERIFY(sichtbar("picWF") && !sichtbar("cmdEnde"));
        for (const auto& n : wf) QVERIFY2(!haupt(n)->isEnabled(), qPrintable(n));
    }

    // ---- Handbook toggle -----------------------------------------------------------------

    void handbuchUmschalten()
    {
        auto* r = qobject_cast<SSRibbon*>(haupt(QStringLiteral("grpPWWF")));
        QVERIFY(r);
        // Without the quiz editor only the list changes; no editor is opened.
        r->click();
        QVERIFY(r->value());
        QCOMPARE(PW::datei().Wissensliste[1], QStringLiteral("Andacht"));
        QVERIFY(!frmPWFragen::instanz());
        r->click();
        QVERIFY(!r->value());
        QVERIFY(PW::datei().Wissensliste[1] != QStringLiteral("Andacht"));
        const QString gebiet1 = PW::datei().Wissensliste[1];
        QVERIFY(!gebiet1.isEmpty());

        auto* editor = neuesQuiz();
        QVERIFY(editor);
        QAction* themen = editor->findChild<QAction*>(QStringLiteral("mThemenWF"));
        QVERIFY(themen);
        QCOMPARE(editor->cmbWissen->count(), 21);   // its own load puts an empty item first
        r->click();
        QCOMPARE(editor->cmbWissen->count(), 20);
        QCOMPARE(editor->cmbWissen->itemText(0), QStringLiteral("Andacht"));
        QVERIFY(themen->isChecked());
        r->click();
        QCOMPARE(editor->cmbWissen->count(), 20);
        QCOMPARE(editor->cmbWissen->itemText(0), gebiet1);
        QVERIFY(!themen->isChecked());
        // The editor's menu item presses the toggle.
        themen->trigger();
        QVERIFY(r->value() && themen->isChecked());
        QCOMPARE(editor->cmbWissen->itemText(0), QStringLiteral("Andacht"));
        themen->trigger();
        QVERIFY(!r->value() && !themen->isChecked());

        // A quiz editor that opens again shows the areas, and the toggle starts off with it.
        r->click();
        QVERIFY(r->value());
        editor->unterfenster()->close();
        aufraeumen();
        editor = neuesQuiz();
        QVERIFY(!r->value());
        QCOMPARE(editor->cmbWissen->itemText(1), gebiet1);
    }

    // After the toggle refilled the area chooser, the chooser shows no choice until the user
    // picks one: its first name must not look chosen while the header keeps its own area.
    void bereichswahlNachDemUmschalten()
    {
        auto* r = qobject_cast<SSRibbon*>(haupt(QStringLiteral("grpPWWF")));
        QVERIFY(r);
        auto* editor = neuesQuiz();
        QVERIFY(editor);
        QComboBox* wahl = editor->cmbWissen;
        const auto oeffnen = [&](int spalte) {
            QTest::mouseClick(editor->pnlWissen(spalte), Qt::LeftButton);
            QTRY_VERIFY(wahl->isVisible());
        };
        // An area chosen before the toggle (the editor's list has an empty first item).
        oeffnen(2);
        TESTHILFEN::waehlen(wahl, 3);
        QString kopf = PW::datei().Wissensliste[3];
        QVERIFY(!kopf.isEmpty());
        QCOMPARE(editor->pnlWissen(2)->caption(), kopf);

        for (const bool an : {true, false}) {
            QTest::mouseClick(r, Qt::LeftButton);
            QCOMPARE(r->value(), an);
            QCOMPARE(wahl->count(), 20);
            oeffnen(2);
            QCOMPARE(wahl->currentIndex(), -1);
            QCOMPARE(wahl->currentText(), QString());
            QCOMPARE(editor->pnlWissen(2)->caption(), kopf);   // the header keeps its area
            // The first name counts only when the user picks it.
            PW::shell().FormularGeaendert = 0;
            TESTHILFEN::waehlen(wahl, 0);
            kopf = PW::datei().Wissensliste[1];
            QCOMPARE(editor->pnlWissen(2)->caption(), kopf);
            if (an) QCOMPARE(kopf, QStringLiteral("Andacht"));
            QCOMPARE(PW::shell().FormularGeaendert, 1);
        }
    }

    // The refilled chooser's open list, driven by keys: from no choice, Return picks nothing
    // and keeps the list open, the first Down highlights the first name, and Return then picks
    // what is highlighted. The keys go to the open list's window, as a keyboard's do.
    void bereichswahlMitTastenNachDemUmschalten_data()
    {
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<int>("markiert");   // the row highlighted before the last key, -1 none
        QTest::addColumn<int>("gewaehlt");   // the name of Wissensliste picked, 0 none
        QTest::newRow("Return alone") << QList<int>{Qt::Key_Return} << -1 << 0;
        QTest::newRow("Down, Return") << QList<int>{Qt::Key_Down, Qt::Key_Return} << 0 << 1;
        QTest::newRow("Down, Down, Enter") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter} << 1 << 2;
    }
    void bereichswahlMitTastenNachDemUmschalten()
    {
        QFETCH(QList<int>, tasten);
        QFETCH(int, markiert);
        QFETCH(int, gewaehlt);
        auto* r = qobject_cast<SSRibbon*>(haupt(QStringLiteral("grpPWWF")));
        QVERIFY(r);
        auto* editor = neuesQuiz();
        QVERIFY(editor);
        QTest::mouseClick(r, Qt::LeftButton);
        QVERIFY(r->value());
        QComboBox* wahl = editor->cmbWissen;
        QAbstractItemView* liste = wahl->view();
        const QString kopf = editor->pnlWissen(3)->caption();
        PW::shell().FormularGeaendert = 0;
        QTest::mouseClick(editor->pnlWissen(3), Qt::LeftButton);
        QTRY_VERIFY(wahl->isVisible());
        QCOMPARE(wahl->currentIndex(), -1);
        QTest::mouseClick(wahl, Qt::LeftButton);
        QTRY_VERIFY(liste->isVisible());
        const auto zu = qScopeGuard([wahl, liste] { if (liste->isVisible()) wahl->hidePopup(); });
        QWindow* fenster = liste->window()->windowHandle();
        QVERIFY(fenster);
        const auto hervorgehoben = [&] {
            const QModelIndexList z = liste->selectionModel()->selectedIndexes();
            return z.size() == 1 ? z.first().row() : z.isEmpty() ? -1 : -2;
        };
        QCOMPARE(hervorgehoben(), -1);
        for (int i = 0; i + 1 < tasten.size(); ++i) QTest::keyClick(fenster, Qt::Key(tasten[i]));
        QCOMPARE(hervorgehoben(), markiert);
        QTest::keyClick(fenster, Qt::Key(tasten.last()));
        if (gewaehlt) {
            QTRY_VERIFY(!liste->isVisible());
            QCOMPARE(editor->pnlWissen(3)->caption(), PW::datei().Wissensliste[gewaehlt]);
            QCOMPARE(PW::shell().FormularGeaendert, 1);
        } else {
            // Nothing picked: the list stays open for a choice, the header keeps its area.
            QVERIFY(liste->isVisible());
            QCOMPARE(wahl->currentIndex(), -1);
            QCOMPARE(editor->pnlWissen(3)->caption(), kopf);
            QCOMPARE(PW::shell().FormularGeaendert, 0);
            QTest::keyClick(fenster, Qt::Key_Escape);
            QTRY_VERIFY(!liste->isVisible());
            QCOMPARE(editor->pnlWissen(3)->caption(), kopf);
        }
    }

    // ---- Menus, help, mail, homepage -----------------------------------------------------

    void backupUndHilfe()
    {
        QAction* b = m_mdi->aktion(QStringLiteral("mBackUp"));
        const bool vorher = b->isChecked();
        b->trigger();
        QCOMPARE(b->isChecked(), !vorher);
        QCOMPARE(PW::einst().SpeichernMitBackUp, vorher ? 0 : 1);
        b->trigger();
        QCOMPARE(b->isChecked(), vorher);
        QCOMPARE(PW::einst().SpeichernMitBackUp, vorher ? 1 : 0);

        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        knopf(QStringLiteral("cmdHilfe"))->click();
        m_mdi->aktion(QStringLiteral("mHilfen(0)"))->trigger();
        QCOMPARE(nummern(), (QStringList{"1", "31"}));
        const auto g = DIALOG::zuletzt();
        QCOMPARE(g.art, DIALOG::Art::Meldung);
        QCOMPARE(g.symbol, 5);
        QCOMPARE(g.text, QStringLiteral("Falls erforderlich,\r\nwird noch ein zusätzliches Hilfesystem implementiert !"));
        QCOMPARE(g.knopf, QStringLiteral("Ich glaube, das ist nicht nötig"));
    }

    void mailUndHomepage()
    {
        UrlFaenger f;
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &f, "oeffnen");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &f, "oeffnen");
        knopf(QStringLiteral("cmdeMail"))->click();
        m_mdi->aktion(QStringLiteral("mHilfen(2)"))->trigger();
        knopf(QStringLiteral("cmdHomepage"))->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QCOMPARE(f.urls.size(), 2);
        const QUrl mail = f.urls[0];
        QCOMPARE(f.urls[1], mail);
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), frmMDI::MailAdresse());
        QCOMPARE(mail.query(QUrl::FullyDecoded),
                 QStringLiteral("subject=Pfiffwerk!&body=Hier eine Anmerkung zu Pfiffwerk! :"));
        QVERIFY(!mail.toEncoded().contains(' '));
        // The homepage opens in the program's own view, not in the system's browser.
        QVERIFY(frmHomepage::instanz());
        delete frmHomepage::instanz();

        // Empty parts are left out; a "&" in a text cannot start a parameter of its own.
        QCOMPARE(QUrl(SHELL::MailAdresseFuer(QStringLiteral("a@b.org"), {}, {})).toString(), QStringLiteral("mailto:a@b.org"));
        QCOMPARE(QUrl(SHELL::MailAdresseFuer(QStringLiteral("a@b.org"), {}, QStringLiteral("x"))).query(), QStringLiteral("body=x"));
        const QUrl u(SHELL::MailAdresseFuer(QStringLiteral("a@b.org"), QStringLiteral("A&cc=b"), {}));
        QCOMPARE(QUrlQuery(u).queryItems(QUrl::FullyDecoded).size(), 1);
    }

    // ---- Program end and the close box -------------------------------------------------

    void endeKnopfUndMenue()
    {
        DIALOG::antworte(Nein);
        DIALOG::antworte(OK);
        DIALOG::antworte(Nein);
        knopf(QStringLiteral("cmdEnde"))->click();
        QCOMPARE(nummern(), (QStringList{"7900", "987", "7910"}));
        QCOMPARE(m_beendet, 0);
        DIALOG::leeren();

        DIALOG::antworte(Nein);
        DIALOG::antworte(OK);
        DIALOG::antworte(Ja);
        m_mdi->aktion(QStringLiteral("mDatei(6)"))->trigger();
        QCOMPARE(m_beendet, 1);
        QCOMPARE(KLANG::aufrufe(), QStringList{QStringLiteral("trompete")});
    }

    // A changed form whose save does not complete keeps the program running, and nothing
    // more is asked.
    void endeMitAbgebrochenemSpeichern()
    {
        neuerTest()->txtFrage[1]->setPlainText(QStringLiteral("Ungespeichert"));
        DIALOG::antworte(Ja);
        DIALOG::antworteAuf(DIALOG::Art::Datei, Abbrechen);
        knopf(QStringLiteral("cmdEnde"))->click();
        QCOMPARE(m_beendet, 0);
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::gezeigt().first().titel, QStringLiteral("Auswertung speichern !"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QVERIFY(frmWFFragen::instanz());
    }

    // A form or settings file that is a link to a FIFO or a device is refused through the real
    // buttons: the save button, the end with Ja to saving the form, and the end with Ja to
    // saving the settings. Each time the file is named, the form stays open and changed, the
    // end stops, and the links, the FIFO and the device are as they were.
    void speichernInKeineDatei_data()
    {
        QTest::addColumn<bool>("geraet");
        QTest::addColumn<int>("backup");
        QTest::newRow("FIFO, without backups") << false << 0;
        QTest::newRow("device node, with backups") << true << 1;
    }
    void speichernInKeineDatei()
    {
        QFETCH(bool, geraet);
        QFETCH(int, backup);
        QTemporaryDir knoten;
        const QByteArray ziel = QFile::encodeName(knoten.filePath(QStringLiteral("KNOTEN")));
        if (!geraet) QCOMPARE(::mkfifo(ziel.constData(), 0600), 0);
        // The same device as the system's null device, made here: the real one is never at risk.
        else if (::mknod(ziel.constData(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
            QSKIP("no device node can be made here (root only)");
        const QString form = m_dir.path() + QStringLiteral("/PFIFF/LINK.PWK");
        const QString ini = m_dir.path() + QStringLiteral("/CONFIG/Pfiffwerk.INI");
        for (const QString& p : {form, ini}) QFile::remove(p);
        QVERIFY(QFile::link(QFile::decodeName(ziel), form));
        QVERIFY(QFile::link(QFile::decodeName(ziel), ini));
        const QStringList vorher = TESTHILFEN::bestand(m_dir.path()) + TESTHILFEN::bestand(knoten.path());
        const QString formGemeldet = QStringLiteral("DATEI : Speichern_Formular :\r\n")
                                   + FEHLER::KeineTextdateiText(QDir::toNativeSeparators(form));

        PW::einst().SpeichernMitBackUp = backup;
        auto* f = neuesQuiz();
        TESTHILFEN::tasten(f->txtFrage(4), QStringLiteral("Getippt"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);

        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, form);
        DIALOG::antworte(Ja);   // it is there: replace it?
        DIALOG::antworte(OK);
        QTest::mouseClick(knopf(QStringLiteral("cmdDateiPW(3)")), Qt::LeftButton);
        QCOMPARE(DIALOG::zuletzt().text, formGemeldet);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QVERIFY(PW::datei().FormularDatei.isEmpty());

        DIALOG::leeren();
        DIALOG::antworte(Ja);   // save the form?
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, form);
        DIALOG::antworte(Ja);
        DIALOG::antworte(OK);
        QTest::mouseClick(knopf(QStringLiteral("cmdEnde")), Qt::LeftButton);
        QCOMPARE(DIALOG::zuletzt().text, formGemeldet);
        QCOMPARE(m_beendet, 0);

        DIALOG::leeren();
        DIALOG::antworte(Nein);   // save the form?
        DIALOG::antworte(OK);
        DIALOG::antworte(Ja);     // save the settings?
        DIALOG::antworte(OK);
        QTest::mouseClick(knopf(QStringLiteral("cmdEnde")), Qt::LeftButton);
        QCOMPARE(nummern(), (QStringList{"1111", "0", "7900", "1"}));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Speichern_Ini :\r\n")
                                             + FEHLER::KeineTextdateiText(QDir::toNativeSeparators(ini)));
        QCOMPARE(m_beendet, 0);
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(frmPWFragen::instanz(), f);
        QCOMPARE(TESTHILFEN::bestand(m_dir.path()) + TESTHILFEN::bestand(knoten.path()), vorher);
        QVERIFY(QFile::remove(form));
        QVERIFY(QFile::remove(ini));
    }

    // A settings file that the end cannot write is told by the cause, as every other failed
    // write is: a folder in its place, or a medium that takes no writing. The end stops, and
    // the folder or file stays as it was.
    void einstellungenBeimEndeNichtGeschrieben_data()
    {
        QTest::addColumn<bool>("ordner");   // a folder in its place, else a read-only medium
        QTest::addColumn<QString>("gemeldet");
        QTest::newRow("folder in its place") << true << QStringLiteral(" 75 : Fehler beim Zugriff auf Pfad/Datei");
        QTest::newRow("read-only medium") << false << QStringLiteral(" 70 : Zugriff verweigert");
    }
    void einstellungenBeimEndeNichtGeschrieben()
    {
        QFETCH(bool, ordner);
        QFETCH(QString, gemeldet);
        std::optional<TESTHILFEN::Datentraeger> medium;
        QString programm = m_dir.path();
        const QString ini = m_dir.path() + QStringLiteral("/CONFIG/Pfiffwerk.INI");
        const auto zurueck = qScopeGuard([&] {
            if (ordner) QDir(ini).removeRecursively();
            setzeWurzel();
        });
        if (ordner) {
            QFile::remove(ini);
            QVERIFY(QDir().mkpath(ini));
            TESTHILFEN::schreibe(ini + QStringLiteral("/darin.txt"), "bleibt");
        } else {
            medium.emplace("size=1m");
            if (!medium->da()) QSKIP("no file system of its own can be mounted here");
            programm = medium->pfad();
            QVERIFY(QDir(programm).mkpath(QStringLiteral("CONFIG")));
            TESTHILFEN::schreibe(programm + QStringLiteral("/CONFIG/Pfiffwerk.INI"), TESTHILFEN::fixture("Pfiffwerk.INI"));
            QVERIFY(medium->nurLesen());
            PW::shell().ProgrammPfad = programm;
        }
        const QStringList vorher = TESTHILFEN::bestand(programm);

        DIALOG::antworte(Ja);   // save the settings?
        DIALOG::antworte(OK);
        QTest::mouseClick(knopf(QStringLiteral("cmdEnde")), Qt::LeftButton);
        QCOMPARE(nummern(), (QStringList{"7900", "1"}));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Speichern_Ini :\r\n") + gemeldet + QStringLiteral("\r\n")
                                             + FEHLER::NichtGespeichertText(QDir::toNativeSeparators(programm + QStringLiteral("/CONFIG/Pfiffwerk.INI"))));
        QCOMPARE(m_beendet, 0);
        QVERIFY(KLANG::aufrufe().isEmpty());
        QCOMPARE(TESTHILFEN::bestand(programm), vorher);
    }

    // Root saves someone else's form through the save button, twice: the form and its backup
    // copy (made new, or replacing an older one of yet another user with other rights, at the
    // first save; replaced at the second) stay that user's, with the form's group and access
    // rights, so that its owner can go on saving it; the backup holds the form as it was.
    void speichernBehaeltBesitzer_data()
    {
        QTest::addColumn<bool>("altesBackUp");
        QTest::newRow("new backup") << false;
        QTest::newRow("another user's backup") << true;
    }
    void speichernBehaeltBesitzer()
    {
        QFETCH(bool, altesBackUp);
        if (::geteuid() != 0) QSKIP("only root gives a file to someone else");
        constexpr uid_t besitzer = 4711;
        constexpr gid_t gruppe = 4712;
        const QString form = m_dir.path() + QStringLiteral("/PFIFF/FREMD.PWK");
        const QString backup = m_dir.path() + QStringLiteral("/PFIFF/FREMD.BAK");
        const auto wegraeumen = qScopeGuard([&] {
            QFile::remove(form);
            QFile::remove(backup);
        });
        TESTHILFEN::schreibe(form, "alt");
        QVERIFY(::chown(QFile::encodeName(form).constData(), besitzer, gruppe) == 0);
        QVERIFY(::chmod(QFile::encodeName(form).constData(), 0640) == 0);
        if (altesBackUp) {
            TESTHILFEN::schreibe(backup, "uralt");
            QVERIFY(::chown(QFile::encodeName(backup).constData(), 4713, 4714) == 0);
            QVERIFY(::chmod(QFile::encodeName(backup).constData(), 0604) == 0);
        }
        PW::einst().SpeichernMitBackUp = 1;
        auto* f = neuesQuiz();

        for (const QString& text : {QStringLiteral("Erste Fassung"), QStringLiteral("Zweite Fassung")}) {
            const QByteArray vorher = TESTHILFEN::inhalt(form);
            TESTHILFEN::tasten(f->txtFrage(4), text);
            DIALOG::leeren();
            if (PW::datei().FormularDatei.isEmpty()) {
                DIALOG::antworteAuf(DIALOG::Art::Datei, OK, form);
                DIALOG::antworte(Ja);   // it is there: replace it?
            }
            DIALOG::antworte(OK);   // backup made
            DIALOG::antworte(OK);   // form saved
            QTest::mouseClick(knopf(QStringLiteral("cmdDateiPW(3)")), Qt::LeftButton);
            QCOMPARE(nummern().mid(nummern().size() - 2), (QStringList{"994", "998"}));
            QCOMPARE(PW::shell().FormularGeaendert, 0);
            QVERIFY(TESTHILFEN::inhalt(form).contains(text.toLatin1()));
            QCOMPARE(TESTHILFEN::inhalt(backup), vorher);
            for (const QString& p : {form, backup}) {
                struct stat st {};
                QVERIFY(::stat(QFile::encodeName(p).constData(), &st) == 0);
                QCOMPARE(st.st_uid, besitzer);
                QCOMPARE(st.st_gid, gruppe);
                QCOMPARE(st.st_mode & 07777, mode_t(0640));
            }
        }
    }

    // A form copied from a CD, write-protected by its owner (root), opened and changed, then
    // saved by root through the save button with backups on: the save is refused naming the
    // form, before a backup is made; the form on disk stays as it was, no backup stands in the
    // way of a later save, and the form stays unsaved (red flag).
    void schreibgeschuetztesFormular()
    {
        const QString form = m_dir.path() + QStringLiteral("/PFIFF/CD.PWK");
        const auto wegraeumen = qScopeGuard([&] {
            QFile::setPermissions(form, QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(form);
        });
        TESTHILFEN::schreibe(form, TESTHILFEN::fixture("RUNDE07.PWK"));
        QVERIFY(QFile::setPermissions(form, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        PW::einst().SpeichernMitBackUp = 1;
        DIALOG::antworteAuf(DIALOG::Art::Datei, OK, form);
        QTest::mouseClick(knopf(QStringLiteral("cmdLaden")), Qt::LeftButton);
        aufraeumen();
        auto* f = frmPWFragen::instanz();
        QVERIFY(f);
        QCOMPARE(PW::datei().FormularDatei, form);
        const QStringList vorher = TESTHILFEN::bestand(m_dir.path());

        TESTHILFEN::tasten(f->txtFrage(4), QStringLiteral("Getippt"));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        DIALOG::leeren();
        DIALOG::antworte(OK);
        QTest::mouseClick(knopf(QStringLiteral("cmdDateiPW(3)")), Qt::LeftButton);
        QCOMPARE(nummern(), QStringList{QStringLiteral("1")});
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("DATEI : Speichern_Formular :\r\n 70 : Zugriff verweigert\r\n")
                                             + FEHLER::NichtGespeichertText(QDir::toNativeSeparators(form)));
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QCOMPARE(TESTHILFEN::bestand(m_dir.path()), vorher);
    }

    void schliessfeld_data()
    {
        QTest::addColumn<PW::Antwortcode>("antwort");   // at the test editor's own save question
        QTest::addColumn<bool>("schliesst");
        QTest::newRow("Abbrechen hält das Hauptfenster offen") << Abbrechen << false;
        QTest::newRow("Nein schließt alles") << Nein << true;
    }
    void schliessfeld()
    {
        QFETCH(PW::Antwortcode, antwort);
        QFETCH(bool, schliesst);
        QVERIFY(neuerTest());
        auto* anderes = m_mdi->mdiArea()->addSubWindow(new QWidget);
        anderes->show();
        frmWFFragen::instanz()->txtFrage[1]->setPlainText(QStringLiteral("Neu getippt"));
        DIALOG::antworte(antwort);
        m_mdi->close();
        aufraeumen();
        // Only the editor's own question: no settings question, no final question.
        QCOMPARE(nummern(), QStringList{QStringLiteral("1111")});
        QCOMPARE(m_mdi->isVisible(), !schliesst);
        QCOMPARE(frmWFFragen::instanz() == nullptr, schliesst);
        QCOMPARE(m_beendet, schliesst ? 1 : 0);
        QVERIFY(KLANG::aufrufe().isEmpty());
    }

    // ---- Tray ------------------------------------------------------------------------------

    void trayAmHauptfenster()
    {
        TRAY::setzeVerfuegbarFuerTests(true);
        QWidget* ansicht = m_mdi->mdiArea()->viewport();
        QTest::mouseDClick(ansicht, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!m_mdi->isVisible());
        QVERIFY(TRAY::ImTray());
        // The tip is the one the icon itself carries, blanks included.
        QStringList tips;
        for (const QSystemTrayIcon* icon : m_mdi->findChildren<QSystemTrayIcon*>())
            if (icon->isVisible()) tips << icon->toolTip();
        QCOMPARE(tips, QStringList{QStringLiteral(" Pfiffwerk! ")});
        // The icon is the picture of the hidden picture box in the status strip.
        auto* sys = qobject_cast<SSPanel*>(haupt(QStringLiteral("picSystray")));
        QVERIFY(sys && sys->isHidden() && !sys->picture().isNull());
        QCOMPARE(TRAY::Icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
                 sys->picture().toImage().convertToFormat(QImage::Format_ARGB32));

        TRAY::IconAktiviert(QSystemTrayIcon::Context);
        QVERIFY(!m_mdi->isVisible());
        QVERIFY(TRAY::ImTray());
        TRAY::IconAktiviert(QSystemTrayIcon::Trigger);
        QVERIFY(m_mdi->isVisible());
        QVERIFY(!TRAY::ImTray());

        // A double click on the tool strip is not the empty background.
        QTest::mouseDClick(haupt(QStringLiteral("pnlPfiff")), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(m_mdi->isVisible());
        TRAY::setzeVerfuegbarFuerTests(std::nullopt);
    }
};

QTEST_MAIN(TestBefehle)
#include "tst_befehle.moc"
