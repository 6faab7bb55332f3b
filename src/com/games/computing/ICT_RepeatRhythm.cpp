/*
 * Runs a call and response as a state machine that update() moves on frame by frame. The end of
 * the instruction starts Play, which counts through the rhythm, then arms the clips and waits. The
 * first tap starts Repeat, where dogClick() judges the timing while followAttempt() shows the
 * strikes and decides when the attempt is over. judge() then loses the turn or leads through
 * Collapse and Right to Over.
 */
#include "com/games/computing/ICT_RepeatRhythm.h"

#include "com/games/Draws.h"

#include <algorithm>
#include <utility>

namespace com::games {
namespace {

/// How many frames early or late a beat may come.
constexpr int tolerance = 5;
/// How long after the last beat was due the attempt runs on.
constexpr int patience = 10;

} // namespace

ICT_RepeatRhythm::Rhythm ICT_RepeatRhythm::drawRhythm(int level) {
    static const std::array<std::vector<Rhythm>, 3> presets{{
        {{0, 6}, {0, 12}},
        {{0, 6, 12}, {0, 12, 24}, {0, 6, 18}, {0, 12, 18}},
        {{0, 6, 12, 18}, {0, 12, 24, 36}, {0, 6, 18, 24}, {0, 12, 18, 24}},
    }};
    return draw::oneOf(presets.at(level));
}

ICT_RepeatRhythm::ICT_RepeatRhythm(const Symbol& symbol) : Activity(symbol, "I8_GlimmetInstruction16") {
    app.setAudioCallback([this] { startDemonstration(); });
}

void ICT_RepeatRhythm::generateQuestion() {
    child("tower").gotoAndStop(draw::ceiling(towerKinds));
    rhythm_ = drawRhythm(level());
}

void ICT_RepeatRhythm::update() {
    // Returning here freezes `counter_`, so a pause does not use up the time to the next beat.
    if (paused()) return;
    switch (gameState_) {
    case State::Play: return demonstrate();
    case State::Repeat: return followAttempt();
    case State::Collapse: return followCollapse();
    case State::Right: return endCelebration();
    default: return;
    }
}

void ICT_RepeatRhythm::startDemonstration() {
    // A repeated instruction that ends after the verdict must not take the turn back from its collapse or its loss.
    if (dontRepeat_) return;
    gameState_ = State::Play;
    // demonstrate() counts before it looks, so the first frame it plays is 0, the first beat.
    counter_ = -1;
    dog_.gotoAndStop(Resting);
    tower().gotoAndStop(1);
}

void ICT_RepeatRhythm::demonstrate() {
    const bool onBeat = std::ranges::count(rhythm_, ++counter_) > 0;
    cat_.gotoAndStop(onBeat ? Striking : Ready);
    showDrum(onBeat ? StruckByCat : Still);
    // Runs one frame past the last beat, so that its strike is seen: {0, 6} ends on 7.
    if (counter_ <= rhythm_.back()) return;
    gameState_ = State::Wait;
    cat_.gotoAndStop(Resting);
    arm();
    timerEnabled_ = true;
}

void ICT_RepeatRhythm::repeatClick() {
    if (paused()) return;
    cat_.removeListeners(this);
    cat_.setHandCursor(false);
    cat_.gotoAndStop(Resting);
    timerEnabled_ = false;
    startDemonstration();
}

// The first tap is beat 0 and starts the clock, so only later ones can be mistimed. With {0, 12}
// the second tap counts from frame 7 to 17; on frame 6 it is 6 early and sets `failed_`. From then
// on `curNote_` stands still, which judge() reads as a loss, though taps still move the drum.
void ICT_RepeatRhythm::dogClick() {
    if (paused() || (gameState_ != State::Wait && gameState_ != State::Repeat)) return;
    isDown_ = true;
    if (gameState_ == State::Wait) {
        gameState_ = State::Repeat;
        curNote_ = processedNotes_ = 1;
        counter_ = 0;
        failed_ = false;
    } else if (!failed_ && curNote_ < beats()) {
        failed_ = std::abs(counter_ - rhythm_[curNote_]) > tolerance;
        if (!failed_) ++curNote_;
    }
}

void ICT_RepeatRhythm::followAttempt() {
    ++counter_;
    const bool tapped = std::exchange(isDown_, false);
    dog_.gotoAndStop(tapped ? Striking : Ready);
    showDrum(tapped ? StruckByDog : Still);
    // A tap takes the tower off frame 1, where wobble() would leave it. It then shows 3, 4 and 5,
    // and 1 again.
    if (tapped)
        tower().nextFrame();
    else if (processedNotes_ < curNote_)
        ++processedNotes_;
    wobble();
    // A right attempt ends when `processedNotes_` catches up, on a frame without a tap, so the
    // last strike has been shown. A failed one runs out its time: {0, 12} is judged on frame 23.
    if (counter_ > rhythm_.back() + patience || processedNotes_ >= beats()) judge();
}

void ICT_RepeatRhythm::wobble() {
    if (tower().currentFrame() >= wobbleEnd)
        tower().gotoAndStop(1);
    else if (tower().currentFrame() > 1)
        tower().nextFrame();
}

void ICT_RepeatRhythm::judge() {
    showDrum(Still);
    if (curNote_ < beats()) {
        gameState_ = State::Over;
        return finish(false);
    }
    gameState_ = State::Collapse;
    praise();
    dog_.gotoAndStop(Celebrating);
    tower().gotoAndPlay("collapse");
}

void ICT_RepeatRhythm::followCollapse() {
    if (tower().currentFrame() < tower().totalFrames()) return;
    gameState_ = State::Right;
    for (Clip* drummer : {&cat_, &dog_}) drummer->gotoAndPlay(Celebrating);
    finish(true);
}

// Both drummers started on the same frame, so the dog's progress stands for the cat's too.
void ICT_RepeatRhythm::endCelebration() {
    if (dog_.currentFrame() < Celebrated) return;
    gameState_ = State::Over;
    for (Clip* drummer : {&cat_, &dog_}) drummer->gotoAndStop(Resting);
}

void ICT_RepeatRhythm::showDrum(Drum frame) {
    // A struck frame sounds only on being entered, and beats can come on two frames running.
    Clip& skin = drum_.child("drum");
    skin.gotoAndStop(Still);
    skin.gotoAndStop(frame);
}

void ICT_RepeatRhythm::arm() {
    dog_.pointerDown.add(this, &ICT_RepeatRhythm::dogClick);
    drum_.pointerDown.add(this, &ICT_RepeatRhythm::dogClick);
    cat_.click.add(this, &ICT_RepeatRhythm::repeatClick);
    for (Clip* target : {&cat_, &dog_, &drum_}) target->setHandCursor(true);
}

void ICT_RepeatRhythm::disableInput() {
    dontRepeat_ = true;
    for (Clip* target : {&cat_, &dog_, &drum_}) {
        target->removeListeners(this);
        target->setHandCursor(false);
    }
}

} // namespace com::games
