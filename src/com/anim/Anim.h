#pragma once

#include "com/Platform.h"
#include "com/anim/IAnimItem.h"
#include "com/tools/Callback.h"

namespace com::anim {

/// A clip that plays a queue of steps one after another: stretches of its own timeline, and callbacks. Its symbols
/// may carry `board`, `tile0`, `tile1`, `item0`, `item1` and `eyes`, all for its owner.
class Anim : public Clip {
public:
    explicit Anim(const Symbol& symbol);

    template <std::derived_from<IAnimItem> Step>
    void addItem(Step step) {
        sequence_.push_back(std::make_shared<Step>(std::move(step)));
    }

    /// Runs the queue from its first step. The steps stay in it afterwards.
    void startAnim();
    /// Empties the queue. A run that is not then started afresh ends on the next frame.
    void reset() { sequence_.clear(); }
    /// Stops the running step and ends the run.
    void stopAnim();
    bool animating() const { return animating_; }

private:
    /// Shared, because a step may empty the queue while it runs. Null past the end.
    std::shared_ptr<IAnimItem> currentStep() const;
    void startStep(std::size_t position);
    void update();

    std::vector<std::shared_ptr<IAnimItem>> sequence_;
    std::size_t curItem_ = 0;
    bool animating_ = false;
};

/// A step that plays the timeline from one label until another is reached.
class AnimLabelSegment : public IAnimItem {
public:
    AnimLabelSegment(std::string startFrame, std::string endFrame)
        : startFrame_(std::move(startFrame)), endFrame_(std::move(endFrame)) {}

    void startAnim(Anim& anim) override { anim.gotoAndPlay(startFrame_); }
    void updateAnim(Anim&) override {}
    void stopAnim(Anim& anim) override { anim.stop(); }
    bool animIsFinished(const Anim& anim) const override { return anim.currentLabel() == endFrame_; }

private:
    std::string startFrame_;
    std::string endFrame_;
};

/// A step that calls back as it starts. The run moves past it on the next frame.
class AnimCallback : public IAnimItem {
public:
    explicit AnimCallback(tools::Callback<> callback) : callback_(std::move(callback)) {}

    void startAnim(Anim&) override { callback_.call(); }
    void updateAnim(Anim&) override {}
    void stopAnim(Anim&) override {}
    bool animIsFinished(const Anim&) const override { return true; }

private:
    tools::Callback<> callback_;
};

} // namespace com::anim
