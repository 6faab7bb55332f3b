#pragma once

#include "com/games/Activity.h"
#include "com/sound/SoundManager.h"

namespace com::games {

/// Mr and Mrs Purple each want a number of mangoes. The child passes mangoes between their plates and presses Done.
class NUM_FeedPurples2 : public Activity {
public:
    static constexpr int slotCount = 12;
    /// On this frame of her meal Mrs Purple may go on to "RubOff", her second ending.
    static constexpr int endingChoiceFrame = 45;
    /// On this frame of Mr Purple's meal the turn is won.
    static constexpr int mealEndFrame = 70;

    /// Mr Purple's first, then Mrs Purple's.
    using Counts = std::array<int, 2>;

    struct Question {
        Counts sides;
        Counts wishes;
    };

    static Question drawQuestion(int level);

    explicit NUM_FeedPurples2(const Symbol& symbol);

private:
    struct Side {
        Clip& purple;
        Clip& bubble;
        Clip& plate = purple.child("plate");
        std::vector<Clip*> slots = plate.series("item");
    };

    /// A mango that is off its plate, with `item_move` standing in for it.
    struct Carry {
        Clip* prevMango;
        const Side* receiver;
        Point home;
        Point grabOffset;
        bool moveBack = false;
    };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void disableInput() override;

    void passOver(int side, Clip& mango);
    void moveMango();
    void stopDragging();
    void setDown(Clip& slot);
    void checkAnswer();

    const std::array<Side, 2> sides_{
        {{child("mrPurple"), child("thoughtBubble1")}, {child("mrsPurple"), child("thoughtBubble2")}}};
    Clip& itemMove_ = child("item_move");
    Clip& doneButton_ = child("doneButton");
    sound::SoundManager soundManager_;
    Question question_{};
    std::optional<Carry> carry_;
};

} // namespace com::games
