#pragma once
// Test helpers for the prints: stand-ins for the two editor windows with the controls the
// prints read, a PDF printer, and the words of a printed PDF with their positions in mm.
#include "platform/steuerelemente.h"
#include "printing/drucken.h"
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

namespace Hilfe {

// The offscreen platform's notes that it cannot do what a window system does for a window
// (raise it, grab the keyboard for it, pass its size hints on): no fault of the program's,
// and on a display they never come.
inline bool nurOffscreen(const QString& warnung)
{
    return warnung.startsWith(QLatin1String("This plugin does not support "));
}

// Every warning fails the test that gives it: the program's own (what it relies on in Qt's
// printer set-up and did not find) as well as Qt's (a printer it could not ask, a page it
// could not take), all but the offscreen platform's notes. Called at the start of each test
// function.
inline void jedeWarnungScheitert()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}

inline QString name(const char* n, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(n)).arg(i); }

template <class T>
T* neu(QWidget* eltern, const QString& objekt)
{
    auto* w = new T(eltern);
    w->setObjectName(objekt);
    return w;
}

// A stand-in for the quiz editor: the header boxes, six area panels and 30 fields.
inline std::unique_ptr<QWidget> quizEditor()
{
    auto ed = std::make_unique<QWidget>();
    ed->setObjectName(QStringLiteral("frmPWFragen"));
    ed->setProperty("Tag", QStringLiteral("PWFragen"));
    neu<QLineEdit>(ed.get(), QStringLiteral("txtNr"));
    neu<QLineEdit>(ed.get(), QStringLiteral("txtDatum"));
    neu<QLineEdit>(ed.get(), QStringLiteral("txtZeit"));
    for (int c = 1; c <= 6; ++c) neu<SSPanel>(ed.get(), name("pnlWissen", c))->setCaption(QStringLiteral("Wissen"));
    for (int k = 1; k <= 30; ++k) {
        neu<QPlainTextEdit>(ed.get(), name("txtFrage", k));
        neu<QPlainTextEdit>(ed.get(), name("txtAntwort", k));
        neu<SSPanel>(ed.get(), name("pnlSpezial", k));
    }
    return ed;
}

// A stand-in for the test editor with a subject and a group chosen.
inline std::unique_ptr<QWidget> testEditor()
{
    auto ed = std::make_unique<QWidget>();
    ed->setObjectName(QStringLiteral("frmWFFragen"));
    ed->setProperty("Tag", QStringLiteral("WFFragen"));
    neu<SSPanel>(ed.get(), QStringLiteral("pnlTitel"))->setCaption(QStringLiteral(" Wissenstest"));
    neu<SSPanel>(ed.get(), QStringLiteral("pnlFach"))->setCaption(QStringLiteral(" Knoten"));
    neu<SSPanel>(ed.get(), QStringLiteral("pnlName"))->setCaption(QStringLiteral(" Name :"));
    neu<SSPanel>(ed.get(), QStringLiteral("pnlGruppe"))->setCaption(QStringLiteral(" Gruppe :"));
    neu<QLabel>(ed.get(), QStringLiteral("lblGruppe"))->setText(QStringLiteral(" Biber"));
    for (int r = 1; r <= 10; ++r) {
        neu<QPlainTextEdit>(ed.get(), name("txtFrage", r));
        neu<QPlainTextEdit>(ed.get(), name("txtAntwort", r));
        neu<SSPanel>(ed.get(), name("pnlPunkte", r));
    }
    return ed;
}

inline void setze(QWidget* ed, const QString& objekt, const QString& text)
{
    setzeSteuerText(ed->findChild<QWidget*>(objekt), text);
}

// A printer that writes a PDF file, with the given paper and unprintable margins (mm).
inline DRUCK::Druckwahl pdfDrucker(const QString& datei, const QPageSize& papier = QPageSize(QPageSize::A4),
                                   const QMarginsF& raender = QMarginsF(4, 5, 6, 7))
{
    DRUCK::Druckwahl p;
    p.pdfDatei = datei;
    p.seite = QPageLayout(papier, QPageLayout::Portrait, raender, QPageLayout::Millimeter);
    return p;
}

struct Wort {
    QString text;
    double x0, y0, x1, y1;   // mm from the paper's top left corner
};

struct Seite {
    double breite = 0, hoehe = 0;   // mm
    QList<Wort> woerter;
    QList<Wort> alle(const QString& t) const
    {
        QList<Wort> r;
        for (const Wort& w : woerter)
            if (w.text == t) r.append(w);
        return r;
    }
    bool hat(const QString& t) const { return !alle(t).isEmpty(); }
    Wort erstes(const QString& t) const
    {
        const auto a = alle(t);
        return a.isEmpty() ? Wort{QString(), -1, -1, -1, -1} : a.first();
    }
    // The next n words to the right of w on its line, nearest first.
    QStringList danach(const Wort& w, int n) const
    {
        QList<Wort> rechts;
        for (const Wort& x : woerter)
            if (std::abs(x.y0 - w.y0) < 0.5 && x.x0 > w.x1 - 0.01) rechts.append(x);
        std::sort(rechts.begin(), rechts.end(), [](const Wort& a, const Wort& b) { return a.x0 < b.x0; });
        QStringList r;
        for (int i = 0; i < n && i < rechts.size(); ++i) r << rechts[i].text;
        return r;
    }
};

// The first page of a PDF, read with pdftotext -bbox.
inline Seite lesePdf(const QString& datei)
{
    Seite s;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), datei, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return s;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const double mm = 25.4 / 72.0;
    static const QRegularExpression seite(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    if (auto m = seite.match(html); m.hasMatch()) {
        s.breite = m.captured(1).toDouble() * mm;
        s.hoehe = m.captured(2).toDouble() * mm;
    }
    static const QRegularExpression wort(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        s.woerter.append(Wort{t, m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                              m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm});
    }
    return s;
}

} // namespace Hilfe
