#include "testhilfen.h"
#include "core/dateiauswahl.h"
#include "core/fehler.h"
#include "core/zustand.h"
#include "files/dateilisten.h"
#include "files/frmDatei.h"
#include "platform/bildschirm.h"
#include "platform/steuerelemente.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWindow>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QStyle>
#include <QtTest>

using enum PW::Antwortcode;

using DATEI::Dateianfrage;
using DIALOG::Art;

namespace {
QByteArray lesen(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}
constexpr auto& schreiben = TESTHILFEN::schreibe;
// The texts of the windows shown, in order.
QStringList texte()
{
    QStringList t;
    for (const auto& g : DIALOG::gezeigt()) t << g.text;
    return t;
}
// The bytes this process has read from files so far, as the system counts them; -1 where
// it does not (only Linux has /proc/self/io).
qint64 gelesenBytes()
{
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("rchar:")) return zeile.mid(6).trimmed().toLongLong();
    return -1;
}
} // namespace

class TestFrmDatei : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_alterOrdner;
    QString d;   // the test folder

    template <class T> T* c(frmDatei& f, const QString& name)
    {
        auto* w = f.findChild<T*>(name);
        if (!w) qFatal("control %s missing", qPrintable(name));
        return w;
    }
    void klickeDatei(frmDatei& f, const QString& name)
    {
        auto* l = c<DATEI::DateiListe>(f, "filDateiliste");
        const auto treffer = l->findItems(name, Qt::MatchExactly);
        QVERIFY2(!treffer.isEmpty(), qPrintable(name));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(treffer.first()).center());
    }
    // What a person's double click brings a widget: press, release, the double click, release.
    static void doppelklick(QWidget* w, QPoint p)
    {
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
        QTest::mouseDClick(w, Qt::LeftButton, {}, p);
        QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }
    // Operations run with the file and folder buttons enabled, as after the frame toggles.
    void knoepfeFrei(frmDatei& f)
    {
        f.fraDatei_DblClick();
        f.fraOrdner_DblClick();
    }

