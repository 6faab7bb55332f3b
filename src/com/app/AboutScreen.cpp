/*
 * Lays the screen out, shows one of its two groups of controls and turns their buttons into
 * signals. It does not close itself: whoever listens to the signals calls cleanUp and removes it.
 */
#include "com/app/AboutScreen.h"

#include "BuildSettings.h"
#include "com/app/Buttons.h"

namespace com::app {

void AboutScreen::initScreen(const ScreenGeometry& screen, bool play) {
    layOut(screen);
    child<TextField>("inst.copyrightTxt").setText(std::string(settings::NOTICE));
    child("popupControls").setVisible(!play);
    child("playControls").setVisible(play);
    // Both buttons are wired whichever group is visible, so cleanUp can retire both without
    // asking.
    wireButton(*this, "popupControls.closeButton", this, &AboutScreen::sendCancel);
    wireButton(*this, "playControls.playButton", this, &AboutScreen::sendPlay);
}

void AboutScreen::layOut(const ScreenGeometry& screen) {
    screen.layOut(*this);
    screen.placeStrip(child("popupControls"), Edge::LEFT, false);
    screen.placeStrip(child("playControls"), Edge::RIGHT, false);
}

void AboutScreen::cleanUp() {
    retireButton(*this, "popupControls.closeButton");
    retireButton(*this, "playControls.playButton");
    for (const char* name : {"inst1", "inst2"})
        if (Clip* picture = find(name)) picture->stop();
}

} // namespace com::app
