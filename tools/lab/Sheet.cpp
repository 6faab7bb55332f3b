/*
 * Draws the frames of a symbol, or of a clip inside it, side by side in one picture. It goes
 * through the frames twice: first to measure the area they cover together, then to draw them all
 * at one scale and offset, so that movement from cell to cell is true to the clip.
 */
#include "lab/Commands.h"

#include "art/Palette.h"
#include "com/games/Activity.h"
#include "lab/ContactSheet.h"
#include "platform/stage/Symbol.h"

#include <algorithm>
#include <cmath>

namespace lab {
namespace {

using namespace players;

constexpr double sheetSize = 1500;

/// The named symbol, or the clip at a path inside it, by itself and upright.
std::shared_ptr<Clip> subject(const std::string& path) {
    // Split at the first dot: "A.b.c" means the clip at "b.c" inside the symbol "A".
    const auto dot = path.find('.');
    auto clip = Art(path.substr(0, dot)).createClip();
    if (auto* activity = dynamic_cast<com::games::Activity*>(clip.get())) activity->kill();
    if (dot == std::string::npos) return clip;
    auto inner = clip->hold(path.substr(dot + 1));
    // Taken out of its parent and given a default pose, the clip is drawn without the placing it
    // had there.
    inner->removeFromParent();
    inner->setPose({});
    inner->show();
    return inner;
}

/// Time passes between the frames, so that the clips inside move as they would.
void forEachFrame(Simulation& world, const std::string& path, const std::function<void(Clip&)>& visit) {
    // A new clip for each pass, so that drawing does not start from the state in which measuring
    // left the clip.
    const auto clip = subject(path);
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        clip->stop();
        visit(*clip);
        world.step();
    }
}

} // namespace

int sheet(const Arguments& arguments) {
    const std::string& path = arguments.word(0, "a symbol");
    const std::string& file = arguments.word(1, "a file for the sheet");
    Simulation world(arguments.conditions());

    Rect area;
    int count = 0;
    forEachFrame(world, path, [&](Clip& clip) {
        area = area.united(clip.bounds());
        ++count;
    });
    const Viewport screen(world.device().screenSize().width, world.device().screenSize().height);
    // Art that covers the whole design area is cropped to the visible screen. Other art is cut to
    // a generous fixed area, so that a stray far-off part cannot shrink the rest, and gets a
    // margin of 8.
    area = area.contains(designArea) ? screen.visible : area.intersected({-800, -700, 1900, 1400}).grown(8);
    // Makes the cells together cover about sheetSize squared: 25 frames of 300 by 300 give 1500 /
    // 1500 = 1. Small art is enlarged at most twice.
    const double scale = std::min(2.0, sheetSize / std::sqrt(count * area.width * area.height));
    const PixelRect cell = covering({0, 0, area.width * scale, area.height * scale});

    ContactSheet frames;
    Renderer renderer;
    forEachFrame(world, path, [&](Clip& clip) {
        Bitmap picture(cell.width, cell.height);
        renderer.setBackground(art::colour::cream);
        renderer.draw(clip, picture, at(-area.x * scale, -area.y * scale).scaled(scale).matrix(), cell);
        // A label is shown just on the frame that it names, not on those that follow under it.
        const bool labelled = !clip.currentLabel().empty() && clip.frameOf(clip.currentLabel()) == clip.currentFrame();
        const std::string caption = std::to_string(clip.currentFrame()) + (labelled ? ' ' + clip.currentLabel() : "");
        frames.add(std::move(picture), arguments.has("--bare") ? "" : caption);
    });
    // Cells 300 wide give 5 columns. One wider than 3000 would round to none, hence the least of
    // 1.
    frames.save(file, std::max(1, static_cast<int>(std::lround(sheetSize / cell.width))));
    return report(world);
}

} // namespace lab
