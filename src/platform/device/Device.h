#pragma once

#include "platform/base/Signal.h"
#include "platform/device/Microphone.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A sensor's three axes: x to the right of the screen, y to its top, z out of its face.
struct SensorReading {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// A motion sensor. It runs only while `reading` has a listener.
struct Sensor {
    Signal<SensorReading> reading;
    /// The milliseconds wanted between readings; 0 leaves it to the device.
    double interval = 0;
};

enum class ScreenOrientation { Default, UpsideDown, RotatedLeft, RotatedRight };

/// The screen is about to turn. A listener may forbid it.
struct OrientationChange {
    ScreenOrientation to = ScreenOrientation::Default;
    bool vetoed = false;
};

/// What the app asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The app has come to the front, or left it.
    Signal<> activated;
    Signal<> deactivated;
    /// The app is about to end, by `exit` or because its window was closed: the last chance to save.
    Signal<> closing;
    /// `screenSize` has changed.
    Signal<> resized;
    Signal<OrientationChange&> orientationChanging;

    virtual std::optional<std::string> operatingSystem() const = 0;
    virtual std::optional<std::string> manufacturer() const = 0;
    virtual std::string documentsFolder() const = 0;

    /// Of what the app draws on: its window, which may fill the display.
    virtual PixelSize screenSize() const = 0;
    /// Of the whole display.
    virtual PixelSize screenResolution() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setKeepAwake(bool awake) = 0;

    /// In g: lying face up reads (0, 0, 1). Null on a device without one, as are the next two.
    virtual Sensor* accelerometer() = 0;
    /// The speed of turning about each axis, anticlockwise, in radians a second.
    virtual Sensor* rotationSensor() = 0;
    virtual Microphone* microphone() = 0;

    /// Shows an http or https address in the browser. Anything else is only traced.
    void openLink(std::string_view address);
    virtual void askForRating(std::string_view storeIdentifier, std::string_view storeKind) = 0;

    /// Emits `closing`, once. The main loop ends when the running handler has returned.
    void exit();
    bool exited() const { return exited_; }

private:
    virtual void browse(const std::string& address) = 0;

    bool exited_ = false;
};

} // namespace platform
