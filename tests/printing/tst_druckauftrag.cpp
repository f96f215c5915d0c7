// Prints to a real print queue. The test runs a print server of its own, on a socket of its
// own in a temporary folder, with one queue whose device writes each job into a file; the
// program finds it as the system's default printer, as a user's program would. The printer
// set-up is worked on the real dialog.
#include "core/zustand.h"
#include "druckhilfen.h"
#include "druckserver.h"
#include "platform/oberflaeche.h"
#include "printing/drucken.h"
#include "printing/druckflaeche.h"
#include "printing/einrichtungsdialog.h"
#include "shell/dialogschicht.h"
#include "testhilfen.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_LINUX
using enum PW::Antwortcode;
using namespace Hilfe;
using DRUCKSERVER::Druckserver;
using DRUCKSERVER::kWarteschlange;
using DRUCKSERVER::klickeKnopf;
using DRUCKSERVER::druckeQuiz;
using DRUCKSERVER::texte;

namespace {

const QString kKeinDrucker =
    QStringLiteral("Kein Drucker verfügbar.\r\nUnter \"Drucker einrichten\" kann ich auch in eine PDF-Datei drucken.");
const QString kZweite = QStringLiteral("Zweite");

QString gibtEsNichtMehr(const QString& warteschlange)
{
    return QStringLiteral("Den Drucker \"%1\" gibt es nicht mehr.").arg(warteschlange);
}


// "Drucker einrichten" as the user opens it, on the real dialog: `bedienen` works it and ends
// with its OK or its cancel.
void einrichten(const std::function<void(QPrintDialog*)>& bedienen)
{
    TESTHILFEN::ModalesFenster fenster([bedienen](QWidget* w) { bedienen(static_cast<QPrintDialog*>(w)); },
                                       [](QWidget* w) { return qobject_cast<QPrintDialog*>(w) != nullptr; });
    DIALOG::testbetrieb(false);
    DRUCK::Drucker_Einrichten();
    DIALOG::testbetrieb(true);
    QVERIFY2(!fenster.klasse.isEmpty(), "the printer set-up did not open");
}

// "Drucker einrichten" as above, where a message may come before the set-up opens: it is
// taken with Enter (its text is among those shown).
void einrichtenNachMeldung(const std::function<void(QPrintDialog*)>& bedienen)
{
    TESTHILFEN::ModalesFenster meldung([](QWidget* w) { TESTHILFEN::ModalesFenster::beenden(w, QStringLiteral("enter")); },
                                       [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; });
    einrichten(bedienen);
}

// The page of printer properties, opened with its button in the set-up; `bedienen` works it
// and ends with its OK or its cancel.
void eigenschaften(QPrintDialog* d, const std::function<void(QDialog*)>& bedienen)
{
    auto* knopf = d->findChild<QAbstractButton*>(QStringLiteral("properties"));
    QVERIFY(knopf && knopf->isVisible());
    TESTHILFEN::ModalesFenster fenster([bedienen](QWidget* w) { bedienen(static_cast<QDialog*>(w)); },
                                       [d](QWidget* w) { return w->parent() == d && qobject_cast<QDialog*>(w); });
    QTest::mouseClick(knopf, Qt::LeftButton);
    // The page opens once the print service answered what it will ask.
    QTRY_VERIFY2_WITH_TIMEOUT(!fenster.klasse.isEmpty(), "the printer properties did not open", 60000);
}

QComboBox* druckerliste(QPrintDialog* d) { return d->findChild<QComboBox*>(QStringLiteral("printers")); }
QLineEdit* dateiname(QPrintDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("filename")); }

// A control on the page of printer properties, its tab shown first, as a person clicks it;
// nullptr when it is not to be seen.
template <class T>
T* aufSeinemReiter(QDialog* s, T* w)
{
    auto* reiter = s->findChild<QTabWidget*>(QStringLiteral("tabs"));
    if (!w || !reiter) return nullptr;
    for (int i = 0; i < reiter->count(); ++i) {
        if (!reiter->widget(i)->isAncestorOf(w)) continue;
        QTest::mouseClick(reiter->tabBar(), Qt::LeftButton, {}, reiter->tabBar()->tabRect(i).center());
        break;
    }
    return w->isVisible() ? w : nullptr;
}

// A job option on the page of printer properties, on its tab.
template <class T>
T* auftragsoption(QDialog* s, const QString& name)
{
    return aufSeinemReiter(s, s->findChild<T*>(name));
}

// A control of the page's own tab (paper, orientation), on its tab.
template <class T>
T* seitenfeld(QDialog* s, const QString& name)
{
    return aufSeinemReiter(s, s->findChild<T*>(name));
}

// A driver option on the page's tab of driver options, found by its caption there.
QComboBox* treiberoption(QDialog* s, const QString& beschriftung)
{
    for (QLabel* l : s->findChildren<QLabel*>()) {
        auto* form = l->parentWidget() ? qobject_cast<QFormLayout*>(l->parentWidget()->layout()) : nullptr;
        if (!form || l->text() != beschriftung) continue;
        int zeile = -1;
        QFormLayout::ItemRole rolle;
        form->getWidgetPosition(l, &zeile, &rolle);
        QLayoutItem* feld = zeile < 0 ? nullptr : form->itemAt(zeile, QFormLayout::FieldRole);
        if (!feld || !feld->widget()) continue;
        auto* w = qobject_cast<QComboBox*>(feld->widget());
        return aufSeinemReiter(s, w ? w : feld->widget()->findChild<QComboBox*>());
    }
    return nullptr;
}

// The options a job reached its queue's device with ("name=value", or a switch's name alone,
// a space within a value escaped), sorted; without those the server gives every job of its
// own: its number, its times and the host it came from.
QStringList auftragsoptionen(const QString& datei)
{
    static const QRegularExpression trenner(QStringLiteral("(?<!\\\\) "));
    static const QRegularExpression vomServer(
        QStringLiteral("^(job-uuid|job-originating-host-name|date-time-at-[a-z]+|time-at-[a-z]+)="));
    QStringList optionen;
    for (const QString& o : QString::fromUtf8(TESTHILFEN::inhalt(datei)).split(trenner, Qt::SkipEmptyParts))
        if (!vomServer.match(o).hasMatch()) optionen << o;
    optionen.sort();
    return optionen;
}

// The options the tests' default queue gives a job unless told otherwise: its own defaults,
// which a print without a choice sends with the job as `lp` does.
const QStringList kWarteschlangenStandard{QStringLiteral("finishings=3"), QStringLiteral("number-up=1"),
                                          QStringLiteral("print-color-mode=monochrome")};

QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

// A radio button clicked on its round box, as a person clicks it.
void klickeRund(QRadioButton* knopf)
{
    QStyleOptionButton art;
    art.initFrom(knopf);
    QTest::mouseClick(knopf, Qt::LeftButton, {},
                      knopf->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &art, knopf).center());
}

// The paper sizes of a printed page, short side first (mm).
QPair<int, int> papier(const QString& pdf)
{
    const Seite s = lesePdf(pdf);
    return {qRound(std::min(s.breite, s.hoehe)), qRound(std::max(s.breite, s.hoehe))};
}

// The queue "Buero" beside the default one, with the user's own printer settings (an lpoptions
// file in the home folder, here the test's); both go with it.
class Buero {
public:
    static inline const QString kName = QStringLiteral("Buero");
    Buero(Druckserver& server, const QByteArray& einstellungen) : m_server(server)
    {
        da = server.weitereWarteschlange(kName) && QDir().mkpath(QDir::homePath() + QStringLiteral("/.cups"));
        TESTHILFEN::schreibe(datei(), einstellungen);
    }
    ~Buero()
    {
        QFile::remove(datei());
        m_server.entfernen(kName);
    }
    static QString datei() { return QDir::homePath() + QStringLiteral("/.cups/lpoptions"); }
    bool da = false;

private:
    Druckserver& m_server;
};

// The printer set-up on the entry `eintrag` of its list, typed there, and its OK.
void waehlen(const QString& eintrag)
{
    einrichten([&](QPrintDialog* d) {
        QVERIFY(druckerliste(d)->findText(eintrag) >= 0);
        QTest::keyClicks(druckerliste(d), eintrag);
        QCOMPARE(druckerliste(d)->currentText(), eintrag);
        klickeKnopf(d, QDialogButtonBox::Ok);
    });
}

} // namespace

