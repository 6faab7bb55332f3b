/*
 * Assembles a runtime on a simulated device and records the sounds and errors it produces.
 * Conditions that name no folder fall back on the app's own assets, which are located once per
 * process. Callers drive it through `step` and `tap`, then look at the records or take a snapshot.
 */
#include "players/Simulation.h"

#include "art/Catalogue.h"
#include "platform/base/Folders.h"
#include "platform/graphics/Gallery.h"

#include <algorithm>

namespace players {
namespace {

const std::string& assets() {
    static const std::string folder = findAssetsFolder();
    return folder;
}

// One gallery serves every simulation without a pictures folder, so it outlives them all and a
// sweep does not build one per turn.
Gallery& gallery() {
    static Gallery shared(assets() + "/library/pictures");
    return shared;
}

} // namespace

Simulation::Simulation(const Conditions& conditions) : Simulation(art::library(), conditions) {}

// Members are built in the order the header declares them. The error list must precede the tap
// that fills it, and the gallery and device must precede the runtime that is given them.
Simulation::Simulation(const Library& library, const Conditions& conditions)
    : tap_([this](const std::string& error) { errors_.push_back(error); }),
      ownGallery_(conditions.picturesFolder.empty() ? nullptr : std::make_unique<Gallery>(conditions.picturesFolder)),
      runtime_({library, ownGallery_ ? *ownGallery_ : gallery(), device_,
                conditions.soundsFolder.empty() ? assets() + "/library/sounds" : conditions.soundsFolder,
                conditions.storeFolder, conditions.seed}) {
    device_.setScreenSize(conditions.screen.width, conditions.screen.height);
    runtime_.mixer().started.add(this, [this](const Sound& sound) { heard_.push_back(sound); });
}

void Simulation::tap(Point position) {
    stage().press(position);
    stage().release(position);
}

bool Simulation::hasHeard(std::string_view name) const {
    return std::ranges::find(heard_, name, &Sound::name) != heard_.end();
}

Bitmap Simulation::snapshot(int height) {
    const PixelSize screen = device_.screenSize();
    if (height == 0) height = screen.height;
    // Multiplying first keeps the proportions in whole numbers: 800 by 600 at height 300 gives 800
    // * 300 / 600 = 400.
    return renderer_.snapshot(stage(), screen.width * height / screen.height, height);
}

} // namespace players
