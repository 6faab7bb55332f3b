#include "players/Child.h"

namespace players {
namespace {

/// The frames between the cat's beats, by ear. A long silence ends the rhythm.
std::vector<int> listen(Child& child) {
    child.waitUntil([&] { return child.hasHeard("CatDrumBeat"); });
    std::vector<int> gaps;
    for (int silence = 1; silence < 20; ++silence) {
        const std::size_t sounds = child.heard().size();
        child.wait();
        if (child.heard().size() == sounds) continue;
        gaps.push_back(silence);
        silence = 0;
    }
    return gaps;
}

void play(Child& child) {
    std::vector<int> gaps = listen(child);
    if (!child.wantsToWin()) gaps.back() += 9;
    const Clip& target = child.scene().child(child.whim(2) == 0 ? "drum" : "dog");
    child.tap(target);
    for (const int gap : gaps) {
        // The tap took a frame, and a child is a little early or late.
        child.wait(gap - 2 + child.whim(3));
        child.tap(target);
    }
}

const Player player{"RepeatRhythm", play};

} // namespace
} // namespace players
