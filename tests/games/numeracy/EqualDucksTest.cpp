/*
 * Watches ducks fly between two ponds while the player waits to press a tick when the ponds are
 * equal. A duck counts as afloat when it is in sight and its frame is before the flight. The Flap
 * sounds heard so far mark the flights, and the first one sets the beat from which later decisions
 * are timed. Other tests press the tick at chosen frames while the ponds are unequal.
 */
#include "com/games/numeracy/NUM_EqualDucks.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <map>

namespace com::games {
namespace {

class EqualDucks : public support::TurnTest {
protected:
    std::vector<Clip*> pond(int index) { return scene().series(numbered("duck_", index) + "_"); }
    /// A wide screen shows everything below the top edge.
    static bool inSight(const Clip* duck) { return duck->stageBounds().bottom() > 0; }
    int afloat(int index) {
        const auto isAfloat = [](Clip* duck) {
            return inSight(duck) && duck->currentFrame() < NUM_EqualDucks::flightFrame;
        };
        return static_cast<int>(std::ranges::count_if(pond(index), isAfloat));
    }
    int flaps() { return static_cast<int>(std::ranges::count(child().heard(), "Flap", &Sound::name)); }
    void pressTick() { turn().world().tap(scene().child("tick").position()); }
};

TEST_F(EqualDucks, FlightsKeepTimeAndKeepThePondsWithinTheirRange) {
    // The period is the number of frames between decisions, and the range bounds the ducks afloat
    // in either pond.
    const struct { int level, min, max, period; } cases[] = {{EASY, 1, 3, 73}, {MEDIUM, 2, 5, 73}, {HARD, 5, 9, 97}};
    for (const auto& each : cases) {
        begin("EqualDucks", each.level);
        child().waitUntil([&] { return flaps() == 1; });
        for (int decision = 0; decision < 20; ++decision) {
            // Stopping one frame short, after 72 of 73 frames, reads the ponds just before the
            // decision.
            child().wait(each.period - 1);
            const int before = flaps();
            const bool level = afloat(0) == afloat(1);
            for (int index : {0, 1})
                EXPECT_THAT(afloat(index), testing::AllOf(testing::Ge(each.min), testing::Le(each.max)));
            child().wait();
            // Unequal ponds must bring exactly one new flap; equal ponds may be left as they are.
            EXPECT_TRUE(level || flaps() == before + 1) << "level " << each.level << ", decision " << decision;
        }
    }
}

TEST_F(EqualDucks, NoDuckAppearsOrVanishesInSight) {
    begin("EqualDucks", HARD);
    std::map<Clip*, std::pair<Point, bool>> last;
    for (int frame = 0; frame < 2000; ++frame, child().wait())
        for (int index : {0, 1})
            for (Clip* duck : pond(index)) {
                // A duck met for the first time is compared with its own position and counted as
                // unseen, so it cannot fail on that frame. Later, a step of more than 30 across is
                // a jump, allowed only if the duck is out of sight both before and after it.
                const auto [place, wasInSight] = last.contains(duck) ? last[duck] : std::pair{duck->position(), false};
                ASSERT_FALSE(std::abs(duck->x() - place.x) > 30 && (wasInSight || inSight(duck))) << duck->name();
                last[duck] = {duck->position(), inSight(duck)};
            }
}

TEST_F(EqualDucks, TheTickIsDeafForFortyFramesAndThePondsStartUnequal) {
    begin("EqualDucks", EASY);
    child().waitUntil([&] { return child().hasHeard("I25_Instruct1"); });
    child().wait(38);
    pressTick();
    // At frame 38 the press must leave no verdict; at frame 40 the same press is judged, and
    // wrongly unequal ponds make it wrong.
    EXPECT_EQ(app().playRes, 0);
    child().wait(2);
    pressTick();
    EXPECT_EQ(app().playRes, GlimmetInterface::wrong);
}

TEST_F(EqualDucks, APressBeforeTheDucksHaveEverStirredIsJudgedOnThePondsAsDrawn) {
    players::Simulation world;
    const auto game = create<Activity>("EqualDucks");
    world.stage().addChild(game);
    game->triggerGame("INIT", EASY);
    game->triggerGame("START");
    // The pause comes straight after START, so forty frames pass before the ducks have moved.
    game->pauseGame(true);
    world.step(40);
    game->pauseGame(false);
    world.tap(game->child("tick").position());
    EXPECT_EQ(game->getInterface().playRes, GlimmetInterface::wrong);
}

} // namespace
} // namespace com::games
