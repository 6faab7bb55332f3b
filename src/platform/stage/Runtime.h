#pragma once

#include "platform/audio/Mixer.h"
#include "platform/stage/Stage.h"

#include <cstdint>

namespace platform {

class Device;
class Drawings;
class Library;
class Storage;
class Timer;

/// The app's whole world: the stage, the clock, chance, the library, the mixer, the store and the device. `main` or a
/// test makes one, and `runtime()` is that one for as long as it lives. With a seed a whole run repeats exactly.
class Runtime {
public:
    struct Setup {
        const Library& library;
        Drawings& drawings;
        Device& device;
        std::string soundsFolder;
        /// Empty to keep the stores in memory.
        std::string storeFolder;
        std::uint64_t seed = 0;
    };

    explicit Runtime(const Setup& setup);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Stage& stage() { return *stage_; }
    Mixer& mixer() { return mixer_; }
    Storage& storage() { return *storage_; }
    Device& device() { return device_; }
    Drawings& drawings() { return drawings_; }
    const Library& library() const { return library_; }

    /// Milliseconds since the start.
    double now() const { return now_; }
    /// From 0 up to but not including 1.
    double random();

    /// When the next tick, timer or end of a sound is due.
    double nextEventAt() const;
    /// Moves the clock, delivers what has fallen due and runs one tick at most: a stall is skipped, not replayed.
    /// Returns whether a tick ran.
    bool advanceTo(double ms);
    /// Simulates the passing of so many frames.
    void step(int frames = 1);

private:
    friend class Timer;

    double nextTickAt() const { return lastTick_ + 1000 / stage_->frameRate(); }
    Timer* earliestTimer() const;

    const Library& library_;
    Drawings& drawings_;
    Device& device_;
    Runtime* outer_;
    std::uint64_t chance_;
    double now_ = 0;
    double lastTick_ = 0;
    std::vector<Timer*> timers_;
    std::unique_ptr<Storage> storage_;
    Mixer mixer_;
    std::shared_ptr<Stage> stage_;
};

Runtime& runtime();

inline Stage& stage() {
    return runtime().stage();
}

inline Mixer& mixer() {
    return runtime().mixer();
}

bool symbolExists(std::string_view name);
std::shared_ptr<Clip> createClip(std::string_view symbol);
[[noreturn]] void failToCreate(std::string_view symbol);

/// A new clip of a library symbol. Throws when the symbol is missing or of another class.
template <class T = Clip>
std::shared_ptr<T> create(std::string_view symbol) {
    auto clip = std::dynamic_pointer_cast<T>(createClip(symbol));
    if (!clip) failToCreate(symbol);
    return clip;
}

/// Calls once, between ticks, after a delay. Destroying it cancels the call.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Replaces any call that is still waiting.
    void start(double delayMs, std::function<void()> action);
    void stop();
    bool running() const { return runtime_ != nullptr; }

private:
    friend class Runtime;

    Runtime* runtime_ = nullptr;
    double due_ = 0;
    std::function<void()> action_;
};

} // namespace platform
