#pragma once

#include "art/Catalogue.h"
#include "com/Glimmet.h"
#include "platform/stage/Library.h"
#include "players/Sight.h"
#include "players/Simulation.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

namespace support {

using namespace platform;

/// A fixture for the whole app on its real artwork, worked by the pointer. An error in a handler fails the test.
class App : public testing::Test, public Listener {
protected:
    static constexpr PixelSize wideScreen{1280, 720};

    void TearDown() override { quit(); }

    /// Starts the app, ending any launch before. `prepare` runs just before the root is made.
    void launch(const std::function<void()>& prepare = {}) {
        quit();
        world.emplace(library ? *library : art::library(), conditions);
        if (prepare) prepare();
        hub = &stage().addChild(create<com::Glimmet>("Glimmet"));
    }
    void launchWith(const com::hub::Progress& progress) {
        launch([&] { progress.saveData(); });
    }
    /// From now on the store outlasts a launch.
    void keepStore() { conditions.storeFolder = folder_.path(); }

    /// From the splash, past the about screen.
    void enterMenu() {
        tap("splashControls2.playButton");
        if (hub->getAboutClip()) tap(hub->getAboutClip()->child("playControls.playButton"));
    }

    /// Taps where the clip shows, and throws when no press can reach it. No frame passes, unless the tap would be
    /// taken for the second of a double tap on what the last one took away: it then waits as a child would.
    void tap(const Clip& clip) {
        auto point = players::touchPoint(clip);
        for (; point && stage().fallsThrough(*point); point = players::touchPoint(clip)) step();
        if (!point) throw Error("No press can reach \"" + clip.name() + '"');
        world->tap(*point);
    }
    void tap(std::string_view path) { tap(hub->child(path)); }
    static void escape() { stage().pressKey(Key::Escape); }
    void step(int frames = 1) { world->step(frames); }

    /// Returns the number of frames that it took.
    int stepUntil(const std::function<bool()>& condition) {
        for (int frames = 0; frames < 5000; ++frames) {
            if (condition()) return frames;
            step();
        }
        throw Error("It never happened");
    }

    /// How many sounds have started whose names begin so.
    int timesHeard(std::string_view stem) const {
        int times = 0;
        for (const Sound& sound : world->heard()) times += sound.name().starts_with(stem);
        return times;
    }

private:
    void quit() {
        if (!world) return;
        EXPECT_THAT(world->errors(), testing::IsEmpty());
        world.reset();
    }

    ScratchFolder folder_;

protected:
    players::Conditions conditions;
    /// Null for the app's own.
    const Library* library = nullptr;
    std::optional<players::Simulation> world;
    com::Glimmet* hub = nullptr;
};

} // namespace support
