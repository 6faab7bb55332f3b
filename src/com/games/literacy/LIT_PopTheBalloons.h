#pragma once

#include "com/common/PhysicsController.h"
#include "com/games/Activity.h"
#include "com/tools/CustomMovieClip.h"
#include "com/ui/elements/CustomElement.h"

#include <array>

namespace com::games {

/// A cat and a dog bob about under lettered balloons, and the child pops the one whose letter is on the sign.
class LIT_PopTheBalloons : public Activity {
public:
    /// The cat's letter and the dog's: unlike at `EASY`, alike above it, and never "q".
    static std::array<std::string, 2> drawLetters(int level);

    explicit LIT_PopTheBalloons(const Symbol& symbol);

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    void handleClick(int index);

    const std::vector<tools::CustomMovieClip*> characters_ = series<tools::CustomMovieClip>("char");
    const std::vector<ui::elements::CustomElement*> areas_ = series<ui::elements::CustomElement>("area", 1);
    std::vector<common::PhysicsController> controllers_;
    int correct_ = 0;
};

} // namespace com::games
