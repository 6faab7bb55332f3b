/*
 * Reads the options, then runs the game until the desktop's loop returns. Options are taken in
 * order, and help, version or an unknown one ends the program before anything is opened. The exit
 * status is 0 for success, 1 for a failure and 2 for a wrong option.
 */
#include "art/Catalogue.h"
#include "platform/base/Folders.h"
#include "platform/base/Trace.h"
#include "platform/desktop/Desktop.h"
#include "platform/graphics/Gallery.h"
#include "platform/stage/Runtime.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <span>

namespace {

constexpr int usageError = 2;

constexpr const char* help = R"(Usage: glimmet [--windowed]
Short games of letters, numbers and computing for children of three to six.

  --windowed  play in a window instead of on the whole screen
  --help      show this and exit
  --version   show the version and exit

Escape goes back, and from the first screen leaves.
Progress is kept in $XDG_DATA_HOME/glimmet (usually ~/.local/share/glimmet).
)";

void play(bool fullScreen) {
    using namespace platform;
    const std::string assets = findAssetsFolder();
    Gallery gallery(assets + "/library/pictures");
    Desktop desktop(fullScreen, assets + "/glimmet.svg");
    // Declared last and so destroyed first, while the gallery and the desktop that it was given
    // still exist.
    Runtime runtime({.library = art::library(),
                     .drawings = gallery,
                     .device = desktop.device(),
                     .soundsFolder = assets + "/library/sounds",
                     .storeFolder = userDataFolder(),
                     .seed = std::random_device()()});
    runtime.stage().addChild(create("Glimmet"));
    desktop.run(runtime);
}

} // namespace

int main(int argc, char** argv) {
    bool fullScreen = true;
    // Skips the program's name. `argc` may be 0, and an empty span has no first element to skip.
    for (const std::string_view option : std::span(argv, argc).subspan(argc > 0 ? 1 : 0)) {
        if (option == "--windowed") {
            fullScreen = false;
        } else if (option == "--help" || option == "--version") {
            std::fputs(option == "--help" ? help : "Glimmet " GLIMMET_VERSION "\n", stdout);
            // Output is buffered, so a full disk may show only at the flush.
            if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
            platform::tell(std::string("Cannot write to standard output: ") + std::strerror(errno));
            return 1;
        } else {
            platform::tell("Unknown option " + std::string(option) + " (try --help)");
            return usageError;
        }
    }
    try {
        play(fullScreen);
    } catch (const std::exception& error) {
        // By now the unwinding has destroyed the locals of `play`, the desktop among them, so the
        // message cannot rely on them.
        platform::tell(error.what());
        platform::showFailure(std::string("Glimmet has to stop. ") + error.what() + '.');
        return 1;
    }
}
