#include "com/hub/SteadyClip.h"

#include "com/hub/Levels.h"

#include <cmath>
#include <utility>

namespace com::hub {

SteadyClip::SteadyClip(const Symbol& symbol) : Clip(symbol) {
    stage().enterFrame.add(this, &SteadyClip::paceNextTick);
}

void SteadyClip::paceNextTick() {
    credit_ += playFrameRate;
    if (credit_ >= stage().frameRate()) {
        credit_ = std::fmod(credit_, stage().frameRate());
        resume();
    } else {
        pause(*this);
    }
}

void SteadyClip::pause(Clip& clip) {
    if (clip.playing() && clip.totalFrames() > 1) {
        clip.stop();
        paused_.push_back(clip.weak_from_this());
    }
    for (const auto& node : clip.children())
        if (Clip* inner = node->asClip()) pause(*inner);
}

void SteadyClip::resume() {
    for (const auto& paused : std::exchange(paused_, {}))
        if (const auto node = paused.lock()) node->asClip()->play();
}

} // namespace com::hub
