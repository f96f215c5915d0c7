// The printer seam, the page metrics and the printer set-up dialog.
#include "core/drucklayout.h"
#include "printing/drucken.h"
#include "printing/druckintern.h"
#include "printing/einrichtungsdialog.h"
#include "shell/dialogschicht.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "core/fehler.h"
#include "core/pfadfunktionen.h"
#include "core/zustand.h"
#include "platform/druckdienst.h"
#include "platform/mauszeiger.h"
#include "platform/warteschlangen.h"
#include "shell/status.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPageSize>

namespace DRUCK {

namespace {
std::function<std::optional<Druckwahl>()> g_quelle;

// Millimetres per unit of a scale code, on a page of `aufloesung` dots per inch.
double mmProEinheit(int einheit, int aufloesung)
{
    switch (einheit) {
    case 1: return 25.4 / 1440.0;                              // twips
    case 2: return 25.4 / 72.0;                                // points
    case 3: return 25.4 / (aufloesung > 0 ? aufloesung : 1);   // device pixels
    case 5: return 25.4;                                       // inches
    case 7: return 10.0;                                       // centimetres
    default: return 1.0;                                       // millimetres
    }
}

// The user's choice in the printer set-up: a queue with its paper and settings, or a PDF file.
std::optional<Druckwahl>& einrichtung()
{
    static std::optional<Druckwahl> wahl;
    return wahl;
}

FEHLER::Fehler keinDrucker()
{
    return {FEHLER::GeraetNichtBereit,
            QStringLiteral("Kein Drucker verfügbar.\r\nUnter \"Drucker einrichten\" kann ich auch in eine PDF-Datei drucken.")};
}

// The queue's own paper, where the print service names it; A4 where it does not.
QPageLayout papierDerWarteschlange(const DRUCKDIENST::Warteschlange& w)
{
    if (w.papier.isEmpty()) return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    return QPageLayout(QPageSize(w.papier, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       QPageLayout::Portrait, w.raender, QPageLayout::Millimeter);
}
} // namespace

int Druckwahl::aufloesung() const { return datei() ? PdfAufloesung : WarteschlangenAufloesung; }

std::optional<Druckwahl> Drucker(FEHLER::Fehler* warumKeiner)
{
    const auto keiner = [warumKeiner](const FEHLER::Fehler& f) -> std::optional<Druckwahl> {
        if (warumKeiner) *warumKeiner = f;
        return std::nullopt;
    };
    const std::optional<Druckwahl> wahl = g_quelle ? g_quelle() : einrichtung();
    // A PDF file needs no print service, whatever it does: it is not asked.
    if (wahl && wahl->datei()) return wahl->pdfDatei.isEmpty() ? keiner(keinDrucker()) : wahl;
    if (g_quelle && !wahl) return keiner(keinDrucker());

    // The queue chosen, or else the default one with its paper: asked without holding up the
    // window, and no longer than the service is given.
    const QString name = wahl ? wahl->warteschlange : QString();
    const DRUCKDIENST::Auskunft frage(DRUCKDIENST::Frage::Druck, name);
    AufDruckdienstWarten([&frage] { return frage.fertig(); }, name);
    const DRUCKDIENST::Erreichbarkeit dienst = frage.dienst();
    const std::optional<DRUCKDIENST::Warteschlange> w = frage.warteschlange();
    if (dienst == DRUCKDIENST::Erreichbarkeit::Antwortet && w) {
        if (wahl) return wahl;
        Druckwahl standard;
        standard.warteschlange = w->name;
        standard.seite = papierDerWarteschlange(*w);
        standard.optionen = w->optionen;
        return standard;
    }
    // The queue chosen in the set-up stays the choice: its service is away, or it is gone.
    if (wahl)
        return keiner(dienst == DRUCKDIENST::Erreichbarkeit::Antwortet ? DruckerGibtEsNichtMehr(name)
                                                                      : DruckerNichtErreichbar(name));
    // The default queue named, then the service stopped answering.
    if (w) return keiner(DruckerNichtErreichbar(w->name));
    switch (dienst) {
    case DRUCKDIENST::Erreichbarkeit::Stumm: return keiner(DruckdienstNichtErreichbar());
    case DRUCKDIENST::Erreichbarkeit::Unlesbar:
        return keiner({FEHLER::GeraetNichtBereit, QStringLiteral("Der Druckdienst hat nicht richtig geantwortet.")});
    case DRUCKDIENST::Erreichbarkeit::Abgelehnt:
        return keiner({FEHLER::GeraetNichtBereit,
                       QStringLiteral("Der Druckdienst hat die Frage abgelehnt: %1.").arg(frage.grund())});
    case DRUCKDIENST::Erreichbarkeit::Antwortet:
    case DRUCKDIENST::Erreichbarkeit::Aus: break;
    }
    return keiner(keinDrucker());
}

void EinrichtungUebernehmen(std::optional<Druckwahl> wahl) { einrichtung() = std::move(wahl); }

QString Auftragstitel(const QString& art)
{
    const QString datei = DATEI::DateinameOhnePfad(PW::datei().FormularDatei);
    return datei.isEmpty() ? QStringLiteral("Neues ") + art : datei;
}

void setzeDruckerQuelle(std::function<std::optional<Druckwahl>()> quelle) { g_quelle = std::move(quelle); }

bool HolDruckerRaender(const Druckwahl* Geraet, long& Links, long& Oben, long& Breite, long& Hoehe,
                       long& Rechts, long& Unten, int Einheit)
{
    if (!Geraet) return false;
    const QPageLayout& lay = Geraet->seite;
    const QRectF papier = lay.fullRect(QPageLayout::Millimeter);
    const QRectF druck = lay.paintRect(QPageLayout::Millimeter);
    const double f = 1.0 / mmProEinheit(Einheit, Geraet->aufloesung());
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

    const std::optional<Druckwahl> wahl = einrichtung();
    const QString inKraft = wahl && !wahl->datei() ? wahl->warteschlange : QString();
    // While this lives, Qt's printer lists and dialogs ask no print service: they come back
    // at once, with no printers.
    std::optional<DRUCKDIENST::OhneDienst> ohneDienst;
    {
        // The dialog lists the print service's queues and describes the one it shows, and
        // waits as long as the service makes it wait: the same is asked first without holding
        // up the window. Where no service runs and no queue is chosen, there is nothing to
        // say; a chosen queue whose service is away, or a service that does not answer, is told.
        const DRUCKDIENST::Auskunft frage(DRUCKDIENST::Frage::Einrichtung, inKraft);
        AufDruckdienstWarten([&frage] { return frage.fertig(); }, {});
        const DRUCKDIENST::Erreichbarkeit dienst = frage.dienst();
        if (dienst != DRUCKDIENST::Erreichbarkeit::Antwortet) {
            ohneDienst.emplace();
            if (dienst == DRUCKDIENST::Erreichbarkeit::Stumm || !inKraft.isEmpty())
                SHELL::Systemmeldung(DruckdienstNichtErreichbar().text
                                     + (inKraft.isEmpty() ? QString()
                                                          : QStringLiteral("\r\nDer Drucker \"%1\" bleibt eingestellt.").arg(inKraft)));
        }
    }

    // The dialog works on a copy of the choice so far (or of the default queue): OK makes it
    // the choice for the following prints, a cancel leaves everything as it was.
    // The page of a queue's properties, and another queue chosen in the list, wait until the
    // service answered what Qt's dialog will ask it of that queue.
    Einrichtungsdialog d(wahl, QApplication::activeWindow(), [&ohneDienst](const QString& warteschlange) {
        // A service that was away when the dialog opened is asked no more.
        if (ohneDienst) return true;
        const DRUCKDIENST::Auskunft frage(DRUCKDIENST::Frage::Eigenschaften, warteschlange);
        AufDruckdienstWarten([&frage] { return frage.fertig(); }, warteschlange);
        if (frage.dienst() == DRUCKDIENST::Erreichbarkeit::Antwortet) return true;
        // From here on the dialog asks the service nothing: its OK would wait for it as well.
        ohneDienst.emplace();
        SHELL::Systemmeldung(DruckerNichtErreichbar(warteschlange).text);
        return false;
    });
    // The printer in force that the dialog cannot show, while the service answers, is gone:
    // said before the dialog shows another one, whose OK would take that one.
    if (!ohneDienst && !d.fehlendeWarteschlange().isEmpty())
        SHELL::Systemmeldung(DruckerGibtEsNichtMehr(d.fehlendeWarteschlange()).text);
    if (!d.zeigen()) return;
    const Druckwahl neu = d.wahl();
    if (neu.datei() && neu.pdfDatei.isEmpty()) return;
    if (ohneDienst) {
        // The service is away: the dialog listed no queue (or could not take the one chosen).
        // A queue in force stays unless a PDF file of the user's own is chosen instead.
        const bool datei = neu.datei();
        if (!datei || (!inKraft.isEmpty() && neu.pdfDatei == d.vorgeschlageneDatei())) return;
    }
    EinrichtungUebernehmen(neu);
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

FEHLER::Fehler DruckdienstNichtErreichbar()
{
    return {FEHLER::GeraetNichtBereit, QStringLiteral("Der Druckdienst ist nicht erreichbar.")};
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
        DruckfristBeginnen();
    }
}

Druckablauf::~Druckablauf()
{
    if (!m_frei) return;
    Sanduhr(false);
    if (m_fortschritt) SHELL::FortschrittEnde();
    DruckfristEnden();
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
