/*
 * Loads characters under ids, hands them out again, and reports loads, lookups and connection
 * changes as text. A load passes the id check, the path mapping and the parser before a new
 * character joins the list, which owns it through a unique_ptr, so its address stays the same as
 * the list grows. Each control also enters itself in a shared list, through which a routine run at
 * application shutdown destroys the characters of the controls still alive.
 */
#include "platform/agent/agentcontrol.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/agent/agentrequests.h"
#include "platform/agent/characterfile.h"

namespace platform {

namespace {

// The live controls, so that their characters' windows and sound go before the application object does,
// even when a control outlives it.
std::vector<AgentControl*>& liveControls() {
    static auto* controls = new std::vector<AgentControl*>;  // outlives every control
    return *controls;
}

QString resultText(AgentLoadResult result) {
    switch (result) {
        case AgentLoadResult::Loaded:
            return QStringLiteral("loaded");
        case AgentLoadResult::FileNotFound:
            return QStringLiteral("file not found");
        case AgentLoadResult::NotACharacterFile:
            return QStringLiteral("not a character file");
        case AgentLoadResult::IdInUse:
            return QStringLiteral("id in use");
    }
    return QString();
}

}  // namespace

AgentCharacter* AgentCharacters::find(const QString& characterId) const {
    for (const auto& c : m_characters)
        if (c->id().compare(characterId, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

AgentLoadResult AgentCharacters::Load(const QString& characterId, const QString& file) {
    *m_connected = true;
    AgentLoadResult result = AgentLoadResult::Loaded;
    const QString path = characterFilePath(file);
    // The id is checked before the file: with "Genie" loaded, loading "genie" gives IdInUse even
    // when the file does not exist.
    if (find(characterId)) {
        result = AgentLoadResult::IdInUse;
    } else if (path.isEmpty() || !QFileInfo(path).isFile()) {
        result = AgentLoadResult::FileNotFound;
    } else if (CharacterFileResult read = readCharacterFile(path); !read.character) {
        result = AgentLoadResult::NotACharacterFile;
    } else {
        m_characters.push_back(std::make_unique<AgentCharacter>(characterId, std::move(*read.character)));
    }
    reportAgentRequest(
        QStringLiteral("Characters.Load %1, %2: %3").arg(characterId, file, resultText(result)));
    return result;
}

AgentCharacter* AgentCharacters::Item(const QString& characterId) const {
    AgentCharacter* c = find(characterId);
    reportAgentRequest(QStringLiteral("Characters(%1)").arg(characterId) +
                       (c ? QString() : QStringLiteral(": not loaded")));
    return c;
}

AgentControl::AgentControl() {
    // Load sets the control's flag through this pointer, so it must be in place before the first
    // Load. The control cannot be copied, which keeps the pointer valid.
    m_characters.m_connected = &m_connected;
    liveControls().push_back(this);
    // Runs as the application object goes, while widgets may still be deleted.
    static const bool registered = (qAddPostRoutine(&AgentControl::releaseAll), true);
    (void)registered;
}

AgentControl::~AgentControl() {
    std::erase(liveControls(), this);
}

void AgentControl::setConnected(bool connected) {
    m_connected = connected;
    reportAgentRequest(QStringLiteral("Connected = ") +
                       (connected ? QStringLiteral("true") : QStringLiteral("false")));
}

void AgentControl::releaseAll() {
    // Only the characters go here; each control stays listed until its own destructor removes it.
    for (AgentControl* control : liveControls()) control->m_characters.m_characters.clear();
}

}  // namespace platform
