/*
 * Deals a board with a route, checks the entered arrows against that route, then animates the
 * flight. `generateQuestion` fixes `route_` and `cell_`, on which all later steps rely.
 * `addCommand` compares each arrow with the command at `commandCount_`: a mismatch loses the turn
 * at once, and the last match calls `startMoving`. From then on `update` drives the scene frame by
 * frame through `state_`, with `fly` covering the route one cell at a time and `drop` levelling,
 * sinking and reporting the win. `commandCount_` indexes the same commands in both phases, so it
 * goes back to 0 between them.
 */
#include "com/games/computing/ICT_DogDrop.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

using Cell = ICT_DogDrop::Cell;
using enum ICT_DogDrop::Command;

constexpr double speed = 10;
constexpr double rotAccel = 0.4;
constexpr double steepestTilt = 20;
constexpr int sinkingFrames = 10;
constexpr int easyRow = 3;
constexpr int boardsALevel = 10;

/// The commands' initials, and their frames in a slot, in the order of `Command`.
constexpr std::string_view initials = "URDL";
// Up shows frame 4, Right 3, Down 5 and Left 2, so a reordered `Command` needs this list and
// `initials` reordered too.
constexpr std::array slotFrames{4, 3, 5, 2};

struct FixedRoute {
    Cell target, start;
    std::string_view commands;
};

// Ten routes of four commands, then ten of six, the halves that `drawBoard` picks for the middle
// and the hardest level. The commands have to lead from start to target, since the flight never
// checks where it ends: in the first, "LLDD" takes {2, 1} over {0, 1} to {0, 3}.
constexpr std::array<FixedRoute, 2 * boardsALevel> fixedRoutes{{
    {{0, 3}, {2, 1}, "LLDD"},   {{5, 2}, {2, 1}, "RRRD"},   {{1, 3}, {3, 1}, "LLDD"},   {{0, 1}, {2, 3}, "UULL"},
    {{2, 1}, {5, 0}, "DLLL"},   {{0, 0}, {1, 3}, "UUUL"},   {{5, 1}, {1, 1}, "RRRR"},   {{0, 3}, {1, 0}, "LDDD"},
    {{2, 2}, {5, 1}, "LLLD"},   {{4, 3}, {1, 4}, "URRR"},   {{4, 3}, {1, 2}, "URRDDR"}, {{5, 1}, {0, 2}, "URRRRR"},
    {{3, 3}, {6, 2}, "ULLLDD"}, {{1, 3}, {3, 3}, "UULLDD"}, {{2, 2}, {6, 2}, "ULLLLD"}, {{4, 1}, {3, 4}, "LUUURR"},
    {{5, 0}, {3, 4}, "RUUUUR"}, {{6, 1}, {1, 2}, "URRRRR"}, {{3, 3}, {5, 1}, "ULLDDD"}, {{6, 3}, {3, 0}, "DRRRDD"},
}};

// Boards 1 to 7 are easy, 8 to 17 medium and 18 to 27 hard.
int drawBoard(int level) {
    if (level == EASY) return draw::ceiling(ICT_DogDrop::easyBoards);
    return draw::ceiling(boardsALevel) + ICT_DogDrop::easyBoards + (level == HARD ? boardsALevel : 0);
}

// `poseCrew` calls this in each frame of the flight, so a busy man is started only from frame 1
// and a running cycle is left alone.
void work(Clip& man, bool busy) {
    if (!busy)
        man.gotoAndStop(1);
    else if (man.currentFrame() == 1)
        man.play();
}

} // namespace

ICT_DogDrop::Route ICT_DogDrop::grid(int board) {
    if (board <= easyBoards) return {{board - 1, easyRow}, {}, {}};
    // Board 8 is the first fixed one, at index 0; board 18 gives 18 - 7 - 1 = 10, the first route
    // of six commands.
    const FixedRoute& fixed = fixedRoutes.at(board - easyBoards - 1);
    Route route{fixed.target, fixed.start, {}};
    for (const char initial : fixed.commands) route.commands.push_back(static_cast<Command>(initials.find(initial)));
    return route;
}

Cell ICT_DogDrop::next(Cell cell, Command command) {
    // Rows count downwards, so Up from {2, 1} gives {2, 0}. From the cell {0, 0} the result is the
    // bare direction, which `fly` uses as its heading.
    return {cell.column + (command == Right) - (command == Left), cell.row + (command == Down) - (command == Up)};
}

ICT_DogDrop::ICT_DogDrop(const Symbol& symbol) : Activity(symbol, "I3_InstructionSound") {
    for (const char* unused : {"wipeButton", "doneButton"}) {
        child(unused).hide();
        child(unused).setTakesInput(false);
    }
}

void ICT_DogDrop::generateQuestion() {
    basket_.gotoAndStop(drawBoard(level()));
    // The route comes before `drawEasyStart`, which measures its start from the target.
    route_ = grid(basket_.currentFrame());
    if (level() == EASY) drawEasyStart();
    cell_ = route_.start;
    child("target_point").setPosition(centreOf(route_.target));
    helicopter_.setPosition(centreOf(cell_) - Point{0, 2});
    for (int i = 0; i < std::ssize(inputs_); ++i) inputs_[i]->setVisible(i < slots());
}

