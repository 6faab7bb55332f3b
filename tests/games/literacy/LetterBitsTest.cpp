/*
 * Tests the game in which half a letter is completed with one of several loose pieces. The shape
 * tests turn each half into a grid of inked cells and measure how far two halves overlap, then
 * apply that measure to whatever `mayOffer` and `mayPair` allow. Other tests draw many questions
 * to see which pieces appear together, and the last drags a piece about to find where it is judged
 * and how it returns.
 */
#include "com/games/literacy/LIT_LetterBits.h"
#include "phonics/Classroom.h"
#include "support/TurnTest.h"

#include <bitset>
#include <set>

namespace {

using namespace com::games;
using namespace platform;
using Bits = LIT_LetterBits;
using LetterHalvesTest = support::Classroom;
using LetterBitsTest = support::TurnTest;

constexpr int columns = 48;
constexpr int rows = 64;
// The grid spans 192 by 256 stage units, and ink beyond that is not recorded.
constexpr double cell = 4;
using Silhouette = std::bitset<columns * rows>;

// Centres the half's bounds on the grid, so that two halves start roughly aligned wherever they
// lie on the stage.
Silhouette silhouetteOf(const Node& half) {
    const Rect box = half.stageBounds();
    const Point corner = box.centre() - Point{columns * cell, rows * cell} * 0.5;
    Silhouette ink;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Point point = corner + Point{column * cell, row * cell};
            ink[row * columns + column] = box.contains(point) && half.shapeContains(point);
        }
    return ink;
}

/// The share of their ink that two shapes have in common, once slid to where they match best.
double likeness(const Silhouette& a, const Silhouette& b) {
    constexpr int slack = 5;
    double best = 0;
    for (int down = -slack; down <= slack; ++down)
        for (int across = -slack; across <= slack; ++across) {
            // The grid is one long row of bits, so moving down 1 and left 2 is a shift by 46. Ink
            // pushed over a side edge lands in the neighbouring row, so shapes need a blank margin
            // there.
            const int by = down * columns + across;
            const Silhouette slid = by < 0 ? b >> -by : b << by;
            // Shared cells over all inked cells: 30 shared out of 40 gives 0.75. The 1.0 keeps the
            // division from being done in integers.
            best = std::max(best, 1.0 * (a & slid).count() / (a | slid).count());
        }
    return best;
}

TEST_F(LetterHalvesTest, NoDistractorThatCanBeOfferedLooksLikeTheRightHalf) {
    constexpr double alike = 0.75;
    Clip& piece = world.stage().addChild(create<Activity>("LetterBits")).child("item0");
    // An empty entry at index 0 lets the halves be looked up by their own numbers, which start at
    // 1.
    std::vector<Silhouette> halves(1);
    for (int half = 1; half <= Bits::halfCount; ++half) {
        piece.gotoAndStop(half);
        halves.push_back(silhouetteOf(piece.child("item")));
    }
    EXPECT_GT(likeness(halves[8], halves[21]), alike) << "the measure must notice the like curves of c and e";
    for (int right = 1; right <= Bits::halfCount; ++right)
        for (int other = 1; other <= Bits::halfCount; ++other) {
            // A half is skipped only if neither level would offer it.
            if (!Bits::mayOffer(other, right, EASY) && !Bits::mayOffer(other, right, HARD)) continue;
            EXPECT_LT(likeness(halves[right], halves[other]), alike) << other << " beside " << right;
        }
    // The hardest level offers two distractors, which must not look like each other either, and whichever comes
    // first leaves a second to draw.
    std::set<std::pair<int, int>> together;
    for (int right = 1; right <= Bits::halfCount; ++right)
        for (int one = 1; one <= Bits::halfCount; ++one) {
            if (!Bits::mayOffer(one, right, HARD)) continue;
            int partners = 0;
            for (int other = 1; other <= Bits::halfCount; ++other)
                if (other != one && Bits::mayOffer(other, right, HARD) && Bits::mayPair(one, other)) {
                    // Putting the smaller number first stores a pair once, whichever of the two
                    // was drawn first.
                    together.emplace(std::min(one, other), std::max(one, other));
                    ++partners;
                }
            EXPECT_GT(partners, 0) << one << " beside " << right;
        }
    for (const auto& [one, other] : together)
        EXPECT_LT(likeness(halves[one], halves[other]), alike) << one << " beside " << other;
}

