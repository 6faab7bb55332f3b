#pragma once

#include "com/Platform.h"

namespace com::app {

/// A multiplication on a keypad, which keeps small children from the links and from a reset of all progress.
class ParentalGate : public Clip {
public:
    using Clip::Clip;

    /// Wires the keys and chooses a question.
    void ask();
    void cleanUp();
    /// Cleans up the gate that `holder` shows, if it shows one.
    static void clearIn(const Clip& holder);

    Signal<> passed;

private:
    void typeDigit(Clip& key);
    void backspace();
    void enter();
    void showAnswer(std::string typed);
    void updateKey(std::string_view name, bool active);
    void watchWrong();
    const std::string& answer() const { return child<TextField>("answer").text(); }

    int answerNum_ = 0;
};

} // namespace com::app
