#include "FrameCost.h"

#include "com/Glimmet.h"
#include "players/Sight.h"
#include "players/Simulation.h"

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

    com::Glimmet* hub;

private:
    void wait(int frames) {
        for (; frames > 0; --frames) {
            world_.step();
            renderer_.draw(stage(), window_);
        }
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
BENCHMARK(scrollingTheGamesAlbum)->Arg(1080)->Arg(2160)->Iterations(160)->Unit(benchmark::kMillisecond);
BENCHMARK(slidingTheStickerAlbum)->Arg(1080)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(covers)->Arg(1080)->Iterations(220)->Unit(benchmark::kMillisecond);
BENCHMARK(prizeBubble)->Arg(1080)->Arg(2160)->Iterations(146)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
