/*
 * Tests the views the shell opens for the rules document and the homepage, the notices shown when
 * a view module cannot be loaded, and the mail links handed to the system. Dialogs run in test
 * mode: a test queues its answers with DIALOG::antworteAuf, reads what was shown from
 * DIALOG::gezeigt, and cleanup demands that no queued answer is left over. The screen is fixed at
 * 1024 × 768 pixels so window sizes in twips are predictable, and every test gets its own program
 * folder whose path needs encoding in a file address.
 */
#include "core/zustand.h"
#include "files/spielregeln.h"
#include "platform/bildschirm.h"
#include "platform/mauszeiger.h"
#include "platform/oberflaeche.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "platform/zusatzmodule.h"
#include "shell/frmBrowser.h"
#include "shell/frmHomepage.h"
#include "shell/frmMDI.h"
#include "shell/frmMeldung.h"
#include "shell/modulmeldung.h"
#include "shell/mail.h"
#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using enum PW::Antwortcode;

namespace {
// A small rules document of two pages.
bool regelnSchreiben(const QString& datei)
{
    // QPdfWriter turns the painter's drawing into pages; newPage starts the second page and end()
    // finishes the file and reports whether that worked.
    QPdfWriter w(datei);
    w.setTitle(QStringLiteral("Spielregeln"));
    QPainter p(&w);
    // The painter is inactive when the file cannot be opened.
    if (!p.isActive()) return false;
    p.drawText(QPointF(500, 500), QStringLiteral("Seite eins"));
    w.newPage();
    p.drawText(QPointF(500, 500), QStringLiteral("Seite zwei"));
    return p.end();
}

// Whether a notice's text fits its window, above the button, in the program's face.
bool passt(const DIALOG::Gezeigt& g)
{
    // The notice form is built but not shown, and is deleted when the function returns.
    std::unique_ptr<frmMeldung> f(frmMeldung::erstellen(g.text, g.knopf));
    const QLabel* l = f->lblMeldung;
    // The height of 100000 leaves the wrap unlimited, so a text too long for the label comes back
    // as a taller rectangle.
    const QRect r = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 100000),
                                                  int(l->alignment()) | Qt::TextWordWrap, l->text());
    // The label must also end above the button's top edge, so the text never runs under it.
    return r.width() <= l->width() && r.height() <= l->height()
        && l->geometry().bottom() < f->cmdKenntnis->geometry().top();
}

int browserFenster(frmMDI* mdi)
{
    int n = 0;
    // Only subwindows whose widget is a frmBrowser count.
    for (auto* sub : mdi->mdiArea()->subWindowList())
        if (qobject_cast<frmBrowser*>(sub->widget())) ++n;
    return n;
}
} // namespace

// Catches the address a mail link hands to the system.
class MailEmpfaenger : public QObject {
    Q_OBJECT
public:
    // Every URL the system would have opened, in call order.
    QList<QUrl> urls;
public slots:
    // Called by QDesktopServices through setUrlHandler, found by its slot name, instead of the
    // system's mail program.
    void oeffnen(const QUrl& url) { urls << url; }
};

class TestWebansicht : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_programm;

