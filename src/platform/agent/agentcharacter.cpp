/*
 * Runs a character's requests one at a time from a queue: showing, hiding, playing frames, and
 * speaking with balloon and voice. The public calls log and enqueue; the m_step timer then drives
 * step(), which takes the front request and has runActive() do its next piece and say how long to
 * wait. Audio may arrive before or after its request's turn, so speechReady() either stores it in
 * m_spoken or starts the timer itself. Between events, an active request with m_step idle is a
 * speech waiting for its voice.
 */
#include "platform/agent/agentcharacter.h"

#include <QCoreApplication>

#include "platform/agent/agentrequests.h"
#include "platform/agent/characterwindow.h"

namespace platform {

namespace {

constexpr int kMouthMs = 130;  // the mouth opens and closes at this pace while the character speaks
// Added to the length of the audio, so the balloon stays up a little longer than the sound.
constexpr int kVoiceTailMs = 150;

// How long a text stays in the balloon when there is no voice to time it: a calm reading pace.
int readingTimeMs(const QString& text) {
    // A text of 20 characters stays 600 + 1200 = 1800 ms. The cap on the length keeps the product
    // within an int.
    return 600 + 60 * int(qMin<qsizetype>(text.size(), 100000));
}

}  // namespace

void AgentBalloon::setStyle(int style) {
    m_style = style;
    reportAgentRequest(m_owner.id() + QStringLiteral(".Balloon.Style = %1").arg(style));
}

AgentCharacter::AgentCharacter(QString id, CharacterDefinition character)
    : m_id(std::move(id)), m_character(std::move(character)), m_balloon(*this) {
    // Every wait has its own length, so the timer fires once and is started again with the next
    // one.
    m_step.setSingleShot(true);
    connect(&m_step, &QTimer::timeout, this, &AgentCharacter::step);
    m_mouth.setInterval(kMouthMs);
    connect(&m_mouth, &QTimer::timeout, this, [this] {
        m_mouthOpen = !m_mouthOpen;
        if (m_window) m_window->setMouthOpen(m_mouthOpen);
    });
}

AgentCharacter::~AgentCharacter() {
    // Widgets may only be deleted while the application object exists.
    if (m_window && QCoreApplication::instance()) delete m_window;
}

void AgentCharacter::Show() {
    reportAgentRequest(m_id + QStringLiteral(".Show"));
    enqueue({Request::Kind::Show, nullptr, QString(), 0});
}

void AgentCharacter::Hide() {
    reportAgentRequest(m_id + QStringLiteral(".Hide"));
    enqueue({Request::Kind::Hide, nullptr, QString(), 0});
}

bool AgentCharacter::Play(const QString& animation) {
    const CharacterAnimation* a = m_character.animation(animation);
    reportAgentRequest(m_id + QStringLiteral(".Play ") + animation +
                       (a ? QString() : QStringLiteral(": unknown animation")));
    if (!a) return false;
    // The request holds only a pointer to the animation, which must stay valid until the request
    // has run.
    enqueue({Request::Kind::Play, a, QString(), 0});
    return true;
}

void AgentCharacter::Speak(const QString& text) {
    reportAgentRequest(m_id + QStringLiteral(".Speak \"") + text + QLatin1Char('"'));
    // The voice is requested now, not when the request's turn comes, so it can be ready by then; a
    // later setLanguageID does not affect it. Job 0 marks a blank text, which has no voice to wait
    // for.
    const quint64 job = text.trimmed().isEmpty() ? 0 : m_voice.request(text, m_languageId);
    enqueue({Request::Kind::Speak, nullptr, text, job});
}

void AgentCharacter::setLanguageID(int languageId) {
    m_languageId = languageId;
    reportAgentRequest(m_id + QStringLiteral(".LanguageID = 0x%1").arg(languageId, 0, 16));
}

bool AgentCharacter::isVisible() const {
    return m_window && m_window->isVisible();
}

QString AgentCharacter::balloonText() const {
    return m_window ? m_window->balloonText() : QString();
}

QString AgentCharacter::playing() const {
    return m_active && m_active->kind == Request::Kind::Play ? m_active->animation->name : QString();
}

void AgentCharacter::enqueue(Request request) {
    m_queue.push_back(std::move(request));
    // Requests start from the event loop, never inside the call that made them.
    if (!m_active && !m_step.isActive()) m_step.start(0);
}

void AgentCharacter::step() {
    for (;;) {
        if (!m_active) {
            if (m_queue.empty()) return;
            m_active = std::move(m_queue.front());
            m_queue.pop_front();
            // -1 means not yet begun: Play advances to frame 0 before using it, and Speak tells
            // its first run from its second by the sign.
            m_frame = -1;
        }
        const int wait = runActive();
        // The timer stays idle and the request active until speechReady() brings the audio.
        if (wait == kWaitForVoice) return;
        if (wait >= 0) {
            m_step.start(wait);
            return;
        }
        // A finished request makes room at once, so the next one starts in this same pass without
        // another timer event.
        m_active.reset();
    }
}

int AgentCharacter::runActive() {
    Request& r = *m_active;
    switch (r.kind) {
        case Request::Kind::Show:
            window()->placeBesideActiveWindow();
            window()->show();
            return kFinished;
        case Request::Kind::Hide:
            if (m_window) {
                m_window->setBalloonText(QString());
                m_window->hide();
            }
            return kFinished;
        case Request::Kind::Play:
            // With frames of 100 and 200 ms, successive runs return 100, 200 and then kFinished.
            // An animation without frames finishes on its first run.
            if (++m_frame >= r.animation->frames.size()) return kFinished;
            window()->setPose(r.animation->frames.at(m_frame).pose);
            return r.animation->frames.at(m_frame).durationMs;
        case Request::Kind::Speak:
            if (m_frame >= 0) {  // its time is up
                endSpeaking();
                return kFinished;
            }
            m_frame = 0;
            window()->setBalloonText(r.text);
            m_mouth.start();
            if (r.speechJob == 0) return readingTimeMs(r.text);
            // The audio arrived while earlier requests were still running. Its entry is erased
            // once playback has started, as a job is spoken only once.
            if (const auto it = m_spoken.find(r.speechJob); it != m_spoken.end()) {
                const int wait = startSpeaking(it->second);
                m_spoken.erase(it);
                return wait;
            }
            return kWaitForVoice;
    }
    return kFinished;
}

// Needs the Speak request to be active: empty audio falls back on the reading time of that
// request's text.
int AgentCharacter::startSpeaking(const SpeechAudio& audio) {
    if (audio.pcm.isEmpty()) return readingTimeMs(m_active->text);
    m_player.play(audio);
    return int(audio.durationMs()) + kVoiceTailMs;
}

void AgentCharacter::endSpeaking() {
    m_mouth.stop();
    // Cleared along with the timer, so the first tick of the next speech opens the mouth.
    m_mouthOpen = false;
    m_player.stop();
    if (m_window) {
        m_window->setMouthOpen(false);
        m_window->setBalloonText(QString());
    }
}

void AgentCharacter::speechReady(quint64 job, const SpeechAudio& audio) {
    // A running m_step means this speech is already being timed, so only an idle one counts as
    // waiting.
    const bool waiting = m_active && m_active->kind == Request::Kind::Speak && m_active->speechJob == job &&
                         !m_step.isActive();
    if (!waiting) {
        m_spoken.emplace(job, audio);
        return;
    }
    m_step.start(startSpeaking(audio));
}

// Creates the window at first need. Code that only hides or queries tests m_window instead, so
// that it does not create one.
CharacterWindow* AgentCharacter::window() {
    if (!m_window) {
        m_window = new CharacterWindow(m_character);
        m_window->setObjectName(m_id);
    }
    return m_window;
}

}  // namespace platform
