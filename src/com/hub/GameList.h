#pragma once

#include "com/Platform.h"
#include "com/hub/Levels.h"

namespace com::hub {

/// Two rows of activity buttons that scroll sideways by drag, fling and arrows: the games album's list, and the
/// settings page's.
class GameList : public Listener {
public:
    // The frames of a `GameButton`, and of its `gameTick`.
    static constexpr int restFrame = 1;
    static constexpr int pressedFrame = 2;
    static constexpr int lockedFrame = 3;
    static constexpr int tickOnFrame = 1;
    static constexpr int tickOffFrame = 2;

    /// How far past its start the list's right end may be pulled in.
    static constexpr double span = 600;

    struct Layout {
        /// The list's x when it has not been scrolled.
        double start;
        Point firstButton;
        /// From one column, and from one row, to the next.
        Point pitch;
        double buttonScale;
        /// From the last button's x to the list's right end.
        double tail;
        /// So many buttons need no scrolling.
        int fitting;
    };

    /// `page` holds `gameList`, `scrollLeft` and `scrollRight`, and may hold `gamesDragBox`.
    GameList(const Clip& page, const Layout& layout);

    void clear();
    /// Adds a button that shows only its icon. A locked one cannot be chosen.
    Clip& add(const LevelEntry& row, bool locked = false);

    double x() const { return list_->x(); }
    /// Puts the list there, at rest.
    void moveTo(double x);
    void setTakesInput(bool takes) { list_->setTakesInput(takes); }
    /// One frame of scrolling.
    void update();

    /// A button was pressed and let go without moving the list.
    Signal<const LevelEntry&, Clip&> chosen;

private:
    void wireArrow(Clip& arrow, int direction);
    void pressGame(Clip& button);
    void releaseGame(Clip& button, const LevelEntry& row);
    void startDragGames();
    void stopDragGames();
    double followPointer();
    double fling();
    void scrollTo(double x);

    std::shared_ptr<Clip> list_;
    Layout layout_;
    bool gameDragging_ = false;
    double prevDrag_ = 0;
    double dragVelocity_ = 0;
    int scrollDir_ = 0;
    /// A press began on a button and has not moved the list.
    bool canSelectGame_ = false;
};

} // namespace com::hub
