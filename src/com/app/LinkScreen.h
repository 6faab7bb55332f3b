#pragma once

#include "com/app/BaseScreen.h"
#include "com/app/ScreenGeometry.h"

namespace com::app {

/// The maker's links, behind the parental gate.
class LinkScreen : public BaseScreen {
public:
    /// Each page's wide layout is on the frame after it.
    static constexpr int gateFrame = 2;
    static constexpr int linksFrame = 4;

    explicit LinkScreen(const Symbol& symbol);

    void initScreen(const ScreenGeometry& screen, bool ios);
    void layOut(const ScreenGeometry& screen);
    void cleanUp() override;

    Signal<> cancelled;

private:
    void showPage(int frame) { gotoAndStop(wide_ ? frame + 1 : frame); }
    void showLinks();
    void openLink(Clip& button);
    void sendCancel() { cancelled.emit(); }

    bool wide_ = false;
    bool ios_ = false;
};

} // namespace com::app
