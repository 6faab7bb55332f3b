#include "platform/desktop/Window.h"

#include "platform/base/Trace.h"
#include "platform/graphics/Bitmap.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr PixelSize preferredSize{1280, 720};
constexpr PixelSize smallestSize{400, 300};
/// Room left round a window that leaves full screen for a window manager's frame, which is not known until then.
constexpr PixelSize frameRoom{16, 48};
/// How long a window in a window manager's frame waits to learn the frame's size: at most 20 times 10 ms.
constexpr int framePolls = 20;
constexpr Uint32 framePollGap = 10;

/// The X display and window under the SDL window, or none elsewhere than on X.
std::optional<SDL_SysWMinfo> onX(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return system;
}

/// The items of an X property of `type` (32 bits each), or none if it is not there.
std::optional<std::vector<unsigned long>> property(Display* display, ::Window window, const char* name, Atom type) {
    Atom found = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, type, &found,
                                         &format, &count, &after, &data) == Success &&
                      found == type && format == 32;
    std::optional<std::vector<unsigned long>> items;
    // Xlib hands items of 32 bits over as longs.
    if (read) items.emplace(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data) XFree(data);
    return items;
}

/// Whether a window manager will put a frame round the window. Elsewhere than on X, the system always does.
bool framed(SDL_Window* window) {
    const auto system = onX(window);
    if (!system) return true;
    Display* display = system->info.x11.display;
    constexpr const char* check = "_NET_SUPPORTING_WM_CHECK";
    const auto manager = property(display, DefaultRootWindow(display), check, XA_WINDOW);
    if (!manager || manager->size() != 1) return false;
    // A manager that has gone without tidying up leaves the root's word of it behind; its own window is gone with it.
    const ForgiveGoneWindows forgive;
    const auto itself = property(display, manager->front(), check, XA_WINDOW);
    return itself && *itself == *manager;
}

/// The size of a window that does not fill the screen: the size it prefers, if there is room for it.
PixelSize windowedSize(const SDL_Rect& room) {
    return {std::min(preferredSize.width, room.w), std::min(preferredSize.height, room.h)};
}

/// A window manager, on taking a window out of full screen, gives it back the place and size it had before. So that
/// this is a window's size, with room for the manager's frame, a full-screen window is made that size in the middle of
/// the screen, and the manager is asked to show it in full screen from the first. With no window manager, nobody fills
/// the screen for us, and the window keeps the screen's size.
void leaveRoomOutOfFullScreen(SDL_Window* window) {
    const auto system = onX(window);
    SDL_Rect room;
    if (!system || !framed(window) || SDL_GetDisplayUsableBounds(0, &room) != 0) return;
    Display* display = system->info.x11.display;
    const ::Window xWindow = system->info.x11.window;
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    // A manager that cannot show a window in full screen leaves it the size it is made.
    const auto supported = property(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
    if (!supported || std::ranges::find(*supported, fullScreen) == supported->end()) return;
    const auto [width, height] = windowedSize({0, 0, std::max(room.w - frameRoom.width, smallestSize.width),
                                               std::max(room.h - frameRoom.height, smallestSize.height)});
    // A manager puts the top left corner of its frame where the window asks to be.
    XMoveResizeWindow(display, xWindow, room.x + std::max(room.w - width - frameRoom.width, 0) / 2,
                      room.y + std::max(room.h - height - frameRoom.height, 0) / 2, width, height);
    XChangeProperty(display, xWindow, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&fullScreen), 1);
    XFlush(display);
}

SDL_Window* createWindow(bool fullScreen) {
    SDL_Rect room{0, 0, preferredSize.width, preferredSize.height};
    // Asking for the display's size too fills the screen where no window manager does it for us.
    (fullScreen ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds)(0, &room);
    const auto [width, height] = fullScreen ? PixelSize{room.w, room.h} : windowedSize(room);
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow("Glimmet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) throw Error(std::string("Cannot open a window: ") + SDL_GetError());
    return window;
}

/// Draws the icon at the size that taskbars and window lists mostly show, and gives it to the window.
void setIcon(SDL_Window* window, const std::string& path) {
    constexpr int side = 64;
    std::vector<std::uint32_t> pixels;
    try {
        pixels = Bitmap::fromSvg(path, side, side).unpremultiplied();
    } catch (const Error& error) {
        trace(std::string("The window has no icon: ") + error.what());
        return;
    }
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888));
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

} // namespace

