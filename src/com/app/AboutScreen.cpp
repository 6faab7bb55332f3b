#include "com/app/AboutScreen.h"

#include "BuildSettings.h"
#include "com/app/Buttons.h"

namespace com::app {

void AboutScreen::initScreen(const ScreenGeometry& screen, bool play) {
    screen.layOut(*this);
    child<TextField>("inst.copyrightTxt").setText(std::string(settings::NOTICE));

    Clip& popupControls = child("popupControls");
    screen.layOut(popupControls);
    popupControls.setX(screen.getStageBorder(Edge::LEFT));
    popupControls.setVisible(!play);
    wireButton(popupControls, "closeButton", this, &AboutScreen::sendCancel);

    Clip& playControls = child("playControls");
    screen.layOut(playControls);
    playControls.setX(screen.getStageBorder(Edge::RIGHT));
    playControls.setVisible(play);
    wireButton(playControls, "playButton", this, &AboutScreen::sendPlay);
}

void AboutScreen::cleanUp() {
    retireButton(*this, "popupControls.closeButton");
    retireButton(*this, "playControls.playButton");
    for (const char* name : {"inst1", "inst2"})
        if (Clip* picture = find(name)) picture->stop();
}

} // namespace com::app
