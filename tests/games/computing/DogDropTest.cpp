/*
 * Checks that the boards can be solved in one way only, that easy boards show the guide for the
 * helicopter's side, and that the arrows fly it to the bath in time. The frame of the basket is
 * the number of the board, and the fixture turns that board's commands into the names of the
 * buttons to tap.
 */
#include "com/games/computing/ICT_DogDrop.h"
#include "players/computing/DogDropBoard.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

using Rules = ICT_DogDrop;
using Way = std::vector<std::string>;

class DogDrop : public support::TurnTest {
protected:
    int board() { return scene().child("basket").currentFrame(); }

    Way route() {
        constexpr std::array buttons{"upButton", "rightButton", "downButton", "leftButton"};
        Way way;
        // A command serves as an index into the buttons, so their order must match its values: 0
        // is up, 1 right, 2 down and 3 left.
        for (const Rules::Command command : Rules::grid(board()).commands) way.emplace_back(buttons[command]);
        return way;
    }
};

TEST_F(DogDrop, TheCloudsLeaveJustOneWayOnEveryFixedBoard) {
    begin("DogDrop", HARD);
    for (int each = Rules::easyBoards + 1; each <= Rules::boards; ++each) {
        scene().child("basket").gotoAndStop(each);
        // Changing the basket's frame by hand does not deal a new turn, so the helicopter is put
        // on that board's start as well.
        scene().child("helicopter").setPosition(Rules::centreOf(Rules::grid(each).start));
        EXPECT_THAT(players::waysToTheBath(scene(), each <= 17 ? 4 : 6), testing::ElementsAre(route())) << each;
    }
}

TEST_F(DogDrop, AnEasyBoardGuidesOnlyFromTheHelicoptersSide) {
    std::set<std::pair<int, bool>> starts;
    for (int seed = 1; seed <= 80; ++seed) {
        begin("DogDrop", EASY, seed);
        const bool fromTheRight = scene().child("helicopter").x() > scene().child("target_point").x();
        starts.insert({board(), fromTheRight});
        EXPECT_TRUE(players::seen(scene().child(fromTheRight ? "basket.guide1" : "basket.guide2")));
        EXPECT_EQ(players::picturesIn(scene().child("basket"), "computing/sunset-flight#guide").size(), 2u);
        EXPECT_FALSE(players::seen(scene().child("upButton")));
    }
    EXPECT_EQ(starts.size(), 10u);
}

TEST_F(DogDrop, ArrowsCountFromTheStartAndEachLegTakesTenFrames) {
    begin("DogDrop", MEDIUM);
    turn().world().tap(scene().child(route()[0]).position());
    EXPECT_EQ(scene().child("input0").currentFrame(), 1);
    child().waitForStart();
    for (const std::string& button : route()) turn().world().tap(scene().child(button).position());
    const Point overTheBath = scene().child("target_point").position() - Point{0, 2};
    // Four legs of ten frames make 40: after 39 the helicopter is not there yet, and one more
    // frame brings it in.
    child().wait(39);
    EXPECT_NE(scene().child("helicopter").position(), overTheBath);
    child().wait();
    EXPECT_EQ(scene().child("helicopter").x(), overTheBath.x);
    EXPECT_NEAR(scene().child("helicopter").y(), overTheBath.y, 2.5);
}

} // namespace
} // namespace com::games
