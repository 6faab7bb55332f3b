/*
 * Waits for the robot to say a word, then looks for the animal, cat or dog, whose held word begins
 * with the same sound, and taps what it holds.
 */
#include "players/Child.h"
#include "players/literacy/HeldWord.h"

namespace players {
namespace {

constexpr std::string_view robotVoice = "robot_";

std::string firstSound(const std::string& word) {
    // The "sh" counts as one sound, so "ship" gives "sh" and does not match "sun", which gives
    // "s".
    return word.substr(0, word.starts_with("sh") ? 2 : 1);
}

void play(Child& child) {
    child.waitForStart();
    child.waitUntil([&] { return child.heard().back().name().starts_with(robotVoice); });
    // Taken before the wait, as another sound may be the latest one afterwards.
    const std::string sound = firstSound(child.heard().back().name().substr(robotVoice.size()));
    child.wait(24);
    const Clip& animal = child.choose({&child.scene().child("cat"), &child.scene().child("dog")},
                                      [&](const Clip& each) { return firstSound(heldBy(each)) == sound; });
    // The path repeats the animal's name, as in "cat.item0" looked up within the cat.
    child.tap(animal.child(animal.name() + ".item0").localToStage());
}

const Player player{"AlliterationRobot", play};

} // namespace
} // namespace players
