/*
 * Keeps one observer for the whole program and passes each reported request straight to it; while
 * it is empty, reports are dropped.
 */
#include "platform/agent/agentrequests.h"

namespace platform {

namespace {
AgentRequestObserver& observer() {
    static AgentRequestObserver o;
    return o;
}
}  // namespace

AgentRequestObserver setAgentRequestObserver(AgentRequestObserver o) {
    AgentRequestObserver old = std::move(observer());
    observer() = std::move(o);
    return old;
}

void reportAgentRequest(const QString& request) {
    if (observer()) observer()(request);
}

}  // namespace platform
