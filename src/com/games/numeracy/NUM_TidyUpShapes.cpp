/*
 * Picks a shape from one of the level's two ranges of frames, marks a box for each range and has
 * the seesaw throw the shape into the right one. After a right tap, update takes run_ through
 * Shift (second box only), Launch and Reset by watching for the frame where the current run ends,
 * and then the win is reported.
 */
#include "com/games/numeracy/NUM_TidyUpShapes.h"

#include "com/tools/Tools.h"

namespace com::games {

using tools::Tools;

NUM_TidyUpShapes::NUM_TidyUpShapes(const Symbol& symbol) : Activity(symbol) {
    seesaw_.gotoAndStop("launch2");
    for (Clip* box : series("box")) box->gotoAndStop(boxRestFrame);
    child("box0").hide();
    child("box3").hide();
}

void NUM_TidyUpShapes::generateQuestion() {
    app.setAudio(numbered("I14_Instruction", level()) + "Sound");
    Clip& shape = seesaw_.child("object.creature");
    // Level 1 reads labels 2, 3 and 4: its two ranges and the opening of the next, which is the
    // exclusive end of the draw.
    const int firstRange = 2 * level();
    const auto opening = [&](int range) { return shape.frameOf(rangeLabels.at(firstRange + range)); };
    const int firstRangeBox = Tools::rand(2);
    objFrame_ = Tools::randBetween(opening(0), opening(2));
    const int midPoint = opening(1);

    boxes_[firstRangeBox]->child("dots").gotoAndStop(firstRange + 1);
    boxes_[1 - firstRangeBox]->child("dots").gotoAndStop(firstRange + 2);
    // A frame before midPoint lies in the first range. If firstRangeBox is 1, such a shape belongs
    // in boxes_[1], which is the clip box2.
    rightBox_ = objFrame_ < midPoint ? firstRangeBox : 1 - firstRangeBox;
    holdShape();
}

void NUM_TidyUpShapes::holdShape() {
    if (Clip* shape = seesaw_.find("object.creature")) shape->gotoAndStop(objFrame_);
    for (Clip* box : boxes_)
        if (Clip* shape = box->find("creature.creature")) shape->gotoAndStop(objFrame_);
}

void NUM_TidyUpShapes::startGame() {
    for (int i = 0; i < std::ssize(boxes_); ++i) boxes_[i]->click.add(this, [this, i] { launchItem(i); });
}

void NUM_TidyUpShapes::launchItem(int box) {
    if (box != rightBox_) return finish(false);
    praise();
    if (box == 0) return begin(Run::Launch, "launch2", launchFrames);
    begin(Run::Shift, "shift2-3", shiftFrames);
}

void NUM_TidyUpShapes::begin(Run run, std::string_view label, int frames) {
    run_ = run;
    shiftFrame_ = seesaw_.frameOf(label) + frames;
    seesaw_.gotoAndPlay(label);
}

void NUM_TidyUpShapes::update() {
    if (run_ != Run::None) {
        // This comes before the end check, since beginNextRun can send the seesaw to another
        // frame.
        if (seesaw_.currentFrame() == dropFrames[rightBox_]) boxes_[rightBox_]->gotoAndPlay(1);
        if (seesaw_.currentFrame() == shiftFrame_) beginNextRun();
    }
    // The seesaw's and the boxes' timelines may bring in a shape of their own on any jump.
    holdShape();
}

void NUM_TidyUpShapes::beginNextRun() {
    if (run_ == Run::Shift) return begin(Run::Launch, "launch3", launchFrames);
    if (run_ == Run::Launch) return begin(Run::Reset, rightBox_ == 0 ? "reset2" : "reset3", resetFrames);
    run_ = Run::None;
    seesaw_.stop();
    finish(true);
}

void NUM_TidyUpShapes::disableInput() {
    for (Clip* box : boxes_) box->removeListeners(this);
}

} // namespace com::games
