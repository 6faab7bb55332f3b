/*
 * Drops an item on the shelf, rolls it by the tilt and compares the end it leaves by with its
 * kind. The right end shows a marker and brings the next item, or the celebration after level() +
 * 1 items; the wrong end crashes. The win comes from update, when the monkey reaches the
 * celebrated frame.
 */
#include "com/games/computing/ICT_Tilting.h"

#include "com/games/Draws.h"
#include "com/games/computing/RollingSpeed.h"

namespace com::games {
namespace {

constexpr Point dropFrom{400, -50};
constexpr double dropSpeed = 20;

} // namespace

void ICT_Tilting::setUp() {
    monkey_.gotoAndStop(1);
    for (const char* kind : {"mango", "donut"})
        for (Clip* marker : series(kind)) marker->hide();
    drawItem();
}

void ICT_Tilting::drawItem() {
    currentQuestion_ = draw::coin() ? Mango : Donut;
    rollingObj_.gotoAndStop(currentQuestion_);
    speed_ = 0;
}

void ICT_Tilting::update() {
    MotionActivity::update();
    if (monkey_.currentFrame() == celebrated) finish(true);
}

void ICT_Tilting::playFrame() {
    if (rollingObj_.y() < shelfY) return drop();
    roll();
    if (rollingObj_.x() < leftEnd)
        rollOff(Mango);
    else if (rollingObj_.x() > rightEnd)
        rollOff(Donut);
}

void ICT_Tilting::drop() {
    // Clamped so that y lands exactly on shelfY, which the comparisons here and in playFrame rely
    // on. From -50 to 330 takes 19 steps of 20.
    rollingObj_.setY(std::min(rollingObj_.y() + dropSpeed, shelfY));
    if (rollingObj_.y() == shelfY) playSound("ThudSound");
}

void ICT_Tilting::roll() {
    const bool wasStill = speed_ == 0;
    speed_ = rollingSpeed(speed_, tilt());
    rollingObj_.setPose(rollingObj_.pose().moved(speed_, 0).turned(speed_));
    if (wasStill && speed_ != 0 && !ownChannel.playing()) playOwn("TiltRoll");
}

void ICT_Tilting::rollOff(Kind end) {
    if (end != currentQuestion_) return crash();
    // Must come before drawItem, which replaces the kind that picks the marker.
    showMarker();
    if (total_ == level()) return celebrate();
    ++total_;
    rollingObj_.setPose(at(dropFrom));
    drawItem();
}

void ICT_Tilting::showMarker() {
    const auto markers = series(currentQuestion_ == Mango ? "mango" : "donut");
    // Takes the first marker still hidden. All items may be of one kind, so each kind needs at
    // least level() + 1 markers.
    Clip& next = **std::ranges::find(markers, false, &Clip::visible);
    next.show();
    next.gotoAndPlay("fall");
}

void ICT_Tilting::celebrate() {
    stopPlay();
    praise();
    monkey_.gotoAndPlay("correct");
    rollingObj_.hide();
}

} // namespace com::games
