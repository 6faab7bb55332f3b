/*
 * Steps three moving pieces and compares their paths with exact numbers: a clip that wobbles, a
 * worm that hops between two perches and a bubble that falls and bounces. The wobble is updated by
 * hand, while the other two move with the frames that world.step() runs. Their sounds go through a
 * SoundManager and are checked in world.heard().
 */
#include "com/common/BouncingBubble.h"
#include "com/common/Flight3Clip.h"
#include "com/common/PhysicsController.h"
#include "support/World.h"

namespace {

using namespace com;
using namespace com::common;
using testing::ElementsAre;
using testing::IsEmpty;
using tools::CustomMovieClip;

using WobbleTest = support::World;

TEST_F(WobbleTest, SwingsEvenlyAboutItsPlaceAndNeverSettles) {
    for (int round = 0; round < 20; ++round) {
        Clip clip;
        clip.setPosition({100, 200});
        PhysicsController wobble(clip);
        wobble.update();
        const double speed = std::abs(clip.y() - 200);
        EXPECT_TRUE(speed >= 5 && speed <= 9) << speed;
        for (int i = 0; i < 200; ++i) wobble.update();
        std::vector<double> heights;
        // Forty updates have to hold a whole swing, or one of the peaks would be missed.
        for (int i = 0; i < 40; ++i) {
            wobble.update();
            heights.push_back(clip.y() - 200);
        }
        // The move shrinks by one with each update on the way out, so a first move of 5 peaks at 5
        // + 4 + 3 + 2 + 1 = 15, and one of 9 at 45.
        EXPECT_EQ(std::ranges::max(heights), speed * (speed + 1) / 2);
        EXPECT_EQ(std::ranges::min(heights), -speed * (speed + 1) / 2);
    }
}

class HopTest : public support::World {
protected:
    CustomMovieClip& perch(Point where) {
        auto& clip = show<CustomMovieClip>(
            Symbol::of<CustomMovieClip>()
                .child("worm", Symbol())
                .child("hit", Symbol::of<ui::elements::CustomClickable>().place(art::hitArea(60, 60))));
        clip.setPosition(where);
        return clip;
    }

    CustomMovieClip& left = perch({100, 400});
    CustomMovieClip& right = perch({540, 400});
    CustomMovieClip& flier = show<CustomMovieClip>(Symbol::of<CustomMovieClip>()
                                                       .child("worm", Symbol())
                                                       .segment(1, 3, "out_left")
                                                       .segment(4, 6, "out_right")
                                                       .segment(7, 9, "in_left")
                                                       .segment(10, 12, "in_right"));
    sound::SoundManager sounds;
    // Declared last because it is built from the clips and the manager above it.
    Flight3Clip worm{left, right, flier, sounds, "Boing", "Bump"};
};

TEST_F(HopTest, ATapCarriesItAlongAnArcToTheOtherPlace) {
    worm.setActive(true, 0);
    // landing is the flier's x at the tenth height, which need not be the perch: flying right it
    // is then at 500, 40 short of the perch at 540.
    for (const auto& [from, to, landing, tilt] : {std::tuple{&left, &right, 500, 40}, {&right, &left, 100, -40}}) {
        world.tap(from->position());
        world.step();
        std::vector<double> heights;
        for (int i = 0; i < 10; ++i) {
            world.step();
            heights.push_back(400 - flier.y());
        }
        // The k-th height is 5k(11 - k): 50 for the first, 150 for the fifth and sixth, and 50
        // again for the tenth.
        EXPECT_THAT(heights, ElementsAre(50, 90, 120, 140, 150, 150, 140, 120, 90, 50));
        EXPECT_EQ(std::tuple(flier.x(), flier.rotation()), std::tuple(landing, tilt));
        EXPECT_EQ(flier.currentLabel(), to == &right ? "in_right" : "in_left");
        EXPECT_EQ(world.heard().back().name(), "Bump");
        world.step();
        // The position is -1 in flight, 0 at left and 1 at right. The flier stays in view for this
        // one frame more before the perch shows in its place.
        EXPECT_EQ(worm.getPosition(), -1);
        EXPECT_TRUE(flier.visible() && !to->visible());
        world.step();
        EXPECT_EQ(worm.getPosition(), to == &right ? 1 : 0);
        EXPECT_TRUE(to->visible() && !from->visible() && !flier.visible());
    }
}

TEST_F(HopTest, IgnoresTapsWhileDisabledAndLandsInSilenceAfterTheTurn) {
    worm.setActive(true, 0);
    worm.setEnabled(false);
    world.tap(left.position());
    EXPECT_EQ(worm.getPosition(), 0);
    worm.setEnabled(true);
    world.tap(left.position());
    // A killed manager throws on playSound(), so a landing that still asked for its sound would
    // leave an error for TearDown() to find.
    sounds.kill();
    world.step(20);
    EXPECT_EQ(worm.getPosition(), 1);
    EXPECT_THAT(world.heard(), ElementsAre(testing::Property(&Sound::name, "Boing")));
}

class BubbleTest : public support::World {
protected:
    BubbleTest() {
        bubble.setSounds(sounds, "Boing", "PopSound");
        bubble.setRedrawCallback([this] { ++redraws; });
    }

    sound::SoundManager sounds;
    BouncingBubble& bubble = show<BouncingBubble>(
        Symbol::of<BouncingBubble>().lastFrame(2).child("bubble", Symbol().lastFrame(2).place(art::hitArea(100, 100))));
    int redraws = 0;
};

TEST_F(BubbleTest, BouncesBackToItsHeightSquashedForOneFrame) {
    bubble.init(400, 450, 0, 0);
    for (std::size_t bounces = 1; bounces <= 2; ++bounces) {
        // The fall gains 0.5 a frame from rest: 0 + 0.5 + ... + 10 over 21 frames makes 105, from
        // 450 to 555. The way up is the 20 moves from 10 down to 0.5.
        world.step(21);
        EXPECT_EQ(std::pair(bubble.y(), bubble.child("bubble").currentFrame()), std::pair(555.0, 2));
        world.step(20);
        EXPECT_EQ(std::pair(bubble.y(), bubble.child("bubble").currentFrame()), std::pair(450.0, 1));
        EXPECT_EQ(world.heard().size(), bounces);
    }
    // One redraw for each of the 82 frames, and one for init().
    EXPECT_EQ(redraws, 83);
}

TEST_F(BubbleTest, TurnsAtTheWallsAndCanBeSilenced) {
    bubble.setSoundsEnabled(false);
    // From 54 with speed -4, x goes 50, 54, 58: it turns at the wall and ends at x - speed.
    for (const auto& [x, speed] : {std::pair{54, -4}, {746, 4}}) {
        bubble.init(x, 560, speed, 0);
        world.step(3);
        EXPECT_EQ(bubble.x(), x - speed);
    }
    bubble.pop();
    EXPECT_THAT(world.heard(), IsEmpty());
}

TEST_F(BubbleTest, StandsStillWhilePausedAndForGoodOncePopped) {
    bubble.init(400, 100, 3, 0);
    bubble.setPaused(true);
    world.step(5);
    bubble.setPaused(false);
    world.step();
    bubble.pop();
    world.step(5);
    // Of the eleven frames one moves the bubble, from 400 to 403. The two redraws are init() and
    // that frame.
    EXPECT_EQ(std::tuple(bubble.x(), bubble.currentFrame(), redraws), std::tuple(403, 2, 2));
    EXPECT_TRUE(world.hasHeard("PopSound"));
}

} // namespace
