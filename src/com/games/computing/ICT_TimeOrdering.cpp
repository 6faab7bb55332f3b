/*
 * Deals the shuffled pictures of one sequence onto cards and judges each drop on an easel. A drop
 * within reach paints the canvas with the card's own picture, right or wrong, and asks ordering_
 * whether it fits; a refusal loses at once. When the row is full the dog's animation plays, and
 * update wins the turn on its end frame.
 */
#include "com/games/computing/ICT_TimeOrdering.h"

#include "com/games/Draws.h"

#include <algorithm>
#include <numeric>

namespace com::games {
namespace {

constexpr std::array reversibleSequences{6, 17, 22};
constexpr int cyclicSequence = 12;
constexpr std::array ordinals{"1st", "2nd", "3rd", "4th", "5th"};
constexpr Point dropReach{50, 100};

int drawSequence(int level) {
    const auto& first = ICT_TimeOrdering::firstSequence;
    // The upper bound is one past the level's last sequence: 12, 20 or 26.
    return tools::Tools::randBetween(first[level], level == HARD ? ICT_TimeOrdering::sequences + 1 : first[level + 1]);
}

std::vector<int> dealOutOfOrder(int count) {
    std::vector<int> pictures;
    // A deal already in time order is drawn again, so count must be at least 2 for the loop to
    // end.
    do pictures = draw::permutation(count);
    while (std::ranges::is_sorted(pictures));
    return pictures;
}

void showPicture(Clip& holder, int sequence, int picture) {
    holder.gotoAndStop(sequence);
    holder.child("picture").gotoAndStop(picture + 1);
}

} // namespace

ICT_TimeOrdering::Ordering::Ordering(int sequence, int count) : sequence_(sequence), order_(count) {
    std::iota(order_.begin(), order_.end(), 0);
}

// Starts from the plain order and switches when a drop begins another that agrees with the easels
// already filled. In sequence 6 with three pictures, picture 1 on easel 1 and then 2 on easel 0
// turns 0 1 2 into 2 1 0. A filled easel refuses any other picture.
bool ICT_TimeOrdering::Ordering::place(int picture, int easel) {
    if (order_[easel] != picture) {
        const auto begun = orderBegunBy(picture, easel);
        if (!begun || std::ranges::any_of(placed_, [&](int filled) { return (*begun)[filled] != order_[filled]; }))
            return false;
        order_ = *begun;
    }
    placed_.push_back(easel);
    return true;
}

std::optional<std::vector<int>> ICT_TimeOrdering::Ordering::orderBegunBy(int picture, int easel) const {
    const int count = static_cast<int>(order_.size());
    // A backward row has to be opened by the last picture on the first easel; until then the other
    // pictures are judged by the plain order.
    const bool backwards = std::ranges::count(reversibleSequences, sequence_) > 0 && easel == 0 && picture == count - 1;
    if (!backwards && sequence_ != cyclicSequence) return std::nullopt;
    std::vector<int> order(count);
    // In the cycle, picture 0 on easel 1 of four gives 3 0 1 2. Adding count keeps the remainder
    // from going negative.
    for (int i = 0; i < count; ++i) order[i] = backwards ? picture - i : (picture + i - easel + count) % count;
    return order;
}

void ICT_TimeOrdering::generateQuestion() {
    gotoAndStop(level() + 1);
    dog_.stop();
    if (Clip* eyes = dog_.find("eyes")) eyes->stop();
    const int count = picturesAt(level());
    const int sequence = drawSequence(level());
    const std::vector<int> deal = dealOutOfOrder(count);
    ordering_.emplace(sequence, count);
    canvases_ = series("canvas_");
    for (int i = 0; i < count; ++i) {
        child(numbered("easel_", i)).child<TextField>("sign.pos_text").setText(ordinals[i]);
        showPicture(*canvases_[i], sequence, i);
        canvases_[i]->hide();
        Clip& card = child(numbered("option_", i));
        showPicture(card, sequence, deal[i]);
        drag_.add(card);
    }
    drag_.taken.add(this, [this](int) { playSound("pickup0"); });
}

void ICT_TimeOrdering::startGame() {
    drag_.arm(/*handCursor=*/false);
    repeatInstruction();
}

void ICT_TimeOrdering::repeatInstruction() {
    playOwn("I15_Instruct1");
}

void ICT_TimeOrdering::update() {
    drag_.update();
    blinkDog();
    // playOnce_ keeps a dog that rests on its end frame from finishing the turn again.
    if (playOnce_ && std::ranges::count(dogEndFrames, dog_.currentFrame()) > 0) {
        playOnce_ = false;
        if (Clip* eyes = dog_.find("eyes")) eyes->gotoAndStop(1);
        finish(true);
    }
}

void ICT_TimeOrdering::blinkDog() {
    Clip* blink = dog_.find("eyes.blink");
    if (blink && !blinkTimer_.running()) blinkTimer_.start(20 + draw::nearest(50));
    const bool shut = blinkTimer_.tick();
    if (blink) blink->setVisible(shut);
}

bool ICT_TimeOrdering::stopDragging(int card) {
    const auto easel = firstWithin(canvases_, drag_.piece(card).position(), dropReach);
    if (easel) paintCanvas(card, *easel);
    return easel.has_value();
}

void ICT_TimeOrdering::paintCanvas(int card, int easel) {
    playOwn("ClickSound");
    Clip& option = drag_.piece(card);
    // Undoes the + 1 of showPicture, as pictures count from 0 and frames from 1.
    const int picture = option.child("picture").currentFrame() - 1;
    showPicture(*canvases_[easel], option.currentFrame(), picture);
    canvases_[easel]->show();
    option.hide();
    drag_.retire(card);

    if (!ordering_->place(picture, easel)) return finish(false);
    if (!ordering_->finished()) return;
    praise();
    dog_.gotoAndPlay(numbered("right", draw::nearest(3)));
}

} // namespace com::games
