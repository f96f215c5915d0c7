#pragma once
// A go-between on a local socket in front of a print server: it passes every byte both ways
// unchanged, unless a test tells it otherwise for one kind of IPP request. It can then end
// the connection as such a request arrives, as a server does that dies having taken it; cut
// the server's answer in half and end the connection; hold the request, its connection open,
// as a server does that hangs on it; swallow the server's answer, the connection staying open;
// or change the status of the server's answer. It runs in
// a thread of its own: the client it serves blocks the test's thread while it prints.
#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace VERMITTLER {

// One direction of an HTTP/1.1 connection, read as it flows past: where each message begins
// and where its head ends, and which bytes of the stream belong to its body at which place in
// the body, however the body is framed (a length, chunks, up to the end) and however the
// stream is split.
class HttpLeser {
public:
    explicit HttpLeser(bool antworten) : m_antworten(antworten) {}

    // Reads `daten` from `ab` to its end. `beginn(i)` is called where a message begins, i the
    // index of its first byte in `daten`; `kopf(status, laenge)` where its head ends (status 0
    // for a request; laenge the body's length, 0 without a body, -1 where the head does not
    // tell it); `koerper(stelle, i, n)` for each run of n bytes of a body that `daten` holds
    // from index i on, stelle the place of the first of them in the body.
    template <class Beginn, class Kopf, class Koerper>
    void lesen(const QByteArray& daten, qsizetype ab, Beginn beginn, Kopf kopf, Koerper koerper)
    {
        for (qsizetype i = ab; i < daten.size();) {
            if (m_teil == Teil::Koerper || m_teil == Teil::Stueck || m_teil == Teil::BisEnde) {
                const qint64 n = m_teil == Teil::BisEnde ? daten.size() - i : std::min<qint64>(m_rest, daten.size() - i);
                koerper(m_stelle, i, n);
                m_stelle += n;
                m_rest -= n;
                i += n;
                if (m_teil != Teil::BisEnde && m_rest == 0) m_teil = m_teil == Teil::Stueck ? Teil::StueckEnde : Teil::Kopf;
                continue;
            }
            if (m_teil == Teil::Kopf && m_kopf.isEmpty() && m_zeile.isEmpty() && daten[i] != '\r' && daten[i] != '\n')
                beginn(i);
            m_zeile += daten[i++];
            if (!m_zeile.endsWith('\n')) continue;
            const QByteArray zeile = m_zeile.trimmed();
            m_zeile.clear();
            switch (m_teil) {
            case Teil::Kopf:
                if (!zeile.isEmpty()) m_kopf << zeile;
                else if (!m_kopf.isEmpty()) kopfZuEnde(kopf);
                break;
            case Teil::StueckEnde: m_teil = Teil::StueckGroesse; break;
            case Teil::StueckGroesse:
                m_rest = zeile.split(';').first().toLongLong(nullptr, 16);
                m_teil = m_rest > 0 ? Teil::Stueck : Teil::Anhang;
                break;
            case Teil::Anhang:
                if (zeile.isEmpty()) m_teil = Teil::Kopf;
                break;
            default: break;
            }
        }
    }

private:
    enum class Teil { Kopf, Koerper, StueckGroesse, Stueck, StueckEnde, Anhang, BisEnde };

    template <class Kopf>
    void kopfZuEnde(Kopf kopf)
    {
        const int status = m_antworten ? m_kopf.first().split(' ').value(1).toInt() : 0;
        qint64 laenge = -1;
        bool stuecke = false;
        for (const QByteArray& z : m_kopf.mid(1)) {
            const QByteArray name = z.left(z.indexOf(':')).trimmed().toLower();
            const QByteArray wert = z.mid(z.indexOf(':') + 1).trimmed().toLower();
            if (name == "content-length") laenge = wert.toLongLong();
            else if (name == "transfer-encoding") stuecke = wert.contains("chunked");
        }
        m_kopf.clear();
        m_stelle = 0;
        if (m_antworten && (status < 200 || status == 204 || status == 304)) m_teil = Teil::Kopf, laenge = 0;
        else if (stuecke) m_teil = Teil::StueckGroesse, laenge = -1;
        else if (laenge > 0) m_teil = Teil::Koerper, m_rest = laenge;
        else if (m_antworten && laenge < 0) m_teil = Teil::BisEnde;
        else m_teil = Teil::Kopf, laenge = 0;
        kopf(status, laenge);
    }

