#pragma once

#include "com/games/Activity.h"

namespace com::games {

/// A sailor holds up a card with a shape, and the child presses the same shape among four on the sail. The card is
/// then thrown into a cannon and fired at it.
class ICT_ShapeCannon : public Activity {
public:
    /// Shapes are numbered from 1, as frames. A slot shows a shape hit this many frames further on.
    static constexpr int shapeCount = 21;
    static constexpr int slotCount = 4;
    /// The cannon's label for its shot at each slot.
    static constexpr std::array<const char*, slotCount> shotLabels{"farLeft", "left", "right", "farRight"};
    // Frames after the right press.
    static constexpr int cannonStarts = 8;
    static constexpr int reactionStarts = 14;
    static constexpr int shotLands = 20;

    struct Question {
        /// On the sign, from left to right.
        std::array<int, slotCount> shapes;
        int card;
    };

    static Question drawQuestion(int level);

    explicit ICT_ShapeCannon(const Symbol& symbol);

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void disableInput() override;

    void press(int slot);
    void stepShot();
    void showCardShape();

    Clip& person1_ = child("person1");
    Clip& person2_ = child("person2");
    Clip& cannon_ = child("cannon");
    const std::vector<Clip*> slots_ = child("sign").series("shape", 1);
    Question question_{};
    FrameCounter shotTimer_;
    int targetSlot_ = 0;
};

} // namespace com::games
