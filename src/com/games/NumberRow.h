#pragma once

#include "com/Platform.h"
#include "com/tools/Callback.h"

namespace com::games {

/// A row of answer clips, each with a text `numText`, of which a centred run offers numbers that climb by a fixed step.
class NumberRow : public Listener {
public:
    /// The event by which a slot answers: a select button's, or a click on a plain clip.
    enum class Answers { OnSelect, OnClick };

    struct Question {
        int target;
        /// How many numbers are offered.
        int questionNum;
        int step;
        int max;
    };

    /// The slots from left to right. They start hidden.
    NumberRow(std::vector<Clip*> slots, Answers answers);

    /// Puts the target in a random slot that keeps every number from 1 to `max`.
    void draw(const Question& question);
    /// The first answer is reported as its distance in slots from the right one, and no other is taken.
    void arm(const tools::Callback<int>& answered);
    void disarm();
    /// Shows or hides the run.
    void setVisible(bool visible);

    int correct() const { return correct_; }
    Clip& slot(int index) const { return *slots_.at(index); }

private:
    /// Fades the other slots, so that the child's choice stays plain while the answer is judged.
    void singleOut(int chosen);

    std::vector<Clip*> slots_;
    Answers answers_;
    int startQuestion_ = 0;
    int endQuestion_ = 0;
    int correct_ = 0;
};

} // namespace com::games
