/*
 * Asks for the missing sounds of a three-unit word, which the child fills by dragging tiles. A
 * pressed tile is hidden and `dragItem_` travels in its stead, followed through listeners on the
 * stage. On release, placeAt() finds the place under the pointer and judge() compares spellings,
 * then fills the place or fails the turn. The last gap filled sends the dog into a celebration,
 * and update() ends the turn when the dog reaches one of the end frames. `gapsLeft_` and the
 * frames of the slots hold the progress.
 */
#include "com/games/literacy/LIT_MissingLetters.h"

#include "com/games/Draws.h"
#include "com/games/literacy/RudeWords.h"
#include "com/phonics/Letter.h"
#include "com/phonics/Words.h"

#include <algorithm>
#include <cmath>

namespace com::games {
namespace {

using phonics::removePhonemeType;
using phonics::Units;
using tools::Tools;

constexpr int unitCount = LIT_MissingLetters::unitCount;
constexpr int emptyFrame = 1;
constexpr int filledFrame = 2;
constexpr Point outOfSight{-200, -200};

// Sources of distractors below HARD. EASY has five units, so at least four remain once the missing
// one is removed, and two are needed.
constexpr std::string_view easy_range[] = {"t", "a", "p", "i", "n"};
constexpr std::string_view medium_range[] = {"t", "a", "p", "i", "n",  "m", "s", "d",
                                             "g", "o", "c", "k", "ck", "e", "u", "r"};

Units jumbled(const Units& units) {
    Units tiles;
    for (const int index : draw::permutation(unitCount)) tiles.push_back(units[index]);
    return tiles;
}

/// The missing unit among two distractors.
Units withDistractors(const std::string& missing, char characterAtGap, int level) {
    Units range = level == EASY ? Units(std::begin(easy_range), std::end(easy_range))
                                : Units(std::begin(medium_range), std::end(medium_range));
    // After a letter group the character at the gap's index is not the missing unit, so both are ruled out.
    std::erase_if(range, [&](const std::string& unit) {
        // If "duck" splits into "d", "u" and "ck" and the last is missing, word[2] is "c", so
        // neither "c" nor a second "ck" is offered. "ck" can therefore be on a tile only as the
        // answer.
        return unit == missing || unit == std::string{characterAtGap} || unit == "ck";
    });
    const int correct = Tools::rand(unitCount);
    Units tiles;
    for (int i = 0; i < unitCount; ++i) tiles.push_back(i == correct ? missing : draw::takeOne(range));
    return tiles;
}

std::string spelling(const Units& units) {
    std::string text;
    for (const std::string& unit : units) text += removePhonemeType(unit);
    return text;
}

} // namespace

Units LIT_MissingLetters::drawTiles(const std::string& word, int gap, int level) {
    const Units& units = phonics::Words().getPhonemes(word);
    Units tiles;
    // The tiles are read from left to right as one word and drawn again while that word is rude.
    // At HARD there are at most six orders, and one of them has to pass for the loop to end.
    do tiles = level == HARD ? jumbled(units) : withDistractors(units[gap], word[gap], level);
    while (isRude(spelling(tiles)));
    return tiles;
}

LIT_MissingLetters::LIT_MissingLetters(const Symbol& symbol) : Activity(symbol) {
    dog_.stop();
    placard_.gotoAndStop(numbered("n", unitCount));
    items_.gotoAndStop(numbered("n", unitCount));
    putProxyAway();
}

void LIT_MissingLetters::generateQuestion() {
    chooseWord();
    missingLetter_ = Tools::rand(unitCount);
    // Must agree with the loop below, which leaves every place empty at HARD and fills all but one
    // at the other levels.
    gapsLeft_ = level() == HARD ? unitCount : 1;
    tileUnits_ = drawTiles(word_, missingLetter_, level());
    for (int i = 0; i < unitCount; ++i) {
        slot(i).gotoAndStop(emptyFrame);
        if (level() != HARD && i != missingLetter_) fill(i);
        showUnit(tile(i), tileUnits_[i]);
    }
}

void LIT_MissingLetters::chooseWord() {
    const int lastFrame = objects_.frameOf(level() == EASY ? "m" : "set5") - 2;
    do {
        objects_.gotoAndStop(draw::ceiling(lastFrame));
        // A picture's frame label is its word. Words that do not split into exactly three units
        // are skipped by drawing again.
        word_ = objects_.currentLabel();
        wordUnits_ = phonics::Words().getPhonemes(word_);
    } while (wordUnits_.size() != unitCount);
}

/// The places, the tiles and the carried tile all show a unit the same way, in the forms that the settings choose, so
/// that a letter keeps its shape when it is picked up and when it lands. A group such as "sh" stays one joined glyph.
void LIT_MissingLetters::showUnit(Clip& holder, std::string_view unit) {
    holder.child<phonics::Letter>("letter").setLetter(removePhonemeType(unit), app);
}

bool LIT_MissingLetters::isFilled(int place) const {
    // The slot's frame is the only record that a place is filled.
    return slot(place).currentFrame() == filledFrame;
}

void LIT_MissingLetters::fill(int place) {
    slot(place).gotoAndStop(filledFrame);
    showUnit(slot(place), wordUnits_[place]);
}

void LIT_MissingLetters::startGame() {
    dog_.gotoAndPlay(1);
    for (int i = 0; i < unitCount; ++i) {
        tile(i).pointerDown.add(this, [this, i] { dragTile(i); });
        tile(i).setHandCursor(true);
    }
    speakerButton_.select.add(this, &LIT_MissingLetters::sayWord);
}

void LIT_MissingLetters::update() {
    // Stopping the dog makes playing() false, so the turn is not finished again while it rests on
    // this frame.
    if (std::ranges::count(celebrationEnds, dog_.currentFrame()) > 0 && dog_.playing()) {
        dog_.stop();
        finish(true);
    }
    blink();
    if (dog_.currentFrame() == instructionFrame) repeatInstruction();
}

void LIT_MissingLetters::blink() {
    // The eyelids show only in the update in which the timer runs out, then a new random wait
    // starts. On dog frames without a "blink" clip the timer is not restarted, and blinking
    // resumes once the clip is back.
    const bool shut = blinkTimer_.tick();
    Clip* eyelids = dog_.find("blink");
    if (!eyelids) return;
    eyelids->setVisible(shut);
    if (!blinkTimer_.running()) blinkTimer_.start(20 + draw::nearest(50));
}

void LIT_MissingLetters::repeatInstruction() {
    playOwn(level() == HARD ? "I38_Instruct1" : "I38_Instruct2");
}

void LIT_MissingLetters::sayWord() {
    audio_.loadWord(word_, phonics::PhonicsAudio::NARRATOR, /*lipSync=*/false, /*autoPlay=*/true);
}

void LIT_MissingLetters::dragTile(int index) {
    // A button may have swallowed the release of the tile before.
    if (current_) tile(current_->tile).show();
    // A tile's position is relative to `items_`, while the proxy is placed in the activity's own
    // coordinates.
    dragItem_.setPosition(items_.position() + tile(index).position());
    dragItem_.show();
    showUnit(dragItem_, tileUnits_[index]);
    tile(index).hide();
    playSound("narrator_" + tileUnits_[index]);
    // Keeps the grip where the child pressed: with the proxy at (300, 200) and the pointer at
    // (310, 205) the offset is (-10, -5), so a pointer at (400, 300) puts the proxy at (390, 295).
    current_ = {index, dragItem_.position() - stageToLocal(stage().pointer())};
    stage().pointerMove.add(this, &LIT_MissingLetters::moveTile);
    stage().pointerUp.add(this, &LIT_MissingLetters::dropTile);
}

void LIT_MissingLetters::moveTile() {
    dragItem_.setPosition(stageToLocal(stage().pointer()) + current_.value().offset);
}

void LIT_MissingLetters::dropTile() {
    // Copied first, because putProxyAway() clears `current_`.
    const int index = current_.value().tile;
    putProxyAway();
    playSound("putdown");
    if (const auto place = placeAt(stageToLocal(stage().pointer())))
        judge(index, *place);
    else
        tile(index).show();
}

void LIT_MissingLetters::putProxyAway() {
    current_.reset();
    dragItem_.setPosition(outOfSight);
    dragItem_.hide();
    stage().removeListeners(this);
}

std::optional<int> LIT_MissingLetters::placeAt(Point pointer) const {
    for (int i = 0; i < unitCount; ++i) {
        // Below HARD only the gap takes a drop; elsewhere the tile just returns. At HARD filled
        // places count as well, and judge() deals with them.
        if (level() != HARD && i != missingLetter_) continue;
        // The pointer is tested, not the tile's outline. A slot 80 wide at x 300 takes drops
        // between 240 and 320, since `dropShift` moves the centre to 280.
        const Point away = pointer - (placard_.position() + slot(i).position() + dropShift);
        if (std::abs(away.x) < slot(i).width() / 2 && std::abs(away.y) < slot(i).height() / 2) return i;
    }
    return std::nullopt;
}

void LIT_MissingLetters::judge(int index, int place) {
    // Spellings are compared rather than tile numbers, so either "d" tile fits either end of
    // "dad".
    if (removePhonemeType(tileUnits_[index]) != removePhonemeType(wordUnits_[place])) {
        tile(index).setVisible(level() == HARD);
        return finish(false);
    }
    // A matching tile dropped on a place already filled goes back without a penalty and without
    // lowering `gapsLeft_`.
    if (isFilled(place)) return tile(index).show();
    fill(place);
    if (--gapsLeft_ > 0) return;
    praise();
    dog_.gotoAndPlay(draw::coin() ? "right0" : "right1");
}

void LIT_MissingLetters::disableInput() {
    for (int i = 0; i < unitCount; ++i) {
        tile(i).removeListeners(this);
        tile(i).setHandCursor(false);
    }
    speakerButton_.removeListeners(this);
}

} // namespace com::games
