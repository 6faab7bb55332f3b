/*
 * Runs through the figures, acts and looks of the cast and checks that each can be made, has the
 * right length and keeps its parts in place. The loops rely on upTo, which counts from 0 to the
 * enumerator it is given, so one added after that is not covered until the call names it.
 */
#include "art/cast/Cast.h"
#include "support/World.h"

#include <set>

namespace art {
namespace {

using CastTest = support::World;

/// Every value of an enumeration that starts at 0.
template <class Enum>
std::vector<Enum> upTo(Enum last) {
    std::vector<Enum> values;
    for (int i = 0; i <= static_cast<int>(last); ++i) values.push_back(static_cast<Enum>(i));
    return values;
}

TEST_F(CastTest, EveryoneHasThePicturesForEveryActAndTakesAsLongOverIt) {
    for (Who who : upTo(Who::Worm)) {
        for (Act act : upTo(Act::Still)) {
            SCOPED_TRACE(testing::Message() << "figure " << int(who) << ", act " << int(act));
            const auto clip = cast::figure(who, act, {.once = true}).createClip();
            ASSERT_EQ(clip->totalFrames(), cast::length(act));
            for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
                clip->gotoAndStop(frame);
                // A frame that lacks its main pictures would fall short of half the figure's
                // height.
                EXPECT_GT(clip->height(), cast::anchors(who).height / 2);
            }
        }
    }
}

TEST_F(CastTest, TownsfolkCanWearAnything) {
    // Each look changes one part and leaves the others at their defaults, so combinations are not
    // tried.
    std::vector<cast::TownLook> looks;
    for (auto shirt : upTo(cast::Shirt::Dress)) looks.push_back({.shirt = shirt});
    for (auto hair : upTo(cast::Hair::Bald)) looks.push_back({.hair = hair});
    for (auto face : upTo(cast::Face::Freckles)) looks.push_back({.face = face});
    for (auto hat : upTo(cast::Hat::Party)) looks.push_back({.hat = hat});
    for (const auto& look : looks) EXPECT_NO_THROW(cast::townsman(Act::Walk, look).createClip()->height());
}

TEST_F(CastTest, AnIdleCrowdIsOutOfStep) {
    const Art worm = cast::worm();
    std::set<int> frames;
    for (int i = 0; i < 10; ++i) frames.insert(show(worm).currentFrame());
    // Ten different frames for ten worms means that no two of them start alike.
    EXPECT_EQ(frames.size(), 10u);
}

TEST_F(CastTest, AMouthOfOnesOwnSitsOnItsAnchorAndKeepsItsFrameThroughAnAct) {
    for (Who who : upTo(Who::Worm)) {
        const Symbol mouths = choices({cast::mouth(who, Mouth::Smile), cast::mouth(who, Mouth::Oh)});
        Clip& mouth = show(cast::figure(who, Act::Hop, {.ownMouth = mouths})).child("mouth");
        EXPECT_LT(distance({mouth.x(), mouth.y()}, cast::anchors(who).mouth), 1) << "figure " << int(who);
        mouth.gotoAndStop(2);
        // One step more than the act's length takes the figure past its last frame before the
        // mouth is checked.
        world.step(cast::length(Act::Hop) + 1);
        EXPECT_EQ(mouth.currentFrame(), 2);
    }
}

} // namespace
} // namespace art
