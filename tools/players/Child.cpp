/*
 * Turns a player's decisions into presses, moves and frames of a turn. All time passes through
 * `wait`, which throws `TurnOver` once the turn ends or patience runs out, so control leaves a
 * player's function from any depth. The gestures share the finger's position and the frame of the
 * last press. Players enter themselves in a map as they are constructed and are later found there
 * by activity name.
 */
#include "players/Child.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace players {
namespace {

constexpr int framesBetweenPresses = 4;
constexpr long long forefinger = 1;

// The local static is built on first use, so a `Player` constructed during another file's static
// initialisation finds the map ready. It holds plain pointers: a registered player must outlive
// every lookup.
std::map<std::string, const Player*>& roll() {
    static std::map<std::string, const Player*> players;
    return players;
}

} // namespace

Player::Player(const std::string& activity, void (*playTurn)(Child&), Loses howItLoses)
    : play(playTurn), loses(howItLoses) {
    roll()[activity] = this;
}

const Player& Player::of(const std::string& activity) {
    if (!roll().contains(activity)) throw Error("\"" + activity + "\" has no player");
    return *roll()[activity];
}

int Child::whim(int count) {
    // The arithmetic wraps modulo 2^64. The upper 31 bits are used because the low bits of such a
    // generator repeat quickly. `count` must be positive.
    whim_ = whim_ * 6364136223846793005U + 1442695040888963407U;
    return static_cast<int>((whim_ >> 33) % count);
}

// Zero or a negative count returns at once, which `waitForFinger` relies on.
void Child::wait(int frames) {
    for (; frames > 0; --frames) {
        turn_.step();
        if (turn_.over() || turn_.frames() >= patience) throw TurnOver{};
    }
}

void Child::waitUntil(const std::function<bool()>& condition) {
    while (!condition()) wait();
}

void Child::waitForStart() {
    waitUntil([this] { return turn_.started(); });
    wait(12);
}

void Child::listenTo(std::string_view sound) {
    waitUntil([&] { return hasHeard(sound); });
    // Converts milliseconds to frames, rounded up: 1510 ms at 24 frames a second is 36.24, so 37
    // frames.
    wait(static_cast<int>(std::ceil(mixer().sound(sound).length() * stage().frameRate() / 1000)));
}

void Child::waitForFinger() {
    // After a press at frame 10, a call at frame 12 waits 10 + 4 - 12 = 2 frames.
    wait(lastPress_ + framesBetweenPresses - turn_.frames());
}

void Child::press(const Clip& clip) {
    // Frames may pass before the press and the clip may leave the stage in them, so this reference
    // keeps it alive. The aim is taken after the wait, since the clip may also have moved.
    const auto held = clip.shared_from_this();
    waitForFinger();
    const auto point = touchPoint(clip);
    if (!point) throw Error("No press can reach \"" + clip.name() + '"');
    press(*point);
}

void Child::press(Point position) {
    waitForFinger();
    lastPress_ = turn_.frames();
    finger_ = position;
    stage().press(finger_, forefinger);
}

void Child::moveTo(Point position, int frames) {
    for (; frames > 0; --frames) {
        // Covers an equal share of what is left each time: from 0 to 30 in three frames gives 10,
        // 20, 30, ending exactly on the target.
        finger_ = finger_ + (position - finger_) * (1.0 / frames);
        stage().move(finger_, forefinger);
        wait();
    }
}

void Child::release() {
    stage().release(finger_, forefinger);
}

void Child::tap(const Clip& clip) {
    press(clip);
    wait();
    release();
}

void Child::tap(Point position) {
    press(position);
    wait();
    release();
}

void Child::drag(const Clip& clip, Point to) {
    waitForFinger();
    const Point from = clip.localToStage();
    press(clip);
    // The finger seldom lands on the clip's origin, so its offset is kept: origin 100, finger 110
    // and target 300 move the finger to 310.
    moveTo(finger_ + to - from, 6);
    wait();
    release();
}

const Clip& Child::choose(const std::vector<Clip*>& options, const std::function<bool(const Clip&)>& isRight) {
    std::vector<const Clip*> suitable;
    for (const Clip* option : options)
        if (seen(*option) && isRight(*option) == wantsToWin_) suitable.push_back(option);
    if (suitable.empty()) throw Error(wantsToWin_ ? "No right answer is on show" : "No wrong answer is on show");
    return *suitable[whim(static_cast<int>(suitable.size()))];
}

} // namespace players
