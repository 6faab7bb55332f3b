#pragma once

#include "com/games/Activity.h"
#include "com/phonics/PhonicsAudio.h"

namespace com::games {

/// A placard shows a b or a d: upright, on its side, or missing from a spoken word. Two cards show that letter, one of
/// them mirrored, and the child presses the one on which it faces the right way.
class LIT_BorD : public Activity {
public:
    /// The frames of a `letter` clip, in order.
    static constexpr std::string_view letters = "dbacefghilmnoprstu";
    static constexpr auto hardWords = std::to_array<std::string_view>(
        {"bad", "bag", "bat", "bed", "beg", "bib", "big", "bin", "bit", "bud", "bug", "bun", "bus", "cub", "dad",
         "den", "dig", "dim", "din", "dip", "dot", "fed", "hid", "lid", "mud", "rib", "rub", "rod", "sad"});

    // A card's frames. It waits on `decisionFrame` until the result is due.
    static constexpr int pressFrame = 5;
    static constexpr int decisionFrame = 24;
    static constexpr int celebrationFrame = 40;
    static constexpr int lastFrame = 47;

    explicit LIT_BorD(const Symbol& symbol) : Activity(symbol) {}

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;
    void cleanUp() override { stopOwn(); }

    void showLetter();
    void showWord();
    void showCards();
    void playInstruction();
    void sayWord();
    void checkAnswer(int side);
    void runCounters();
    void followCard(Clip& card);
    void cardPressed();
    void endTurn(Clip& card);

    Clip& placard_ = child("placard");
    Clip& speakerButton_ = child("speakerButton");
    const std::vector<Clip*> sides_ = series("side");
    phonics::PhonicsAudio audioData_{app};

    /// The frame of the `letter` clips that shows the target.
    int target_ = 1;
    int correctSide_ = 0;
    std::string_view word_;
    /// The slot that the word lacks, or the only one.
    Clip* targetSlot_ = nullptr;
    std::optional<int> pressedSide_;
    FrameCounter resultTimer_, speakerTimer_, letterTimer_;
    bool resultDue_ = false;
    bool dontRepeat_ = false;
};

} // namespace com::games
