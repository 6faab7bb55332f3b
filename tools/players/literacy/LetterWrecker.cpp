/*
 * Finds the poster that must go for the others to spell the pictured word, and taps it.
 */
#include "players/Child.h"
#include "players/Reading.h"

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    const std::string picture = pictureNamesIn(child.scene(), "things/words/").at(0);
    const std::string word = picture.substr(picture.rfind('/') + 1);
    const auto posters = child.scene().series("slot");
    // Tries each poster as the extra one: if they read c, a, r, t and the word is "cat", only
    // leaving out the r fits.
    child.tap(child.choose(posters, [&](const Clip& extra) {
        std::string rest;
        for (const Clip* poster : posters)
            if (poster != &extra) rest += readingOf(*poster);
        return rest == word;
    }));
}

const Player player{"LetterWrecker", play};

} // namespace
} // namespace players
