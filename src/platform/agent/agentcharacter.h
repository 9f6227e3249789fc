#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <map>
#include <optional>

#include "platform/agent/characterfile.h"
#include "platform/agent/speech.h"
#include "platform/agent/speechplayer.h"
#include "platform/agent/speechworker.h"

namespace platform {

class CharacterWindow;
class AgentCharacter;

// The word balloon of a character. Style 0, the style the program uses, is the plain balloon that shows
// each sentence while the character speaks it; the character draws every style that way.
class AgentBalloon {
  public:
    int style() const { return m_style; }
    void setStyle(int style);

  private:
    friend class AgentCharacter;
    explicit AgentBalloon(const AgentCharacter& owner) : m_owner(owner) {}
    const AgentCharacter& m_owner;
    int m_style = 0;
};

// A loaded character. Show, Play, Speak and Hide queue a request and return at once; the character carries
// the requests out one after the other in the window's thread, driven by a timer, while the program goes
// on. Speech is spoken into memory on a thread of its own as soon as it is asked for, played on the
// default sound output when there is one, and shown in the balloon for as long as it lasts (for a time
// that follows the length of the text when there is no voice).
class AgentCharacter : public QObject {
  public:
    AgentCharacter(QString id, CharacterDefinition character);
    ~AgentCharacter() override;

    QString id() const { return m_id; }

    void Show();
    void Hide();
    // False, and nothing queued, when the character has no animation of that name.
    bool Play(const QString& animation);
    void Speak(const QString& text);

    // The language of the speech asked for from now on (a Windows language id, 0x410 Italian).
    int languageID() const { return m_languageId; }
    void setLanguageID(int languageId);

    AgentBalloon& Balloon() { return m_balloon; }

    // What is on screen, for the program's tests: whether the character is shown, the words in its
    // balloon (empty when it shows none), the animation being played, and whether every request is done.
    bool isVisible() const;
    QString balloonText() const;
    QString playing() const;
    bool isIdle() const { return !m_active && m_queue.empty(); }

  private:
    struct Request {
        enum class Kind { Show, Hide, Play, Speak } kind;
        const CharacterAnimation* animation = nullptr;
        QString text;
        quint64 speechJob = 0;  // 0: nothing to speak aloud
    };
    static constexpr int kFinished = -1;
    static constexpr int kWaitForVoice = -2;

    void enqueue(Request request);
    // Runs requests until one has to wait: for its next frame, the end of its speech or its voice.
    void step();
    // Carries the active request on; returns how long to wait, kFinished or kWaitForVoice.
    int runActive();
    int startSpeaking(const SpeechAudio& audio);
    void endSpeaking();
    void speechReady(quint64 job, const SpeechAudio& audio);
    CharacterWindow* window();

    QString m_id;
    CharacterDefinition m_character;
    AgentBalloon m_balloon;
    int m_languageId = 0x409;
    std::deque<Request> m_queue;
    std::optional<Request> m_active;
    int m_frame = -1;  // progress of the active request
    QTimer m_step;
    QTimer m_mouth;
    bool m_mouthOpen = false;
    CharacterWindow* m_window = nullptr;
    std::map<quint64, SpeechAudio> m_spoken;  // voice ready for speech requests still queued
    SpeechPlayer m_player;
    SpeechWorker m_voice{this, [this](quint64 job, const SpeechAudio& audio) { speechReady(job, audio); }};
};

}  // namespace platform
