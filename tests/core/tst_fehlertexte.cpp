/*
 * Checks FEHLER::Fehlermeldungstext, which turns a place, an error number and an optional
 * description into a message text and a button caption. Some numbers have a fixed message and
 * caption of their own and ignore any description. Other numbers give the number, a colon and the
 * description, with the shared caption below.
 */
#include "core/fehler.h"
#include "core/fehlertexte.h"
#include <QtTest>

class TestFehlertexte : public QObject {
    Q_OBJECT
private slots:
    void textUndKnopfNachFehlernummer_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("knopf");
        // Caption shared by 52, 62 and every number shown in the number-plus-description form.
        const QString grrr = QStringLiteral("Grrr.. *~§§°");
        QTest::newRow("6") << 6 << QString() << QStringLiteral("Überlauf") << QStringLiteral("Das gefällt mir gar nicht");
        QTest::newRow("7") << 7 << QString() << QStringLiteral("Ich brauche mehr Platz ! (Out of Memory)") << QStringLiteral("Grrr !*?~");
        QTest::newRow("9") << 9 << QString() << QStringLiteral("Zu wenig Gefaacher (Arrays) !?") << QStringLiteral("Das verstehe ich aber nicht");
        // The trailing blank in the caption is part of the expected text.
        QTest::newRow("11 keeps the trailing blank") << 11 << QString() << QStringLiteral("Teilung durch 0 !?")
                                                     << QStringLiteral("Das gefällt mir gar nicht ");
        QTest::newRow("52") << 52 << QString() << QStringLiteral("Dateiname !?") << grrr;
        QTest::newRow("62") << 62 << QString()
                            << QStringLiteral("Ich müsste noch Daten einlesen, aber die Datei ist zu Ende !?") << grrr;
        // 13 has a description of its own and uses the numbered form; positive numbers carry a
        // leading blank where -5 has its minus sign.
        QTest::newRow("13 own description") << 13 << QString() << QStringLiteral(" 13 : Typen unverträglich") << grrr;
        QTest::newRow("53 given description") << 53 << QStringLiteral("Datei nicht gefunden: X.PWK")
                                              << QStringLiteral(" 53 : Datei nicht gefunden: X.PWK") << grrr;
        QTest::newRow("a table number ignores the description") << 9 << QStringLiteral("egal")
                                                                << QStringLiteral("Zu wenig Gefaacher (Arrays) !?")
                                                                << QStringLiteral("Das verstehe ich aber nicht");
        QTest::newRow("negative number") << -5 << QStringLiteral("x") << QStringLiteral("-5 : x") << grrr;
    }
    void textUndKnopfNachFehlernummer()
    {
        QFETCH(int, nummer);
        QFETCH(QString, beschreibung);
        QFETCH(QString, meldung);
        QFETCH(QString, knopf);
        const auto t = FEHLER::Fehlermeldungstext(QStringLiteral("PW : cmdAuswahl_Click"), nummer, beschreibung);
        // The place always comes first, followed by a colon and CR LF.
        QCOMPARE(t.text, QStringLiteral("PW : cmdAuswahl_Click :\r\n") + meldung);
        QCOMPARE(t.knopf, knopf);
    }
};

QTEST_GUILESS_MAIN(TestFehlertexte)
#include "tst_fehlertexte.moc"
