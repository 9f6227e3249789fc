#pragma once

#include <QBuffer>
#include <QObject>

#include "platform/agent/speech.h"

class QAudioSink;

namespace platform {

// Plays spoken samples on the default sound output, without waiting. Without a sound output, or when the
// output cannot take the samples' format, it plays nothing and says so through play()'s result.
class SpeechPlayer : public QObject {
  public:
    explicit SpeechPlayer(QObject* parent = nullptr);
    ~SpeechPlayer() override;

    // Stops what is playing and starts the audio; false when nothing could be played.
    bool play(const SpeechAudio& audio);
    void stop();

  private:
    QAudioSink* m_sink = nullptr;
    QBuffer m_buffer;
};

}  // namespace platform
