/*
 * Draws a row of three groups and pictures one of them, walks the men in and judges the tap.
 * `question_` holds the looks, and `lookOf` finds a man's look from his index and the group size.
 * `update` moves the men until they arrive, lets `stand` start the countdown, and then watches for
 * the end of the chosen man's animation. Both outcomes pass through `end`, whose `reported_` stops
 * further updates.
 */
#include "com/games/computing/ICT_MatchingMen.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

using Rules = ICT_MatchingMen;
using Group = Rules::Group;
using Look = Rules::Look;

constexpr double walkLength = 450;
constexpr double pace = 10;
constexpr int instructionWait = 5;
constexpr int chosenFrame = 2;

Look anyType() {
    return {draw::ceiling(Rules::types)};
}

Look anyParts(int type) {
    Look look{type};
    for (int& part : look.parts) part = draw::ceiling(Rules::variants);
    return look;
}

// The type matters only at the medium level, where the men share it and differ in their parts. At
// the other levels types are drawn afresh and the parts stay at 1.
Group drawGroup(int level, int type) {
    if (level == MEDIUM) return {anyParts(type)};
    return level == EASY ? Group{anyType()} : Group{anyType(), anyType()};
}

/// Men of one type have to differ in every part.
bool tooAlike(int level, const Group& one, const Group& other) {
    // Pairs are compared in order, so types 2 and 5 differ from 5 and 2. At the medium level,
    // parts 1, 2, 3 and 1, 3, 1 clash in the first.
    if (level != MEDIUM) return one == other;
    for (size_t part = 0; part < Rules::partNames.size(); ++part)
        if (one[0].parts[part] == other[0].parts[part]) return true;
    return false;
}

void dress(Clip& figure, const Look& look) {
    figure.gotoAndStop(look.type);
    for (size_t part = 0; part < look.parts.size(); ++part)
        figure.child("creature.body").child(Rules::partNames[part]).gotoAndStop(look.parts[part]);
}

Clip& creatureOf(const Clip& man) {
    return man.child("man.creature");
}

} // namespace

ICT_MatchingMen::Question ICT_MatchingMen::drawQuestion(int level) {
    const Group pictured = drawGroup(level, anyType().type);
    Question question{};
    auto& row = question.row;
    // The whole row is drawn again until no two groups are too alike, so just one can match the
    // pictures, which stay the same throughout.
    do {
        for (Group& group : row) group = drawGroup(level, pictured[0].type);
        question.target = draw::nearest(groups - 1);
        row[question.target] = pictured;
    } while (tooAlike(level, row[0], row[1]) || tooAlike(level, row[0], row[2]) || tooAlike(level, row[1], row[2]));
    return question;
}

void ICT_MatchingMen::generateQuestion() {
    gotoAndStop(level() == HARD ? 2 : 1);
    child("flash").stop();
    men_ = series("man_");
    // The number of pictures sets the group size, so they are collected before `lookOf` is used.
    // With two pictures, man 3 is the right-hand one of the middle pair: 3 / 2 = 1 and 3 % 2 = 1.
    pictures_ = {&child("comparison")};
    if (Clip* second = find("comparison2")) pictures_.push_back(second);
    question_ = drawQuestion(level());
    for (int i = 0; i < std::ssize(men_); ++i) {
        men_[i]->moveBy(-walkLength, 0);
        dress(men_[i]->child("man"), lookOf(i));
    }
    for (int i = 0; i < groupSize(); ++i) {
        dress(*pictures_[i], question_.row[question_.target][i]);
        pictures_[i]->child("creature").stop();
    }
}

void ICT_MatchingMen::startGame() {
    for (int i = 0; i < std::ssize(men_); ++i) {
        men_[i]->setTakesChildrenInput(true);
        men_[i]->setHandCursor(true);
        men_[i]->click.add(this, [this, i](PointerEvent&) { selectMan(i); });
    }
    for (Clip* picture : pictures_) picture->child("creature").play();
}

void ICT_MatchingMen::update() {
    if (!started() || reported_) return;
    if (instructionDelay_.tick()) repeatInstruction();
    if (!arrived()) walkIn();
    // `timerEnabled_` also marks that `stand` has run, so it runs once, in the very frame of
    // arrival.
    if (arrived() && !timerEnabled_) stand();
    watchReward();
}

void ICT_MatchingMen::walkIn() {
    for (Clip* man : men_) man->moveBy(pace, 0);
    if (!footsteps_.playing()) footsteps_ = playSound(draw::coin() ? "Walk1" : "Walk2");
}

void ICT_MatchingMen::stand() {
    footsteps_.stop();
    // A man can be tapped while still walking, so a chosen one is left to play on.
    for (Clip* man : men_)
        if (man->currentFrame() != chosenFrame) creatureOf(*man).gotoAndStop(1);
    for (Clip* picture : pictures_) picture->child("creature").gotoAndStop(1);
    timerEnabled_ = true;
    instructionDelay_.start(instructionWait);
}

void ICT_MatchingMen::repeatInstruction() {
    playOwn(level() == HARD ? "I5_Instruct2" : "I5_Instruct1");
}

void ICT_MatchingMen::selectMan(int man) {
    // Whole-number division makes either man of a pair count for both.
    if (man / groupSize() != question_.target) return end(false);
    praise();
    playSound("CamerasFlash");
    for (int i = question_.target * groupSize(); i < (question_.target + 1) * groupSize(); ++i) {
        men_[i]->gotoAndStop(chosenFrame);
        // The man is looked up and dressed again after the change of frame.
        dress(men_[i]->child("man"), lookOf(i));
    }
}

void ICT_MatchingMen::watchReward() {
    const Clip& chosen = *men_[question_.target * groupSize()];
    const Clip& creature = creatureOf(chosen);
    // The first man of the group stands for the whole of it; the win waits for his creature's last
    // frame.
    if (chosen.currentFrame() != chosenFrame || creature.currentFrame() != creature.totalFrames()) return;
    for (Clip* man : men_) creatureOf(*man).stop();
    end(true);
}

void ICT_MatchingMen::end(bool answer) {
    reported_ = true;
    footsteps_.stop();
    finish(answer);
}

void ICT_MatchingMen::disableInput() {
    for (Clip* man : men_) {
        man->removeListeners(this);
        man->setHandCursor(false);
    }
}

} // namespace com::games
