/*
 * Repeats a short unit of two colours over nine places, hides the last figure and waits for a
 * button. The right colour starts a chain in which each animation's callback begins the next: the
 * new item, the shower of that colour, then the celebration of the whole row. answer() chooses the
 * shower, and curSequence_ also chooses the inner clip that figure() returns.
 */
#include "com/games/computing/ICT_ColourShowers.h"

#include "com/games/Draws.h"

namespace com::games {
namespace {

using tools::CustomMovieClip;
using tools::Tools;

/// The units that repeat along the row, in colour codes.
constexpr std::string_view easyUnit = "12";
constexpr std::array<std::string_view, 5> mediumUnits{"112", "122", "1122", "1112", "1222"};
constexpr std::array<std::string_view, 3> hardUnits{"1121", "1221", "121"};

} // namespace

ICT_ColourShowers::Sequence ICT_ColourShowers::drawSequence(int level) {
    const auto unit = level == EASY ? easyUnit : level == MEDIUM ? draw::oneOf(mediumUnits) : draw::oneOf(hardUnits);
    // Swapping the colours doubles the patterns. At the easiest level the ninth place always falls
    // on '1', so the swap alone decides the answer.
    const bool swapped = Tools::rand(2) == 0;
    Sequence sequence{};
    // Unit "112" unswapped gives 1 1 2 three times over, so the answer is red; swapped, it is
    // yellow.
    for (size_t i = 0; i < sequence.size(); ++i) sequence[i] = (unit[i % unit.size()] == '1') != swapped ? yellow : red;
    return sequence;
}

ICT_ColourShowers::ICT_ColourShowers(const Symbol& symbol) : Activity(symbol, "I1_GlimmetInstruction4") {}

void ICT_ColourShowers::generateQuestion() {
    curSequence_ = drawSequence(level());
    for (int i = 0; i < places; ++i) items_[i]->gotoAndStop(curSequence_[i]);
    items_.back()->hide();
    for (const int colour : {yellow, red})
        buttons_[colour - yellow]->setCallback([this, colour] { buttonClick(colour); });
}

CustomMovieClip& ICT_ColourShowers::figure(int place) const {
    return items_[place]->child<CustomMovieClip>(numbered("item", curSequence_[place]));
}

void ICT_ColourShowers::buttonClick(int colour) {
    for (Clip* hint : series("arrow")) hint->hide();
    if (colour != answer()) return finish(false);
    praise();
    // Mirrors the new item when its shower stands to the left of it.
    if (shower().x() < newItem_.x()) newItem_.setScaleX(-newItem_.scaleX());
    newItem_.setCallback([this] { startShower(); });
    newItem_.customPlay(CustomMovieClip::STOPATEND);
}

void ICT_ColourShowers::startShower() {
    newItem_.hide();
    // Its figure leaps across the other shower.
    shower().raise();
    shower().setCallback([this] { showerComplete(); });
    shower().customPlay(CustomMovieClip::STOPATEND, "anim");
}

void ICT_ColourShowers::showerComplete() {
    shower().gotoAndStop(1);
    child("gap").hide();
    items_.back()->show();
    const std::string celebration = numbered("celebrate", Tools::rand(celebrations));
    // One draw serves the whole row, so all nine figures play the same celebration, from its label
    // to the one ending in "_f".
    for (int i = 0; i < places; ++i) figure(i).customPlay(CustomMovieClip::PLAYTO, celebration, celebration + "_f");
    // Only one figure reports the end, so animComplete runs once and not nine times.
    figure(0).setCallback([this] { animComplete(); });
    celebrating_ = true;
}

/// The first figure speaks for the whole row.
void ICT_ColourShowers::update() {
    if (!celebrating_) return;
    const Clip& first = figure(0);
    // Compares exact frames, so a cry is played when the first figure stands on its label and not
    // on the frames after it.
    for (const std::string cry : {"woo", "jump", "gen1", "gen2"})
        if (first.currentFrame() == first.frameOf(cry)) playSound("snd_" + cry);
}

void ICT_ColourShowers::animComplete() {
    for (int i = 0; i < places; ++i) figure(i).gotoAndStop(1);
    celebrating_ = false;
    finish(true);
}

void ICT_ColourShowers::disableInput() {
    for (auto* button : buttons_) button->setEnabled(false);
}

} // namespace com::games
