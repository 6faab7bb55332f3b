#include "platform/desktop/Speaker.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Trace.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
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
/// so, and the sound that asks for it starts from its beginning, after the lead-in's silence.
constexpr Uint64 quietBeforeResting = 5000;

/// A stream just opened loses up to 10 ms at a sound server, and a sound card may lose more as it wakes, so a device
/// just opened plays this many frames of silence, 23 ms, before the sound that opened it, in its first buffer.
constexpr std::size_t leadInFrames = 1024;

/// How long a speaker that goes waits for its device to open or close before it leaves it to the sound server, in
/// milliseconds. Closing takes a tenth of a second, as SDL plays out what it has queued.
constexpr Uint64 longestWaitToLeave = 1500;

/// A sound server that has not opened the device, nor taken its next buffer, for this long while there is something
/// to hear is taken to hang, as a stuck headset can leave it, and a grown-up is told, in milliseconds.
constexpr Uint64 hungAfter = 3000;

} // namespace

struct Speaker::Line {
    explicit Line(Mixer& mixer) : mixer(&mixer) {}

    /// The mixer to pull from: none once the speaker has gone.
    std::atomic<Mixer*> mixer;
    /// How many pulls are under way.
    std::atomic<int> pulling = 0;
    /// Whether the device's first buffer is still to come.
    std::atomic<bool> leadIn = false;
    /// When the device last took a buffer, in SDL's ticks.
    std::atomic<Uint64> pulledAt = 0;
    std::function<void()> task;
    std::atomic<bool> done = true;
    /// What an opening came to, read once it is done.
    SDL_AudioDeviceID opened = 0;
    std::string whyNot;
    /// Whether the speaker has gone and left the task to finish on its own; both with `done`, under the lock.
    bool leftBehind = false;
    SDL_mutex* lock = SDL_CreateMutex();

    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { SDL_DestroyMutex(lock); }
};

void Speaker::fill(void* line, Uint8* buffer, int bytes) {
    auto& shared = *static_cast<Line*>(line);
    ++shared.pulling;
    shared.pulledAt = SDL_GetTicks64();
    Mixer* const mixer = shared.mixer;
    std::span samples(reinterpret_cast<float*>(buffer), bytes / sizeof(float));
    if (shared.leadIn.exchange(false)) {
        const std::size_t quiet = std::min(samples.size(), std::size_t{2} * leadInFrames);
        std::ranges::fill(samples.first(quiet), 0.0F);
        samples = samples.subspan(quiet);
    }
    if (mixer == nullptr)
        std::ranges::fill(samples, 0.0F);
    else if (!samples.empty())
        mixer->pull(samples);
    --shared.pulling;
}

Speaker::Speaker(Mixer& mixer) : mixer_(mixer), line_(std::make_shared<Line>(mixer)) {
    startOpening();
}