private slots:
    void initTestCase()
    {
        // The notices are measured in the program's own face.
        OBERFLAECHE::SchriftenEinrichten();
        OBERFLAECHE::UebersetzungLaden();
    }

    void init()
    {
        PW::resetAll();
        DIALOG::testbetrieb(true);
        // Notices take the answers queued by DIALOG::antworteAuf; leeren starts each test with an
        // empty record.
        DIALOG::leeren();
        BILDSCHIRM::Metriken m;
        m.breitePx = 1024;
        m.hoehePx = 768;
        // Fixed metrics make the twip sizes below exact: 768 pixels are taken as 11520 twips.
        BILDSCHIRM::setzeFuerTests(m);
        // A program folder whose path holds a blank, '#' and '%', which a hand-built
        // file address would break.
        m_tmp = std::make_unique<QTemporaryDir>();
        m_programm = m_tmp->filePath(QStringLiteral("Pfiff werk #2 %41"));
        // REGEL is where the tests write the rules document.
        for (const char* o : {"CONFIG", "PFIFF", "REGEL"}) QVERIFY(QDir(m_programm).mkpath(QLatin1String(o)));
        PW::shell().ProgrammPfad = m_programm;
    }
    void cleanup()
    {
        // An empty folder undoes the module folder that ohneModul set, so later tests load the
        // real modules.
        MODUL::setzeOrdnerFuerTests({});
        // Deleting the main window must take an open browser form with it, which the next line
        // checks.
        delete frmMDI::instanz();
        QVERIFY(!frmBrowser::instanz());
        BILDSCHIRM::reset();
        // Each answer a test queued must have been used by a notice; a leftover means an expected
        // notice did not come.
        QCOMPARE(DIALOG::offeneAntworten(), 0);
        DIALOG::leeren();
        m_tmp.reset();
    }

    // Notice 99 fits its window also with a long cause of the system's, and as the notice
    // for the administrator's account.
    void meldung99Passt()
    {
        // An empty file with a module's name gives the notice a long path to name.
        const QString datei = m_tmp->filePath(QStringLiteral("libpw_webansicht.so"));
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // A symbol 160 characters longer than usual makes the cause long enough to need wrapping.
        const QString symbol = QStringLiteral("_ZN6Pfiffw") + QString(160, QLatin1Char('x')) + QStringLiteral("Ev");
        // Two notices follow, so two OK answers are queued.
        DIALOG::antworteAuf(DIALOG::Art::Meldung, OK);
        DIALOG::antworteAuf(DIALOG::Art::Meldung, OK);
        SHELL::ModulFehlt(QStringLiteral("Die Homepage"),
                          {datei, QStringLiteral("Die Bibliothek ") + datei + QStringLiteral(" kann nicht geladen werden: (")
                                      + datei + QStringLiteral(": undefined symbol: ") + symbol + QStringLiteral(")")});
        SHELL::WebansichtGesperrt(QStringLiteral("Die Homepage"));
        QCOMPARE(DIALOG::gezeigt().size(), 2);
        for (const auto& g : DIALOG::gezeigt()) QVERIFY2(passt(g), qPrintable(g.text));
        // The cause, without the file's path, which the notice names before.
        const QStringList zeilen = DIALOG::gezeigt().first().text.split(QStringLiteral("\r\n"));
        // The last line must start at the loader's own cause, so the path and colon in front of it
        // were cut off.
        QVERIFY2(zeilen.last().startsWith(QStringLiteral("undefined symbol: _ZN6Pfiffw")), qPrintable(zeilen.last()));
    }

    void mailAdresse_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("betreff");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");
        // Subject and body are percent-encoded, spaces as %20, in the order subject then body; an
        // empty one is left out together with its separator.
        QTest::newRow("the program's mail") << "pfiffwerk@example.org" << "Pfiffwerk!" << "Hier eine Anmerkung zu Pfiffwerk! :"
            << "mailto:pfiffwerk@example.org?subject=Pfiffwerk%21&body=Hier%20eine%20Anmerkung%20zu%20Pfiffwerk%21%20%3A";
        QTest::newRow("no subject, no text") << "a@b.de" << "" << "" << "mailto:a@b.de";
        QTest::newRow("text only") << "a@b.de" << "" << "Hallo" << "mailto:a@b.de?body=Hallo";
        QTest::newRow("subject only") << "a@b.de" << "Hallo" << "" << "mailto:a@b.de?subject=Hallo";
        QTest::newRow("umlauts") << "a@b.de" << "Grüße" << "Äpfel öfter" << "mailto:a@b.de?subject=Gr%C3%BC%C3%9Fe&body=%C3%84pfel%20%C3%B6fter";
        // '&' and '=' inside the text are encoded, so "body=y" in the text cannot turn into a
        // second body parameter.
        QTest::newRow("ampersand and question mark") << "a@b.de" << "Frage & Antwort?" << "x=1&body=y"
            << "mailto:a@b.de?subject=Frage%20%26%20Antwort%3F&body=x%3D1%26body%3Dy";
        QTest::newRow("hash") << "a@b.de" << "Runde #7" << "#" << "mailto:a@b.de?subject=Runde%20%237&body=%23";
        // '?' and '=' in the address are encoded too, so the address cannot open a query of its
        // own.
        QTest::newRow("address with query characters") << "a?cc=x@b.de" << "" << "" << "mailto:a%3Fcc%3Dx@b.de";
    }
    void mailAdresse()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, betreff);
        QFETCH(QString, text);
        QFETCH(QString, url);
        const QString ist = SHELL::MailAdresseFuer(adresse, betreff, text);
        QCOMPARE(ist, url);

        // What the mail program reads back is exactly what was given.
        const QUrl u = QUrl::fromEncoded(ist.toLatin1(), QUrl::StrictMode);
        QVERIFY(u.isValid());
        QCOMPARE(u.scheme(), QStringLiteral("mailto"));
        QCOMPARE(u.path(QUrl::FullyDecoded), adresse);
        const QUrlQuery q(u);
        // Only a non-empty subject or body may appear as a query item.
        QCOMPARE(q.queryItems().size(), int(!betreff.isEmpty()) + int(!text.isEmpty()));
        QCOMPARE(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), betreff);
        QCOMPARE(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), text);
        // Encoding again through QUrl gives the same string, so QUrl changes nothing in it.
        QCOMPARE(QString::fromLatin1(u.toEncoded()), url);
    }

    void mailParameter()
    {
        QString abfrage;
        // The first parameter opens the query with '?', the next is joined with '&'.
        SHELL::MailParameter(abfrage, QStringLiteral("subject=a"));
        QCOMPARE(abfrage, QStringLiteral("?subject=a"));
        SHELL::MailParameter(abfrage, QStringLiteral("body=b"));
        QCOMPARE(abfrage, QStringLiteral("?subject=a&body=b"));
    }

    void mailGehtAnDasSystem()
    {
        MailEmpfaenger empfaenger;
        // mailto URLs go to the receiver's slot instead of a mail program; the handler is removed
        // right after the call so later tests reach the system again.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &empfaenger, "oeffnen");
        SHELL::SendeMail(nullptr, QStringLiteral("pfiffwerk@example.org"), QStringLiteral("Pfiffwerk!"),
                         QStringLiteral("Hier eine Anmerkung zu Pfiffwerk! :"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(empfaenger.urls.size(), 1);
        // Byte for byte the same address as the first row of mailAdresse.
        QCOMPARE(empfaenger.urls[0].toEncoded(),
                 QByteArray("mailto:pfiffwerk@example.org?subject=Pfiffwerk%21&body=Hier%20eine%20Anmerkung%20zu%20Pfiffwerk%21%20%3A"));
        // The cursor is back to normal after the mail is handed over.
        QVERIFY(!ZEIGER::istSanduhr());
    }

    void spielregelnImFenster()
    {
        QVERIFY(regelnSchreiben(m_programm + QStringLiteral("/REGEL/Pfiffwerk.pdf")));
        DATEI::Spielregeln_Zeigen();
        // A document that is found shows no notice.
        QCOMPARE(DIALOG::gezeigt().size(), 0);

        frmBrowser* f = frmBrowser::instanz();
        QVERIFY(f);
        auto* mdi = frmMDI::instanz();
        QVERIFY(mdi);
        QCOMPARE(browserFenster(mdi), 1);
        QMdiSubWindow* sub = f->unterfenster();
        QVERIFY(sub && sub->isVisible());
        QCOMPARE(f->brwWebBrowser()->objectName(), QStringLiteral("brwWebBrowser"));

        // Top left of the area; screen height 768 px = 11520 twips, less 2100 twips, and
        // 0.68 times as wide.
        QCOMPARE(sub->pos(), QPoint(0, 0));
        // At 15 twips per pixel, 11520 − 2100 = 9420 twips is 628 pixels.
        QCOMPARE(sub->height(), TW::px(11520 - 2100));
        QCOMPARE(sub->width(), TW::px(0.68 * TW::twips(sub->height())));

        // The document has loaded, and the caption names it.
        QCOMPARE(f->seiten(), 2);
        // Form and subwindow are both captioned with the file name.
        QCOMPARE(f->windowTitle(), QStringLiteral("Pfiffwerk.pdf"));
        QCOMPARE(sub->windowTitle(), QStringLiteral("Pfiffwerk.pdf"));

        // The view keeps 100 twips free to the right and below.
        sub->resize(500, 400);
        // The view sits at the top left and is the form's size less 100 twips each way.
        QCOMPARE(f->brwWebBrowser()->geometry(), QRect(0, 0, f->width() - TW::px(100), f->height() - TW::px(100)));
        // At 20 × 20 pixels the margin is larger than the form, and the view's size must not turn
        // negative.
        sub->resize(20, 20);
        QVERIFY(f->brwWebBrowser()->width() >= 0 && f->brwWebBrowser()->height() >= 0);

        // A second call loads the document again in the same window.
        DATEI::Spielregeln_Zeigen();
        QCOMPARE(frmBrowser::instanz(), f);
        QCOMPARE(browserFenster(mdi), 1);
        QCOMPARE(f->seiten(), 2);

        // Closing releases the window; the next call opens a new one on the design size.
        QPointer<frmBrowser> alt = f;
        // Once the form is destroyed the QPointer turns null; QTRY_VERIFY keeps the event loop
        // running until then.
        sub->close();
        QTRY_VERIFY(alt.isNull());
        QVERIFY(!frmBrowser::instanz());
        QCOMPARE(browserFenster(mdi), 0);
        DATEI::Spielregeln_Zeigen();
        QVERIFY(frmBrowser::instanz());
        QCOMPARE(browserFenster(mdi), 1);
        // The new window has the design height again, not the 20 pixels the old one was left at.
        QCOMPARE(frmBrowser::instanz()->unterfenster()->height(), TW::px(11520 - 2100));
    }

    void ohneDokument()
    {
        // Without a PDF in REGEL, notice 1 is shown once and answered with OK, and no browser form
        // is created.
        DIALOG::antworteAuf(DIALOG::Art::Meldung, OK);
        DATEI::Spielregeln_Zeigen();
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().nr, QStringLiteral("1"));
        QVERIFY(!frmBrowser::instanz());
    }

    // A view module that is missing, damaged or of the wrong kind: the main window's button
    // gives notice 99 naming the module, no window opens, and the program goes on.
    void ohneModul_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("modul");
        QTest::addColumn<QString>("anstelle");   // what lies in the module's place
        QTest::addColumn<QString>("was");
        // Two buttons, each with three things in the module's place, give six rows: an empty
        // string for no file, "Müll" for plain text under the module's name, and a real module of
        // another kind copied under that name.
        for (const auto& [knopf, modul, was] : {std::tuple{"cmdSpielregel", MODUL::kDokumentansicht, "Die Spielregel"},
                                                std::tuple{"cmdHomepage", MODUL::kWebansicht, "Die Homepage"}}) {
            for (const char* anstelle : {"", "Müll", MODUL::kKlangspieler})
                QTest::addRow("%s, %s", knopf, *anstelle ? anstelle : "missing") << knopf << modul << anstelle << was;
        }
    }
    void ohneModul()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, modul);
        QFETCH(QString, anstelle);
        QFETCH(QString, was);
        // The rules document exists, so only the module can stop the view.
        QVERIFY(regelnSchreiben(m_programm + QStringLiteral("/REGEL/Pfiffwerk.pdf")));
        QTemporaryDir module;
        const QString echt = QStringLiteral(PW_PROGRAM_DIR "/module");
        // The real module's file is found by its name with any prefix and suffix the platform
        // adds; value(0) gives an empty string when none matches.
        const QString dateiname = QDir(echt).entryList({QStringLiteral("*") + modul + QStringLiteral("*")}).value(0);
        QVERIFY(!dateiname.isEmpty());
        // In the missing case the temporary folder stays empty.
        if (anstelle == QStringLiteral("Müll")) {
            QFile f(module.filePath(dateiname));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein Programmteil");
        } else if (!anstelle.isEmpty()) {
            const QString fremd = QDir(echt).entryList({QStringLiteral("*") + anstelle + QStringLiteral("*")}).value(0);
            QVERIFY(QFile::copy(echt + QLatin1Char('/') + fremd, module.filePath(dateiname)));
        }
        // From here modules are loaded from the temporary folder.
        MODUL::setzeOrdnerFuerTests(module.path());

        auto* mdi = frmMDI::holen();
        // One OK answer for notice 99.
        DIALOG::antworteAuf(DIALOG::Art::Meldung, PW::Antwortcode::OK);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(mdi->control(knopf)), Qt::LeftButton);
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        const DIALOG::Gezeigt g = DIALOG::zuletzt();
        QCOMPARE(g.nr, QStringLiteral("99"));
        QVERIFY2(g.text.startsWith(was + QStringLiteral(" kann ich nicht anzeigen.")), qPrintable(g.text));
        // The file's name with the platform's prefix and suffix; a file that is there is no
        // missing file, but one that cannot be loaded.
        const QString name = QStringLiteral("[ ") + dateiname + QStringLiteral(" ]");
        // The missing case must say the file is missing; the other two must say it cannot be
        // loaded and must not use "fehlt".
        if (anstelle.isEmpty())
            QVERIFY2(g.text.contains(QStringLiteral("Mir fehlt der Programmteil\r\n") + name), qPrintable(g.text));
        else
            QVERIFY2(g.text.contains(QStringLiteral("Der Programmteil ") + name + QStringLiteral("\r\nlässt sich nicht laden:\r\n"))
                         && !g.text.contains(QStringLiteral("fehlt")),
                     qPrintable(g.text));
        QVERIFY2(passt(g), qPrintable(g.text));
        // Neither view exists, no browser subwindow was added and the main window is still shown.
        QVERIFY(!frmBrowser::instanz());
        QVERIFY(!frmHomepage::instanz());
        QCOMPARE(browserFenster(mdi), 0);
        QVERIFY(mdi->isVisible());

        // With the module in its place again, the same button shows the window.
        MODUL::setzeOrdnerFuerTests({});
        QTest::mouseClick(qobject_cast<QAbstractButton*>(mdi->control(knopf)), Qt::LeftButton);
        // Still one notice, so the second click showed none.
        QCOMPARE(DIALOG::gezeigt().size(), 1);
        if (modul == QLatin1String(MODUL::kDokumentansicht)) {
            QVERIFY(frmBrowser::instanz());
            QCOMPARE(frmBrowser::instanz()->seiten(), 2);
        } else {
            QVERIFY(frmHomepage::instanz());
            // The homepage form is deleted here; the browser form is left for cleanup, which
            // checks that the main window takes it.
            delete frmHomepage::instanz();
        }
    }

    // A document that vanished or is no PDF leaves an empty view and the design caption.
    void unbrauchbaresDokument_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("anlegen");
        // A missing file, text that is no PDF and an empty file.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not a PDF") << QByteArray("Pfiffwerk\r\nkeine Regeln\r\n") << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void unbrauchbaresDokument()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, anlegen);
        const QString pfad = m_programm + QStringLiteral("/REGEL/Pfiffwerk.pdf");
        if (anlegen) {
            QFile d(pfad);
            QVERIFY(d.open(QIODevice::WriteOnly));
            d.write(inhalt);
        }
        // The browser form is created directly, so the document reaches it only through Navigate2.
        auto* f = frmBrowser::holen();
        f->Navigate2(QUrl::fromLocalFile(pfad));
        // -1 pages marks a view without a document, and the caption stays the design caption "
        // Spielregel".
        QCOMPARE(f->seiten(), -1);
        QCOMPARE(f->windowTitle(), QStringLiteral(" Spielregel"));
        // An address that is no local file is not followed.
        f->Navigate2(QUrl(QStringLiteral("https://pfiffwerk.example.org/Pfiffwerk.pdf")));
        QCOMPARE(f->windowTitle(), QStringLiteral(" Spielregel"));
        f->grab();   // painting the empty view is fine too
    }
};

QTEST_MAIN(TestWebansicht)
#include "tst_webansicht.moc"
