/*
 * Shakes a simulated device and counts screams to see how many monsters each shake flings off.
 * holdUp() brings a turn into play with the device upright, and turnFor() then supplies the
 * rotation that may count as a shake.
 */
#include "players/computing/Hands.h"
#include "support/TurnTest.h"

#include <algorithm>

namespace com::games {
namespace {

class ShakingMonsters : public support::TurnTest {
protected:
    void holdUp(int level) {
        begin("ShakingMonsters", level);
        child().waitForStart();
        child().device().tilt(0, 1, 0);
        child().wait();
    }

    void turnFor(int frames, double speed) {
        // The magnitudes of the three rates add up to speed; the negative one would reduce a plain
        // sum to half of it.
        child().device().turn(speed / 4, -speed / 4, speed / 2);
        child().wait(frames);
    }

    auto screams() {
        return std::ranges::count_if(child().heard(), [](auto& sound) { return sound.name().starts_with("Scream"); });
    }
};

TEST_F(ShakingMonsters, EachShakeFlingsOneGroupAndTheLastIsPraised) {
    const struct { int level, crowd, group, shakes; } cases[] = {{EASY, 6, 2, 3}, {MEDIUM, 12, 2, 6}, {HARD, 19, 3, 7}};
    for (const auto& each : cases) {
        holdUp(each.level);
        for (int shake = 1; shake <= each.shakes; ++shake) {
            turnFor(1, 31);
            // The last group may be smaller: on HARD six shakes fling 18 monsters and the seventh
            // flings the one that remains.
            EXPECT_EQ(screams(), std::min(shake * each.group, each.crowd));
            EXPECT_EQ(app().playRes == GlimmetInterface::right, shake == each.shakes);
        }
        const std::vector<Clip*> crowd = scene().series("monster_");
        runOut();
        EXPECT_EQ(turn().outcome(), players::Outcome::Right);
        for (const Clip* monster : crowd) EXPECT_GT(monster->y(), 700);
    }
}

TEST_F(ShakingMonsters, NeitherAMissingSensorNorAGentleSwayIsAShake) {
    holdUp(EASY);
    child().wait(30);
    // Sixty frames just under the threshold must not add up to a shake, while the single faster
    // frame below flings a whole group of two.
    turnFor(60, 1.5);
    EXPECT_EQ(screams(), 0);
    turnFor(1, 1.6);
    EXPECT_EQ(screams(), 2);
}

} // namespace
} // namespace com::games
