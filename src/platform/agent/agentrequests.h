#pragma once

#include <QString>
#include <functional>

// Every request made of the character control, as one line of text in the order the program made them:
// "Connected = true", "Characters.Load Genie, <file>: loaded", "Characters(Genie)", "Genie.Show",
// "Genie.LanguageID = 0x410", "Genie.Play Greet", "Genie.Balloon.Style = 0", "Genie.Speak \"text\"",
// "Genie.Hide". A request that fails says why after a colon. Tests watch the control through this.
namespace platform {

using AgentRequestObserver = std::function<void(const QString& request)>;

// Installs an observer (an empty one removes it); returns the one in force before.
AgentRequestObserver setAgentRequestObserver(AgentRequestObserver observer);

// Tells the observer about a request; used by the control.
void reportAgentRequest(const QString& request);

}  // namespace platform
