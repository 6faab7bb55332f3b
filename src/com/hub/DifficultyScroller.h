#pragma once

#include "com/Platform.h"
#include "com/hub/DifficultyRange.h"
#include "com/hub/Progress.h"

namespace com::hub {

/// The settings page's slider and star counters. Every change goes straight into the progress.
class DifficultyScroller : public Listener {
public:
    static constexpr double stopSpacing = 123;

    DifficultyScroller(std::shared_ptr<Clip> clip, Progress& progress);

private:
    struct Drag {
        int handle;
        /// From the handle to the pointer, at the press.
        double offset;
    };

    void wireCounter(int counter);
    void dragSlider(int handle);
    void updateScroller();
    void stopDragSlider();
    void apply();
    void show();
    Clip& slider(int handle) const { return clip_->child(numbered("slider", handle + 1)); }
    Clip& lvlUp(int counter) const { return clip_->child(numbered("lvlUp", counter + 1)); }

    std::shared_ptr<Clip> clip_;
    Progress& progress_;
    DifficultyRange range_;
    std::optional<Drag> drag_;
};

} // namespace com::hub
