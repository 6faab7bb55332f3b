#pragma once

#include "com/games/computing/MicrophoneActivity.h"

namespace com::games {

/// A dog sleeps, and a shout loud enough to fill the meter wakes him.
class ICT_WakeDog : public MicrophoneActivity {
public:
    static constexpr int loudest = 100;
    /// The dog's waking, which starts at "sudden shock", is over on this frame.
    static constexpr int awakeFrame = 66;

    explicit ICT_WakeDog(const Symbol& symbol);

private:
    void generateQuestion() override;
    void onSampleData(int activityLevel) override;
    void update() override;

    Clip& dog_ = child("dog");
};

} // namespace com::games
