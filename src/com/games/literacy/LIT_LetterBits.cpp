/*
 * Sets a puzzle in which one half of a letter is gone and two or three loose pieces offer halves
 * to fill it. drawQuestion() settles the letter, the gap and the pieces from the tables below, and
 * generateQuestion() puts that result on the clips. A drop on the holder leads to choosePiece(): a
 * wrong piece ends the turn at once, a right one starts the dog. update() then waits for the dog's
 * last frame before it reports success.
 */
#include "com/games/literacy/LIT_LetterBits.h"

#include "com/games/Draws.h"

#include <algorithm>

namespace com::games {
namespace {

/// A set of halves, one bit each.
class Halves {
public:
    // A half's number is its bit, so 1 to 50 fit into 64 bits. The tables are constexpr, so a
    // number above 63 would stop the build.
    constexpr Halves(std::initializer_list<int> halves) {
        for (const int half : halves) bits_ |= std::uint64_t{1} << half;
    }

    constexpr bool has(int half) const { return (bits_ >> half & 1) != 0; }

private:
    std::uint64_t bits_ = 0;
};

/// Easy distractors come from another group than the answer's, and harder ones from the same.
constexpr Halves mixes[] = {
    {1, 2, 3, 5, 12, 14, 15, 17, 18, 19, 20, 21, 22, 26, 27, 30, 32, 34, 35, 40, 48},
    {4, 9, 10, 11, 16, 23, 24, 28, 29, 31, 33, 37, 38, 39, 41, 42, 43, 44, 45, 46, 49, 50},
    {6, 7, 8, 13, 25, 36, 47},
};

// Used as both sides of one row below, so each of these halves bars all the others as well as
// itself.
constexpr Halves stems{4, 9, 11, 16, 23, 28, 29, 31, 33, 37, 38, 41, 42};

// Each half from 1 to 50 is in the `right` set of some row, and each row bars its own `right`
// halves. Keep that when editing: it is what stops the answer from turning up again as a
// distractor.
struct Likeness {
    Halves right;
    Halves barred;
};

/// What may not be offered beside each right half. It is not symmetric.
constexpr Likeness too_similar[] = {
    {{1, 34, 48}, {1, 20, 34, 48}},
    {{2, 3, 15, 17, 19}, {2, 3, 15, 17, 19, 21, 35}},
    {stems, stems},
    {{5, 22}, {5, 20, 22, 26, 27, 34, 48}},
    {{6, 36}, {6, 36}},
    {{7}, {7}},
    {{8}, {8, 13, 21, 35}},
    {{10, 39}, {10, 39}},
    {{12, 14, 32}, {12, 14, 32}},
    {{13}, {8, 13, 35}},
    {{18, 40}, {18, 40}},
    {{20}, {1, 12, 14, 20, 32, 34}},
    {{21}, {2, 8, 21, 30, 35}},
    {{24, 46}, {24, 46, 50}},
    {{25}, {25}},
    {{26, 27}, {5, 20, 26, 27, 34, 48}},
    {{30}, {30}},
    {{35}, {2, 8, 21, 35}},
    {{43, 44}, {43, 44}},
    {{45}, {45}},
    {{47}, {47, 48}},
    {{49}, {49}},
    {{50}, {24, 26, 50}},
};

/// Whether `half` may not be offered beside `right` for looking like it.
bool looksLike(int half, int right) {
    return std::ranges::any_of(too_similar, [=](Likeness row) { return row.right.has(right) && row.barred.has(half); });
}

} // namespace

bool LIT_LetterBits::mayOffer(int half, int right, int level) {
    // For the answer 7, the levels above EASY leave 6, 8, 13, 25, 36 and 47, the rest of its
    // group; EASY takes halves from the other two groups.
    const bool sameGroup =
        std::ranges::any_of(mixes, [=](Halves group) { return group.has(half) && group.has(right); });
    return sameGroup == (level != EASY) && !looksLike(half, right);
}

bool LIT_LetterBits::mayPair(int half, int other) {
    // Asked both ways because the table is not symmetric: 30 is barred beside 21, but 21 is not
    // barred beside 30.
    return !looksLike(half, other) && !looksLike(other, half);
}

LIT_LetterBits::Question LIT_LetterBits::drawQuestion(int level) {
    const int pieces = level == HARD ? 3 : 2;
    Question question{draw::ceiling(letterCount), tools::Tools::rand(2), tools::Tools::rand(pieces), {}};
    // Letter 4 is made of halves 7 and 8, so a missing index of 1 gives 2 * 4 - 1 + 1 = 8.
    const int right = 2 * question.letter - 1 + question.missing;
    std::vector<int> distractors;
    for (int half = 1; half <= halfCount; ++half)
        if (mayOffer(half, right, level)) distractors.push_back(half);
    for (int i = 0; i < pieces; ++i) {
        if (i == question.correctPiece) {
            question.pieces.push_back(right);
            continue;
        }
        const int distractor = draw::takeOne(distractors);
        question.pieces.push_back(distractor);
        // Also drops the half just drawn, which is barred beside itself. With the answer 7 at
        // HARD, drawing 8 rules out 8 and 13 and leaves 6, 25, 36 and 47.
        std::erase_if(distractors, [=](int half) { return !mayPair(half, distractor); });
    }
    return question;
}

LIT_LetterBits::LIT_LetterBits(const Symbol& symbol) : Activity(symbol, "I17_GlimmetInstruction19") {
    dog_.stop();
    drag_.taken.add(this, [this] { playSound("pick_up_letter"); });
}

void LIT_LetterBits::generateQuestion() {
    question_ = drawQuestion(level());
    answerHolder_.gotoAndStop(question_.letter);
    for (Clip* half : answerHolder_.series("matchItem")) half->gotoAndStop(inPlaceFrame);
    // missingHalf() reads `question_`, so the question must be stored before this.
    missingHalf().hide();
    child("item2").setVisible(level() == HARD);
    child("napkin2").setVisible(level() == HARD);
    for (int i = 0; i < std::ssize(question_.pieces); ++i) {
        Clip& piece = child(numbered("item", i));
        piece.gotoAndStop(question_.pieces[i]);
        piece.child("item").gotoAndStop(1);
        piece.setTakesChildrenInput(true);
        drag_.add(piece);
    }
    drag_.arm();
}

void LIT_LetterBits::update() {
    drag_.update();
    // The dog stays on its last frame once stopped, so without `playOnce_` every later update
    // would finish the turn again.
    if (!playOnce_ || dog_.currentFrame() != dog_.totalFrames()) return;
    playOnce_ = false;
    dog_.stop();
    finish(true);
}

bool LIT_LetterBits::drop(int piece) {
    playSound("put_down_letter");
    // The result tells only whether the piece landed on the holder. It is true for a wrong piece
    // too.
    const bool onHolder = answerHolder_.boxContains(drag_.piece(piece).localToStage());
    if (onHolder) choosePiece(piece);
    return onHolder;
}

void LIT_LetterBits::choosePiece(int piece) {
    if (piece != question_.correctPiece) return finish(false);
    playSound("ClunkSound");
    // The loose piece vanishes as the holder's own half appears, so the piece seems to snap into
    // place.
    drag_.piece(piece).hide();
    missingHalf().show();
    praise();
    dog_.play();
}

} // namespace com::games
