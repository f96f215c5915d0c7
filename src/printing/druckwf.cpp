// Print of the open test form on one portrait sheet: header, numbered rows with points in
// circles and optional answers, footer with the total of points.
#include "core/drucklayout.h"
#include "core/druckumbruch.h"
#include "core/pfadfunktionen.h"
#include "core/zustand.h"
#include "platform/steuerelemente.h"
#include "printing/drucken.h"
#include "printing/druckflaeche.h"
#include "printing/druckintern.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QPageLayout>
#include <QPrinter>
#include <QWidget>
#include <array>

namespace DRUCK {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kArialBlack = QStringLiteral("Arial Black");

// A whole number as the program writes it into texts: a leading blank for the sign.
QString mitVorzeichenstelle(long n)
{
    // Non-negative numbers get a leading blank where the minus sign would go. For example, 5
    // becomes " 5" and -3 stays "-3", so row 1 prints as " 1.".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

// What the print reads of the test editor, taken once at its start: the print lets
// window events through while it runs, and the page must show one state of the form.
struct Testblatt {
    QString titel, fach, gruppe, gruppeEtikett, name;
    // Sized WFZEILEN + 1 so that index z matches the editor's control "(z)" for z from 1 to
    // WFZEILEN. Slot 0 is never filled.
    std::array<QString, PW::WFZEILEN + 1> frage, antwort, punkte;
};

// Question and answer texts pass through ZeilenendenCRLF here, before the wrapping code sees them.
// Points and header texts are kept exactly as the controls show them.
Testblatt lesen(QWidget* ed)
{
    Testblatt b;
    auto text = [ed](const QString& name) { return steuerText(steuer(ed, name)); };
    b.titel = text(QStringLiteral("pnlTitel"));
    b.fach = text(QStringLiteral("pnlFach"));
    b.gruppe = text(QStringLiteral("lblGruppe"));
    b.gruppeEtikett = text(QStringLiteral("pnlGruppe"));
    b.name = text(QStringLiteral("pnlName"));
    for (int z = 1; z <= PW::WFZEILEN; ++z) {
        b.frage[z] = ZeilenendenCRLF(text(QStringLiteral("txtFrage(%1)").arg(z)));
        b.antwort[z] = ZeilenendenCRLF(text(QStringLiteral("txtAntwort(%1)").arg(z)));
        b.punkte[z] = text(QStringLiteral("pnlPunkte(%1)").arg(z));
    }
    return b;
}

} // namespace

void Drucken_WFFormular()
{
    // With no open editor named "WFFragen", nothing is printed and the user is told nothing.
    if (QWidget* ed = OffenerEditor(QStringLiteral("WFFragen"))) Drucken_WFFormular(ed);
}

void Drucken_WFFormular(QWidget* ed)
{
    Druckablauf ablauf;
    // This returns before any printer is asked for when the print run is not free or there is no
    // editor.
    if (!ablauf.frei() || !ed) return;
    auto& d = PW::druck();

    // The printer for this print: nothing of a former, failed print is carried over.
    FEHLER::Fehler ohneDrucker;
    std::optional<Druckwahl> drucker = Drucker(&ohneDrucker);
    // Drucker fills ohneDrucker when it finds no printer. Its number and text are shown as they
    // come.
    if (!drucker) {
        Druckfehler(ohneDrucker.nummer, ohneDrucker.text);
        return;
    }
    drucker->seite.setOrientation(QPageLayout::Portrait);
    d.DruckAusrichtung = 1;

    const Testblatt b = lesen(ed);
    // A subject or group still reading its placeholder after trimming stops the print with a
    // message. No page has been started at that point.
    if (OhneRandLeerzeichen(b.fach) == QLatin1String("Fach")) {
        SHELL::Meldung(0, 1, QStringLiteral("Fachangabe fehlt !"), 1, QStringLiteral("Wird sofort eingetragen !"));
        return;
    }
    if (OhneRandLeerzeichen(b.gruppe) == QLatin1String("Gruppe :")) {
        SHELL::Meldung(0, 1, QStringLiteral("Gruppenangabe fehlt !"), 1, QStringLiteral("Wird sofort eingetragen !"));
        return;
    }
    // Only the first row that has a question but no points asks the user. Abbrechen stops the
    // print; any other answer goes on, and the break keeps the question from coming back for later
    // rows.
    for (int z = 1; z <= PW::WFZEILEN; ++z) {
        if (b.punkte[z].isEmpty() && !b.frage[z].isEmpty()) {
            const PW::Antwortcode a = SHELL::Nachricht(7, QStringLiteral("Testformular ausdrucken"),
                                                       QStringLiteral("Für eine oder mehrere Fragen fehlt die Punktzahl.")
                                                           + QChar(10)
                                                           + QStringLiteral("Soll ich das Formular trotzdem drucken ?"),
                                                       PW::Knopfsatz::JaAbbrechen, 1111);
            if (a == PW::Antwortcode::Abbrechen) return;
            break;
        }
    }

    ablauf.fortschritt(QStringLiteral(" Ich drucke das Fragenformular ..."));
    SHELL::FortschrittPlus(1);
    // Fills the shared margin and paper-size fields in d, which the layout and the system message
    // below read.
    HolDruckerRaender(&*drucker, d.DruckerRandLinks, d.DruckerRandOben, d.PapierBreite, d.PapierHoehe,
                      d.DruckerRandRechts, d.DruckerRandUnten, 6);

    // n counts the questions; the rows run through the last filled one, so that a question
    // after an empty row is printed too (the empty row stays blank).
    int n = 0, letzte = 0;
    for (int z = 1; z <= PW::WFZEILEN; ++z) {
        if (!b.frage[z].isEmpty()) {
            ++n;
            letzte = z;
        }
    }
    // Example: questions in rows 2 and 5 give n = 2, letzte = 5 and N = 5, so rows 1, 3 and 4 are
    // laid out blank. With no questions, N = 1, so the layout still has one row.
    const int N = letzte > 0 ? letzte : 1;
    // The hourglass goes off while the message box waits for an answer and comes back on after it.
    Sanduhr(false);

    const PW::Antwortcode antwort = n > 0
        ? SHELL::Nachricht(6, QStringLiteral("Testformular ausdrucken"),
                           QStringLiteral("Ich drucke ein Testformular mit ") + mitVorzeichenstelle(n)
                               + QStringLiteral(" Fragen aus !"),
                           PW::Knopfsatz::OKAbbrechen, 1111)
        : SHELL::Nachricht(7, QStringLiteral("Testformular ausdrucken"),
                           QStringLiteral("Ich drucke ein leeres Testformular aus !"), PW::Knopfsatz::OKAbbrechen, 1111);
    // Only Abbrechen stops here. Any other answer leads on to starting the page.
    if (antwort == PW::Antwortcode::Abbrechen) return;

    Sanduhr(true);
    SHELL::FortschrittPlus(2);
    // Lets windows repaint while the print runs; any input made meanwhile is dropped, not queued.
    EreignisseDurchlassen();

    const QString mm = QStringLiteral("mm");
    SHELL::Systemmeldung(QStringLiteral("Papiergröße: ") + QString::number(d.PapierBreite) + QStringLiteral(" x ")
                         + QString::number(d.PapierHoehe) + mm + QStringLiteral("\r\nLinker Rand: ")
                         + QString::number(d.DruckerRandLinks) + mm + QStringLiteral("\r\nRechter Rand: ")
                         + QString::number(d.DruckerRandRechts) + mm + QStringLiteral("\r\nOberer Rand: ")
                         + QString::number(d.DruckerRandOben) + mm + QStringLiteral("\r\nUnterer Rand: ")
                         + QString::number(d.DruckerRandUnten) + mm);

    Druckflaeche f(*drucker, Auftragstitel(QStringLiteral("Testformular")));
    // A Fehler that tests true means beginnen failed. The run is then handed to ablauf.scheitern
    // and nothing is drawn.
    if (const FEHLER::Fehler fehler = f.beginnen()) {
        ablauf.scheitern(fehler);
        return;
    }
    SHELL::FortschrittPlus(1);

    // The layout depends on N. L, O, U and B are the form's left edge, top, bottom and width, and
    // ZeileOben(z) gives the top of row z.
    const TestLayout t = TestLayoutBerechnen(d.DruckerRandLinks, d.DruckerRandOben, N);
    d.UmbruchBreite = t.UmbruchBreite;
    const double L = t.FormularLinks, O = t.FormularOben, U = t.FormularUnten, B = t.FormularBreite;

    // Header: three ruled rows.
    f.stiftbreite(5);
    f.transparent();
    auto text = [&f](double x, double y, const QString& s) {
        f.CurrentX = x;
        f.CurrentY = y;
        f.drucke(s);
    };
    // The header has four horizontal rules, 10 apart, from O to O + 30. A vertical divider at L +
    // 140 in the first two rows separates the right-hand cells.
    f.linie(L, O, L + B, O);
    f.schrift(kArialBlack, 20, false);
    text(L, O, OhneRandLeerzeichen(b.titel));
    f.linie(L + 140, O, L + 140, O + 10);
    f.schrift(kArial, 12, false);
    // The open form's own file, not the file dialog's latest answer.
    text(L + 140, O + 3, QStringLiteral("  ") + OhneRandLeerzeichen(DATEI::DateinameOhnePfad(PW::datei().FormularDatei)));
    f.linie(L, O + 10, L + B, O + 10);
    f.schrift(kArialBlack, 20, false);
    text(L, O + 10, OhneRandLeerzeichen(b.fach));
    f.linie(L + 140, O + 10, L + 140, O + 20);
    f.schrift(kArial, 12, false);
    text(L + 140, O + 13, QStringLiteral("  ") + OhneRandLeerzeichen(b.gruppeEtikett));
    f.schrift(kArialBlack, 20, false);
    // The group's value goes after its label, 22 further to the right than the divider at L + 140.
    text(L + 162, O + 10, OhneRandLeerzeichen(b.gruppe));
    f.linie(L, O + 20, L + B, O + 20);
    f.schrift(kArial, 12, false);
    text(L, O + 23, OhneRandLeerzeichen(b.name));
    f.linie(L, O + 30, L + B, O + 30);
    SHELL::FortschrittPlus(1);

    // Row numbers, right-aligned to the number column.
    if (n > 0) {
        f.schrift(kArial, 10, false);
        for (int z = 0; z < N; ++z) {
            const QString nr = mitVorzeichenstelle(z + 1) + QLatin1Char('.');
            // The text is right-aligned by subtracting its width from the column's right edge less
            // 2. Example: a column width of 10 puts " 1." so that it ends at L + 8.
            text(L + t.NummernBreite - 2 - f.textBreite(nr), t.ZeileOben(z), nr);
            SHELL::FortschrittPlus(1);
        }
    }

    // Points, centred and circled.
    f.schrift(kArial, 10, false);
    // This runs for all N rows even when n is 0. In that case it covers the single blank row,
    // which may still carry points.
    for (int z = 0; z < N; ++z) {
        const QString p = OhneRandLeerzeichen(b.punkte[z + 1]);
        const double y = t.ZeileOben(z) + 10;
        const double h = f.textHoehe(p);
        // The text is centred on L + B - 3 by moving left by half its width.
        text(L + B - 3 - f.textBreite(p) / 2, y, p);
        if (!p.isEmpty()) {
            f.stiftbreite(1);
            // The circle's centre lies at mid-height of the text, near the text's centre line. A
            // row with empty points gets no circle.
            f.kreis(L + B - 3.2, y + h / 2, 2.5);
        }
        SHELL::FortschrittPlus(1);
    }

    // Questions.
    if (n > 0) {
        UmbruchPositionen pos;
        // All four wrap positions start at the question column's left edge, which is the number
        // column plus the gap.
        pos.schnitt = pos.leerUmbruch = pos.umbruch = pos.rest = L + t.NummernBreite + t.FormularLuecke;
        for (int z = 0; z < N; ++z) {
            EreignisseDurchlassen();
            f.schrift(kArial, 10, false);
            f.CurrentY = t.ZeileOben(z);
            UmbrechenUndDrucken(f, b.frage[z + 1], t.UmbruchBreite, pos);
            // Each row adds 10 - N to the progress. Example: with N = 4, each row adds 6.
            SHELL::FortschrittPlus(float(10 - N));
        }
    }

    // Answers, on request.
    int m = 0;
    // This count runs over every editor row, not only the first N.
    for (int z = 1; z <= PW::WFZEILEN; ++z)
        if (!b.antwort[z].isEmpty()) ++m;
    if (m > 0) {
        Sanduhr(false);
        const PW::Antwortcode a = SHELL::Nachricht(3, QStringLiteral("Testformular ausdrucken"),
                                                   QStringLiteral("Das Testformular enthält auch Antworten.\r\n"
                                                                  "Soll ich die Antworten mit ausdrucken ?"),
                                                   PW::Knopfsatz::JaNein, 1111);
        Sanduhr(true);
        // Answers are printed only for Ja; for any other answer the form keeps just its questions.
        if (a == PW::Antwortcode::Ja) {
            UmbruchPositionen pos;
            pos.schnitt = pos.leerUmbruch = pos.umbruch = pos.rest = L + t.NummernBreite + t.FormularLuecke;
            pos.restDrucken = false;
            for (int z = 0; z < N; ++z) {
                EreignisseDurchlassen();
                f.schrift(kArial, 10, false);
                // Each answer starts half a question height below its row's top.
                f.CurrentY = t.ZeileOben(z) + t.FormularFrageHoehe / 2;
                // A line end is appended to each answer before it is wrapped.
                UmbrechenUndDrucken(f, b.antwort[z + 1] + QStringLiteral("\r\n"), t.UmbruchBreite, pos);
                SHELL::FortschrittPlus(float(10 - N));
            }
        }
    }

    // Footer.
    f.stiftbreite(3);
    f.transparent();
    // The footer is one ruled box from U - 10 to U, split into thirds for points, grade and
    // assessor.
    f.linie(L, U - 10, L + B, U - 10);
    f.schrift(kArial, 12, false);
    text(L, U - 7, QStringLiteral("Punkte :"));
    f.fett(true);
    // The total comes from the form's stored WFGesamtpunkte, not from adding up the rows' points.
    text(L + 40, U - 7, QStringLiteral("/ ") + mitVorzeichenstelle(PW::form().WFGesamtpunkte));
    f.fett(false);
    f.linie(L, U, L + B, U);
    f.linie(L + B / 3, U - 10, L + B / 3, U);
    text(L + B / 3, U - 7, QStringLiteral("  Note :"));
    f.linie(L + 2 * B / 3, U - 10, L + 2 * B / 3, U);
    text(L + 2 * B / 3, U - 7, QStringLiteral("  Bewertet :"));

    // A failed beenden is reported like a failed start. The progress is then left without
    // fortschrittEnde.
    if (const FEHLER::Fehler fehler = f.beenden()) {
        ablauf.scheitern(fehler);
        return;
    }
    // The chosen printer's page is set back to portrait after the page has been finished.
    drucker->seite.setOrientation(QPageLayout::Portrait);
    ablauf.fortschrittEnde();
}

} // namespace DRUCK
