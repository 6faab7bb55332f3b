#include "platform/desktop/DesktopDevice.h"

#include "platform/base/Folders.h"
#include "platform/base/Trace.h"

namespace platform {

void DesktopDevice::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return exit();
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    // Where no window manager hands the keyboard back, a press on the window is word enough that it is in front.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_KEYDOWN:
        if (inFront_) return;
        window_.takeKeyboard();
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
    case SDL_WINDOWEVENT_FOCUS_GAINED: return setInFront(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return setInFront(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED: return resized.emit();
    default: return;
    }
}

void DesktopDevice::setInFront(bool inFront) {
    inFront_ = inFront;
    setKeepAwake(keepAwake_);
    (inFront ? activated : deactivated).emit();
}

void DesktopDevice::update() {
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
