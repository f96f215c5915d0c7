// Windows reach each other's controls and menu items by their names ("cmdPWZurueck",
// "mBackUp", "txtFrage(%1)" ...). A name that names nothing makes its command do nothing,
// without a word. Every such name written in the program's sources must name a control,
// menu or menu item of the windows as they are built.
#include "core/zustand.h"
#include "files/frmAuswahl.h"
#include "files/frmDatei.h"
#include "files/frmEditor.h"
#include "files/frmPWformulare.h"
#include "forms/frmIni.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "platform/bildschirm.h"
#include "shell/dialogschicht.h"
#include "shell/frmBrowser.h"
#include "shell/frmInput.h"
#include "shell/frmMDI.h"
#include "shell/frmMeldung.h"
#include "shell/frmNachricht.h"
#include "shell/frmStart.h"
#include <QAction>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A name as the program writes it: a control prefix, then a capital; an index in brackets
// or a place for one ("%1") may follow.
const QRegularExpression kName(QStringLiteral(
    R"re("((?:cmd|pnl|pic|grp|txt|lbl|opt|chk|spn|fra|cmb|fil|img|shp|tab|frm|m)[A-Z][A-Za-z0-9_]*)(\((?:\d+|%\d)\))?")re"));

// The name without an index in brackets.
QString stamm(const QString& n)
{
    const qsizetype k = n.indexOf(QLatin1Char('('));
    return k < 0 ? n : n.left(k);
}

} // namespace

class TestNamen : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private slots:
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        for (const char* d : {"CONFIG", "PFIFF", "TEST", "WISSEN/WF"}) QVERIFY(QDir(m_ordner.path()).mkpath(d));
        for (const char* f : {"/WISSEN/WF/W_WF.TXT", "/WISSEN/WISSEN.TXT"})
            QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE) + QLatin1String(f), m_ordner.path() + QLatin1String(f)));
        // The windows' pictures; any other window that comes up is no matter here.
        QDir(m_ordner.path()).mkpath(QStringLiteral("BITMAP"));
        for (const QString& b : QDir(QStringLiteral(PW_DATA_SOURCE "/BITMAP")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(PW_DATA_SOURCE "/BITMAP/") + b, m_ordner.path() + QStringLiteral("/BITMAP/") + b);
        DIALOG::beiUnerwartet([](const DIALOG::Gezeigt&) {});
        PW::resetAll();
        PW::shell().ProgrammPfad = m_ordner.path();
        BILDSCHIRM::Metriken m;
        m.breitePx = 1280;
        m.hoehePx = 1024;
        BILDSCHIRM::setzeFuerTests(m);
    }

    void namenDerQuellen()
    {
        // Every window that others reach into, built as the program builds it.
        auto* mdi = new frmMDI();
        mdi->show();
        QVERIFY(frmPWformulare::instanz());
        QVERIFY(frmPWFragen::holen());
        QVERIFY(frmWFFragen::holen());
        QVERIFY(frmEditor::holen());
        QVERIFY(frmAuswahl::holen());
        QVERIFY(frmBrowser::holen());
        frmIni::zeigen(false);
        QVERIFY(frmIni::instanz());
        QVERIFY(frmNachricht::holen());
        QVERIFY(frmInput::holen());
        frmDatei datei;
        frmStart start;
        std::unique_ptr<frmMeldung> meldung(frmMeldung::erstellen(QStringLiteral("x"), QStringLiteral("OK")));

        QSet<QString> da;
        for (QWidget* w : QApplication::allWidgets()) {
            for (QObject* o : w->findChildren<QObject*>()) {
                da << o->objectName() << stamm(o->objectName());
                if (auto* a = qobject_cast<QAction*>(o)) da << a->objectName() << stamm(a->objectName());
            }
            da << w->objectName() << stamm(w->objectName());
            for (QAction* a : w->actions()) da << a->objectName() << stamm(a->objectName());
        }

        // Every name in the sources; the homepage view (a browser engine of its own) names
        // only itself.
        QStringList fehlt;
        int namen = 0;
        QDirIterator it(QStringLiteral(PW_DATA_SOURCE "/../src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            if (datei.endsWith(QLatin1String("frmHomepage.cpp")) || datei.endsWith(QLatin1String("frmHomepage.h")))
                continue;
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = kName.globalMatch(text); m.hasNext();) {
                const auto t = m.next();
                ++namen;
                const QString name = t.captured(1) + t.captured(2);
                const bool platzhalter = t.captured(2).contains(QLatin1Char('%'));
                if (da.contains(platzhalter ? t.captured(1) : name)) continue;
                const int zeile = int(text.left(t.capturedStart()).count(QLatin1Char('\n'))) + 1;
                fehlt << QStringLiteral("%1:%2: %3").arg(QFileInfo(datei).fileName()).arg(zeile).arg(name);
            }
        }
        QVERIFY(namen > 200);
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(QLatin1Char('\n'))));

        meldung.reset();
        if (auto* d = frmIni::instanz()) d->close();
        delete mdi;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestNamen)
#include "tst_namen.moc"
