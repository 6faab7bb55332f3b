#include "art/Catalogue.h"
#include "players/Sweep.h"

#include <gmock/gmock.h>

namespace players {
namespace {

/// What a child mashing one turn heard, each sound with its frame, how the turn ended, and what was last on screen.
std::string mash(const std::string& name, std::uint64_t seed) {
    Turn turn(name, com::games::HARD, {.seed = seed});
    std::size_t heard = 0;
    std::string log;
    turn.stepped.add(&turn, [&] {
        for (const auto& sounds = turn.world().heard(); heard < sounds.size(); ++heard)
            log += std::to_string(turn.frames()) + ':' + sounds[heard].name() + ' ';
    });
    playTurn(turn, name, Manner::Random, seed);
    const std::vector<unsigned char> picture = turn.world().snapshot(120).png();
    return log + std::string(nameOf(turn.outcome())) + '@' + std::to_string(turn.frames()) + " picture " +
           std::to_string(std::hash<std::string_view>{}(
               std::string_view(reinterpret_cast<const char*>(picture.data()), picture.size())));
}

TEST(Chance, ASeededTurnRepeatsExactlyAndAnotherSeedPlaysOtherwise) {
    int differing = 0;
    for (const std::string& name : art::activityNames()) {
        const std::string first = mash(name, 7);
        EXPECT_EQ(mash(name, 7), first) << name;
        differing += mash(name, 8) != first;
    }
    EXPECT_GT(differing, 40);
}

} // namespace
} // namespace players
