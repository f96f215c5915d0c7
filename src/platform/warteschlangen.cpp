#include "platform/warteschlangen.h"
#include "platform/cupslader.h"
#include <QScopeGuard>
#include <atomic>
#include <mutex>
#if defined(PW_MIT_CUPS)
#include "platform/druckdienstfaden.h"
#include <string>
#else
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#endif

namespace DRUCKDIENST {

struct Auskunft::Zustand {
    Frage frage = Frage::Druck;
    QString gefragt;

    std::mutex m;
    bool fertig = false;
    Erreichbarkeit dienst = Erreichbarkeit::Stumm;
    std::optional<Warteschlange> ergebnis;
    QString grund;
    std::atomic<bool> vorbei{false};

    void ende(Erreichbarkeit d, std::optional<Warteschlange> w)
    {
        std::lock_guard<std::mutex> l(m);
        dienst = d;
        ergebnis = std::move(w);
        fertig = true;
    }
};

#if defined(PW_MIT_CUPS)

namespace {

// Asks the service for `operation` about the queue `warteschlange` (its attributes, as Qt's
// printer lookups ask for them) or about none: the status of its answer, or nullopt where no
// answer came (the connection broke, or the program no longer waits).
std::optional<ipp_status_t> nachfragen(const Verbindung& v, ipp_op_t operation, const QByteArray& warteschlange = {})
{
    ipp_t* antwort = cupsDoRequest(v.h, anfrage(operation, warteschlange.toStdString()), "/");
    if (!antwort) return std::nullopt;
    const ipp_status_t status = ippGetStatusCode(antwort);
    ippDelete(antwort);
    // A service that could not do what it was asked for answered nothing either.
    if (status >= IPP_STATUS_ERROR_INTERNAL) return std::nullopt;
    return status;
}

// No default destination came: the service is asked plainly for its default printer, and
// its answer says why. A service that knows none says so; one that refuses the question
// gives its reason; one that names a default printer all the same, or gives no answer that
// can be read, did not answer properly. A connection that broke is a service gone where no
// new one comes about.
void ohneStandard(Verbindung& v, Auskunft::Zustand& z)
{
    ipp_t* antwort = cupsDoRequest(v.h, anfrage(IPP_OP_CUPS_GET_DEFAULT), "/");
    const ipp_status_t status = ippGetStatusCode(antwort);
    const char* text = ippGetString(ippFindAttribute(antwort, "status-message", IPP_TAG_TEXT), 0, nullptr);
    const QString grund = QString::fromUtf8(text ? text : ippErrorString(status));
    ippDelete(antwort);
    if (z.vorbei) return z.ende(Erreichbarkeit::Stumm, std::nullopt);
    if (!antwort) {
        switch (verbinden(v)) {
        case Verbunden::Ja: return z.ende(Erreichbarkeit::Unlesbar, std::nullopt);
        case Verbunden::Aus: return z.ende(Erreichbarkeit::Aus, std::nullopt);
        case Verbunden::Vorbei: return z.ende(Erreichbarkeit::Stumm, std::nullopt);
        }
    }
    if (status == IPP_STATUS_ERROR_NOT_FOUND) return z.ende(Erreichbarkeit::Antwortet, std::nullopt);
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE) return z.ende(Erreichbarkeit::Unlesbar, std::nullopt);
    const std::lock_guard<std::mutex> l(z.m);
    z.grund = grund;
    z.dienst = Erreichbarkeit::Abgelehnt;
    z.fertig = true;
}

QString nameVon(const cups_dest_t& d)
{
    QString name = QString::fromUtf8(d.name);
    if (d.instance) name += QLatin1Char('/') + QString::fromUtf8(d.instance);
    return name;
}

// The paper of a queue's defaults: its size and margins, as hundredths of millimetres; the
// size alone where only the paper's name is given.
void papierLesen(ipp_attribute_t* papier, ipp_attribute_t* name, Warteschlange& w)
{
    const auto zahl = [](ipp_t* in, const char* was) {
        return ippGetInteger(ippFindAttribute(in, was, IPP_TAG_INTEGER), 0) / 100.0;
    };
    if (ipp_t* p = ippGetCollection(papier, 0)) {
        ipp_t* groesse = ippGetCollection(ippFindAttribute(p, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
        w.papier = QSizeF(zahl(groesse, "x-dimension"), zahl(groesse, "y-dimension"));
        w.raender = QMarginsF(zahl(p, "media-left-margin"), zahl(p, "media-top-margin"), zahl(p, "media-right-margin"),
                              zahl(p, "media-bottom-margin"));
    }
    if (!w.papier.isEmpty()) return;
    w.raender = QMarginsF();
    if (const pwg_media_t* m = pwgMediaForPWG(ippGetString(name, 0, nullptr)))
        w.papier = QSizeF(m->width / 100.0, m->length / 100.0);
}

// The paper named `medium` (as the user's printer settings name it: "A5", "iso_a5_148x210mm"),
// with the printer's margins on it where the queue knows that paper; false where no paper
// goes by that name.
bool papierNamens(http_t* h, cups_dest_t* ziel, cups_dinfo_t* info, const char* medium, Warteschlange& w)
{
    cups_size_t groesse{};
    if (cupsGetDestMediaByName(h, ziel, info, medium, CUPS_MEDIA_FLAGS_DEFAULT, &groesse)) {
        w.papier = QSizeF(groesse.width / 100.0, groesse.length / 100.0);
        w.raender = QMarginsF(groesse.left / 100.0, groesse.top / 100.0, groesse.right / 100.0, groesse.bottom / 100.0);
        return !w.papier.isEmpty();
    }
    const pwg_media_t* m = pwgMediaForPWG(medium);
    if (!m) m = pwgMediaForPPD(medium);
    if (!m) m = pwgMediaForLegacy(medium);
    if (!m) return false;
    w.papier = QSizeF(m->width / 100.0, m->length / 100.0);
    w.raender = QMarginsF();
    return true;
}

// The options of the destination that a job carries, as the service's own tools hand them on:
// the queue's defaults, with the user's own settings for it in their place. Not what only
// describes the printer (its state, its address, its supplies), nor the paper and the
// orientation, which the page drawn for it has already.
QStringList auftragsoptionen(const cups_dest_t& ziel)
{
    QStringList optionen;
    for (int i = 0; i < ziel.num_options; ++i) {
        const QByteArray name(ziel.options[i].name);
        if (name.startsWith("printer-") || name.startsWith("marker-") || name == "device-uri"
            || name == "auth-info-required" || name == "media" || name == "landscape"
            || name == "orientation-requested")
            continue;
        optionen << QString::fromUtf8(name) << QString::fromUtf8(ziel.options[i].value);
    }
    return optionen;
}

void fragen(const std::shared_ptr<Auskunft::Zustand>& z)
{
    Verbindung v;
    v.vorbei = &z->vorbei;
    switch (verbinden(v)) {
    case Verbunden::Ja: break;
    case Verbunden::Aus: return z->ende(Erreichbarkeit::Aus, std::nullopt);
    case Verbunden::Vorbei: return z->ende(Erreichbarkeit::Stumm, std::nullopt);
    }
    http_t* const h = v.h;
    // The service answered with nothing: a connection that broke is a service gone. What it
    // said before (the queue's name) is kept.
    const auto keineAntwort = [&z](std::optional<Warteschlange> bisher = std::nullopt) {
        z->ende(z->vorbei ? Erreichbarkeit::Stumm : Erreichbarkeit::Aus, std::move(bisher));
    };

    const QByteArray name = z->gefragt.section(QLatin1Char('/'), 0, 0).toUtf8();
    QString gezeigt = z->gefragt;
    if (z->frage == Frage::Einrichtung) {
        // Every queue, as the set-up lists them; then the one it shows.
        cups_dest_t* alle = nullptr;
        const int anzahl = cupsGetDests2(h, &alle);
        if (gezeigt.isEmpty())
            if (const cups_dest_t* standard = cupsGetDest(nullptr, nullptr, anzahl, alle)) gezeigt = nameVon(*standard);
        cupsFreeDests(anzahl, alle);
        if (z->vorbei) return keineAntwort();
    }

    if (!gezeigt.isEmpty() && (z->frage != Frage::Druck || !name.isEmpty())) {
        // The queue as Qt's printer lookups ask for it; its instances are the queue's.
        const std::optional<ipp_status_t> status =
            nachfragen(v, IPP_OP_GET_PRINTER_ATTRIBUTES, gezeigt.section(QLatin1Char('/'), 0, 0).toUtf8());
        if (!status) return keineAntwort();
        if (*status == IPP_STATUS_ERROR_NOT_FOUND) return z->ende(Erreichbarkeit::Antwortet, std::nullopt);
        return z->ende(Erreichbarkeit::Antwortet, Warteschlange{gezeigt, {}, {}, {}});
    }
    if (z->frage != Frage::Druck) {
        // No queue to show: whether the service answers.
        if (!nachfragen(v, IPP_OP_CUPS_GET_DEFAULT)) return keineAntwort();
        return z->ende(Erreichbarkeit::Antwortet, std::nullopt);
    }

    // A print without a choice: the user's default destination as the service's own tools
    // take it (the user's printer settings name it, an instance and options included), the
    // paper it prints on, with its margins, and the options a job for it carries.
    cups_dest_t* ziel = cupsGetNamedDest(h, nullptr, nullptr);
    const auto freigeben = qScopeGuard([&ziel] { cupsFreeDests(ziel ? 1 : 0, ziel); });
    if (z->vorbei) return keineAntwort();
    if (!ziel) return ohneStandard(v, *z);
    Warteschlange w;
    w.name = nameVon(*ziel);
    cups_dinfo_t* info = cupsCopyDestInfo(h, ziel);
    const auto infoFreigeben = qScopeGuard([info] {
        if (info) cupsFreeDestInfo(info);
    });
    if (z->vorbei || !info) return keineAntwort(w);
    // The paper the destination names (the user's own where the user set one), or else the
    // queue's default one.
    const char* medium = cupsGetOption("media", ziel->num_options, ziel->options);
    if (!medium || !papierNamens(h, ziel, info, medium, w))
        papierLesen(cupsFindDestDefault(h, ziel, info, "media-col"), cupsFindDestDefault(h, ziel, info, "media"), w);
    w.optionen = auftragsoptionen(*ziel);
    if (z->vorbei) return keineAntwort(w);
    z->ende(Erreichbarkeit::Antwortet, std::move(w));
}

} // namespace

Auskunft::Auskunft(Frage frage, const QString& warteschlange) : m_z(std::make_shared<Zustand>())
{
    m_z->frage = frage;
    m_z->gefragt = warteschlange;
    // Without the service's library, no service can be asked: as where none runs.
    if (!CUPSLADER::verfuegbar()) {
        m_z->ende(Erreichbarkeit::Aus, std::nullopt);
        return;
    }
    starten([z = m_z] { fragen(z); });
}

#else // without the print service's library: Qt's printer lists answer at once

Auskunft::Auskunft(Frage, const QString& warteschlange) : m_z(std::make_shared<Zustand>())
{
    const QPrinterInfo info =
        warteschlange.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(warteschlange);
    if (info.isNull()) {
        m_z->ende(Erreichbarkeit::Antwortet, std::nullopt);
        return;
    }
    QPrinter p(info, QPrinter::HighResolution);
    const QPageLayout seite = p.pageLayout();
    m_z->ende(Erreichbarkeit::Antwortet,
              Warteschlange{info.printerName(), seite.fullRect(QPageLayout::Millimeter).size(),
                            seite.margins(QPageLayout::Millimeter), {}});
}

#endif

Auskunft::~Auskunft() { m_z->vorbei = true; }

bool Auskunft::fertig() const
{
    std::lock_guard<std::mutex> l(m_z->m);
    return m_z->fertig;
}

Erreichbarkeit Auskunft::dienst() const
{
    std::lock_guard<std::mutex> l(m_z->m);
    return m_z->fertig ? m_z->dienst : Erreichbarkeit::Stumm;
}

QString Auskunft::grund() const
{
    std::lock_guard<std::mutex> l(m_z->m);
    return m_z->fertig ? m_z->grund : QString();
}

std::optional<Warteschlange> Auskunft::warteschlange() const
{
    std::lock_guard<std::mutex> l(m_z->m);
    return m_z->fertig ? m_z->ergebnis : std::nullopt;
}

} // namespace DRUCKDIENST
