/*
 * Learns the tune by watching which bottles glow as each note sounds, then taps them back in the
 * same order once the voice has handed over.
 */
#include "players/Child.h"

namespace players {
namespace {

/// The bottle that lights up with each note, until the voice hands over.
std::vector<const Clip*> watchTune(Child& child, const std::vector<Clip*>& bottles) {
    std::vector<const Clip*> tune;
    while (!child.hasHeard("I0_Instruction1Sound")) {
        const std::size_t sounds = child.heard().size();
        child.wait();
        // Going on only when a sound has been added counts a glow that lasts several frames once
        // for its note.
        if (child.heard().size() == sounds || !child.heard().back().name().starts_with("short")) continue;
        for (const Clip* bottle : bottles)
            if (!picturesIn(*bottle, "computing/bottles#glow").empty()) tune.push_back(bottle);
    }
    return tune;
}

void play(Child& child) {
    child.waitForStart();
    const std::vector<Clip*> bottles = child.scene().child("bottles").series("instr");
    const std::vector<const Clip*> tune = watchTune(child, bottles);
    child.listenTo("I0_Instruction1Sound");
    // Notes before the slip are tapped as learnt, and those from it on go through choose. In a
    // tune of 4 with a slip of 2, notes 0 and 1 are sure to be right.
    const int slip = child.whim(static_cast<int>(tune.size()));
    for (int i = 0; const Clip* note : tune) {
        child.tap(i++ < slip ? *note : child.choose(bottles, [&](const Clip& bottle) { return &bottle == note; }));
        child.wait(10);
    }
}

const Player player{"BottleTunes", play};

} // namespace
} // namespace players
