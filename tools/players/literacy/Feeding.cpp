// Read and feed, and Blending.
#include "com/phonics/PhonemeTable.h"
#include "players/Child.h"
#include "players/literacy/HeldWord.h"

namespace players {
namespace {

constexpr std::string_view monsterVoice = "monster_";

void feed(Child& child, const std::string& word) {
    const Clip& creature =
        child.choose(child.scene().series("creature"), [&](const Clip& each) { return heldBy(each) == word; });
    // The held word may be made of tiles or be a single item, so tile0 is tapped if it is there
    // and item0 if not.
    child.tap(creature.child(creature.find("tile0") ? "tile0" : "item0"));
}

void readAndFeed(Child& child) {
    child.waitForStart();
    // heldBy gives an empty word while the paws are empty, and no creature could be matched to the
    // board before they fill.
    child.waitUntil([&] { return !heldBy(child.scene().child("creature0")).empty(); });
    feed(child, readingOf(child.scene().child("board")));
}

/// All that the monster has said, run together.
std::string blended(const Child& child) {
    std::string word;
    for (const Sound& sound : child.heard())
        if (sound.name().starts_with(monsterVoice))
            word += com::phonics::removePhonemeType(sound.name().substr(monsterVoice.size()));
    return word;
}

// The phonemes come one by one, so the word counts as whole only once 30 frames have added nothing
// to it.
void blend(Child& child) {
    child.waitUntil([&] { return !blended(child).empty(); });
    std::string word;
    // The word starts empty and something has been heard, so this runs at least once: "c" may grow
    // to "ca" and then "cat", each time with another wait.
    while (word != blended(child)) {
        word = blended(child);
        child.wait(30);
    }
    feed(child, word);
}

const Player reader{"ReadFeed", readAndFeed};
const Player blender{"Blending", blend};

} // namespace
} // namespace players