/// How wide a half lies on its piece, for its letter's width in the cutter.
TEST_F(LetterHalvesTest, AHalfKeepsWhatTellsItsLetterApart) {
    Activity& scene = world.stage().addChild(create<Activity>("LetterBits"));
    Clip& piece = scene.child("item0");
    Clip& holder = scene.child("answerHolder");
    const struct {
        int half;
        // Limits for the width of the half divided by that of the whole letter.
        double least, most;
        const char* why;
    } cases[] = {{33, 0.85, 1, "b's stem half, whose bowl would otherwise be the bars of an E"},
                 {47, 0.85, 1, "p's stem half, whose bowl would otherwise be the bars of an F"},
                 {2, 0, 0.7, "the left of o, which would otherwise be a c"}};
    for (const auto& each : cases) {
        piece.gotoAndStop(each.half);
        // Two halves belong to one letter: 1 and 2 give frame 1, 33 gives 17 and 47 gives 24.
        holder.gotoAndStop((each.half + 1) / 2);
        const double width = piece.child("item").stageBounds().width;
        const double letter = players::picturesIn(holder, "literacy/letter-biscuits#").at(0)->stageBounds().width;
        EXPECT_GE(width / letter, each.least) << each.why;
        EXPECT_LE(width / letter, each.most) << each.why;
    }
}

TEST_F(LetterHalvesTest, DistractorsShareTheAnswersGroupOnlyAboveTheEasyLevel) {
    for (const int level : {EASY, MEDIUM, HARD}) {
        std::set<int> asked, besideEight;
        // Enough draws for every half to come up as the answer, which is checked after the loop.
        for (int i = 0; i < 3000; ++i) {
            const auto question = Bits::drawQuestion(level);
            const std::set<int> shown(question.pieces.begin(), question.pieces.end());
            const int right = question.pieces.at(question.correctPiece);
            // A set drops duplicates, so the size also shows that no piece appears twice.
            ASSERT_EQ(shown.size(), level == HARD ? 3U : 2U);
            if (level == HARD) {
                std::vector<int> wrong(shown.begin(), shown.end());
                std::erase(wrong, right);
                EXPECT_TRUE(Bits::mayPair(wrong[0], wrong[1])) << wrong[0] << " and " << wrong[1];
            }
            asked.insert(right);
            // The answer itself is collected too, which is why 8 is in the list expected above
            // EASY.
            if (right == 8) besideEight.insert(shown.begin(), shown.end());
        }
        EXPECT_EQ(std::ssize(asked), Bits::halfCount);
        if (level == EASY)
            EXPECT_THAT(besideEight, testing::Each(testing::Not(testing::AnyOf(6, 7, 13, 25, 36, 47, 21, 35))));
        else
            EXPECT_THAT(besideEight, testing::ElementsAre(6, 7, 8, 25, 36, 47));
    }
}

TEST_F(LetterBitsTest, APieceIsJudgedByItsPositionAndCanBeCaughtOnItsWayHome) {
    begin("LetterBits", EASY);
    const Clip& piece = scene().child("item0");
    const Point home = piece.position();
    const Rect tray = scene().child("answerHolder").stageBounds();
    // One unit beyond the tray's right edge, so a drop here must not count as an answer.
    const Point outside{tray.right() + 1, tray.centre().y};
    child().drag(piece, outside);
    child().wait(1);
    // Copied, because the piece goes on moving. One frame takes it half the way: from x 500
    // towards home at 100 it would be at 300.
    const Point caught = piece.position();
    EXPECT_EQ(app().playRes, 0);
    EXPECT_LT(distance(caught, (home + outside) * 0.5), 0.01);

    child().press(caught);
    child().wait(3);
    EXPECT_LT(distance(piece.position(), (home + caught) * 0.5), 0.01) << "held, it lags halfway home";
    child().release();
    child().wait(10);
    // Compared exactly: the piece must end at home, not merely near it.
    EXPECT_EQ(piece.position(), home);

    // Two units further left is one unit inside the tray, and now the drop is judged. Whether it
    // is right or wrong does not matter here.
    child().drag(piece, outside - Point{2, 0});
    EXPECT_NE(app().playRes, 0);
}

} // namespace
