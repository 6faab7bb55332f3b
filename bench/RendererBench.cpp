/*
 * Measures what drawing a stage costs when all, some or none of it changes between frames. Each
 * benchmark builds its own Scene and gives `measure` a function that alters the stage. `measure`
 * calls it before each draw, inside the timed frame, so the cost of the change counts too. The
 * areas that the renderer returns are added up to show how much of the screen was drawn.
 */
#include "FrameCost.h"

#include "platform/base/Folders.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/graphics/Gallery.h"
#include "platform/graphics/Renderer.h"
#include "platform/stage/Leaves.h"
#include "platform/stage/Library.h"
#include "platform/stage/Runtime.h"

#include <cmath>
#include <filesystem>
#include <set>

namespace bench {
namespace {

using namespace platform;

constexpr PixelSize screen{1920, 1080};

/// A scene's backdrop under 60 different word pictures, which between them cover the design area.
class Scene {
public:
    Scene() {
        stage().addChild(std::make_shared<Picture>(PictureName{"literacy/quiz-show#studio"}));
        stage().addChild(frame);
        frame->addChild(list);
        for (const std::string& name : wordPictures(60)) {
            // Read before the picture is added, so it is that picture's own index. Index 23 goes
            // in row 2, column 3, at (280, 250).
            const int i = static_cast<int>(list->children().size());
            const int row = i / 10;
            list->addChild(std::make_shared<Picture>(PictureName{name}))
                .setPose(at(40 + 80 * (i % 10), 50 + 100 * row).scaled(0.7));
        }
    }

    Node& sprite(int i) { return *list->children()[i]; }

    /// Draws a frame after each call of `change`, which is given the frame's number.
    void measure(benchmark::State& state, double target, const std::function<void(int)>& change) {
        // The first picture is drawn before the timing starts and is left out of `pixels`.
        renderer.draw(stage(), window_);
        int number = 0;
        long long pixels = 0;
        measureFrames(state, screen, target, [&] {
            change(++number);
            for (const PixelRect& rect : renderer.draw(stage(), window_)) pixels += rect.area();
        });
        // The mean share per frame: two frames that draw 1036800 pixels each give 50.
        state.counters["drawn_%"] = 100.0 * static_cast<double>(pixels) / number / screen.width / screen.height;
    }

private:
    // The set puts the names in order, since a directory is listed in no fixed order, so the same
    // files give the same pictures on each run. A folder with too few files gives a shorter list,
    // yet the benchmarks index sprites up to 59.
    std::vector<std::string> wordPictures(std::size_t count) const {
        std::set<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(pictures_ + "/things/words"))
            names.insert("things/words/" + file.path().stem().string());
        return {names.begin(), std::next(names.begin(), static_cast<int>(std::min(count, names.size())))};
    }

    // Members are built in the order declared, and each must follow what it uses: the gallery
    // takes this path, the runtime takes the three before it and the window takes the address of
    // the pixels.
    const std::string pictures_ = findAssetsFolder() + "/library/pictures";
    Gallery gallery_{pictures_};
    Library library_;
    SimulatedDevice device_;
    Runtime runtime_{{.library = library_, .drawings = gallery_, .device = device_}};
    std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(std::size_t{screen.width} * screen.height);
    Bitmap window_{pixels_.data(), screen.width, screen.height, 4 * screen.width};

public:
    const std::shared_ptr<Clip> frame = std::make_shared<Clip>();
    const std::shared_ptr<Clip> list = std::make_shared<Clip>();
    Renderer renderer;
};

void fullRedraw(benchmark::State& state) {
    Scene scene;
    scene.measure(state, 10, [&](int) { scene.renderer.invalidate(); });
}

void fullRedrawWithTwentyTurning(benchmark::State& state) {
    Scene scene;
    scene.measure(state, 60, [&](int frame) {
        // No angle comes round again, so the cache never helps.
        for (int i = 0; i < 20; ++i) scene.sprite(3 * i).setRotation(7.013 * frame + i);
        scene.renderer.invalidate();
    });
}

void threeMoving(benchmark::State& state) {
    Scene scene;
    // The last three pictures follow one ellipse around (400, 300), 2 radians apart, and come
    // round in about 126 frames.
    scene.measure(state, 3, [&](int frame) {
        for (int i = 0; i < 3; ++i)
            scene.sprite(57 + i).setPosition(
                {400 + 300 * std::cos(0.05 * frame + 2 * i), 300 + 200 * std::sin(0.05 * frame + 2 * i)});
    });
}

void scrollingList(benchmark::State& state) {
    Scene scene;
    // The mask is a child of `frame`, not of `list`, so it stays still while the list moves.
    scene.frame->setMask(&scene.frame->addChild(std::make_shared<Shape>(Box{{40, 90, 720, 440}})));
    for (int i = 0; i < 60; ++i) {
        const int row = i / 5;
        scene.sprite(i).setPose(at(120 + 140 * (i % 5), 160 + 140 * row));
    }
    // The list runs from -1209 up to 0 and back every 260 frames. At -1209 the last row, placed at
    // 1700, stands at 491.
    scene.measure(state, 5, [&](int frame) { scene.list->setY(-std::abs(9.3 * (frame % 260 - 130))); });
}

void unchanged(benchmark::State& state) {
    Scene scene;
    scene.measure(state, 0, [](int) {});
}

BENCHMARK(fullRedraw);
BENCHMARK(fullRedrawWithTwentyTurning);
BENCHMARK(threeMoving);
BENCHMARK(scrollingList);
BENCHMARK(unchanged);

} // namespace
} // namespace bench
