/*
 * Keeps ducks flying to and from two ponds until the child presses the tick, which wins if the
 * last count found the ponds level. Once armed, each unpaused frame runs live, which counts the
 * ducks at home, moves them, and then sees whether a quack or a flight is due. decideFlight only
 * marks a duck through its flying field; move launches it on the next frame and carries it until
 * it parks or lands. Being at home is judged by x alone, so a duck leaves the count with its first
 * step away.
 */
#include "com/games/numeracy/NUM_EqualDucks.h"

#include "com/games/Draws.h"

#include <algorithm>
#include <cmath>

namespace com::games {
namespace {

struct Level {
    /// The fewest and the most ducks on a pond.
    int min, max;
    int framesBetweenFlights;
};
constexpr std::array<Level, 3> levels{{{1, 3, 73}, {2, 5, 73}, {5, 9, 97}}};

constexpr int armingDelay = 40;
constexpr int victoryFrames = 12;
constexpr int bobPeriod = 10;
constexpr int shortestHush = 36;
constexpr int longestHush = 84;

constexpr double flightStep = 30;
constexpr double leftEdge = -50;
constexpr double rightEdge = 850;
constexpr double parkingHeight = 500;
/// A duck this high is over the top of the screen.
constexpr double outOfSight = -30;

} // namespace

Point NUM_EqualDucks::Duck::parkingPlace() const {
    return {dir > 0 ? leftEdge : rightEdge, home.y - parkingHeight};
}

void NUM_EqualDucks::Duck::park() {
    clip->setPosition(parkingPlace());
    // On frame 1 the duck counts as resting, which is what makes move call takeOff when it is next
    // sent in.
    clip->gotoAndStop(1);
    flying = Flying::No;
}

void NUM_EqualDucks::Duck::bob() {
    // Once under way the timer runs from 1 to 10, showing frame 2 from 5 and frame 1 from 10.
    // These changes also end a quack, which leaves the duck held on its own frame.
    if (timer == bobPeriod / 2) clip->gotoAndStop(2);
    if (timer == bobPeriod) {
        clip->gotoAndStop(1);
        timer = 0;
    }
    ++timer;
}

NUM_EqualDucks::NUM_EqualDucks(const Symbol& symbol) : Activity(symbol, "I25_Instruct1") {
    tick_.showState(control::SelectButton::disabledFrame);
    tick_.setActive(false);
}

void NUM_EqualDucks::generateQuestion() {
    const Level& range = levels.at(level());
    // Both counts begin at zero, so the loop draws at least once, and it goes on until they
    // differ. The turn therefore never opens on level ponds.
    while (count_[0] == count_[1])
        for (int& count : count_) count = range.min + draw::nearest(range.max - range.min);
    fillPond(0);
    fillPond(1);
    untilQuack_.start(1);
    untilFlight_.start(range.framesBetweenFlights);
}

void NUM_EqualDucks::fillPond(int pond) {
    for (Clip* clip : series(numbered("duck_", pond) + "_")) {
        clip->gotoAndStop(1);
        const bool mirrored = draw::coin();
        if (mirrored) clip->setScaleX(-clip->scaleX());
        // The unflipped picture serves a duck that moves left. Home is recorded before any duck is
        // parked, and the random timer keeps them from bobbing in step.
        ponds_[pond].push_back({clip, clip->position(), mirrored ? 1 : -1, draw::nearest(bobPeriod)});
    }
    // Each pass picks among the ducks still at home, so a count of 5 parks 8 different ones.
    for (int away = count_[pond]; away < DUCK_COUNT; ++away) anyDuck(pond, true).park();
}

NUM_EqualDucks::Duck& NUM_EqualDucks::anyDuck(int pond, bool atHome) {
    std::vector<Duck*> suitable;
    for (Duck& duck : ponds_[pond])
        if (duck.atHome() == atHome) suitable.push_back(&duck);
    return *draw::oneOf(suitable);
}

void NUM_EqualDucks::startGame() {
    untilArmed_.start(armingDelay);
}

void NUM_EqualDucks::arm() {
    tick_.setActive(true);
    tick_.showState(control::SelectButton::normalFrame);
    tick_.select.add(this, [this](Clip&) { totalUp(); });
    playAll_ = true;
}

void NUM_EqualDucks::update() {
    if (untilArmed_.tick()) arm();
    if (victoryDelay_.tick()) {
        playAll_ = false;
        finish(true);
    }
    if (playAll_ && !paused()) live();
}

void NUM_EqualDucks::live() {
    for (int pond : {0, 1}) {
        // Counted before the moves, so a duck that sets off in this frame still counts until the
        // next.
        count_[pond] = static_cast<int>(std::ranges::count_if(ponds_[pond], &Duck::atHome));
        for (Duck& duck : ponds_[pond]) move(duck);
    }
    if (untilQuack_.tick()) quackAtRandom();
    if (untilFlight_.tick()) decideFlight();
}

void NUM_EqualDucks::move(Duck& duck) {
    if (duck.flying == Flying::No) {
        if (duck.atHome() && duck.resting()) duck.bob();
        return;
    }
    // A marked duck on a resting frame has not left yet. takeOff moves it on to the flight frames,
    // so it is launched once.
    if (duck.resting()) takeOff(duck);
    duck.flying == Flying::Off ? flyOff(duck) : flyIn(duck);
}

void NUM_EqualDucks::takeOff(Duck& duck) {
    duck.clip->gotoAndPlay(flightFrame);
    duck.clip->raise();
    if (duck.flying == Flying::Off) quack();
    playOwn("Flap");
}

void NUM_EqualDucks::flyOff(Duck& duck) {
    Clip& clip = *duck.clip;
    clip.moveBy(duck.dir * flightStep, -flightStep);
    // A wide screen shows what lies past the edges, so the duck must be over the top as well.
    const bool pastEdge = clip.x() <= leftEdge || clip.x() >= rightEdge;
    if (pastEdge && clip.y() <= outOfSight) duck.park();
}

void NUM_EqualDucks::flyIn(Duck& duck) {
    Clip& clip = *duck.clip;
    // The drop is spread over the steps that the distance takes. From x -50 to a home at 300 is
    // 350 / 30, about 11.7 steps, so it sinks about 42.9 a frame and passes its home on the 12th,
    // at x 310.
    const double steps = std::abs(duck.home.x - duck.parkingPlace().x) / flightStep;
    clip.moveBy(duck.dir * flightStep, parkingHeight / steps);
    if (duck.dir * (clip.x() - duck.home.x) < 0) return;
    // atHome compares x exactly, so the overshoot must be taken back or the duck would never be
    // counted.
    clip.setPosition(duck.home);
    clip.gotoAndPlay(landingFrame);
    duck.flying = Flying::No;
    stopOwn();
    quack();
}

void NUM_EqualDucks::quackAtRandom() {
    untilQuack_.start(shortestHush + draw::nearest(longestHush - shortestHush));
    std::vector<Clip*> sitting;
    for (const auto& pond : ponds_)
        for (const Duck& duck : pond)
            if (duck.atHome() && duck.resting()) sitting.push_back(duck.clip);
    quack();
    // There must be a duck to pick. decideFlight sees to that by sending none off a pond that is
    // down to range.min.
    draw::oneOf(sitting)->gotoAndStop(quackFrame);
}

void NUM_EqualDucks::quack() {
    playOwn(draw::coin() ? "Quack1" : "Quack2", {.volume = 0.6, .pan = 1});
}

/// The fuller pond loses a duck or the emptier gains one. Level ponds part, the first counting as the fuller.
void NUM_EqualDucks::decideFlight() {
    const Level& range = levels.at(level());
    untilFlight_.start(range.framesBetweenFlights);
    const int fuller = count_[0] >= count_[1] ? 0 : 1;
    const int pond = draw::coin() ? 1 : 0;
    // At the easiest level, 3 against 1 becomes 2 against 1 or 3 against 2, so the gap closes by
    // one. At 3 against 3 the first pond may lose a duck, but the second is full and nothing flies
    // this time.
    if (pond == fuller && count_[pond] > range.min) anyDuck(pond, true).flying = Flying::Off;
    if (pond != fuller && count_[pond] < range.max) anyDuck(pond, false).flying = Flying::In;
}

void NUM_EqualDucks::pauseChanged() {
    setWingsBeating(playAll_ && !paused());
}

// Resting ducks are left alone, because they are held on one frame and playing them would run them
// on into the flight frames.
void NUM_EqualDucks::setWingsBeating(bool beating) {
    for (const auto& pond : ponds_)
        for (const Duck& duck : pond)
            if (!duck.resting()) beating ? duck.clip->play() : duck.clip->stop();
}

void NUM_EqualDucks::totalUp() {
    playOwn("ClickSound");
    if (count_[0] != count_[1]) {
        // Must be off as well as the wings, or the end of a pause would set them beating again.
        playAll_ = false;
        setWingsBeating(false);
        return finish(false);
    }
    praise();
    child("keeper").play();
    // playAll_ stays on meanwhile, so the ducks keep moving until the delay runs out and update
    // ends the turn.
    victoryDelay_.start(victoryFrames);
}

void NUM_EqualDucks::disableInput() {
    tick_.removeListeners(this);
    tick_.setActive(false);
}

} // namespace com::games
