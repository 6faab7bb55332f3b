/*
 * Gives hidden slots ascending sizes and deals the same sizes out to the draggable creatures. A
 * size is kept only as a clip's current frame, and that is what a drop compares. `drag_` calls
 * back when a creature is taken or let go: a match hides the creature and shows the slot in its
 * place, and a mismatch ends the turn. The last match starts a joint celebration, and the turn is
 * won when the first slot's figure calls back.
 */
#include "com/games/computing/ICT_OrderSize.h"

#include "com/games/Draws.h"
#include "com/tools/CustomMovieClip.h"

namespace com::games {
namespace {

using tools::CustomMovieClip;

constexpr std::array cues{"woo", "jump", "gen1", "gen2"};

// The holder must already be on its size's frame: on frame 5 this looks for "creature4".
CustomMovieClip& figureOf(const Clip& holder) {
    return holder.child<CustomMovieClip>(numbered("creature", holder.currentFrame() - 1));
}

void showSize(Clip& holder, int size) {
    holder.gotoAndStop(size + 1);
    figureOf(holder).gotoAndStop(ICT_OrderSize::standingFrame);
}

} // namespace

std::vector<int> ICT_OrderSize::order(int level) {
    if (level == EASY) return {0, 4, 8};
    if (level == MEDIUM) return {0, 2, 4, 6, 8};
    return {0, 1, 3, 4, 5, 7, 8};
}

ICT_OrderSize::ICT_OrderSize(const Symbol& symbol) : Activity(symbol, "I7_GlimmetInstruction1") {
    stop();
    drag_.taken.add(this, [this](int) { taken(); });
}

void ICT_OrderSize::generateQuestion() {
    gotoAndStop(level() + 1);
    slots_ = series("answer");
    const std::vector<int> sizes = order(level());
    // Used for dealing to the creatures, while `sizes` keeps the slots' order.
    std::vector<int> left = sizes;
    for (int i = 0; i < std::ssize(sizes); ++i) {
        Clip& creature = child(numbered("creature", i));
        showSize(creature, draw::takeOne(left));
        drag_.add(creature);
        showSize(*slots_[i], sizes[i]);
        slots_[i]->hide();
    }
    drag_.arm();
}

void ICT_OrderSize::update() {
    drag_.update();
    if (rewarding_) soundCues();
}

void ICT_OrderSize::taken() {
    poseCreatures();
    playSound("pickup0");
}

// True means only that a slot was in reach, so a creature let go at the wrong slot gives true as
// well.
bool ICT_OrderSize::dropped(int piece) {
    poseCreatures();
    Clip& creature = drag_.piece(piece);
    const auto slot = firstWithin(slots_, creature.position() - slotSag, slotReach);
    if (slot) creatureClick(creature, *slot);
    return slot.has_value();
}

void ICT_OrderSize::poseCreatures() {
    for (int i = 0; i < std::ssize(slots_); ++i)
        figureOf(drag_.piece(i)).gotoAndStop(drag_.carried() == i ? heldFrame : standingFrame);
}

void ICT_OrderSize::creatureClick(Clip& creature, int index) {
    Clip& slot = *slots_[index];
    // The sizes within a level all differ, so just one creature matches each slot.
    if (creature.currentFrame() != slot.currentFrame()) return finish(false);
    creature.hide();
    playSound("putdown");
    slot.show();
    if (Clip* ghost = find(numbered("ghost", index))) ghost->hide();
    if (++curItem_ == std::ssize(slots_)) celebrate();
}

void ICT_OrderSize::celebrate() {
    praise();
    figureOf(*slots_[0]).setCallback([this] { animComplete(); });
    // One draw serves the whole row, so the figures do the same dance and soundCues() can follow
    // the first alone.
    const std::string label = numbered("celebrate", tools::Tools::rand(celebrations));
    for (Clip* slot : slots_) figureOf(*slot).customPlay(CustomMovieClip::PLAYTO, label, label + "_f");
    rewarding_ = true;
}

/// Only the first figure is watched, so that each cue sounds once.
void ICT_OrderSize::soundCues() {
    const Clip& figure = figureOf(*slots_[0]);
    for (const char* cue : cues)
        if (figure.frameOf(cue) == figure.currentFrame()) playSound(std::string("snd_") + cue);
}

void ICT_OrderSize::animComplete() {
    for (Clip* slot : slots_) figureOf(*slot).gotoAndStop(standingFrame);
    finish(true);
}

} // namespace com::games
