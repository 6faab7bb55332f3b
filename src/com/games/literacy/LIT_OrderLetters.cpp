/*
 * Draws a run of letters and a jumbled copy of it: `orig` gives the spots their letters and `word`
 * the creatures theirs, both by column. A carried creature passes through `take`, then `drop`, and
 * `moveMan` compares the two letters. A mismatch ends the turn at once; a match swaps the creature
 * for the hidden figure on the spot. Once every spot is filled, `update` steps the dance to its
 * closing label and only then reports the win.
 */
#include "com/games/literacy/LIT_OrderLetters.h"

#include "com/games/Draws.h"
#include "com/games/literacy/RudeWords.h"
#include "com/phonics/Letter.h"

namespace com::games {
namespace {

using tools::Tools;

constexpr double rowWidth = 800;
constexpr double stumpShift = -2;
constexpr Point spotReach{50, 100};
constexpr int restingFeet = 1;
constexpr int carriedFeet = 2;

std::string lettersOf(int level) {
    if (level != HARD) return level == EASY ? "abc" : "abcde";
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz";
    constexpr int length = 4;
    // Four letters have 23 possible starts, 0 to 22, so the last run is "wxyz" and the substring
    // is always full length.
    return std::string(alphabet.substr(Tools::rand(alphabet.size() - length + 1), length));
}

std::string shuffled(const std::string& letters) {
    std::string word;
    for (const int index : draw::permutation(static_cast<int>(letters.size()))) word += letters[index];
    return word;
}

} // namespace

LIT_OrderLetters::Question LIT_OrderLetters::drawQuestion(int level) {
    Question question{lettersOf(level), {}};
    // The letters are distinct and drawn in order, so `orig` is the one arrangement to reject as
    // already solved.
    do question.word = shuffled(question.orig);
    while (question.word == question.orig || hidesRudeWord(question.word));
    return question;
}

LIT_OrderLetters::LIT_OrderLetters(const Symbol& symbol)
    : Activity(symbol, "I40_InstructionSound"), dance_(numbered("celebrate", Tools::rand(danceCount))) {
    drag_.taken.add(this, &LIT_OrderLetters::take);
}

void LIT_OrderLetters::generateQuestion() {
    question_ = drawQuestion(level());
    spots_.clear();
    // Goes through the columns that are out of play too, so that their stumps and creatures are
    // hidden.
    for (int i = 0; i < mostLetters; ++i) {
        const bool inPlay = i < std::ssize(question_.orig);
        child(numbered("answer", i)).hide();
        child(numbered("stump", i)).setVisible(inPlay);
        creatures_[i]->setVisible(inPlay);
        if (inPlay) layOutColumn(i);
    }
}

void LIT_OrderLetters::layOutColumn(int index) {
    // One more gap than there are letters keeps the row off both edges: three letters stand at
    // 200, 400 and 600.
    const double x = rowWidth / static_cast<double>(question_.orig.size() + 1) * (index + 1);
    Clip& spot = child(numbered("answer", index));
    Clip& creature = *creatures_[index];
    spot.setX(x);
    creature.setX(x);
    child(numbered("stump", index)).setX(x + stumpShift);
    giveLetter(spot, question_.orig[index]);
    giveLetter(creature, question_.word[index]);
    spots_.push_back(&spot);
    drag_.add(creature, &creature.child("hitBox"));
}

void LIT_OrderLetters::giveLetter(Clip& figure, char letter) {
    Clip& man = figure.child("creature.man");
    man.child<phonics::Letter>("letter").setLetter({&letter, 1}, app);
    // His colour goes with his letter, so that the figure on the stump is the creature that was put there.
    man.gotoAndStop((letter - 'a') % man.totalFrames() + 1);
}

void LIT_OrderLetters::take(int creature) {
    setFeet(creature, carriedFeet);
    playSound("pickup0");
}

bool LIT_OrderLetters::drop(int creature) {
    setFeet(creature, restingFeet);
    const auto spot = firstWithin(spots_, creatures_[creature]->position(), spotReach);
    if (spot)
        moveMan(creature, *spot);
    else
        playSound("CreatureScampers");
    // True for a wrong letter as well: it tells whether a spot was reached, not whether the answer
    // was right.
    return spot.has_value();
}

void LIT_OrderLetters::moveMan(int creature, int spot) {
    if (question_.word[creature] != question_.orig[spot]) return finish(false);
    playSound("putdown");
    creatures_[creature]->hide();
    drag_.retire(creature);
    spots_[spot]->show();
    if (++counter_ == std::ssize(spots_)) celebrate();
}

void LIT_OrderLetters::celebrate() {
    praise();
    playSound("CreaturesDance");
    for (Clip* spot : spots_) spot->child("creature").gotoAndStop(dance_);
    dancing_ = true;
    danceStep();
}

/// The figures dance a frame at a time, and each frame may bring a figure drawn afresh: its feet and letter are set
/// again every time.
void LIT_OrderLetters::danceStep() {
    for (int i = 0; i < std::ssize(spots_); ++i) {
        Clip& figure = spots_[i]->child("creature");
        figure.nextFrame();
        // Not every dance frame need hold a man, feet or letter, so each is looked up before it is
        // used.
        if (Clip* man = figure.find("man")) {
            if (Clip* feet = man->find("feet")) feet->gotoAndStop(restingFeet);
            if (man->find("letter")) giveLetter(*spots_[i], question_.orig[i]);
        }
    }
}

void LIT_OrderLetters::update() {
    drag_.update();
    if (!dancing_) return;
    danceStep();
    // The figures step together, so one spot can speak for the whole row.
    if (spots_[1]->child("creature").currentLabel() != dance_ + "_f") return;
    dancing_ = false;
    finish(true);
}

} // namespace com::games
