#pragma once

#include <QString>
#include <functional>

// Playing a WAV file on the sound device. The sound plays on its own while the program goes on; nothing
// waits for it. A new sound stops the one still playing.
namespace platform {

enum SoundFlags : int {
    SND_ASYNC = 1,  // start playing and return at once
};

// Starts playing the WAV file at a path written as the windows write it. Only asynchronous play exists:
// the call always returns at once. When the file cannot be played the beep sounds instead, as the
// platform's default sound does. With no sound device nothing plays and nothing fails.
void sndPlaySound(const QString& windowsPath, int flags);

// Tests see each request (the path as passed, and the flags) in place of playing it; an empty hook brings
// the real sound back. Returns the hook in force before.
using SoundHook = std::function<void(const QString& windowsPath, int flags)>;
SoundHook setSoundHook(SoundHook hook);

}  // namespace platform
