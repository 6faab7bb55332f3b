#pragma once

#include "com/app/BaseScreen.h"
#include "com/app/ScreenGeometry.h"

namespace com::app {

/// Explains the game in pictures. It offers either a play button or a close button.
class AboutScreen : public BaseScreen {
public:
    using BaseScreen::BaseScreen;

    void initScreen(const ScreenGeometry& screen, bool play);
    void layOut(const ScreenGeometry& screen);
    void cleanUp() override;

    Signal<> cancelled;
    Signal<> playChosen;

private:
    void sendCancel() { cancelled.emit(); }
    void sendPlay() { playChosen.emit(); }
};

} // namespace com::app
