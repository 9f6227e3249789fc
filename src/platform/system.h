#pragma once

#include <functional>

// Ending the program at once, the beep and letting pending events run. Each goes through a hook that tests
// can replace to observe it.
namespace platform {

// Ends the program at once: no window's closing steps run. Callers return straight after.
void EndProgram();
void Beep();
void DoEvents();

struct SystemHooks {
    std::function<void()> endProgram;
    std::function<void()> beep;
    std::function<void()> doEvents;
};
// Installs hooks; an empty member keeps the real behaviour. Returns the hooks in force before.
SystemHooks setSystemHooks(SystemHooks hooks);

}  // namespace platform
