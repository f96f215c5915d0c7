// Reading and writing a quiz form file and a test form file (the fixtures).
#include "core/formulardatei.h"
#include <QtTest>

class BenchFormulardatei : public QObject {
    Q_OBJECT
    static QByteArray fixture(const QString& name)
    {
        QFile f(QStringLiteral(PW_FIXTURES "/") + name);
        // A missing fixture stops the whole run with qFatal instead of benchmarking empty bytes.
        if (!f.open(QIODevice::ReadOnly)) qFatal("fixture missing");
        return f.readAll();
    }

private slots:
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::newRow("quiz") << fixture(QStringLiteral("RUNDE07.PWK"));
        QTest::newRow("test") << fixture(QStringLiteral("TEST01.PWK"));
    }
    void lesen()
    {
        QFETCH(QByteArray, datei);
        FORMULARDATEI::Leseergebnis r;
        // QBENCHMARK may run the block many times; only the result of the last run is compared.
        QBENCHMARK { r = FORMULARDATEI::Lesen(datei); }
        QCOMPARE(int(r.stand), int(FORMULARDATEI::Stand::Gelesen));
    }

    void schreiben_data() { lesen_data(); }
    void schreiben()
    {
        QFETCH(QByteArray, datei);
        // The fixture is read once, outside the timed block, so only writing is measured.
        const FORMULARDATEI::Formulardaten d = FORMULARDATEI::Lesen(datei).daten;
        QByteArray b;
        QBENCHMARK { b = FORMULARDATEI::Schreiben(d); }
        // Writing what was read must give back the fixture byte for byte, so each row is also a
        // round-trip check.
        QCOMPARE(b, datei);
    }
};

QTEST_GUILESS_MAIN(BenchFormulardatei)
#include "bench_formulardatei.moc"
