#include "FrameCost.h"

#include "art/Catalogue.h"
#include "players/Sweep.h"

namespace bench {
namespace {

using namespace players;

constexpr int thinkingFrames = 60;

/// Times every frame of two turns at the hardest level: five seconds of one in which the child only looks, and the
/// whole of one that the child wins. "setup" is the making of the first turn with its first picture.
void play(benchmark::State& state, const std::string& name, PixelSize screen) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(screen.width) * screen.height, 1);
    Bitmap window(pixels.data(), screen.width, screen.height, 4 * screen.width);
    Renderer renderer;
    std::vector<double> times;
    double setUp = 0;
    const auto timeTurn = [&](const std::function<void(Turn&)>& act) {
        double began = processorMs();
        Turn turn(name, com::games::HARD, {.screen = screen});
        renderer.draw(stage(), window);
        if (setUp == 0) setUp = processorMs() - began;
        turn.stepping.add(&turn, [&] { began = processorMs(); });
        turn.stepped.add(&turn, [&] {
            renderer.draw(stage(), window);
            times.push_back(processorMs() - began);
        });
        act(turn);
    };
    for ([[maybe_unused]] auto iteration : state) {
        timeTurn([](Turn& turn) {
            while (turn.frames() < thinkingFrames && turn.outcome() == Outcome::None) turn.step();
        });
        timeTurn([&](Turn& turn) { playTurn(turn, name, Manner::Right, 1); });
    }
    const double unit = reportFrames(state, screen, 15, times);
    state.counters["setup"] = setUp / unit;
}

} // namespace

void addActivities() {
    for (const PixelSize screen : {PixelSize{1920, 1080}, PixelSize{3840, 2160}})
        for (const std::string& name : art::activityNames())
            benchmark::RegisterBenchmark((numbered("Play", screen.height) + '/' + name).c_str(), play, name, screen)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
}

} // namespace bench

// The activities are registered here, not by a static object, because their catalogue is itself filled by those.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::addActivities();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
