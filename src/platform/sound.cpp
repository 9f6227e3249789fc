#include "platform/sound.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/paths.h"
#include "platform/system.h"

namespace platform {

namespace {

SoundHook& soundHook() {
    static SoundHook hook;
    return hook;
}

// The sound now playing. The effect object must outlive its playback, so it belongs to the application
// and deletes itself when it has finished or failed.
QPointer<QSoundEffect>& currentSound() {
    static QPointer<QSoundEffect> sound;
    return sound;
}

}  // namespace

void sndPlaySound(const QString& windowsPath, int flags) {
    if (soundHook()) {
        soundHook()(windowsPath, flags);
        return;
    }
    if (currentSound()) {
        currentSound()->stop();
        currentSound()->deleteLater();
    }
    // Without an output device there is nothing to play on, not even the default sound; a sound effect
    // would stay "playing" for ever then.
    if (QMediaDevices::defaultAudioOutput().isNull()) return;

    auto* effect = new QSoundEffect(QCoreApplication::instance());
    currentSound() = effect;
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() != QSoundEffect::Error) return;
        effect->deleteLater();
        Beep();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying()) effect->deleteLater();
    });
    effect->setSource(QUrl::fromLocalFile(resolvePath(windowsPath)));
    effect->play();
}

SoundHook setSoundHook(SoundHook hook) {
    SoundHook old = std::move(soundHook());
    soundHook() = std::move(hook);
    return old;
}

}  // namespace platform
