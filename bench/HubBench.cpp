#include "FrameCost.h"

#include "com/Glimmet.h"
#include "players/Sight.h"
#include "players/Simulation.h"

#include <algorithm>
#include <cstring>

namespace bench {
namespace {

using namespace players;

/// The whole app, with every game bought, on a screen as high as the benchmark's argument.
class App {
public:
    explicit App(benchmark::State& state)
        : state_(state), screen_{static_cast<int>(state.range()) * 16 / 9, static_cast<int>(state.range())} {
        com::hub::Progress progress;
        progress.levelsBought = com::hub::lockedNum;
        progress.saveData();
        hub = &stage().addChild(create<com::Glimmet>("Glimmet"));
        wait(48);
    }

    void tap(const Clip& clip) {
        world_.tap(touchPoint(clip).value());
        wait(60);
    }

    void enterMenu() {
        tap(hub->child("splashControls2.playButton"));
        tap(hub->getAboutClip()->child("playControls.playButton"));
    }

    void measure(double target) {
        measureFrames(state_, screen_, target, [this] { wait(1); });
    }

    /// Times each second of drawing and of sending what was drawn to a screen, as the window does, leaving out the
    /// rules and the animation. Reports beside it, per frame, the share of the screen that was sent and that changed
    /// (medians, "sent_%" and "changed_%", and the one over the other, "sent_per_changed", beside the most that it
    /// should be), the rectangles sent ("rects", the median), and how many frames sent most of the screen when less
    /// than half of it changed ("whole_frames", which should be none).
    void measureIdle(double target) {
        Bitmap shown = copyOf(window_);
        Bitmap before = copyOf(window_);
        std::vector<double> seconds;
        std::vector<double> sent;
        std::vector<double> changed;
        std::vector<double> counts;
        int whole = 0;
        const double screenArea = static_cast<double>(screen_.width) * screen_.height;
        for ([[maybe_unused]] auto iteration : state_) {
            double spent = 0;
            for (int frame = std::lround(stage().frameRate()); frame > 0; --frame) {
                // The benchmark's own time, like `spent`, holds only the drawing and the sending.
                state_.PauseTiming();
                world_.step();
                state_.ResumeTiming();
                const double start = processorMs();
                const std::vector<PixelRect> rects = renderer_.draw(stage(), window_);
                for (const PixelRect& rect : rects) send(rect, shown);
                spent += processorMs() - start;
                state_.PauseTiming();
                long long area = 0;
                for (const PixelRect& rect : rects) area += rect.area();
                counts.push_back(static_cast<double>(rects.size()));
                sent.push_back(100 * static_cast<double>(area) / screenArea);
                changed.push_back(100 * static_cast<double>(changesSince(before)) / screenArea);
                whole += sent.back() >= 90 && changed.back() < 50;
                state_.ResumeTiming();
            }
            seconds.push_back(spent);
        }
        reportFrames(state_, screen_, target, seconds);
        state_.counters["sent_%"] = median(sent);
        state_.counters["changed_%"] = median(changed);
        state_.counters["whole_frames"] = whole;
        state_.counters["rects"] = median(counts);
        state_.counters["sent_per_changed"] = median(sent) / median(changed);
        state_.counters["sent_per_changed_target"] = 2;
    }

    /// Until the splash stands still at its last frame.
    void waitForSplashEnd() {
        const Clip& splash = hub->child("splash");
        while (splash.currentFrame() < splash.totalFrames()) wait(1);
        wait(1);
    }

    com::Glimmet* hub;

private:
    void wait(int frames) {
        for (; frames > 0; --frames) {
            world_.step();
            renderer_.draw(stage(), window_);
        }
    }

    static Bitmap copyOf(const Bitmap& bitmap) {
        Bitmap copy(bitmap.width(), bitmap.height());
        for (int y = 0; y < bitmap.height(); ++y) std::ranges::copy(bitmap.row(y), copy.row(y).begin());
        return copy;
    }
    static double median(std::vector<double> values) {
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    }

