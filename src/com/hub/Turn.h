#pragma once

#include "com/games/Activity.h"
#include "com/hub/Countdown.h"
#include "com/hub/Levels.h"
#include "com/hub/PlayDisplay.h"

namespace com::hub {

struct TurnPlan {
    LevelEntry row;
    int difficulty = 0;
    /// The countdown's length in frames; 0 for none.
    int fullTimer = 0;
    /// Whether timed turns are switched on.
    bool timed = true;
};

/// One activity's stay in the play area: the hub's side of the activity contract, with the countdown, the
/// orientation overlay and the repeat and pause buttons.
class Turn : public Listener {
public:
    /// Creates the activity and has it build its question.
    Turn(PlayDisplay& display, const TurnPlan& plan);

    const LevelEntry& row() const { return row_; }
    games::Activity& activity() const { return *gameClip_; }
    const Countdown& countdown() const { return countdown_; }

    void start();
    /// Between `start` and `stop`.
    bool live() const { return live_; }
    /// True once, as soon as the activity has answered "right". That also ends the countdown.
    bool takePraise();
    bool praised() const { return praised_; }
    /// Whether the answer has come fast enough for the achievement.
    bool quick() const { return achieveTimer_ > 0; }

    bool timedOut() const { return timedOut_; }
    /// There is a result, or the time has run out.
    bool over() const;
    /// To be asked before `stop`. A time-out wins over a result.
    bool won() const;

    /// One frame. It is held, and not counted, unless the turn is live and no panel is `interrupting`.
    void update(bool interrupting);
    /// What the repeat button does.
    void repeatAudio();
    /// Kills the activity, which stays in view. It may be called again.
    void stop();
    /// Takes the activity out of the play area. All that is left is to destroy this.
    void tearDown();

private:
    void showOrientation();
    void run();
    void count();

    void pauseGame();

    PlayDisplay& display_;
    LevelEntry row_;
    /// Outlasting the countdown is this activity's aim.
    bool timeOutWins_;
    bool timed_;
    Countdown countdown_;
    std::shared_ptr<games::Activity> gameClip_;
    std::shared_ptr<Clip> orientClip_;
    bool live_ = false;
    bool stopped_ = false;
    bool praised_ = false;
    bool timedOut_ = false;
    int achieveTimer_ = 24;
};

} // namespace com::hub
