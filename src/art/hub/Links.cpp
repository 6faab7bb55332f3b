/*
 * Draws the page of links, which stands behind a parental gate. The gate and the links each have a
 * pair of frames on the screen, taken from LinkScreen so that drawing and behaviour agree. Both
 * are children that exist only during their own pair, while the meadow and the back button stay
 * throughout.
 */
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/hub/Shell.h"
#include "com/app/LinkScreen.h"
#include "com/control/BasicButton.h"

namespace art::hub {
namespace {

using namespace colour;
using com::app::LinkScreen;
using com::control::BasicButton;

// `icon` is the part of the picture's name after the '#'. The press behaviour comes from the
// BasicButton that the card is built on.
Symbol link(const std::string& icon, const char* words) {
    const Art face = Symbol().place("hub/links#" + icon, at(0, -18)).place(text(words, heading(21)), at(0, 50));
    return controls::card(Symbol::of<BasicButton>(), face);
}

/// Frame 2 is for iOS, which is offered only the top row.
Symbol linksPage() {
    const auto top = [](int index) { return at(spread(index, 4, 180), 216).scaled(1.12); };
    const auto bottom = [](int index) { return at(spread(index, 3, 180), 400).scaled(1.12); };
    // Without the bottom row, the top one would hang too high, so frame 2 lowers it by 80, from
    // 216 to 296. The apps button is two children, one for each frame, and the second has to take
    // the same move as its neighbours.
    const Move centredAlone = keys({{1, {}}, {2, at(0, 80)}});
    return Symbol()
        .stopAt(1)
        .place(text("More from us", heading(52)), at(400, 92))
        .child("twitterButton", link("news", "News"), top(0), centredAlone)
        .child("facebookButton", link("friends", "Community"), top(1), centredAlone)
        .child("youtubeButton", link("videos", "Videos"), top(2), centredAlone)
        .child("appsButton", link("apps", "More apps"), top(3), on(1))
        .child("appsButton2", link("apps", "More apps"), top(3), centredAlone, on(2))
        .child("familiesButton", link("families", "Families"), bottom(0), on(1))
        .child("schoolsButton", link("schools", "Schools"), bottom(1), on(1))
        .child("nurseriesButton", link("nurseries", "Nurseries"), bottom(2), on(1));
}

Symbol links() {
    constexpr int gateFrame = LinkScreen::gateFrame, linksFrame = LinkScreen::linksFrame;
    return Symbol::of<LinkScreen>()
        .place(paleMeadow())
        .place(cast::monster(Act::Idle, {.colour = pink, .kin = Kin::Mrs}), at(800, 520).scaled(0.9), on(gateFrame + 1))
        .place(cast::monster(Act::Wave), at(790, 566).scaled(0.9), on(linksFrame + 1))
        .child("gate", parentalGate(), during(gateFrame, gateFrame + 1))
        .child("linksType", linksPage(), during(linksFrame, linksFrame + 1))
        .child("popupControls", controlStrip().child("closeButton", backButton(), leftSlot(0).moved(10, 0)),
               at(0, 600));
}

const Entry entry("Links", links);

} // namespace
} // namespace art::hub
