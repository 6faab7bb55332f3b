/*
 * Checks a sharing game in which mangoes are dragged between two plates until both characters have
 * what they wish for. Drawn questions must keep the number of mangoes unchanged. Played scenes
 * look at the slots of the plates and at item_move, the clip that carries a mango while its own
 * slot is hidden. The turn's verdict waits for the end of a meal, later than the last move.
 */
#include "com/games/numeracy/NUM_FeedPurples2.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

using testing::ElementsAre;

class FeedPurples2 : public support::TurnTest {
protected:
    int mangoesShown(std::string_view path) {
        return std::ssize(players::picturesIn(scene().child(path), "numeracy/meals#mango"));
    }

    std::string fullerPlate() {
        // With equal plates this gives hers, so it names a fuller plate only when the two differ.
        return mangoesShown("mrPurple") > mangoesShown("mrsPurple") ? "mrPurple.plate" : "mrsPurple.plate";
    }
};

TEST_F(FeedPurples2, TheWishesShareOutTheSameMangoesAndLeaveNobodyWithout) {
    const players::Simulation chance;
    std::array<std::set<int>, 3> totals, hisGains;
    for (int level : {EASY, MEDIUM, HARD})
        for (int i = 0; i < 500; ++i) {
            const auto [sides, wishes] = NUM_FeedPurples2::drawQuestion(level);
            ASSERT_EQ(sides[0] + sides[1], wishes[0] + wishes[1]);
            ASSERT_GE(std::ranges::min(wishes), 1);
            totals[level].insert(sides[0] + sides[1]);
            // Totals match, so her change is the opposite of his: a gain of 2 for him takes 2 from
            // her. Zero never appears in the expected gains, as it would leave nothing to do.
            hisGains[level].insert(wishes[0] - sides[0]);
        }
    EXPECT_THAT(totals, ElementsAre(ElementsAre(2, 3), ElementsAre(3, 4, 5), ElementsAre(5, 6, 7, 8, 9)));
    EXPECT_THAT(hisGains, ElementsAre(ElementsAre(-1, 1), ElementsAre(-2, -1, 1, 2), ElementsAre(-3, -2, 2, 3)));
}

TEST_F(FeedPurples2, EveryMangoOfAFullPlateHasAFingersRoomAndATapDoesNotPassIt) {
    begin("FeedPurples2", HARD);
    child().waitForStart();
    for (const char* plate : {"mrPurple.plate", "mrsPurple.plate"}) {
        const auto slots = scene().child(plate).series("item");
        // All slots are shown before the first is probed, because a neighbour can only cover a
        // slot while it is visible.
        for (Clip* slot : slots) slot->show();
        for (Clip* slot : slots) {
            // The corners mark a square of 62 by 62 around the slot's origin.
            for (Point corner : {Point{-31, -31}, Point{31, -31}, Point{-31, 31}, Point{31, 31}})
                EXPECT_EQ(&stage().targetAt(slot->localToStage(corner)), slot) << plate << '.' << slot->name();
            // Only a drag may move a mango, so a tapped one must still be on its plate a frame
            // later.
            child().tap(*slot);
            child().wait();
            EXPECT_TRUE(slot->visible()) << plate << '.' << slot->name();
        }
        for (Clip* slot : slots) slot->hide();
    }
}

TEST_F(FeedPurples2, AMissedMangoGlidesBackAndNoOtherCanBeTakenMeanwhile) {
    begin("FeedPurples2", HARD);
    child().waitForStart();
    const auto slots = scene().child(fullerPlate()).series("item");
    child().drag(*slots[0], {400, 100});
    // The first mango is still gliding home, so this tap must not pick up the second.
    child().tap(*slots[1]);
    EXPECT_FALSE(slots[0]->visible());
    EXPECT_TRUE(slots[1]->visible());
    child().wait(9);
    EXPECT_TRUE(slots[0]->visible());
    EXPECT_EQ(mangoesShown("item_move"), 0);
}

TEST_F(FeedPurples2, MrsPurpleHasTwoEndingsAndTheTurnEndsWithMrPurplesMeal) {
    std::set<std::string> endings;
    // The ending varies with the seed, and twelve seeds are enough to meet both.
    for (int seed = 1; seed <= 12; ++seed) {
        begin("FeedPurples2", EASY, seed);
        players::Player::of("FeedPurples2").play(child());
        // This stops one frame before the verdict, and the single step below brings it.
        child().wait(NUM_FeedPurples2::mealEndFrame - 2);
        EXPECT_EQ(app().playingGame, GlimmetInterface::undecided);
        endings.insert(scene().child("mrsPurple").currentLabel());
        turn().step();
        EXPECT_EQ(app().playingGame, GlimmetInterface::right);
    }
    EXPECT_THAT(endings, ElementsAre("", "RubOff"));
}

} // namespace
} // namespace com::games
