/*
 * Adds two black bars and a blocker to the root clip, then on every frame raises them over its
 * other children, requests full screen again and shows the blocker while the screen is taller than
 * wide.
 */
#include "com/app/WindowsFeatures.h"

#include "platform/device/Device.h"

namespace com::app {
namespace {

Shape* addBar(Clip& root, double x) {
    Shape& bar = root.addChild(std::make_shared<Shape>(Box{{0, 0, 500, 600}, 0x000000}));
    bar.setX(x);
    return &bar;
}

} // namespace

// The bars are 500 wide and cover -725 to -225 and 1025 to 1525, leaving 1250 units visible
// between them.
WindowsFeatures::WindowsFeatures(Clip& root)
    : bars_{addBar(root, -725), addBar(root, 1025)}, blocker_(root.addChild(create("PortraitBlocker"))) {
    blocker_.setPosition({-500, -500});
    blocker_.hide();
    stage().enterFrame.add(this, &WindowsFeatures::updateWindowsFeatures);
}

void WindowsFeatures::updateWindowsFeatures() {
    for (Shape* bar : bars_) bar->raise();
    blocker_.raise();
    Device& device = runtime().device();
    device.setFullScreen(true);
    blocker_.setVisible(device.screenSize().height > device.screenSize().width);
}

} // namespace com::app
