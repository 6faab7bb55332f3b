#pragma once

#include "com/common/SliderPuzzle.h"
#include "com/games/Activity.h"

namespace com::games {

/// One, two or three tiles of a picture have been slid out of place, and the child slides them back.
class ICT_SlidePicture : public Activity {
public:
    explicit ICT_SlidePicture(const Symbol& symbol);

private:
    void generateQuestion() override;
    void disableInput() override { puzzle_.disableButtons(); }

    void puzzleComplete(bool correct);
    void animComplete(bool correct) { app.complete(correct); }

    common::SliderPuzzle& puzzle_ = child<common::SliderPuzzle>("puzzle");
};

} // namespace com::games
