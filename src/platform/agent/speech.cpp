/*
 * Turns text into 16-bit samples in memory with eSpeak NG. synthesizeSpeech takes the engine lock,
 * starts the engine on first use, picks the voice and passes eSpeak a Collector, which comes back
 * as user data in the callback so that collect can append to the result. The lock is held until
 * synthesis returns, so a second caller waits for the first one's whole text. Failures are
 * returned as text in SpeechAudio::error.
 */
#include "platform/agent/speech.h"

#include <espeak-ng/espeak_ng.h>

#include <mutex>

namespace platform {

namespace {

// eSpeak keeps its state in globals: every call goes through this lock.
std::mutex& engineLock() {
    static std::mutex lock;
    return lock;
}

struct Engine {
    bool ready = false;
    int sampleRate = 0;
    QString error;
};

QString statusText(espeak_ng_STATUS status) {
    char buffer[512] = {};
    espeak_ng_GetStatusCodeMessage(status, buffer, sizeof buffer);
    return QString::fromLocal8Bit(buffer);
}

// Starts the engine once, writing samples to our callback rather than to a sound device. The data path
// comes from ESPEAK_DATA_PATH or the library's built-in one. Called with the lock held.
const Engine& engine() {
    // The initializer runs once per process and a failed start is kept too, so later calls get the
    // same error without another attempt.
    static Engine e = [] {
        Engine result;
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        // Released before the status is tested, so that both outcomes free it; the message needs
        // only the status.
        espeak_ng_ClearErrorContext(&context);
        if (status != ENS_OK) {
            result.error = QStringLiteral("voice data not found: ") + statusText(status);
            return result;
        }
        status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK) {
            result.error = QStringLiteral("speech output unavailable: ") + statusText(status);
            return result;
        }
        result.sampleRate = espeak_ng_GetSampleRate();
        result.ready = true;
        return result;
    }();
    return e;
}

struct Collector {
    QByteArray* pcm;
    const std::atomic<bool>* abort;
};

// The return value steers eSpeak: 0 lets synthesis go on, 1 ends it.
int collect(short* samples, int count, espeak_EVENT* events) {
    auto* c = static_cast<Collector*>(events ? events->user_data : nullptr);
    if (!c) return 0;
    // count is in samples, not bytes: 1000 samples append 2000 bytes.
    if (samples && count > 0)
        c->pcm->append(reinterpret_cast<const char*>(samples), qsizetype(count) * qsizetype(sizeof(short)));
    return c->abort && c->abort->load() ? 1 : 0;
}

}  // namespace

QString voiceForLanguage(int languageId) {
    return languageId == 0x410 ? QStringLiteral("it") : QStringLiteral("en");
}

SpeechAudio synthesizeSpeech(const QString& text, int languageId, const std::atomic<bool>* abort) {
    std::lock_guard guard(engineLock());
    SpeechAudio audio;
    const Engine& e = engine();
    if (!e.ready) {
        audio.error = e.error;
        return audio;
    }
    const QByteArray voice = voiceForLanguage(languageId).toLatin1();
    espeak_ng_STATUS status = espeak_ng_SetVoiceByName(voice.constData());
    if (status != ENS_OK) {
        audio.error =
            QStringLiteral("no voice \"%1\": %2").arg(QString::fromLatin1(voice), statusText(status));
        return audio;
    }
    audio.sampleRate = e.sampleRate;
    Collector collector{&audio.pcm, abort};
    espeak_SetSynthCallback(collect);
    const QByteArray utf8 = text.toUtf8();
    // The size includes the terminating zero that QByteArray keeps behind its data.
    status = espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                  espeakCHARS_UTF8, nullptr, &collector);
    // When samples were collected before the error, they are returned and error stays empty.
    if (status != ENS_OK && audio.pcm.isEmpty()) audio.error = statusText(status);
    return audio;
}

}  // namespace platform
