/*
 * Runs clips that play stretches of their own timeline, CustomMovieClip by single commands and
 * Anim from a queue of items, and checks the frame shown after each step. The shared symbol has
 * ten frames, with eat on 2 to 4 and nap on 6 to 8; a stretch's last frame carries its label with
 * _f added. Callbacks write to reports, which shows what ran to its end.
 */
#include "com/anim/Anim.h"
#include "com/tools/CustomMovieClip.h"
#include "support/World.h"

namespace {

using namespace com;
using anim::AnimCallback;
using anim::AnimLabelSegment;
using testing::ElementsAre;
using testing::IsEmpty;
using tools::CustomMovieClip;

template <class T>
class ClipTest : public support::World {
protected:
    std::vector<int> framesShown(int count) {
        std::vector<int> frames;
        for (int i = 0; i < count; ++i) {
            world.step();
            frames.push_back(clip.currentFrame());
        }
        return frames;
    }

    T& clip = show<T>(Symbol::of<T>().segment(2, 4, "eat").segment(6, 8, "nap").lastFrame(10));
    std::vector<std::string> reports;
};

using CustomMovieClipTest = ClipTest<CustomMovieClip>;
using AnimTest = ClipTest<anim::Anim>;

TEST_F(CustomMovieClipTest, ARunReportsOnceAndItsCallbackMayStartTheNext) {
    clip.setCallback([this](std::string_view command) {
        reports.emplace_back(command);
        if (command == CustomMovieClip::PLAYTO) clip.customPlay(CustomMovieClip::STOPATEND, "nap_f");
    });
    clip.customPlay(CustomMovieClip::STOPATEND);
    // Replaces the run just begun, which therefore reports nothing. It starts on 2 and shows 3; on
    // reaching 4, its callback moves the clip to 8 within the same step, so 4 is not seen.
    clip.customPlay(CustomMovieClip::PLAYTO, "eat", "eat_f");
    // The failed call leaves the current run as it was.
    EXPECT_THROW(clip.customPlay(CustomMovieClip::STOPATEND, "fly"), Error);
    EXPECT_THAT(framesShown(6), ElementsAre(3, 8, 9, 10, 10, 10));
    EXPECT_THAT(reports, ElementsAre("playto", "stopatend"));
}

TEST_F(CustomMovieClipTest, ARunThatIsResetOrHasNoEndLabelPlaysOnUntold) {
    clip.setCallback([this] { reports.emplace_back(); });
    clip.customPlay(CustomMovieClip::PLAYTO);
    world.step(12);
    clip.customPlay(CustomMovieClip::STOPATEND);
    clip.reset();
    world.step(12);
    EXPECT_TRUE(clip.playing());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(CustomMovieClipTest, TurnsClockwiseAndSlidesAtOnce) {
    clip.rotateTo(30);
    clip.slideTo(100, 0);
    world.step();
    // getX() gives the goal of the slide, not the place reached so far.
    EXPECT_EQ(std::tuple(clip.rotation(), clip.x(), clip.getX()), std::tuple(10, 10, 100));
    world.step();
    EXPECT_EQ(clip.rotation(), 30);
    world.step(10);
    EXPECT_EQ(std::pair(clip.rotation(), clip.x()), std::pair(30.0, 100.0));

    clip.setRotation(170);
    // The true makes the angle relative: 170 + 20 is 190, shown as -170. The next turn aims at 190
    // - 20 = 170 but still goes clockwise, so its first step leads away from the goal, to -160.
    clip.rotateTo(20, true);
    world.step(3);
    EXPECT_EQ(clip.rotation(), -170);
    clip.rotateTo(-20, true);
    world.step();
    EXPECT_EQ(std::pair(clip.rotation(), clip.getRotation()), std::pair(-160.0, 170));
}

TEST_F(AnimTest, StretchesFollowWithoutAGapAndALastCallbackEndsTheRun) {
    clip.addItem(AnimLabelSegment("nap", "nap_f"));
    clip.addItem(AnimLabelSegment("eat", "eat_f"));
    clip.addItem(AnimCallback([this] { reports.push_back(clip.currentLabel()); }));
    clip.startAnim();
    // The run starts on 6, and 8 gives way to 2 within one step. The callback runs on reaching 4,
    // but the run counts as ended one step later.
    EXPECT_THAT(framesShown(4), ElementsAre(7, 2, 3, 4));
    EXPECT_THAT(reports, ElementsAre("eat_f"));
    EXPECT_TRUE(clip.animating());
    EXPECT_THAT(framesShown(1), ElementsAre(4));
    EXPECT_FALSE(clip.animating());
}

TEST_F(AnimTest, ACallbackMayReplaceTheQueueItIsIn) {
    clip.addItem(AnimCallback([this] {
        // Empties the queue that holds this callback while it is still running. The lines after it
        // use the lambda's capture, so the lambda has to stay alive until it returns.
        clip.reset();
        clip.addItem(AnimLabelSegment("nap", "nap_f"));
        clip.startAnim();
    }));
    clip.startAnim();
    EXPECT_THAT(framesShown(3), ElementsAre(7, 8, 8));
}

TEST_F(AnimTest, StoppingOrEmptyingTheQueueEndsTheRun) {
    clip.addItem(AnimLabelSegment("eat", "eat_f"));
    clip.addItem(AnimCallback([this] { reports.emplace_back(); }));
    clip.startAnim();
    clip.stopAnim();
    EXPECT_THAT(framesShown(2), ElementsAre(2, 2));
    clip.startAnim();
    clip.reset();
    world.step(5);
    EXPECT_FALSE(clip.animating());
    EXPECT_THAT(reports, IsEmpty());
}

} // namespace
