#pragma once

#include "platform/device/Device.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace bench {

/// Runs `frame` for as long as the benchmark asks, and reports its cost in multiples of one memcpy of the screen
/// ("memcpys": the median; "p99") beside the most that it should be ("target"). The copy is timed in the same run and
/// both are in processor time, so the figure says about the same on a fast machine, a slow one and a busy one.
void measureFrames(benchmark::State& state, platform::PixelSize screen, double target,
                   const std::function<void()>& frame);

/// The same report, of frames that have already been timed. Returns the time of the memcpy.
double reportFrames(benchmark::State& state, platform::PixelSize screen, double target,
                    const std::vector<double>& times);

/// This thread's processor time, in milliseconds.
double processorMs();

} // namespace bench
