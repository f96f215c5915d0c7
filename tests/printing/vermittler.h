#pragma once
// A go-between on a local socket in front of a print server: it passes every byte both ways
// unchanged, except that it can change the status of the server's answer to one kind of IPP
// request, so that a test can see what the print service's client makes of such an answer.
// It runs in a thread of its own: the client it serves blocks the test's thread while it
// prints.
#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace VERMITTLER {

// One direction of an HTTP/1.1 connection, read as it flows past: where each message's head
// ends, and which bytes of the stream belong to its body at which place in the body, however
// the body is framed (a length, chunks, up to the end) and however the stream is split.
class HttpLeser {
public:
    explicit HttpLeser(bool antworten) : m_antworten(antworten) {}

    // Reads `daten` from `ab` to its end. `kopf(status)` is called where a message's head
    // ends (status 0 for a request); `koerper(stelle, i)` for each of the first four bytes of
    // a body: stelle its place in the body, i its index in `daten`.
    template <class Kopf, class Koerper>
    void lesen(const QByteArray& daten, qsizetype ab, Kopf kopf, Koerper koerper)
    {
        for (qsizetype i = ab; i < daten.size();) {
            if (m_teil == Teil::Koerper || m_teil == Teil::Stueck || m_teil == Teil::BisEnde) {
                const qint64 n = m_teil == Teil::BisEnde ? daten.size() - i : std::min<qint64>(m_rest, daten.size() - i);
                for (qint64 k = m_stelle; k < std::min<qint64>(m_stelle + n, 4); ++k) koerper(k, i + (k - m_stelle));
                m_stelle += n;
                m_rest -= n;
                i += n;
                if (m_teil != Teil::BisEnde && m_rest == 0) m_teil = m_teil == Teil::Stueck ? Teil::StueckEnde : Teil::Kopf;
                continue;
            }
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
        kopf(status);
        if (m_antworten && (status < 200 || status == 204 || status == 304)) m_teil = Teil::Kopf;
        else if (stuecke) m_teil = Teil::StueckGroesse;
        else if (laenge > 0) m_teil = Teil::Koerper, m_rest = laenge;
        else m_teil = m_antworten && laenge < 0 ? Teil::BisEnde : Teil::Kopf;
    }

    const bool m_antworten;
    Teil m_teil = Teil::Kopf;
    QByteArray m_zeile;
    QByteArrayList m_kopf;
    qint64 m_rest = 0;
    qint64 m_stelle = 0;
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
            },
            Qt::BlockingQueuedConnection);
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
        const std::lock_guard<std::mutex> sperre(m_hakenSperre);
        m_hakenOperation = operation;
        m_haken = std::move(tun);
    }

private:
    // One client's connection, passed on to a connection of its own to the server.
    struct Weg {
        HttpLeser anfragen{false};
        HttpLeser antworten{true};
        QMap<qint64, int> operationen;   // of the requests whose answer has not come yet
        qint64 angefragt = 0;
        qint64 beantwortet = 0;
        int operation = -1;              // of the request the answer being read belongs to
        QByteArray zurueck;              // answer bytes not yet passed on
        qsizetype halt = -1;             // where an answer's status begins, while its end is awaited
        int operationHoch = 0;           // the first byte of a request's operation
    };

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
        const auto anfragen = [this, weg, kunde, dienst] {
            const QByteArray daten = kunde->readAll();
            std::function<void()> haken;
            weg->anfragen.lesen(
                daten, 0, [&](int) { weg->operationen.insert(++weg->angefragt, -1); },
                [&](qint64 stelle, qsizetype i) {
                    if (stelle == 2) weg->operationHoch = uchar(daten[i]);
                    if (stelle != 3) return;
                    const int operation = (weg->operationHoch << 8) | uchar(daten[i]);
                    weg->operationen[weg->angefragt] = operation;
                    const std::lock_guard<std::mutex> sperre(m_hakenSperre);
                    if (operation == m_hakenOperation && m_haken) {
                        haken = std::move(m_haken);
                        m_haken = nullptr;
                    }
                });
            if (haken) haken();
            dienst->write(daten);
        };
        const auto antworten = [this, weg, kunde, dienst] {
            const qsizetype ab = weg->zurueck.size();
            weg->zurueck += dienst->readAll();
            weg->antworten.lesen(
                weg->zurueck, ab,
                [&](int status) {
                    weg->halt = -1;
                    if (status >= 200) weg->operation = weg->operationen.take(++weg->beantwortet);
                },
                [&](qint64 stelle, qsizetype i) {
                    if (stelle == 2) weg->halt = i;
                    if (stelle != 3 || weg->halt < 0) return;
                    QByteArray& z = weg->zurueck;
                    const int regel = m_operation;
                    if (regel != 0 && weg->operation == regel && z[weg->halt] == 0 && z[i] == 0) {
                        z[weg->halt] = char(m_status >> 8);
                        z[i] = char(m_status & 0xff);
                        ++m_umgeschrieben;
                    }
                    weg->halt = -1;
                });
            const qsizetype fertig = weg->halt >= 0 ? weg->halt : weg->zurueck.size();
            kunde->write(weg->zurueck.left(fertig));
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
    std::atomic<int> m_operation{0};
    std::atomic<int> m_status{0};
    std::atomic<int> m_umgeschrieben{0};
    std::mutex m_hakenSperre;
    int m_hakenOperation = 0;
    std::function<void()> m_haken;
};

} // namespace VERMITTLER
