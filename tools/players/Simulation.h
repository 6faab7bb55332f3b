#pragma once

#include "platform/base/Trace.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/graphics/Renderer.h"
#include "platform/stage/Runtime.h"

/// The simulated children, and the windowless world in which the lab and the tests let them play.
namespace players {

using namespace platform;

struct Conditions {
    std::uint64_t seed = 1;
    PixelSize screen{800, 600};
    /// Empty for a store that is thrown away.
    std::string storeFolder;
    /// Pictures or sounds from elsewhere than the app's own, each empty for the app's own.
    std::string picturesFolder;
    std::string soundsFolder;
};

/// A runtime on a simulated device and clock, with the real pictures and sounds. It notes every sound that starts and
/// every error in a handler.
class Simulation : public Listener {
public:
    explicit Simulation(const Conditions& conditions = {});
    /// With other symbols than the app's.
    Simulation(const Library& library, const Conditions& conditions);

    SimulatedDevice& device() { return device_; }
    Stage& stage() { return runtime_.stage(); }
    void step(int frames = 1) { runtime_.step(frames); }
    /// A press and a release, with no frame between them.
    void tap(Point position);

    const std::vector<Sound>& heard() const { return heard_; }
    bool hasHeard(std::string_view name) const;
    void forgetSounds() { heard_.clear(); }
    std::vector<std::string>& errors() { return errors_; }

    /// What the screen shows; at another height when one is given.
    Bitmap snapshot(int height = 0);

private:
    std::vector<std::string> errors_;
    std::vector<Sound> heard_;
    TraceTap tap_;
    std::unique_ptr<Drawings> ownGallery_;
    SimulatedDevice device_;
    Runtime runtime_;
    Renderer renderer_;
};

} // namespace players
