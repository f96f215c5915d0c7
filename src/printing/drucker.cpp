// The printer seam, the page metrics and the printer set-up dialog.
#include "core/drucklayout.h"
#include "printing/drucken.h"
#include "printing/druckintern.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "core/fehler.h"
#include "core/pfadfunktionen.h"
#include "core/zustand.h"
#include "platform/druckdienst.h"
#include "platform/mauszeiger.h"
#include "shell/status.h"
#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPointer>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTimeEdit>
#include <cmath>
#include <optional>
#if __has_include(<cups/ppd.h>)
#include <cups/ppd.h>
#endif

namespace DRUCK {

namespace {
std::function<QPrinter*()> g_quelle;

// Tells files apart by what the file system says of them, never by reading them. Qt's own
// provider guesses a file's type from its first bytes, and a file whose reading never ends
// (one below /proc, a file another program holds) would freeze the window that lists it.
class ArtOhneLesen : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo&) const override { return {}; }
    QString type(const QFileInfo& info) const override
    {
        return info.isDir() ? QStringLiteral("Ordner") : QStringLiteral("Datei");
    }
};

// Millimetres per unit of a scale code.
double mmProEinheit(int einheit, const QPrinter* p)
{
    switch (einheit) {
    case 1: return 25.4 / 1440.0;                 // twips
    case 2: return 25.4 / 72.0;                   // points
    case 3: return 25.4 / (p->resolution() > 0 ? p->resolution() : 1);   // device pixels
    case 5: return 25.4;                          // inches
    case 7: return 10.0;                          // centimetres
    default: return 1.0;                          // millimetres
    }
}

// The user's choice in the printer set-up: printer, paper and its settings, or a PDF file.
// Nothing is ever printed on this object itself; each print takes a fresh copy.
std::unique_ptr<QPrinter>& einrichtung()
{
    static std::unique_ptr<QPrinter> wahl;
    return wahl;
}


// Carries what the user chose on `wahl` over to `p`: the PDF file, or the queue with its job
// options; and the paper and its settings. false when the chosen queue is gone: another one
// is never taken silently.
bool wahlUebertragen(QPrinter& p, const QPrinter& wahl)
{
    if (wahl.outputFormat() == QPrinter::PdfFormat) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(wahl.outputFileName());
    } else {
        p.setPrinterName(wahl.printerName());
        if (p.outputFormat() != QPrinter::NativeFormat || p.printerName() != wahl.printerName()) return false;
        AuftragsoptionenSetzen(p, Auftragsoptionen(wahl));
    }
    p.setPageLayout(wahl.pageLayout());
    p.setColorMode(wahl.colorMode());
    p.setDuplex(wahl.duplex());
    p.setPageOrder(wahl.pageOrder());
    p.setPaperSource(wahl.paperSource());
    return true;
}

// A fresh printer object that carries what the user chose on `wahl`; without a choice, the
// system's default printer as it is at this moment. No state of a former print (a failed
// one above all) is carried over. nullptr when the chosen queue is gone.
std::unique_ptr<QPrinter> frischerDrucker(const QPrinter* wahl)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (wahl && !wahlUebertragen(*p, *wahl)) return nullptr;
    return p;
}

// The job options on the page of printer properties, with its controls: each list holds the
// values the page writes for its entries, in their order; an option without a list is a
// number or a text.
struct Optionsfeld {
    QString option;
    QString steuer;
    int teil;   // the part of a value "start,end" the control shows; -1 the whole value
    QStringList werte;
};

