#pragma once

#include "art/Vocabulary.h"
#include "platform/stage/Library.h"
#include "players/Simulation.h"

#include <gmock/gmock.h>

namespace support {

/// A fixture with an empty stage and a library of its own. An error in a handler fails the test unless the test
/// takes it out of `world.errors()`.
class World : public testing::Test, public platform::Listener {
protected:
    void TearDown() override { EXPECT_THAT(world.errors(), testing::IsEmpty()); }

    /// Puts a new clip of the symbol on the stage.
    template <class T = platform::Clip>
    T& show(const platform::Art& art) {
        return dynamic_cast<T&>(world.stage().addChild(art.createClip()));
    }

    platform::Library library;
    players::Simulation world{library, {}};
};

} // namespace support
