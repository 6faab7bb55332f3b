#pragma once

#include "platform/desktop/Senses.h"
#include "platform/desktop/Window.h"

#include <SDL_syswm.h>
#include <optional>

namespace platform {

/// The machine as SDL sees it.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(Window& window) : window_(window) {}

    /// Passes on the events that concern the device as its signals.
    void handle(const SDL_Event& event);
    /// Starts and stops the sensors and the microphone as their listeners come and go.
    void update();
    /// Whether the window has the keyboard, rather than another program's, or a screen locker's.
    bool inFront() const { return inFront_; }

    std::optional<std::string> operatingSystem() const override { return SDL_GetPlatform(); }
    std::optional<std::string> manufacturer() const override { return "Desktop"; }
    std::string documentsFolder() const override;
    PixelSize screenSize() const override { return window_.size(); }
    PixelSize screenResolution() const override { return window_.displaySize(); }
    void setFullScreen(bool fullScreen) override { window_.setFullScreen(fullScreen); }
    void setKeepAwake(bool awake) override;
    Sensor* accelerometer() override { return accelerometer_.get(); }
    Sensor* rotationSensor() override { return rotationSensor_.get(); }
    Microphone* microphone() override { return microphone_.get(); }
    void askForRating(std::string_view storeIdentifier, std::string_view storeKind) override;

private:
    void browse(const std::string& address) override;
    void handleWindow(const SDL_WindowEvent& event);
    void handleSystem(const SDL_SysWMmsg& message);
    /// Whether another program has held the keyboard for longer than a shortcut's key is down.
    bool heldLong() const;
    void setInFront(bool inFront);

    Window& window_;
    DesktopSensor accelerometer_{SDL_SENSOR_ACCEL, SDL_STANDARD_GRAVITY};
    DesktopSensor rotationSensor_{SDL_SENSOR_GYRO, 1};
    DesktopMicrophone microphone_;
    bool keepAwake_ = false;
    bool inFront_ = true;
    /// Since when another program has held the keyboard for itself, as a screen locker does (SDL's clock, in
    /// milliseconds).
    std::optional<Uint64> heldSince_;
};

} // namespace platform
