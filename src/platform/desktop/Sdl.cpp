#include "platform/desktop/Sdl.h"

#include "platform/base/Trace.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

XErrorHandler xlibsOwnHandler = nullptr;

/// How many `ForgiveGoneWindows` live. Read by a handler that may run on another thread of SDL's.
std::atomic<int> forgivingGoneWindows = 0;

// SDL wakes its own waiting loop by sending a message to the window from a second connection. When the app closes just
// then, the window can be gone by the time the X server reads the message, and Xlib's handler of the refusal ends the
// program with status 1 as it shuts. A message to a window that is gone is nothing to stop for; any other error is,
// unless the app has said that it asks after a window that may have gone.
int handleXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && (error->request_code == X_SendEvent || forgivingGoneWindows > 0)) return 0;
    return xlibsOwnHandler ? xlibsOwnHandler(display, error) : 0;
}

// Before SDL starts, so that SDL takes this handler for the one it passes on to and restores when it shuts.
void forgiveMessagesToClosedWindows() {
    if (!xlibsOwnHandler) xlibsOwnHandler = XSetErrorHandler(handleXError);
}

/// The hushes that live, and standard error as it was before the first of them, which the last puts back.
struct Hushing {
    std::mutex mutex;
    int count = 0;
    int standardError = -1;
};

Hushing& hushing() {
    static Hushing state;
    return state;
}

bool startVideo() {
    if (const Hush hush; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

} // namespace

ForgiveGoneWindows::ForgiveGoneWindows() {
    ++forgivingGoneWindows;
}

ForgiveGoneWindows::~ForgiveGoneWindows() {
    --forgivingGoneWindows;
}

Sdl::Sdl() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Glimmet");
    // So that a desktop's volume control names the app and its sound whatever the backend, PipeWire's own included.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Glimmet");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Glimmet");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    forgiveMessagesToClosedWindows();
    if (!startVideo()) {
        SDL_Quit();
        throw Error("There is no display to open a window on");
    }
    // X11 takes our pixels directly, which is far cheaper than through a texture. Other drivers need the texture.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
    // The window system's own events, for a keyboard taken by a screen locker, which SDL passes over.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);

    // Sound is started by the first thread that needs it (see `startSound`).
    const Hush hush;
    SDL_InitSubSystem(SDL_INIT_SENSOR);
}

Sdl::~Sdl() {
    if (hungSoundThreads() == 0)
        SDL_Quit();
    else
        SDL_QuitSubSystem(SDL_WasInit(0) & ~SDL_INIT_AUDIO);
}

bool startSound() {
    static std::mutex starting;
    const std::lock_guard lock(starting);
    return SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

std::atomic<int>& hungSoundThreads() {
    static std::atomic<int> count = 0;
    return count;
}

Hush::Hush() {
    Hushing& state = hushing();
    const std::lock_guard lock(state.mutex);
    if (state.count++ > 0) return;
    state.standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // What the app itself tells meanwhile, on any thread, still reaches a grown-up.
    tellThrough(state.standardError);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (state.standardError >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

Hush::~Hush() {
    Hushing& state = hushing();
    const std::lock_guard lock(state.mutex);
    if (--state.count > 0 || state.standardError < 0) return;
    dup2(state.standardError, STDERR_FILENO);
    tellThrough(-1);
    close(std::exchange(state.standardError, -1));
}

} // namespace platform
