/*
 * Draws the root clip into bitmaps and saves them as PNG files, in a folder for each kind of
 * image. Both entry points go through write, which creates the folder when needed and traces the
 * file's name. Launch images have fixed names, while a screenshot takes the first number that is
 * free for its size.
 */
#include "com/app/ImageWriter.h"

#include "platform/device/Device.h"
#include "platform/graphics/Renderer.h"

#include <cmath>
#include <filesystem>

namespace com::app {
namespace {

using Path = std::filesystem::path;

constexpr const char* contentName = "Glimmet";
constexpr PixelSize launchSize{4608, 2048};
constexpr int screenshotNumbers = 10000;

struct Target {
    const char* folder;
    PixelSize size;
};

// The stage width is a computed fraction, so it is matched to within one unit: 1066.67 counts as
// 1067 and yields two targets. A width that matches neither case falls to the iPad size.
std::vector<Target> targetsFor(double stageWidth) {
    if (std::abs(stageWidth - 1298) < 1) return {{"iPhoneX", {2688, 1242}}};
    if (std::abs(stageWidth - 1067) < 1) return {{"iPhone", {2208, 1242}}, {"Amazon", {1920, 1080}}};
    return {{"iPad", {2732, 2048}}};
}

Path folderFor(const char* kind) {
    return Path(runtime().device().documentsFolder()) / kind / contentName;
}

/// The design area at the image's full height, in its middle.
Matrix fittedTo(PixelSize size) {
    const double scale = size.height / designArea.height;
    // The width left over beside the scaled design area is halved to give the left margin, so a
    // wider image shows more of the stage on both sides.
    return at((size.width - scale * designArea.width) / 2, 0).scaled(scale).matrix();
}

void write(const Clip& root, PixelSize size, const Matrix& view, const Path& file) {
    Bitmap image(size.width, size.height);
    Renderer().draw(root, image, view, {0, 0, size.width, size.height});
    std::filesystem::create_directories(file.parent_path());
    image.savePng(file.string());
    trace(file.filename().string());
}

void writeScreenshot(const Clip& root, const Target& target) {
    const std::string size = std::to_string(target.size.width) + 'x' + std::to_string(target.size.height);
    // Takes the lowest free number, so a deleted screenshot's number is used again. Once all 10000
    // names exist, nothing is written.
    for (int number = 0; number < screenshotNumbers; ++number) {
        const Path file = folderFor("app screenshots") / target.folder /
                          (std::string(contentName) + '_' + std::to_string(number) + '_' + size + ".png");
        if (!std::filesystem::exists(file)) return write(root, target.size, fittedTo(target.size), file);
    }
}

void showSplash(Clip& root, bool shown) {
    for (const char* name : {"splashControls1", "splashControls2", "splash"})
        if (Clip* clip = root.find(name)) clip->setVisible(shown);
}

} // namespace

void writeLaunchImages(Clip& root) {
    const Path folder = folderFor("launch screens");
    // Maps (x, y) to (2048 - y, x). The landscape corner (0, 0) lands at (2048, 0) and (4608,
    // 2048) at (0, 4608), so the turned picture exactly fills the portrait image. It is multiplied
    // in front of the fitting matrix because the turn comes after the scaling.
    const Matrix quarterTurn{0, 1, -1, 0, static_cast<double>(launchSize.height), 0};
    showSplash(root, false);
    guarded([&] {
        write(root, {launchSize.height, launchSize.width}, quarterTurn * fittedTo(launchSize),
              folder / "LaunchScreen_Portrait.png");
        write(root, launchSize, fittedTo(launchSize), folder / "LaunchScreen_Landscape.png");
    });
    showSplash(root, true);
}

void writeScreenshots(const Clip& root, double stageWidth) {
    for (const Target& target : targetsFor(stageWidth)) writeScreenshot(root, target);
}

} // namespace com::app
