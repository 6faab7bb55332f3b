/*
 * Moves the cloth with the pointer while it is down, hides the splats that the finger circle
 * overlaps and, once none is left, plays the layout's reward frames and wins.
 */
#include "com/games/computing/ICT_WindowWiping.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

using tools::Tools;

constexpr std::array<double, 3> fingerWidths{50, 20, 3};

void vary(Clip& splat) {
    splat.scaleBy(1 + Tools::rand(30) / 100.0);
    splat.setRotation(Tools::rand(360));
    splat.setAlpha((80 + draw::ceiling(20)) / 100.0);
}

} // namespace

void ICT_WindowWiping::generateQuestion() {
    gotoAndStop(numbered(layoutStems.at(level()), draw::ceiling(layoutsPerLevel)));
    cloth_.gotoAndStop(level() + 1);
    // Brings the circle to 50, 20 or 3 wide whatever size it was drawn. It is made transparent,
    // but update still tests it for overlap.
    fingerCircle_.scaleBy(fingerWidths.at(level()) / fingerCircle_.width());
    fingerCircle_.setAlpha(0);
    splats_ = series("splat_");
    for (Clip* splat : splats_) vary(*splat);
    pointerDown.add(this, &ICT_WindowWiping::startRubbing);
}

void ICT_WindowWiping::update() {
    cloth_.child("bubbles").setVisible(touching_);
    if (!touching_) return;
    cloth_.setPosition(stageToLocal(stage().pointer()));
    for (Clip* splat : splats_)
        if (splat->overlaps(fingerCircle_)) splat->hide();
    std::erase_if(splats_, [](const Clip* splat) { return !splat->visible(); });
    if (!splats_.empty()) return;
    winAfter(rewardFrames);
    play();
}

void ICT_WindowWiping::startRubbing() {
    touching_ = true;
    // Heard on the stage, so that a release outside this clip ends the rubbing too.
    stage().pointerUp.add(this, &ICT_WindowWiping::stopRubbing);
    squeak();
}

void ICT_WindowWiping::stopRubbing() {
    touching_ = false;
    stage().pointerUp.remove(this);
    stopOwn();
}

void ICT_WindowWiping::squeak() {
    stopOwn();
    playOwn("SqueakSound");
    // Starts the sound again at its end, until stopRubbing stops it.
    ownChannel.complete().add(this, &ICT_WindowWiping::squeak);
}

void ICT_WindowWiping::disableInput() {
    pointerDown.remove(this);
    // A turn may end in the middle of a rub, and this drops the stage listener and the sound.
    stopRubbing();
}

} // namespace com::games
