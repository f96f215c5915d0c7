#include "core/zustand.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "druckhilfen.h"
#include "testhilfen.h"
#include "platform/oberflaeche.h"
#include "printing/drucken.h"
#include "printing/druckintern.h"
#include "printing/einrichtungsdialog.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QProcess>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <algorithm>
#include <atomic>
#include <thread>
#include <QtTest>
#ifdef Q_OS_LINUX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

using enum PW::Antwortcode;
using Antworten = QList<PW::Antwortcode>;
constexpr PW::Antwortcode keine{};   // no question comes, no answer is queued

using namespace Hilfe;

namespace {

// A full quiz form: six areas, 30 questions with answers and six special fields.
void fuelleQuiz(QWidget* ed)
{
    const char* gebiete[] = {"Natur", "Knoten", "Erste Hilfe", "Karte", "Geschichte", "Lager"};
    for (int c = 1; c <= 6; ++c) setze(ed, name("pnlWissen", c), QString::fromUtf8(gebiete[c - 1]));
    setze(ed, QStringLiteral("txtNr"), QStringLiteral("7"));
    setze(ed, QStringLiteral("txtDatum"), QStringLiteral("12.05.2024"));
    setze(ed, QStringLiteral("txtZeit"), QStringLiteral("45 min"));
    for (int k = 1; k <= 30; ++k) {
        setze(ed, name("txtFrage", k),
              QStringLiteral("Frage%1 Wie nennt man den Vogel, der nachts jagt und am Tag schläft?").arg(k));
        setze(ed, name("txtAntwort", k), QStringLiteral("Antwort%1 die Eule").arg(k));
    }
    const struct { int k; const char* code; } spezial[] = {{3, "J"}, {8, "E"}, {12, "R"}, {17, "G"}, {23, "A"}, {27, "J"}};
    for (const auto& s : spezial) setze(ed, name("pnlSpezial", s.k), QLatin1String(s.code));
}

void fuelleTest(QWidget* ed, int zeilen)
{
    for (int r = 1; r <= zeilen; ++r) {
        setze(ed, name("txtFrage", r), QStringLiteral("Testfrage%1 Welche Farbe hat der Himmel bei klarem Wetter am Mittag?").arg(r));
        setze(ed, name("txtAntwort", r), QStringLiteral("Testantwort%1 blau").arg(r));
        setze(ed, name("pnlPunkte", r), QString::number(r % 4 + 1));
    }
}

bool nah(double a, double b, double toleranz = 0.5) { return std::abs(a - b) <= toleranz; }

// The first page of a PDF as pixels, at 150 dots per inch.
QImage seitenbild(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-singlefile"), pdf});
    if (!p.waitForFinished(60000)) return {};
    return QImage::fromData(p.readAllStandardOutput(), "PPM");
}

// The pixel at x, y mm from the paper's top left corner.
QColor pixel(const QImage& bild, double x, double y)
{
    const double proMm = 150 / 25.4;
    return bild.pixelColor(int(x * proMm), int(y * proMm));
}

bool gleich(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}

} // namespace

class TestDrucken : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    DRUCK::Druckwahl m_drucker;
    QString m_pdf;

    void druckerAufPdf(const QPageSize& papier = QPageSize(QPageSize::A4), const QMarginsF& raender = QMarginsF(4, 5, 6, 7))
    {
        // PW_DRUCK_AUSGABE keeps the printed pages in a folder, to look at them.
        const QDir ordner(qEnvironmentVariable("PW_DRUCK_AUSGABE", m_dir.path()));
        QString name = QString::fromLatin1(QTest::currentTestFunction());
        if (QTest::currentDataTag() && *QTest::currentDataTag())
            name += QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        m_pdf = ordner.filePath(name + QStringLiteral(".pdf"));
        QFile::remove(m_pdf);
        m_drucker = pdfDrucker(m_pdf, papier, raender);
        DRUCK::setzeDruckerQuelle([this] { return m_drucker; });
    }

    // The test print as a user who wants it all answers it: OK to the confirmation and to
    // the page metrics, Ja to printing the answers.
    static void druckeTestMitAntworten(QWidget* ed)
    {
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        DIALOG::antworte(Ja);
        DRUCK::Drucken_WFFormular(ed);
    }

