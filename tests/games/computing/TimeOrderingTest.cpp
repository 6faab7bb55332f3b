/*
 * Tests the rules for placing pictures on easels directly on an Ordering, then deals many turns to
 * check which sequences each level offers. A placement is accepted or refused as it is made, and
 * the order is finished when the last easel is rightly filled.
 */
#include "com/games/computing/ICT_TimeOrdering.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

class TimeOrdering : public support::TurnTest {};

TEST_F(TimeOrdering, JudgesForwardBackwardAndCyclicOrders) {
    enum Ending { Won, LastRefused };
    const struct {
        const char* what;
        int sequence, count;
        /// Each is a picture's digit and then its easel's, from 1.
        std::vector<int> drops;
        // The first drop that fits one order alone settles it for the rest. In sequence 17, 22
        // means forward, so 41 is then refused; in sequence 22, 33 is the middle of five and fits
        // both ways, so 51 may still choose backward.
        Ending ending;
    } cases[] = {
        {"forward, laid in any order", 1, 3, {33, 11, 22}, Won},
        {"one way only", 1, 3, {31}, LastRefused},
        {"onto a filled easel", 1, 3, {11, 21}, LastRefused},
        {"backward", 17, 4, {41, 14, 32, 23}, Won},
        {"backward after the middle picture", 22, 5, {33, 51, 42, 24, 15}, Won},
        {"forward from the last easel", 6, 3, {33, 22, 11}, Won},
        {"backward begins only on the first easel", 6, 3, {32}, LastRefused},
        {"backward after a forward picture", 17, 4, {22, 41}, LastRefused},
        {"forward after the backward start", 17, 4, {41, 22}, LastRefused},
        {"a cycle from the first easel", 12, 4, {31, 42, 13, 24}, Won},
        {"a cycle from another easel", 12, 4, {13, 24, 31, 42}, Won},
        {"a cycle after a forward picture", 12, 4, {11, 32}, LastRefused},
        {"a second cycle", 12, 4, {31, 22}, LastRefused},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        ICT_TimeOrdering::Ordering ordering(each.sequence, each.count);
        for (const int& drop : each.drops) {
            EXPECT_FALSE(ordering.finished());
            // Only the final drop of a LastRefused case may fail. It is recognised by its address,
            // which is why the loop variable must be a reference.
            EXPECT_EQ(ordering.place(drop / 10 - 1, drop % 10 - 1), each.ending == Won || &drop != &each.drops.back());
        }
        EXPECT_EQ(ordering.finished(), each.ending == Won);
    }
}

TEST_F(TimeOrdering, EachLevelDealsAllItsSequencesAndNeverInOrder) {
    const struct { int level, first, last; } levels[] = {{EASY, 1, 11}, {MEDIUM, 12, 19}, {HARD, 20, 25}};
    for (const auto& [level, first, last] : levels) {
        std::set<int> drawn;
        for (int seed = 1; seed <= 60; ++seed) {
            begin("TimeOrdering", level, seed);
            std::vector<int> pictures;
            for (const Clip* card : scene().series("option_"))
                pictures.push_back(card->child("picture").currentFrame());
            // No deal may show the pictures already in order, whatever the seed.
            EXPECT_FALSE(std::ranges::is_sorted(pictures));
            drawn.insert(scene().child("option_0").currentFrame());
        }
        EXPECT_EQ(*drawn.begin(), first);
        EXPECT_EQ(*drawn.rbegin(), last);
        // With the smallest and largest numbers checked, the right count proves that none between
        // them is missing: 11, 8 and 6 sequences.
        EXPECT_EQ(std::ssize(drawn), last - first + 1);
    }
}

} // namespace
} // namespace com::games
