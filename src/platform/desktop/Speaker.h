#pragma once

#include "platform/desktop/Sdl.h"

namespace platform {

class Mixer;

/// Plays a mixer on the default audio device, following it as it is unplugged and plugged in. Without one, it is
/// silent.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void handle(const SDL_Event& event);

private:
    void open();
    void close();

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace platform