const QList<Optionsfeld>& optionsfelder()
{
    static const QStringList banner{QStringLiteral("none"), QStringLiteral("standard"), QStringLiteral("unclassified"),
                                    QStringLiteral("confidential"), QStringLiteral("classified"), QStringLiteral("secret"),
                                    QStringLiteral("topsecret")};
    static const QList<Optionsfeld> felder{
        {QStringLiteral("job-hold-until"), QStringLiteral("jobHoldComboBox"), -1,
         {QString(), QStringLiteral("indefinite"), QStringLiteral("day-time"), QStringLiteral("night"),
          QStringLiteral("second-shift"), QStringLiteral("third-shift"), QStringLiteral("weekend")}},
        {QStringLiteral("job-sheets"), QStringLiteral("startBannerPageCombo"), 0, banner},
        {QStringLiteral("job-sheets"), QStringLiteral("endBannerPageCombo"), 1, banner},
        {QStringLiteral("number-up"), QStringLiteral("pagesPerSheetCombo"), -1,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("9"),
          QStringLiteral("16")}},
        {QStringLiteral("number-up-layout"), QStringLiteral("pagesPerSheetLayoutCombo"), -1,
         {QStringLiteral("lrtb"), QStringLiteral("lrbt"), QStringLiteral("rltb"), QStringLiteral("rlbt"),
          QStringLiteral("btlr"), QStringLiteral("btrl"), QStringLiteral("tblr"), QStringLiteral("tbrl")}},
        {QStringLiteral("job-priority"), QStringLiteral("jobPrioritySpinBox"), -1, {}},
        {QStringLiteral("job-billing"), QStringLiteral("jobBillingLineEdit"), -1, {}},
    };
    return felder;
}

// The value of a job option in a list of pairs; nullopt when the list does not name it.
std::optional<QString> optionswert(const QStringList& optionen, const QString& option)
{
    for (qsizetype i = 0; i + 1 < optionen.size(); i += 2)
        if (optionen[i] == option) return optionen[i + 1];
    return std::nullopt;
}

// Shows the job options `optionen` on the page of printer properties.
void optionenZeigen(QWidget& seite, const QStringList& optionen)
{
    for (const Optionsfeld& f : optionsfelder()) {
        const std::optional<QString> wert = optionswert(optionen, f.option);
        if (!wert) continue;
        const QString teil = f.teil < 0 ? *wert : wert->section(QLatin1Char(','), f.teil, f.teil);
        QWidget* w = seite.findChild<QWidget*>(f.steuer);
        if (auto* auswahl = qobject_cast<QComboBox*>(w)) {
            if (const qsizetype i = f.werte.indexOf(teil); i >= 0 && i < auswahl->count()) {
                auswahl->setCurrentIndex(int(i));
            } else if (f.option == QLatin1String("job-hold-until")) {
                // A time of day: the page's last entry, with the time, which the page writes in
                // universal time and shows in local time.
                const QTime utc = QTime::fromString(teil, QStringLiteral("HH:mm"));
                auto* zeit = seite.findChild<QTimeEdit*>(QStringLiteral("jobHoldTimeEdit"));
                if (!utc.isValid() || !zeit) continue;
                auswahl->setCurrentIndex(auswahl->count() - 1);
                zeit->setTime(QDateTime(QDate::currentDate(), utc, Qt::UTC).toLocalTime().time());
            }
        } else if (auto* zahl = qobject_cast<QSpinBox*>(w)) {
            zahl->setValue(teil.toInt());
        } else if (auto* text = qobject_cast<QLineEdit*>(w)) {
            text->setText(teil);
        }
    }
}

// Shows `papier` on the page of printer properties `seite`: orientation, size, margins,
// through the page's own controls, so that the page takes them as if chosen there.
void papierZeigen(QWidget& seite, const QPageLayout& papier)
{
    const char* richtung = papier.orientation() == QPageLayout::Landscape ? "landscape" : "portrait";
    if (auto* knopf = seite.findChild<QRadioButton*>(QLatin1String(richtung)); knopf && !knopf->isChecked()) knopf->click();

    auto* einheiten = seite.findChild<QComboBox*>(QStringLiteral("unitCombo"));
    const QPageLayout::Unit einheit =
        einheiten ? einheiten->currentData().value<QPageLayout::Unit>() : QPageLayout::Millimeter;
    const auto setze = [&seite](const char* name, double wert) {
        auto* feld = seite.findChild<QDoubleSpinBox*>(QLatin1String(name));
        if (feld && std::abs(feld->value() - wert) >= 0.5 * std::pow(10.0, -feld->decimals())) feld->setValue(wert);
    };

    // The sizes the queue offers carry their size; a size of one's own is the entry without.
    if (auto* groessen = seite.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"))) {
        int gleich = -1, eigene = -1;
        for (int i = 0; i < groessen->count() && gleich < 0; ++i) {
            const QVariant v = groessen->itemData(i);
            if (v.metaType() != QMetaType::fromType<QPageSize>()) {
                eigene = i;
            } else if (const QPageSize g = v.value<QPageSize>(); g == papier.pageSize()) {
                gleich = i;
            }
        }
        for (int i = 0; i < groessen->count() && gleich < 0; ++i) {
            const QVariant v = groessen->itemData(i);
            if (v.metaType() == QMetaType::fromType<QPageSize>() && v.value<QPageSize>().isEquivalentTo(papier.pageSize()))
                gleich = i;
        }
        if (gleich >= 0) {
            groessen->setCurrentIndex(gleich);
        } else if (eigene >= 0) {
            groessen->setCurrentIndex(eigene);
            const QRectF blatt = papier.fullRect(einheit);
            setze("pageWidth", blatt.width());
            setze("pageHeight", blatt.height());
        }
    }

    const QMarginsF raender = papier.margins(einheit);
    setze("leftMargin", raender.left());
    setze("topMargin", raender.top());
    setze("rightMargin", raender.right());
    setze("bottomMargin", raender.bottom());
}