class TestDruckauftrag : public QObject {
    Q_OBJECT
    Druckserver m_server;



    // Waits for the queue's device to write the job (it writes the file whole): the PDF it
    // received, empty when none came.
    QByteArray angekommen()
    {
        (void)QTest::qWaitFor([this] { return QFile::exists(m_server.ausgabe()); }, 60000);
        return TESTHILFEN::inhalt(m_server.ausgabe());
    }

    // What a print of the quiz form (or of an empty test form) on the queue `warteschlange`
    // (empty: the tests' default queue) brought there: the paper of the page (short side
    // first), the job's options (see auftragsoptionen) and the page as printed; nothing when
    // no job came. The windows the print showed stay in DIALOG::gezeigt().
    struct Ankunft {
        QPair<int, int> papier;
        QStringList optionen;
        Seite seite;
    };
    Ankunft gedruckt(const QString& warteschlange, bool quiz = true)
    {
        const QString ausgabe = warteschlange.isEmpty() ? m_server.ausgabe() : m_server.ausgabe(warteschlange);
        const QString optionen = warteschlange.isEmpty() ? m_server.optionen() : m_server.optionen(warteschlange);
        QFile::remove(ausgabe);
        QFile::remove(optionen);
        QFile::remove(ausgabe + QStringLiteral(".kopien"));
        DIALOG::leeren();
        if (quiz) {
            druckeQuiz(1);
        } else {
            auto ed = testEditor();
            DIALOG::antworte(OK);   // the confirmation
            DIALOG::antworte(OK);   // the page metrics
            DRUCK::Drucken_WFFormular(ed.get());
        }
        if (DIALOG::gezeigt().size() != (quiz ? 1 : 2)   // no failure
            || !QTest::qWaitFor([&] { return QFile::exists(ausgabe); }, 60000))
            return {};
        return {papier(ausgabe), auftragsoptionen(optionen), lesePdf(ausgabe)};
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
        // Every control of Qt's printer set-up the program works with is there, and nothing
        // else gives a warning either.
        jedeWarnungScheitert();
        PW::resetAll();
        DIALOG::leeren();
        QFile::remove(m_server.ausgabe());
        QFile::remove(m_server.titel());
        QFile::remove(m_server.optionen());
        m_server.vermittler().umschreiben(0, 0);
    }
    void cleanup()
    {
        DRUCK::EinrichtungUebernehmen(std::nullopt);
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        QCOMPARE(PW::shell().FortschrittAktiv, 0);
        QVERIFY(!QApplication::overrideCursor());
    }
    void cleanupTestCase() { m_server.anhalten(); }

