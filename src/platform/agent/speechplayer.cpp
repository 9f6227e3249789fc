/*
 * Plays a SpeechAudio through a QAudioSink that pulls its samples from m_buffer. The sink goes on
 * reading after play() has returned, so sink and buffer are members. Each play() begins with
 * stop(), so one sound at most is playing.
 */
#include "platform/agent/speechplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace platform {

SpeechPlayer::SpeechPlayer(QObject* parent) : QObject(parent) {}

SpeechPlayer::~SpeechPlayer() {
    stop();
}

bool SpeechPlayer::play(const SpeechAudio& audio) {
    stop();
    if (audio.pcm.isEmpty() || audio.sampleRate <= 0) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(audio.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    m_buffer.setData(audio.pcm);
    if (!m_buffer.open(QIODevice::ReadOnly)) return false;
    m_sink = new QAudioSink(device, format, this);
    m_sink->start(&m_buffer);
    return m_sink->error() == QAudio::NoError;
}

void SpeechPlayer::stop() {
    if (m_sink) {
        // The sink goes before the buffer it reads; QBuffer::setData() in the next play() needs
        // the buffer closed.
        m_sink->stop();
        delete m_sink;
        m_sink = nullptr;
    }
    if (m_buffer.isOpen()) m_buffer.close();
}

}  // namespace platform