// Shows the driver's options of `optionen` on the page of printer properties, whose tab of
// driver options shows each as the print service marks it. An option that the list does
// not name stands at the driver's default: the page writes only the others.
void treiberoptionenZeigen(QWidget& seite, const QStringList& optionen)
{
#if __has_include(<cups/ppd.h>)
    for (QComboBox* auswahl : seite.findChildren<QComboBox*>()) {
        // Each of the tab's lists carries the driver's option it stands for; its entries
        // carry the number of their choice there.
        const QVariant v = auswahl->property("_q_ppd_option");
        if (!v.isValid() || !QByteArray(v.metaType().name()).contains("ppd_option")) continue;
        const ppd_option_t* option = *static_cast<const ppd_option_t* const*>(v.constData());
        if (!option) continue;
        const QString wert =
            optionswert(optionen, QString::fromLatin1(option->keyword)).value_or(QString::fromLatin1(option->defchoice));
        for (int i = 0; i < auswahl->count(); ++i) {
            bool zahl = false;
            const int wahl = auswahl->itemData(i).toInt(&zahl);
            if (zahl && wahl >= 0 && wahl < option->num_choices
                && QString::fromLatin1(option->choices[wahl].choice) == wert) {
                auswahl->setCurrentIndex(i);
                break;
            }
        }
    }
#else
    Q_UNUSED(seite);
    Q_UNUSED(optionen);
#endif
}

// Qt's page of printer properties shows a queue's own defaults, whatever the printer it is
// given carries: the driver's paper, the queue's job options, the driver's options; and an
// OK in the print dialog writes what the page holds onto the printer, even when the page
// was never opened. With a queue chosen in the set-up, the page shows the choice in force
// for that queue instead, and the choice stays unless the user accepted the page.
class WahlInKraft : public QObject {
public:
    // `wahl`: the choice in force, nullptr where there is none; the page then shows, and
    // writes, the queue's defaults, which a print without a choice gets as well.
    WahlInKraft(QPrintDialog& d, const QPrinter* wahl)
        : m_dialog(d),
          m_warteschlange(wahl && wahl->outputFormat() == QPrinter::NativeFormat ? wahl->printerName() : QString()),
          m_papier(wahl ? wahl->pageLayout() : QPageLayout()),
          m_farbe(wahl ? wahl->colorMode() : QPrinter::Color),
          m_optionen(wahl ? Auftragsoptionen(*wahl) : QStringList())
    {
        d.installEventFilter(this);
    }

    // After OK: the choice in force stays, unless the user accepted the page with another.
    void behalten(QPrinter& p) const
    {
        if (!aufGewaehlterWarteschlange(p)) return;
        if (const QWidget* seite = eigenschaften(); seite && seite->property(kAngenommen).toBool()) return;
        p.setPageLayout(m_papier);
        p.setColorMode(m_farbe);
        AuftragsoptionenSetzen(p, m_optionen);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The page is made when it is first opened (or at OK), and anew for another printer.
        if (o == &m_dialog && e->type() == QEvent::ChildAdded) {
            if (QObject* kind = static_cast<QChildEvent*>(e)->child(); kind->isWidgetType()) kind->installEventFilter(this);
        } else if (o != &m_dialog && e->type() == QEvent::Show && o == eigenschaften()) {
            auto* seite = static_cast<QDialog*>(o);
            if (!seite->property(kBeobachtet).toBool()) {
                seite->setProperty(kBeobachtet, true);
                connect(seite, &QDialog::accepted, seite, [seite] { seite->setProperty(kAngenommen, true); });
            }
            // Shown anew after a cancel too: the page then went back to the queue's defaults.
            if (!seite->property(kAngenommen).toBool() && aufGewaehlterWarteschlange(*m_dialog.printer())) {
                papierZeigen(*seite, m_papier);
                optionenZeigen(*seite, m_optionen);
                treiberoptionenZeigen(*seite, m_optionen);
            }
        }
        return false;
    }

private:
    static constexpr const char* kAngenommen = "pfiffwerkAngenommen";
    static constexpr const char* kBeobachtet = "pfiffwerkBeobachtet";

