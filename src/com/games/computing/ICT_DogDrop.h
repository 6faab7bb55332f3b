#pragma once

#include "com/games/Activity.h"
#include "com/sound/SoundManager.h"

namespace com::games {

/// The child enters arrows, one by one, to fly a helicopter across a board to a bath. Each must be the next of the
/// board's route. When the last is in, the helicopter flies the route and drops the dog in.
class ICT_DogDrop : public Activity {
public:
    enum Command { Up, Right, Down, Left };

    struct Cell {
        int column, row;

        bool operator==(const Cell&) const = default;
    };

    struct Route {
        Cell target, start;
        std::vector<Command> commands;
    };

    static constexpr int columns = 7;
    static constexpr int rows = 5;
    /// The first boards fix only their target, one for each column.
    static constexpr int easyBoards = 7;
    static constexpr int boards = 27;
    static constexpr int mostSlots = 6;
    /// The frame of the helicopter's drop on which the dog lands.
    static constexpr int landingFrame = 14;

    /// The route of a frame of `basket`.
    static Route grid(int board);
    static Cell next(Cell cell, Command command);
    static constexpr Point centreOf(Cell cell) { return {115.0 + 95 * cell.column, 72.0 + 96 * cell.row}; }

    explicit ICT_DogDrop(const Symbol& symbol);

private:
    enum class State { Entering, Flying, Dropping, Landed };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void disableInput() override;

    int slots() const { return static_cast<int>(route_.commands.size()); }
    void drawEasyStart();
    void addCommand(Command command);
    void startMoving();
    void fly();
    void endLeg();
    void poseCrew(Command command);
    void tilt(Command command);
    void turnTowards(int side);
    void drop();

    /// The board, with the bath `bath2`.
    Clip& basket_ = child("basket");
    /// It holds the hanging dog `cow0` and the crew, all in a hoist that lifts the dog over the bath's rim.
    Clip& helicopter_ = child("helicopter");
    /// In the order of `Command`.
    const std::array<Clip*, 4> buttons_{&child("upButton"), &child("rightButton"), &child("downButton"),
                                        &child("leftButton")};
    const std::vector<Clip*> inputs_ = series("input");
    sound::SoundManager sounds_;
    Route route_{};
    State state_ = State::Entering;
    /// The slots filled; during the flight, the slot being flown.
    int commandCount_ = 0;
    Cell cell_{};
    Point legStart_;
    double rotSpeed_ = 0;
    /// Frames of sinking so far.
    int counter_ = 0;
};

} // namespace com::games
