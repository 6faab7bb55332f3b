/*
 * Slides level() + 1 tiles of the puzzle out of place and handles its two callbacks:
 * puzzleComplete locks input and plays the response, and animComplete reports the result.
 */
#include "com/games/computing/ICT_SlidePicture.h"

namespace com::games {

ICT_SlidePicture::ICT_SlidePicture(const Symbol& symbol) : Activity(symbol, "I12_GlimmetInstruction14") {
    puzzle_.setCallbacks({&ICT_SlidePicture::puzzleComplete, this}, {&ICT_SlidePicture::animComplete, this});
}

void ICT_SlidePicture::generateQuestion() {
    puzzle_.hideItem();
    for (int i = 0; i <= level(); ++i) puzzle_.addMistake();
    puzzle_.enable();
}

void ICT_SlidePicture::puzzleComplete(bool correct) {
    disableInput();
    app.playResponse(correct);
    if (correct) child("visitors").gotoAndPlay("right");
}

} // namespace com::games