    bool aufGewaehlterWarteschlange(const QPrinter& p) const
    {
        return !m_warteschlange.isEmpty() && p.outputFormat() == QPrinter::NativeFormat
            && p.printerName() == m_warteschlange;
    }
    // The page of printer properties of the printer now chosen in the dialog, if made.
    QDialog* eigenschaften() const
    {
        for (QDialog* seite : m_dialog.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            if (seite->findChild<QWidget*>(QStringLiteral("jobPrioritySpinBox"))) return seite;
        return nullptr;
    }

    QPrintDialog& m_dialog;
    const QString m_warteschlange;
    const QPageLayout m_papier;
    const QPrinter::ColorMode m_farbe;
    const QStringList m_optionen;
};
} // namespace

// The job options of a queue, as pairs of a CUPS option's name and its value, under the
// print engine key that Qt's print dialog keeps them under; its public header does not name
// the key. An engine that does not know it ignores it.
constexpr auto kAuftragsoptionen = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QStringList Auftragsoptionen(const QPrinter& p)
{
    return p.printEngine()->property(kAuftragsoptionen).toStringList();
}

void AuftragsoptionenSetzen(QPrinter& p, const QStringList& optionen)
{
    p.printEngine()->setProperty(kAuftragsoptionen, optionen);
}

std::unique_ptr<QPrinter> Drucker(FEHLER::Fehler* warumKeiner)
{
    const QPrinter* wahl = g_quelle ? g_quelle() : einrichtung().get();
    const bool warteschlange = wahl && wahl->outputFormat() == QPrinter::NativeFormat;
    DRUCKDIENST::Erreichbarkeit dienst = DRUCKDIENST::Erreichbarkeit::Antwortet;
    std::unique_ptr<QPrinter> p;
    if (wahl && !warteschlange) {
        // A PDF file needs no print service, whatever it does: it is not asked.
        const DRUCKDIENST::OhneDienst ohne;
        p = frischerDrucker(wahl);
    } else if (wahl || !g_quelle) {
        // Qt's printer lists wait as long as the print service makes them; it is asked first
        // without holding up the window, and only one that answers is asked for its printers.
        dienst = DruckdienstFragen();
        if (dienst == DRUCKDIENST::Erreichbarkeit::Antwortet) p = frischerDrucker(wahl);
    }
    if (p) {
        p->setCreator(QStringLiteral("Pfiffwerk"));
        // Without a system printer the printer object falls back to a PDF writer with no file;
        // that is "no printer" until a PDF file is chosen in the set-up.
        if (p->outputFormat() == QPrinter::PdfFormat) {
            if (!p->outputFileName().isEmpty()) {
                // The prints count their pens in printer dots: a PDF looks like the paper print
                // at a printer's resolution, not at the PDF writer's own.
                p->setResolution(PdfAufloesung);
                return p;
            }
        } else if (p->isValid()) {
            return p;
        }
    }
    if (warumKeiner) {
        // A queue the lookup did not find, though the service answered before it: asked once
        // more, a service that no longer answers lost the lookup, not the queue.
        if (warteschlange && !p && dienst == DRUCKDIENST::Erreichbarkeit::Antwortet) dienst = DruckdienstFragen();
        if (warteschlange && dienst != DRUCKDIENST::Erreichbarkeit::Antwortet) {
            // The queue chosen in the set-up stays the choice: its service is away.
            *warumKeiner = DruckerNichtErreichbar(wahl->printerName());
        } else if (warteschlange && !p) {
            // A queue chosen in the set-up that the print service, answering, no longer knows.
            *warumKeiner = DruckerGibtEsNichtMehr(wahl->printerName());
        } else {
            *warumKeiner = {FEHLER::GeraetNichtBereit, QStringLiteral("Kein Drucker verfügbar.\r\nUnter \"Drucker einrichten\" "
                                                                      "kann ich auch in eine PDF-Datei drucken.")};
        }
    }
    return nullptr;
}

