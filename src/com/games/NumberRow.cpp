/*
 * Offers a run of numbers, one of them the target, and takes a single answer. `draw` must come
 * before `arm`, because it sets the run's bounds and the right slot that the other methods work
 * from. It only fills in the text of slots that start hidden, so `setVisible` has to show them.
 */
#include "com/games/NumberRow.h"

#include "com/games/Draws.h"

namespace com::games {

NumberRow::NumberRow(std::vector<Clip*> slots, Answers answers) : slots_(std::move(slots)), answers_(answers) {
    for (Clip* each : slots_) each->hide();
}

void NumberRow::draw(const Question& question) {
    // Seven slots and four numbers start at (7 - 4) / 2 = 1 and fill slots 1 to 4.
    startQuestion_ = (static_cast<int>(slots_.size()) - question.questionNum) / 2;
    endQuestion_ = startQuestion_ + question.questionNum;
    const auto numberIn = [&](int index, int right) { return question.target + question.step * (index - right); };

    std::vector<int> possible;
    for (int right = startQuestion_; right < endQuestion_; ++right) {
        const int highest = numberIn(endQuestion_ - 1, right);
        // For target 2, step 1 and three numbers, the last place is refused, since the row would
        // be 0, 1, 2. A target above `max` can still stand last, where it is itself the highest.
        if (numberIn(startQuestion_, right) >= 1 && (highest <= question.max || highest == question.target))
            possible.push_back(right);
    }
    if (possible.empty()) throw Error("No row of answers fits the number " + std::to_string(question.target));
    correct_ = draw::oneOf(possible);
    for (int i = startQuestion_; i < endQuestion_; ++i)
        slot(i).child<TextField>("numText").setNumber(numberIn(i, correct_));
}

void NumberRow::arm(const tools::Callback<int>& answered) {
    disarm();
    for (int i = startQuestion_; i < endQuestion_; ++i) {
        const auto answer = [this, i, answered] {
            // Comes first, so that no second answer is taken while `answered` runs.
            disarm();
            singleOut(i);
            answered.call(std::abs(i - correct_));
        };
        if (answers_ == Answers::OnSelect)
            slot(i).select.add(this, answer);
        else
            slot(i).click.add(this, answer);
    }
}

void NumberRow::disarm() {
    // Goes over all the slots, as an earlier draw may have armed a different run.
    for (Clip* each : slots_) each->removeListeners(this);
}

void NumberRow::singleOut(int chosen) {
    constexpr double faded = 0.45;
    for (int i = startQuestion_; i < endQuestion_; ++i) {
        slot(i).setTakesInput(false);
        if (i != chosen) slot(i).setAlpha(faded);
    }
}

void NumberRow::setVisible(bool visible) {
    for (int i = startQuestion_; i < endQuestion_; ++i) slot(i).setVisible(visible);
}

} // namespace com::games
