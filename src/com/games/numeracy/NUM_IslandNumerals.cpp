/*
 * Fills four islands with different numbers of creatures and shows one of those numbers as a
 * numeral. islands_, groups_ and answers_ share an index, and a tap on either clip brings it to
 * islandClick. A wrong island ends the game at once, while the right one starts a dance whose end
 * reports the win.
 */
#include "com/games/numeracy/NUM_IslandNumerals.h"

#include "com/games/Draws.h"
#include "com/tools/CustomMovieClip.h"

#include <algorithm>

namespace com::games {
namespace {

using tools::CustomMovieClip;
using tools::Tools;
using Counts = NUM_IslandNumerals::Counts;

struct Level {
    int fewest, most;
    /// The least difference between two islands.
    int gap;
};
constexpr std::array<Level, 3> levels{
    {{1, 5, 1}, {1, NUM_IslandNumerals::smallGroup, 1}, {10, NUM_IslandNumerals::largeGroup, 4}}};

// Sorting a copy keeps the caller's random order, and then only neighbours need comparing. With a
// gap of 4, 10 14 18 23 passes and 10 13 18 23 fails.
bool validateGaps(Counts counts, int gap) {
    std::ranges::sort(counts);
    return std::ranges::adjacent_find(counts, [=](int low, int high) { return high - low < gap; }) == counts.end();
}

void showNumeral(Clip& display, int count, bool withSmoke) {
    display.show();
    // Counts of 10 and more share one frame, which must be up before its digit clips are reached.
    // For 24, digit0 goes to frame 3 and digit1 to frame 5.
    display.gotoAndStop(std::min(count, NUM_IslandNumerals::twoDigitFrame));
    if (count >= 10) {
        display.child("digit0").gotoAndStop(count / 10 + 1);
        display.child("digit1").gotoAndStop(count % 10 + 1);
    }
    for (const char* name : {"smoke", "smokeExtra"})
        if (auto* smoke = display.find<CustomMovieClip>(name)) {
            smoke->setVisible(withSmoke);
            if (withSmoke)
                smoke->customPlay(CustomMovieClip::STOPATEND);
            else
                smoke->gotoAndStop(1);
        }
}

} // namespace

Counts NUM_IslandNumerals::drawCounts(int level) {
    const Level& range = levels.at(level);
    Counts counts{};
    // The initial zeros fail even a gap of 1, so the counts are drawn at least once.
    while (!validateGaps(counts, range.gap))
        for (int& count : counts) count = Tools::randBetween(range.fewest, range.most + 1);
    return counts;
}

NUM_IslandNumerals::NUM_IslandNumerals(const Symbol& symbol) : Activity(symbol, "I29_GlimmetInstruction12") {}

void NUM_IslandNumerals::generateQuestion() {
    const bool hard = level() == HARD;
    // The groups belong to a frame, so this jump has to come before their lookup.
    gotoAndStop(hard ? 2 : 1);
    groups_ = series<CustomClickable>(numbered("creatures", hard ? largeGroup : smallGroup) + "_");
    answers_ = drawCounts(level());
    correct_ = Tools::rand(islandCount);
    for (int i = 0; i < islandCount; ++i) {
        for (CustomClickable* target : {islands_[i], groups_[i]}) target->setCallback([this, i] { islandClick(i); });
        populate(i);
        child(numbered("digitDisplay", i)).hide();
    }
    showNumeral(child("digitDisplay"), answers_[correct_], false);
}

void NUM_IslandNumerals::populate(int island) {
    std::vector<Clip*> places = groups_[island]->series("item");
    for (Clip* place : places) place->gotoAndStop(standingFrame);
    while (std::ssize(places) > answers_[island]) draw::takeOne(places)->hide();
    for (Clip* place : places) place->show();
}

void NUM_IslandNumerals::islandClick(int island) {
    if (island != correct_) return finish(false);
    praise();
    soundManager_.playSound("DanceSound");
    dance(*groups_[island]);
    child("digitDisplay").hide();
    showNumeral(child(numbered("digitDisplay", island)), answers_[island], true);
}

void NUM_IslandNumerals::dance(const Clip& group) {
    const std::string label = numbered("correct", Tools::rand(2) + 1);
    const auto places = group.series<CustomMovieClip>("item");
    // All places play the same label, hidden ones too, so one callback is enough to end the game
    // once.
    places[0]->setCallback([this] { finish(true); });
    for (CustomMovieClip* place : places) place->customPlay(CustomMovieClip::PLAYTO, label, label + "_f");
}

void NUM_IslandNumerals::disableInput() {
    for (CustomClickable* island : islands_) island->setEnabled(false);
    for (CustomClickable* group : groups_) group->setEnabled(false);
}

} // namespace com::games
