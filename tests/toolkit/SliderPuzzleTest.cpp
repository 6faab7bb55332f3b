/*
 * Plays a three-by-three sliding puzzle with simulated drags and checks what its callbacks report.
 * scramble() builds a fresh puzzle and makes the given number of moves, rightTile() and gap() work
 * out the way back from the tiles' positions, and drag() carries it out. Both callbacks write to
 * log, so the verdict on the play and the end of the game can be checked in order.
 */
#include "com/common/SliderPuzzle.h"

#include "support/World.h"

namespace {

using namespace com;
using common::SliderPuzzle;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double spacing = 160;

Point home(int tile) {
    // Three tiles to a row: tile 5 is in column 2 of row 1, at {520, 260}. tile / 3 must stay an
    // integer division.
    return {200 + tile % 3 * spacing, 100 + tile / 3 * spacing};
}

Symbol twoPictures() {
    return Symbol::of<SliderPuzzle>().repeat(18, [](Symbol& puzzle, int i) {
        puzzle.child(numbered(numbered("p", i / 9) + "_tile", i % 9), art::hitArea(150, 150), at(home(i % 9)),
                     art::on(i / 9 + 1));
    });
}

class SliderPuzzleTest : public support::World {
protected:
    void scramble(int moves) {
        stage().removeAllChildren();
        log.clear();
        puzzle = &show<SliderPuzzle>(twoPictures());
        // The frame the puzzle stands on tells which picture is in play, so the tiles are looked
        // up after it is shown.
        tiles = puzzle->series(numbered("p", puzzle->currentFrame() - 1) + "_tile");
        puzzle->setCallbacks([this](bool right) { log.emplace_back(right ? "right" : "wrong"); },
                             [this](bool right) { log.emplace_back(right ? "won" : "lost"); });
        puzzle->hideItem();
        for (int i = 0; i < moves; ++i) puzzle->addMistake();
        puzzle->enable();
    }

    /// The tile whose home is empty.
    int rightTile() const {
        // The hidden tile fills no cell, so one stays open. Up to three scrambling moves shift
        // different tiles, so the open cell is the home of the tile moved last.
        for (int cell = 0; cell < 9; ++cell) {
            const auto fills = [&](const Clip* tile) { return tile->visible() && tile->position() == home(cell); };
            if (std::ranges::none_of(tiles, fills)) return cell;
        }
        // No cell is open after a win. Callers ask while the puzzle is unsolved, as -1 is no index
        // into tiles.
        return -1;
    }

    Point gap() const { return home(rightTile()); }

    /// Drags a tile so far towards the gap, wandering off the line as a child does.
    void drag(Clip& tile, double length) {
        const Point grip = tile.position() + Point{20, -30};
        // A unit vector, as a tile next to the gap is one spacing away. Swapping its x and y in
        // the next line gives the 40 units sideways.
        const Point way = (gap() - tile.position()) * (1 / spacing);
        const Point end = grip + way * length + Point{way.y, way.x} * 40;
        stage().press(grip);
        stage().move(end);
        world.step();
        stage().release(end);
    }

    SliderPuzzle* puzzle = nullptr;
    std::vector<Clip*> tiles;
    std::vector<std::string> log;
};

TEST_F(SliderPuzzleTest, UndoingAnyScrambleWinsAfterTheFade) {
    for (int round = 0; round < 30; ++round) {
        const int moves = round % 3 + 1;
        scramble(moves);
        Clip* moved = nullptr;
        for (int move = 0; move < moves; ++move) {
            ASSERT_THAT(log, IsEmpty());
            // A tile can be dragged if it adjoins the gap and was not the last one dragged, so a
            // move cannot be taken straight back.
            for (Clip* tile : tiles)
                ASSERT_EQ(tile->takesInput(),
                          tile->visible() && tile != moved && distance(tile->position(), gap()) == spacing);
            moved = tiles[rightTile()];
            drag(*moved, 250);
        }
        world.step(19);
        ASSERT_THAT(log, ElementsAre("right"));
        world.step();
        ASSERT_THAT(log, ElementsAre("right", "won"));
        for (int i = 0; i < 9; ++i)
            ASSERT_TRUE(tiles[i]->position() == home(i) && tiles[i]->visible() && tiles[i]->alpha() == 1);
    }
}

TEST_F(SliderPuzzleTest, ATileSlidesOnFromNinetyUnitsAndOtherwiseBack) {
    for (const double length : {0, 89, 90, 120}) {
        scramble(1);
        Clip& tile = *tiles[rightTile()];
        // Worked out before the drag, which changes both the tile's position and the gap.
        const Point expected = length < 90 ? tile.position() : gap();
        const std::size_t sounds = world.heard().size();
        drag(tile, length);
        EXPECT_THAT(log, IsEmpty());
        world.step(8);
        EXPECT_EQ(tile.position(), expected) << length;
        EXPECT_EQ(log.size(), length < 90 ? 0U : 1U) << length;
        EXPECT_EQ(world.heard().size(), sounds + 1);
    }
}

TEST_F(SliderPuzzleTest, AnyOtherMoveLosesAtOnce) {
    scramble(3);
    const Clip* right = tiles[rightTile()];
    // There is such a tile even with the gap in a corner, which has two neighbours.
    drag(**std::ranges::find_if(tiles, [&](Clip* tile) { return tile != right && tile->takesInput(); }), spacing);
    EXPECT_THAT(log, ElementsAre("wrong", "lost"));
    EXPECT_TRUE(std::ranges::none_of(tiles, &Clip::takesInput));
}

TEST_F(SliderPuzzleTest, ASlideOvertakenByTheEndOfTheTurnIsNeitherHeardNorJudged) {
    scramble(1);
    // 100 is past the 90 that carries a tile on, so without the next call it would arrive and be
    // judged.
    drag(*tiles[rightTile()], 100);
    puzzle->disableButtons();
    world.step(30);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(world.heard(), IsEmpty());
}

} // namespace
