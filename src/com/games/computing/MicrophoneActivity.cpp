/*
 * Sets up the microphone with the caller's gain and silence level and passes the activity level of
 * each batch to onSampleData, until disableInput removes the listener.
 */
#include "com/games/computing/MicrophoneActivity.h"

#include "platform/device/Device.h"

namespace com::games {

void MicrophoneActivity::listen(int gain, int silenceLevel) {
    soundBar.gotoAndStop(1);
    Microphone* mic = runtime().device().microphone();
    if (!mic) return;
    mic->settings = {.gain = gain,
                     .rate = 11025,
                     .echoSuppression = true,
                     .loopBack = false,
                     .silenceLevel = silenceLevel,
                     .silenceTimeout = 1000};
    // Removed first, so that a second call still leaves one listener.
    mic->sampleData.remove(this);
    mic->sampleData.add(this, [this, mic] { onSampleData(mic->activityLevel()); });
}

void MicrophoneActivity::disableInput() {
    if (Microphone* mic = runtime().device().microphone()) mic->sampleData.remove(this);
}

} // namespace com::games
