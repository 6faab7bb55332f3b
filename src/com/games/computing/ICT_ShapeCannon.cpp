/*
 * Draws four different shapes and a card that matches one of them, then judges the press on a
 * slot. A wrong press ends the turn at once; the right one starts shotTimer_, and update steps the
 * cannon, the reaction and the hit from that one count before the turn is won.
 */
#include "com/games/computing/ICT_ShapeCannon.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

/// The groups of shapes that a level offers together.
std::vector<std::vector<int>> combos(int level) {
    if (level == EASY) return {{1, 2, 3, 4}};
    if (level == MEDIUM) return {{2, 5, 6, 11}, {3, 7, 8, 9}};
    return {{2, 10, 12, 3, 9, 13}, {14, 15, 16, 17, 18, 19, 20, 21}};
}

} // namespace

ICT_ShapeCannon::Question ICT_ShapeCannon::drawQuestion(int level) {
    std::vector<int> group = draw::oneOf(combos(level));
    Question question{};
    // Each shape drawn leaves the group, so the four slots differ and just one matches the card. A
    // group therefore needs at least slotCount shapes.
    for (int& shape : question.shapes) shape = draw::takeOne(group);
    question.card = draw::oneOf(question.shapes);
    return question;
}

ICT_ShapeCannon::ICT_ShapeCannon(const Symbol& symbol) : Activity(symbol, "I11_GlimmetInstruction13") {}

void ICT_ShapeCannon::generateQuestion() {
    for (Clip* actor : {&person1_, &person2_, &cannon_}) actor->stop();
    question_ = drawQuestion(level());
    for (int i = 0; i < slotCount; ++i) slots_[i]->gotoAndStop(question_.shapes[i]);
    showCardShape();
}

void ICT_ShapeCannon::startGame() {
    for (int i = 0; i < slotCount; ++i) {
        slots_[i]->pointerDown.add(this, [this, i] { press(i); });
        slots_[i]->setHandCursor(true);
    }
}

void ICT_ShapeCannon::press(int slot) {
    if (question_.shapes[slot] != question_.card) return finish(false);
    targetSlot_ = slot;
    shotTimer_.start(shotLands);
    praise();
}

void ICT_ShapeCannon::update() {
    if (shotTimer_.running()) stepShot();
    showCardShape();
}

void ICT_ShapeCannon::stepShot() {
    person1_.nextFrame();
    shotTimer_.tick();
    // Frames since the right press: the cannon starts on 8, person2_ on 14, and the win comes on
    // 20.
    const int elapsed = shotLands - shotTimer_.left();
    if (elapsed == cannonStarts) cannon_.gotoAndPlay(shotLabels[targetSlot_]);
    if (elapsed == reactionStarts) person2_.play();
    if (elapsed != shotLands) return;
    // Shape 5, once hit, is frame 5 + 21 = 26.
    slots_[targetSlot_]->gotoAndStop(question_.card + shapeCount);
    finish(true);
}

/// The card and the shot come and go with their owners' frames.
void ICT_ShapeCannon::showCardShape() {
    // Either clip may be absent on the current frame, so both are looked up again at each update.
    for (Clip* shape : {person1_.find("card"), cannon_.find("cannon_shape")})
        if (shape) shape->gotoAndStop(question_.card);
}

void ICT_ShapeCannon::disableInput() {
    for (Clip* slot : slots_) {
        slot->removeListeners(this);
        slot->setHandCursor(false);
    }
}

} // namespace com::games
