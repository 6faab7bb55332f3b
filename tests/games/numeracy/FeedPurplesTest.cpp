/*
 * Checks a game in which plates of burgers are dragged to a monster that wants a given number.
 * Burgers are counted by their pictures, on a plate or on the creature, so a gift shows as a move
 * from one to the other. At HARD no single plate is enough, and several must be given.
 */
#include "com/games/numeracy/NUM_FeedPurples.h"
#include "support/TurnTest.h"

#include <numeric>
#include <set>

namespace com::games {
namespace {

using testing::ElementsAre;

class FeedPurples : public support::TurnTest {
protected:
    static int burgersOn(const Clip& clip) { return std::ssize(players::picturesIn(clip, "numeracy/meals#burger")); }
    int given() { return burgersOn(scene().child("creature")); }

    /// At the hardest level: a plate that holds too few.
    Clip& smallPlate() {
        // No plate matches the wanted number at HARD, so giving this one leaves the turn open.
        return *std::ranges::min(scene().series("plate"), {}, [](const Clip* plate) { return burgersOn(*plate); });
    }
};

TEST_F(FeedPurples, OnePlateIsRightUntilTheHardestLevelWhereNoneIs) {
    const players::Simulation chance;
    std::array<std::set<int>, 3> wanted;
    for (int level : {EASY, MEDIUM, HARD})
        for (int i = 0; i < 500; ++i) {
            const auto [plates, total] = NUM_FeedPurples::drawQuestion(level);
            wanted[level].insert(total);
            ASSERT_EQ(std::ranges::count(plates, total), level == HARD ? 0 : 1);
            ASSERT_EQ(std::ranges::count(plates, 0), level == HARD ? 0 : 2);
            // Below HARD one plate holds the total and two are empty, so a larger sum needs a
            // further plate with a wrong number.
            ASSERT_GT(std::reduce(plates.begin(), plates.end()), total);
        }
    EXPECT_THAT(wanted[EASY], ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(wanted[MEDIUM], ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(wanted[HARD], ElementsAre(3, 4, 5, 6, 7, 8, 9));
}

TEST_F(FeedPurples, APlateAlwaysJumpsBackAndIsGivenOnlyOnTheMonsterAndOnlyOnce) {
    begin("FeedPurples", HARD);
    child().waitForStart();
    Clip& plate = smallPlate();
    const Point home = plate.position();
    const int burgers = burgersOn(plate);
    // These drops lie just left, just right and just below the zone; the drop at 251, 359 further
    // down lies just inside its corner.
    for (Point miss : {Point{249, 250}, Point{451, 250}, Point{350, 361}}) {
        child().drag(plate, miss);
        EXPECT_EQ(plate.position(), home);
        EXPECT_EQ(given(), 0);
    }
    // The second drag takes the emptied plate, which must go home again and add nothing to what
    // was given.
    for (int time = 0; time < 2; ++time) {
        child().drag(plate, {251, 359});
        EXPECT_EQ(plate.position(), home);
        EXPECT_EQ(burgersOn(plate), 0);
        EXPECT_EQ(given(), burgers);
    }
    EXPECT_FALSE(app().endTimer);
}

TEST_F(FeedPurples, TheMonsterFillsTheDropZone) {
    begin("FeedPurples", EASY);
    const Rect body = players::picturesIn(scene().child("creature"), "cast/monster#body").at(0)->stageBounds();
    // The zone is fixed in numbers, so it has to keep fitting the drawn body to within 10 units.
    EXPECT_NEAR(body.x, NUM_FeedPurples::dropLeft, 10);
    EXPECT_NEAR(body.right(), NUM_FeedPurples::dropRight, 10);
    EXPECT_LT(scene().child("creature.plate").localToStage().y, NUM_FeedPurples::dropBottom);
}

} // namespace
} // namespace com::games
