#pragma once

#include "com/game/GlimmetInterface.h"
#include "com/game/GlimmetSettings.h"
#include "players/Simulation.h"

#include <gmock/gmock.h>

namespace support {

/// A fixture with the app's own symbols and sounds, and an activity's interface whose settings can be chosen.
class Classroom : public testing::Test, public platform::Listener {
protected:
    using Settings = com::game::GlimmetSettings;

    void TearDown() override { EXPECT_THAT(world.errors(), testing::IsEmpty()); }

    void choose(int style, int variantId = Settings::PRE_F, int variant = 0) {
        std::vector<int> settings(Settings::COUNT);
        settings[Settings::LETTERSTYLE] = style;
        settings[variantId] = variant;
        app.setSettings(settings);
    }

    players::Simulation world;
    com::game::GlimmetInterface app{[] {}};
};

} // namespace support
