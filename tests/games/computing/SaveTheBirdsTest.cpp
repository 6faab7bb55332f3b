/*
 * Drives the car past birds that are left on the road, held above it or let go, and checks who is
 * squashed and when the result is reported. beginHolding() lifts the only bird of an easy turn and
 * keeps its resting height in ground_, against which later positions are measured. Heights are
 * subtracted because y grows downwards.
 */
#include "support/TurnTest.h"

namespace com::games {
namespace {

class SaveTheBirds : public support::TurnTest {
protected:
    Clip& bird() { return scene().child("bird0"); }
    Clip& car() { return scene().child("car"); }

    /// Starts a turn with the only bird held this far above the road.
    void beginHolding(double height) {
        begin("SaveTheBirds", EASY);
        child().waitForStart();
        ground_ = bird().y();
        child().press(bird().position());
        child().moveTo({bird().x(), ground_ - height});
    }

    void waitForCarToPass() {
        child().waitUntil([&] { return car().bounds().right() > bird().x() + 30; });
    }

    double ground_ = 0;
};

TEST_F(SaveTheBirds, TheCarSkipsNoBirdAndTheLossWaitsForItToGo) {
    begin("SaveTheBirds", HARD);
    // Stops one frame before the car's last, when the birds must already be flat but the loss not
    // yet reported. The following single step then reports it.
    for (double edge = car().bounds().right(); car().currentFrame() < car().totalFrames() - 1;) {
        child().wait();
        const double before = std::exchange(edge, car().bounds().right());
        EXPECT_LT(edge - before, 20);
    }
    for (const Clip* each : scene().series("bird")) EXPECT_EQ(each->currentLabel(), "flat");
    EXPECT_EQ(app().playingGame, GlimmetInterface::undecided);
    turn().step();
    EXPECT_EQ(app().playingGame, GlimmetInterface::wrong);
}

TEST_F(SaveTheBirds, ABirdHeldTooLowIsSquashedAndNoLongerFollowsTheFinger) {
    // Twenty units is the highest lift tested that still gets the bird squashed; the next test
    // shows that 21 clears the car.
    beginHolding(20);
    waitForCarToPass();
    child().moveTo({bird().x(), 200}, 3);
    EXPECT_EQ(bird().currentLabel(), "flat");
    EXPECT_EQ(bird().y(), ground_);
}

TEST_F(SaveTheBirds, ABirdStillHeldAtTheEndComesDownAndAPauseDoesNotBringTheCarBack) {
    beginHolding(21);
    child().waitUntil([&] { return app().playRes == GlimmetInterface::right; });
    child().release();
    scene().pauseGame(true);
    scene().pauseGame(false);
    child().wait(10);
    EXPECT_EQ(app().playingGame, GlimmetInterface::undecided);
    turn().step();
    EXPECT_EQ(app().playingGame, GlimmetInterface::right);
    EXPECT_EQ(bird().y(), ground_);
    EXPECT_EQ(car().currentFrame(), car().totalFrames());
}

TEST_F(SaveTheBirds, AFlickedBirdRisesOnAndOneHeldStillDropsFromRest) {
    // Released at once, the bird keeps the speed of the lift and rises 18 units in the next frame.
    // After five still frames that speed is gone and it falls 2.
    for (const auto& [heldFor, firstStep] : {std::pair{0, -18}, {5, 2}}) {
        beginHolding(200);
        child().wait(heldFor);
        child().release();
        child().wait();
        EXPECT_EQ(bird().y(), ground_ - 200 + firstStep);
    }
}

} // namespace
} // namespace com::games