private slots:
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        m_alterOrdner = QDir::currentPath();
    }
    void init()
    {
        PW::resetAll();
        DIALOG::leeren();
        d = m_tmp.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction());
        QDir().mkpath(d + "/Unterordner");
        for (const char* n : {"A.PWK", "b.pwk", "C.Pwk", "D.BAK", "e.txt"}) schreiben(d + "/" + n, n);
        QVERIFY(QDir::setCurrent(d));
        DATEI::setzeLaufwerkeFuerTests({});
    }
    void cleanup()
    {
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        DATEI::setzeTexteditorFuerTests(nullptr);
        DATEI::setzeLaufwerkeFuerTests({});
        QDir::setCurrent(m_alterOrdner);
    }

    void anfragen_data()
    {
        QTest::addColumn<int>("anfrage");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("laden");
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QStringList>("typen");
        QTest::addColumn<QStringList>("muster");
        QTest::addColumn<QString>("dateimuster");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("Formular oeffnen") << int(Dateianfrage::FormularOeffnen) << "Öffnen" << true << false
            << QStringList{"Pfiffwerk-Formular (*.PWK)", "Pfiffwerk-Formular (*.BAK)", "Alle Dateien (*.*)"}
            << QStringList{"*.pwk", "*.*"} << "*.PWK" << 3;
        QTest::newRow("Fragen oeffnen") << int(Dateianfrage::FragenOeffnen) << "Öffnen" << true << false
            << QStringList{"Pfiffwerk-Fragen (*.TXT)", "Pfiffwerk-Fragen (*.BAK)", "Alle Dateien (*.*)"}
            << QStringList{"*.txt", "*.*"} << "*.TXT" << 1;
        QTest::newRow("Fragen speichern unter") << int(Dateianfrage::FragenSpeichernUnter) << "Speichern unter ..." << false
            << true << QStringList{"Pfiffwerk-Fragen (*.TXT)", "Alle Dateien (*.*)"}
            << QStringList{"*.txt", "*.bak", "*.*"} << "*.TXT" << 1;
        QTest::newRow("Formular speichern unter") << int(Dateianfrage::FormularSpeichernUnter) << "Speichern unter ..."
            << false << true << QStringList{"Pfiffwerk-Formular (*.PWK)", "Alle Dateien (*.*)"}
            << QStringList{"*.pwk", "*.bak", "*.ini", "*.*"} << "*.PWK" << 3;
    }
    void anfragen()
    {
        QFETCH(int, anfrage);
        QFETCH(bool, speichern);
        QFETCH(QStringList, typen);
        QFETCH(QStringList, muster);
        PW::datei().DateiAbbruch = 1;   // left over from an earlier cancel
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage(anfrage));
        QCOMPARE(PW::datei().DateiAbbruch, 0);
        QTEST(f.windowTitle(), "caption");
        QTEST(c<SSCommand>(f, "cmdLaden")->isEnabled(), "laden");
        QCOMPARE(c<SSCheck>(f, "chkBackUp")->isEnabled(), speichern);
        // The save button waits for a usable name.
        QVERIFY(!c<SSCommand>(f, "cmdSpeichern")->isEnabled());
        c<QLineEdit>(f, "txtDateiname")->setText("Runde1");
        QCOMPARE(c<SSCommand>(f, "cmdSpeichern")->isEnabled(), speichern);

        auto* cmb = c<QComboBox>(f, "cmbAppend");
        QStringList items;
        for (int i = 0; i < cmb->count(); ++i) items << cmb->itemText(i);
        QCOMPARE(items, typen);
        QCOMPARE(cmb->currentText(), typen.first());
        QStringList sichtbar;
        for (int i : {0, 1, 2, 3, 4, 8}) {
            auto* o = c<SSOption>(f, QStringLiteral("optAppend(%1)").arg(i));
            if (o->isVisibleTo(&f)) sichtbar << o->text();
        }
        QCOMPARE(sichtbar, muster);
        QTEST(c<DATEI::DateiListe>(f, "filDateiliste")->muster(), "dateimuster");
        QFETCH(int, anzahl);
        QCOMPARE(c<DATEI::DateiListe>(f, "filDateiliste")->anzahl(), anzahl);
        QCOMPARE(c<QLabel>(f, "lblDateienAnzahl")->text(), QStringLiteral(" %1 Datei(en) ").arg(anzahl));
        QCOMPARE(c<QLabel>(f, "lblAlleDateienAnzahl")->text(), QStringLiteral(" 5 Datei(en) "));
        QCOMPARE(c<QLabel>(f, "lblDir")->text(), QDir::toNativeSeparators(d));
        // Operation and preview buttons start disabled.
        QVERIFY(!c<SSCommand>(f, "cmdDatei(0)")->isEnabled());
        QVERIFY(!c<SSCommand>(f, "cmdOrdner(1)")->isEnabled());
        QVERIFY(!c<SSCommand>(f, "cmdVorschau")->isEnabled());
    }

    void zaehlenUndMuster()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        auto* l = c<DATEI::DateiListe>(f, "filDateiliste");
        auto* lbl = c<QLabel>(f, "lblDateienAnzahl");
        // *.PWK finds every case of the extension, sorted without regard to case.
        QCOMPARE(l->count(), 3);
        QCOMPARE(l->item(0)->text(), QStringLiteral("A.PWK"));
        QCOMPARE(l->item(1)->text(), QStringLiteral("b.pwk"));
        QCOMPARE(l->item(2)->text(), QStringLiteral("C.Pwk"));
        f.optAppend_Click(1);   // "*.*"
        QCOMPARE(lbl->text(), QStringLiteral(" 5 Datei(en) "));
        f.cmbAppend_Click(1);   // "(*.BAK)"
        QCOMPARE(l->count(), 1);
        QCOMPARE(lbl->text(), QStringLiteral(" 1 Datei(en) "));
    }

    // The dialog reads its folder once when it opens: the request's pattern and the count of
    // all files come from that one reading. A later change of pattern reads it again.
    void ordnerEinmalGelesen()
    {
        const int vorher = DATEI::Ordnerlesungen();
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        f.show();
        QCoreApplication::processEvents();
        QCOMPARE(DATEI::Ordnerlesungen() - vorher, 1);
        auto* l = c<DATEI::DateiListe>(f, "filDateiliste");
        QCOMPARE(l->count(), 3);
        QCOMPARE(c<QLabel>(f, "lblAlleDateienAnzahl")->text(), QStringLiteral(" 5 Datei(en) "));
        schreiben(d + "/neu.pwk", "neu");
        QTest::mouseClick(c<SSOption>(f, "optAppend(0)"), Qt::LeftButton);   // "*.pwk"
        QCOMPARE(DATEI::Ordnerlesungen() - vorher, 2);
        QCOMPARE(l->count(), 4);
    }

    // The list reads a folder its own way; what it shows is what QDir lists for the pattern.
    void listeWieQDir_data()
    {
        QTest::addColumn<QString>("muster");
        for (const char* m : {"*.PWK", "*.pwk", "*.*", "*", "*.txt;*.bak", "RUNDE?.PWK", "", "*.PW"})
            QTest::newRow(*m ? m : "empty") << QString::fromLatin1(m);
    }
    void listeWieQDir()
    {
        QFETCH(QString, muster);
        QDir().mkpath(d + "/ORDNER.PWK");
        for (const char* n : {"B.PWK", "ä.pwk", "Ä.PWK", "Zebra.pwk", "RUNDE1.PWK", "runde2.pwk", "RUNDE10.PWK",
                              ".versteckt.pwk", "LIESMICH", "x.txt", "y.BAK", "z.pwk.txt"})
            schreiben(d + "/" + QString::fromUtf8(n), n);
        // A link to a file, and one to nothing.
        QFile::remove(d + "/verweis.pwk");
        QFile::remove(d + "/kaputt.pwk");
        QVERIFY(QFile::link(d + "/A.PWK", d + "/verweis.pwk"));
        QVERIFY(QFile::link(d + "/fehlt.pwk", d + "/kaputt.pwk"));
        QStringList erwartet = QDir(d).entryList(DATEIAUSWAHL::NamensFilter(muster),
                                                QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        // QDir leaves names equal but for case in any order; the list puts capitals first.
        for (qsizetype i = 0; i < erwartet.size();) {
            qsizetype j = i + 1;
            while (j < erwartet.size() && erwartet[j].toLower() == erwartet[i].toLower()) ++j;
            std::sort(erwartet.begin() + i, erwartet.begin() + j);
            i = j;
        }
        QVERIFY(erwartet.size() > 0 || muster == QStringLiteral("*.PW"));
        DATEI::DateiListe l;
        l.setzePfad(d);
        l.setzeMuster(muster);
        QStringList ist;
        for (int i = 0; i < l.count(); ++i) ist << l.item(i)->text();
        QCOMPARE(ist, erwartet);
        QCOMPARE(l.anzahlMit(muster), int(erwartet.size()));
        l.setzeMusterOhneLesen(QStringLiteral("*.*"));
        l.setzeMusterOhneLesen(muster);
        QCOMPARE(l.count(), int(erwartet.size()));
    }

    void antworten()
    {
        // Load without a click: an empty answer, not a cancel.
        {
            frmDatei f;
            f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
            f.show();
            c<SSCommand>(f, "cmdLaden")->click();
            QVERIFY(f.beantwortet());
            QCOMPARE(f.antwort().pfad, QString());
            QVERIFY(!f.antwort().abgebrochen);
            QCOMPARE(PW::datei().DateiAbbruch, 0);
        }
        // A click keeps the file's case; load answers that path.
        {
            frmDatei f;
            f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            klickeDatei(f, "b.pwk");
            QCOMPARE(PW::datei().Dateiname, d + "/b.pwk");
            QCOMPARE(c<QLineEdit>(f, "txtDateiname")->text(), QStringLiteral("b.pwk"));
            QVERIFY(c<SSCommand>(f, "cmdVorschau")->isEnabled());
            QCOMPARE(f.focusWidget(), c<SSCommand>(f, "cmdLaden"));
            c<SSCommand>(f, "cmdLaden")->click();
            QCOMPARE(f.antwort().pfad, d + "/b.pwk");
            QCOMPARE(PW::datei().Dateiname, d + "/b.pwk");
            QVERIFY(PW::datei().FormularDatei.isEmpty());
        }
        // A double click answers at once.
        {
            frmDatei f;
            f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            auto* l = c<DATEI::DateiListe>(f, "filDateiliste");
            const QPoint p = l->visualItemRect(l->item(2)).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
            QVERIFY(f.beantwortet());
            QCOMPARE(f.antwort().pfad, d + "/C.Pwk");
        }
    }

    void speichernNurMitSchlichtemNamen()
    {
        for (const QString& schlecht : {QString(), QStringLiteral("  "), QStringLiteral("../x"), QStringLiteral(".."),
                                        QStringLiteral("a/b"), QStringLiteral("a:b"), QStringLiteral("a?b")}) {
            frmDatei f;
            f.anfrageEinrichten(Dateianfrage::FormularSpeichernUnter);
            c<QLineEdit>(f, "txtDateiname")->setText(schlecht);
            QVERIFY2(!c<SSCommand>(f, "cmdSpeichern")->isEnabled(), qPrintable(schlecht));
            f.cmdSpeichern_Click();
            QVERIFY2(!f.beantwortet(), qPrintable(schlecht));
        }
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularSpeichernUnter);
        c<QLineEdit>(f, "txtDateiname")->setText("Runde 3");
        c<SSCommand>(f, "cmdSpeichern")->click();
        QCOMPARE(f.antwort().pfad, d + "/Runde 3");
        QCOMPARE(PW::datei().Dateiname, d + "/Runde 3");
        QVERIFY(!QFileInfo::exists(d + "/Runde 3"));   // the dialog only answers
        // In a root folder no second separator.
        frmDatei g;
        g.anfrageEinrichten(Dateianfrage::FragenSpeichernUnter);
        QVERIFY(c<DATEI::OrdnerListe>(g, "dirVerzeichnisliste")->setzePfad("/"));
        c<QLineEdit>(g, "txtDateiname")->setText("X");
        g.cmdSpeichern_Click();
        QCOMPARE(g.antwort().pfad, QStringLiteral("/X"));
    }

    void nameMitVerbotenemZeichen()
    {
        // As the name is typed, the help line tells which character it may not hold; a good
        // name again brings back the box's own line.
        frmMDI mdi;
        auto* hilfe = qobject_cast<SSPanel*>(mdi.control(QStringLiteral("pnlHilfe")));
        QVERIFY(hilfe);
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularSpeichernUnter);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* name = c<QLineEdit>(f, "txtDateiname");
        auto* speichern = c<SSCommand>(f, "cmdSpeichern");
        QTest::mouseMove(name, QPoint(5, 5));
        const QString box = QStringLiteral("  ausgewählter Dateiname");
        QTRY_COMPARE(hilfe->caption(), box);
        name->setFocus();

        const auto verboten = [](const QString& z) {
            return QStringLiteral("  Das Zeichen \"") + z + QStringLiteral("\" ist in einem Dateinamen nicht erlaubt.");
        };
        const QString ordner = QStringLiteral("  \"..\" steht für einen Ordner und ist kein Dateiname.");
        struct Schritt {
            QString taste;   // a character, or "<" for Backspace
            QString text;
            QString zeile;
            bool speichern;
        };
        const QList<Schritt> schritte = {
            {"a", "a", box, true},
            {":", "a:", verboten(":"), false},
            {"b", "a:b", verboten(":"), false},
            {"?", "a:b?", verboten(":"), false},
            {"<", "a:b", verboten(":"), false},
            {"<", "a:", verboten(":"), false},
            {"<", "a", box, true},
            {"*", "a*", verboten("*"), false},
            {"<", "a", box, true},
            {"<", "", box, false},   // the empty box of every start is no mistake
            {".", ".", QStringLiteral("  \".\" steht für einen Ordner und ist kein Dateiname."), false},
            {".", "..", ordner, false},
            {"x", "..x", box, true},
        };
        for (const Schritt& s : schritte) {
            if (s.taste == QLatin1String("<")) QTest::keyClick(name, Qt::Key_Backspace);
            else TESTHILFEN::tasten(name, s.taste);
            QCOMPARE(name->text(), s.text);
            QCOMPARE(hilfe->caption(), s.zeile);
            QCOMPARE(speichern->isEnabled(), s.speichern);
        }

        // The mouse over the box keeps telling why; a file clicked with a good name ends it.
        TESTHILFEN::tasten(name, QStringLiteral("|"));
        QCOMPARE(hilfe->caption(), verboten("|"));
        QTest::mouseMove(name, QPoint(9, 6));
        QTest::mouseMove(name, QPoint(12, 7));
        QCOMPARE(hilfe->caption(), verboten("|"));
        klickeDatei(f, "b.pwk");
        QCOMPARE(name->text(), QStringLiteral("b.pwk"));
        QCOMPARE(hilfe->caption(), box);
        QVERIFY(speichern->isEnabled());
    }

    // Every reason the help line gives for a refused name is read whole, on the large and
    // the small screen: typed (or pasted, for a control character) into the name box of a
    // save request over the main window.
    void jederGrundGanzInDerHilfezeile_data()
    {
        QTest::addColumn<QSize>("bildschirm");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("einfuegen");   // through the clipboard, with Ctrl+V
        const QList<std::pair<const char*, QString>> namen = {
            {"Leerzeichen", QStringLiteral("   ")},
            {"Punkt", QStringLiteral(".")},
            {"zwei Punkte", QStringLiteral("..")},
            {"Anfuehrungszeichen", QStringLiteral("a\"")},
            {"Strich", QStringLiteral("a|")},
            {"Rueckstrich", QStringLiteral("a\\")},
            {"Doppelpunkt", QStringLiteral("a:")},
            {"Geraet LPT9", QStringLiteral("LPT9")},
            {"Geraet COM9 mit Endung", QStringLiteral("COM9.PWK")},
            {"Geraet con", QStringLiteral("con.txt")},
            {"zu lang", QStringLiteral("x").repeated(300)},
        };
        for (const QSize b : {QSize(1280, 1024), QSize(1024, 768)}) {
            const QByteArray groesse = QByteArray::number(b.width()) + "x" + QByteArray::number(b.height());
            for (const auto& [zeile, name] : namen)
                QTest::newRow(groesse + " " + zeile) << b << name << false;
            QTest::newRow(groesse + " Steuerzeichen") << b << QStringLiteral("a\tb") << true;
        }
    }
    void jederGrundGanzInDerHilfezeile()
    {
        QFETCH(QSize, bildschirm);
        QFETCH(QString, eingabe);
        QFETCH(bool, einfuegen);
        BILDSCHIRM::Metriken m;
        m.breitePx = bildschirm.width();
        m.hoehePx = bildschirm.height();
        BILDSCHIRM::setzeFuerTests(m);
        const auto zurueck = qScopeGuard([] { BILDSCHIRM::reset(); });
        frmMDI mdi;
        mdi.resize(bildschirm.width(), bildschirm.height() - 30);
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        auto* hilfe = qobject_cast<SSPanel*>(mdi.control(QStringLiteral("pnlHilfe")));
        QVERIFY(hilfe);
        frmDatei f(&mdi);
        f.anfrageEinrichten(Dateianfrage::FormularSpeichernUnter);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));   // the click into the box comes after
        auto* name = c<QLineEdit>(f, "txtDateiname");
        QTest::mouseClick(name, Qt::LeftButton);
        QCoreApplication::processEvents();   // the box selects its text once it has the focus
        if (einfuegen) {
            QGuiApplication::clipboard()->setText(eingabe);
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        } else {
            TESTHILFEN::tasten(name, eingabe);
        }
        QCOMPARE(name->text(), eingabe);
        QVERIFY(!c<SSCommand>(f, "cmdSpeichern")->isEnabled());
        const QString zeile = hilfe->caption();
        QCOMPARE(zeile, QStringLiteral(" ") + DATEIAUSWAHL::NameHinweis(eingabe, QStringLiteral(".PWK"), 255));
        QVERIFY(zeile.size() > 2);
        QCOMPARE(hilfe->gezeigterText(), zeile);
    }

    // A name longer than the file system allows (in bytes of the encoded name, with the
    // extension the save adds) is refused as it is typed, as for every other reason: the help
    // line names the length and Speichern greys. The last length inside the limit saves.
    void zuLangerName_data()
    {
        QTest::addColumn<int>("anfrage");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("ok");
        const QString x = QStringLiteral("x");
        const int form = int(Dateianfrage::FormularSpeichernUnter), fragen = int(Dateianfrage::FragenSpeichernUnter);
        QTest::newRow("Formular, 300 x") << form << x.repeated(300) << false;
        QTest::newRow("Formular, 251 x und .PWK") << form << x.repeated(251) << true;
        QTest::newRow("Formular, 252 x und .PWK") << form << x.repeated(252) << false;
        QTest::newRow("Formular, mit Endung getippt") << form << x.repeated(251) + QStringLiteral(".pwk") << true;
        QTest::newRow("Fragen, 251 x und .TXT") << fragen << x.repeated(251) << true;
        QTest::newRow("Fragen, 252 x und .TXT") << fragen << x.repeated(252) << false;
        QTest::newRow("Fragen, Umlaute") << fragen << QStringLiteral("ä").repeated(126) << false;
        QTest::newRow("Fragen, Umlaute, passt") << fragen << QStringLiteral("ä").repeated(125) << true;
    }
    void zuLangerName()
    {
        QFETCH(int, anfrage);
        QFETCH(QString, eingabe);
        QFETCH(bool, ok);
        frmMDI mdi;
        auto* hilfe = qobject_cast<SSPanel*>(mdi.control(QStringLiteral("pnlHilfe")));
        QVERIFY(hilfe);
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage(anfrage));
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));   // the click into the box comes after
        auto* name = c<QLineEdit>(f, "txtDateiname");
        auto* speichern = c<SSCommand>(f, "cmdSpeichern");
        QTest::mouseClick(name, Qt::LeftButton);
        QCoreApplication::processEvents();   // the box selects its text once it has the focus
        TESTHILFEN::tasten(name, eingabe);
        QCOMPARE(name->text(), eingabe);
        QCOMPARE(speichern->isEnabled(), ok);
        const QString lang = QStringLiteral("  Der Dateiname ist zu lang für dieses Laufwerk.");
        if (ok) QVERIFY(hilfe->caption() != lang);
        else QCOMPARE(hilfe->caption(), lang);
        QTest::mouseClick(speichern, Qt::LeftButton);
        QCOMPARE(f.beantwortet(), ok);
        if (ok) {
            QCOMPARE(f.antwort().pfad, d + QLatin1Char('/') + eingabe);
        } else {
            // A short name again, and the name is good again.
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            TESTHILFEN::tasten(name, QStringLiteral("kurz"));
            QVERIFY(speichern->isEnabled());
            QCOMPARE(hilfe->caption(), QStringLiteral("  ausgewählter Dateiname"));
        }
    }

    // A refused name corrected by typing brings back the box's own help line, and so does
    // the pointer that comes to rest on the box afterwards; while the name is refused, the
    // pointer on the box keeps the reason. Real keys and real mouse moves.
    void hilfezeileNachKorrektur_data()
    {
        QTest::addColumn<QString>("korrektur");   // "<": Backspace, "alles": Ctrl+A and a new name
        QTest::newRow("Backspace") << "<";
        QTest::newRow("neu getippt") << "alles";
    }
    void hilfezeileNachKorrektur()
    {
        QFETCH(QString, korrektur);
        frmMDI mdi;
        auto* hilfe = qobject_cast<SSPanel*>(mdi.control(QStringLiteral("pnlHilfe")));
        QVERIFY(hilfe);
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularSpeichernUnter);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));   // the click into the box comes after
        auto* name = c<QLineEdit>(f, "txtDateiname");
        auto* liste = c<DATEI::DateiListe>(f, "filDateiliste");
        const QString box = QStringLiteral("  ausgewählter Dateiname");
        const QString andere = QStringLiteral("  filDateiliste");
        const QString grund = QStringLiteral("  Das Zeichen \"|\" ist in einem Dateinamen nicht erlaubt.");
        // The pointer comes onto the box from the list beside it.
        const auto aufDieBox = [&](QPoint p) {
            QTest::mouseMove(liste->viewport(), QPoint(10, 10));
            QTRY_COMPARE(hilfe->caption(), andere);
            QTest::mouseMove(name, p);
        };
        aufDieBox(QPoint(5, 5));
        QTRY_COMPARE(hilfe->caption(), box);
        QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();   // the box selects its text once it has the focus
        TESTHILFEN::tasten(name, QStringLiteral("Runde|"));
        QCOMPARE(hilfe->caption(), grund);
        // Resting on the box, or coming back to it, the pointer keeps the reason.
        QTest::mouseMove(name, QPoint(8, 6));
        QCOMPARE(hilfe->caption(), grund);
        aufDieBox(QPoint(12, 7));
        QTRY_COMPARE(hilfe->caption(), grund);

        if (korrektur == QLatin1String("<")) {
            QTest::keyClick(name, Qt::Key_Backspace);
            QCOMPARE(name->text(), QStringLiteral("Runde"));
        } else {
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            TESTHILFEN::tasten(name, QStringLiteral("Runde 2"));
            QCOMPARE(name->text(), QStringLiteral("Runde 2"));
        }
        QCOMPARE(hilfe->caption(), box);
        QVERIFY(c<SSCommand>(f, "cmdSpeichern")->isEnabled());
        // The pointer on the box, and the pointer that comes back to it, show the box's line.
        QTest::mouseMove(name, QPoint(14, 6));
        QCOMPARE(hilfe->caption(), box);
        aufDieBox(QPoint(6, 8));
        QTRY_COMPARE(hilfe->caption(), box);
        QTest::mouseMove(name, QPoint(20, 8));
        QCOMPARE(hilfe->caption(), box);
    }

    void abbrechenUndSchliessen()
    {
        {
            frmDatei f;
            f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            klickeDatei(f, "A.PWK");
            c<SSCommand>(f, "cmdAbbrechen")->click();
            QVERIFY(f.antwort().abgebrochen);
            QCOMPARE(PW::datei().Dateiname, QString());
            QCOMPARE(PW::datei().DateiAbbruch, 1);
            QCOMPARE(c<QComboBox>(f, "cmbAppend")->count(), 0);
        }
        // The close box is a cancel too, whatever was clicked before.
        PW::datei().DateiAbbruch = 0;
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularSpeichernUnter);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        klickeDatei(f, "A.PWK");
        QVERIFY(f.close());
        QVERIFY(f.antwort().abgebrochen);
        QCOMPARE(PW::datei().Dateiname, QString());
        QCOMPARE(PW::datei().DateiAbbruch, 1);
    }

    void dialogSchicht()
    {
        DIALOG::antworteAuf(Art::Datei, Abbrechen);
        auto a = DATEI::DateiDialog(Dateianfrage::FormularOeffnen);
        QVERIFY(a.abgebrochen);
        QCOMPARE(PW::datei().DateiAbbruch, 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Öffnen"));
        // The next request starts without the earlier cancel mark.
        DIALOG::antworteAuf(Art::Datei, OK, d + "/Neu");
        a = DATEI::DateiDialog(Dateianfrage::FormularSpeichernUnter);
        QVERIFY(!a.abgebrochen);
        QCOMPARE(a.pfad, d + "/Neu");
        QCOMPARE(PW::datei().Dateiname, d + "/Neu");
        QCOMPARE(PW::datei().DateiAbbruch, 0);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Speichern unter ..."));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("*.PWK"));
    }

    void ordnerWechseln()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        schreiben(d + "/Unterordner/Z.PWK", "z");
        auto* dir = c<DATEI::OrdnerListe>(f, "dirVerzeichnisliste");
        auto* l = c<DATEI::DateiListe>(f, "filDateiliste");
        int zeile = -1;
        for (int i = 0; i < dir->count(); ++i)
            if (dir->eintragPfad(i) == d + "/Unterordner") zeile = i;
        QVERIFY(zeile >= 0);
        // One click opens the folder: the click moves the current folder, the mouse-up the lists.
        QTest::mouseClick(dir->viewport(), Qt::LeftButton, {}, dir->visualItemRect(dir->item(zeile)).center());
        QCOMPARE(QDir::currentPath(), d + "/Unterordner");
        QCOMPARE(dir->pfad(), d + "/Unterordner");
        QCOMPARE(l->pfad(), d + "/Unterordner");
        QCOMPARE(l->count(), 1);
        QCOMPARE(c<QLabel>(f, "lblAlleDateienAnzahl")->text(), QStringLiteral(" 1 Datei(en) "));
        // Enter on the highlighted parent goes back up.
        dir->setFocus();
        dir->setCurrentRow(zeile - 1);
        QTest::keyClick(dir, Qt::Key_Return);
        QCOMPARE(dir->pfad(), d);
        QCOMPARE(l->count(), 3);
        // A folder that vanished meanwhile: the message, and the lists stay.
        QDir().mkdir(d + "/weg");
        dir->auffrischen();
        for (int i = 0; i < dir->count(); ++i)
            if (dir->eintragPfad(i) == d + "/weg") dir->setCurrentRow(i);
        QDir().rmdir(d + "/weg");
        DIALOG::antworteAuf(Art::Meldung, OK);
        QTest::keyClick(dir, Qt::Key_Enter);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ordnername OK ?"));
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("1"));
        QCOMPARE(dir->pfad(), d);
    }

    // The folder list holds folders only: a link to a folder is one; a link to a device, to
    // a FIFO or to a file, a link to nothing, a link to itself and a hidden folder are not.
    // A click on the folder link opens it without a word.
    void nurOrdnerInDerListe()
    {
        schreiben(d + "/Unterordner/Z.PWK", "z");
        QDir().mkpath(d + "/.versteckt");
        QVERIFY(::mkfifo(QFile::encodeName(d + "/rohr").constData(), 0600) == 0);
        const bool root = ::geteuid() == 0;
        // As root a device node of our own (the numbers of the null device) in the test folder.
        if (root) QVERIFY(::mknod(QFile::encodeName(d + "/geraet").constData(), S_IFCHR | 0600, ::makedev(1, 3)) == 0);
        const std::pair<const char*, const char*> verweise[] = {
            {"Unterordner", "Verweis"}, {"rohr", "RohrVerweis"}, {"geraet", "GeraetVerweis"},
            {"fehlt", "Kaputt"},        {"Schleife", "Schleife"}, {"A.PWK", "DateiVerweis"}};
        for (const auto& [ziel, name] : verweise)
            if (root || QByteArray(ziel) != "geraet") QVERIFY(QFile::link(d + "/" + ziel, d + "/" + name));
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* dir = c<DATEI::OrdnerListe>(f, "dirVerzeichnisliste");
        const int eigene = dir->currentRow();
        QCOMPARE(dir->eintragPfad(eigene), d);
        QStringList unter;
        for (int i = eigene + 1; i < dir->count(); ++i) unter << dir->eintragPfad(i);
        QCOMPARE(unter, (QStringList{d + "/Unterordner", d + "/Verweis"}));
        QCOMPARE(DATEI::OrdnerIn(d), (QStringList{"Unterordner", "Verweis"}));
        QTest::mouseClick(dir->viewport(), Qt::LeftButton, {}, dir->visualItemRect(dir->item(eigene + 2)).center());
        QCOMPARE(dir->pfad(), d + "/Verweis");
        QCOMPARE(c<DATEI::DateiListe>(f, "filDateiliste")->count(), 1);
        QVERIFY(DIALOG::gezeigt().isEmpty());
    }

    // A folder that cannot be opened (removed while the dialog is open; as an ordinary user,
    // one without rights): its click gives one message, the shown folder stays highlighted,
    // and the next double click on a file is a double click, not a loss of focus that asks
    // again.
    void ordnerNichtZuOeffnen_data()
    {
        QTest::addColumn<bool>("ohneRechte");
        QTest::newRow("entfernt") << false;
        QTest::newRow("ohne Rechte") << true;
    }
    void ordnerNichtZuOeffnen()
    {
        QFETCH(bool, ohneRechte);
        if (ohneRechte && ::geteuid() == 0) {
            // Root enters every folder: the case runs in a process of an ordinary user.
            QByteArray ausgabe;
            const int code = TESTHILFEN::alsNormalerNutzer("ordnerNichtZuOeffnen:ohne Rechte", ausgabe);
            if (code < 0) QSKIP("no ordinary user can run the case here");
            QVERIFY2(code == 0, ausgabe.constData());
            QVERIFY2(ausgabe.contains("PASS   : TestFrmDatei::ordnerNichtZuOeffnen(ohne Rechte)"), ausgabe.constData());
            return;
        }
        const QString zu = d + "/Zu";
        QDir().mkpath(zu);
        // The rights come back however the case ends, so the test folder can be removed.
        const auto rechteZurueck =
            qScopeGuard([&] { QFile::setPermissions(zu, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (ohneRechte) QVERIFY(QFile::setPermissions(zu, {}));
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        if (!ohneRechte) QVERIFY(QDir().rmdir(zu));
        auto* dir = c<DATEI::OrdnerListe>(f, "dirVerzeichnisliste");
        int zeile = -1;
        for (int i = 0; i < dir->count(); ++i)
            if (dir->eintragPfad(i) == zu) zeile = i;
        QVERIFY(zeile >= 0);
        DIALOG::antworteAuf(Art::Meldung, OK);
        QTest::mouseClick(dir->viewport(), Qt::LeftButton, {}, dir->visualItemRect(dir->item(zeile)).center());
        QVERIFY(dir->hasFocus());
        QCOMPARE(texte(), QStringList{"Ordnername OK ?"});
        QCOMPARE(dir->pfad(), d);
        QCOMPARE(dir->markiert(), d);
        QCOMPARE(QDir::currentPath(), d);
        bool gelistet = false;
        for (int i = 0; i < dir->count(); ++i) gelistet = gelistet || dir->eintragPfad(i) == zu;
        QCOMPARE(gelistet, ohneRechte);
        auto* l = c<DATEI::DateiListe>(f, "filDateiliste");
        const auto treffer = l->findItems("A.PWK", Qt::MatchExactly);
        QVERIFY(!treffer.isEmpty());
        doppelklick(l->viewport(), l->visualItemRect(treffer.first()).center());
        QCOMPARE(f.antwort().pfad, d + "/A.PWK");
        QCOMPARE(DIALOG::gezeigt().size(), 1);
    }

    // A double click on a folder opens that folder, and not also the one that the first
    // click has brought under the pointer.
    void doppelklickAufOrdner()
    {
        QDir().mkpath(d + "/Aaa");
        QDir().mkpath(d + "/Unterordner/Tiefer");
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* dir = c<DATEI::OrdnerListe>(f, "dirVerzeichnisliste");
        const int zeile = dir->currentRow() + 2;
        QCOMPARE(dir->eintragPfad(zeile), d + "/Unterordner");
        const QPoint p = dir->visualItemRect(dir->item(zeile)).center();
        doppelklick(dir->viewport(), p);
        QCOMPARE(dir->pfad(), d + "/Unterordner");
        QCOMPARE(dir->markiert(), d + "/Unterordner");
        // The next single click is a click again.
        const int tiefer = dir->currentRow() + 1;
        QCOMPARE(dir->eintragPfad(tiefer), d + "/Unterordner/Tiefer");
        QTest::mouseClick(dir->viewport(), Qt::LeftButton, {}, dir->visualItemRect(dir->item(tiefer)).center());
        QCOMPARE(dir->pfad(), d + "/Unterordner/Tiefer");
    }

    // The window system sizes the dialog itself (a tiling window manager does not ask): the
    // width stays fixed and the height keeps its minimum, so no button is cut off; a taller
    // dialog stretches its lists.
    void groesseVonAussen()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularSpeichernUnter);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QSize soll(TW::px(8365), TW::px(4845));
        QCOMPARE(f.size(), soll);
        auto* dir = c<DATEI::OrdnerListe>(f, "dirVerzeichnisliste");
        auto* l = c<DATEI::DateiListe>(f, "filDateiliste");
        const int dirHoehe = dir->height(), listHoehe = l->height();
        for (const QSize wunsch : {QSize(soll.width() / 2, soll.height() / 2), QSize(soll.width() + 300, soll.height() - 1),
                                   QSize(soll.width() - 200, soll.height() + 150)}) {
            f.windowHandle()->setGeometry(QRect(f.windowHandle()->position(), wunsch));
            // The window on the screen, not only the dialog's idea of it, is back within its limits.
            const QSize erlaubt(soll.width(), std::max(wunsch.height(), soll.height()));
            QTRY_COMPARE(f.windowHandle()->size(), erlaubt);
            QCOMPARE(f.size(), erlaubt);
            for (const char* k : {"cmdLaden", "cmdSpeichern", "cmdAbbrechen", "cmdLaufwerk(0)", "cmbAppend"}) {
                auto* w = c<QWidget>(f, k);
                QVERIFY2(f.rect().contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size())), k);
            }
            QCOMPARE(dir->height(), dirHoehe + f.height() - soll.height());
            QCOMPARE(l->height(), listHoehe + f.height() - soll.height());
        }
    }

    void laufwerke()
    {
        const QString a = d + "/LwA", b = d + "/LwB";
        QDir().mkpath(b + "/tief");
        QDir().mkpath(a);
        DATEI::setzeLaufwerkeFuerTests({{"/", "/", "/"}, {a + "/", "A", "A"}, {b + "/", "B", "B"},
                                        {d + "/fehlt/", "X", "X"}});
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        QCOMPARE(c<SSCommand>(f, "cmdLaufwerk(0)")->caption(), QStringLiteral("Laufwerk /"));
        QCOMPARE(c<SSCommand>(f, "cmdLaufwerk(2)")->caption(), QStringLiteral("Laufwerk B"));
        QCOMPARE(f.Abstand, 45);
        auto* dir = c<DATEI::OrdnerListe>(f, "dirVerzeichnisliste");
        f.cmdLaufwerk_Click(2);
        QCOMPARE(dir->pfad(), b);
        dir->setzePfad(b + "/tief");
        f.cmdLaufwerk_Click(1);
        QCOMPARE(dir->pfad(), a);
        // Each drive comes back to the folder it showed last.
        f.cmdLaufwerk_Click(2);
        QCOMPARE(dir->pfad(), b + "/tief");
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdLaufwerk_Click(3);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("68"));
        QCOMPARE(dir->pfad(), b + "/tief");

        // The drive frame toggles between buttons and list; the compact layout shows the list.
        auto* liste = c<DATEI::LaufwerkListe>(f, "drvList");
        QVERIFY(!liste->isVisibleTo(&f));
        f.fraLaufwerk_DblClick();
        QVERIFY(liste->isVisibleTo(&f));
        QVERIFY(!c<SSCommand>(f, "cmdLaufwerk(0)")->isVisibleTo(&f));
        f.fraLaufwerk_DblClick();
        QVERIFY(!liste->isVisibleTo(&f));
        f.fraDatei_DblClick();
        f.cmdDatei_Click(2);
        QVERIFY(liste->isVisibleTo(&f));
        QVERIFY(!c<QWidget>(f, "picButtons")->isVisibleTo(&f));
        liste->setCurrentIndex(1);
        emit liste->activated(1);
        QCOMPARE(dir->pfad(), a);
        f.fraLaufwerk_DblClick();
        QVERIFY(c<SSCommand>(f, "cmdLaufwerk(1)")->isVisibleTo(&f));
        QVERIFY(!liste->isVisibleTo(&f));
    }

    void sicherungsKaestchen()
    {
        frmMDI mdi;
        auto* m = new QAction("Speichern mit &BackUp", &mdi);
        m->setObjectName("mBackUp");
        m->setCheckable(true);
        {
            frmDatei f;
            f.anfrageEinrichten(Dateianfrage::FormularSpeichernUnter);
            auto* k = c<SSCheck>(f, "chkBackUp");
            QVERIFY(!k->isChecked());
            k->click();
            QCOMPARE(PW::einst().SpeichernMitBackUp, 1);
            QVERIFY(m->isChecked());
            f.cmdAbbrechen_Click();
        }
        QCOMPARE(PW::einst().SpeichernMitBackUp, 1);   // a cancel keeps it
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FragenSpeichernUnter);
        QVERIFY(c<SSCheck>(f, "chkBackUp")->isChecked());
        c<SSCheck>(f, "chkBackUp")->click();
        QCOMPARE(PW::einst().SpeichernMitBackUp, 0);
        QVERIFY(!m->isChecked());
    }

    void kopieren()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        knoepfeFrei(f);
        schreiben(d + "/QUIZ1.PWK", "quiz eins");
        f.filDateiliste_Click("QUIZ1.PWK");

        // Wrong names bring their messages (blank, dot, length in this order) and the question again.
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "QU Z.PWK1");
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "../QUIZ2");
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "QUIZ2");
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdDatei_Click(0);
        QCOMPARE(texte(), (QStringList{QDir::toNativeSeparators(d + "/QUIZ1.PWK"), "Wie soll die neue Datei\r\n( Auswertung, etc. )\r\nheißen ?",
                                       "Der Name darf kein Leerzeichen enthalten !", "Der Name darf keinen Punkt enthalten !",
                                       "Der Dateiname darf nur 8 Zeichen enthalten", "Wie soll die neue Datei\r\n( Auswertung, etc. )\r\nheißen ?",
                                       "Der Name darf keinen Punkt enthalten !",
                                       "Der Name darf keines dieser Zeichen enthalten:  \\ / : * ? \" < > |",
                                       "Wie soll die neue Datei\r\n( Auswertung, etc. )\r\nheißen ?",
                                       QDir::toNativeSeparators(d + "/QUIZ2.PWK")}));
        QCOMPARE(DIALOG::gezeigt().at(1).nr, QStringLiteral("1111"));
        QCOMPARE(lesen(d + "/QUIZ2.PWK"), QByteArray("quiz eins"));
        QVERIFY(!QFileInfo::exists(m_tmp.path() + "/QUIZ2.PWK"));
        QVERIFY(!c<DATEI::DateiListe>(f, "filDateiliste")->findItems("QUIZ2.PWK", Qt::MatchExactly).isEmpty());

        // An existing target is overwritten only after Ja.
        schreiben(d + "/QUIZ3.PWK", "drei");
        DIALOG::leeren();
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "QUIZ3");
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Nachricht, Nein);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdDatei_Click(0);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Keine Datei kopiert !"));
        QCOMPARE(lesen(d + "/QUIZ3.PWK"), QByteArray("drei"));
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "QUIZ3");
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Nachricht, Ja);
        f.cmdDatei_Click(0);
        QCOMPARE(lesen(d + "/QUIZ3.PWK"), QByteArray("quiz eins"));

        // Never onto itself.
        DIALOG::leeren();
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "QUIZ1");
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdDatei_Click(0);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ich konnte keine neue Datei anlegen"));
        QCOMPARE(lesen(d + "/QUIZ1.PWK"), QByteArray("quiz eins"));

        // A cancelled name question.
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, Abbrechen);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdDatei_Click(0);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ich konnte keine neue Datei anlegen"));

        // A file without extension gives a copy without extension.
        schreiben(d + "/LIESMICH", "lies");
        f.filDateiliste_Click("LIESMICH");
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "KOPIE");
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdDatei_Click(0);
        QCOMPARE(lesen(d + "/KOPIE"), QByteArray("lies"));
    }

    // A copy that finds no room (here a file-size limit) is reported as file error 61 and
    // leaves the target it was to replace byte for byte; a new target is not made at all.
    void kopierenOhnePlatz()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        knoepfeFrei(f);
        schreiben(d + "/QUIZ1.PWK", QByteArray(4000, 'q'));
        schreiben(d + "/QUIZ3.PWK", "drei");
        f.filDateiliste_Click("QUIZ1.PWK");
        for (const char* name : {"QUIZ3", "QUIZ4"}) {
            DIALOG::leeren();
            DIALOG::antworteAuf(Art::Meldung, OK);
            DIALOG::antworteAuf(Art::Eingabe, OK, QLatin1String(name));
            DIALOG::antworteAuf(Art::Meldung, OK);
            if (QFileInfo::exists(d + "/" + name + ".PWK")) DIALOG::antworteAuf(Art::Nachricht, Ja);
            DIALOG::antworteAuf(Art::System, OK);   // the file-error box
            {
                TESTHILFEN::Dateigrenze grenze(16);
                QTest::mouseClick(c<SSCommand>(f, "cmdDatei(0)"), Qt::LeftButton);
            }
            QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("***  Dateifehler  ***"));
            QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Diskette oder\r\nFestplatte voll !\r\n")
                                                 + FEHLER::NichtGespeichertText(QDir::toNativeSeparators(d + "/" + name + ".PWK")));
        }
        QCOMPARE(lesen(d + "/QUIZ3.PWK"), QByteArray("drei"));
        QVERIFY(!QFileInfo::exists(d + "/QUIZ4.PWK"));
        QCOMPARE(QDir(d).entryList({"QUIZ*"}, QDir::Files), (QStringList{"QUIZ1.PWK", "QUIZ3.PWK"}));
    }

    void loeschen()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        knoepfeFrei(f);
        auto* name = c<QLineEdit>(f, "txtDateiname");
        // Patterns, paths and folders are never deleted, and nothing is asked.
        for (const QString& n : {QStringLiteral("*.PWK"), QStringLiteral("../A.PWK"), QStringLiteral("Unterordner"),
                                 QStringLiteral("gibtsnicht.PWK"), QStringLiteral("?.PWK")}) {
            DIALOG::leeren();
            name->setText(n);
            DIALOG::antworteAuf(Art::Meldung, OK);
            f.cmdDatei_Click(1);
            QCOMPARE(DIALOG::gezeigt().size(), 1);
            QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Die Datei  [ ") + n + QStringLiteral(" ]  kann ich nicht löschen !"));
            QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("Dann eben nicht"));
        }
        QVERIFY(QFileInfo(d + "/Unterordner").isDir());

        // Nein at either question keeps the file.
        f.filDateiliste_Click("A.PWK");
        for (int nein = 0; nein < 2; ++nein) {
            DIALOG::leeren();
            if (nein == 1) DIALOG::antworteAuf(Art::Nachricht, Ja);
            DIALOG::antworteAuf(Art::Nachricht, Nein);
            DIALOG::antworteAuf(Art::Meldung, OK);
            f.cmdDatei_Click(1);
            QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Keine Datei gelöscht !"));
            QVERIFY(QFileInfo::exists(d + "/A.PWK"));
        }
        QCOMPARE(DIALOG::gezeigt().at(0).text, QStringLiteral("Ich lösche die Datei \r\n[ A.PWK ]  !"));
        QCOMPARE(DIALOG::gezeigt().at(1).text, QStringLiteral("Soll ich die Datei \r\n[ A.PWK ]\r\n wirklich löschen ?"));
        QCOMPARE(DIALOG::gezeigt().at(1).nr, QStringLiteral("1111"));

        DIALOG::leeren();
        DIALOG::antworteAuf(Art::Nachricht, Ja);
        DIALOG::antworteAuf(Art::Nachricht, Ja);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdDatei_Click(1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("A.PWK gelöscht !"));
        QVERIFY(!QFileInfo::exists(d + "/A.PWK"));
        QCOMPARE(QDir(d).entryList(QDir::Files).size(), 4);
        QCOMPARE(c<DATEI::DateiListe>(f, "filDateiliste")->count(), 2);
    }

    void ordnerAnlegen()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        knoepfeFrei(f);
        auto* dir = c<DATEI::OrdnerListe>(f, "dirVerzeichnisliste");

        DIALOG::antworteAuf(Art::Eingabe, Abbrechen);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdOrdner_Click(0);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ich konnte keinen Ordner anlegen"));

        for (const QString& schlecht : {QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("../raus")}) {
            DIALOG::antworteAuf(Art::Eingabe, OK, schlecht);
            DIALOG::antworteAuf(Art::Meldung, OK);
            f.cmdOrdner_Click(0);
            QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ordnername OK ?"));
        }
        QVERIFY(!QFileInfo::exists(d + "/a"));
        QVERIFY(!QFileInfo::exists(m_tmp.path() + "/raus"));

        // An existing name (folder or file) asks again.
        DIALOG::leeren();
        DIALOG::antworteAuf(Art::Eingabe, OK, "Unterordner");
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "A.PWK");
        DIALOG::antworteAuf(Art::Meldung, OK);
        DIALOG::antworteAuf(Art::Eingabe, OK, "Neu");
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdOrdner_Click(0);
        QCOMPARE(DIALOG::gezeigt().at(1).text, QStringLiteral("Ordner  'Unterordner'  ist schon vorhanden, bitte neuen Namen wählen !"));
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("Neuer Ordner  'Neu'  angelegt in  [ ") + QDir::toNativeSeparators(d) + QStringLiteral(" ]"));
        QVERIFY(QFileInfo(d + "/Neu").isDir());
        QVERIFY(QFileInfo(d + "/A.PWK").isFile());
        bool gelistet = false;
        for (int i = 0; i < dir->count(); ++i) gelistet = gelistet || dir->eintragPfad(i) == d + "/Neu";
        QVERIFY(gelistet);
    }

    void ordnerLoeschen()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        knoepfeFrei(f);
        auto* dir = c<DATEI::OrdnerListe>(f, "dirVerzeichnisliste");

        // A folder with contents stays; the current folder is then its parent.
        schreiben(d + "/Unterordner/drin.txt", "x");
        QVERIFY(dir->setzePfad(d + "/Unterordner"));
        DIALOG::antworteAuf(Art::Nachricht, Ja);
        DIALOG::antworteAuf(Art::Nachricht, Ja);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdOrdner_Click(1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ordnername OK ?"));
        QCOMPARE(lesen(d + "/Unterordner/drin.txt"), QByteArray("x"));
        QCOMPARE(QDir::currentPath(), d);

        // Nein keeps it.
        QDir().mkdir(d + "/Leer");
        QVERIFY(dir->setzePfad(d + "/Leer"));
        DIALOG::antworteAuf(Art::Nachricht, Ja);
        DIALOG::antworteAuf(Art::Nachricht, Nein);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdOrdner_Click(1);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Keinen Ordner gelöscht !"));
        QCOMPARE(DIALOG::zuletzt().knopf, QStringLiteral("In Ordnung"));
        QVERIFY(QFileInfo(d + "/Leer").isDir());

        // An empty folder goes, and the list shows its parent.
        DIALOG::leeren();
        DIALOG::antworteAuf(Art::Nachricht, Ja);
        DIALOG::antworteAuf(Art::Nachricht, Ja);
        DIALOG::antworteAuf(Art::Meldung, OK);
        f.cmdOrdner_Click(1);
        const QString p = QDir::toNativeSeparators(d + "/Leer");
        QCOMPARE(DIALOG::gezeigt().at(0).text, QStringLiteral("Ich lösche den Ordner ") + p + QStringLiteral(" !"));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ich habe den Ordner\r\n' ") + p + QStringLiteral(" '\r\ngelöscht !"));
        QVERIFY(!QFileInfo::exists(d + "/Leer"));
        QCOMPARE(dir->pfad(), d);

        // The program's own folders are refused before any question.
        QDir().mkpath(d + "/Prog/PFIFF");
        PW::shell().ProgrammPfad = d + "/Prog";
        for (const QString& geschuetzt : {d + "/Prog/PFIFF", d + "/Prog", QStringLiteral("/")}) {
            DIALOG::leeren();
            QVERIFY(dir->setzePfad(geschuetzt));
            DIALOG::antworteAuf(Art::Meldung, OK);
            f.cmdOrdner_Click(1);
            QCOMPARE(DIALOG::gezeigt().size(), 1);
            QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Ordnername OK ?"));
        }
        QVERIFY(QFileInfo(d + "/Prog/PFIFF").isDir());
    }

    void vorschau()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        schreiben(d + "/Ein_sehr_langer_Name1.PWK",
                  "\"Pfiffwerk\"\r\n\"PW\"\r\n\"[PWINI]\"\r\n\"PW\"\r\n20\r\n4\r\n5\r\n\"\"\r\n");
        c<DATEI::DateiListe>(f, "filDateiliste")->auffrischen();
        PW::form().FormularTyp = "PW";
        PW::form().FragenGesamt = 30;
        PW::form().FragenProWissen = 5;
        PW::form().AnzahlWissen = 6;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        klickeDatei(f, "Ein_sehr_langer_Name1.PWK");
        c<SSCommand>(f, "cmdVorschau")->click();
        auto* g = c<QTableWidget>(f, "grdDatei");
        QVERIFY(c<QWidget>(f, "pnlDatei")->isVisible());
        QCOMPARE(g->rowCount(), 9);
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral(" V O R S C H A U"));
        QCOMPARE(g->item(2, 1)->text(), QStringLiteral("Ein_sehr_..Name1.PWK"));
        // Every cell shows its whole text, inside the grid: the longest shortened name too.
        const int rand = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        for (int r = 0; r < g->rowCount(); ++r)
            for (int s = 0; s < 2; ++s) {
                const QRect zelle = g->visualItemRect(g->item(r, s));
                const QString text = g->item(r, s)->text();
                QVERIFY2(zelle.width() - rand >= g->fontMetrics().horizontalAdvance(text), qPrintable(text));
                QVERIFY2(g->viewport()->rect().contains(zelle), qPrintable(text));
            }
        QCOMPARE(g->item(3, 1)->text(), QStringLiteral("50 Bytes"));
        QCOMPARE(g->item(4, 1)->text(), QFileInfo(d + "/Ein_sehr_langer_Name1.PWK").lastModified().toString("dd.MM.yyyy"));
        QCOMPARE(g->item(6, 1)->text(), QStringLiteral("20"));
        QCOMPARE(g->item(7, 0)->text(), QStringLiteral("Wissensgebiete"));
        QCOMPARE(g->item(7, 1)->text(), QStringLiteral("5"));
        QCOMPARE(g->item(8, 1)->text(), QStringLiteral("4"));
        // The open form keeps its own counts.
        QCOMPARE(PW::form().FragenGesamt, 30);
        QCOMPARE(PW::form().AnzahlWissen, 6);
        QVERIFY(!c<SSCommand>(f, "cmdVorschau")->isEnabled());
        c<SSCommand>(f, "cmdDateiInfoEnde")->click();
        QVERIFY(!c<QWidget>(f, "pnlDatei")->isVisible());
        klickeDatei(f, "b.pwk");
        QVERIFY(c<SSCommand>(f, "cmdVorschau")->isEnabled());
    }

    // The preview of a huge file takes its size from the file system and does not read it:
    // no stall, no memory filled; the counts stay those of the open form.
    void vorschauRiesigeDatei()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        {
            QFile riesig(d + "/RIESIG.PWK");
            QVERIFY(riesig.open(QIODevice::WriteOnly));
            QVERIFY(riesig.resize(qint64(1) << 30));   // sparse: takes no room on the disk
        }
        c<DATEI::DateiListe>(f, "filDateiliste")->auffrischen();
        PW::form().FragenGesamt = 30;
        PW::form().FragenProWissen = 5;
        PW::form().AnzahlWissen = 6;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        klickeDatei(f, "RIESIG.PWK");
        rusage vorher{}, nachher{};
        ::getrusage(RUSAGE_SELF, &vorher);
        const qint64 gelesenVorher = gelesenBytes();
        QTest::mouseClick(c<SSCommand>(f, "cmdVorschau"), Qt::LeftButton);
        const qint64 gelesen = gelesenBytes() - gelesenVorher;
        ::getrusage(RUSAGE_SELF, &nachher);
        QFile::remove(d + "/RIESIG.PWK");
        auto* g = c<QTableWidget>(f, "grdDatei");
        QVERIFY(c<QWidget>(f, "pnlDatei")->isVisible());
        QCOMPARE(g->item(3, 1)->text(), QStringLiteral("1073741824 Bytes"));
        QCOMPARE(g->item(6, 1)->text(), QStringLiteral("30"));
        QCOMPARE(g->item(7, 1)->text(), QStringLiteral("6"));
        // The largest resident size grows by far less than the file (kilobytes).
        QVERIFY2(nachher.ru_maxrss - vorher.ru_maxrss < 64 * 1024, qPrintable(QString::number(nachher.ru_maxrss - vorher.ru_maxrss)));
        // Counted, not timed: a read of the whole file is plain however fast the disk is.
        if (gelesenVorher >= 0) QVERIFY2(gelesen < 16 * 1024 * 1024, qPrintable(QString::number(gelesen)));
    }

    // A link to a device among the files: its preview is refused at once instead of
    // reading the device without end.
    void vorschauGeraet()
    {
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FormularOeffnen);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), d + "/NULL.PWK"));
        c<DATEI::DateiListe>(f, "filDateiliste")->auffrischen();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        klickeDatei(f, "NULL.PWK");
        DIALOG::antworte(OK);
        QTest::mouseClick(c<SSCommand>(f, "cmdVorschau"), Qt::LeftButton);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Evtl. keine Datei ausgewählt !"));
        QVERIFY(!c<QWidget>(f, "pnlDatei")->isVisible());
    }

    void texteditor()
    {
        QStringList gestartet;
        DATEI::setzeTexteditorFuerTests([&](const QString& p) {
            gestartet << p;
            return true;
        });
        frmDatei f;
        f.anfrageEinrichten(Dateianfrage::FragenOeffnen);
        knoepfeFrei(f);
        DIALOG::antworteAuf(Art::System, OK);
        f.cmdDatei_Click(3);
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Keine Datei selektiert!"));
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Hinweis"));
        QVERIFY(gestartet.isEmpty());
        schreiben(d + "/mit Blank; und $(x).txt", "t");
        c<DATEI::DateiListe>(f, "filDateiliste")->auffrischen();
        f.filDateiliste_Click("mit Blank; und $(x).txt");
        f.cmdDatei_Click(3);
        QCOMPARE(gestartet, QStringList{d + "/mit Blank; und $(x).txt"});
    }
};

QTEST_MAIN(TestFrmDatei)
#include "tst_frmDatei.moc"
