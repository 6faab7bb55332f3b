#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns something that SDL made and `release` frees.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, Releaser<release>>;

/// SDL, running. Only the display is a must: throws when there is none.
class Sdl {
public:
    Sdl();
    ~Sdl();
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
};

/// Starts SDL's sound once, from whichever thread first needs it, as starting waits on the sound server, which may
/// hang. False, with SDL's error, where no sound system will start; it is tried again at the next call.
bool startSound();

/// How many threads a speaker that has gone left stuck in a sound server that hangs. SDL's sound is not shut down while
/// any is, as that would wait for them too.
std::atomic<int>& hungSoundThreads();

/// While one lives, on the app's thread, an X request about a window that has gone is forgiven, not taken for a fault:
/// for asking after a window that another program owns and may have closed, where the caller looks at the answer.
class ForgiveGoneWindows {
public:
    ForgiveGoneWindows();
    ~ForgiveGoneWindows();
    ForgiveGoneWindows(const ForgiveGoneWindows&) = delete;
    ForgiveGoneWindows& operator=(const ForgiveGoneWindows&) = delete;
};

/// Shuts standard error while it lives: the display and sound libraries print a page for each device they try in vain.
/// What the app itself tells meanwhile, on any thread, still gets through. Hushes on several threads may overlap in any
/// order: standard error comes back when the last of them goes.
class Hush {
public:
    Hush();
    ~Hush();
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
};

} // namespace platform
