/*
 * Wipes splats off a window with a simulated finger, checking that each layout can be won, how far
 * the cloth reaches and that it works only while pressed. The layout test relies on an automatic
 * player, while the others place the pointer themselves.
 */
#include "players/Sweep.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <set>

namespace com::games {
namespace {

class WindowWiping : public support::TurnTest {
protected:
    auto squeaks() { return std::ranges::count(child().heard(), "SqueakSound", &Sound::name); }
};

TEST_F(WindowWiping, AllNineLayoutsAreWithinReachAndCanBeClearedInTimeAtAChildsPace) {
    constexpr Rect clearOfTheHub{0, 70, 800, 440};
    std::set<std::string> layouts;
    for (int seed = 1; seed < 60 && layouts.size() < 9; ++seed) {
        begin("WindowWiping", seed % 3, seed);
        // A layout is played once, at the level of the seed that first dealt it; later seeds with
        // the same label are skipped.
        if (!layouts.insert(scene().currentLabel()).second) continue;
        for (const Clip* splat : scene().series("splat_")) EXPECT_TRUE(clearOfTheHub.contains(splat->position()));
        players::playTurn(turn(), "WindowWiping", players::Manner::Right, seed);
        EXPECT_EQ(turn().outcome(), players::Outcome::Right) << scene().currentLabel();
    }
    EXPECT_EQ(layouts.size(), 9U);
}

TEST_F(WindowWiping, TheClothReachesLessFarAtEachLevel) {
    for (const auto& [level, reach] : {std::pair{EASY, 25.0}, {MEDIUM, 10.0}, {HARD, 1.5}}) {
        begin("WindowWiping", level);
        const Clip& splat = scene().child("splat_0");
        const Point edge{splat.stageBounds().right(), splat.y()};
        child().press(edge + Point{reach + 0.5, 0});
        // Half a unit out of reach, the splat must survive a whole frame. The move below ends half
        // a unit within reach and wipes at once.
        child().wait();
        EXPECT_TRUE(splat.visible());
        child().moveTo(edge + Point{reach - 0.5, 0});
        EXPECT_FALSE(splat.visible());
    }
}

TEST_F(WindowWiping, ItWipesAndSqueaksOnlyWhilePressed) {
    begin("WindowWiping", EASY);
    child().press({400, 560});
    child().wait(24);
    EXPECT_TRUE(scene().child("cloth.bubbles").visible());
    child().release();
    const auto heard = squeaks();
    EXPECT_GT(heard, 1);
    // Moves the pointer onto a splat without pressing, for as many frames as were enough to squeak
    // more than once before.
    stage().move(scene().child("splat_0").position());
    child().wait(24);
    EXPECT_TRUE(scene().child("splat_0").visible());
    EXPECT_FALSE(scene().child("cloth.bubbles").visible());
    EXPECT_EQ(squeaks(), heard);
}

} // namespace
} // namespace com::games