void EinrichtungUebernehmen(std::unique_ptr<QPrinter> wahl)
{
    // A printer object outliving the application would end after the print support it uses.
    static const bool aufgeraeumt = (qAddPostRoutine([] { einrichtung().reset(); }), true);
    Q_UNUSED(aufgeraeumt);
    einrichtung() = std::move(wahl);
}

QString Auftragstitel(const QString& art)
{
    const QString datei = DATEI::DateinameOhnePfad(PW::datei().FormularDatei);
    return datei.isEmpty() ? QStringLiteral("Neues ") + art : datei;
}

void setzeDruckerQuelle(std::function<QPrinter*()> quelle) { g_quelle = std::move(quelle); }

bool HolDruckerRaender(QPrinter* Geraet, long& Links, long& Oben, long& Breite, long& Hoehe,
                       long& Rechts, long& Unten, int Einheit)
{
    if (!Geraet) return false;
    const QPageLayout lay = Geraet->pageLayout();
    const QRectF papier = lay.fullRect(QPageLayout::Millimeter);
    const QRectF druck = lay.paintRect(QPageLayout::Millimeter);
    const double f = 1.0 / mmProEinheit(Einheit, Geraet);
    const Seitenmasse m = SeitenmasseRunden(papier.width() * f, papier.height() * f, druck.left() * f,
                                            druck.top() * f, druck.width() * f, druck.height() * f);
    Breite = m.PapierBreite;
    Hoehe = m.PapierHoehe;
    Links = m.DruckerRandLinks;
    Oben = m.DruckerRandOben;
    Rechts = m.DruckerRandRechts;
    Unten = m.DruckerRandUnten;
    return true;
}

void Drucker_Einrichten()
{
    DIALOG::Gezeigt g;
    g.art = DIALOG::Art::Sonstig;
    g.titel = QStringLiteral("Drucker einrichten");
    if (DIALOG::vorbei(g)) return;

    // The dialog lists the print service's printers, and waits as long as the service makes
    // it wait: the service is asked first without holding up the window. One that does not
    // answer is not asked by the dialog either, and the queue in force stays the choice.
    const QPrinter* wahl = einrichtung().get();
    std::optional<DRUCKDIENST::OhneDienst> ohneDienst;
    QString bleibt;
    if (DruckdienstFragen() != DRUCKDIENST::Erreichbarkeit::Antwortet) {
        ohneDienst.emplace();
        if (wahl && wahl->outputFormat() == QPrinter::NativeFormat) bleibt = wahl->printerName();
        SHELL::Systemmeldung(QStringLiteral("Der Druckdienst ist nicht erreichbar.")
                             + (bleibt.isEmpty() ? QString()
                                                 : QStringLiteral("\r\nDer Drucker \"%1\" bleibt eingestellt.").arg(bleibt)));
    }

    // The dialog works on a copy of the choice so far (or of the default printer): OK makes
    // it the choice for the following prints, a cancel leaves everything as it was.
    std::unique_ptr<QPrinter> p = frischerDrucker(wahl);
    const bool wahlDa = wahl && p;
    if (!p) p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog d(p.get(), QApplication::activeWindow());
    // Building the dialog puts a queue on the printer it is given (the default queue where
    // the printer names none, as a PDF file does not); showing it selects the entry that the
    // printer then carries. So the choice in force is put back in between.
    if (wahlDa) wahlUebertragen(*p, *wahl);
    EinrichtungVorbereiten(d);
    const WahlInKraft inKraft(d, wahlDa ? wahl : nullptr);
    const auto* datei = d.findChild<QLineEdit*>(QStringLiteral("filename"));
    const QString vorgeschlagen = datei ? datei->text() : QString();
    if (d.exec() != QDialog::Accepted) return;
    // The queue in force is not in the list while its service is away; an OK that chose no
    // file of the user's own keeps it.
    if (!bleibt.isEmpty() && (p->outputFormat() != QPrinter::PdfFormat || p->outputFileName() == vorgeschlagen)) return;
    inKraft.behalten(*p);
    p->setCopyCount(1);
    EinrichtungUebernehmen(std::move(p));
}

