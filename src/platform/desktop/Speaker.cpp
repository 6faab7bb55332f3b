#include "platform/desktop/Speaker.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Trace.h"

#include <utility>

namespace platform {
namespace {

/// 46 ms: a tap is still answered at once, a busy machine keeps up, and when all is quiet the sound thread, which
/// wakes once a buffer however little it mixes, costs half what it would at 23 ms.
constexpr Uint16 framesPerBuffer = 2048;

/// A sound server that restarts, as after a suspend or an update, or that starts after the app, tells the app nothing:
/// the default device is simply tried again this often, in milliseconds. A try that fails takes some 40 µs.
constexpr Uint64 triesApart = 1000;

void fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->pull({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

} // namespace

Speaker::Speaker(Mixer& mixer) : mixer_(mixer) {
    open();
}

Speaker::~Speaker() {
    close();
}

void Speaker::handle(const SDL_Event& event) {
    if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture && event.adevice.which == device_) {
        close();
        open();
    } else if (event.type == SDL_AUDIODEVICEADDED && !event.adevice.iscapture && device_ == 0) {
        open();
    }
}

void Speaker::update() {
    if (device_ != 0 || SDL_GetTicks64() < nextTryAt_) return;
    if (tryToOpen()) trace("Sound again");
}

void Speaker::open() {
    if (!tryToOpen()) goSilent(SDL_GetError());
}

bool Speaker::tryToOpen() {
    const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = framesPerBuffer,
                               .callback = fill,
                               .userdata = &mixer_};
    mixer_.rejoin();
    {
        const Hush hush;
        // Where no sound system would start with the display, trying it again is what tells why.
        if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    }
    if (device_ == 0) {
        nextTryAt_ = SDL_GetTicks64() + triesApart;
        return false;
    }
    SDL_PauseAudioDevice(device_, SDL_FALSE);
    return true;
}

void Speaker::goSilent(const std::string& why) {
    // The app is played by ear, so a grown-up is told, once, why it says nothing.
    if (std::exchange(toldOfSilence_, true)) return trace("No sound: " + why);
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    const std::string asked = driver ? std::string(" with SDL_AUDIODRIVER=") + driver : "";
    tell("There is no sound, as no sound device could be opened" + asked + " (" + why + "). Play goes on in silence.");
}

void Speaker::close() {
    if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
}

} // namespace platform
