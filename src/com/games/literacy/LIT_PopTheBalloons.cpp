/*
 * Puts two different letters on the balloons and repeats one of them on the sign. A tap on an area
 * goes to `handleClick`, which compares its index with `correct_`: a wrong one ends the turn at
 * once, a right one plays the pop and wins when that has run out. Meanwhile `update` drives one
 * physics controller for each character.
 */
#include "com/games/literacy/LIT_PopTheBalloons.h"

#include "com/games/Draws.h"
#include "com/phonics/Letter.h"
#include "com/phonics/Phonics.h"

#include <algorithm>

namespace com::games {
namespace {

using phonics::Letter;
using phonics::Phonics;

std::string drawPartner(std::string_view letter, int level) {
    const auto similar = Phonics::getSimilarLetters(letter);
    if (level != EASY) return draw::oneOf(similar);
    // Draws again until the letter is neither the same nor a similar one, so that on `EASY` the
    // two are readily told apart.
    for (;;) {
        const std::string_view other = draw::oneOf(Phonics::LETTERS);
        if (other != letter && std::ranges::count(similar, other) == 0) return std::string(other);
    }
}

} // namespace

std::array<std::string, 2> LIT_PopTheBalloons::drawLetters(int level) {
    for (;;) {
        const std::string cats(draw::oneOf(Phonics::LETTERS));
        const std::string dogs = drawPartner(cats, level);
        // A "q" on either side throws away the pair, since the partner was chosen to suit the
        // first letter.
        if (cats != "q" && dogs != "q") return {cats, dogs};
    }
}

LIT_PopTheBalloons::LIT_PopTheBalloons(const Symbol& symbol) : Activity(symbol, "I20_GlimmetInstruction8") {}

void LIT_PopTheBalloons::generateQuestion() {
    correct_ = tools::Tools::rand(2);
    const auto letters = drawLetters(level());
    // The controllers belong to one question, so the old ones go before a new pair is made.
    controllers_.clear();
    for (int i = 0; i < std::ssize(letters); ++i) {
        characters_[i]->gotoAndStop(1);
        characters_[i]->child<Letter>("letter").setLetter(letters[i], app, level() == HARD);
        areas_[i]->setCallback([this, i] { handleClick(i); });
        controllers_.emplace_back(*characters_[i]);
    }
    child<Letter>("letter").setLetter(letters[correct_], app);
}

void LIT_PopTheBalloons::update() {
    for (auto& controller : controllers_) controller.update();
}

void LIT_PopTheBalloons::handleClick(int index) {
    if (index != correct_) return finish(false);
    praise();
    characters_[index]->setCallback([this] { finish(true); });
    characters_[index]->customPlay(tools::CustomMovieClip::STOPATEND, "POP");
    child("signHolder").gotoAndStop("cheer");
}

void LIT_PopTheBalloons::disableInput() {
    for (auto* area : areas_) area->setEnabled(false);
}

} // namespace com::games