    const bool m_antworten;
    Teil m_teil = Teil::Kopf;
    QByteArray m_zeile;
    QByteArrayList m_kopf;
    qint64 m_rest = 0;
    qint64 m_stelle = 0;
};

// IPP operations, as a request names them in bytes 2 and 3 of its body.
namespace OP {
constexpr int PrintJob = 0x0002;
constexpr int CreateJob = 0x0005;
constexpr int SendDocument = 0x0006;
constexpr int CancelJob = 0x0008;
constexpr int GetJobAttributes = 0x0009;
constexpr int GetJobs = 0x000A;
constexpr int GetPrinterAttributes = 0x000B;
constexpr int ReleaseJob = 0x000D;
constexpr int SetJobAttributes = 0x0014;
constexpr int CupsGetDefault = 0x4001;
constexpr int CupsGetPrinters = 0x4002;
} // namespace OP

// What the go-between does with a request of IPP operation chosen by the test.
enum class Eingriff {
    Durchlassen,      // the request and its answer pass
    Schliessen,       // the request reaches the server as far as it came; then both connections end
    HalbAntworten,    // the request passes; of its answer the client gets the head and half the
                      // body, then both connections end
    Halten,           // the request waits in the go-between, its connection open, for `freigeben`
    Verschlucken,     // the request passes; its answer, and whatever the server sends after it on
                      // that connection, never reaches the client, the connection staying open
    Ablehnen,         // the request never reaches the server; the go-between refuses it itself
                      // ("client-error-forbidden", "Zugriff verweigert"), then ends the connection
};

class Vermittler {
public:
    // Passes on to the server listening on the local socket `dienst`.
    explicit Vermittler(const QString& dienst) : m_dienst(dienst)
    {
        m_wurzel->moveToThread(&m_faden);
        QObject::connect(&m_faden, &QThread::finished, m_wurzel, &QObject::deleteLater);
        m_faden.start();
    }
    ~Vermittler()
    {
        schliessen();
        m_faden.quit();
        m_faden.wait();
    }
    Vermittler(const Vermittler&) = delete;
    Vermittler& operator=(const Vermittler&) = delete;

    // Listens on the local socket `pfad`; false when it cannot.
    bool oeffnen(const QString& pfad)
    {
        bool ok = false;
        QMetaObject::invokeMethod(
            m_wurzel,
            [this, pfad, &ok] {
                if (m_horcher) return void(ok = true);
                QLocalServer::removeServer(pfad);
                m_horcher = new QLocalServer(m_wurzel);
                QObject::connect(m_horcher, &QLocalServer::newConnection, m_horcher, [this] {
                    while (QLocalSocket* kunde = m_horcher->nextPendingConnection()) verbinden(kunde);
                });
                ok = m_horcher->listen(pfad);
            },
            Qt::BlockingQueuedConnection);
        return ok;
    }

    // Stops listening (the socket is gone, as a stopped server's is) and ends every connection.
    void schliessen()
    {
        QMetaObject::invokeMethod(
            m_wurzel,
            [this] {
                delete m_horcher;
                m_horcher = nullptr;
                // Taken down without a word to the other side of each.
                for (QLocalSocket* s : m_wurzel->findChildren<QLocalSocket*>()) s->disconnect();
                const QObjectList alle = m_wurzel->children();
                qDeleteAll(alle);
                m_wege.clear();
            },
            Qt::BlockingQueuedConnection);
    }

