#pragma once

#include "com/hub/CoverDealer.h"
#include "com/hub/GameOverPanel.h"
#include "com/hub/Responses.h"
#include "com/hub/Turn.h"

namespace com {
class Glimmet;
}

namespace com::hub {

/// Plays runs: one turn after another, each change hidden by a cover, with a star won or a life lost in between.
class PlayRun : public Listener {
public:
    /// The frames of `starDisplay`'s `star` are labelled "add1" to "add10".
    static constexpr int starAnimations = 10;

    explicit PlayRun(Glimmet& hub) : hub_(hub) {}

    /// A run that lasts until the lives are gone or, given the album's choice, three turns of that activity.
    void startGame(const LevelEntry* albumChoice = nullptr);
    void openQuitPanel();
    /// Suits the display of a run, if there is one, to the screen.
    void followScreen();

    /// Null outside a run, before its first turn and after its last.
    const Turn* turn() const { return turn_ ? &*turn_ : nullptr; }
    int stars() const { return run_.current; }
    int lives() const { return run_.lives; }

private:
    enum class Phase { Covering, AwardingStar, Waiting, Uncovering, Playing, GameOver };

    /// What starts afresh with each run.
    struct Run {
        const LevelEntry* albumChoice = nullptr;
        ShuffleBag bag;
        std::vector<std::string_view> playedThisSession;
        int turnsSetUp = 0;
        /// The run's stars.
        int current = 0;
        int lives = fullLives;
        Phase phase = Phase::Covering;
        /// Whether the turn that is ending was won.
        bool correct = false;
        /// Frames until the teardown.
        int wait = -1;
        bool showHUD = false;
        Clip* cover = nullptr;
        Clip* floatingItem = nullptr;
    };

    void setUpPanels();
    void update();
    void readResult();
    void updateTurn();
    bool interrupted() const;

    void generateGame();
    TurnPlan getGame(const LevelEntry& row, int difficulty);
    void offerBonus();
    void gainBonus(Bonus bonus);
    void startTurn();

    void endTurn();
    void stopAll();
    void advanceBetweenTurns();
    void coverClosed();
    void awardStar();
    void watchStar();
    void tearDown();
    void clearPlayArea();

    void quitGame();
    void dontQuitGame();
    void clearAll();
    void offerRating();

    Clip& starDisplay() const;
    GameOverPanel& gameOver() const;

    Glimmet& hub_;
    CoverDealer covers_;
    Responses responses_;
    std::string_view prevGame_;
    bool showRatePopup_ = true;

    Run run_;
    std::optional<PlayDisplay> display_;
    std::optional<Turn> turn_;
};

} // namespace com::hub
