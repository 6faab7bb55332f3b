/*
 * Times work on the calling thread's processor clock and turns frame times into counters.
 * measureFrames collects one time per iteration and passes the list to reportFrames. That times a
 * screen-sized memcpy once the frames are done and divides the median and the 99th percentile by
 * it.
 */
#include "FrameCost.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

namespace bench {
namespace {

double timed(const std::function<void()>& work) {
    const double start = processorMs();
    work();
    return processorMs() - start;
}

// Sorts its own copy of the list. The list must not be empty and the rank must be below 100: 240
// times at rank 99 read index 237.
double percentile(std::vector<double> times, std::size_t rank) {
    std::ranges::sort(times);
    return times[times.size() * rank / 100];
}

// The median of 101 copies, so one slow copy hardly matters. DoNotOptimize and ClobberMemory keep
// the compiler from dropping copies that nobody reads.
double memcpyMs(platform::PixelSize screen) {
    const std::size_t bytes = std::size_t{4} * screen.width * screen.height;
    const std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes);
    std::vector<double> times(101);
    std::ranges::generate(times, [&] {
        return timed([&] {
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        });
    });
    return percentile(times, 50);
}

} // namespace

double processorMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6;
}

void measureFrames(benchmark::State& state, platform::PixelSize screen, double target,
                   const std::function<void()>& frame) {
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) times.push_back(timed(frame));
    reportFrames(state, screen, target, times);
}

double reportFrames(benchmark::State& state, platform::PixelSize screen, double target,
                    const std::vector<double>& times) {
    const double unit = memcpyMs(screen);
    state.counters["memcpy_ms"] = unit;
    state.counters["memcpys"] = percentile(times, 50) / unit;
    state.counters["p99"] = percentile(times, 99) / unit;
    state.counters["target"] = target;
    return unit;
}

} // namespace bench