    // A PDF file chosen in the set-up: opened again, the set-up shows it with its name, and
    // its OK without a change keeps it: the print writes the file, no job goes to the queue.
    void einrichtungPdfBleibt()
    {
        m_server.bereit();
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Runde 7.pdf"));
        const QString pdfEintrag = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
        einrichten([&](QPrintDialog* d) {
            QCOMPARE(druckerliste(d)->currentText(), kWarteschlange);
            QTest::keyClick(druckerliste(d), Qt::Key_End);   // the last entry
            QCOMPARE(druckerliste(d)->currentText(), pdfEintrag);
            QVERIFY(dateiname(d)->isEnabled());
            QTest::keyClick(dateiname(d), Qt::Key_A, Qt::ControlModifier);
            TESTHILFEN::tasten(dateiname(d), datei);
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        einrichten([&](QPrintDialog* d) {
            QCOMPARE(druckerliste(d)->currentText(), pdfEintrag);
            QVERIFY(dateiname(d)->isEnabled());
            QCOMPARE(dateiname(d)->text(), datei);
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());

        DIALOG::leeren();
        const int vorher = m_server.auftraege();
        druckeQuiz(1);
        QCOMPARE(DIALOG::gezeigt().size(), 1);   // the confirmation only
        QVERIFY(TESTHILFEN::inhalt(datei).startsWith("%PDF-"));
        QCOMPARE(m_server.auftraege(), vorher);
        QVERIFY(!QFile::exists(m_server.ausgabe()));
    }

    // A queue that is not the default, chosen in the set-up with its paper and a job option:
    // an OK without opening the properties keeps them, the set-up opened again shows the
    // queue, the paper and the option, and the print goes there with them.
    void einrichtungWarteschlangeBleibt()
    {
        m_server.bereit();
        QVERIFY(m_server.weitereWarteschlange(kZweite));
        const auto weg = qScopeGuard([this] { m_server.entfernen(kZweite); });
        const QString abrechnung = QStringLiteral("Gruppe7");
        einrichten([&](QPrintDialog* d) {
            QTest::keyClick(druckerliste(d), Qt::Key_Down);
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            eigenschaften(d, [&](QDialog* s) {
                auto* papiere = s->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                QVERIFY(papiere);
                QTest::keyClicks(papiere, QStringLiteral("A5"));
                QCOMPARE(papiere->currentText(), QStringLiteral("A5"));
                auto* text = auftragsoption<QLineEdit>(s, QStringLiteral("jobBillingLineEdit"));
                QVERIFY(text);
                TESTHILFEN::tasten(text, abrechnung);
                klickeKnopf(s, QDialogButtonBox::Ok);
            });
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        // Opened again and left with OK at once.
        einrichten([&](QPrintDialog* d) {
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        // Opened again: the properties show the paper and the option; cancelled, then OK.
        einrichten([&](QPrintDialog* d) {
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            eigenschaften(d, [&](QDialog* s) {
                QCOMPARE(s->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))->currentText(), QStringLiteral("A5"));
                auto* text = auftragsoption<QLineEdit>(s, QStringLiteral("jobBillingLineEdit"));
                QVERIFY(text);
                QCOMPARE(text->text(), abrechnung);
                klickeKnopf(s, QDialogButtonBox::Cancel);
            });
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());

        DIALOG::leeren();
        const int vorher = m_server.auftraege();
        druckeQuiz(1);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        (void)QTest::qWaitFor([this] { return QFile::exists(m_server.ausgabe(kZweite)); }, 60000);
        QCOMPARE(papier(m_server.ausgabe(kZweite)), (QPair<int, int>(148, 210)));
        const QStringList optionen = QString::fromUtf8(TESTHILFEN::inhalt(m_server.optionen(kZweite))).split(QLatin1Char(' '));
        QVERIFY2(optionen.contains(QStringLiteral("job-billing=") + abrechnung), qPrintable(optionen.join(QLatin1Char(' '))));
        QCOMPARE(m_server.auftraege(), vorher);
    }

    // A queue with a driver file, whose paper is A4 unless chosen otherwise: A5, landscape, a
    // job option and the driver's grey scale chosen on its properties are kept by an OK
    // without a change, twice, and reach the print, on the paper and with the margins the
    // page showed; opened again, the properties show all of it, after a cancel there as well,
    // and their OK without a change keeps it again. Whatever margins the driver file gives the
    // printer: office printers' driver files give 5 mm (14.17 pt) or thereabouts, some a
    // wider edge at one side, some other margins on A5 than on A4.
    void einrichtungMitTreiberBleibt_data()
    {
        using R = Druckserver::Treiberraender;
        QTest::addColumn<R>("a4");
        QTest::addColumn<R>("a5");
        QTest::newRow("0 pt") << R{0, 0, 0, 0} << R{0, 0, 0, 0};
        QTest::newRow("12 pt") << R{12, 12, 12, 12} << R{12, 12, 12, 12};
        QTest::newRow("14 pt") << R{14, 14, 14, 14} << R{14, 14, 14, 14};
        QTest::newRow("14.17 pt") << R{14.17, 14.17, 14.17, 14.17} << R{14.17, 14.17, 14.17, 14.17};
        QTest::newRow("18/18/18/36 pt") << R{18, 18, 18, 36} << R{18, 18, 18, 36};
        QTest::newRow("A5 mit eigenen Rändern") << R{14.17, 14.17, 14.17, 14.17} << R{8.5, 11.34, 22.68, 28.35};
    }
    void einrichtungMitTreiberBleibt()
    {
        QFETCH(Druckserver::Treiberraender, a4);
        QFETCH(Druckserver::Treiberraender, a5);
        m_server.bereit();
        QVERIFY(m_server.treiberWarteschlange(kZweite, a4, a5));
        const auto weg = qScopeGuard([this] { m_server.entfernen(kZweite); });
        const QString abrechnung = QStringLiteral("Gruppe7");

        // Where the same form lies on an A5 sheet printed without margins, for comparison.
        QTemporaryDir ordner;
        const QString vergleich = ordner.filePath(QStringLiteral("vergleich.pdf"));
        DRUCK::EinrichtungUebernehmen(pdfDrucker(vergleich, QPageSize(QPageSize::A5), QMarginsF()));
        DIALOG::leeren();
        druckeQuiz(1);
        DRUCK::EinrichtungUebernehmen(std::nullopt);
        const Wort titel = lesePdf(vergleich).erstes(QStringLiteral("PFIFFWERK!"));
        QVERIFY(titel.x0 > 0);

        // The margins the page shows for A5 across, in mm.
        const auto raender = [](QDialog* s) {
            const auto* einheit = s->findChild<QComboBox*>(QStringLiteral("unitCombo"));
            const auto wert = [s](const char* name) { return s->findChild<QDoubleSpinBox*>(QLatin1String(name))->value(); };
            return QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                               QMarginsF(wert("leftMargin"), wert("topMargin"), wert("rightMargin"), wert("bottomMargin")),
                               einheit->currentData().value<QPageLayout::Unit>())
                .margins(QPageLayout::Millimeter);
        };
        QMarginsF gezeigt(-1, -1, -1, -1);
        einrichten([&](QPrintDialog* d) {
            QTest::keyClick(druckerliste(d), Qt::Key_Down);
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            eigenschaften(d, [&](QDialog* s) {
                auto* papiere = seitenfeld<QComboBox>(s, QStringLiteral("pageSizeCombo"));
                QVERIFY(papiere);
                QCOMPARE(papiere->currentText(), QStringLiteral("A4"));   // the driver's own
                QTest::keyClicks(papiere, QStringLiteral("A5"));
                QCOMPARE(papiere->currentText(), QStringLiteral("A5"));
                auto* quer = seitenfeld<QRadioButton>(s, QStringLiteral("landscape"));
                QVERIFY(quer && !quer->isChecked());
                klickeRund(quer);
                QVERIFY(quer->isChecked());
                auto* text = auftragsoption<QLineEdit>(s, QStringLiteral("jobBillingLineEdit"));
                QVERIFY(text);
                TESTHILFEN::tasten(text, abrechnung);
                auto* farbe = treiberoption(s, QStringLiteral("Farbe"));
                QVERIFY(farbe);
                QCOMPARE(farbe->currentText(), QStringLiteral("Farbe"));
                QTest::keyClicks(farbe, QStringLiteral("Graustufen"));
                QCOMPARE(farbe->currentText(), QStringLiteral("Graustufen"));
                gezeigt = raender(s);
                klickeKnopf(s, QDialogButtonBox::Ok);
            });
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        const auto wieGewaehlt = [&](const Ankunft& a) {
            const auto drucker = DRUCK::Drucker();
            QVERIFY(drucker);
            QCOMPARE(drucker->farbe, QPrinter::GrayScale);
            const QString optionen = a.optionen.join(QLatin1Char(' '));
            QVERIFY2(a.optionen.contains(QStringLiteral("job-billing=") + abrechnung), qPrintable(optionen));
            QVERIFY2(a.optionen.contains(QStringLiteral("ColorModel=Gray")), qPrintable(optionen));
            QVERIFY2(a.optionen.contains(QStringLiteral("media=A5")), qPrintable(optionen));
            QVERIFY2(!a.optionen.contains(QStringLiteral("PageSize=A4")), qPrintable(optionen));
            // An A5 sheet across (the quiz print turns it so), the form where it lies on any
            // sheet of that size: the page was drawn within the margins it was measured with
            // (in whole millimetres, so up to half a millimetre off).
            QVERIFY2(std::abs(a.seite.breite - 210) < 0.5 && std::abs(a.seite.hoehe - 148) < 0.5,
                     qPrintable(QStringLiteral("%1 x %2").arg(a.seite.breite).arg(a.seite.hoehe)));
            const Wort w = a.seite.erstes(QStringLiteral("PFIFFWERK!"));
            QVERIFY2(std::abs(w.x0 - titel.x0) < 0.6 && std::abs(w.y0 - titel.y0) < 0.6,
                     qPrintable(QStringLiteral("%1 %2, not %3 %4").arg(w.x0).arg(w.y0).arg(titel.x0).arg(titel.y0)));
            // The margins the print measured are those the page showed, each to the millimetre.
            const auto& m = PW::druck();
            const QList<double> gemessen{double(m.DruckerRandLinks), double(m.DruckerRandOben), double(m.DruckerRandRechts),
                                         double(m.DruckerRandUnten)};
            const QList<double> soll{gezeigt.left(), gezeigt.top(), gezeigt.right(), gezeigt.bottom()};
            for (int i = 0; i < 4; ++i)
                QVERIFY2(std::abs(gemessen[i] - soll[i]) < 1,
                         qPrintable(QStringLiteral("margin %1: %2 mm, the page showed %3 mm").arg(i).arg(gemessen[i]).arg(soll[i])));
        };
        // Opened again and left with OK at once, twice.
        for (int mal = 0; mal < 2; ++mal) {
            einrichten([&](QPrintDialog* d) {
                QCOMPARE(druckerliste(d)->currentText(), kZweite);
                klickeKnopf(d, QDialogButtonBox::Ok);
            });
            QVERIFY(!QTest::currentTestFailed());
        }
        wieGewaehlt(gedruckt(kZweite));
        QVERIFY(!QTest::currentTestFailed());

        // Opened again: the properties show the choice in force, once more after their cancel;
        // their OK without a change, and the set-up's, keep it.
        einrichten([&](QPrintDialog* d) {
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            for (const auto knopf : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
                eigenschaften(d, [&](QDialog* s) {
                    auto* papiere = seitenfeld<QComboBox>(s, QStringLiteral("pageSizeCombo"));
                    QVERIFY(papiere);
                    QCOMPARE(papiere->currentText(), QStringLiteral("A5"));
                    auto* quer = seitenfeld<QRadioButton>(s, QStringLiteral("landscape"));
                    QVERIFY(quer && quer->isChecked());
                    const QMarginsF r = raender(s);
                    QVERIFY2(std::abs(r.left() - gezeigt.left()) < 0.01 && std::abs(r.top() - gezeigt.top()) < 0.01
                                 && std::abs(r.right() - gezeigt.right()) < 0.01
                                 && std::abs(r.bottom() - gezeigt.bottom()) < 0.01,
                             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())));
                    auto* text = auftragsoption<QLineEdit>(s, QStringLiteral("jobBillingLineEdit"));
                    QVERIFY(text);
                    QCOMPARE(text->text(), abrechnung);
                    auto* farbe = treiberoption(s, QStringLiteral("Farbe"));
                    QVERIFY(farbe);
                    QCOMPARE(farbe->currentText(), QStringLiteral("Graustufen"));
                    klickeKnopf(s, knopf);
                });
                QVERIFY(!QTest::currentTestFailed());
            }
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        wieGewaehlt(gedruckt(kZweite));
    }

    // What the set-up relies on in Qt's dialog besides its controls' names, found otherwise
    // (as a later Qt may have it): the set-up worked as a user does, on a queue with a driver
    // file and job options in force, warns and names what it did not find.
    void einrichtungSagtWasFehlt_data()
    {
        QTest::addColumn<int>("annahme");
        QTest::addColumn<QString>("warnung");
        QTest::newRow("Seite der Eigenschaften") << 0 << QStringLiteral("no page of printer properties (Eigenschaften)");
        QTest::newRow("Treiberoption") << 1 << QStringLiteral("carries nothing as \"_q_ppd_anders\"");
        QTest::newRow("Schlüssel der Auftragsoptionen") << 2 << QStringLiteral("under the key 0xfe42");
        QTest::newRow("Einträge einer Liste") << 3 << QStringLiteral("\"jobHoldComboBox\" of Qt's dialog holds QCUPSSupport::JobHoldUntil, not Halten");
        QTest::newRow("Wahl der Warteschlange") << 4 << QStringLiteral("through _q_anders(int)");
    }
    void einrichtungSagtWasFehlt()
    {
        QFETCH(int, annahme);
        QFETCH(QString, warnung);
        m_server.bereit();
        QVERIFY(m_server.treiberWarteschlange(kZweite));
        const auto weg = qScopeGuard([this] { m_server.entfernen(kZweite); });
        DRUCK::Druckwahl wahl;
        wahl.warteschlange = kZweite;
        wahl.seite = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        wahl.optionen = QStringList{QStringLiteral("job-hold-until"), QStringLiteral("night"), QStringLiteral("ColorModel"),
                                    QStringLiteral("Gray")};
        DRUCK::EinrichtungUebernehmen(wahl);

        DRUCK::QtAnnahmen anders;
        switch (annahme) {
        case 0: anders.eigenschaftenKlasse = "Eigenschaften"; break;
        case 1: anders.treiberoption = "_q_ppd_anders"; break;
        case 2: anders.auftragsoptionen = 0xfe42; break;
        case 3: anders.haltenArt = "Halten"; break;
        case 4: anders.auswahlMethode = "_q_anders"; break;
        }
        DRUCK::setzeQtAnnahmen(anders);
        static QStringList warnungen;
        warnungen.clear();
        const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString& text) {
            if (art == QtWarningMsg && !nurOffscreen(text)) warnungen << text;
        });
        const auto zurueck = qScopeGuard([vorher] {
            qInstallMessageHandler(vorher);
            DRUCK::setzeQtAnnahmen({});
        });
        einrichten([&](QPrintDialog* d) {
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            eigenschaften(d, [](QDialog* s) { klickeKnopf(s, QDialogButtonBox::Ok); });
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        const QString alle = warnungen.join(QLatin1Char('\n'));
        QVERIFY2(warnungen.size() >= 1 && std::all_of(warnungen.begin(), warnungen.end(), [](const QString& w) {
                     return w.startsWith(QLatin1String(DRUCK::kFehltWarnung));
                 }),
                 qPrintable(alle));
        QVERIFY2(alle.contains(warnung), qPrintable(alle));
    }

    // The page's lists of job options are read by what their entries stand for, not by where
    // the entries stand: with each list in another order than Qt's, the choice in force is
    // shown on them as it is, and the page's OK keeps it.
    void eintraegeNachInhalt_data()
    {
        QTest::addColumn<QStringList>("optionen");   // name, value, name, value ...
        QTest::newRow("benannte Werte") << QStringList{QStringLiteral("job-hold-until"), QStringLiteral("night"),
                                                       QStringLiteral("job-sheets"), QStringLiteral("confidential,secret"),
                                                       QStringLiteral("number-up"), QStringLiteral("4"),
                                                       QStringLiteral("number-up-layout"), QStringLiteral("btlr")};
        // A time of day: the page's entry for it, with the time (in universal time, as the
        // page writes it).
        QTest::newRow("Uhrzeit") << QStringList{QStringLiteral("job-hold-until"),
                                                QDateTime::currentDateTimeUtc().addSecs(7200).toString(QStringLiteral("HH:mm"))};
    }
    void eintraegeNachInhalt()
    {
        QFETCH(QStringList, optionen);
        m_server.bereit();
        QVERIFY(m_server.treiberWarteschlange(kZweite));
        const auto weg = qScopeGuard([this] { m_server.entfernen(kZweite); });
        QList<QPair<QString, QString>> soll;
        for (qsizetype i = 0; i + 1 < optionen.size(); i += 2) soll.append({optionen[i], optionen[i + 1]});
        DRUCK::Druckwahl wahl;
        wahl.warteschlange = kZweite;
        wahl.seite = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        for (const auto& [name, wert] : soll) wahl.optionen << name << wert;
        DRUCK::EinrichtungUebernehmen(wahl);

        // Turns the lists round as the page shows, before the set-up shows anything on it.
        class Umdreher : public QObject {
        protected:
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() != QEvent::Show || qstrcmp(o->metaObject()->className(), "QPrintPropertiesDialog") != 0)
                    return false;
                for (const char* name : {"jobHoldComboBox", "startBannerPageCombo", "endBannerPageCombo",
                                         "pagesPerSheetCombo", "pagesPerSheetLayoutCombo"}) {
                    auto* liste = o->findChild<QComboBox*>(QLatin1String(name));
                    auto* modell = liste ? qobject_cast<QStandardItemModel*>(liste->model()) : nullptr;
                    if (!modell) continue;
                    for (int i = 1; i < modell->rowCount(); ++i) modell->insertRow(0, modell->takeRow(i));
                }
                return false;
            }
        } umdreher;
        qApp->installEventFilter(&umdreher);
        const auto ab = qScopeGuard([&] { qApp->removeEventFilter(&umdreher); });
        einrichten([&](QPrintDialog* d) {
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            eigenschaften(d, [](QDialog* s) { klickeKnopf(s, QDialogButtonBox::Ok); });
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        const auto drucker = DRUCK::Drucker();
        QVERIFY(drucker);
        const QString alle = drucker->optionen.join(QLatin1Char(' '));
        for (const auto& [name, wert] : soll) {
            const qsizetype i = drucker->optionen.indexOf(name);
            QVERIFY2(i >= 0 && i % 2 == 0 && drucker->optionen.value(i + 1) == wert, qPrintable(name + QStringLiteral(": ") + alle));
        }
    }

    // Changes accepted on the properties of the queue already in force are kept at the
    // set-up's OK and reach the job, beside the paper chosen before and left as it is.
    void einrichtungAenderungAufGewaehlterBleibt()
    {
        m_server.bereit();
        QVERIFY(m_server.treiberWarteschlange(kZweite));
        const auto weg = qScopeGuard([this] { m_server.entfernen(kZweite); });
        einrichten([&](QPrintDialog* d) {
            QTest::keyClick(druckerliste(d), Qt::Key_Down);
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            eigenschaften(d, [&](QDialog* s) {
                auto* papiere = seitenfeld<QComboBox>(s, QStringLiteral("pageSizeCombo"));
                QVERIFY(papiere);
                QTest::keyClicks(papiere, QStringLiteral("A5"));
                QCOMPARE(papiere->currentText(), QStringLiteral("A5"));
                auto* text = auftragsoption<QLineEdit>(s, QStringLiteral("jobBillingLineEdit"));
                QVERIFY(text);
                TESTHILFEN::tasten(text, QStringLiteral("Gruppe7"));
                auto* farbe = treiberoption(s, QStringLiteral("Farbe"));
                QVERIFY(farbe);
                QTest::keyClicks(farbe, QStringLiteral("Graustufen"));
                klickeKnopf(s, QDialogButtonBox::Ok);
            });
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        // The queue in force, its properties changed and accepted.
        einrichten([&](QPrintDialog* d) {
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            eigenschaften(d, [&](QDialog* s) {
                auto* text = auftragsoption<QLineEdit>(s, QStringLiteral("jobBillingLineEdit"));
                QVERIFY(text);
                QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
                TESTHILFEN::tasten(text, QStringLiteral("Gruppe8"));
                auto* farbe = treiberoption(s, QStringLiteral("Farbe"));
                QVERIFY(farbe);
                QCOMPARE(farbe->currentText(), QStringLiteral("Graustufen"));
                QTest::keyClicks(farbe, QStringLiteral("Farbe"));
                QCOMPARE(farbe->currentText(), QStringLiteral("Farbe"));
                klickeKnopf(s, QDialogButtonBox::Ok);
            });
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        const Ankunft a = gedruckt(kZweite);
        const QString optionen = a.optionen.join(QLatin1Char(' '));
        QCOMPARE(a.papier, (QPair<int, int>(148, 210)));
        QVERIFY2(a.optionen.contains(QStringLiteral("job-billing=Gruppe8")), qPrintable(optionen));
        QVERIFY2(!a.optionen.contains(QStringLiteral("ColorModel=Gray")), qPrintable(optionen));
        const auto drucker = DRUCK::Drucker();
        QVERIFY(drucker);
        QCOMPARE(drucker->farbe, QPrinter::Color);
    }

    // An instance of a queue that the user's own printer settings define (lpoptions in the
    // home folder, here the test's), chosen in the set-up: the print goes to the instance's
    // queue with the instance's settings and comes out there; nothing goes to the default
    // queue.
    void instanzEinerWarteschlange()
    {
        m_server.bereit();
        const QString buero = Buero::kName;
        const QString instanz = buero + QStringLiteral("/kopie");
        const Buero einstellungen(m_server, "Dest Buero/kopie job-billing=Kopie\n");
        QVERIFY(einstellungen.da);
        waehlen(instanz);
        QVERIFY(!QTest::currentTestFailed());
        const auto drucker = DRUCK::Drucker();
        QVERIFY(drucker);
        QCOMPARE(drucker->warteschlange, instanz);

        const int vorher = m_server.auftraege();
        const Ankunft a = gedruckt(buero);
        QCOMPARE(a.papier, (QPair<int, int>(210, 297)));
        // With the instance's own settings.
        QVERIFY2(a.optionen.contains(QStringLiteral("job-billing=Kopie")), qPrintable(a.optionen.join(QLatin1Char(' '))));
        QCOMPARE(m_server.auftraege(), vorher);
        QVERIFY(!QFile::exists(m_server.ausgabe()));
    }

    // The user's default destination is an instance of a queue with a paper and copies of its
    // own, as `lpoptions -p Buero/kopie -o media=A5 -o copies=2 -d Buero/kopie` sets it: a
    // print with nothing chosen in the set-up goes there as the service's own tools send it,
    // on that paper (the page drawn on it) and with those copies; nothing goes to the
    // server's default queue.
    void standardMitEigenenEinstellungen()
    {
        m_server.bereit();
        const QString buero = Buero::kName;
        // As lpoptions writes it.
        const Buero einstellungen(m_server, "Default Buero/kopie copies=2 media=A5\n");
        QVERIFY(einstellungen.da);
        const auto drucker = DRUCK::Drucker();
        QVERIFY(drucker);
        QCOMPARE(drucker->warteschlange, buero + QStringLiteral("/kopie"));

        const int vorher = m_server.auftraege();
        const Ankunft a = gedruckt(buero);
        QCOMPARE(a.papier, (QPair<int, int>(148, 210)));
        QVERIFY2(std::abs(a.seite.breite - 210) < 0.5 && std::abs(a.seite.hoehe - 148) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(a.seite.breite).arg(a.seite.hoehe)));
        QVERIFY2(a.optionen.contains(QStringLiteral("media=A5")), qPrintable(a.optionen.join(QLatin1Char(' '))));
        QCOMPARE(TESTHILFEN::inhalt(m_server.kopien(buero)), QByteArray("2"));
        QCOMPARE(m_server.auftraege(), vorher);

        // The same page handed over by `lp`: it arrives with the same options, all but those
        // that name the job itself and the orientation the program's page is drawn in.
        QTemporaryDir ordner;
        const QString seite = ordner.filePath(QStringLiteral("seite.pdf"));
        QVERIFY(QFile::copy(m_server.ausgabe(buero), seite));
        QFile::remove(m_server.ausgabe(buero));
        QVERIFY(m_server.befehl(QStringLiteral("lp"), {seite}));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(m_server.ausgabe(buero)); }, 60000));
        const auto vergleichbar = [](QStringList optionen) {
            optionen.removeIf([](const QString& o) {
                static const QRegularExpression eigen(QStringLiteral("^(document-name-supplied|landscape|nolandscape)(=|$)"));
                return eigen.match(o).hasMatch();
            });
            return optionen;
        };
        QCOMPARE(vergleichbar(a.optionen), vergleichbar(auftragsoptionen(m_server.optionen(buero))));
        QCOMPARE(TESTHILFEN::inhalt(m_server.kopien(buero)), QByteArray("2"));
    }

    // The printer in force that the set-up's list no longer holds: an instance chosen there
    // that the user's printer settings no longer define (a print still goes to its queue), or
    // a queue the server no longer has. Opened again, the set-up says first that it is gone,
    // instead of showing another queue as if it were the one in force; cancelled, the choice
    // stays as it was.
    void gewaehlterDruckerNichtInDerListe_data()
    {
        QTest::addColumn<bool>("instanz");
        QTest::newRow("Instanz nicht mehr eingestellt") << true;
        QTest::newRow("Warteschlange entfernt") << false;
    }
    void gewaehlterDruckerNichtInDerListe()
    {
        QFETCH(bool, instanz);
        m_server.bereit();
        const QString buero = Buero::kName;
        const QString gewaehlt = instanz ? buero + QStringLiteral("/kopie") : buero;
        const Buero einstellungen(m_server, "Dest Buero/kopie job-billing=Kopie\n");
        QVERIFY(einstellungen.da);
        waehlen(gewaehlt);
        QVERIFY(!QTest::currentTestFailed());
        if (instanz) {
            QVERIFY(QFile::remove(Buero::datei()));
            QVERIFY(!gedruckt(buero).optionen.isEmpty());
        } else {
            QVERIFY(m_server.entfernen(buero));
        }

        DIALOG::leeren();
        QString gezeigt;
        einrichtenNachMeldung([&](QPrintDialog* d) {
            gezeigt = druckerliste(d)->currentText();
            klickeKnopf(d, QDialogButtonBox::Cancel);
        });
        QVERIFY(!QTest::currentTestFailed());
        // The set-up (it has no text), then the message.
        QCOMPARE(texte(), (QStringList{QString(), gibtEsNichtMehr(gewaehlt)}));
        QVERIFY(gezeigt != gewaehlt);
        if (instanz) {
            const auto drucker = DRUCK::Drucker();
            QVERIFY(drucker);
            QCOMPARE(drucker->warteschlange, gewaehlt);
        }
    }

    // A job option the queue does not know travels with the job from the printer set-up, and
    // the service's answer to the job, as the service's own library takes it, is told
    // truthfully: an answer with options changed or ignored to the job's creation is followed
    // by the answer to its document, and prints without a word; such an answer to the
    // document makes the library cancel the job, and the print is reported as failed. The
    // queue is stopped during the print, so that a job that went through waits in it.
    void antwortDesDienstes_data()
    {
        QTest::addColumn<int>("operation");   // of the request whose answer is changed; 0 none
        QTest::addColumn<int>("status");      // the answer's status instead of "successful-ok"
        QTest::addColumn<QStringList>("meldungen");   // after the confirmation; none: the job prints
        const QString nichtAngenommen = QStringLiteral("Der Drucker \"PWTest\" hat den Druckauftrag nicht angenommen.\r\n(%1)");
        QTest::newRow("unbekannte Option") << 0 << 0 << QStringList{};
        QTest::newRow("Create-Job 0x0001") << 0x0005 << 0x0001 << QStringList{};
        QTest::newRow("Send-Document 0x0001")
            << 0x0006 << 0x0001
            << QStringList{QStringLiteral("57"), nichtAngenommen.arg(QStringLiteral("successful-ok-ignored-or-substituted-attributes"))};
        QTest::newRow("Send-Document 0x0502")
            << 0x0006 << 0x0502 << QStringList{QStringLiteral("68"), QStringLiteral("Der Drucker \"PWTest\" ist nicht erreichbar.")};
        QTest::newRow("Send-Document 0x0503")
            << 0x0006 << 0x0503 << QStringList{QStringLiteral("57"), nichtAngenommen.arg(QStringLiteral("server-error-version-not-supported"))};
    }
    void antwortDesDienstes()
    {
        QFETCH(int, operation);
        QFETCH(int, status);
        QFETCH(QStringList, meldungen);
        m_server.bereit();
        auto wahl = DRUCK::Drucker();
        QVERIFY(wahl && !wahl->datei());
        QCOMPARE(wahl->warteschlange, kWarteschlange);
        wahl->optionen = QStringList{QStringLiteral("pw-runde"), QStringLiteral("Runde7")};
        DRUCK::EinrichtungUebernehmen(std::move(wahl));
        QVERIFY(m_server.befehl(QStringLiteral("cupsdisable"), {kWarteschlange}));
        auto wieder = qScopeGuard([this] { m_server.befehl(QStringLiteral("cupsenable"), {kWarteschlange}); });

        m_server.vermittler().umschreiben(operation, status);
        druckeQuiz(1 + int(meldungen.size()));
        const int umgeschrieben = m_server.vermittler().umgeschrieben();
        m_server.vermittler().umschreiben(0, 0);
        QCOMPARE(umgeschrieben, operation ? 1 : 0);
        QCOMPARE(texte().mid(1), meldungen);
        QCOMPARE(m_server.auftraege(kWarteschlange, QStringLiteral("not-completed")), meldungen.isEmpty() ? 1 : 0);
        if (!meldungen.isEmpty()) return;
        wieder.dismiss();
        QVERIFY(m_server.befehl(QStringLiteral("cupsenable"), {kWarteschlange}));
        QVERIFY(angekommen().trimmed().endsWith("%%EOF"));
        const QStringList optionen = QString::fromUtf8(TESTHILFEN::inhalt(m_server.optionen())).split(QLatin1Char(' '));
        QVERIFY2(optionen.contains(QStringLiteral("pw-runde=Runde7")), qPrintable(optionen.join(QLatin1Char(' '))));
    }

    // The queue chosen in the set-up is gone, and the print server, answering, has no queue
    // left: both prints name the chosen queue; no job, no file.
    void gewaehlteWarteschlangeGeloescht()
    {
        m_server.bereit();
        QVERIFY(m_server.weitereWarteschlange(kZweite));
        einrichten([&](QPrintDialog* d) {
            QTest::keyClick(druckerliste(d), Qt::Key_Down);
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(m_server.entfernen(kZweite));
        QVERIFY(m_server.entfernen(kWarteschlange));
        QVERIFY(!QTest::currentTestFailed());

        DIALOG::leeren();
        druckeQuiz(2);
        auto ed = testEditor();
        DIALOG::antworte(OK);
        DIALOG::antworte(OK);
        DRUCK::Drucken_WFFormular(ed.get());
        const bool zurueck = m_server.warteschlange();
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), gibtEsNichtMehr(kZweite), QStringLiteral("68"),
                                       gibtEsNichtMehr(kZweite)}));
        QVERIFY(!QFile::exists(m_server.ausgabe(kZweite)));
        QVERIFY(!QFile::exists(m_server.ausgabe()));
        QVERIFY(zurueck);
    }

    // A print server that is away at the first print is found by the next one once it runs,
    // without a visit to the printer set-up; the job carries the form's file name.
    void serverSpaeterDa()
    {
        m_server.anhalten();
        druckeQuiz(2);
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), kKeinDrucker}));

        m_server.bereit();
        DIALOG::leeren();
        PW::datei().FormularDatei = QStringLiteral("/home/gruppe/PFIFF/RUNDE7.PWK");
        druckeQuiz(1);
        QCOMPARE(DIALOG::gezeigt().size(), 1);   // the confirmation only
        const QByteArray pdf = angekommen();
        QVERIFY(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(TESTHILFEN::inhalt(m_server.titel()), QByteArray("RUNDE7.PWK"));
    }

    // A queue that holds every job until someone lets it go (where an administrator approves
    // prints) holds the program's job as it holds one sent with the service's own tools; a hold
    // the user chose counts instead of the queue's, either way. The job the queue holds is
    // whole and carries its title: let go, it prints.
    void warteschlangeHaeltAuftraege_data()
    {
        QTest::addColumn<QString>("standard");   // the queue's own hold
        QTest::addColumn<QString>("gewaehlt");   // the user's; empty: none
        QTest::addColumn<bool>("gehalten");
        QTest::newRow("Warteschlange hält") << "indefinite" << "" << true;
        QTest::newRow("Warteschlange hält, sofort gewählt") << "indefinite" << "no-hold" << false;
        QTest::newRow("Warteschlange druckt, Halten gewählt") << "no-hold" << "indefinite" << true;
        QTest::newRow("Warteschlange druckt") << "no-hold" << "" << false;
    }
    void warteschlangeHaeltAuftraege()
    {
        QFETCH(QString, standard);
        QFETCH(QString, gewaehlt);
        QFETCH(bool, gehalten);
        m_server.bereit();
        const auto halten = [this](const QString& bis) {
            return m_server.befehl(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kWarteschlange, QStringLiteral("-o"),
                                                              QStringLiteral("job-hold-until-default=") + bis});
        };
        QVERIFY(halten(standard));
        const auto zurueck = qScopeGuard([&] {
            halten(QStringLiteral("no-hold"));
            m_server.befehl(QStringLiteral("cancel"), {QStringLiteral("-a"), kWarteschlange});
        });
        if (!gewaehlt.isEmpty()) {
            std::optional<DRUCK::Druckwahl> wahl = DRUCK::Drucker();
            QVERIFY(wahl);
            wahl->optionen = QStringList{QStringLiteral("job-hold-until"), gewaehlt};
            DRUCK::EinrichtungUebernehmen(wahl);
        }
        druckeQuiz(1);
        QCOMPARE(DIALOG::gezeigt().size(), 1);   // the confirmation only
        if (gehalten) {
            // Held for the hold asked for, not for the document: the handover is over.
            QString liste;
            QVERIFY(m_server.befehl(QStringLiteral("lpstat"), {QStringLiteral("-l"), QStringLiteral("-o"), kWarteschlange},
                                    &liste));
            QVERIFY2(liste.contains(QStringLiteral("job-hold-until-specified")), qPrintable(liste));
            QVERIFY(!QFile::exists(m_server.titel()));
            const QString job = liste.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('-'), -1);
            QVERIFY(m_server.befehl(QStringLiteral("lp"), {QStringLiteral("-i"), job, QStringLiteral("-H"), QStringLiteral("resume")}));
        }
        QVERIFY(angekommen().trimmed().endsWith("%%EOF"));
        QCOMPARE(TESTHILFEN::inhalt(m_server.titel()), QByteArray("Neues Pfiffwerk-Formular"));
        QVERIFY(QTest::qWaitFor([this] { return m_server.auftraege(kWarteschlange, QStringLiteral("not-completed")) == 0; },
                                60000));
    }