void ICT_DogDrop::drawEasyStart() {
    bool fromTheRight = false;
    // A start off the board is drawn again: for a target in column 1, the left side would give -1,
    // so only column 3 can come out.
    do {
        fromTheRight = draw::coin();
        route_.start = {route_.target.column + (fromTheRight ? 2 : -2), easyRow};
    } while (route_.start.column < 0 || route_.start.column >= columns);
    // Both commands lead back to the target, so Up and Down are never needed on an easy board.
    route_.commands.assign(2, fromTheRight ? Left : Right);
    buttons_[Up]->hide();
    buttons_[Down]->hide();
    if (Clip* otherGuide = basket_.find(fromTheRight ? "guide2" : "guide1")) otherGuide->hide();
}

void ICT_DogDrop::startGame() {
    for (const Command command : {Up, Right, Down, Left})
        buttons_[command]->select.add(this, [this, command](Clip&) { addCommand(command); });
}

void ICT_DogDrop::addCommand(Command command) {
    for (Clip* hint : series("arrow")) hint->hide();
    const bool correct = command == route_.commands[commandCount_];
    // The slot shows the arrow even when it is wrong; `correct` was worked out first because the
    // count moves on here.
    inputs_[commandCount_++]->gotoAndStop(slotFrames[command]);
    playSound("Click");
    if (!correct) return finish(false);
    if (commandCount_ == slots()) startMoving();
}

void ICT_DogDrop::startMoving() {
    praise();
    commandCount_ = 0;
    legStart_ = helicopter_.position();
    state_ = State::Flying;
    sounds_.playSound("TravelSound", true);
}

void ICT_DogDrop::update() {
    if (state_ == State::Flying) fly();
    // Tested after `fly`, so the frame that ends the last leg already begins the drop.
    if (state_ == State::Dropping) drop();
}

void ICT_DogDrop::fly() {
    const Command command = route_.commands[commandCount_];
    const Point leg = centreOf(next(cell_, command)) - centreOf(cell_);
    const double length = distance({}, leg);
    const Cell heading = next({}, command);
    helicopter_.moveBy(heading.column * speed, heading.row * speed);
    tilt(command);
    poseCrew(command);
    // A leg is 95 across or 96 down, and ten steps of 10 overshoot it. Setting the position to the
    // exact end of the leg keeps the excess from adding up over the route.
    if (distance(legStart_, helicopter_.position()) < length) return;
    legStart_ = legStart_ + leg;
    helicopter_.setPosition(legStart_);
    endLeg();
}

void ICT_DogDrop::endLeg() {
    // The command is read before the count moves on, so `cell_` enters the cell just reached.
    cell_ = next(cell_, route_.commands[commandCount_++]);
    if (commandCount_ == slots() - 1) {
        // The bath shares the last cell, so the dog has to be hoisted over its rim, where a cloud may have been.
        helicopter_.child("cow0").parent()->play();
        basket_.child("clouds").play();
    }
    if (commandCount_ == slots()) state_ = State::Dropping;
}

void ICT_DogDrop::poseCrew(Command command) {
    helicopter_.child("cow0").gotoAndStop(command == Up ? "look down" : command == Down ? "lift2" : "lift1");
    work(helicopter_.child("man1"), command == Left || command == Up);
    work(helicopter_.child("man2"), command == Right || command == Up);
}

void ICT_DogDrop::tilt(Command command) {
    if (command == Left || command == Right) {
        const int side = command == Right ? 1 : -1;
        // From rest the tilt grows by 0.4, 0.8, 1.2 and so on; after ten frames it is 22, and the
        // eleventh adds nothing.
        if (helicopter_.rotation() * side >= steepestTilt) return;
        rotSpeed_ += side * rotAccel;
        return helicopter_.setRotation(helicopter_.rotation() + rotSpeed_);
    }
    if (helicopter_.rotation() < 0) turnTowards(1);
    if (helicopter_.rotation() > 0) turnTowards(-1);
}

void ICT_DogDrop::turnTowards(int side) {
    // Speed left over from the opposite swing is dropped, so the turn reverses at once.
    if (rotSpeed_ * side < 0) rotSpeed_ = 0;
    rotSpeed_ += side * rotAccel;
    helicopter_.setRotation(helicopter_.rotation() + rotSpeed_);
}

void ICT_DogDrop::drop() {
    // Sinking waits until the helicopter is upright. A swing past upright is set to exactly 0, as
    // the test for no lean needs.
    if (const double lean = helicopter_.rotation(); lean != 0) {
        turnTowards(lean < 0 ? 1 : -1);
        if (helicopter_.rotation() * lean < 0) helicopter_.setRotation(0);
    } else if (counter_ < sinkingFrames) {
        helicopter_.moveBy(0, speed / 4);
        ++counter_;
    }
    // Ten frames of 2.5 lower it by 25; the test for frame 1 then starts the drop animation just
    // once.
    if (counter_ == sinkingFrames && helicopter_.currentFrame() == 1) {
        sounds_.stopSound("TravelSound");
        helicopter_.play();
    }
    if (helicopter_.currentFrame() != landingFrame) return;
    Clip& bath = basket_.child("bath2");
    bath.gotoAndStop(2);
    bath.child("cow0").stop();
    state_ = State::Landed;
    finish(true);
}

void ICT_DogDrop::disableInput() {
    for (Clip* button : buttons_) {
        button->setTakesInput(false);
        button->removeListeners(this);
    }
}

} // namespace com::games
