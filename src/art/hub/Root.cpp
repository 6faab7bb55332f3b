/*
 * Assembles the root clip from what the other screens provide, on three frames for the splash, the
 * menu and play. The order of the calls is the order of the layers, so a later piece covers an
 * earlier one. A second, smaller clip holds just the play area, and both are entered in the
 * catalogue with the quit panel.
 */
#include "art/Catalogue.h"
#include "art/hub/MenuFrame.h"
#include "art/hub/Screens.h"
#include "art/hub/Shop.h"
#include "com/Glimmet.h"

namespace art::hub {
namespace {

Symbol root() {
    Symbol hub = Symbol::of<com::Glimmet>();
    placeSplash(hub);
    placePlayBackground(hub, playFrame);
    hub.child("menuTrans", "TranOUT9", at(com::hub::CoverDealer::tranOutX, 0), on(menuFrame), hidden);
    placeMenu(hub);
    hub.child("boxClip", Symbol(), on(playFrame))
        .child("gameOver", gameOverPanel(), on(playFrame))
        .child("starDisplay", starDisplay(), at(designArea.centre()), on(playFrame), decor);
    placePlayDisplay(hub, playFrame);
    // One child spans both frames, so the menu and play share the same controls.
    hub.child("menuControls", menuControls(), at(0, designArea.height), during(menuFrame, playFrame))
        .child("shopWindow", shopWindow(), during(menuFrame, playFrame), hidden)
        .child("quitPanel", "QuitPanel", on(playFrame));
    placeMenuOverlays(hub);
    return hub;
}

/// Only what a single turn needs of the play frame.
Symbol playArea() {
    // This clip has no splash or menu before it, so its play pieces stand on frame 1 instead of
    // playFrame.
    Symbol area;
    placePlayBackground(area, 1);
    area.child("boxClip", Symbol()).child("starDisplay", starDisplay(), at(designArea.centre()), decor, hidden);
    placePlayDisplay(area, 1);
    return area.child("menuControls", menuControls(), at(0, designArea.height));
}

const Entry rootEntry("Glimmet", root);
const Entry playAreaEntry("PlayArea", playArea);
const Entry quitEntry("QuitPanel", quitPanel);

} // namespace
} // namespace art::hub
