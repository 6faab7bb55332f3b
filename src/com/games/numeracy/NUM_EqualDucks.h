#pragma once

#include "com/control/SelectButton.h"
#include "com/games/Activity.h"

namespace com::games {

/// Ducks come and go on two ponds, and the child presses the tick at a moment when both hold the same number.
class NUM_EqualDucks : public Activity {
public:
    /// The homes on each pond.
    static constexpr int DUCK_COUNT = 13;

    // A duck's frames. It bobs between 1 and 2, and is resting on any below `flightFrame`.
    static constexpr int quackFrame = 3;
    static constexpr int flightFrame = 4;
    static constexpr int landingFrame = 7;

    explicit NUM_EqualDucks(const Symbol& symbol);

private:
    enum class Flying { No, Off, In };

    struct Duck {
        Clip* clip;
        Point home;
        /// 1 for a duck that moves right, -1 for one that moves left.
        int dir;
        /// Paces its bobbing.
        int timer;
        Flying flying = Flying::No;

        bool atHome() const { return clip->x() == home.x; }
        bool resting() const { return clip->currentFrame() < flightFrame; }
        /// Where it waits while it is away: behind it, and above the top of the screen.
        Point parkingPlace() const;
        void park();
        void bob();
    };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void pauseChanged() override;
    void disableInput() override;

    void fillPond(int pond);
    /// One of a pond's ducks that are at home, or one of those that are away.
    Duck& anyDuck(int pond, bool atHome);
    void arm();
    void live();
    void move(Duck& duck);
    void takeOff(Duck& duck);
    void flyOff(Duck& duck);
    void flyIn(Duck& duck);
    void quackAtRandom();
    void quack();
    void decideFlight();
    void setWingsBeating(bool beating);
    void totalUp();

    control::SelectButton& tick_ = child<control::SelectButton>("tick");
    std::array<std::vector<Duck>, 2> ponds_;
    /// The ducks at home on each pond when they were last counted.
    std::array<int, 2> count_{};
    FrameCounter untilArmed_, untilQuack_, untilFlight_, victoryDelay_;
    /// The ducks are live.
    bool playAll_ = false;
};

} // namespace com::games
