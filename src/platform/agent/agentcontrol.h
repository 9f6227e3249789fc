#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/agent/agentcharacter.h"

// The assistant character control: it holds the loaded characters, each under the id it was loaded with.
// Our characters run inside the program, so the control needs no outside service; its Connected property
// is kept for the program that sets it, and loading a character connects as well.
namespace platform {

enum class AgentLoadResult { Loaded, FileNotFound, NotACharacterFile, IdInUse };

class AgentCharacters {
  public:
    // Loads a character file (a Windows path, see characterFilePath) under an id. The id stays taken
    // until the program ends.
    AgentLoadResult Load(const QString& characterId, const QString& file);
    // The character loaded under the id, without regard to letter case; nullptr when there is none.
    AgentCharacter* Item(const QString& characterId) const;

  private:
    friend class AgentControl;
    AgentCharacter* find(const QString& characterId) const;
    std::vector<std::unique_ptr<AgentCharacter>> m_characters;
    bool* m_connected = nullptr;
};

class AgentControl {
  public:
    AgentControl();
    ~AgentControl();
    AgentControl(const AgentControl&) = delete;
    AgentControl& operator=(const AgentControl&) = delete;

    bool connected() const { return m_connected; }
    void setConnected(bool connected);

    AgentCharacters& Characters() { return m_characters; }

  private:
    static void releaseAll();
    bool m_connected = false;
    AgentCharacters m_characters;
};

}  // namespace platform
