#pragma once

#include "com/games/Activity.h"
#include "com/games/GlideBackDrag.h"

namespace com::games {

/// A letter lacks one of its halves, and the child drags the piece that completes it onto the letter.
/// Letter n, from 1, is made of the halves 2n - 1 and 2n; a half's number is its frame in every piece.
class LIT_LetterBits : public Activity {
public:
    static constexpr int letterCount = 25;
    static constexpr int halfCount = 2 * letterCount;
    /// The frame of a half in the holder that shows it in its place.
    static constexpr int inPlaceFrame = 2;

    struct Question {
        int letter;
        /// Which half is missing, 0 or 1.
        int missing;
        int correctPiece;
        /// The half on each piece in play.
        std::vector<int> pieces;
    };

    static Question drawQuestion(int level);
    /// Whether `half` can be a distractor at this level when the answer is `right`.
    static bool mayOffer(int half, int right, int level);
    /// Whether two distractors can be offered together: neither looks like the other.
    static bool mayPair(int half, int other);

    explicit LIT_LetterBits(const Symbol& symbol);

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override { drag_.disarm(); }

    Clip& missingHalf() const { return answerHolder_.child(numbered("matchItem", question_.missing)); }
    bool drop(int piece);
    void choosePiece(int piece);

    Clip& answerHolder_ = child("answerHolder");
    Clip& dog_ = child("char");
    GlideBackDrag drag_{[this](int piece) { return drop(piece); }, GlideBackDrag::Retake::KeepsGlidingFromThere};
    Question question_{};
    bool playOnce_ = true;
};

} // namespace com::games
