#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// Cards of a direction and a number of steps lead from the dog to the tile under which the cat is hiding. The child
/// taps that tile, and may first tap the ends of the earlier legs in order. The dog then digs the cat out.
class ICT_DiggingInstructions : public Activity {
public:
    /// A card's frames. Four frames on, it is ticked.
    enum Direction { Left = 1, Up, Right, Down };

    /// Counted from 1.
    struct Tile {
        int column, row;

        bool operator==(const Tile&) const = default;
    };

    struct Leg {
        Direction direction;
        int steps;
        Tile end;
    };

    static constexpr int columns = 7;
    static constexpr int rows = 6;
    static constexpr Tile start{4, 4};
    static constexpr int MAX = 3;
    /// The dog digs this far above a tile's position.
    static constexpr double offset = 60;
    static constexpr int digLoopFrames = 3;
    /// The last frame of a tile's dig.
    static constexpr int dugFrame = 8;
    /// The frames of a tile's `item_mc` in the start's column or left of it, and right of it.
    static constexpr int leftItemFrame = 6, rightItemFrame = 7;
    /// The cat's frames: the end of its waking, and the ends of its three rewards.
    static constexpr int awakeFrame = 15;
    static constexpr std::array rewardEnds{56, 81, 98};

    static std::vector<Leg> drawPath(int level);
    static std::string nameOf(Tile tile);

    explicit ICT_DiggingInstructions(const Symbol& symbol) : Activity(symbol) {}

private:
    enum class State { Tapping, Walking, Digging, Opening, Rewarding, Won };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;

    Clip& area(Tile tile) const { return child(nameOf(tile)); }
    Clip& endTile() const { return area(path_.back().end); }
    Clip& cat() const { return endTile().child("item_mc.cat_mc"); }

    void showCards();
    void selectTile(Tile tile);
    void tickNextLeg();
    void walk();
    Point firstStep() const;
    void showWalk(Point moved);
    void dig();
    void wakeCat();
    void watchCat();

    Clip& dog_ = child("dog_mc");
    const std::vector<Clip*> cards_ = series("button", 1);
    std::vector<Leg> path_;
    State state_ = State::Tapping;
    /// The legs ticked so far.
    size_t nextStep_ = 0;
    int walkFrames_ = 0;
    int digFrames_ = 0;
    /// The dog's direction: 1 is left, and the numbers go round by way of down to 8.
    int anim_ = 0;
};

} // namespace com::games
