#pragma once

#include "com/games/Activity.h"
#include "com/games/GlideBackDrag.h"

namespace com::games {

/// A roundabout animal has no head, and the child drags the one of eight that belongs to it. Any other head put on the
/// body loses the turn.
class ICT_HeadsUp : public Activity {
public:
    static constexpr int animalCount = 8;

    /// Where an animal's head sits. Animals are numbered from 1, as the heads and the body's frames are.
    static constexpr Point fitPosition(int animal) { return posArray[animal - 1] + fitOffset; }

    explicit ICT_HeadsUp(const Symbol& symbol);

private:
    static constexpr std::array<Point, animalCount> posArray{
        {{312, 190}, {318, 168}, {308, 168}, {338, 88}, {309, 113}, {326, 191}, {317, 94}, {330, 215}}};
    static constexpr Point fitOffset{10, 50};

    void generateQuestion() override;
    void startGame() override { drag_.arm(); }
    void update() override;
    void disableInput() override { drag_.disarm(); }

    /// The art state.
    int animType() const { return level() == EASY ? 1 : 0; }
    std::string animLabel() const { return numbered("anim", animType()); }
    bool dropped(int piece);
    void addHead(Clip& head, int animal);

    GlideBackDrag drag_{[this](int piece) { return dropped(piece); }};
    Clip& body_ = child("body");
    int targetAnimal_ = 0;
    /// The fitted head, while its animation runs.
    Clip* acting_ = nullptr;
};

} // namespace com::games
