#include "FrameCost.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace bench {
namespace {

namespace fs = std::filesystem;
using namespace platform;

/// What the app's thread spends on starting the longest tune part of the way in, as the menu does when it resumes
/// its music. Each start is of a copy never heard before, so that nothing the mixer has learnt of a file helps.
void startingATune(benchmark::State& state) {
    const fs::path tune = fs::path(findAssetsFolder()) / "library/sounds/StartMusic.mp3";
    std::string folder = fs::temp_directory_path() / "glimmet-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a scratch folder");
    const auto copies = static_cast<int>(state.max_iterations);
    for (int i = 0; i < copies; ++i) fs::copy_file(tune, folder + "/Tune" + std::to_string(i) + ".mp3");

    Mixer mixer(folder);
    std::vector<double> times;
    int next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const double start = processorMs();
        mixer.play("Tune" + std::to_string(next), {.start = 997.0 * next, .plays = 1 << 20});
        times.push_back(processorMs() - start);
        ++next;
    }
    mixer.stopAll();
    fs::remove_all(folder);

    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    // The shortest frame: the albums and the settings page move at 60 a second.
    state.counters["frame_ms"] = 1000.0 / 60;
}

BENCHMARK(startingATune)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