private slots:
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        // The faces and Qt's texts as the program sets them at start-up.
        OBERFLAECHE::Einrichten();
    }
    void init()
    {
        jedeWarnungScheitert();
        PW::resetAll();
        DIALOG::leeren();
        druckerAufPdf();
    }
    void cleanup()
    {
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        // Every way out of a print ends the progress display and the hourglass.
        QCOMPARE(PW::shell().FortschrittAktiv, 0);
        QVERIFY(!QApplication::overrideCursor());
        DRUCK::setzeDruckerQuelle({});
    }

    // ---- Quiz form ---------------------------------------------------------------------

    void quizA4()
    {
        auto ed = quizEditor();
        fuelleQuiz(ed.get());
        auto& e = PW::einst();
        e.Papierformat = QStringLiteral("A4 quer");
        e.FeldAbstand = 1;
        e.DruckTitel = e.DruckWissen = e.DruckJoker = e.Rahmenfarbe = 1;
        auto& r = PW::regeln();
        r.PunkteJoker = 5;
        r.PunkteEreignis = 0;
        r.PunkteRisiko = 0;
        r.PunkteGlueck = 10;
        DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular(ed.get());

        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const auto frage = DIALOG::gezeigt().first();
        QCOMPARE(frage.symbol, 8);
        QCOMPARE(frage.titel, QStringLiteral("Formular drucken"));
        QCOMPARE(frage.text, QStringLiteral("Ich drucke das Formular für Pfiffwerk\nauf DIN A4 quer (blattfüllend) aus !"));
        QCOMPARE(frage.knoepfe, PW::Knopfsatz::OKAbbrechen);
        QCOMPARE(frage.nr, QStringLiteral("1111"));
        QCOMPARE(PW::druck().DruckAusrichtung, 2);
        QCOMPARE(PW::druck().DruckerRandLinks, 4L);
        QCOMPARE(PW::druck().DruckerRandOben, 5L);

        // Positions on the paper: the form starts 10 mm from the left, 25 mm from the top;
        // s = 0.98, column pitch 46.333, row pitch 30.2, fields from 50 mm down.
        const Seite s = lesePdf(m_pdf);
        QVERIFY(nah(s.breite, 297, 0.1) && nah(s.hoehe, 210, 0.1));
        const auto titel = s.erstes(QStringLiteral("PFIFFWERK!"));
        QVERIFY2(nah(titel.x0, 12.94) && nah(titel.y0, 26.96), qPrintable(QStringLiteral("%1 %2").arg(titel.x0).arg(titel.y0)));
        // The header: each box's text right after its own label, each label in its column.
        const struct { const char* etikett; double x; QStringList danach; } kopf[] = {
            {"Datum", 149.0, {":", "12.05.2024"}},
            {"Zeit", 195.33, {":", "45", "min"}},
            {"Nr", 241.67, {":", "7"}},
        };
        for (const auto& k : kopf) {
            const auto w = s.erstes(QLatin1String(k.etikett));
            QVERIFY2(nah(w.x0, k.x) && nah(w.y0, 29.41), k.etikett);
            QCOMPARE(s.danach(w, int(k.danach.size())), k.danach);
        }
        const auto natur = s.erstes(QStringLiteral("Natur"));
        QVERIFY(nah((natur.x0 + natur.x1) / 2, 10 + 45.333 / 2));
        const auto f1 = s.erstes(QStringLiteral("Frage1"));
        QVERIFY2(nah(f1.x0, 18.5) && nah(f1.y0, 51.5), qPrintable(QStringLiteral("%1 %2").arg(f1.x0).arg(f1.y0)));
        const auto f2 = s.erstes(QStringLiteral("Frage2"));
        QVERIFY(nah(f2.x0, 18.5) && nah(f2.y0, 81.7));
        const auto f6 = s.erstes(QStringLiteral("Frage6"));
        QVERIFY(nah(f6.x0, 64.83) && nah(f6.y0, 51.5));
        const auto a1 = s.erstes(QStringLiteral("Antwort1"));
        QVERIFY(nah(a1.x0, 18.5) && nah(a1.y0, 70.48));

        // Joker and Ereignis fields: the big word, no answer.
        QCOMPARE(s.alle(QStringLiteral("Joker")).size(), 2);
        QCOMPARE(s.alle(QStringLiteral("Ereignis")).size(), 1);
        QVERIFY(!s.hat(QStringLiteral("Antwort3")) && !s.hat(QStringLiteral("Antwort8")));
        QVERIFY(s.hat(QStringLiteral("Antwort12")));
        // Points: Joker 5 in field 3 (row 3), Ereignis without points shows its row number,
        // Risiko without points a "?" and its letter, Glück its 10.
        auto punkteIn = [&s](const QString& t, int spalte, int zeile) {
            for (const auto& w : s.alle(t))
                if (nah((w.x0 + w.x1) / 2, 10 + spalte * 46.333 + 3.43, 1.0) && w.y0 > 50 + zeile * 30.2
                    && w.y1 < 50 + zeile * 30.2 + 18.98)
                    return true;
            return false;
        };
        QVERIFY(punkteIn(QStringLiteral("5"), 0, 2));
        QVERIFY(punkteIn(QStringLiteral("3"), 1, 2));
        QVERIFY(punkteIn(QStringLiteral("?"), 2, 1));
        QVERIFY(punkteIn(QStringLiteral("10"), 3, 1));
        QVERIFY(punkteIn(QStringLiteral("4"), 5, 3));
        // The letters of Risiko, Glück and Aktion: in the points column, in the answer part
        // (from 18.98 mm below the field's top to its bottom at 29.2 mm).
        auto buchstabeIn = [&s](const QString& t, int spalte, int zeile) {
            const double oben = 50 + zeile * 30.2;
            for (const auto& w : s.alle(t))
                if (nah((w.x0 + w.x1) / 2, 10 + spalte * 46.333 + 3.43, 1.0) && w.y0 > oben + 18.98 && w.y1 < oben + 29.2)
                    return true;
            return false;
        };
        QVERIFY(buchstabeIn(QStringLiteral("R"), 2, 1));
        QVERIFY(buchstabeIn(QStringLiteral("G"), 3, 1));
        QVERIFY(buchstabeIn(QStringLiteral("A"), 4, 2));
    }

    void quizA5()
    {
        druckerAufPdf(QPageSize(QPageSize::A4), QMarginsF(4, 5, 6, 7));
        auto ed = quizEditor();
        fuelleQuiz(ed.get());
        PW::einst().Papierformat = QStringLiteral("A5 quer");
        PW::einst().FeldAbstand = 2.5f;
        DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular(ed.get());

        QCOMPARE(DIALOG::zuletzt().symbol, 9);
        QCOMPARE(DIALOG::zuletzt().text,
                 QStringLiteral("Ich drucke das Formular für Pfiffwerk\nauf DIN A4 hochkant (oberer Bereich für A5 quer) aus !"));
        QCOMPARE(PW::druck().DruckAusrichtung, 1);
        // s = 0.65, gap 1.75, field width 31.542; fields from 20 + 8.4 + 2.1 + 6.3 + 1.75 mm.
        const Seite s = lesePdf(m_pdf);
        QVERIFY(nah(s.breite, 210, 0.1) && nah(s.hoehe, 297, 0.1));
        const auto titel = s.erstes(QStringLiteral("PFIFFWERK!"));
        QVERIFY(nah(titel.x0, 7.95) && nah(titel.y0, 21.3));
        const auto f1 = s.erstes(QStringLiteral("Frage1"));
        QVERIFY(nah(f1.x0, 11.95) && nah(f1.y0, 39.43));
        const auto f6 = s.erstes(QStringLiteral("Frage6"));
        QVERIFY(nah(f6.x0, 6 + 33.292 + 5.95) && nah(f6.y0, 39.43));
        const auto f2 = s.erstes(QStringLiteral("Frage2"));
        QVERIFY(nah(f2.y0, 39.43 + 19.29 + 1.75));
        // The whole form stays in the upper part of the sheet.
        for (const auto& w : s.woerter) QVERIFY(w.y1 < 20 + 122 && w.x1 < 6 + 198);
    }

    // A manual break in a question indents the line before it by 1 mm; answers are not
    // indented. A word wider than the field is broken, never dropped.
    void quizZeilenumbruchUndLangesWort()
    {
        auto ed = quizEditor();
        setze(ed.get(), name("txtFrage", 1), QStringLiteral("Erstens\nZweitens"));
        setze(ed.get(), name("txtAntwort", 1), QStringLiteral("Oben\nUnten"));
        setze(ed.get(), name("txtFrage", 6), QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen"));
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular(ed.get());

        const Seite s = lesePdf(m_pdf);
        const auto erst = s.erstes(QStringLiteral("Erstens")), zweit = s.erstes(QStringLiteral("Zweitens"));
        QVERIFY(nah(erst.x0 - zweit.x0, 1.0, 0.05));
        QVERIFY(zweit.y0 > erst.y0);
        QVERIFY(nah(s.erstes(QStringLiteral("Oben")).x0, s.erstes(QStringLiteral("Unten")).x0, 0.05));
        QString zusammen;
        for (const auto& w : s.woerter)
            if (w.x0 > 63.2 && w.x1 < 102 && w.y0 > 50 && w.y1 < 70) zusammen += w.text;
        QCOMPARE(zusammen, QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichen"));
        for (const auto& w : s.woerter)
            if (w.y0 > 50 && w.y1 < 70 && w.x0 > 56) QVERIFY(w.x1 < 56.333 + 45.333);
    }

    // Hidden fields print their frames only; an empty question prints no points; area
    // captions follow the exact "Wissen" rule and the enabled state.
    void quizVerborgenLeerUndWissen()
    {
        auto ed = quizEditor();
        fuelleQuiz(ed.get());
        ed->findChild<QWidget*>(name("txtFrage", 2))->hide();
        setze(ed.get(), name("txtFrage", 7), QString());
        setze(ed.get(), name("pnlWissen", 1), QStringLiteral("Wissen"));
        setze(ed.get(), name("pnlWissen", 2), QStringLiteral(" Wissen"));
        ed->findChild<QWidget*>(name("pnlWissen", 3))->setEnabled(false);
        setze(ed.get(), name("pnlSpezial", 4), QStringLiteral("j"));
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        PW::einst().FeldAbstand = 1;
        DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular(ed.get());

        const Seite s = lesePdf(m_pdf);
        QVERIFY(!s.hat(QStringLiteral("Frage2")) && !s.hat(QStringLiteral("Antwort2")));
        QVERIFY(s.hat(QStringLiteral("Antwort7")));
        auto zahlIn = [&s](const QString& t, int spalte, int zeile) {
            for (const auto& w : s.alle(t))
                if (nah((w.x0 + w.x1) / 2, 10 + spalte * 46.333 + 3.43, 1.0) && nah(w.y0, 50 + zeile * 30.2 + 7, 3))
                    return true;
            return false;
        };
        QVERIFY(!zahlIn(QStringLiteral("2"), 0, 1));   // hidden
        QVERIFY(!zahlIn(QStringLiteral("2"), 1, 1));   // empty question
        QVERIFY(zahlIn(QStringLiteral("2"), 4, 1));
        QVERIFY(zahlIn(QStringLiteral("4"), 0, 3));    // "j" is a plain field
        QCOMPARE(s.alle(QStringLiteral("Wissen")).size(), 1);
        QVERIFY(!s.hat(QStringLiteral("Natur")) && !s.hat(QStringLiteral("Erste")));
        QVERIFY(s.hat(QStringLiteral("Karte")));
    }

    // Each of the four print switches acts on its own part of the page: the header box,
    // the area boxes, the special fields' shading and their inner frames' colour. An
    // Aktion field without a question shows its frames and nothing else.
    void quizSchalterEinzeln_data()
    {
        QTest::addColumn<bool>("titel");
        QTest::addColumn<bool>("wissen");
        QTest::addColumn<bool>("joker");
        QTest::addColumn<bool>("rahmen");
        const char* namen[] = {"Titel", "Wissen", "Joker und Ereignis", "Rahmenfarbe"};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("nur %s an", namen[i]) << (i == 0) << (i == 1) << (i == 2) << (i == 3);
            QTest::addRow("nur %s aus", namen[i]) << (i != 0) << (i != 1) << (i != 2) << (i != 3);
        }
    }
    void quizSchalterEinzeln()
    {
        QFETCH(bool, titel);
        QFETCH(bool, wissen);
        QFETCH(bool, joker);
        QFETCH(bool, rahmen);
        auto ed = quizEditor();
        setze(ed.get(), name("pnlSpezial", 1), QStringLiteral("A"));
        auto& e = PW::einst();
        e.Papierformat = QStringLiteral("A4 quer");
        e.FeldAbstand = 1;
        e.DruckTitel = titel;
        e.DruckWissen = wissen;
        e.DruckJoker = joker;
        e.Rahmenfarbe = rahmen;
        DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular(ed.get());

        // The form from 10 mm left and 25 mm down: header box to 37 mm, area row from 40 to
        // 49 mm, field 1 from 50 mm with its inner frame 1 mm inside.
        const QImage bild = seitenbild(m_pdf);
        QVERIFY(!bild.isNull());
        const QColor weiss(255, 255, 255);
        const QColor kopf = pixel(bild, 120, 35), gebiet = pixel(bild, 32, 44.5), feld = pixel(bild, 35, 60);
        QVERIFY2(gleich(kopf, titel ? QColor(255, 255, 191) : weiss), qPrintable(kopf.name()));
        QVERIFY2(gleich(gebiet, wissen ? QColor(223, 223, 223) : weiss), qPrintable(gebiet.name()));
        QVERIFY2(gleich(feld, joker ? QColor(223, 223, 255) : weiss), qPrintable(feld.name()));
        // Across the inner frame's left edge: how blue and how dark its ink is.
        int blau = 0, dunkel = 255;
        for (double x = 10.5; x <= 11.5; x += 0.05) {
            const QColor c = pixel(bild, x, 60);
            blau = std::max(blau, c.blue() - std::max(c.red(), c.green()));
            dunkel = std::min(dunkel, std::max({c.red(), c.green(), c.blue()}));
        }
        if (rahmen) QVERIFY2(blau > 150, qPrintable(QString::number(blau)));
        else QVERIFY2(blau < 60 && dunkel < 100, qPrintable(QStringLiteral("%1 %2").arg(blau).arg(dunkel)));
    }

    // The menu's empty-form print finds the open editor by its tag and leaves the area
    // captions off; afterwards LeerDrucken is 0 again.
    void leeresFormularAusDemOffenenEditor()
    {
        frmMDI mdi;
        QWidget* ed = quizEditor().release();
        fuelleQuiz(ed);
        mdi.mdiArea()->addSubWindow(ed);
        QCOMPARE(DRUCK::OffenerEditor(QStringLiteral("PWFragen")), ed);
        QVERIFY(!DRUCK::OffenerEditor(QStringLiteral("WFFragen")));
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        DIALOG::antworte(OK);
        DRUCK::LeeresPWFormularDrucken();
        QCOMPARE(PW::einst().LeerDrucken, 0);

        const Seite s = lesePdf(m_pdf);
        QVERIFY(s.hat(QStringLiteral("PFIFFWERK!")) && s.hat(QStringLiteral("Datum")));
        for (const char* g : {"Natur", "Knoten", "Karte", "Lager"}) QVERIFY(!s.hat(QLatin1String(g)));
    }

    // The print reads the real quiz editor's controls, found among the main window's child
    // windows; it leaves the editor's board geometry as it was.
    void ausDemQuizeditor()
    {
        PW::shell().ProgrammPfad = QStringLiteral(PW_DATA_SOURCE);
        frmMDI mdi;
        for (int k = 1; k <= PW::FELDER; ++k) (new QFrame(&mdi))->setObjectName(name("picJoker", k));
        for (const char* n : {"cmdPWFLaden", "cmdIni"}) (new SSCommand(&mdi))->setObjectName(QLatin1String(n));
        frmPWFragen* ed = frmPWFragen::holen();
        QCOMPARE(DRUCK::OffenerEditor(QStringLiteral("PWFragen")), ed);
        fuelleQuiz(ed);
        const PW::Geometrie vorher = PW::geo();
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        PW::einst().FeldAbstand = 1;
        DIALOG::leeren();
        DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular();

        const Seite s = lesePdf(m_pdf);
        QVERIFY(nah(s.erstes(QStringLiteral("Frage1")).x0, 18.5) && nah(s.erstes(QStringLiteral("Frage1")).y0, 51.5));
        QVERIFY(s.hat(QStringLiteral("Antwort30")) && s.hat(QStringLiteral("Lager")) && s.hat(QStringLiteral("12.05.2024")));
        QCOMPARE(s.alle(QStringLiteral("Joker")).size(), 2);
        QCOMPARE(PW::geo().TextBreite, vorher.TextBreite);
        QCOMPARE(PW::geo().RandOben, vorher.RandOben);

        PW::shell().FormularGeaendert = 0;
        ed->unterfenster()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void quizVerweigert_data()
    {
        QTest::addColumn<QString>("papier");
        QTest::addColumn<bool>("drucker");
        QTest::addColumn<PW::Antwortcode>("antwort");   // keine: no question expected
        QTest::addColumn<QStringList>("erwartet");   // texts shown, in order

        const QString fehlt = QStringLiteral("Mir fehlt die Angabe der Papiergröße.");
        QTest::newRow("leere Papierangabe") << QString() << true << keine << QStringList{fehlt};
        QTest::newRow("unbekannte Papierangabe") << QStringLiteral("a4 quer") << true << keine << QStringList{fehlt};
        QTest::newRow("kein Drucker") << QStringLiteral("A4 quer") << false << keine
                                      << QStringList{QStringLiteral("68"), QStringLiteral("Kein Drucker verfügbar.\r\nUnter \"Drucker einrichten\" kann ich auch in eine PDF-Datei drucken.")};
        const QString ab = QStringLiteral("Formularausdruck abgebrochen");
        QTest::newRow("abgebrochen hochkant") << QStringLiteral("A5 quer") << true << Abbrechen << QStringList{QString(), ab};
        QTest::newRow("abgebrochen quer") << QStringLiteral("A4 quer") << true << Abbrechen << QStringList{QString(), ab};
    }

    void quizVerweigert()
    {
        QFETCH(QString, papier);
        QFETCH(bool, drucker);
        QFETCH(PW::Antwortcode, antwort);
        QFETCH(QStringList, erwartet);
        if (!drucker) DRUCK::setzeDruckerQuelle([] { return std::nullopt; });
        auto ed = quizEditor();
        fuelleQuiz(ed.get());
        PW::einst().Papierformat = papier;
        const bool frage = antwort != keine;
        if (frage) DIALOG::antworte(antwort);
        for (int i = frage ? 1 : 0; i < erwartet.size(); ++i) DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular(ed.get());

        QCOMPARE(DIALOG::gezeigt().size(), erwartet.size());
        for (int i = 0; i < erwartet.size(); ++i)
            if (!erwartet[i].isEmpty()) QCOMPARE(DIALOG::gezeigt()[i].text, erwartet[i]);
        const auto letzte = DIALOG::zuletzt();
        if (erwartet.last() == QStringLiteral("Formularausdruck abgebrochen")) {
            const bool hochkant = papier == QStringLiteral("A5 quer");
            QCOMPARE(letzte.nr, hochkant ? QStringLiteral("10") : QStringLiteral("11"));
            QCOMPARE(letzte.knopf, hochkant ? QStringLiteral("schön") : QStringLiteral("gut"));
        } else if (erwartet.size() == 1) {
            QCOMPARE(letzte.nr, QStringLiteral("11"));
            QCOMPARE(letzte.symbol, 11);
            QCOMPARE(letzte.knopf, QStringLiteral("Hole ich sofort nach !"));
        }
        QVERIFY(!QFile::exists(m_pdf));
    }

    // The confirmation follows the measured printable width, not the paper setting.
    void quizFrageNachBreite_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<int>("symbol");
        QTest::newRow("210 mm") << 210.0 << 9;
        QTest::newRow("211 mm") << 211.0 << 8;
    }
    void quizFrageNachBreite()
    {
        QFETCH(double, breite);
        QFETCH(int, symbol);
        druckerAufPdf(QPageSize(QSizeF(breite, 297), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                      QMarginsF(0, 0, 0, 0));
        auto ed = quizEditor();
        PW::einst().Papierformat = QStringLiteral("A5 quer");
        DIALOG::antworte(Abbrechen);
        DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular(ed.get());
        QCOMPARE(DIALOG::gezeigt().first().symbol, symbol);
    }

    // ---- Test form ------------------------------------------------------------------------

    void testBlatt()
    {
        auto ed = testEditor();
        fuelleTest(ed.get(), 10);
        PW::form().WFGesamtpunkte = 25;
        PW::datei().FormularDatei = QStringLiteral("/tmp/TEST/Knoten.PWK");
        PW::datei().Dateiname = QStringLiteral("/tmp/anders/Falsch.PWK");
        druckeTestMitAntworten(ed.get());

        const auto& g = DIALOG::gezeigt();
        QCOMPARE(g.size(), 3);
        QCOMPARE(g[0].symbol, 6);
        QCOMPARE(g[0].text, QStringLiteral("Ich drucke ein Testformular mit  10 Fragen aus !"));
        QCOMPARE(g[1].art, DIALOG::Art::System);
        QCOMPARE(g[1].text, QStringLiteral("Papiergröße: 210 x 297mm\r\nLinker Rand: 4mm\r\nRechter Rand: 6mm\r\n"
                                           "Oberer Rand: 5mm\r\nUnterer Rand: 7mm"));
        QCOMPARE(g[2].symbol, 3);
        QCOMPARE(g[2].knoepfe, PW::Knopfsatz::JaNein);
        QCOMPARE(g[2].text, QStringLiteral("Das Testformular enthält auch Antworten.\r\nSoll ich die Antworten mit ausdrucken ?"));

        // On the paper: form at 15 mm from the left, 10 mm from the top; rows from 46 mm,
        // row height (265 - 41) / 10 - 3 = 19.4 mm in printer coordinates.
        const Seite s = lesePdf(m_pdf);
        QVERIFY(nah(s.breite, 210, 0.1) && nah(s.hoehe, 297, 0.1));
        const auto titel = s.erstes(QStringLiteral("Wissenstest"));
        QVERIFY2(nah(titel.x0, 15) && nah(titel.y0, 10), qPrintable(QStringLiteral("%1 %2").arg(titel.x0).arg(titel.y0)));
        QVERIFY(nah(s.erstes(QStringLiteral("Knoten")).y0, 20));
        QVERIFY(nah(s.erstes(QStringLiteral("Biber")).x0, 15 + 162));
        QVERIFY(nah(s.erstes(QStringLiteral("Knoten.PWK")).y0, 13));
        QVERIFY(!s.hat(QStringLiteral("Falsch.PWK")));
        const auto f1 = s.erstes(QStringLiteral("Testfrage1"));
        QVERIFY2(nah(f1.x0, 26) && nah(f1.y0, 46), qPrintable(QStringLiteral("%1 %2").arg(f1.x0).arg(f1.y0)));
        QVERIFY(nah(s.erstes(QStringLiteral("Testfrage10")).y0, 46 + 9 * 22.4));
        QVERIFY(nah(s.erstes(QStringLiteral("1.")).x1, 21));
        QVERIFY(nah(s.erstes(QStringLiteral("10.")).x1, 21));
        QVERIFY(nah(s.erstes(QStringLiteral("Testantwort1")).y0, 46 + 9.7));
        const auto punkte = s.erstes(QStringLiteral("Punkte"));
        QVERIFY(nah(punkte.x0, 15) && nah(punkte.y0, 280));
        QVERIFY(nah(s.erstes(QStringLiteral("25")).y0, 280) && s.hat(QStringLiteral("/")));
        QVERIFY(nah(s.erstes(QStringLiteral("Bewertet")).y0, 280));
        QCOMPARE(PW::druck().DruckAusrichtung, 1);
    }

    // Questions after an empty row are printed: the rows run through the last filled one.
    void testLueckeUndOhneAntworten()
    {
        auto ed = testEditor();
        fuelleTest(ed.get(), 3);
        setze(ed.get(), name("txtFrage", 2), QString());
        setze(ed.get(), name("pnlPunkte", 2), QString());
        setze(ed.get(), name("pnlPunkte", 3), QStringLiteral(" 7 "));
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        DIALOG::antworte(Nein);   // no answers
        DRUCK::Drucken_WFFormular(ed.get());

        QCOMPARE(DIALOG::gezeigt().first().text, QStringLiteral("Ich drucke ein Testformular mit  2 Fragen aus !"));
        const Seite s = lesePdf(m_pdf);
        // Three rows share the space: (265 - 41) / 3 - 3 = 71.667 mm each, pitch 74.667.
        QVERIFY(nah(s.erstes(QStringLiteral("Testfrage3")).y0, 46 + 2 * 74.667));
        QVERIFY(s.hat(QStringLiteral("2.")) && s.hat(QStringLiteral("3.")));
        QVERIFY(!s.hat(QStringLiteral("Testfrage2")));
        QVERIFY(!s.hat(QStringLiteral("Testantwort1")));
        const auto sieben = s.erstes(QStringLiteral("7"));
        QVERIFY(nah((sieben.x0 + sieben.x1) / 2, 15 + 185 - 3) && nah(sieben.y0, 46 + 2 * 74.667 + 10));
    }

    // The only question and answer in the last row: the answers are asked for and printed,
    // and the page is laid out for all ten rows, each with its number, the last one holding
    // the question, its answer and its points.
    void testNurLetzteZeile()
    {
        auto ed = testEditor();
        setze(ed.get(), name("txtFrage", 10), QStringLiteral("Testfrage10 Wie viele Zelte passen auf die Wiese?"));
        setze(ed.get(), name("txtAntwort", 10), QStringLiteral("Testantwort10 sieben"));
        setze(ed.get(), name("pnlPunkte", 10), QStringLiteral("5"));
        druckeTestMitAntworten(ed.get());

        const auto& g = DIALOG::gezeigt();
        QCOMPARE(g.size(), 3);
        QCOMPARE(g[0].text, QStringLiteral("Ich drucke ein Testformular mit  1 Fragen aus !"));
        QCOMPARE(g[2].text, QStringLiteral("Das Testformular enthält auch Antworten.\r\nSoll ich die Antworten mit ausdrucken ?"));

        // Rows from 46 mm, pitch 22.4 mm as with ten questions.
        const Seite s = lesePdf(m_pdf);
        for (int r = 1; r <= 10; ++r) {
            const auto nr = s.erstes(QStringLiteral("%1.").arg(r));
            QVERIFY2(nah(nr.x1, 21) && nah(nr.y0, 46 + (r - 1) * 22.4),
                     qPrintable(QStringLiteral("%1: %2 %3").arg(r).arg(nr.x1).arg(nr.y0)));
        }
        const double zehn = 46 + 9 * 22.4;
        const auto frage = s.erstes(QStringLiteral("Testfrage10"));
        QVERIFY2(nah(frage.x0, 26) && nah(frage.y0, zehn),
                 qPrintable(QStringLiteral("%1 %2").arg(frage.x0).arg(frage.y0)));
        const auto antwort = s.erstes(QStringLiteral("Testantwort10"));
        QVERIFY2(nah(antwort.x0, 26) && nah(antwort.y0, zehn + 9.7),
                 qPrintable(QStringLiteral("%1 %2").arg(antwort.x0).arg(antwort.y0)));
        const auto punkte = s.erstes(QStringLiteral("5"));
        QVERIFY(nah((punkte.x0 + punkte.x1) / 2, 15 + 185 - 3) && nah(punkte.y0, zehn + 10));
    }

    // Questions without answers: nothing is asked about answers, none are printed.
    void testOhneAntwortenFragtNicht()
    {
        auto ed = testEditor();
        fuelleTest(ed.get(), 3);
        for (int r = 1; r <= 3; ++r) setze(ed.get(), name("txtAntwort", r), QString());
        DIALOG::antworte(OK);   // confirmation
        DIALOG::antworte(OK);   // page metrics
        DRUCK::Drucken_WFFormular(ed.get());

        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::gezeigt().first().text, QStringLiteral("Ich drucke ein Testformular mit  3 Fragen aus !"));
        const Seite s = lesePdf(m_pdf);
        QVERIFY(s.hat(QStringLiteral("Testfrage3")));
    }

    void leeresTestformular()
    {
        auto ed = testEditor();
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        DRUCK::Drucken_WFFormular(ed.get());
        QCOMPARE(DIALOG::gezeigt().first().symbol, 7);
        QCOMPARE(DIALOG::gezeigt().first().text, QStringLiteral("Ich drucke ein leeres Testformular aus !"));
        const Seite s = lesePdf(m_pdf);
        QVERIFY(!s.hat(QStringLiteral("1.")));
        QVERIFY(s.hat(QStringLiteral("Wissenstest")) && s.hat(QStringLiteral("Bewertet")));
        QVERIFY(s.hat(QStringLiteral("0")));   // "/  0"
    }

    // The print reads the real test editor's controls, found among the main window's
    // child windows.
    void ausDemTesteditor()
    {
        QTemporaryDir programm;
        QDir().mkpath(programm.path() + QStringLiteral("/WISSEN/WF"));
        QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WF/W_WF.TXT"),
                            programm.path() + QStringLiteral("/WISSEN/WF/W_WF.TXT")));
        PW::shell().ProgrammPfad = programm.path();
        frmMDI mdi;
        frmWFFragen* ed = frmWFFragen::holen();
        QCOMPARE(DRUCK::OffenerEditor(QStringLiteral("WFFragen")), ed);
        setze(ed, QStringLiteral("pnlTitel"), QStringLiteral(" Wegetest"));
        setze(ed, QStringLiteral("pnlFach"), QStringLiteral(" Knoten"));
        setze(ed, QStringLiteral("lblGruppe"), QStringLiteral(" Biber"));
        fuelleTest(ed, 2);
        DIALOG::leeren();
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        DIALOG::antworte(Nein);
        DRUCK::Drucken_WFFormular();
        const Seite s = lesePdf(m_pdf);
        QVERIFY(s.hat(QStringLiteral("Wegetest")) && s.hat(QStringLiteral("Biber")));
        QVERIFY(nah(s.erstes(QStringLiteral("Testfrage2")).x0, 26));
        QVERIFY(s.hat(QStringLiteral("Gruppe")) && s.hat(QStringLiteral("Name")));
        ed->entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void testVerweigert_data()
    {
        QTest::addColumn<QString>("fach");
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<int>("ohnePunkte");   // rows with a question but no points
        QTest::addColumn<bool>("drucker");
        QTest::addColumn<Antworten>("antworten");
        QTest::addColumn<QStringList>("erwartet");

        QTest::newRow("Fach fehlt, Gruppe auch") << QStringLiteral(" Fach") << QStringLiteral(" Gruppe :") << 0 << true
                                                  << Antworten{OK} << QStringList{QStringLiteral("Fachangabe fehlt !")};
        QTest::newRow("Gruppe fehlt") << QStringLiteral(" Knoten") << QStringLiteral("Gruppe :") << 0 << true
                                      << Antworten{OK} << QStringList{QStringLiteral("Gruppenangabe fehlt !")};
        QTest::newRow("Punkte fehlen in drei Zeilen, abgebrochen")
            << QStringLiteral(" Knoten") << QStringLiteral(" Biber") << 3 << true << Antworten{Abbrechen}
            << QStringList{QStringLiteral("Für eine oder mehrere Fragen fehlt die Punktzahl.\nSoll ich das Formular trotzdem drucken ?")};
        QTest::newRow("Bestaetigung abgebrochen") << QStringLiteral(" Knoten") << QStringLiteral(" Biber") << 0 << true
                                                   << Antworten{Abbrechen} << QStringList{QStringLiteral("Ich drucke ein Testformular mit  4 Fragen aus !")};
        QTest::newRow("kein Drucker") << QStringLiteral(" Knoten") << QStringLiteral(" Biber") << 0 << false
                                      << Antworten{OK, OK} << QStringList{QStringLiteral("68"), QString()};
    }

    void testVerweigert()
    {
        QFETCH(QString, fach);
        QFETCH(QString, gruppe);
        QFETCH(int, ohnePunkte);
        QFETCH(bool, drucker);
        QFETCH(Antworten, antworten);
        QFETCH(QStringList, erwartet);
        if (!drucker) DRUCK::setzeDruckerQuelle([] { return std::nullopt; });
        auto ed = testEditor();
        fuelleTest(ed.get(), 4);
        setze(ed.get(), QStringLiteral("pnlFach"), fach);
        setze(ed.get(), QStringLiteral("lblGruppe"), gruppe);
        for (int r = 1; r <= ohnePunkte; ++r) setze(ed.get(), name("pnlPunkte", r), QString());
        for (PW::Antwortcode a : antworten) DIALOG::antworte(a);
        DRUCK::Drucken_WFFormular(ed.get());

        QCOMPARE(DIALOG::gezeigt().size(), erwartet.size());
        for (int i = 0; i < erwartet.size(); ++i)
            if (!erwartet[i].isEmpty()) QCOMPARE(DIALOG::gezeigt()[i].text, erwartet[i]);
        QVERIFY(!QFile::exists(m_pdf));
    }

    // ---- Printer ----------------------------------------------------------------------------

