#pragma once

#include "com/games/Activity.h"
#include "com/tools/CustomMovieClip.h"
#include "com/ui/elements/CustomClickable.h"

namespace com::games {

/// A numeral creature waits on a seesaw, and the child taps the box with that many dots. The seesaw throws it in.
class NUM_TidyUpNumbers : public Activity {
public:
    static constexpr int boxCount = 4;
    /// The clips `dots` and `numeral` show the number n, from 0 to this, on frame n + 1.
    static constexpr int largestNumber = 20;

    struct Question {
        std::array<int, boxCount> numbers;
        /// The right box.
        int correct;
    };

    static Question drawQuestion(int level);

    explicit NUM_TidyUpNumbers(const Symbol& symbol);

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    void boxClick(int box);
    void fire();
    void animComplete();
    /// Plays the seesaw's run of that name for the right box.
    void run(std::string_view stem, void (NUM_TidyUpNumbers::*then)());
    int correctAnswer() const { return question_.numbers[question_.correct] + 1; }

    const std::vector<ui::elements::CustomClickable*> boxes_ = series<ui::elements::CustomClickable>("box");
    tools::CustomMovieClip& seesaw_ = child<tools::CustomMovieClip>("seesaw");
    Question question_{};
    bool ending_ = false;
};

} // namespace com::games
