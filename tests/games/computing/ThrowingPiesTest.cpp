/*
 * Throws pies at a creature that visits a door, checking the cost of a miss, the frames on which a
 * hit is possible and how long the creature stays. Taps go to fixed points, one on the door and
 * one on the wall, the latter being a miss at any time tested.
 */
#include "support/TurnTest.h"

#include <algorithm>

namespace com::games {
namespace {

class ThrowingPies : public support::TurnTest {
protected:
    static constexpr Point door{400, 300};
    static constexpr Point wall{700, 130};

    int visitFrame() { return scene().child("creature").currentFrame(); }
    auto throws() { return std::ranges::count(turn().world().heard(), "ThrowSound", &Sound::name); }
};

TEST_F(ThrowingPies, EveryMissCostsOnePieHoweverFastTheTapsCome) {
    for (const auto& [level, pies] : {std::pair{EASY, 3}, {MEDIUM, 2}, {HARD, 2}}) {
        begin("ThrowingPies", level);
        while (turn().outcome() == players::Outcome::None) {
            // Tapping on every frame also taps during throws under way; those taps must neither
            // make a sound nor use up a pie.
            turn().world().tap(wall);
            turn().step();
        }
        EXPECT_EQ(turn().outcome(), players::Outcome::Wrong);
        EXPECT_EQ(throws(), pies) << "level " << level;
    }
}

TEST_F(ThrowingPies, OnlyATapOnTheDoorOnItsTenFramesHits) {
    const struct {
        int frame;
        Point target;
        // Frames 34 and 43 are the first and last that hit, with a miss on either side. The wall
        // at 36 shows that good timing alone is not enough.
        bool hits;
    } cases[] = {{33, door, false}, {34, door, true}, {43, door, true}, {44, door, false}, {36, wall, false}};
    for (const auto& each : cases) {
        begin("ThrowingPies", HARD);
        child().waitUntil([&] { return visitFrame() == each.frame; });
        turn().world().tap(each.target);
        child().wait(10);
        EXPECT_EQ(app().playRes == GlimmetInterface::right, each.hits) << "frame " << each.frame;
        EXPECT_EQ(scene().child("creature").currentLabel() == "wait", each.hits) << "frame " << each.frame;
    }
}

TEST_F(ThrowingPies, TheCreatureWaitsItsTimeAndLongerWhileAThrowIsUnderWay) {
    const auto framesAtDoor = [&](int level, int throwAfter) {
        begin("ThrowingPies", level);
        const Clip& creature = scene().child("creature");
        child().waitUntil([&] { return visitFrame() >= creature.frameOf("wait"); });
        int frames = 0;
        // Counts the frames on which the creature stands still. A throwAfter of -1 matches no
        // count, so no pie is thrown; 10 throws on the eleventh frame, before MEDIUM's wait of 12
        // is over.
        for (; !creature.playing(); child().wait())
            if (frames++ == throwAfter) turn().world().tap(wall);
        return frames;
    };
    EXPECT_EQ(framesAtDoor(EASY, -1), 18);
    EXPECT_EQ(framesAtDoor(MEDIUM, -1), 12);
    EXPECT_EQ(framesAtDoor(HARD, -1), 0);
    EXPECT_GT(framesAtDoor(MEDIUM, 10), 24);
}

} // namespace
} // namespace com::games
