#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// The dog plays a short tune on a row of bottles, and the child plays it back. Tapping the dog plays it again.
class ICT_BottleTunes : public Activity {
public:
    static constexpr int fewestBottles = 3;
    static constexpr int mostBottles = 6;
    /// For each length of row, the number of every bottle's "short" sound: 6 is the lowest and 1 the highest.
    static constexpr std::array<std::array<int, mostBottles>, 4> pitch{
        {{6, 5, 3}, {6, 5, 3, 1}, {6, 5, 4, 2, 1}, {6, 5, 4, 3, 2, 1}}};
    // The frames of `dog`, in each of the dog's two layers.
    static constexpr int restFrame = 1;
    static constexpr int strikeFrame = 2;

    struct Question {
        int bottle_count;
        /// The bottle of each note.
        std::vector<int> tuneSet;
    };

    static Question drawQuestion(int level);

    explicit ICT_BottleTunes(const Symbol& symbol);

    bool getTimerEnabled() const override { return timerEnabled_; }

private:
    enum class Verdict { None, Correct, Wrong };

    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    void arm();
    void cueDemonstration();
    void repeatTune();
    void placeNote(int bottle);
    void soundNote();
    void countDemonstrationNote();
    void judgeNote();
    void endNote();
    void poseDog(int frame);
    void celebrate();
    std::vector<Clip*> bottles() const { return child("bottles").series("instr"); }
    bool tuneIsOver() const { return s_ == std::ssize(question_.tuneSet); }

    /// The dog behind the bottles, which takes the taps, and the part of it that reaches over them.
    const std::array<Clip*, 2> layers_{&child("char_mc"), &child("head_mc")};
    Question question_{};
    /// The next note of the tune, for the dog and the child alike.
    int s_ = 0;
    /// The bottle being played.
    int b_ = 0;
    /// Runs through one note.
    FrameCounter timer_;
    /// Until the dog's next note.
    FrameCounter startWait_;
    Verdict verdict_ = Verdict::None;
    bool playDemo_ = false;
    /// A note has been placed and waits for its timer.
    bool playTune_ = false;
    bool playedInstruction_ = false;
    bool timerEnabled_ = false;
};

} // namespace com::games
