#include "platform/klang.h"
#include "core/klangliste.h"
#include "core/pfade.h"
#include "core/zustand.h"
#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QApplication>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace KLANG {

namespace {
bool g_test = false;
QStringList g_aufrufe;
QStringList g_gespielt;

// Loaded sounds stay loaded, so a sound that is still playing when the wait ends plays on.
QHash<QString, QPointer<QSoundEffect>>& geladen()
{
    static QHash<QString, QPointer<QSoundEffect>> h;
    return h;
}

void piep(int mal)
{
    for (int i = 0; i < mal; ++i) QApplication::beep();
}

void abspielen(const QString& pfad)
{
    if (QMediaDevices::defaultAudioOutput().isNull()) return;   // no output: nothing to wait for

    QPointer<QSoundEffect>& slot = geladen()[pfad];
    if (!slot) {
        slot = new QSoundEffect(QCoreApplication::instance());
        slot->setSource(QUrl::fromLocalFile(pfad));
    }
    const QPointer<QSoundEffect> e = slot;
    if (e->status() == QSoundEffect::Error) return;

    QEventLoop warten;
    QTimer grenze;
    grenze.setSingleShot(true);
    QObject::connect(&grenze, &QTimer::timeout, &warten, &QEventLoop::quit);
    QObject::connect(e, &QSoundEffect::playingChanged, &warten, [&warten, e] {
        if (!e || !e->isPlaying()) warten.quit();
    });
    QObject::connect(e, &QSoundEffect::statusChanged, &warten, [&warten, e] {
        if (!e || e->status() == QSoundEffect::Error) warten.quit();
    });
    e->play();
    grenze.start(WartezeitMs(DATEI::WavDauerMs(pfad)));
    // The windows do not answer the user while the sound plays.
    warten.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

void testbetrieb(bool an) { g_test = an; }
const QStringList& aufrufe() { return g_aufrufe; }
const QStringList& gespielt() { return g_gespielt; }
void leeren()
{
    g_aufrufe.clear();
    g_gespielt.clear();
}

int WartezeitMs(int dauerMs)
{
    // An unreadable length gets the longest time one of our sounds plays.
    const int dauer = dauerMs < 0 ? 1500 : qMin(dauerMs, 5000);
    return dauer + 250;
}

} // namespace KLANG

namespace DATEI {

void Klang(const QString& Name)
{
    using namespace KLANG;
    if (g_test) g_aufrufe.append(Name);
    const QString datei = Klangdatei(Name);
    if (datei.isEmpty()) return;
    if (g_test) {
        g_gespielt.append(datei);
        return;
    }
    if (!qGuiApp) return;
    if (PW::datei().Klangmodus == 1) {
        piep(4);
        return;
    }
    const QString pfad = PW::Pfad(QStringLiteral("\\SOUND\\") + datei);
    if (!QFileInfo(pfad).isFile()) {
        piep(1);
        return;
    }
    abspielen(pfad);
}

} // namespace DATEI
