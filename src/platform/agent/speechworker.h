#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/agent/speech.h"

namespace platform {

// Speaks sentences into memory on a thread of its own, in the order they were asked for, so that the
// window never waits for the voice. Each result is handed to the done function in the thread of the
// receiver given at construction. Destroying the worker drops what is still queued and waits for the
// sentence in progress, which is cut short.
class SpeechWorker {
  public:
    using Done = std::function<void(quint64 job, const SpeechAudio& audio)>;
    SpeechWorker(QObject* receiver, Done done);
    ~SpeechWorker();
    SpeechWorker(const SpeechWorker&) = delete;
    SpeechWorker& operator=(const SpeechWorker&) = delete;

    // Queues a sentence; returns its job number for the done function.
    quint64 request(const QString& text, int languageId);

  private:
    struct Job {
        quint64 id;
        QString text;
        int languageId;
    };
    void run();

    QObject* m_receiver;
    Done m_done;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    quint64 m_nextId = 1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;  // started at the first request
};

}  // namespace platform