#ifdef Q_OS_LINUX
    // A print into a PDF file on a full disk says so, and leaves the file of that name as it
    // was; the next print, into another file, comes out whole. The main window's progress
    // bar and the hourglass are gone when the failure shows, not only after the print
    // returned; the questions before it show the default pointer beside the running bar.
    void vollerDatentraegerDannGuteDatei_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::newRow("Quizformular") << true;
        QTest::newRow("Testformular") << false;
    }
    void vollerDatentraegerDannGuteDatei()
    {
        QFETCH(bool, quiz);
        TESTHILFEN::Datentraeger platte("size=64k");
        QVERIFY2(platte.da(), "no small file system can be mounted here (the tests run as root)");
        const QString voll = platte.pfad(QStringLiteral("Formular.pdf"));
        TESTHILFEN::schreibe(voll, "der Ausdruck von gestern");
        platte.fuellen();
        // The set-up's choice, on which the user then picks another file.
        m_drucker.pdfDatei = voll;

        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        QWidget* balken = mdi.control(QStringLiteral("pnlKaro"));
        QVERIFY(balken);
        // What the user sees around each window as it appears.
        struct Anblick {
            DIALOG::Art art;
            QString text;
            int fortschritt;
            bool balken;
            bool sanduhr;
        };
        QList<Anblick> anblicke;
        DIALOG::beimZeigen([&](const DIALOG::Gezeigt& g) {
            anblicke.append({g.art, g.text, PW::shell().FortschrittAktiv, balken->isVisible(),
                             QApplication::overrideCursor() != nullptr});
        });
        const auto zurueck = qScopeGuard([] { DIALOG::beimZeigen({}); });

        auto ed = quiz ? quizEditor() : testEditor();
        if (quiz) fuelleQuiz(ed.get());
        else fuelleTest(ed.get(), 10);
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        auto drucken = [&](int fehlerfenster) {
            DIALOG::antworte(OK);   // confirmation
            if (!quiz) {
                DIALOG::antworte(OK);   // page metrics
                DIALOG::antworte(Ja);   // answers too
            }
            for (int i = 0; i < fehlerfenster; ++i) DIALOG::antworte(OK);
            if (quiz) DRUCK::Drucken_PWFormular(ed.get());
            else DRUCK::Drucken_WFFormular(ed.get());
        };
        drucken(2);   // the failure's number, its description

        const auto& g = DIALOG::gezeigt();
        QVERIFY(g.size() >= 2);
        QCOMPARE(g[g.size() - 2].art, DIALOG::Art::System);
        QCOMPARE(g[g.size() - 2].text, QStringLiteral("61"));
        QCOMPARE(g.last().text, QStringLiteral("Datenträger voll: ") + voll);
        // Before the failure the bar ran; with the failure's two windows it is gone.
        QVERIFY(anblicke.size() >= 3);
        for (const Anblick& a : anblicke.first(anblicke.size() - 2)) {
            QVERIFY2(a.fortschritt == 1 && a.balken, qPrintable(a.text));
            if (a.art == DIALOG::Art::Nachricht) QVERIFY2(!a.sanduhr, qPrintable(a.text));
        }
        for (const Anblick& a : anblicke.mid(anblicke.size() - 2)) {
            QCOMPARE(a.fortschritt, 0);
            QVERIFY2(!a.balken, qPrintable(a.text));
            QVERIFY2(!a.sanduhr, qPrintable(a.text));
        }
        QCOMPARE(TESTHILFEN::inhalt(voll), QByteArray("der Ausdruck von gestern"));
        QCOMPARE(QDir(platte.pfad()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Formular.pdf"), QStringLiteral("FUELLUNG")}));

        m_drucker.pdfDatei = m_pdf;
        DIALOG::leeren();
        drucken(0);
        QCOMPARE(DIALOG::gezeigt().size(), quiz ? 1 : 3);
        const QByteArray pdf = TESTHILFEN::inhalt(m_pdf);
        QVERIFY(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"));
        const Seite s = lesePdf(m_pdf);
        QVERIFY(s.hat(quiz ? QStringLiteral("Frage30") : QStringLiteral("Testfrage10")));
    }
#endif

    void druckerRaender_data()
    {
        QTest::addColumn<QMarginsF>("raender");
        QTest::addColumn<bool>("quer");
        QTest::addColumn<QList<long>>("erwartet");   // Breite, Hoehe, Links, Oben, Rechts, Unten
        QTest::newRow("5/7/5/7") << QMarginsF(5, 7, 5, 7) << false << QList<long>{210, 297, 5, 7, 5, 7};
        QTest::newRow("ganzes Blatt") << QMarginsF(0, 0, 0, 0) << true << QList<long>{297, 210, 0, 0, 0, 0};
        // Each margin is rounded by itself: (210 - 4) - 202.5 = 3.5 gives 4, (297 - 6) - 288.5 = 2.5 gives 2.
        QTest::newRow("halbe mm") << QMarginsF(4.5, 5.5, 3, 3) << false << QList<long>{210, 297, 4, 6, 4, 2};
    }
    void druckerRaender()
    {
        QFETCH(QMarginsF, raender);
        QFETCH(bool, quer);
        QFETCH(QList<long>, erwartet);
        druckerAufPdf(QPageSize(QPageSize::A4), raender);
        if (quer) m_drucker.seite.setOrientation(QPageLayout::Landscape);
        long l = -1, o = -1, b = -1, h = -1, r = -1, u = -1;
        QVERIFY(DRUCK::HolDruckerRaender(&m_drucker, l, o, b, h, r, u, 6));
        QCOMPARE((QList<long>{b, h, l, o, r, u}), erwartet);
        QVERIFY(!DRUCK::HolDruckerRaender(nullptr, l, o, b, h, r, u, 6));
    }

    // The faces the prints name ("Arial", "Arial Black") come out on paper as the installed
    // sans stand-in: the PDF embeds no serif and no other face.
    void pdfOhneSerifen_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::newRow("quiz") << true;
        QTest::newRow("test") << false;
    }
    void pdfOhneSerifen()
    {
        QFETCH(bool, quiz);
        if (quiz) {
            auto ed = quizEditor();
            fuelleQuiz(ed.get());
            PW::einst().Papierformat = QStringLiteral("A4 quer");
            DIALOG::antworte(OK);
            DRUCK::Drucken_PWFormular(ed.get());
        } else {
            auto ed = testEditor();
            fuelleTest(ed.get(), 10);
            DIALOG::antworte(OK);
            DIALOG::antworte(OK);
            DIALOG::antworte(Ja);
            DRUCK::Drucken_WFFormular(ed.get());
        }
        QProcess p;
        p.start(QStringLiteral("pdffonts"), {m_pdf});
        QVERIFY(p.waitForFinished(30000));
        const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(zeilen.size() > 2, qPrintable(zeilen.join(QLatin1Char('\n'))));   // header, rule, fonts
        QStringList erlaubt;
        for (const QString& f : OBERFLAECHE::Schriftersaetze().first().ersatz) erlaubt << QString(f).remove(QLatin1Char(' '));
        for (const QString& z : zeilen.mid(2)) {
            const QString name = z.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
            QVERIFY2(std::any_of(erlaubt.cbegin(), erlaubt.cend(), [&](const QString& e) { return name.startsWith(e); }),
                     qPrintable(z));
            QVERIFY2(!name.contains(QStringLiteral("Serif")) && !name.contains(QStringLiteral("Roman")), qPrintable(z));
        }
    }

    // Each print gets a fresh printer that carries the set-up's choice (the PDF file, the
    // paper, the margins), and the PDF printer draws at a printer's resolution, so pens
    // counted in printer dots look as on paper.
    void frischerDruckerMitDerWahl()
    {
        const auto wahl = pdfDrucker(m_dir.filePath(QStringLiteral("wahl.pdf")), QPageSize(QPageSize::A5), QMarginsF(3, 4, 5, 6));
        DRUCK::setzeDruckerQuelle({});
        DRUCK::EinrichtungUebernehmen(wahl);
        const auto p = DRUCK::Drucker();
        DRUCK::EinrichtungUebernehmen(std::nullopt);
        QVERIFY(p);
        QCOMPARE(*p, wahl);
        QCOMPARE(p->aufloesung(), 600);
    }

    // The set-up dialog speaks German and offers nothing the prints ignore.
    void druckerEinrichtungOhneKopienUndSeiten()
    {
        QPrinter p(QPrinter::HighResolution);
        QPrintDialog d(&p);
        DRUCK::EinrichtungVorbereiten(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The options shown as well.
        for (auto* k : d.findChildren<QAbstractButton*>())
            if (k->isVisible() && k->text().contains(QStringLiteral(">>"))) QTest::mouseClick(k, Qt::LeftButton);
        QStringList sichtbar;
        for (auto* w : d.findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (auto* k = qobject_cast<QAbstractButton*>(w)) sichtbar << k->text();
            if (auto* l = qobject_cast<QLabel*>(w)) sichtbar << l->text();
            if (auto* g = qobject_cast<QGroupBox*>(w)) sichtbar << g->title();
            QVERIFY2(!qobject_cast<QSpinBox*>(w), qPrintable(w->objectName()));   // copies, page numbers
        }
        if (auto* reiter = d.findChild<QTabWidget*>())
            for (int i = 0; i < reiter->count(); ++i) sichtbar << reiter->tabText(i);
        for (QString& t : sichtbar) t.remove(QLatin1Char('&'));
        for (const char* kopien : {"Kopie", "Exemplar"})   // the copies, in German
            QVERIFY2(!sichtbar.join(QLatin1Char('|')).contains(QLatin1String(kopien)), qPrintable(sichtbar.join(QLatin1Char('|'))));
        QVERIFY2(sichtbar.contains(QStringLiteral("Abbrechen")), qPrintable(sichtbar.join(QLatin1Char('|'))));
        for (const char* englisch : {"Cancel", "Printer", "Properties", "Options >>", "Options <<", "Copies",
                                     "Print range", "Copies:", "Collate", "Reverse", "Pages from"})
            QVERIFY2(!sichtbar.contains(QLatin1String(englisch)), englisch);
        d.reject();
    }

    // A control of Qt's set-up dialog that the program works with and does not find (Qt
    // named it otherwise) is told, naming it, instead of passing unseen.
    void einrichtungSagtFehlendesSteuerelement_data()
    {
        QTest::addColumn<QString>("steuer");
        QTest::newRow("Ausgabedatei") << QStringLiteral("filename");
        QTest::newRow("Reiter") << QStringLiteral("tabs");
        QTest::newRow("Kopien") << QStringLiteral("copies");
    }
    void einrichtungSagtFehlendesSteuerelement()
    {
        QFETCH(QString, steuer);
        QPrinter p(QPrinter::HighResolution);
        QPrintDialog d(&p);
        QWidget* w = d.findChild<QWidget*>(steuer);
        QVERIFY(w);
        w->setObjectName(steuer + QStringLiteral("2"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^") + QLatin1String(DRUCK::kFehltWarnung)
                                                              + QStringLiteral(".*\"%1\"").arg(steuer)));
        DRUCK::EinrichtungVorbereiten(d);
    }

#ifdef Q_OS_LINUX
    // Typing a folder into the output file box lists it without opening its files. A file
    // that another holder keeps under a lease cannot be opened until the holder lets go:
    // the dialog must not wait for it. A watchdog lets go after a few seconds and notes that
    // the dialog was stuck.
    void ausgabedateiOhneDateiZuOeffnen()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("gesperrt"));
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein Formular\n");
        }
        const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        // The system tells the holder of a lease with SIGIO that someone waits.
        const auto alterSignalweg = ::signal(SIGIO, SIG_IGN);
        if (::fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
            ::close(fd);
            ::signal(SIGIO, alterSignalweg);
            QSKIP("the file system gives no leases");
        }
        std::atomic<bool> fertig{false}, festgehangen{false};
        std::thread waechter([&] {
            for (int i = 0; i < 50 && !fertig; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (fertig) return;
            festgehangen = true;
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
        });

        QPrinter p(QPrinter::HighResolution);
        QPrintDialog d(&p);
        DRUCK::EinrichtungVorbereiten(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* box = d.findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(box);
        // The box takes a name once the PDF file is chosen as the printer.
        if (auto* drucker = d.findChild<QComboBox*>(QStringLiteral("printers")); drucker && !box->isEnabled())
            drucker->setCurrentIndex(drucker->count() - 1);
        QVERIFY(box->isEnabled());
        box->clear();
        // Key by key, as a person types: each key lets the list follow the path so far.
        for (const QChar c : ordner.path() + QLatin1Char('/')) {
            QTest::keyClick(box, c.toLatin1());
            QTest::qWait(20);
        }
        QTest::qWait(1500);   // the folder is listed meanwhile
        fertig = true;
        waechter.join();
        ::close(fd);
        ::signal(SIGIO, alterSignalweg);
        QVERIFY2(!festgehangen, "typing a folder's path opened a file in it");
        // The box still offers the folder's files by name.
        box->completer()->setCompletionPrefix(box->text());
        QTRY_COMPARE(box->completer()->currentCompletion(), datei);
        d.reject();
    }
#endif

    void druckerEinrichtenAbgebrochen()
    {
        DRUCK::setzeDruckerQuelle({});
        DRUCK::EinrichtungUebernehmen(pdfDrucker(m_pdf, QPageSize(QPageSize::A5)));
        DIALOG::antworte(Abbrechen);
        DRUCK::Drucker_Einrichten();
        const auto p = DRUCK::Drucker();
        DRUCK::EinrichtungUebernehmen(std::nullopt);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Drucker einrichten"));
        QVERIFY(p && p->pdfDatei == m_pdf);
        QVERIFY(p->seite.pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
    }
};

QTEST_MAIN(TestDrucken)
#include "tst_drucken.moc"
