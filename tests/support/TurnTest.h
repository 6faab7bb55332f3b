#pragma once

#include "players/Child.h"
#include "players/Turn.h"

#include <gmock/gmock.h>

namespace support {

/// A fixture for one activity's own rules: a turn under the hub, and a child to act in it. An error in a handler fails
/// the test. That right play wins and wrong play loses is the sweep's business, not this one's.
class TurnTest : public testing::Test {
protected:
    /// Starts a turn, still under its cover, in place of any before it.
    void begin(const std::string& activity, int level, std::uint64_t seed = 1) {
        TearDown();
        child_.reset();
        turn_.reset();
        child_.emplace(turn_.emplace(activity, level, players::Conditions{.seed = seed}), true, seed);
    }

    void TearDown() override {
        if (!turn_) return;
        EXPECT_THAT(turn_->world().errors(), testing::IsEmpty());
    }

    players::Turn& turn() { return *turn_; }
    players::Child& child() { return *child_; }
    com::games::Activity& scene() { return turn_->activity(); }
    const com::game::GlimmetInterface& app() { return scene().getInterface(); }

    /// Lets the turn run to its end, and returns how many frames that took.
    int runOut() {
        const int first = turn_->frames();
        while (turn_->outcome() == players::Outcome::None && turn_->frames() < players::Child::patience) turn_->step();
        return turn_->frames() - first;
    }

private:
    std::optional<players::Turn> turn_;
    std::optional<players::Child> child_;
};

} // namespace support
