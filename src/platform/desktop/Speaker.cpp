#include "platform/desktop/Speaker.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Trace.h"

#include <cstring>
#include <utility>

namespace platform {
namespace {

/// 46 ms: a tap is still answered at once, a busy machine keeps up, and the sound thread, which wakes once a buffer
/// however little it mixes, costs half what it would at 23 ms.
constexpr Uint16 framesPerBuffer = 2048;

/// A sound server that restarts, as after a suspend or an update, tells the app nothing when it is back: the default
/// device is simply tried again this often, in milliseconds. A try that fails takes some 40 µs. (One that starts only
/// after the app is not found so: SDL has taken another backend by then.)
constexpr Uint64 triesApart = 1000;
/// After this long with nothing to hear, in milliseconds, the device is let go. Opening it again takes a millisecond or
/// so, and the sound that asks for it starts from its beginning, after the first buffer's silence.
constexpr Uint64 quietBeforeResting = 5000;

} // namespace

void Speaker::fill(void* speaker, Uint8* buffer, int bytes) {
    auto& self = *static_cast<Speaker*>(speaker);
    // A stream just opened can lose its first milliseconds at the sound server, and a sound card its first tens
    // while it wakes, so its first buffer is silence and the sound that opened it starts in the second, still sooner
    // than through a device kept open, which has a buffer queued ahead.
    if (self.leadIn_.exchange(false)) return static_cast<void>(std::memset(buffer, 0, static_cast<std::size_t>(bytes)));
    self.mixer_.pull({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

Speaker::Speaker(Mixer& mixer) : mixer_(mixer) {
    startOpening();
}

Speaker::~Speaker() {
    SDL_WaitThread(work_, nullptr);
    if (std::exchange(opening_, false)) device_ = opened_;
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::handle(const SDL_Event& event) {
    // An opening that has just ended is taken in first, so that the removal of the device it opened is not missed.
    const bool idle = !busy();
    if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture && event.adevice.which == device_ && idle) {
        lost_ = true;
        nextTryAt_ = 0;
        startClosing();
    } else if (event.type == SDL_AUDIODEVICEADDED && !event.adevice.iscapture && device_ == 0 && !resting_) {
        nextTryAt_ = 0;
    }
}

void Speaker::update() {
    if (busy()) return;
    const Uint64 now = SDL_GetTicks64();
    const bool audible = mixer_.audible();
    if (device_ != 0) {
        if (audible) quietSince_ = now;
        if (now - quietSince_ < quietBeforeResting) return;
        trace("Sound rests");
        resting_ = true;
        startClosing();
    } else if (audible && (resting_ || now >= nextTryAt_)) {
        startOpening();
    }
}

void Speaker::startOpening() {
    // Nothing pulls while there is no device.
    mixer_.rejoin();
    bool started = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (!started) {
        // Where no sound system would start with the display, trying it again is what tells why.
        const Hush hush;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    opened_ = 0;
    if (!started) {
        whyNot_ = SDL_GetError();
        return takeInOpening();
    }
    opening_ = true;
    leadIn_ = true;
    startWork([this] {
        const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = framesPerBuffer,
                                   .callback = fill,
                                   .userdata = this};
        {
            const Hush hush;
            opened_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
        }
        if (opened_ != 0)
            SDL_PauseAudioDevice(opened_, SDL_FALSE);
        else
            whyNot_ = SDL_GetError();
    });
}

void Speaker::startClosing() {
    // SDL first lets the device play out two buffers.
    startWork([device = std::exchange(device_, 0)] { SDL_CloseAudioDevice(device); });
}

void Speaker::startWork(std::function<void()> task) {
    task_ = std::move(task);
    workDone_ = false;
    const auto run = [](void* speaker) {
        auto& self = *static_cast<Speaker*>(speaker);
        self.task_();
        self.workDone_ = true;
        return 0;
    };
    work_ = SDL_CreateThread(run, "GlimmetSound", this);
    if (work_ == nullptr) run(this);
}

bool Speaker::busy() {
    if (!workDone_) return true;
    SDL_WaitThread(std::exchange(work_, nullptr), nullptr);
    if (std::exchange(opening_, false)) takeInOpening();
    return false;
}

void Speaker::takeInOpening() {
    resting_ = false;
    if (opened_ == 0) {
        nextTryAt_ = SDL_GetTicks64() + triesApart;
        lost_ = true;
        return goSilent(whyNot_);
    }
    device_ = opened_;
    quietSince_ = SDL_GetTicks64();
    if (std::exchange(lost_, false) && toldOfSilence_) trace("Sound again");
}

void Speaker::goSilent(const std::string& why) {
    // The app is played by ear, so a grown-up is told, once, why it says nothing.
    if (std::exchange(toldOfSilence_, true)) return;
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    const std::string asked = driver ? std::string(" with SDL_AUDIODRIVER=") + driver : "";
    tell("There is no sound, as no sound device could be opened" + asked + " (" + why + "). Play goes on in silence.");
}

} // namespace platform
