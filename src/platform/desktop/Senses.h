#pragma once

#include "platform/desktop/Sdl.h"
#include "platform/device/SensorPace.h"

namespace platform {

/// One of SDL's motion sensors, open only while the app listens to it.
class DesktopSensor {
public:
    /// `unit` is the app's unit, measured in SDL's.
    DesktopSensor(SDL_SensorType type, double unit) : type_(type), unit_(unit) {}

    /// Null when the machine has none.
    Sensor* get() { return index() ? &sensor_ : nullptr; }

    void update();
    void handle(const SDL_SensorEvent& event);

private:
    std::optional<int> index() const;

    SDL_SensorType type_;
    double unit_;
    Sensor sensor_;
    Owned<SDL_Sensor, SDL_SensorClose> open_;
    SensorPace pace_;
};

/// The default microphone, open only while the app listens to it.
class DesktopMicrophone {
public:
    DesktopMicrophone() = default;
    ~DesktopMicrophone();
    DesktopMicrophone(const DesktopMicrophone&) = delete;
    DesktopMicrophone& operator=(const DesktopMicrophone&) = delete;

    /// Null when the machine has none.
    Microphone* get();

    /// Delivers the batches recorded since the last call.
    void update();

private:
    void open();
    void close();
    void deliver();

    Microphone microphone_;
    bool wanted_ = false;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace platform