    // From now on the `ab`-th request of IPP operation `operation` (counted from this call on,
    // over all connections) and every later one meets `eingriff`; with `anzahl` n > 0, only n
    // of them. Durchlassen ends the rule for that operation.
    void eingreifen(int operation, Eingriff eingriff, int ab = 1, int anzahl = 0)
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        m_regeln[operation] = Regel{eingriff, ab, anzahl, 0, 0};
    }
    // How many requests of `operation` met a rule other than Durchlassen since it was set.
    int getroffen(int operation) const
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        return m_regeln.value(operation).getroffen;
    }
    // The held requests go on to the server, and later ones pass: every rule that holds ends.
    // (Not from a hook of `beiAnfrage`, which runs on the go-between's thread.)
    void freigeben()
    {
        {
            const std::lock_guard<std::mutex> sperre(m_sperre);
            for (Regel& r : m_regeln)
                if (r.eingriff == Eingriff::Halten) r.eingriff = Eingriff::Durchlassen;
        }
        QMetaObject::invokeMethod(
            m_wurzel,
            [this] {
                for (const std::weak_ptr<Weg>& w : std::as_const(m_wege)) {
                    const std::shared_ptr<Weg> weg = w.lock();
                    if (!weg || !weg->haelt) continue;
                    weg->haelt = false;
                    weg->hinHalt = -1;
                    weiterreichen(*weg);
                }
            },
            Qt::BlockingQueuedConnection);
    }
    // Every rule ends, held requests go on, answers are no longer changed, no hook waits.
    void zuruecksetzen()
    {
        freigeben();
        umschreiben(0, 0);
        beiAnfrage(0, {});
        const std::lock_guard<std::mutex> sperre(m_sperre);
        m_regeln.clear();
    }

    // From now on, the server's answer "successful-ok" (0x0000) to a request of IPP operation
    // `operation` reaches the client with the status `status` instead; operation 0 changes
    // nothing. (A request's operation and an answer's status are bytes 2 and 3 of the body.)
    void umschreiben(int operation, int status)
    {
        m_status = status;
        m_operation = operation;
        m_umgeschrieben = 0;
    }
    // The answers changed since the last `umschreiben`.
    int umgeschrieben() const { return m_umgeschrieben; }

    // The next request of IPP operation `operation` runs `tun` (on the go-between's thread) as
    // it passes, before its body reaches the server; operation 0 runs nothing.
    void beiAnfrage(int operation, std::function<void()> tun)
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        m_hakenOperation = operation;
        m_haken = std::move(tun);
    }

