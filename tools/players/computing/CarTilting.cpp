#include "players/computing/Hands.h"

#include <cmath>

namespace players {
namespace {

constexpr int reaction = 4;

/// Dashes under each monster just after it has gone up, and rests between the two.
class Crossing {
public:
    explicit Crossing(Child& child) : child_(child), hands_(child, reaction) {}

    void cross() {
        hands_.holdUp();
        const Clip& first = child_.scene().child("monster0");
        const Clip& second = child_.scene().child("monster1");
        const bool secondInTheWay = !isUp(second);
        if (!child_.wantsToWin()) return blunder(first);
        waitForTakeOff(0);
        if (secondInTheWay) {
            dashTo((first.x() + second.x()) / 2);
            waitForTakeOff(1);
        }
        for (;;) lean(20);
    }

private:
    const Clip& hen() const { return child_.scene().child("chicken"); }
    bool isUp(const Clip& monster) const { return monster.stageBounds().bottom() < hen().y() - 30; }

    void lean(double degrees, int frames = 1) {
        for (; frames > 0; --frames) {
            hands_.lean(degrees);
            const auto monsters = child_.scene().series("monster");
            for (std::size_t i = 0; i < monsters.size(); ++i) upFor_.at(i) = isUp(*monsters[i]) ? upFor_[i] + 1 : 0;
        }
    }

    void waitForTakeOff(int monster) {
        while (upFor_.at(monster) == 0 || upFor_[monster] > 8) lean(0);
    }

    /// Leans one way and then the other, for as long as practice has shown that the distance takes.
    void dashTo(double x) {
        const int frames = static_cast<int>(std::lround(std::sqrt((x - hen().x()) / 2.4)));
        lean(20, frames);
        lean(-20, 3 * frames / 5);
        lean(0, reaction);
    }

    /// Stops under a monster, or runs away.
    void blunder(const Clip& monster) {
        if (child_.whim(2) == 0) return dashTo(monster.x());
        for (;;) lean(-20);
    }

    Child& child_;
    Hands hands_;
    std::array<int, 2> upFor_{};
};

void play(Child& child) {
    Crossing(child).cross();
}

const Player player{"CarTilting", play};

} // namespace
} // namespace players