Window::Window(bool fullScreen, const std::string& icon)
    : window_(createWindow(fullScreen)), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    SDL_SetWindowMinimumSize(window_.get(), smallestSize.width, smallestSize.height);
    setIcon(window_.get(), icon);
    if (fullScreen) leaveRoomOutOfFullScreen(window_.get());
    if (!SDL_GetWindowSurface(window_.get())) throw Error(std::string("Cannot draw in the window: ") + SDL_GetError());
}

void Window::show() {
    SDL_ShowWindow(window_.get());
    if (!(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP)) fitInUsableArea();
}

void Window::hide() {
    SDL_HideWindow(window_.get());
}

void Window::fitInUsableArea() {
    SDL_Window* window = window_.get();
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &room) != 0) return;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // A window manager tells the frame's size a moment after the window is shown; with none there is no frame.
    if (framed(window))
        for (int tries = 0; tries < framePolls; ++tries) {
            SDL_PumpEvents();
            if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
            if (top || left || bottom || right) break;
            SDL_Delay(framePollGap);
        }
    const int roomWidth = std::max(room.w - left - right, smallestSize.width);
    const int roomHeight = std::max(room.h - top - bottom, smallestSize.height);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width > roomWidth || height > roomHeight) {
        width = std::min(width, roomWidth);
        height = std::min(height, roomHeight);
        SDL_SetWindowSize(window, width, height);
    }
    SDL_SetWindowPosition(window, room.x + left + (roomWidth - width) / 2, room.y + top + (roomHeight - height) / 2);
}

void Window::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::takeKeyboard() {
    if (!framed(window_.get())) SDL_SetWindowInputFocus(window_.get());
}

void Window::setHandCursor(bool hand) {
    SDL_Cursor* cursor = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window_.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::displaySize() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) != 0) return size();
    return {mode.w, mode.h};
}

Point Window::pointToStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return fractionToStage(static_cast<double>(x) / width, static_cast<double>(y) / height);
}

Point Window::fractionToStage(double x, double y) const {
    const auto [width, height] = size();
    return Viewport(width, height).toStage({x * width, y * height});
}

void Window::handle(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return;
    const Uint8 what = event.window.event;
    if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESTORED)
        renderer_.invalidate();
}

void Window::draw(const Node& stage) {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    SDL_Surface* canvas = screen ? canvasFor(*screen) : nullptr;
    if (!canvas) return renderer_.invalidate();

    Bitmap target(canvas->pixels, canvas->w, canvas->h, canvas->pitch);
    std::vector<SDL_Rect> changed;
    for (const PixelRect& rect : renderer_.draw(stage, target))
        changed.push_back({rect.x, rect.y, rect.width, rect.height});
    if (changed.empty()) return;
    if (canvas != screen)
        for (SDL_Rect rect : changed) SDL_BlitSurface(canvas, &rect, screen, &rect);
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
    // By the wall clock, so that a script that starts the program can tell how long the window stayed empty.
    if (!shownBefore_) {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        trace("First picture shown at " +
              std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()) + " ms");
    }
    shownBefore_ = true;
}

SDL_Surface* Window::canvasFor(SDL_Surface& screen) {
    if (screen.format->format == SDL_PIXELFORMAT_XRGB8888) return &screen;
    if (!staging_ || staging_->w != screen.w || staging_->h != screen.h)
        staging_.reset(SDL_CreateRGBSurfaceWithFormat(0, screen.w, screen.h, 32, SDL_PIXELFORMAT_XRGB8888));
    return staging_.get();
}

} // namespace platform
