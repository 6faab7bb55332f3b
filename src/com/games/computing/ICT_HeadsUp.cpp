/*
 * Picks a headless animal and tests each dropped head against it: `dropped` turns a drag piece
 * into an animal number and `addHead` either loses the turn or starts the reward, which `update`
 * waits out.
 */
#include "com/games/computing/ICT_HeadsUp.h"

#include "com/games/Draws.h"

#include <utility>

namespace com::games {

ICT_HeadsUp::ICT_HeadsUp(const Symbol& symbol) : Activity(symbol, "I4_GlimmetInstruction20") {}

void ICT_HeadsUp::generateQuestion() {
    for (Clip* head : series("head", 1)) {
        head->gotoAndStop(animLabel());
        drag_.add(*head);
    }
    targetAnimal_ = draw::ceiling(body_.totalFrames());
    body_.gotoAndStop(targetAnimal_);
    body_.child("item").gotoAndStop(animType() + 1);
}

void ICT_HeadsUp::update() {
    drag_.update();
    // The reward is over once the head has played into another label. `acting_` is cleared first,
    // so the win is reported once.
    if (!acting_ || acting_->currentLabel() == animLabel()) return;
    std::exchange(acting_, nullptr)->stop();
    finish(true);
}

bool ICT_HeadsUp::dropped(int piece) {
    Clip& head = drag_.piece(piece);
    if (!head.overlaps(body_.child("hitBox"))) return false;
    addHead(head, piece + 1);
    return true;
}

void ICT_HeadsUp::addHead(Clip& head, int animal) {
    if (animal != targetAnimal_) return finish(false);
    praise();
    head.setPosition(fitPosition(animal));
    head.gotoAndPlay(animLabel());
    acting_ = &head;
    if (Clip* gap = body_.find("item.gap")) gap->hide();
}

} // namespace com::games
