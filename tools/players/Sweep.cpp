/*
 * Plays a fresh turn for every combination of seed, level and manner, and collects the failures as
 * text. `checkTurn` plays one turn, compares its outcome with what the manner allows, then kills
 * the activity and checks that it stays quiet. Failures travel as exceptions up to `sweep`,
 * whereas `TurnOver` is caught in `playTurn` and counts as a normal ending.
 */
#include "players/Sweep.h"

namespace players {
namespace {

constexpr int mashingFrames = 300;

Point anywhere(Child& child) {
    // Gives x from 0 to 799 and y from 70 to 509. Braces evaluate left to right, so a seed always
    // yields the same points.
    return {1.0 * child.whim(800), 70.0 + child.whim(440)};
}

/// Taps, drags, shakes, shouts and asks again, from under the cover on.
void mash(Turn& turn, Child& child) {
    // Runs from -1 to 1 in steps of 0.01: a whim of 150 gives 0.5.
    const auto reading = [&] { return child.whim(201) / 100.0 - 1; };
    // Frames pass only inside `press` and `moveTo`, and either may throw `TurnOver` and end the
    // loop early.
    while (turn.frames() < mashingFrames) {
        child.device().tilt(reading(), reading(), reading());
        child.device().turn(5 * reading(), 5 * reading(), 5 * reading());
        child.device().noise(child.whim(101));
        if (child.whim(12) == 0) turn.repeat();
        child.press(anywhere(child));
        if (child.whim(3) == 0) child.moveTo(anywhere(child), 1 + child.whim(4));
        child.release();
    }
    // The hub praises an answer a frame late, and that must not be taken for a sound after `kill`.
    if (turn.activity().getInterface().playRes == com::game::GlimmetInterface::right) child.wait();
}

// Right play must win. Wrong play may end by a wrong answer or by time only as the player's
// `Loses` permits, and never by winning or without a result. The other manners accept any outcome.
bool isExpected(Outcome outcome, Manner manner, Loses loses) {
    if (manner == Manner::Right) return outcome == Outcome::Right;
    if (manner != Manner::Wrong) return true;
    if (outcome == Outcome::TimeOut) return loses != Loses::ByWrongAnswer;
    return outcome == Outcome::Wrong && loses != Loses::ByTimeOut;
}

void pokeAfterKill(Turn& turn) {
    com::games::Activity& activity = turn.activity();
    const auto& app = activity.getInterface();
    activity.kill();
    mixer().stopAll();
    // The baseline is taken after the first `kill`, so only what the second `kill`, the pause, the
    // repeat and the taps bring about counts against the activity.
    const int response = app.playRes;
    const std::size_t sounds = turn.world().heard().size();
    activity.kill();
    activity.pauseGame();
    turn.repeat();
    for (int i = 0; i < 6; ++i) {
        // The taps run diagonally from (150, 130) to (650, 480), with a frame after each for a
        // late reaction to show.
        turn.world().tap({150.0 + 100 * i, 130.0 + 70 * i});
        turn.world().step();
    }
    if (app.playingGame != app.wrong || app.playRes != response) throw Error("a result was reported after kill");
    if (turn.world().heard().size() != sounds) throw Error(turn.world().heard().back().name() + " played after kill");
}

void checkTurn(const std::string& name, int level, Manner manner, const Conditions& conditions) {
    Turn turn(name, level, conditions);
    const auto throwFirstError = [&] {
        if (!turn.world().errors().empty()) throw Error(turn.world().errors().front());
    };
    playTurn(turn, name, manner, conditions.seed);
    // Checked before the outcome, so an error in a handler is reported rather than the odd result
    // it may have led to.
    throwFirstError();
    if (!isExpected(turn.outcome(), manner, Player::of(name).loses))
        throw Error("result=" + std::string(nameOf(turn.outcome())) + " frames=" + std::to_string(turn.frames()));
    pokeAfterKill(turn);
    throwFirstError();
}

} // namespace

void playTurn(Turn& turn, const std::string& name, Manner manner, std::uint64_t seed) {
    Child child(turn, manner == Manner::Right, seed);
    try {
        if (manner == Manner::Random) return mash(turn, child);
        if (manner != Manner::Idle) Player::of(name).play(child);
        // A player may return before its answer has taken effect, so the turn runs on until `wait`
        // throws. Idle play consists of this alone.
        child.wait(Child::patience);
    } catch (const Child::TurnOver&) {
        // The way out of every turn.
    }
}

std::vector<std::string> sweep(const std::string& name, int seeds, Conditions conditions) {
    constexpr std::array<std::pair<Manner, const char*>, 3> manners{
        {{Manner::Right, "right"}, {Manner::Wrong, "wrong"}, {Manner::Random, "random"}}};
    std::vector<std::string> faults;
    // `conditions` is a copy, so raising its seed leaves the caller's alone. The same seed drives
    // both the world and the child.
    for (; seeds > 0; --seeds, ++conditions.seed)
        for (int level = com::games::EASY; level <= com::games::HARD; ++level)
            for (const auto& [manner, word] : manners) try {
                    // Caught per turn, so one failure does not stop the rest. The line's options
                    // match those of the lab's `play` command, so the turn can be repeated from
                    // it.
                    checkTurn(name, level, manner, conditions);
                } catch (const std::exception& fault) {
                    faults.push_back(name + " --level " + std::to_string(level) + " --as " + word + " --seed " +
                                     std::to_string(conditions.seed) + ": " + fault.what());
                }
    return faults;
}

} // namespace players
