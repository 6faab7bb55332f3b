#pragma once

#include "com/games/Activity.h"
#include "com/tools/CustomMovieClip.h"
#include "com/ui/elements/Clicker.h"

namespace com::games {

/// A monster thinks of a number, and the child drags him the plate with that many burgers. At the hardest level no
/// plate holds the number, and several must add up to it.
class NUM_FeedPurples : public Activity {
public:
    static constexpr int plateCount = 4;
    static constexpr int mostBurgers = 9;
    /// A plate is given when it is let go between these two, and above `dropBottom`.
    static constexpr double dropLeft = 250, dropRight = 450, dropBottom = 360;

    struct Question {
        /// The burgers on each plate; 0 for a plate that is not there.
        std::array<int, plateCount> answers;
        int correctTotal;
    };

    static Question drawQuestion(int level);

    explicit NUM_FeedPurples(const Symbol& symbol);

private:
    struct Held {
        int plate;
        Point start;
        Point grabOffset;
    };

    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    void clickBurger(int plate);
    void releaseBurger();
    void putBack();
    /// Judges a plate that has been given.
    void give(int plate);
    void eat();
    void animComplete() { finish(true); }

    tools::CustomMovieClip& creature_ = child<tools::CustomMovieClip>("creature");
    const std::vector<Clip*> plates_ = series("plate");
    const ui::elements::Clicker clicker_;
    Question question_{};
    int curTotal_ = 0;
    std::optional<Held> held_;
};

} // namespace com::games