Speaker::~Speaker() {
    // Waits for the opening or closing under way, then closes what is open, all within the one wait. What is still
    // under way then is stuck in a sound server that hangs: its thread is left to finish on its own, if ever, closing
    // what it opens.
    const Uint64 deadline = SDL_GetTicks64() + longestWaitToLeave;
    bool stuck = false;
    while (true) {
        while (!line_->done && SDL_GetTicks64() < deadline) SDL_Delay(5);
        SDL_LockMutex(line_->lock);
        stuck = !line_->done;
        line_->leftBehind = stuck;
        if (stuck) ++hungSoundThreads();
        SDL_UnlockMutex(line_->lock);
        if (stuck) break;
        SDL_WaitThread(std::exchange(work_, nullptr), nullptr);
        if (std::exchange(opening_, false)) device_ = std::exchange(line_->opened, 0);
        if (device_ == 0) break;
        startClosing();
    }
    line_->mixer = nullptr;
    while (line_->pulling > 0) SDL_Delay(1);
    if (!stuck) return;
    trace("The sound device is left to the sound server, which does not answer");
    SDL_DetachThread(work_);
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
    const bool working = busy();
    const Uint64 now = SDL_GetTicks64();
    // The app itself was held up (stopped, or its machine asleep): the sound server is not blamed for that time.
    if (now - std::exchange(updatedAt_, now) >= hungAfter) awakeSince_ = now;
    // How long the sound server has kept the app waiting, since `since`; the sound thread may have just moved it on.
    const auto waitedSince = [&](Uint64 since) {
        since = std::max(since, awakeSince_);
        return now > since ? now - since : 0;
    };
    const bool audible = mixer_.audible();
    if (working) {
        // An opening that hangs, or a closing that holds up the next opening.
        if (audible && waitedSince(workSince_) >= hungAfter) goSilentAsTheServerHangs();
        return;
    }
    if (device_ != 0) {
        if (audible) {
            quietSince_ = now;
            const Uint64 pulledAt = line_->pulledAt;
            if (hangTold_ && now < pulledAt + triesApart)
                heardAgain();
            else if (waitedSince(pulledAt) >= hungAfter)
                goSilentAsTheServerHangs();
        }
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
    Line& line = *line_;
    line.opened = 0;
    opening_ = true;
    line.leadIn = true;
    startWork([&line] {
        if (!startSound()) {
            line.whyNot = SDL_GetError();
            return;
        }
        const SDL_AudioSpec format{.freq = Mixer::sampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = framesPerBuffer,
                                   .callback = fill,
                                   .userdata = &line};
        {
            // The other drivers print a page for each device that fails. Through a sound server, which prints
            // nothing, standard error stays open, as the server may hang and it would stay shut for as long.
            const std::string_view driver = SDL_GetCurrentAudioDriver();
            std::optional<Hush> hush;
            if (driver != "pulseaudio" && driver != "pipewire") hush.emplace();
            line.opened = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
        }
        if (line.opened != 0)
            SDL_PauseAudioDevice(line.opened, SDL_FALSE);
        else
            line.whyNot = SDL_GetError();
    });
}

void Speaker::startClosing() {
    // SDL first lets the device play out two buffers.
    startWork([device = std::exchange(device_, 0)] { SDL_CloseAudioDevice(device); });
}

void Speaker::startWork(std::function<void()> task) {
    workSince_ = SDL_GetTicks64();
    line_->task = std::move(task);
    line_->done = false;
    // The thread keeps the line for as long as it runs, which may be past the speaker's end.
    const auto run = [](void* line) {
        const std::unique_ptr<std::shared_ptr<Line>> kept(static_cast<std::shared_ptr<Line>*>(line));
        Line& shared = **kept;
        shared.task();
        SDL_LockMutex(shared.lock);
        if (shared.leftBehind) {
            if (shared.opened != 0) SDL_CloseAudioDevice(std::exchange(shared.opened, 0));
            --hungSoundThreads();
        }
        shared.done = true;
        SDL_UnlockMutex(shared.lock);
        return 0;
    };
    auto* const kept = new std::shared_ptr<Line>(line_);
    work_ = SDL_CreateThread(run, "GlimmetSound", kept);
    if (work_ == nullptr) run(kept);
}

bool Speaker::busy() {
    if (!line_->done) return true;
    SDL_WaitThread(std::exchange(work_, nullptr), nullptr);
    if (std::exchange(opening_, false)) takeInOpening();
    return false;
}

void Speaker::takeInOpening() {
    resting_ = false;
    if (line_->opened == 0) {
        nextTryAt_ = SDL_GetTicks64() + triesApart;
        lost_ = true;
        const char* driver = SDL_getenv("SDL_AUDIODRIVER");
        const std::string asked = driver ? std::string(" with SDL_AUDIODRIVER=") + driver : "";
        return goSilent("no sound device could be opened" + asked + " (" + line_->whyNot + ")");
    }
    device_ = std::exchange(line_->opened, 0);
    quietSince_ = SDL_GetTicks64();
    line_->pulledAt = quietSince_;
    heardAgain();
}

void Speaker::heardAgain() {
    hangTold_ = false;
    // Told only after being told of the silence, which is told again if the sound goes once more.
    if (std::exchange(lost_, false) && std::exchange(toldOfSilence_, false)) tell("Sound plays again.");
}

void Speaker::goSilentAsTheServerHangs() {
    lost_ = true;
    if (toldOfSilence_) return;
    hangTold_ = true;
    goSilent("the sound server does not answer");
}

void Speaker::goSilent(const std::string& why) {
    // The app is played by ear, so a grown-up is told why it says nothing, once until sound plays again.
    if (std::exchange(toldOfSilence_, true)) return;
    tell("There is no sound, as " + why + ". Play goes on in silence.");
}

} // namespace platform
