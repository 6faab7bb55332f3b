/*
 * Turns drags and star clicks into edits of a range, copies the result into the progress and
 * redraws every clip from the range. The range is read from the progress once, at construction, so
 * later changes made to the progress elsewhere do not show here. A drag is followed once a frame
 * from the stage, so it continues when the pointer leaves the handle.
 */
#include "com/hub/DifficultyScroller.h"

#include <cmath>

namespace com::hub {
namespace {

constexpr std::array levelLabels{"easyTxt", "mediumTxt", "hardTxt"};

} // namespace

DifficultyScroller::DifficultyScroller(std::shared_ptr<Clip> clip, Progress& progress)
    : clip_(std::move(clip)), progress_(progress), range_(progress.difficultyProgression) {
    for (int side : {0, 1}) {
        slider(side).setTakesChildrenInput(true);
        slider(side).pointerDown.add(this, [this, side] { dragSlider(side); });
        wireCounter(side);
    }
    stage().enterFrame.add(this, &DifficultyScroller::updateScroller);
    stage().pointerUp.add(this, &DifficultyScroller::stopDragSlider);
    show();
}

void DifficultyScroller::wireCounter(int counter) {
    lvlUp(counter).child("pointer").gotoAndStop(counter + 1);
    lvlUp(counter).child("upStars").select.add(this, [this, counter] {
        range_.increaseStars(counter);
        apply();
    });
    lvlUp(counter).child("downStars").select.add(this, [this, counter] {
        range_.decreaseStars(counter);
        apply();
    });
}

void DifficultyScroller::dragSlider(int handle) {
    // Keeping the offset stops the handle from jumping to centre on the pointer.
    drag_ = {handle, stage().pointer().x - slider(handle).x()};
    show();
}

void DifficultyScroller::updateScroller() {
    if (!drag_) return;
    const double stops = (stage().pointer().x - drag_->offset) / stopSpacing;
    // Rounds to the nearest stop: 180 / 123 is 1.46 and gives stop 1, while 190 / 123 is 1.54 and
    // gives stop 2. Positions beyond the ends are left for moveHandle to clamp.
    range_.moveHandle(drag_->handle, static_cast<int>(std::floor(stops + 0.5)));
    apply();
}

void DifficultyScroller::stopDragSlider() {
    // The stage reports releases that ended no drag too.
    if (!drag_) return;
    drag_.reset();
    show();
    // Saved once here, since apply runs on every frame of a drag.
    progress_.saveData();
}

void DifficultyScroller::apply() {
    progress_.difficultyProgression = range_.progression();
    show();
}

void DifficultyScroller::show() {
    for (int side : {0, 1}) {
        slider(side).setX(range_.stop(side) * stopSpacing);
        slider(side).gotoAndStop(drag_ && drag_->handle == side ? 2 : 1);
        lvlUp(side).setVisible(range_.counterInUse(side));
        lvlUp(side).child<TextField>("txt").setNumber(range_.stars(side));
    }
    // The bar spans the two handles, so they must be placed first.
    Clip& maskBar = clip_->child("maskBar");
    maskBar.setX(slider(0).x());
    maskBar.setWidth(slider(1).x() - slider(0).x());
    for (int level = 0; level < std::ssize(levelLabels); ++level)
        clip_->child(levelLabels[level]).gotoAndStop(range_.includes(level) ? 2 : 1);
}

} // namespace com::hub
