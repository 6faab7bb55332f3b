#pragma once

#include "platform/desktop/Sdl.h"

#include <string>

namespace platform {

class Mixer;

/// Plays a mixer on the default audio device, following it as it is unplugged and plugged in. Without one, it is
/// silent, says so once on standard error, and keeps looking for one.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void handle(const SDL_Event& event);
    /// Tries the default device again while there is none, at most once a second.
    void update();

private:
    void open();
    bool tryToOpen();
    void close();
    void goSilent(const std::string& why);

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    Uint64 nextTryAt_ = 0;
    bool toldOfSilence_ = false;
};

} // namespace platform
