/*
 * Draws a random tune, has the dog demonstrate it and then compares the child's taps with it. The
 * dog's notes and the child's both go through placeNote, which only records a bottle; update()
 * then starts timer_, and later frames sound, judge and end the note. playDemo_ tells soundNote
 * whose note it is, and s_ is the position in the tune for both. Taps are armed as the last
 * demonstrated note sounds, and removed on a verdict or a replay.
 */
#include "com/games/computing/ICT_BottleTunes.h"

#include "com/games/Draws.h"

#include <utility>

namespace com::games {
namespace {

using tools::Tools;

// What the note timer reads at each step of a note.
constexpr int noteBegins = 12;
constexpr int noteSounds = 11;
constexpr int spoonLifts = 1;

// Shorter than the 11 frames a sounding note has left, so in a demonstration the next note
// restarts timer_ before endNote can run, and endNote follows only the last one.
constexpr int gap = 10;
constexpr int replayWait = 3;
constexpr int victoryDelay = 12;

} // namespace

ICT_BottleTunes::Question ICT_BottleTunes::drawQuestion(int level) {
    const int count = level == HARD ? mostBottles : fewestBottles + level + Tools::rand(2);
    std::vector<int> tune(2 + level);
    for (int& note : tune) note = Tools::rand(count);
    if (level != HARD) {
        // Doubles one of the first two notes: {2, 0} with the second picked becomes {2, 0, 0}.
        const auto doubled = tune.begin() + Tools::rand(2);
        tune.insert(doubled, int{*doubled});
    }
    return {count, tune};
}

ICT_BottleTunes::ICT_BottleTunes(const Symbol& symbol) : Activity(symbol, "I0_Instruction0Sound") {
    app.setAudioCallback([this] { cueDemonstration(); });
}

void ICT_BottleTunes::generateQuestion() {
    question_ = drawQuestion(level());
    child("bottles").gotoAndStop(question_.bottle_count - fewestBottles + 1);
}

void ICT_BottleTunes::update() {
    if (paused()) return;
    // Ticks before the branches below, so a timer started in this update is not shortened by it.
    const bool noteEnds = timer_.tick();
    // A repeated instruction can cue the dog so late that the child has already answered.
    const bool playOnce = startWait_.tick() && verdict_ == Verdict::None;
    if (playOnce) playDemo_ = true;

    if (std::exchange(playTune_, false))
        timer_.start(noteBegins);
    else if (timer_.left() == noteSounds)
        soundNote();
    else if (timer_.left() == spoonLifts)
        poseDog(restFrame);
    else if (noteEnds)
        endNote();

    // Comes after the branches, since endNote in the same update would send the layers back to
    // frame 1.
    if (playOnce && playDemo_) placeNote(question_.tuneSet[s_]);
}

void ICT_BottleTunes::cueDemonstration() {
    startWait_.start(gap);
}

void ICT_BottleTunes::repeatTune() {
    disableInput();
    // A bottle tapped just before, and not yet heard, would be judged against the tune's first note.
    if (std::exchange(playTune_, false) || timer_.left() == noteBegins) timer_.stop();
    s_ = 0;
    startWait_.start(replayWait);
}

void ICT_BottleTunes::placeNote(int bottle) {
    for (Clip* layer : layers_) layer->gotoAndStop(layer->frameOf(numbered("b", question_.bottle_count)) + bottle);
    poseDog(restFrame);
    // A second tap before the note sounds replaces b_ and restarts the timer, so only the later
    // bottle is heard and judged.
    b_ = bottle;
    playTune_ = true;
}

void ICT_BottleTunes::soundNote() {
    poseDog(strikeFrame);
    bottles()[b_]->child("glass").gotoAndPlay("ring");
    // Five bottles and b_ 3 give pitch[2][3], which is sound 2.
    playSound(numbered("short", pitch[question_.bottle_count - fewestBottles][b_]));
    if (playDemo_)
        countDemonstrationNote();
    else
        judgeNote();
}

void ICT_BottleTunes::countDemonstrationNote() {
    ++s_;
    // False again during a replay, until its last note sounds.
    timerEnabled_ = tuneIsOver();
    if (!tuneIsOver()) return startWait_.start(gap);
    playDemo_ = false;
    s_ = 0;
    arm();
}

void ICT_BottleTunes::judgeNote() {
    if (b_ == question_.tuneSet[s_])
        ++s_;
    else
        verdict_ = Verdict::Wrong;
    // A wrong note leaves s_ short of the end, so this cannot overwrite Wrong.
    if (tuneIsOver()) verdict_ = Verdict::Correct;
    if (verdict_ == Verdict::None) return;
    disableInput();
    stopCountdown();
}

void ICT_BottleTunes::endNote() {
    for (Clip* layer : layers_) layer->gotoAndStop(1);
    const Verdict verdict = verdict_;
    if (verdict == Verdict::Correct) celebrate();
    if (verdict == Verdict::Wrong) finish(false);
    if (std::exchange(playedInstruction_, true)) return;
    app.setAudio("I0_Instruction1Sound");
    app.setAudioCallback({});
    // A child who played the tune back before the dog had rested is not told to play it over the verdict.
    if (verdict == Verdict::None) app.repeatAudio();
}

void ICT_BottleTunes::poseDog(int frame) {
    for (Clip* layer : layers_) layer->child("dog").gotoAndStop(frame);
}

void ICT_BottleTunes::celebrate() {
    winAfter(victoryDelay);
    for (Clip* layer : layers_) layer->gotoAndStop("cheer");
    for (Clip* bottle : bottles()) bottle->child("glass").gotoAndPlay("dance");
}

void ICT_BottleTunes::arm() {
    disableInput();
    layers_[0]->click.add(this, &ICT_BottleTunes::repeatTune);
    layers_[0]->setHandCursor(true);
    for (int i = 0; Clip * bottle : bottles()) {
        // The capture is evaluated once, as the handler is made, so each bottle keeps its own
        // index.
        bottle->click.add(this, [this, index = i++] { placeNote(index); });
        bottle->setHandCursor(true);
    }
}

void ICT_BottleTunes::disableInput() {
    std::vector<Clip*> targets = bottles();
    targets.push_back(layers_[0]);
    for (Clip* target : targets) {
        target->removeListeners(this);
        target->setHandCursor(false);
    }
}

} // namespace com::games