    // A queue that takes no jobs: the failure is shown, nothing is queued; once it takes
    // jobs again, the next print comes out whole. A form never saved names its kind.
    void abgelehnteWarteschlange()
    {
        m_server.bereit();
        QVERIFY(m_server.befehl(QStringLiteral("cupsreject"), {kWarteschlange}));
        const int vorher = m_server.auftraege();
        druckeQuiz(3);
        QVERIFY(m_server.befehl(QStringLiteral("cupsaccept"), {kWarteschlange}));
        QCOMPARE(texte().mid(1), (QStringList{QStringLiteral("68"),
                                              QStringLiteral("Der Drucker \"PWTest\" nimmt zurzeit keine Druckaufträge an.")}));
        QCOMPARE(DIALOG::gezeigt().last().art, DIALOG::Art::System);
        QCOMPARE(m_server.auftraege(), vorher);

        DIALOG::leeren();
        druckeQuiz(1);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QVERIFY(angekommen().trimmed().endsWith("%%EOF"));
        QCOMPARE(TESTHILFEN::inhalt(m_server.titel()), QByteArray("Neues Pfiffwerk-Formular"));
    }

    // The queue chosen in the printer set-up is gone while another one is the default now:
    // the print names the chosen one, it does not go to the other one silently.
    void gewaehlteWarteschlangeWeg()
    {
        m_server.bereit();
        DRUCK::EinrichtungUebernehmen(DRUCK::Drucker());
        const QString andere = m_server.pfad(QStringLiteral("aus/andere.pdf"));
        QVERIFY(m_server.befehl(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("Andere"), QStringLiteral("-E"),
                                                            QStringLiteral("-v"), QStringLiteral("pwdatei:") + andere,
                                                            QStringLiteral("-m"), QStringLiteral("raw")}));
        QVERIFY(m_server.befehl(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("Andere")}));
        QVERIFY(m_server.befehl(QStringLiteral("lpadmin"), {QStringLiteral("-x"), kWarteschlange}));
        druckeQuiz(2);
        DRUCK::EinrichtungUebernehmen(std::nullopt);
        const bool zurueck = m_server.warteschlange();
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), gibtEsNichtMehr(kWarteschlange)}));
        QCOMPARE(m_server.auftraege(QStringLiteral("Andere")), 0);
        QVERIFY(zurueck);
    }

    // A server that goes away between the printer's lookup and the end of the job: the job's
    // failure is reported. A print that starts while it is away names the queue chosen in the
    // printer set-up, which stays the choice (without a choice it finds no printer: see
    // serverSpaeterDa).
    void serverWeg()
    {
        m_server.bereit();
        const auto drucker = DRUCK::Drucker();
        QVERIFY(drucker && !drucker->datei());
        QCOMPARE(drucker->warteschlange, kWarteschlange);
        auto wahl = DRUCK::Drucker();
        m_server.anhalten();

        DRUCK::Druckflaeche f(*drucker, QStringLiteral("Runde 7"));
        QVERIFY(!f.beginnen());
        f.drucke(QStringLiteral("PFIFFWERK!"));
        const FEHLER::Fehler fehler = f.beenden();
        QCOMPARE(fehler.nummer, int(FEHLER::GeraetNichtBereit));
        QCOMPARE(fehler.text, QStringLiteral("Der Drucker \"PWTest\" ist nicht erreichbar."));

        DRUCK::EinrichtungUebernehmen(std::move(wahl));
        druckeQuiz(2);
        DRUCK::EinrichtungUebernehmen(std::nullopt);
        QCOMPARE(texte(), (QStringList{QStringLiteral("68"), QStringLiteral("Der Drucker \"PWTest\" ist nicht erreichbar.")}));
        QVERIFY(!QFile::exists(m_server.ausgabe()));
    }

    // A queue set up for shades of grey gets its page in grey, as Qt's own print engine
    // draws it; in colour, the special fields' shading and the frames arrive coloured, also
    // on the default queue where the printer set-up was never opened. The colour lies in the
    // page: the job asks the printer for nothing else.
    void graustufen_data()
    {
        QTest::addColumn<bool>("eingerichtet");
        QTest::addColumn<bool>("grau");
        QTest::newRow("ohne Einrichtung") << false << false;
        QTest::newRow("Farbe") << true << false;
        QTest::newRow("Graustufen") << true << true;
    }
    void graustufen()
    {
        QFETCH(bool, eingerichtet);
        QFETCH(bool, grau);
        m_server.bereit();
        if (eingerichtet) {
            auto wahl = DRUCK::Drucker();
            QVERIFY(wahl && !wahl->datei());
            wahl->farbe = grau ? QPrinter::GrayScale : QPrinter::Color;
            DRUCK::EinrichtungUebernehmen(std::move(wahl));
        }
        PW::einst().DruckJoker = 1;
        PW::einst().Rahmenfarbe = 1;
        auto ed = quizEditor();
        setze(ed.get(), name("pnlSpezial", 1), QStringLiteral("J"));
        setze(ed.get(), name("pnlSpezial", 2), QStringLiteral("R"));
        PW::einst().Papierformat = QStringLiteral("A4 quer");
        DIALOG::antworte(OK);
        DRUCK::Drucken_PWFormular(ed.get());
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QVERIFY(angekommen().trimmed().endsWith("%%EOF"));

        // The page as pixels: how far any pixel lies from grey.
        QProcess bild;
        bild.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-singlefile"),
                                                m_server.ausgabe()});
        QVERIFY(bild.waitForFinished(60000));
        const QByteArray ppm = bild.readAllStandardOutput();
        const QList<QByteArray> kopf = ppm.left(64).split('\n');
        QVERIFY(kopf.size() > 3 && kopf[0] == "P6");
        const qsizetype daten = kopf[0].size() + kopf[1].size() + kopf[2].size() + 3;
        int bunt = 0;
        for (qsizetype i = daten; i + 2 < ppm.size(); i += 3) {
            const int r = uchar(ppm[i]), g = uchar(ppm[i + 1]), b = uchar(ppm[i + 2]);
            bunt = std::max({bunt, std::abs(r - g), std::abs(g - b), std::abs(r - b)});
        }
        if (grau) QVERIFY2(bunt <= 2, qPrintable(QString::number(bunt)));
        else QVERIFY2(bunt > 40, qPrintable(QString::number(bunt)));
        QCOMPARE(auftragsoptionen(m_server.optionen()),
                 sortiert(kWarteschlangenStandard
                          + QStringList{QStringLiteral("media=A4"), QStringLiteral("nolandscape"),
                                        QStringLiteral("document-name-supplied=Neues\\ Pfiffwerk-Formular")}));
    }

    // Each form reaches the default queue, with nothing chosen in the set-up, on the page it
    // was laid out on and with the orientation option that goes with it: the quiz form across
    // (the print service writes the option the program sends as "nolandscape": the page is
    // drawn across already and is not to be turned again), the test form upright, without one.
    void ausrichtungImAuftrag_data()
    {
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<QStringList>("optionen");
        QTest::newRow("Quizformular quer")
            << true
            << QStringList{QStringLiteral("media=A4"), QStringLiteral("nolandscape"),
                           QStringLiteral("document-name-supplied=Neues\\ Pfiffwerk-Formular")};
        QTest::newRow("Testformular hochkant")
            << false << QStringList{QStringLiteral("media=A4"), QStringLiteral("document-name-supplied=Neues\\ Testformular")};
    }
    void ausrichtungImAuftrag()
    {
        QFETCH(bool, quiz);
        QFETCH(QStringList, optionen);
        m_server.bereit();
        const Ankunft a = gedruckt({}, quiz);
        QCOMPARE(a.papier, (QPair<int, int>(210, 297)));
        QCOMPARE(a.seite.breite > a.seite.hoehe, quiz);
        QCOMPARE(a.optionen, sortiert(kWarteschlangenStandard + optionen));
    }

    // The default queue with a driver file whose margins differ from side to side, and nothing
    // chosen in the set-up: each print measures each margin on its own side, the test form
    // shows them so, and both forms lie where they lie on any sheet.
    void standardMitRaendern_data()
    {
        using R = Druckserver::Treiberraender;
        QTest::addColumn<R>("raender");       // pt, as the driver file gives them
        QTest::addColumn<QList<long>>("mm");  // left, top, right, bottom, as measured
        // Each margin is measured by itself: right (210 - 6) - (210 - 2 * 6.35) = 6.7 gives 7.
        QTest::newRow("18/18/18/36 pt") << R{18, 18, 18, 36} << QList<long>{6, 6, 7, 13};
        QTest::newRow("14.17 pt") << R{14.17, 14.17, 14.17, 14.17} << QList<long>{5, 5, 5, 5};
        QTest::newRow("3/4/8/10 mm") << R{8.5, 11.34, 22.68, 28.35} << QList<long>{3, 4, 8, 10};
    }
    void standardMitRaendern()
    {
        QFETCH(Druckserver::Treiberraender, raender);
        QFETCH(QList<long>, mm);
        m_server.bereit();
        QVERIFY(m_server.treiberWarteschlange(kZweite, raender));
        QVERIFY(m_server.befehl(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kZweite}));
        const auto weg = qScopeGuard([this] {
            m_server.befehl(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kWarteschlange});
            m_server.entfernen(kZweite);
        });
        const auto gemessen = [] {
            const auto& m = PW::druck();
            return QList<long>{m.DruckerRandLinks, m.DruckerRandOben, m.DruckerRandRechts, m.DruckerRandUnten};
        };

        const Ankunft test = gedruckt(kZweite, false);
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        QCOMPARE(DIALOG::gezeigt()[1].text, QStringLiteral("Papiergröße: 210 x 297mm\r\nLinker Rand: %1mm\r\nRechter Rand: %3mm\r\n"
                                                           "Oberer Rand: %2mm\r\nUnterer Rand: %4mm")
                                                .arg(mm[0]).arg(mm[1]).arg(mm[2]).arg(mm[3]));
        QCOMPARE(gemessen(), mm);
        // The form 15 mm from the paper's left edge and 10 mm from its top, whatever the
        // margins (each measured to the millimetre).
        const Wort titel = test.seite.erstes(QStringLiteral("Wissenstest"));
        QVERIFY2(std::abs(titel.x0 - 15) < 0.6 && std::abs(titel.y0 - 10) < 0.6,
                 qPrintable(QStringLiteral("%1 %2").arg(titel.x0).arg(titel.y0)));

        // The quiz form where it lies on an A4 sheet printed without margins.
        QTemporaryDir ordner;
        const QString vergleich = ordner.filePath(QStringLiteral("vergleich.pdf"));
        DRUCK::EinrichtungUebernehmen(pdfDrucker(vergleich, QPageSize(QPageSize::A4), QMarginsF()));
        DIALOG::leeren();
        druckeQuiz(1);
        DRUCK::EinrichtungUebernehmen(std::nullopt);
        const Wort soll = lesePdf(vergleich).erstes(QStringLiteral("PFIFFWERK!"));
        QVERIFY(soll.x0 > 0);

        const Ankunft quiz = gedruckt(kZweite);
        QCOMPARE(quiz.papier, (QPair<int, int>(210, 297)));
        QCOMPARE(gemessen(), mm);
        const Wort pfiff = quiz.seite.erstes(QStringLiteral("PFIFFWERK!"));
        QVERIFY2(std::abs(pfiff.x0 - soll.x0) < 0.6 && std::abs(pfiff.y0 - soll.y0) < 0.6,
                 qPrintable(QStringLiteral("%1 %2, not %3 %4").arg(pfiff.x0).arg(pfiff.y0).arg(soll.x0).arg(soll.y0)));
    }

    // Printing on both sides, chosen in the set-up's options for a queue whose printer prints
    // both sides along the long edge unless told otherwise: the job asks for the sides chosen.
    // (The driver's own option for it travels with the job, from the set-up, beside the job
    // options the set-up writes at its OK.)
    void beidseitigAusDerEinrichtung_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("seiten");
        QTest::addColumn<QString>("treiber");
        QTest::newRow("Aus") << QStringLiteral("noDuplex") << QStringLiteral("one-sided") << QStringLiteral("None");
        QTest::newRow("Lange Seite") << QStringLiteral("duplexLong") << QStringLiteral("two-sided-long-edge")
                                     << QStringLiteral("DuplexNoTumble");
        QTest::newRow("Kurze Seite") << QStringLiteral("duplexShort") << QStringLiteral("two-sided-short-edge")
                                     << QStringLiteral("DuplexTumble");
    }
    void beidseitigAusDerEinrichtung()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, seiten);
        QFETCH(QString, treiber);
        m_server.bereit();
        QVERIFY(m_server.treiberWarteschlange(kZweite, {12, 12, 12, 12}, std::nullopt, true));
        const auto weg = qScopeGuard([this] { m_server.entfernen(kZweite); });
        einrichten([&](QPrintDialog* d) {
            QTest::keyClick(druckerliste(d), Qt::Key_Down);
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            // The options are shown first.
            auto* rund = d->findChild<QRadioButton*>(knopf);
            QVERIFY(rund);
            if (!rund->isVisible())
                for (auto* k : d->findChildren<QPushButton*>())
                    if (k->isVisible() && k->text().endsWith(QStringLiteral(">>"))) QTest::mouseClick(k, Qt::LeftButton);
            rund = aufSeinemReiter<QRadioButton>(d, rund);
            QVERIFY(rund && rund->isEnabled());
            klickeRund(rund);
            QVERIFY(rund->isChecked());
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        const Ankunft a = gedruckt(kZweite);
        QCOMPARE(a.optionen, sortiert({QStringLiteral("media=A4"), QStringLiteral("sides=") + seiten,
                                       QStringLiteral("nolandscape"), QStringLiteral("PageSize=A4"),
                                       QStringLiteral("Duplex=") + treiber, QStringLiteral("job-billing="),
                                       QStringLiteral("number-up=1"), QStringLiteral("number-up-layout=lrtb"),
                                       QStringLiteral("document-name-supplied=Neues\\ Pfiffwerk-Formular")}));
    }

    // A paper size of the user's own, chosen across on the queue's properties with its width
    // and height as the page shows them then: the quiz form, laid out across, comes out on a
    // sheet of that width and height, the test form on the same sheet upright.
    void eigeneGroesseQuer()
    {
        const double breite = 260, hoehe = 170;   // mm, no size of a name
        QCOMPARE(QPageSize(QSizeF(hoehe, breite), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch).id(),
                 QPageSize::Custom);
        m_server.bereit();
        QVERIFY(m_server.weitereWarteschlange(kZweite));
        const auto weg = qScopeGuard([this] { m_server.entfernen(kZweite); });
        einrichten([&](QPrintDialog* d) {
            QTest::keyClick(druckerliste(d), Qt::Key_Down);
            QCOMPARE(druckerliste(d)->currentText(), kZweite);
            eigenschaften(d, [&](QDialog* s) {
                auto* papiere = seitenfeld<QComboBox>(s, QStringLiteral("pageSizeCombo"));
                QVERIFY(papiere);
                int eigene = -1;
                for (int i = 0; i < papiere->count() && eigene < 0; ++i)
                    if (!papiere->itemData(i).isValid()) eigene = i;
                QVERIFY(eigene >= 0);
                QTest::keyClicks(papiere, papiere->itemText(eigene));
                QCOMPARE(papiere->currentIndex(), eigene);
                auto* einheit = seitenfeld<QComboBox>(s, QStringLiteral("unitCombo"));
                QVERIFY(einheit);
                QCOMPARE(einheit->currentData().value<QPageLayout::Unit>(), QPageLayout::Millimeter);
                auto* quer = seitenfeld<QRadioButton>(s, QStringLiteral("landscape"));
                QVERIFY(quer);
                klickeRund(quer);
                QVERIFY(quer->isChecked());
                for (const auto& [name, wert] : {std::pair{"pageWidth", breite}, std::pair{"pageHeight", hoehe}}) {
                    auto* feld = seitenfeld<QDoubleSpinBox>(s, QLatin1String(name));
                    QVERIFY(feld && feld->isEnabled());
                    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
                    TESTHILFEN::tasten(feld, QString::number(wert));
                    QTest::keyClick(feld, Qt::Key_Tab);
                    QCOMPARE(feld->value(), wert);
                }
                klickeKnopf(s, QDialogButtonBox::Ok);
            });
            klickeKnopf(d, QDialogButtonBox::Ok);
        });
        QVERIFY(!QTest::currentTestFailed());
        // The job names the sheet upright, as the print service names every paper.
        const QStringList optionen{QStringLiteral("media=Custom.170x260mm"), QStringLiteral("sides=one-sided"),
                                   QStringLiteral("job-billing="), QStringLiteral("number-up=1"),
                                   QStringLiteral("number-up-layout=lrtb")};
        const Ankunft quiz = gedruckt(kZweite);
        QVERIFY2(std::abs(quiz.seite.breite - breite) < 0.5 && std::abs(quiz.seite.hoehe - hoehe) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(quiz.seite.breite).arg(quiz.seite.hoehe)));
        QCOMPARE(quiz.optionen, sortiert(optionen + QStringList{QStringLiteral("nolandscape"),
                                                                QStringLiteral("document-name-supplied=Neues\\ Pfiffwerk-Formular")}));
        const Ankunft test = gedruckt(kZweite, false);
        QVERIFY2(std::abs(test.seite.breite - hoehe) < 0.5 && std::abs(test.seite.hoehe - breite) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(test.seite.breite).arg(test.seite.hoehe)));
        QCOMPARE(test.optionen, sortiert(optionen + QStringList{QStringLiteral("document-name-supplied=Neues\\ Testformular")}));
    }
};

#else
// The test's own print server is a Linux one.
class TestDruckauftrag : public QObject {
    Q_OBJECT
private slots:
    void nurUnterLinux() { QSKIP("the test's own print server runs on Linux"); }
};
#endif

QTEST_MAIN(TestDruckauftrag)
#include "tst_druckauftrag.moc"
