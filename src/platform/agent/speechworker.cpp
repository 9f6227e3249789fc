/*
 * Runs speech synthesis on one background thread fed by a queue. request() adds a job under m_lock
 * and wakes run(), which takes the oldest job, synthesizes it with the lock released and posts the
 * result to the receiver's event loop. Setting m_stop ends the wait and cuts synthesis short.
 */
#include "platform/agent/speechworker.h"

namespace platform {

SpeechWorker::SpeechWorker(QObject* receiver, Done done) : m_receiver(receiver), m_done(std::move(done)) {}

SpeechWorker::~SpeechWorker() {
    {
        std::lock_guard guard(m_lock);
        // Set under the lock, so that run() cannot miss the wake-up between testing its condition
        // and going to sleep.
        m_stop = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

quint64 SpeechWorker::request(const QString& text, int languageId) {
    std::lock_guard guard(m_lock);
    const quint64 id = m_nextId++;
    m_jobs.push_back({id, text, languageId});
    if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
    return id;
}

void SpeechWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock guard(m_lock);
            m_wake.wait(guard, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        SpeechAudio audio = synthesizeSpeech(job.text, job.languageId, &m_stop);
        if (m_stop) return;
        // The receiver outlives the worker, which it owns, so it is alive when the result is posted.
        QMetaObject::invokeMethod(
            m_receiver, [done = m_done, id = job.id, audio = std::move(audio)] { done(id, audio); },
            Qt::QueuedConnection);
    }
}

}  // namespace platform
