#include "players/Child.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace players {
namespace {

// The feel of the flight, as a child learns it.
constexpr int flapSpeed = -35;
constexpr int gravity = 5;
constexpr int fastestFall = 20;
constexpr int scrollSpeed = 10;
constexpr int framesBetweenTaps = 4;
/// How far from a monster's middle to keep.
constexpr Point berth{105, 120};

struct Flight {
    int y;
    int speed;
    int sinceTap;

    bool canFlap() const { return sinceTap >= framesBetweenTaps; }
    Flight after(bool flap) const {
        const int step = flap ? flapSpeed : speed;
        return {y + step, std::min(step + gravity, fastestFall), flap ? 1 : std::min(sinceTap + 1, framesBetweenTaps)};
    }
    // The check takes the 0 that a defaulted comparison is measured against for a pointer.
    auto operator<=>(const Flight&) const = default; // NOLINT(modernize-use-nullptr)
};

/// Looks a few seconds ahead for a way round the monsters in sight that never leaves the screen.
class Foresight {
public:
    explicit Foresight(std::vector<Point> monsters) : monsters_(std::move(monsters)) {}

    bool survives(const Flight& flight, int frame = 1) {
        if (frame > horizon) return true;
        if (flight.y < 0 || flight.y > 560 || hits(flight.y, frame) || !tried_.emplace(flight, frame).second)
            return false;
        return survives(flight.after(false), frame + 1) ||
               (flight.canFlap() && survives(flight.after(true), frame + 1));
    }

private:
    static constexpr int horizon = 40;

    bool hits(int y, int frame) const {
        return std::ranges::any_of(monsters_, [&](Point monster) {
            return std::abs(monster.x - scrollSpeed * frame) < berth.x && std::abs(monster.y - y) < berth.y;
        });
    }

    std::vector<Point> monsters_;
    std::set<std::pair<Flight, int>> tried_;
};

/// Their x is measured from the parrot.
std::vector<Point> monstersAhead(const Clip& scene) {
    std::vector<Point> ahead;
    const double x = scene.child("parrot").x();
    for (const Clip* monster : scene.series("monster"))
        if (seen(*monster) && monster->x() > x - berth.x) ahead.push_back(monster->position() - Point{x, 0});
    std::ranges::sort(ahead, {}, &Point::x);
    return ahead;
}

bool wantsToFlap(const Child& child, const Flight& flight) {
    const auto monsters = monstersAhead(child.scene());
    if (child.wantsToWin()) return !Foresight(monsters).survives(flight.after(false));
    return !monsters.empty() && flight.y > monsters.front().y + 50;
}

void play(Child& child) {
    child.waitForStart();
    const Clip& parrot = child.scene().child("parrot");
    for (int sinceTap = framesBetweenTaps;; ++sinceTap) {
        const int before = static_cast<int>(parrot.y());
        child.wait();
        const int y = static_cast<int>(parrot.y());
        const Flight flight{y, std::min(y - before + gravity, fastestFall), sinceTap};
        if (!flight.canFlap() || !wantsToFlap(child, flight)) continue;
        child.press(child.scene().child("flapButton").position());
        child.release();
        sinceTap = 0;
    }
}

const Player player{"FlappyParrot", play};

} // namespace
} // namespace players
