#pragma once
// Small file helpers that several tests share.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace TESTHILFEN {

// The bytes of a fixture file in tests/fixtures; a missing fixture ends the test run.
inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(PW_FIXTURES "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) qFatal("fixture %s missing", name);
    return f.readAll();
}

// Writes bytes to a file (the calling test fails when it cannot).
inline void schreibe(const QString& pfad, const QByteArray& b)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// The bytes of a file, empty when it cannot be read.
inline QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace TESTHILFEN
