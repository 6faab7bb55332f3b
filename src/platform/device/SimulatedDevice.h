#pragma once

#include "platform/device/Device.h"

#include <vector>

namespace platform {

/// A device for the tests and the lab: they say what it is and what it senses, and read back what it was asked.
class SimulatedDevice : public Device {
public:
    struct Hardware {
        std::optional<std::string> operatingSystem = "Linux";
        std::optional<std::string> manufacturer = "Simulated";
        std::string documentsFolder;
        bool accelerometer = true;
        bool rotationSensor = true;
        bool microphone = true;
    };

    struct RatingRequest {
        std::string storeIdentifier;
        std::string storeKind;
    };

    Hardware hardware;

    std::vector<std::string> linksOpened;
    std::vector<RatingRequest> ratingRequests;
    bool fullScreen = false;
    bool keptAwake = false;

    void setScreenSize(int width, int height);
    /// One reading of the accelerometer.
    void tilt(double x, double y, double z);
    /// One reading of the rotation sensor.
    void turn(double x, double y, double z);
    /// One batch of sound at this activity level.
    void noise(int level);
    /// Tries to turn the screen, and says whether the app allowed it.
    bool reorient(ScreenOrientation to);

    std::optional<std::string> operatingSystem() const override { return hardware.operatingSystem; }
    std::optional<std::string> manufacturer() const override { return hardware.manufacturer; }
    std::string documentsFolder() const override { return hardware.documentsFolder; }
    PixelSize screenSize() const override { return size_; }
    PixelSize screenResolution() const override { return size_; }
    void setFullScreen(bool on) override { fullScreen = on; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    Sensor* accelerometer() override { return hardware.accelerometer ? &accelerometer_ : nullptr; }
    Sensor* rotationSensor() override { return hardware.rotationSensor ? &rotationSensor_ : nullptr; }
    Microphone* microphone() override { return hardware.microphone ? &microphone_ : nullptr; }
    void askForRating(std::string_view storeIdentifier, std::string_view storeKind) override;

private:
    void browse(const std::string& address) override { linksOpened.push_back(address); }

    PixelSize size_{800, 600};
    Sensor accelerometer_;
    Sensor rotationSensor_;
    Microphone microphone_;
};

} // namespace platform
