/*
 * Drives the small mechanisms that games share, with exact positions where the outcome is fixed
 * and many repeated draws where it is left to chance. The dragging tests share one scripted
 * gesture and differ in the variant they build. The row tests share nine tiles set 100 units
 * apart.
 */
#include "art/controls/Controls.h"
#include "com/games/Draws.h"
#include "com/games/GlideBackDrag.h"
#include "com/games/NumberRow.h"
#include "support/World.h"

#include <map>
#include <set>

namespace com::games {
namespace {

using testing::ElementsAre;

class Dragging : public support::World {
protected:
    /// Carries the piece 100 units right, lets go, and takes it again two frames into its glide.
    void retake(GlideBackDrag& drag) {
        piece.setPosition({200, 200});
        drag.add(piece);
        drag.arm();
        stage().enterFrame.add(&drag, &GlideBackDrag::update);
        stage().press({210, 200});
        stage().move({310, 200});
        world.step();
        stage().release({310, 200});
        world.step(2);
        // The piece was let go at 300 with its home at 200, and two halvings take it through 250
        // to 225.
        ASSERT_EQ(piece.x(), 225);
        stage().press({225, 200});
        stage().move({305, 200});
        world.step();
    }

    Clip& piece = show(art::hitArea(60, 60));
};

TEST_F(Dragging, ARetakenPieceMovesWithThePointerFromItsHome) {
    GlideBackDrag drag([](int) { return false; });
    retake(drag);
    // The pointer moved 80 units after the second press, and 200 + 80 is 280. Counting from where
    // the piece was caught would give 305.
    EXPECT_EQ(piece.x(), 280);
}

TEST_F(Dragging, InTheOtherVariantItGoesOnGliding) {
    GlideBackDrag drag([](int) { return false; }, GlideBackDrag::Retake::KeepsGliding);
    retake(drag);
    // Home plus half of the pointer's 80 units.
    EXPECT_EQ(piece.x(), 240);
}

TEST_F(Dragging, AGlideHalvesItsWayHomeAndTheFirstTargetStrictlyInReachIsHit) {
    piece.setPosition({100, 0});
    // Starts at 1 to count the call that returns true. Six halvings bring 100 to 1.56 and the
    // seventh to 0.78.
    int frames = 1;
    while (!glideHome(piece, {})) ++frames;
    EXPECT_EQ(frames, 7);

    Clip& second = show(art::hitArea(1, 1));
    second.setX(20);
    // The piece is now at 0 and the second target at 20. A point at 50 is exactly 50 from the
    // piece, so only the second is in reach. This also needs the glide to end on 0 itself, as 0.78
    // would still be within reach.
    EXPECT_EQ(firstWithin({&piece, &second}, {49, 0}, {50, 50}), 0);
    EXPECT_EQ(firstWithin({&piece, &second}, {50, 0}, {50, 50}), 1);
    EXPECT_EQ(firstWithin({&piece, &second}, {0, 50}, {50, 50}), std::nullopt);
}

class NumberRows : public support::World {
protected:
    Clip& tiles = show(Symbol().repeat(9, [](Symbol& self, int i) {
        self.child(numbered("answer", i), art::controls::numberTile({}), at(100 * i, 0));
    }));
    // Built from the tiles, so it must be declared after them.
    NumberRow row{tiles.series("answer"), NumberRow::Answers::OnClick};
};

TEST_F(NumberRows, TheTargetFallsOnlyWhereTheWholeRowStaysInRange) {
    const auto slotsFor = [&](NumberRow::Question question) {
        std::set<int> slots;
        for (int i = 0; i < 100; ++i) {
            row.draw(question);
            slots.insert(row.correct());
        }
        return slots;
    };
    // Five numbers fill slots 2 to 6. With 10 in slot 2 they run from 10 to 30, in slot 3 from 5
    // to 25, and in slot 4 they would start at 0.
    EXPECT_THAT(slotsFor({.target = 10, .questionNum = 5, .step = 5, .max = 100}), ElementsAre(2, 3));
    // As the maximum, 9 can only come last, so slot 2 shows 9 - 4 = 5.
    EXPECT_THAT(slotsFor({.target = 9, .questionNum = 5, .step = 1, .max = 9}), ElementsAre(6));
    EXPECT_EQ(row.slot(2).child<TextField>("numText").text(), "5");
}

TEST_F(NumberRows, OnlyTheFirstPressOnTheRunAnswers) {
    std::vector<int> answers;
    row.draw({.target = 1, .questionNum = 5, .step = 1, .max = 9});
    row.setVisible(true);
    row.arm([&](int distance) { answers.push_back(distance); });
    // The target 1 must come first, in slot 2 at 200. The tap at 100 lies outside the run, the one
    // at 300 answers with distance 1, and the one at 200 comes too late.
    for (const double x : {100, 300, 200}) world.tap({x, 0});
    EXPECT_THAT(answers, ElementsAre(1));
}

using Draws = support::World;

TEST_F(Draws, FromAnEmptySeriesSayWhereTheyWereDrawn) {
    const platform::Clip bare;
    std::vector<platform::Clip*> holes = bare.series("hole");
    // The line below takes its own number less one, so this lambda must stay on one line directly
    // above it.
    const auto drawing = [&] { draw::oneOf(holes); };
    const std::string line = std::to_string(__LINE__ - 1);
    EXPECT_THAT(drawing, testing::ThrowsMessage<platform::Error>(testing::HasSubstr("MechanismsTest.cpp:" + line)));
    EXPECT_THAT([&] { draw::takeOne(holes); }, testing::Throws<platform::Error>());
    holes.push_back(nullptr);
    EXPECT_EQ(draw::takeOne(holes), nullptr);
    EXPECT_TRUE(holes.empty());
}

TEST_F(Draws, KeepToTheirRanges) {
    std::map<int, int> ceilings, nearests;
    std::set<int> shuffled;
    for (int i = 0; i < 4000; ++i) {
        ++ceilings[draw::ceiling(3)];
        ++nearests[draw::nearest(2)];
        const std::vector<int> order = draw::permutation(3);
        shuffled.insert(order[0] * 100 + order[1] * 10 + order[2]);
    }
    // The ceiling of a real below 3 never gives 0.
    EXPECT_THAT(ceilings, ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3)));
    // The nearest whole number gives each end about half as often as the middle.
    ASSERT_THAT(nearests, ElementsAre(testing::Key(0), testing::Key(1), testing::Key(2)));
    // Of 4000 draws about 1000, 2000 and 1000 are expected, so twice an end over the middle is
    // near 1. The assertion above makes sure that the middle is not zero.
    EXPECT_NEAR(nearests[0] * 2.0 / nearests[1], 1, 0.15);
    EXPECT_NEAR(nearests[2] * 2.0 / nearests[1], 1, 0.15);
    // Each order is read as three digits, so 0, 1, 2 becomes 12 and 0, 2, 1 becomes 21.
    EXPECT_EQ(shuffled, (std::set<int>{12, 21, 102, 120, 201, 210}));
}

} // namespace
} // namespace com::games
