/*
 * Settles on the rhyme family of one of the first three windows, then nudges the spinner until the
 * last window shows that family or, to lose, a different one, and presses the done button.
 */
#include "com/games/literacy/RhymeQuestion.h"
#include "players/Child.h"
#include "players/Reading.h"

#include <algorithm>

namespace players {
namespace {

namespace rhymes = com::games::rhymes;

constexpr int nudgeFrames = 26;

/// Which family of rhymes the picture or the word in a window belongs to.
auto rhymeIn(const Clip& slot) {
    const auto pictures = pictureNamesIn(slot, "things/words/");
    const std::string word = pictures.empty() ? readingOf(slot) : pictures[0].substr(pictures[0].rfind('/') + 1);
    const auto known = std::ranges::find(rhymes::wordArray, word);
    if (known == rhymes::wordArray.end()) throw std::runtime_error("cannot read \"" + word + '"');
    // Families lie one after another in runs of setSize, so whole division gives the family: were
    // setSize 4, the words at 4 to 7 would all give 1.
    return (known - rhymes::wordArray.begin()) / rhymes::setSize;
}

void play(Child& child) {
    child.waitForStart();
    const auto slots = child.scene().series("slot");
    const auto wanted = rhymeIn(*slots[child.whim(3)]);
    // The spinner is tapped before the first check, so it is nudged at least once even if the last
    // window already suits.
    do {
        child.tap(child.scene().child("spinner"));
        child.wait(nudgeFrames);
    } while ((rhymeIn(*slots.back()) == wanted) != child.wantsToWin());
    child.tap(child.scene().child("doneButton"));
}

const Player player{"NudgeRhyming", play};

} // namespace
} // namespace players
