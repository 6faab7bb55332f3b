#include "platform/desktop/DesktopDevice.h"

#include "platform/base/Folders.h"
#include "platform/base/Trace.h"

#include <X11/Xlib.h>

namespace platform {
namespace {

/// A screen locker takes the keyboard for itself rather than hand it to a window of its own, and SDL does not count
/// that as the window losing it: so does a shortcut of the desktop's while its key is down. Held for longer than this,
/// in milliseconds, it is taken for another program in front.
constexpr Uint64 longestShortcut = 1000;

} // namespace

void DesktopDevice::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return exit();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_SYSWMEVENT: return handleSystem(*event.syswm.msg);
    // Where no window manager hands the keyboard back, a press on the window is word enough that it is in front.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_KEYDOWN:
        if (inFront_) return;
        window_.takeKeyboard();
        heldSince_.reset();
        return setInFront(true);
    case SDL_SENSORUPDATE:
        accelerometer_.handle(event.sensor);
        rotationSensor_.handle(event.sensor);
        return;
    default: return;
    }
}

void DesktopDevice::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    // Given the keyboard while another program holds it, as when the window in front closes behind a screen locker,
    // the window is still not in front.
    case SDL_WINDOWEVENT_FOCUS_GAINED: return setInFront(!heldLong());
    case SDL_WINDOWEVENT_FOCUS_LOST: return setInFront(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED: return resized.emit();
    default: return;
    }
}

void DesktopDevice::handleSystem(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type != FocusIn && event.type != FocusOut) return;
    if (event.xfocus.detail == NotifyPointer || event.xfocus.detail == NotifyInferior) return;
    const Uint64 now = SDL_GetTicks64();
    switch (event.xfocus.mode) {
    case NotifyGrab:
        if (event.type == FocusOut) heldSince_ = now;
        return;
    // The keyboard comes to the window while another program holds it, which it has done for who knows how long; or
    // it goes to another window, which is then in front.
    case NotifyWhileGrabbed:
        if (event.type == FocusOut)
            heldSince_.reset();
        else if (!heldSince_)
            heldSince_ = now - longestShortcut - 1;
        return;
    case NotifyUngrab:
        heldSince_.reset();
        // It is given back to the window that has it.
        if (event.type == FocusIn && !inFront_) setInFront(true);
        return;
    // Handed over with nobody holding it.
    default: heldSince_.reset(); return;
    }
}

bool DesktopDevice::heldLong() const {
    return heldSince_ && SDL_GetTicks64() - *heldSince_ > longestShortcut;
}

void DesktopDevice::setInFront(bool inFront) {
    inFront_ = inFront;
    setKeepAwake(keepAwake_);
    (inFront ? activated : deactivated).emit();
}

void DesktopDevice::update() {
    if (inFront_ && heldLong()) setInFront(false);
    accelerometer_.update();
    rotationSensor_.update();
    microphone_.update();
}

std::string DesktopDevice::documentsFolder() const {
    return userDocumentsFolder();
}

// A window left in the background must not keep the whole machine awake.
void DesktopDevice::setKeepAwake(bool awake) {
    keepAwake_ = awake;
    if (awake && inFront_)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::askForRating(std::string_view storeIdentifier, std::string_view storeKind) {
    trace("Rating prompt for \"" + std::string(storeIdentifier) + "\" (" + std::string(storeKind) +
          "): a desktop has no store");
}

void DesktopDevice::browse(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) trace("Link not opened: " + address + ": " + SDL_GetError());
}

} // namespace platform
