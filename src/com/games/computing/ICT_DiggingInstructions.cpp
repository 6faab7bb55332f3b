/*
 * Draws a path of legs that turn corners, shows it on cards and checks the tapped tiles against
 * the ends of the legs. When the last leg is ticked, update() runs a chain of states: the dog
 * walks to the end tile, digs, the tile opens, and the cat wakes and plays a reward. Each state
 * waits for a position, a frame count or a clip's frame before it hands over to the next. The path
 * is fixed from generateQuestion on, and endTile() and cat() are both found through its last leg.
 */
#include "com/games/computing/ICT_DiggingInstructions.h"

#include "com/games/Draws.h"

#include <algorithm>
#include <cmath>

namespace com::games {
namespace {

using Rules = ICT_DiggingInstructions;
using Leg = Rules::Leg;
using Tile = Rules::Tile;
using enum Rules::Direction;

/// The dog's head is over this tile, so the cat is never there.
constexpr Tile behindTheDog{4, 3};
constexpr int tickedFrames = 4;
constexpr double easyCardX = 392;
constexpr std::array<double, 2> mediumCardX{334, 450};
constexpr double pace = 10;
constexpr double firstClimb = 6;
constexpr int firstPhaseFrames = 5;
constexpr int barkPeriod = 14;
constexpr int digLoops = 3;

/// The dog's direction number by the signs of its move: rows are up, level and down.
constexpr int directionNumbers[3][3]{{8, 7, 6}, {1, 0, 5}, {2, 3, 4}};

int sign(double value) {
    return (value > 0) - (value < 0);
}

bool horizontal(Rules::Direction direction) {
    return direction == Left || direction == Right;
}

// Negative steps go backwards, which tickNextLeg uses to retrace a leg from its end.
Tile moved(Tile from, Rules::Direction direction, int steps) {
    return {from.column + steps * ((direction == Right) - (direction == Left)),
            from.row + steps * ((direction == Down) - (direction == Up))};
}

/// A leg of no steps when the field ends that way.
Leg drawLeg(Tile from, Rules::Direction direction) {
    // In the order of Direction, since direction - Left is the index. From {4, 4} the room is 3
    // left, 3 up, 3 right and 2 down.
    const std::array room{from.column - 1, from.row - 1, Rules::columns - from.column, Rules::rows - from.row};
    const int most = std::min(Rules::MAX, room[direction - Left]);
    const int steps = most == 0 ? 0 : draw::ceiling(most);
    return {direction, steps, moved(from, direction, steps)};
}

/// Each leg turns a corner from the one before.
std::vector<Leg> drawLegs(int count) {
    std::vector<Leg> legs;
    while (std::ssize(legs) < count) {
        const auto direction = static_cast<Rules::Direction>(draw::ceiling(4));
        // Draws again when the new leg would run along the same axis as the last.
        if (!legs.empty() && horizontal(direction) == horizontal(legs.back().direction)) continue;
        legs.push_back(drawLeg(legs.empty() ? Rules::start : legs.back().end, direction));
    }
    return legs;
}

void forEachTile(const std::function<void(Tile)>& visit) {
    for (int row = 1; row <= Rules::rows; ++row)
        for (int column = 1; column <= Rules::columns; ++column) visit({column, row});
}

double towards(double from, double to) {
    // Lands exactly on the target once within a pace, so walk() can compare positions with ==.
    // From 80 towards 100 gives 90, and from 95 gives 100.
    return std::abs(to - from) <= pace ? to : from + sign(to - from) * pace;
}

} // namespace

// Draws whole paths until the last leg has steps and ends clear of the dog's head; earlier legs
// may end there. From the start the first two legs have room in every direction, so of three legs
// only the last can be empty. As the legs turn corners, a path of up to three never ends on the
// start tile, which is hidden.
std::vector<Leg> ICT_DiggingInstructions::drawPath(int level) {
    std::vector<Leg> path;
    do path = drawLegs(level + 1);
    while (path.back().end == behindTheDog || path.back().steps == 0);
    return path;
}

std::string ICT_DiggingInstructions::nameOf(Tile tile) {
    // The row comes first in the name, unlike in Tile: {5, 2} is "area2_5".
    return numbered(numbered("area", tile.row) + "_", tile.column);
}

void ICT_DiggingInstructions::generateQuestion() {
    dog_.gotoAndStop("still2");
    forEachTile([this](Tile tile) {
        area(tile).child("item_mc").gotoAndStop(tile.column <= start.column ? leftItemFrame : rightItemFrame);
    });
    area(start).hide();
    path_ = drawPath(level());
    showCards();
}

void ICT_DiggingInstructions::showCards() {
    for (size_t i = 0; i < cards_.size(); ++i) cards_[i]->setVisible(i < path_.size());
    for (size_t i = 0; i < path_.size(); ++i) {
        cards_[i]->gotoAndStop(path_[i].direction);
        cards_[i]->child<TextField>("step_num.step_count").setNumber(path_[i].steps);
        // The hardest level keeps the cards where they are drawn; its path has more legs than
        // mediumCardX has entries.
        if (level() != HARD) cards_[i]->setX(level() == EASY ? easyCardX : mediumCardX[i]);
    }
}

void ICT_DiggingInstructions::startGame() {
    forEachTile([this](Tile tile) {
        area(tile).setTakesChildrenInput(true);
        area(tile).setHandCursor(true);
        area(tile).click.add(this, [this, tile](PointerEvent&) { selectTile(tile); });
    });
    repeatInstruction();
}

void ICT_DiggingInstructions::repeatInstruction() {
    playOwn(level() == EASY ? "I2_Instruct2" : "I2_Instruct1");
}

void ICT_DiggingInstructions::selectTile(Tile tile) {
    // Going straight to the cat counts as having tapped the earlier ends: all legs but the last
    // are ticked here, and the code below ticks the last.
    if (tile == path_.back().end)
        while (nextStep_ + 1 < path_.size()) tickNextLeg();
    // Apart from the cat's tile only the next end is right, so tapping an end that is already
    // ticked loses.
    if (tile != path_[nextStep_].end) return finish(false);
    tickNextLeg();
    playSound("Ding");
    if (nextStep_ < path_.size()) return;
    praise();
    state_ = State::Walking;
}

void ICT_DiggingInstructions::tickNextLeg() {
    const Leg& leg = path_[nextStep_];
    cards_[nextStep_++]->gotoAndStop(leg.direction + tickedFrames);
    // Includes the tile the leg sets out from, so a leg of 3 steps lights 4 tiles.
    for (int back = 0; back <= leg.steps; ++back) area(moved(leg.end, leg.direction, -back)).child("glow").show();
}

void ICT_DiggingInstructions::update() {
    switch (state_) {
    case State::Walking: return walk();
    case State::Digging: return dig();
    case State::Opening: return wakeCat();
    case State::Rewarding: return watchCat();
    case State::Tapping:
    case State::Won: return;
    }
}

void ICT_DiggingInstructions::walk() {
    // Barks on frames 2, 16, 30 and so on, with a different bark when the dog last moved straight
    // left or right.
    if (++walkFrames_ % barkPeriod == 2) playOwn(anim_ == 1 || anim_ == 5 ? "Bark2" : "Bark1");
    const Point from = dog_.position();
    const Point goal = endTile().position() - Point{0, offset};
    Point to = walkFrames_ <= firstPhaseFrames ? from + firstStep() : from;
    // Frame 5 takes both the slanted step and the first step towards the goal. From then on the
    // dog finishes the vertical part before it moves sideways.
    if (walkFrames_ >= firstPhaseFrames) {
        to.y = towards(to.y, goal.y);
        if (to.y == goal.y) to.x = towards(to.x, goal.x);
    }
    dog_.setPosition(to);
    if (walkFrames_ < firstPhaseFrames || to != goal) return showWalk(to - from);
    stopOwn();
    dog_.gotoAndPlay("dig3");
    playSound("DogDigs");
    state_ = State::Digging;
}

/// The dog sets off on a slant, to run between the tiles and not over them.
Point ICT_DiggingInstructions::firstStep() const {
    const int across = path_.back().end.column - start.column;
    const int down = path_.back().end.row - start.row;
    // A tile straight up or down and more than one row off would give no sideways step, so the dog
    // swings left: for {4, 1} the step is {-10, -6}. The line below does the same upwards for a
    // tile in the start's row.
    return {pace * (across == 0 && std::abs(down) > 1 ? -1 : sign(across)),
            firstClimb * (down == 0 && std::abs(across) > 1 ? -1 : sign(down))};
}

void ICT_DiggingInstructions::showWalk(Point moved) {
    // No move keeps the last direction, since the table's middle entry 0 is not a direction.
    if (moved != Point{}) anim_ = directionNumbers[sign(moved.y) + 1][sign(moved.x) + 1];
    // Alternates between the two frames that begin at the walk's label.
    dog_.gotoAndStop(dog_.frameOf(numbered("walk", anim_)) + (walkFrames_ + 1) % 2);
}

void ICT_DiggingInstructions::dig() {
    // Restarts the dig on frames 3 and 6 and ends it on frame 9.
    if (++digFrames_ % digLoopFrames != 0) return;
    if (digFrames_ < digLoops * digLoopFrames) return dog_.gotoAndPlay("dig3");
    dog_.gotoAndStop("still3");
    cat().show();
    endTile().play();
    state_ = State::Opening;
}

void ICT_DiggingInstructions::wakeCat() {
    if (endTile().currentFrame() != dugFrame) return;
    cat().play();
    state_ = State::Rewarding;
}

void ICT_DiggingInstructions::watchCat() {
    // The jump to a reward leaves this frame, so the reward is drawn once.
    if (cat().currentFrame() == awakeFrame) {
        cat().gotoAndPlay(numbered("reward", draw::ceiling(rewardEnds.size())));
        endTile().raise();
    }
    if (std::ranges::count(rewardEnds, cat().currentFrame()) == 0) return;
    // Set before finish(), so that later updates do nothing and the win is reported once.
    state_ = State::Won;
    finish(true);
}

void ICT_DiggingInstructions::disableInput() {
    forEachTile([this](Tile tile) {
        area(tile).removeListeners(this);
        area(tile).setHandCursor(false);
    });
}

} // namespace com::games
