#include "art/hub/MenuFrame.h"

#include "art/hub/Shell.h"

namespace art::hub {

void placeMenu(Symbol& root) {
    root.child("menuBG", "hub/meadow", on(menuFrame))
        .child("startButton", playButton(), at(400, 300).scaled(3), during(menuFrame, playFrame));
}

void placeMenuOverlays(Symbol&) {}

} // namespace art::hub
