/*
 * Drives the clock and gives other code the current runtime. A caller passes nextEventAt to
 * advanceTo, which serves sounds, then timers, then the stage. Timers join the runtime's list on
 * start and leave it on stop, so it holds just the waiting ones.
 */
#include "platform/stage/Runtime.h"

#include "platform/base/Trace.h"
#include "platform/stage/Library.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime& runtime() {
    if (!current) throw Error("There is no runtime");
    return *current;
}

Runtime::Runtime(const Setup& setup)
    : library_(setup.library), drawings_(setup.drawings), device_(setup.device), outer_(current), chance_(setup.seed),
      storage_(std::make_unique<Storage>(setup.storeFolder)), mixer_(setup.soundsFolder),
      stage_(std::make_shared<Stage>()) {
    // Until here runtime() still gives the outer runtime, or throws. Nested runtimes must end in
    // reverse order, as each puts its outer one back.
    current = this;
}

Runtime::~Runtime() {
    // The clips go first, while the rest of their world is still there for their destructors.
    stage_->removeAllChildren();
    stage_->settle();
    while (!timers_.empty()) timers_.back()->stop();
    current = outer_;
}

double Runtime::random() {
    // SplitMix64: the same sequence with every standard library, and a good one even from seeds 1, 2, 3.
    std::uint64_t bits = chance_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

Timer* Runtime::earliestTimer() const {
    const auto earliest = std::ranges::min_element(timers_, {}, &Timer::due_);
    return earliest == timers_.end() ? nullptr : *earliest;
}

double Runtime::nextEventAt() const {
    double next = std::min(nextTickAt(), mixer_.nextEventAt().value_or(nextTickAt()));
    if (const Timer* timer = earliestTimer()) next = std::min(next, timer->due_);
    return std::max(next, now_);
}

bool Runtime::advanceTo(double ms) {
    now_ = std::max(now_, ms);
    mixer_.advanceTo(now_);
    for (Timer* timer = earliestTimer(); timer && timer->due_ <= now_; timer = earliestTimer()) {
        // The action is moved out and the timer stopped before the call, so that the action may
        // restart or destroy its own timer. The search begins afresh each round, as actions can
        // change the list.
        const auto action = std::move(timer->action_);
        timer->stop();
        guarded(action);
    }
    stage_->settle();

    const double due = nextTickAt();
    if (now_ < due) return false;
    // At 25 frames a second, with a tick due at 40, one run at 70 counts as 40 and the next is due
    // at 80. Run at 100 it is over a frame late, so the next is due at 140.
    const bool stalled = now_ - due > due - lastTick_;
    lastTick_ = stalled ? now_ : due;
    stage_->tick();
    return true;
}

void Runtime::step(int frames) {
    // Stops for timers and sounds do not count as frames.
    while (frames > 0)
        if (advanceTo(nextEventAt())) --frames;
}

bool symbolExists(std::string_view name) {
    return runtime().library().has(name);
}

std::shared_ptr<Clip> createClip(std::string_view symbol) {
    return runtime().library().art(symbol).createClip();
}

void failToCreate(std::string_view symbol) {
    throw Error("The symbol \"" + std::string(symbol) + "\" is of another class");
}

void Timer::start(double delayMs, std::function<void()> action) {
    stop();
    runtime_ = &runtime();
    // Never due at once, so that a timer that restarts itself cannot hold up the clock.
    due_ = runtime_->now() + std::max(delayMs, 1.0);
    action_ = std::move(action);
    runtime_->timers_.push_back(this);
}

void Timer::stop() {
    // Clears runtime_ as it leaves the list, so stopping twice does nothing.
    if (runtime_) std::erase(std::exchange(runtime_, nullptr)->timers_, this);
}

} // namespace platform
