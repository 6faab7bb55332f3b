/*
 * Checks the paths that the rules draw, then digs on the hardest level to see how taps on the ends
 * of the legs are judged, and compares the tiles over several seeds. `drawPath` is tried by itself
 * in the first test; the others start a turn, wait for its start and get the ends of the legs from
 * the scene, the cat's tile being the last.
 */
#include "com/games/computing/ICT_DiggingInstructions.h"
#include "players/computing/DiggingTrail.h"
#include "support/TurnTest.h"

#include <map>
#include <set>

namespace com::games {
namespace {

using Rules = ICT_DiggingInstructions;

class DiggingInstructions : public support::TurnTest {};

TEST_F(DiggingInstructions, PathsTurnAtEveryCardAndKeepToTheField) {
    const players::Simulation chance;
    std::set<std::pair<int, int>> easyEnds;
    for (int i = 0; i < 3000; ++i) {
        const auto path = Rules::drawPath(i % 3);
        ASSERT_EQ(std::ssize(path), i % 3 + 1);
        for (size_t leg = 0; leg < path.size(); ++leg) {
            const auto [direction, steps, end] = path[leg];
            ASSERT_TRUE(steps >= 1 && steps <= 3);
            ASSERT_TRUE(end.column >= 1 && end.column <= 7 && end.row >= 1 && end.row <= 6);
            // Directions must alternate between even and odd: after 0 may come 1 or 3, but not 0
            // again or 2.
            ASSERT_TRUE(leg == 0 || direction % 2 != path[leg - 1].direction % 2);
        }
        ASSERT_NE(path.back().end, (Rules::Tile{4, 3}));
        if (path.size() == 1) easyEnds.insert({path[0].end.column, path[0].end.row});
    }
    // A third of the 3000 draws have a single leg, and those thousand must reach exactly ten
    // different tiles.
    EXPECT_EQ(easyEnds.size(), 10u);
}

TEST_F(DiggingInstructions, LegEndsCountOnlyInOrderButTheCatsTileAlwaysWins) {
    const struct {
        std::vector<int> taps;
        int ticked;
        players::Outcome outcome;
    } cases[] = {
        {{2}, 3, players::Outcome::Right},
        {{0, 2}, 3, players::Outcome::Right},
        {{0, 0}, 1, players::Outcome::Wrong},
        {{1}, 0, players::Outcome::Wrong},
    };
    for (const auto& each : cases) {
        begin("DiggingInstructions", HARD);
        child().waitForStart();
        const auto ends = players::legEnds(scene());
        for (const int leg : each.taps) turn().world().tap(ends[leg]);
        // Counted straight after the taps, before the turn runs out. A single tap on the cat, leg
        // 2, ticks all three heaps, while tapping leg 0 twice leaves one ticked and loses.
        EXPECT_EQ(std::ssize(players::picturesIn(scene(), "computing/sand-heaps#ticked")), each.ticked);
        runOut();
        EXPECT_EQ(turn().outcome(), each.outcome);
    }
}

/// The pictures that a tile shows, each with its colour.
std::vector<std::string> lookOf(const Clip& tile) {
    std::vector<std::string> look;
    for (const Picture* picture : players::picturesIn(tile))
        look.push_back(picture->source().name + " " + std::to_string(picture->source().colour.value_or(0)));
    return look;
}

TEST_F(DiggingInstructions, NoTileGivesAwayWhereTheCatIsAndNoneIsShielded) {
    std::map<std::string, std::vector<std::string>> looks;
    std::set<std::pair<int, int>> catSpots;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        begin("DiggingInstructions", HARD, seed);
        child().waitForStart();
        const Point cat = players::legEnds(scene()).back();
        catSpots.insert({static_cast<int>(cat.x), static_cast<int>(cat.y)});
        for (int row = 1; row <= Rules::rows; ++row)
            for (int column = 1; column <= Rules::columns; ++column) {
                if (Rules::Tile{column, row} == Rules::start) continue;
                const Clip& tile = scene().child(Rules::nameOf({column, row}));
                // The first seed stores the look of each tile and later seeds are held against it,
                // so a tile that changed when the cat lay under it would show up here.
                const auto [first, isNew] = looks.try_emplace(tile.name(), lookOf(tile));
                EXPECT_EQ(lookOf(tile), first->second) << tile.name();
                if (seed > 1) continue;
                for (const Point spot : {Point{}, Point{0, 28}, Point{-36, -28}})
                    EXPECT_TRUE(stage().targetAt(tile.localToStage(spot)).isWithin(tile)) << tile.name();
            }
    }
    // Had the cat lain in the same spot for every seed, the comparison of looks would have proved
    // nothing.
    EXPECT_GT(catSpots.size(), 1U);
}

} // namespace
} // namespace com::games
