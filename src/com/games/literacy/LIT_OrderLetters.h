#pragma once

#include "com/games/Activity.h"
#include "com/games/GlideBackDrag.h"

namespace com::games {

/// Creatures stand in a jumbled row, each with a letter, and the child carries them onto the stumps in alphabetical
/// order. When all are in place they dance.
class LIT_OrderLetters : public Activity {
public:
    static constexpr int mostLetters = 5;
    static constexpr int danceCount = 3;

    struct Question {
        /// The letter of each spot.
        std::string orig;
        /// The letter of each creature.
        std::string word;
    };

    static Question drawQuestion(int level);

    explicit LIT_OrderLetters(const Symbol& symbol);

private:
    void generateQuestion() override;
    void startGame() override { drag_.arm(); }
    void update() override;
    void disableInput() override { drag_.disarm(); }

    void layOutColumn(int index);
    void giveLetter(Clip& figure, char letter);
    void setFeet(int creature, int frame) { creatures_[creature]->child("creature.man.feet").gotoAndStop(frame); }
    void take(int creature);
    bool drop(int creature);
    void moveMan(int creature, int spot);
    void celebrate();
    void danceStep();

    const std::vector<Clip*> creatures_ = series("creature");
    /// Only those in play.
    std::vector<Clip*> spots_;
    GlideBackDrag drag_{[this](int creature) { return drop(creature); }, GlideBackDrag::Retake::KeepsGliding};
    /// The label at which this turn's dance starts.
    const std::string dance_;
    Question question_;
    int counter_ = 0;
    bool dancing_ = false;
};

} // namespace com::games
