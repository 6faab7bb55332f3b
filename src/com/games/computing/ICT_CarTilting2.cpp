/*
 * Places the car directly from the tilt while two opponents come down the road, drifting towards
 * opposite sides. Once both have gone by, each further frame brings the finish line closer.
 * Touching the line brings the praise, but the win is reported only when the line has passed out
 * of view, and a crash is still possible until then.
 */
#include "com/games/computing/ICT_CarTilting2.h"

#include "com/games/Draws.h"

#include <cmath>

namespace com::games {
namespace {

constexpr std::array<double, 3> opponentSpeeds{10, 15, 20};
constexpr double roadLeft = 114, roadMiddle = 400, roadRight = 687;
constexpr double unitsPerDegree = 6;
constexpr double opponentDrift = 1.5;

// Heights at which an opponent comes into view and has gone by, and at which the finish line has gone.
constexpr double inView = -50;
constexpr double goneBy = 400;
constexpr double lineGone = 700;

} // namespace

void ICT_CarTilting2::setUp() {
    otherSpeed_ = opponentSpeeds.at(level());
    // The speed term is ten frames of travel: at speed 10 the opponents start at -200 and -800, at
    // 20 at -300 and -900. They are always 600 apart.
    const double nearer = -(100 + 10 * otherSpeed_), farther = -(700 + 10 * otherSpeed_);
    const bool firstLeads = draw::coin();
    opponent0_.setY(firstLeads ? nearer : farther);
    opponent1_.setY(firstLeads ? farther : nearer);
    park();
}

void ICT_CarTilting2::beginPlay() {
    bg_.play();
    car_.play();
    playSound("CarTiltEngine");
}

void ICT_CarTilting2::playFrame() {
    steer();
    moveOpponent(opponent0_, opponentDrift);
    moveOpponent(opponent1_, -opponentDrift);
    if (hasCrashed()) {
        child("bump").setPosition(chicken_.position());
        child("bump").gotoAndPlay(bumpLabel);
        park();
        opponent0_.gotoAndStop(1);
        opponent1_.gotoAndStop(1);
        return crash();
    }
    if (opponent0_.y() > goneBy && opponent1_.y() > goneBy) bringFinishLine();
}

void ICT_CarTilting2::steer() {
    // A weightless device has no tilt.
    if (!std::isnan(tilt())) chicken_.setX(roadMiddle + unitsPerDegree * tilt());
}

void ICT_CarTilting2::moveOpponent(Clip& opponent, double drift) {
    // Read before the move, so the horn sounds only on the frame in which the opponent crosses
    // into view.
    const bool wasInView = opponent.y() > inView;
    opponent.moveBy(0, otherSpeed_);
    if (opponent.y() <= inView) return;
    opponent.moveBy(drift, 0);
    if (!wasInView) playSound("Toot");
}

bool ICT_CarTilting2::hasCrashed() const {
    // With 6 units a degree, a tilt of 48 puts the chicken at 688, just off the right of the road.
    return hitBox_.overlaps(opponent0_) || hitBox_.overlaps(opponent1_) || chicken_.x() < roadLeft ||
           chicken_.x() > roadRight;
}

void ICT_CarTilting2::bringFinishLine() {
    finishLine_.moveBy(-1, 20);
    // Adds 2 to the width, for example by a factor of 1.01 at 200, while x goes back by half of
    // that.
    finishLine_.scaleBy((finishLine_.width() + 2) / finishLine_.width());
    if (!crossed_ && hitBox_.overlaps(finishLine_)) crossFinishLine();
    if (finishLine_.y() <= lineGone) return;
    park();
    finishLine_.setY(-500);
    stopPlay();
    finish(true);
}

void ICT_CarTilting2::crossFinishLine() {
    crossed_ = true;
    stopReading();
    praise();
    car_.gotoAndPlay("win");
}

void ICT_CarTilting2::park() {
    bg_.gotoAndStop(1);
    car_.gotoAndStop(1);
}

} // namespace com::games
