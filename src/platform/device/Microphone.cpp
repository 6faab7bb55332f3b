/*
 * Turns sound into a level from 0 to 100: `hear` measures a batch and hands on to `hearLevel`,
 * which carries the time left before silence from batch to batch.
 */
#include "platform/device/Microphone.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {
namespace {

/// The height of a sine wave of the same power. Cheap microphones sit off zero, which is not sound.
double amplitudeOf(std::span<const float> samples) {
    const auto count = static_cast<double>(samples.size());
    const double rest = std::accumulate(samples.begin(), samples.end(), 0.0) / count;
    double energy = 0;
    for (const float sample : samples) energy += (sample - rest) * (sample - rest);
    return std::sqrt(2 * energy / count);
}

} // namespace

void Microphone::hear(std::span<const float> samples) {
    // With no samples, `amplitudeOf` would divide by zero.
    if (samples.empty()) return;
    // Gain 70 gives 2^2, four times the input. Gain 0 needs its own case, as the formula would
    // still let 1/32 through.
    const double amplification = settings.gain > 0 ? std::exp2((std::min(settings.gain, 100) - 50) / 10.0) : 0;
    const double level = std::min(100 * amplitudeOf(samples) * amplification, 100.0);
    hearLevel(static_cast<int>(std::lround(level)), 1000.0 * static_cast<double>(samples.size()) / settings.rate);
}

void Microphone::hearLevel(int level, double length) {
    const bool loud = level >= settings.silenceLevel;
    // With a timeout of 1000, quiet batches of 400 ms leave 600, 200 and -200, so the third reads
    // as 0.
    timeToSilence_ = loud ? settings.silenceTimeout : timeToSilence_ - length;
    activityLevel_ = loud || timeToSilence_ > 0 ? std::clamp(level, 0, 100) : 0;
    sampleData.emit();
}

} // namespace platform
