#pragma once

#include "platform/desktop/Sdl.h"
#include "platform/device/Device.h"
#include "platform/graphics/Renderer.h"

namespace platform {

/// The app's one window, and what is drawn in it. It is hidden until `show`, so a launch that fails shows nothing.
class Window {
public:
    /// `icon` is an SVG file, shown by a taskbar or a window's title; the window goes without if it cannot be drawn.
    Window(bool fullScreen, const std::string& icon);

    void show();
    void hide();
    void setFullScreen(bool fullScreen);
    void setHandCursor(bool hand);
    /// Where no window manager gives the keyboard to the window that is pressed, takes it, so that the window hears
    /// when another takes it away again.
    void takeKeyboard();

    /// In real pixels, of which a high-density screen has several to each of the desktop's points.
    PixelSize size() const;
    PixelSize displaySize() const;
    /// Where on the stage a point of the window lies, given in the desktop's points or as fractions of its size.
    Point pointToStage(int x, int y) const;
    Point fractionToStage(double x, double y) const;

    void handle(const SDL_Event& event);
    /// Puts on the screen whatever has changed since the last time.
    void draw(const Node& stage);

private:
    SDL_Surface* canvasFor(SDL_Surface& screen);
    /// Keeps the window and the window manager's frame round it within the screen's usable area (clear of a taskbar),
    /// centred there, so that nothing at its bottom is cut off. The frame is known only once the window is shown.
    void fitInUsableArea();

    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    /// Stands between the renderer and a screen whose pixels are laid out in another way.
    Owned<SDL_Surface, SDL_FreeSurface> staging_;
    bool shownBefore_ = false;
    Renderer renderer_;
};

} // namespace platform
