#pragma once

#include "com/Platform.h"
#include "com/sound/SoundManager.h"

namespace com::common {

/// A picture cut into three by three tiles, one of them missing, that the child puts right by undoing the scramble.
/// Any other move ends the puzzle. Its symbol has one frame a picture, and shows one at random; frame k + 1 holds the
/// tiles "p<k>_tile0" to "p<k>_tile8" in reading order, less than 180 units apart.
class SliderPuzzle : public Clip {
public:
    explicit SliderPuzzle(const Symbol& symbol);

    /// `result` comes with the deciding move. `animationEnd` follows at once after a wrong one, and otherwise when
    /// the missing tile has faded in.
    void setCallbacks(tools::Callback<bool> result, tools::Callback<bool> animationEnd);
    /// Makes the gap.
    void hideItem();
    /// Moves the gap to a neighbouring cell where it has not been.
    void addMistake();
    /// Lets the tiles beside the gap be dragged.
    void enable();
    /// Ends all input. A tile still sliding arrives in silence and is not judged.
    void disableButtons();

private:
    static constexpr int cells = 9;
    static constexpr int noTile = -1;

    struct Drag {
        int tile;
        Point start;
        Point end;
        Point grabOffset;
    };
    struct Slide {
        int tile;
        Point target;
        bool checkAnswer;
    };

    int gap() const { return mistakeList_.back(); }
    void lockTiles();
    void press(int tile);
    void release();
    void update();
    void followPointer();
    void slideOn();
    void fadeIn();
    void judge(int tile);

    /// Cells and tiles are numbered in reading order, so a tile's number is also its home cell.
    std::array<Clip*, cells> tiles_{};
    std::array<Point, cells> locs_;
    /// The tile in each cell.
    std::array<int, cells> map_{};
    int hiddenItem_ = noTile;
    /// The cells that the gap has been through, the present one last.
    std::vector<int> mistakeList_;
    int lastClicked_ = noTile;
    std::optional<Drag> drag_;
    std::optional<Slide> slide_;
    /// The frames that the finishing fade has run.
    std::optional<int> fade_;
    bool disabled_ = false;
    tools::Callback<bool> completeCallback_;
    tools::Callback<bool> animCompleteCallback_;
    sound::SoundManager soundManager_;
};

} // namespace com::common
