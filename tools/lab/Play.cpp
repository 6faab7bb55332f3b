/*
 * Plays activities without a person and reports on them: one turn, a sweep over many seeds, or a
 * long soak. A single turn is played first to learn its length and the frames where it started and
 * was answered; when `--film` is given, those choose the frames to picture, and a second,
 * identical turn is played to take them. The exit status of play() comes from the first playing.
 */
#include "lab/Commands.h"

#include "art/Catalogue.h"
#include "lab/ContactSheet.h"
#include "players/Soak.h"
#include "players/Sweep.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace lab {
namespace {

using namespace players;

Manner mannerOf(const Arguments& arguments) {
    const std::map<std::string, Manner> manners{
        {"right", Manner::Right}, {"wrong", Manner::Wrong}, {"idle", Manner::Idle}, {"random", Manner::Random}};
    const auto manner = manners.find(arguments.text("--as", "right"));
    if (manner == manners.end()) throw Error("--as is right, wrong, idle or random");
    return manner->second;
}

/// Half of the twelve pictures go to the question and half to the reward, however long each takes.
std::set<int> framesToFilm(int started, int answered, int last) {
    std::set<int> frames;
    const auto spreadOver = [&](int first, int final, int count) {
        // Integer steps that include both ends: from 10 to 49 in 6 pictures gives 10, 17, 25, 33,
        // 41 and 49. The count must be at least 2, or this divides by zero. In a short span some
        // frames coincide, and the set then holds fewer.
        for (int i = 0; i < count; ++i) frames.insert(first + (final - first) * i / (count - 1));
    };
    // Without an answer, or with one in the last frames, there is no reward worth its own share,
    // and all twelve pictures run from start to end.
    const bool rewarded = answered > started && answered < last - 2;
    // A question of 30 frames or fewer gets 3 pictures, which leaves 9 for the reward.
    const int before = !rewarded ? 12 : answered - started > 30 ? 6 : 3;
    spreadOver(started, rewarded ? answered - 1 : last, before);
    if (rewarded) spreadOver(answered + 1, last, 12 - before);
    return frames;
}

/// A seeded turn repeats exactly, so it is played again to be filmed once its length is known. A turn that goes
/// wrong is filmed all the same, since that is the film most wanted.
void film(const Arguments& arguments, const std::set<int>& frames, int length) {
    const Conditions conditions = arguments.conditions();
    const bool wide = conditions.screen.width > 800;
    Turn turn(arguments.words()[0], arguments.level(), conditions);
    ContactSheet sheet;
    turn.stepped.add(&turn, [&] {
        if (frames.contains(turn.frames()))
            sheet.add(turn.world().snapshot(wide ? 300 : 360), numbered("frame ", turn.frames()));
    });
    guarded([&] { playTurn(turn, arguments.words()[0], mannerOf(arguments), conditions.seed); });
    // Saved before the lengths are compared, so the film is there to look at even when the
    // comparison throws.
    sheet.save(arguments.text("--film"), wide ? 2 : 3);
    if (turn.frames() != length)
        throw Error("Played again to be filmed, the turn took " + std::to_string(turn.frames()) + " frames, not " +
                    std::to_string(length) + ": something in it does not come from the seed");
}

} // namespace

// Shared by the commands that run a world: errors go to standard error, apart from the results on
// standard output, and a single one makes the status 1.
int report(Simulation& world) {
    for (const std::string& error : world.errors()) std::cerr << "error: " << error << '\n';
    return world.errors().empty() ? 0 : 1;
}

int list(const Arguments&) {
    for (const std::string& name : art::activityNames()) std::cout << name << '\n';
    return 0;
}

int play(const Arguments& arguments) {
    const std::string& name = arguments.word(0, "an activity");
    const Manner manner = mannerOf(arguments);
    std::set<int> frames;
    int length = 0;
    int status = 0;
    {
        // The inner block destroys this turn and its world before film() builds another, so the
        // two never exist together.
        Turn turn(name, arguments.level(), arguments.conditions());
        int started = 0;
        int answered = 0;
        turn.stepped.add(&turn, [&] {
            // Zero stands for "not yet", so the first frame that meets the condition is kept and
            // later ones do not move it.
            if (started == 0 && turn.started()) started = turn.frames();
            if (answered == 0 && turn.activity().getInterface().endTimer) answered = turn.frames();
        });
        guarded([&] { playTurn(turn, name, manner, arguments.conditions().seed); });
        status = report(turn.world());
        std::cout << "result=" << nameOf(turn.outcome()) << " frames=" << turn.frames() << '\n';
        frames = framesToFilm(started, answered, turn.frames());
        length = turn.frames();
    }
    if (arguments.has("--film")) film(arguments, frames, length);
    return status;
}

int sweep(const Arguments& arguments) {
    const int seeds = arguments.number("--seeds", 20);
    int status = 0;
    for (const std::string& name : arguments.words().empty() ? art::activityNames() : arguments.words()) {
        // The qualifier is needed, because a plain `sweep` here would find the command itself.
        const auto faults = players::sweep(name, seeds, arguments.conditions());
        for (const std::string& fault : faults) std::cout << fault << '\n';
        // The total counts nine turns for each seed, so the default of 20 seeds prints 180.
        std::cout << name << ": " << faults.size() << " of " << 9 * seeds << " turns went amiss" << std::endl;
        if (!faults.empty()) status = 1;
    }
    return status;
}

int soak(const Arguments& arguments) {
    const auto [launches, runs, turns] = players::soak(arguments.number("--frames", 20000), arguments.conditions());
    std::cout << "launches=" << launches << " runs=" << runs << " turns=" << turns << '\n';
    return 0;
}

} // namespace lab