void EinrichtungVorbereiten(QPrintDialog& d)
{
    d.setWindowTitle(QStringLiteral("Drucker einrichten"));
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    d.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    if (auto* box = d.findChild<QDialogButtonBox*>()) {
        if (auto* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    }
    // Every print is one page, once: the dialog's copies and page range would be ignored, so
    // they are not offered. They share one page of the dialog's options.
    QWidget* seite = d.findChild<QWidget*>(QStringLiteral("copiesTab"));
    if (auto* reiter = d.findChild<QTabWidget*>(QStringLiteral("tabs")); reiter && seite) {
        const int i = reiter->indexOf(seite);
        if (i >= 0) reiter->removeTab(i);
    }
    for (const char* name : {"copiesTab", "gbPrintRange", "copies", "collate", "reverse"}) {
        if (QWidget* w = d.findChild<QWidget*>(QLatin1String(name))) w->hide();
    }
    // The output file box completes folder and file names from a list that knows files by
    // name and kind only: typing a path never opens a file.
    if (auto* box = d.findChild<QLineEdit*>(QStringLiteral("filename"))) {
        static ArtOhneLesen art;
        QPointer<QAbstractItemModel> altesModell = box->completer() ? box->completer()->model() : nullptr;
        auto* modell = new QFileSystemModel(box);
        modell->setIconProvider(&art);
        modell->setRootPath(QDir::homePath());
        // The box lets go of its former completer itself.
        box->setCompleter(new QCompleter(modell, box));
        if (altesModell && altesModell->parent() == box) delete altesModell;
    }
}

QWidget* OffenerEditor(const QString& tag)
{
    frmMDI* mdi = frmMDI::instanz();
    if (!mdi || !mdi->mdiArea()) return nullptr;
    const auto fenster = mdi->mdiArea()->subWindowList();
    for (QMdiSubWindow* s : fenster) {
        if (QWidget* w = s->widget(); w && w->property("Tag").toString() == tag) return w;
        if (s->property("Tag").toString() == tag) return s;
    }
    return nullptr;
}

// ---- Shared by the two prints ------------------------------------------------------------

QWidget* steuer(QWidget* editor, const QString& name)
{
    return editor ? editor->findChild<QWidget*>(name) : nullptr;
}

bool sichtbar(QWidget* editor, const QString& name)
{
    QWidget* w = steuer(editor, name);
    return w && w->isVisibleTo(editor);
}

void Druckfehler(int nummer, const QString& beschreibung)
{
    SHELL::Systemmeldung(QString::number(nummer));
    SHELL::Systemmeldung(beschreibung.isEmpty() ? FEHLER::Beschreibung(nummer) : beschreibung);
}

FEHLER::Fehler DruckerGibtEsNichtMehr(const QString& name)
{
    return {FEHLER::GeraetNichtBereit, QStringLiteral("Den Drucker \"%1\" gibt es nicht mehr.").arg(name)};
}

void Sanduhr(bool an)
{
    // One setting with the progress display's hourglass: a question in the middle of a print
    // shows the default pointer, not the progress display's hourglass left underneath.
    if (an) ZEIGER::Sanduhr();
    else ZEIGER::Normal();
}

} // namespace DRUCK

namespace DRUCK {

namespace {
bool g_druckLaeuft = false;
}

Druckablauf::Druckablauf()
{
    // The prints let window events through; a second print must not start meanwhile.
    if (!g_druckLaeuft) {
        g_druckLaeuft = true;
        m_frei = true;
    }
}

Druckablauf::~Druckablauf()
{
    if (!m_frei) return;
    Sanduhr(false);
    if (m_fortschritt) SHELL::FortschrittEnde();
    g_druckLaeuft = false;
}

void Druckablauf::fortschritt(const QString& text)
{
    SHELL::Fortschritt(text);
    m_fortschritt = true;
    Sanduhr(true);
}

void Druckablauf::fortschrittEnde()
{
    Sanduhr(false);
    if (m_fortschritt) SHELL::FortschrittEnde();
    m_fortschritt = false;
}

void Druckablauf::scheitern(const FEHLER::Fehler& fehler)
{
    fortschrittEnde();
    Druckfehler(fehler.nummer, fehler.text);
}

} // namespace DRUCK
