/*
 * Samples many questions per level for their mix of faces, then plays one round to show that
 * pausing stops a bubble's drift but not its popping. Both tests rely on order: the odd face is
 * the last in a question and the last child of the scene.
 */
#include "com/games/numeracy/NUM_NumeralBubbles.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <set>

namespace com::games {
namespace {

class NumeralBubbles : public support::TurnTest {
protected:
    Clip& odd() { return *scene().children().back()->asClip(); }
};

TEST_F(NumeralBubbles, EachLevelDrawsItsOwnMixAndNeverATwo) {
    const struct {
        int level;
        std::size_t kindsInOneQuestion, oddFaces;
    } cases[] = {{EASY, 4, 12}, {MEDIUM, 1, 19}, {HARD, 4, 19}};
    const players::Simulation chance;
    for (const auto& each : cases) {
        std::set<std::string> oddFaces;
        for (int i = 0; i < 400; ++i) {
            const auto question = NUM_NumeralBubbles::drawQuestion(each.level);
            std::set<std::string> kinds;
            // The label is cut at its first underscore, so item3_1 counts as item3; a label
            // without one is kept whole.
            for (const auto& face : question) kinds.insert(face.label.substr(0, face.label.find('_')));
            ASSERT_EQ(kinds.size(), each.kindsInOneQuestion);
            ASSERT_FALSE(kinds.contains("item2") || kinds.contains("number2"));
            oddFaces.insert(question.back().label);
        }
        EXPECT_EQ(oddFaces.size(), each.oddFaces);
    }
}

TEST_F(NumeralBubbles, APausedBubbleHangsStillAndCanBePopped) {
    begin("NumeralBubbles", MEDIUM);
    child().waitForStart();
    scene().pauseGame();
    const Point place = odd().position();
    child().wait(3);
    EXPECT_EQ(odd().position(), place);
    child().tap(odd());
    child().wait();
    // The pop shows on the second wait after the tap, so the bubble must still be visible after
    // the first.
    EXPECT_TRUE(odd().visible());
    child().wait();
    EXPECT_FALSE(odd().visible());
    EXPECT_NEAR(runOut(), 22, 1);
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

} // namespace
} // namespace com::games
