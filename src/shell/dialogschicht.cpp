/*
 * Stands in for the program's message and file windows under test: vorbei records every window
 * about to be shown, counts it and passes it to the beimZeigen callback. Outside test mode it
 * returns no answer. In test mode the answers queued by antworte, antworteAuf and echtZeigen are
 * consumed in order, one per window. A window that finds no fitting answer goes to beiUnerwartet's
 * callback, or ends the program through qFatal.
 */
#include "shell/dialogschicht.h"
#include "platform/fensterzaehler.h"
#include <QtGlobal>
#include <QQueue>

namespace DIALOG {

namespace {
bool g_test = false;
QQueue<Antwort> g_antworten;
QList<Gezeigt> g_gezeigt;
std::function<void(const Gezeigt&)> g_unerwartet;
std::function<void(const Gezeigt&)> g_beimZeigen;

const char* artName(Art a)
{
    switch (a) {
    case Art::Meldung: return "Meldung";
    case Art::Nachricht: return "Nachricht";
    case Art::Eingabe: return "Eingabe";
    case Art::System: return "Systemmeldung";
    case Art::Datei: return "Dateidialog";
    default: return "Fenster";
    }
}
} // namespace

void testbetrieb(bool an) { g_test = an; }

void antworte(PW::Antwortcode ergebnis, const QString& text)
{
    g_antworten.enqueue(Antwort{ergebnis, text, std::nullopt});
}
void antworteAuf(Art art, PW::Antwortcode ergebnis, const QString& text)
{
    g_antworten.enqueue(Antwort{ergebnis, text, art});
}
void echtZeigen(Art art)
{
    g_antworten.enqueue(Antwort{PW::Antwortcode::Abbrechen, QString(), art, true});
}
const QList<Gezeigt>& gezeigt() { return g_gezeigt; }
Gezeigt zuletzt() { return g_gezeigt.isEmpty() ? Gezeigt{} : g_gezeigt.last(); }
int offeneAntworten() { return int(g_antworten.size()); }
// Test mode and both callbacks stay as they were.
void leeren()
{
    g_antworten.clear();
    g_gezeigt.clear();
}
void beiUnerwartet(std::function<void(const Gezeigt&)> f) { g_unerwartet = std::move(f); }
void beimZeigen(std::function<void(const Gezeigt&)> f) { g_beimZeigen = std::move(f); }

std::optional<Antwort> vorbei(const Gezeigt& g)
{
    g_gezeigt.append(g);
    FENSTERZAEHLER::gezeigt();
    if (g_beimZeigen) g_beimZeigen(g);
    if (!g_test) return std::nullopt;
    // An answer queued without a kind fits any window; one queued for Nachricht does not fit a
    // Meldung.
    const bool passt = !g_antworten.isEmpty()
        && (!g_antworten.head().erwartet || *g_antworten.head().erwartet == g.art);
    if (!passt) {
        if (g_unerwartet) {
            g_unerwartet(g);
        } else {
            qFatal("Unerwartetes Fenster (%s): Titel \"%s\", Text \"%s\", Nr %s", artName(g.art),
                   qPrintable(g.titel), qPrintable(g.text), qPrintable(g.nr));
        }
        // The unfitting answer stays queued, and the window gets Abbrechen.
        return Antwort{PW::Antwortcode::Abbrechen, QString(), std::nullopt};
    }
    const Antwort a = g_antworten.dequeue();
    // An echtZeigen entry is used up but gives no answer, as outside test mode.
    if (a.echt) return std::nullopt;
    return a;
}

} // namespace DIALOG
