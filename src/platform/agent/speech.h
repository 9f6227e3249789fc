#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>

// The character's voice: text to speech with libespeak-ng, into memory.
namespace platform {

// Speech as 16-bit signed mono samples in the machine's byte order.
struct SpeechAudio {
    int sampleRate = 0;
    QByteArray pcm;
    QString error;  // why nothing could be spoken; empty on success

    qint64 sampleCount() const { return pcm.size() / 2; }
    qint64 durationMs() const { return sampleRate > 0 ? sampleCount() * 1000 / sampleRate : 0; }
};

// The voice for a character's language id: Italian for 0x410, English for any other.
QString voiceForLanguage(int languageId);

// Speaks text in the voice of the language id into memory. Safe from any thread: one sentence is spoken at
// a time. Stops early, with what was spoken so far, once abort becomes true.
SpeechAudio synthesizeSpeech(const QString& text, int languageId, const std::atomic<bool>* abort = nullptr);

}  // namespace platform
