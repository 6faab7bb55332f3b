#pragma once

#include "com/Platform.h"

namespace com::games {

/// Drag and drop: a pressed piece comes to the front and follows the pointer, and one let go over no target glides
/// home. Pieces are numbered from 0 in the order they are added.
class GlideBackDrag : public Listener {
public:
    /// What a piece does when it is pressed on its way home. With the first two it moves with the pointer from its
    /// home; with the last, from where it was caught.
    enum class Retake { StopsGliding, KeepsGliding, KeepsGlidingFromThere };

    /// `dropped` tests the targets and judges a hit. It returns false for a miss, which sends the piece home.
    explicit GlideBackDrag(std::function<bool(int piece)> dropped, Retake retake = Retake::StopsGliding);

    Signal<int> taken;

    /// The piece's home is where it stands now. A press on `handle`, or else anywhere on the piece, takes it.
    void add(Clip& piece, Clip* handle = nullptr);
    void arm(bool handCursor = true);
    /// A carried piece stays where it is.
    void disarm();
    /// One piece takes no more presses.
    void retire(int piece);
    /// Carries and glides. Call once a frame.
    void update();

    Clip& piece(int index) const { return *tiles_.at(index).clip; }
    std::optional<int> carried() const { return currentDrag_; }

private:
    struct Tile {
        Clip* clip;
        Clip* handle;
        Point home;
        bool moveBack = false;
    };

    void take(int piece);
    void release();

    std::function<bool(int)> dropped_;
    Retake retake_;
    std::vector<Tile> tiles_;
    std::optional<int> currentDrag_;
    Point grabOffset_;
};

/// One frame of a glide: halves the distance home on each axis, and snaps within 1 unit. True once it is home.
bool glideHome(Node& piece, Point home);

/// The first target whose position is less than `reach` from `point` on both axes.
std::optional<int> firstWithin(const std::vector<Clip*>& targets, Point point, Point reach);

} // namespace com::games