    /// As a window's server takes the rectangle's pixels.
    void send(const PixelRect& rect, Bitmap& shown) const {
        for (int y = rect.y; y < rect.bottom(); ++y)
            std::memcpy(&shown.row(y)[rect.x], &window_.row(y)[rect.x], std::size_t{4} * rect.width);
        benchmark::ClobberMemory();
    }

    /// The pixels of the window that differ from `before`, which then takes them.
    long long changesSince(Bitmap& before) const {
        long long changes = 0;
        for (int y = 0; y < screen_.height; ++y) {
            const auto now = window_.row(y);
            const auto then = before.row(y);
            if (std::ranges::equal(now, then)) continue;
            for (int x = 0; x < screen_.width; ++x) changes += now[x] != then[x];
            std::ranges::copy(now, then.begin());
        }
        return changes;
    }

    benchmark::State& state_;
    PixelSize screen_;
    Simulation world_{{.screen = screen_}};
    Bitmap window_{screen_.width, screen_.height};
    Renderer renderer_;
};

void splash(benchmark::State& state) {
    App(state).measure(15);
}

void menu(benchmark::State& state) {
    App app(state);
    app.enterMenu();
    app.measure(15);
}

void idleSplash(benchmark::State& state) {
    App app(state);
    app.waitForSplashEnd();
    app.measureIdle(120);
}

void idleMenu(benchmark::State& state) {
    App app(state);
    app.enterMenu();
    app.measureIdle(100);
}

void scrollingTheGamesAlbum(benchmark::State& state) {
    App app(state);
    app.enterMenu();
    app.tap(app.hub->child("gamesButton"));
    const Clip& album = *app.hub->child("gamesCont").children().at(0)->asClip();
    stage().press(touchPoint(album.child("scrollRight")).value());
    app.measure(10);
}

void slidingTheStickerAlbum(benchmark::State& state) {
    App app(state);
    app.enterMenu();
    app.hub->child("stickerButton").select.emit(app.hub->child("stickerButton"));
    app.measure(30);
}

void prizeBubble(benchmark::State& state) {
    App app(state);
    app.enterMenu();
    app.tap(app.hub->child("shopControls.shopButton"));
    app.hub->prizes().addUnlock(com::hub::Unlock::Sticker);
    app.measure(15);
}

/// Every cover in turn closes over the menu.
void covers(benchmark::State& state) {
    using com::hub::CoverDealer;
    App app(state);
    app.enterMenu();
    Clip& box = app.hub->addChild(std::make_shared<Clip>());
    int frame = 0;
    stage().enterFrame.add(&box, [&] {
        const int number = frame / CoverDealer::frames;
        if (frame++ % CoverDealer::frames != 0) return;
        box.removeAllChildren();
        const bool in = number < CoverDealer::numOfTranIns;
        Clip& cover = box.addChild(
            create(in ? numbered("TranIN", number) : numbered("TranOUT", number - CoverDealer::numOfTranIns)));
        cover.setX(in ? 0 : CoverDealer::tranOutX);
        cover.play();
    });
    app.measure(30);
}

BENCHMARK(splash)->Arg(1080)->Arg(2160)->Iterations(240)->Unit(benchmark::kMillisecond);
BENCHMARK(menu)->Arg(1080)->Arg(2160)->Iterations(480)->Unit(benchmark::kMillisecond);
BENCHMARK(idleSplash)->Arg(1080)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(idleMenu)->Arg(1080)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(scrollingTheGamesAlbum)->Arg(1080)->Arg(2160)->Iterations(160)->Unit(benchmark::kMillisecond);
BENCHMARK(slidingTheStickerAlbum)->Arg(1080)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(covers)->Arg(1080)->Iterations(220)->Unit(benchmark::kMillisecond);
BENCHMARK(prizeBubble)->Arg(1080)->Arg(2160)->Iterations(146)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
