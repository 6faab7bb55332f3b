/*
 * Ties the root clip to the device: the constructor works out the platform once and, from it,
 * chooses which device and key signals to listen to. Volume has a single outlet, applyVolume,
 * which combines the mute flag, the global volume and the activation flag, so each of their
 * setters stores its value first and calls it afterwards. Until initApp has run, screen() returns
 * the unmeasured default geometry, and the screenshot sizes are chosen from that same geometry.
 */
#include "com/app/AppInterface.h"

#include "com/app/ImageWriter.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>

namespace com::app {
namespace {

// Lies below the 1.4 at which ScreenGeometry turns wide, so a screen that cannot be measured gets
// the 4:3 layouts.
constexpr double fallbackRatio = 1.33;

Device& device() {
    return runtime().device();
}

bool mentions(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

bool systemMentions(std::string_view lowerCaseWord) {
    std::string system = device().operatingSystem().value_or("");
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& letter : system) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return mentions(system, lowerCaseWord);
}

// A device that does not report its system or its manufacturer counts as iOS. The system name is
// compared in lower case, the manufacturer exactly as written.
bool detectIOS() {
    const auto manufacturer = device().manufacturer();
    if (!device().operatingSystem() || !manufacturer) return true;
    return systemMentions("iphone") || systemMentions("ipad") || systemMentions("ipod") ||
           mentions(*manufacturer, "iOS");
}

double ratioOf(int width, int height) {
    return height > 0 ? static_cast<double>(width) / height : fallbackRatio;
}

} // namespace

AppInterface::AppInterface(const Symbol& symbol, DeveloperModes modes) : Clip(symbol), ios_(detectIOS()) {
    // On iOS the activation handlers are not attached, so appActivated_ stays true there and the
    // volume depends on the mute and the global volume alone.
    if (!ios_) {
        device().activated.add(this, &AppInterface::handleActivate);
        device().deactivated.add(this, &AppInterface::handleDeactivate);
        stage().keyDown.add(this, &AppInterface::handleKeys);
    }
    if (isWindows()) device().setFullScreen(true);
    if (modes.enableScreenshots) stage().keyUp.add(this, &AppInterface::writeImages);
    if (modes.autoLaunchScreens) writeLaunchImages(*this);
}

void AppInterface::writeImages(KeyEvent& event) {
    if (event.key == Key::L) writeLaunchImages(*this);
    if (event.key == Key::Enter) writeScreenshots(*this, screen_.getStageWidth());
}

bool AppInterface::isWindows() {
    return systemMentions("windows");
}

void AppInterface::setMuted(bool muted) {
    appMuted_ = muted;
    applyVolume();
}

void AppInterface::setGlobalVolume(double volume) {
    globalVolume_ = volume;
    applyVolume();
}

void AppInterface::applyVolume() const {
    mixer().setVolume(appActivated_ && !appMuted_ ? globalVolume_ : 0);
}

void AppInterface::keepAwake(bool awake) const {
    if (ios_) device().setKeepAwake(awake);
}

void AppInterface::handleActivate() {
    device().setKeepAwake(true);
    appActivated_ = true;
    applyVolume();
}

void AppInterface::handleDeactivate() {
    appActivated_ = false;
    applyVolume();
}

void AppInterface::initApp() {
    screen_ = ScreenGeometry(measureRatio());
    mixer().setAmbient();
}

// Off iOS the ratio is taken as the screen is held, and only once the clip is on the stage. On iOS
// the longer side is divided by the shorter, so the way the device is held at launch does not
// matter: 1242 by 2688 and 2688 by 1242 both give about 2.16.
double AppInterface::measureRatio() const {
    if (!ios_) return onStage() ? ratioOf(device().screenSize().width, device().screenSize().height) : fallbackRatio;
    // An iOS build that is being tried out on a desktop.
    if (mentions(device().operatingSystem().value_or(""), "Windows")) return fallbackRatio;
    const auto [width, height] = device().screenResolution();
    return ratioOf(std::max(width, height), std::min(width, height));
}

void AppInterface::setOrientation() {
    if (onStage()) device().orientationChanging.add(this, &AppInterface::vetoOrientation);
}

// Vetoes the turns that would leave landscape. With ios_ true, a turn to RotatedLeft compares true
// with true and passes, while an upright one is vetoed; with ios_ false the outcome is reversed.
void AppInterface::vetoOrientation(OrientationChange& change) const {
    const bool rotated = change.to == ScreenOrientation::RotatedLeft || change.to == ScreenOrientation::RotatedRight;
    // An iOS screen is upright by default, so there it is the rotated ways that are landscape.
    if (rotated != ios_) change.vetoed = true;
}

void AppInterface::handleKeys(KeyEvent& event) {
    if (isBackKey(event)) exitApp();
}

void AppInterface::exitApp() {
    device().exit();
}

} // namespace com::app
