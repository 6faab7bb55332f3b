/*
 * Turns SDL's mouse, touch and key events into calls on the stage, with positions converted from
 * the window's units to the stage's. Mouse and touch go through the same press, move and release
 * calls, told apart by the finger number that goes with them.
 */
#include "platform/desktop/Input.h"

#include "platform/base/Trace.h"
#include "platform/desktop/Window.h"
#include "platform/stage/Stage.h"

#include <cmath>

namespace platform {
namespace {

bool shiftIsHeld() {
    return (SDL_GetModState() & KMOD_SHIFT) != 0;
}

void press(Stage& stage, Point position, long long finger) {
    // Rounded for the trace alone; the stage gets the exact position.
    trace("Press at " + std::to_string(std::lround(position.x)) + ", " + std::to_string(std::lround(position.y)));
    stage.press(position, finger, shiftIsHeld());
}

void deliverButton(const SDL_MouseButtonEvent& event, const Window& window, Stage& stage) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Point position = window.pointToStage(event.x, event.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        press(stage, position, Stage::mouse);
    else
        stage.release(position, Stage::mouse, shiftIsHeld());
}

void deliverTouch(const SDL_TouchFingerEvent& event, const Window& window, Stage& stage) {
    // A laptop's touchpad reports fingers too, but it moves the mouse and has no place on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // SDL gives a finger's place as a fraction of the window, not in the mouse's window
    // coordinates, hence the separate conversion.
    const Point position = window.fractionToStage(event.x, event.y);
    if (event.type == SDL_FINGERDOWN)
        press(stage, position, event.fingerId);
    else if (event.type == SDL_FINGERMOTION)
        stage.move(position, event.fingerId);
    else
        stage.release(position, event.fingerId, shiftIsHeld());
}

// Goes by the key's meaning in the current layout, not its place on the keyboard. The keypad's
// Enter has a code of its own and so yields nothing.
std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN: return Key::Enter;
    case SDLK_l: return Key::L;
    default: return std::nullopt;
    }
}

void deliverKey(const SDL_KeyboardEvent& event, Stage& stage) {
    // A held Escape would otherwise run back through every screen and out of the app.
    const auto key = keyOf(event);
    // One hold gives the stage one press and one release, however many repeats SDL sends between
    // them.
    if (!key || event.repeat) return;
    if (event.type == SDL_KEYUP) return stage.releaseKey(*key);
    trace(std::string("Key ") + SDL_GetKeyName(event.keysym.sym));
    stage.pressKey(*key);
}

} // namespace

void deliverInput(const SDL_Event& event, const Window& window, Stage& stage) {
    switch (event.type) {
    case SDL_MOUSEMOTION: return stage.move(window.pointToStage(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return deliverButton(event.button, window, stage);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return deliverTouch(event.tfinger, window, stage);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return deliverKey(event.key, stage);
    case SDL_WINDOWEVENT:
        // The release may go to another window and never arrive here, so the press is ended now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage.cancelPress();
        return;
    default: return;
    }
}

} // namespace platform