private:
    struct Regel {
        Eingriff eingriff = Eingriff::Durchlassen;
        int ab = 1;
        int anzahl = 0;
        int gesehen = 0;
        int getroffen = 0;
    };

    // One client's connection, passed on to a connection of its own to the server.
    struct Weg {
        QPointer<QLocalSocket> kunde;
        QPointer<QLocalSocket> dienst;
        HttpLeser anfragen{false};
        HttpLeser antworten{true};
        QMap<qint64, int> operationen;   // of the requests whose answer has not come yet
        QSet<qint64> halbe;              // the requests whose answer is cut in half
        QSet<qint64> verschluckte;       // the requests whose answer is swallowed
        bool stumm = false;              // the server's bytes no longer reach the client
        qint64 angefragt = 0;
        qint64 beantwortet = 0;
        QByteArray hin;                  // request bytes not yet passed on
        qsizetype hinHalt = -1;          // where a request begins whose operation is not known yet
        bool haelt = false;              // the request from hinHalt on waits for `freigeben`
        int operationHoch = 0;           // the first byte of a request's operation
        int operation = -1;              // of the request the answer being read belongs to
        qint64 schnittStelle = -1;       // where in its body the answer being read is cut
        QByteArray zurueck;              // answer bytes not yet passed on
        qsizetype halt = -1;             // where an answer's status begins, while its end is awaited
    };

    // The byte at `platz` of a body, where the run of n bytes from `stelle` on, at index i of
    // `daten`, holds it; -1 where it does not.
    static int byteAn(const QByteArray& daten, qint64 stelle, qsizetype i, qint64 n, qint64 platz)
    {
        return platz >= stelle && platz < stelle + n ? uchar(daten[i + (platz - stelle)]) : -1;
    }

    // What the rules say to a request of `operation` that arrives now; runs the hook that
    // waits for it.
    Eingriff regel(int operation, std::function<void()>& haken)
    {
        const std::lock_guard<std::mutex> sperre(m_sperre);
        if (operation == m_hakenOperation && m_haken) {
            haken = std::move(m_haken);
            m_haken = nullptr;
        }
        auto r = m_regeln.find(operation);
        if (r == m_regeln.end() || r->eingriff == Eingriff::Durchlassen) return Eingriff::Durchlassen;
        const int n = ++r->gesehen;
        if (n < r->ab || (r->anzahl > 0 && n >= r->ab + r->anzahl)) return Eingriff::Durchlassen;
        ++r->getroffen;
        return r->eingriff;
    }

    // An answer that refuses a request, as a server gives it: its status and its words.
    static QByteArray ablehnung()
    {
        QByteArray ipp("\x02\x00\x04\x01\x00\x00\x00\x01\x01", 9);   // version, forbidden, request 1
        const auto attribut = [&ipp](char art, const QByteArray& name, const QByteArray& wert) {
            ipp += art;
            ipp += char(name.size() >> 8);
            ipp += char(name.size() & 0xff);
            ipp += name;
            ipp += char(wert.size() >> 8);
            ipp += char(wert.size() & 0xff);
            ipp += wert;
        };
        attribut('\x47', "attributes-charset", "utf-8");
        attribut('\x48', "attributes-natural-language", "de");
        attribut('\x41', "status-message", "Zugriff verweigert");
        ipp += '\x03';
        return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nConnection: close\r\nContent-Length: "
             + QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp;
    }

    // Passes the request bytes on that may go.
    static void weiterreichen(Weg& weg)
    {
        const qsizetype bis = weg.hinHalt >= 0 ? weg.hinHalt : weg.hin.size();
        if (weg.dienst) weg.dienst->write(weg.hin.left(bis));
        weg.hin.remove(0, bis);
        if (weg.hinHalt >= 0) weg.hinHalt -= bis;
    }

    // Ends both connections of `weg`, once what was written to each has gone.
    static void trennen(Weg& weg)
    {
        QLocalSocket* dienst = weg.dienst;
        QLocalSocket* kunde = weg.kunde;
        if (!dienst || !kunde) return;
        kunde->disconnect();
        dienst->disconnect();
        dienst->disconnectFromServer();
        if (kunde->state() == QLocalSocket::UnconnectedState) {
            dienst->deleteLater();
            return;
        }
        QObject::connect(kunde, &QLocalSocket::disconnected, dienst, &QObject::deleteLater);
        kunde->disconnectFromServer();
    }

    void verbinden(QLocalSocket* kunde)
    {
        auto* dienst = new QLocalSocket(m_wurzel);
        kunde->setParent(dienst);
        dienst->connectToServer(m_dienst);
        if (!dienst->waitForConnected(10000)) {
            delete dienst;
            return;
        }
        auto weg = std::make_shared<Weg>();
        weg->kunde = kunde;
        weg->dienst = dienst;
        m_wege.removeIf([](const std::weak_ptr<Weg>& w) { return w.expired(); });
        m_wege.append(weg);
        const auto anfragen = [this, weg] {
            const qsizetype ab = weg->hin.size();
            weg->hin += weg->kunde->readAll();
            std::function<void()> haken;
            bool schluss = false;
            qsizetype ablehnenAb = -1;
            weg->anfragen.lesen(
                weg->hin, ab,
                [&](qsizetype i) {
                    if (!weg->haelt) weg->hinHalt = i;
                },
                [&](int, qint64 laenge) {
                    weg->operationen.insert(++weg->angefragt, -1);
                    // A request without a body (the file of a queue's driver) names no operation.
                    if (laenge == 0 && !weg->haelt) weg->hinHalt = -1;
                },
                [&](qint64 stelle, qsizetype i, qint64 n) {
                    if (const int b = byteAn(weg->hin, stelle, i, n, 2); b >= 0) weg->operationHoch = b;
                    const int b = byteAn(weg->hin, stelle, i, n, 3);
                    if (b < 0) return;
                    const int operation = (weg->operationHoch << 8) | b;
                    weg->operationen[weg->angefragt] = operation;
                    switch (regel(operation, haken)) {
                    case Eingriff::Durchlassen: break;
                    case Eingriff::Schliessen: schluss = true; break;
                    case Eingriff::HalbAntworten: weg->halbe.insert(weg->angefragt); break;
                    case Eingriff::Verschlucken: weg->verschluckte.insert(weg->angefragt); break;
                    case Eingriff::Ablehnen: ablehnenAb = weg->hinHalt; break;
                    case Eingriff::Halten: weg->haelt = true; return;
                    }
                    if (!weg->haelt) weg->hinHalt = -1;
                });
            if (haken) haken();
            if (ablehnenAb >= 0) {
                weg->hin.truncate(ablehnenAb);
                weg->hinHalt = -1;
                weiterreichen(*weg);
                weg->kunde->write(ablehnung());
                trennen(*weg);
                return;
            }
            weiterreichen(*weg);
            if (schluss) trennen(*weg);
        };
        const auto antworten = [this, weg] {
            if (weg->stumm) return void(weg->dienst->readAll());
            const qsizetype ab = weg->zurueck.size();
            weg->zurueck += weg->dienst->readAll();
            qsizetype schnitt = -1;
            qsizetype anfang = -1, stummAb = -1;
            weg->antworten.lesen(
                weg->zurueck, ab, [&](qsizetype i) { anfang = i; },
                [&](int status, qint64 laenge) {
                    weg->halt = -1;
                    if (status < 200) return;
                    const qint64 nummer = ++weg->beantwortet;
                    if (weg->verschluckte.remove(nummer) && stummAb < 0) stummAb = anfang;
                    weg->operation = weg->operationen.take(nummer);
                    weg->schnittStelle = weg->halbe.remove(nummer) ? (laenge > 0 ? laenge / 2 : 4) : -1;
                    // An answer without a body is cut after its head.
                    if (weg->schnittStelle >= 0 && laenge == 0 && schnitt < 0) schnitt = -2;
                },
                [&](qint64 stelle, qsizetype i, qint64 n) {
                    if (schnitt == -1 && byteAn(weg->zurueck, stelle, i, n, weg->schnittStelle) >= 0)
                        schnitt = i + (weg->schnittStelle - stelle);
                    if (byteAn(weg->zurueck, stelle, i, n, 2) >= 0) weg->halt = i + (2 - stelle);
                    if (byteAn(weg->zurueck, stelle, i, n, 3) < 0 || weg->halt < 0) return;
                    QByteArray& z = weg->zurueck;
                    const qsizetype drei = i + (3 - stelle);
                    const int regel = m_operation;
                    if (regel != 0 && weg->operation == regel && z[weg->halt] == 0 && z[drei] == 0) {
                        z[weg->halt] = char(m_status >> 8);
                        z[drei] = char(m_status & 0xff);
                        ++m_umgeschrieben;
                    }
                    weg->halt = -1;
                });
            if (stummAb >= 0) {
                weg->kunde->write(weg->zurueck.left(stummAb));
                weg->zurueck.clear();
                weg->stumm = true;
                return;
            }
            if (schnitt != -1) {
                weg->kunde->write(schnitt >= 0 ? weg->zurueck.left(schnitt) : weg->zurueck);
                trennen(*weg);
                return;
            }
            const qsizetype fertig = weg->halt >= 0 ? weg->halt : weg->zurueck.size();
            weg->kunde->write(weg->zurueck.left(fertig));
            weg->zurueck.remove(0, fertig);
            if (weg->halt >= 0) weg->halt -= fertig;
        };
        QObject::connect(kunde, &QLocalSocket::readyRead, dienst, anfragen);
        QObject::connect(dienst, &QLocalSocket::readyRead, dienst, antworten);
        // An end on either side ends the other, once what came before it is passed on.
        QObject::connect(kunde, &QLocalSocket::disconnected, dienst, [dienst] { dienst->disconnectFromServer(); });
        QObject::connect(dienst, &QLocalSocket::disconnected, dienst, [weg, kunde, dienst] {
            if (kunde->isOpen()) kunde->write(weg->zurueck);
            kunde->disconnectFromServer();
            dienst->deleteLater();
        });
        if (kunde->bytesAvailable() > 0) anfragen();
    }

    const QString m_dienst;
    QThread m_faden;
    QObject* m_wurzel = new QObject;   // lives in the thread; owns the listener and the connections
    QLocalServer* m_horcher = nullptr;
    QList<std::weak_ptr<Weg>> m_wege;   // on the go-between's thread only
    std::atomic<int> m_operation{0};
    std::atomic<int> m_status{0};
    std::atomic<int> m_umgeschrieben{0};
    mutable std::mutex m_sperre;
    QMap<int, Regel> m_regeln;
    int m_hakenOperation = 0;
    std::function<void()> m_haken;
};

} // namespace VERMITTLER
