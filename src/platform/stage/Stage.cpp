#include "platform/stage/Stage.h"

#include "platform/base/Trace.h"
#include "platform/stage/Runtime.h"
#include "platform/stage/Timeline.h"

#include <utility>

namespace platform {
namespace {

/// A finger that stays within this many units for this long is a thumb gripping the screen.
constexpr double restingWander = 8;
constexpr double restingMs = 1000;
/// Two presses this close in time and place are one double tap.
constexpr double doubleTapMs = 400;
constexpr double doubleTapReach = 24;
/// However quick its taps, a child's mash is heard again after this long.
constexpr double longestBurstMs = 900;

/// Whether it is on the stage, shown and taking presses.
bool takesPresses(const Clip& clip) {
    if (!clip.onStage()) return false;
    for (const Node* node = &clip; node; node = node->parent())
        if (!node->visible() || !node->takesInput()) return false;
    return true;
}

} // namespace

Stage::Stage() = default;
Stage::~Stage() = default;

void Stage::tick() {
    std::erase_if(animated_, [](const Remembered& each) { return !each.get(); });
    // Clips made during this tick are enrolled beyond `count` and stay on their first frame until the next.
    const std::size_t count = animated_.size();
    const auto forEachTimeline = [&](void (Timeline::*step)()) {
        for (std::size_t i = 0; i < count; ++i)
            if (Clip* clip = animated_[i].get()) guarded([clip, &step] { (Timeline::of(*clip).*step)(); });
    };
    forEachTimeline(&Timeline::advance);
    enterFrame.emit();
    forEachTimeline(&Timeline::runDueActions);
    settle();
}

void Stage::settle() {
    // Destructors may remove more.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

Clip& Stage::targetAt(Point position) {
    Clip* target = nullptr;
    guarded([&] { target = pick(position); });
    return target ? *target : *this;
}

bool Stage::showsHand() {
    for (const Clip* clip = &targetAt(pointer_); clip; clip = clip->parent())
        if (clip->handCursor()) return true;
    return false;
}

void Stage::press(Point position, long long finger, bool shiftKey) {
    const double now = runtime().now();
    if (press_ && press_->finger != finger && now - press_->restingSince < restingMs) return;
    cancelPress();
    pointer_ = position;
    if (fallsThrough(position)) {
        // A quick burst of taps is one tap: a third would otherwise answer the question that the first opened.
        lastTap_->at = now;
        return;
    }
    Clip& target = targetAt(position);
    press_ = {finger, {&target, target.watch()}, position, now};
    lastTap_ = Tap{{&target, target.watch()}, position, now, now};
    hover(&target);
    dispatch(&Clip::pointerDown, target, shiftKey);
    settle();
}

void Stage::move(Point position, long long finger) {
    if (finger != (press_ ? press_->finger : mouse)) return;
    if (press_ && distance(position, press_->restingPlace) > restingWander) {
        press_->restingPlace = position;
        press_->restingSince = runtime().now();
    }
    pointer_ = position;
    Clip& target = targetAt(position);
    hover(&target);
    dispatch(&Clip::pointerMove, target);
    settle();
}

void Stage::release(Point position, long long finger, bool shiftKey) {
    if (!press_ || press_->finger != finger) return;
    const Remembered pressed = std::exchange(press_, {})->target;
    pointer_ = position;
    Clip& target = targetAt(position);
    hover(&target);
    dispatch(&Clip::pointerUp, target, shiftKey);
    if (pressed.get() == &target && target.onStage()) dispatch(&Clip::click, target, shiftKey);
    if (finger != mouse) hover(nullptr);
    settle();
}

void Stage::cancelPress() {
    if (!std::exchange(press_, {})) return;
    hover(nullptr);
    dispatch(&Clip::pointerUp, *this);
}

void Stage::pressKey(Key key) {
    KeyEvent event{key};
    keyDown.emit(event);
    settle();
}

void Stage::releaseKey(Key key) {
    KeyEvent event{key};
    keyUp.emit(event);
    settle();
}

// A child who double-taps a button means one tap. When the first took the button away, as a close button or a screen's
// button does, or laid a page over it, the second would land on whatever now lies there: a tile answered wrong, or the
// next screen's button.
bool Stage::fallsThrough(Point position) {
    const double now = runtime().now();
    if (!lastTap_ || now - lastTap_->at > doubleTapMs || now - lastTap_->burstBegan > longestBurstMs ||
        distance(position, lastTap_->place) > doubleTapReach)
        return false;
    const Clip* first = lastTap_->target.get();
    if (first == this) return false;
    if (!first || !takesPresses(*first)) return true;
    // Still there, it may take the second tap, as may what lies beside it.
    const Clip* around = first->parent();
    return !targetAt(position).isWithin(around ? *around : *first);
}

void Stage::hover(Clip* target) {
    Clip* before = hovered_.get();
    if (before == target) return;
    hovered_ = target ? Remembered{target, target->watch()} : Remembered{};
    if (before) dispatch(&Clip::pointerOut, *before);
    if (target) dispatch(&Clip::pointerOver, *target);
}

void Stage::dispatch(PointerSignal Clip::*signal, Clip& target, bool shiftKey) {
    // The path is fixed first, so that a handler that removes a clip does not cut the event short.
    std::vector<Remembered> path;
    for (Clip* clip = &target; clip; clip = clip->parent()) path.push_back({clip, clip->watch()});
    PointerEvent event{target, &target, pointer_, shiftKey};
    for (const Remembered& step : path) {
        event.currentTarget = step.get();
        if (event.currentTarget) (event.currentTarget->*signal).emitUntil(event.consumed, event);
    }
}

} // namespace platform
