// Module: the sound player on Qt Multimedia.
#include "platform/zusatzmodule.h"
#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

class Klangspieler : public QObject, public MODUL::Klangspieler {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PW_KLANGSPIELER_IID)
    Q_INTERFACES(MODUL::Klangspieler)
public:
    // Without an output a sound effect reports "playing" for ever; the caller asks first.
    bool ausgabeVorhanden() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void spielen(const QString& datei, int hoechstensMs) override
    {
        QPointer<QSoundEffect>& slot = m_geladen[datei];
        if (!slot) {
            slot = new QSoundEffect(QCoreApplication::instance());
            slot->setSource(QUrl::fromLocalFile(datei));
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
        grenze.start(hoechstensMs);
        warten.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    // Loaded sounds stay loaded, so a sound that is still playing when the wait ends plays on.
    QHash<QString, QPointer<QSoundEffect>> m_geladen;
};

#include "klangspieler.moc"
