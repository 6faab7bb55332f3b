/*
 * Splits the pictured word into phoneme units, one for each slot, and fills the slots that do not
 * yet read as they should from the tiles below.
 */
#include "com/phonics/Words.h"
#include "players/Child.h"
#include "players/Reading.h"

namespace players {
namespace {

void play(Child& child) {
    child.waitForStart();
    const Clip& scene = child.scene();
    child.tap(scene.child("dog.speakerButton"));
    child.wait(12);
    constexpr std::string_view pictures = "things/words/";
    const std::string word = pictureNamesIn(scene, pictures).at(0).substr(pictures.size());
    // Units and slots run side by side, so a unit of several letters fills a single slot. There
    // must be at least as many units as slots, or at throws.
    const com::phonics::Units units = com::phonics::Words().getPhonemes(word);
    const std::vector<Clip*> slots = scene.child("placard").series("slot");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string unit = com::phonics::removePhonemeType(units.at(i));
        if (readingOf(*slots[i]) == unit) continue;
        const auto fits = [&](const Clip& tile) { return readingOf(tile) == unit; };
        // Aims at the middle of the slot's bounds, wherever its own origin lies.
        child.drag(child.choose(scene.child("items").series("item"), fits), slots[i]->stageBounds().centre());
    }
}

const Player player{"MissingLetters", play};

} // namespace
} // namespace players
