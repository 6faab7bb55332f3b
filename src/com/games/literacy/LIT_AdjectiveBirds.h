#pragma once

#include "com/games/Activity.h"
#include "com/games/literacy/BirdQuestion.h"

namespace com::games {

/// Twelve birds sit in a tree. A voice describes one, word by word, and when it has finished the child taps that bird.
class LIT_AdjectiveBirds : public Activity {
public:
    /// The frames of a bird's body.
    static constexpr int resting = 1, chirping = 2;

    explicit LIT_AdjectiveBirds(const Symbol& symbol) : Activity(symbol) {}

private:
    enum class Answer { None, RightTapped, Right, Wrong };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;

    Clip& body(int bird) const { return birds_[bird]->child("bird"); }
    void speakNext();
    void arm();
    void checkAnswer(int bird);
    void celebrate();
    void flap();
    void chirp(int bird);
    void tweet();

    const std::vector<Clip*> birds_ = series("bird_");
    int correctBird_ = 0;
    std::vector<std::string_view> phrase_;
    std::size_t wordsSpoken_ = 0;
    FrameCounter speechTimer_;
    std::array<FrameCounter, birds::BIRD_NUM> chirpTimers_;
    Answer answer_ = Answer::None;
    int flapsLeft_ = 0;
    bool playTweets_ = false;
};

} // namespace com::games
