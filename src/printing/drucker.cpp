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
#include "platform/mauszeiger.h"
#include "shell/status.h"
#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPointer>
#include <QPrinterInfo>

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

// A fresh printer object that carries what the user chose on `wahl`; without a choice, the
// system's default printer as it is at this moment. No state of a former print (a failed
// one above all) is carried over.
std::unique_ptr<QPrinter> frischerDrucker(const QPrinter* wahl)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!wahl) return p;
    if (wahl->outputFormat() == QPrinter::PdfFormat) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(wahl->outputFileName());
    } else {
        p->setPrinterName(wahl->printerName());
        // A chosen printer that is gone is no printer; another one is never taken silently.
        if (p->outputFormat() != QPrinter::NativeFormat || p->printerName() != wahl->printerName()) return nullptr;
        // The job options of the set-up's printer properties page. Qt's print dialog keeps
        // them under an engine key of its own that its public header does not name; an
        // engine that does not know the key ignores it.
        const auto auftragsoptionen = QPrintEngine::PrintEnginePropertyKey(0xfe00);
        p->printEngine()->setProperty(auftragsoptionen, wahl->printEngine()->property(auftragsoptionen));
    }
    p->setPageLayout(wahl->pageLayout());
    p->setColorMode(wahl->colorMode());
    p->setDuplex(wahl->duplex());
    p->setPageOrder(wahl->pageOrder());
    p->setPaperSource(wahl->paperSource());
    return p;
}
} // namespace

std::unique_ptr<QPrinter> Drucker()
{
    std::unique_ptr<QPrinter> p;
    if (g_quelle) {
        const QPrinter* wahl = g_quelle();
        if (!wahl) return nullptr;
        p = frischerDrucker(wahl);
    } else {
        p = frischerDrucker(einrichtung().get());
    }
    if (!p) return nullptr;
    p->setCreator(QStringLiteral("Pfiffwerk"));
    // Without a system printer the printer object falls back to a PDF writer with no file;
    // that is "no printer" until a PDF file is chosen in the set-up.
    if (p->outputFormat() == QPrinter::PdfFormat) {
        if (p->outputFileName().isEmpty()) return nullptr;
        // The prints count their pens in printer dots: a PDF looks like the paper print at a
        // printer's resolution, not at the PDF writer's own.
        p->setResolution(PdfAufloesung);
        return p;
    }
    if (!p->isValid()) return nullptr;
    return p;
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

    // The dialog works on a copy of the choice so far (or of the default printer): OK makes
    // it the choice for the following prints, a cancel leaves everything as it was.
    std::unique_ptr<QPrinter> p = frischerDrucker(einrichtung().get());
    if (!p) p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog d(p.get(), QApplication::activeWindow());
    EinrichtungVorbereiten(d);
    if (d.exec() != QDialog::Accepted) return;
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

void KeinDrucker()
{
    Druckfehler(FEHLER::GeraetNichtBereit,
                QStringLiteral("Kein Drucker verfügbar.\r\nUnter \"Drucker einrichten\" kann ich "
                               "auch in eine PDF-Datei drucken."));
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
