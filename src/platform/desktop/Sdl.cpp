#include "platform/desktop/Sdl.h"

#include "platform/base/Trace.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

bool startVideo() {
    if (const Hush hush; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

} // namespace

Sdl::Sdl() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Glimmet");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!startVideo()) {
        SDL_Quit();
        throw Error("There is no display to open a window on");
    }
    // X11 takes our pixels directly, which is far cheaper than through a texture. Other drivers need the texture.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();

    const Hush hush;
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
}

Sdl::~Sdl() {
    SDL_Quit();
}

Hush::Hush() : standardError_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (standardError_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Hush::~Hush() {
    if (standardError_ < 0) return;
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
}

} // namespace platform
