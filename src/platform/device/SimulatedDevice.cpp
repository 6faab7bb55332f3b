/*
 * Plays the hardware by hand: each sensing call passes its values straight to the signals that the
 * app listens to, and requests are kept in lists for reading back.
 */
#include "platform/device/SimulatedDevice.h"

namespace platform {

void SimulatedDevice::setScreenSize(int width, int height) {
    // Stored before the signal, so that a listener asking for `screenSize` gets the new one.
    size_ = {width, height};
    resized.emit();
}

void SimulatedDevice::tilt(double x, double y, double z) {
    accelerometer_.reading.emit({x, y, z});
}

void SimulatedDevice::turn(double x, double y, double z) {
    rotationSensor_.reading.emit({x, y, z});
}

void SimulatedDevice::noise(int level) {
    microphone_.hearLevel(level);
}

bool SimulatedDevice::reorient(ScreenOrientation to) {
    OrientationChange change{to};
    orientationChanging.emit(change);
    return !change.vetoed;
}

void SimulatedDevice::askForRating(std::string_view storeIdentifier, std::string_view storeKind) {
    ratingRequests.push_back({std::string(storeIdentifier), std::string(storeKind)});
}

} // namespace platform
