/*
 * Follows people walking into a house, after which the player answers how many are at home. The
 * walks are repeated runs of the blobsIn clip, and the timer is enabled once the last is over.
 * Tests time these stages in frames, and pause the game at the frames where a door opens or a walk
 * is counted. Three of them drive the activity through triggerGame and pauseGame, while the others
 * go through the turn.
 */
#include "com/games/numeracy/NUM_HowManyAtHome.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <set>
#include <utility>

namespace com::games {
namespace {

using players::seen;

class HowManyAtHome : public support::TurnTest {};

TEST_F(HowManyAtHome, EachLevelDrawsJustItsOwnNumbers) {
    // HARD has even numbers only, because people come in pairs there.
    const std::set<int> expected[]{{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7, 8, 9}, {10, 12, 14, 16, 18, 20}};
    const players::Simulation chance;
    for (int level : {EASY, MEDIUM, HARD}) {
        std::set<int> drawn;
        for (int i = 0; i < 500; ++i) drawn.insert(NUM_HowManyAtHome::drawTarget(level));
        EXPECT_EQ(drawn, expected[level]);
    }
}

TEST_F(HowManyAtHome, PairsTakeThirtyFramesAndTheBoardCountsThemBeforeAnyVerdict) {
    begin("HowManyAtHome", HARD);
    // Returns how many frames pass before the condition holds, counted from the call.
    const auto framesUntil = [&](const std::function<bool()>& condition) {
        const int first = turn().frames();
        child().waitUntil(condition);
        return turn().frames() - first;
    };
    child().waitUntil([&] { return scene().child("blobsIn").playing(); });
    const int walkIn = framesUntil([&] { return scene().getTimerEnabled(); });
    // Each pair takes 30 frames, so a walk-in of 150 frames means 5 pairs and 10 people.
    const int pairs = walkIn / 30;
    EXPECT_EQ(walkIn % 30, 0);
    EXPECT_EQ(framesUntil([&] { return child().hasHeard("I28_Instruct2"); }), 6);

    child().tap(
        child().choose(scene().series("answer"), [&](auto& tile) { return players::numberIn(tile) != 2 * pairs; }));
    // The board counts the pairs before the verdict, which makes the delay grow with them: 5 pairs
    // give 23 frames.
    EXPECT_EQ(framesUntil([&] { return app().playRes == GlimmetInterface::wrong; }), pairs + 18);
    EXPECT_EQ(players::numberIn(scene().child("board")), 2 * pairs);
    EXPECT_EQ(framesUntil([&] { return app().playingGame == GlimmetInterface::wrong; }), 12);
}

TEST_F(HowManyAtHome, APauseOnTheDoorCueHoldsTheWalkAndLeavesTheDoorOpen) {
    players::Simulation world;
    const auto game = create<Activity>("HowManyAtHome");
    world.stage().addChild(game);
    game->triggerGame("INIT", MEDIUM);
    game->triggerGame("START");
    // These steps bring the walk exactly to the door cue, where the pause must hold it.
    world.step(20 + NUM_HowManyAtHome::doorCue - 1);
    game->pauseGame(true);
    world.step(20);
    EXPECT_EQ(game->child("blobsIn").currentFrame(), NUM_HowManyAtHome::doorCue);
    EXPECT_LT(game->child("door1").width(), 20);

    game->pauseGame(false);
    // Nine walks of 30 frames cover the largest number drawn at MEDIUM.
    world.step(9 * 30);
    ASSERT_TRUE(seen(game->child("answer0")));
    // Pausing and resuming after the last walk must not set the clip going again.
    game->pauseGame(true);
    game->pauseGame(false);
    EXPECT_FALSE(game->child("blobsIn").playing());
    EXPECT_EQ(game->child("door1").currentFrame(), 1);
}

TEST_F(HowManyAtHome, APauseOnAWalksLastFrameCountsThatWalkOnceAndHoldsTheNext) {
    players::Simulation world;
    // Like the hub, this hears of a frame after the walk has moved on and before the activity has looked at it.
    Listener hub;
    Activity* toPause = nullptr;
    // The listener is added before the activity exists, so that it is called first. It clears the
    // pointer as it pauses, and therefore pauses only once.
    world.stage().enterFrame.add(&hub, [&] {
        if (toPause && toPause->child("blobsIn").currentFrame() == NUM_HowManyAtHome::segmentFrames)
            std::exchange(toPause, nullptr)->pauseGame(true);
    });
    const auto game = create<Activity>("HowManyAtHome");
    world.stage().addChild(game);
    game->triggerGame("INIT", MEDIUM);
    game->triggerGame("START");
    toPause = game.get();
    const auto walks = [&] { return std::ranges::count(world.heard(), "SnowSteps", &Sound::name); };
    // 400 frames would be time for many walks, but the pause must hold the second.
    world.step(400);
    EXPECT_EQ(walks(), 1);
    EXPECT_FALSE(game->getTimerEnabled());

    game->pauseGame(false);
    world.step(9 * 30);
    world.tap(game->child("answer0").position());
    world.step(9);
    // A walk counted twice, or lost in the pause, would make the board differ from the number of
    // step sounds.
    EXPECT_EQ(players::numberIn(game->child("board")), walks());
}

TEST_F(HowManyAtHome, AQuickAnswerIsNotFollowedByTheQuestion) {
    begin("HowManyAtHome", EASY);
    child().waitUntil([&] { return scene().getTimerEnabled(); });
    // The answer comes on the first frame the timer is enabled, before the question that would
    // otherwise follow six frames later at HARD.
    turn().world().tap(scene().child("answer0").position());
    turn().repeat();
    runOut();
    EXPECT_TRUE(child().hasHeard("RotateSound"));
    EXPECT_FALSE(child().hasHeard("I28_Instruct2"));
}

} // namespace
} // namespace com::games
