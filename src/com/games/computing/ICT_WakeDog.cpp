/*
 * Shows the microphone's level on the meter and, at loudest, starts the dog's waking, whose end
 * wins the turn.
 */
#include "com/games/computing/ICT_WakeDog.h"

namespace com::games {

ICT_WakeDog::ICT_WakeDog(const Symbol& symbol) : MicrophoneActivity(symbol) {
    dog_.gotoAndStop(1);
}

void ICT_WakeDog::generateQuestion() {
    constexpr std::array gains{80, 75, 70};
    listen(gains.at(level()), 0);
}

void ICT_WakeDog::onSampleData(int activityLevel) {
    soundBar.gotoAndStop(activityLevel + 1);
    if (activityLevel != loudest) return;
    praise();
    dog_.gotoAndPlay("sudden shock");
}

void ICT_WakeDog::update() {
    // Stopping the dog makes this test fail from then on, so the turn finishes once.
    if (dog_.currentFrame() != awakeFrame || !dog_.playing()) return;
    dog_.stop();
    finish(true);
}

} // namespace com::games
