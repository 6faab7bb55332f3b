/*
 * Leads from the gate page to the page of links. initScreen picks the layout and starts the gate,
 * whose passed signal brings showLinks; that wires the buttons found on the links page. The close
 * button lies in a strip outside both pages' own wiring, so it is wired once and only emits
 * cancelled, leaving the removal of the screen to the listener.
 */
#include "com/app/LinkScreen.h"

#include "BuildSettings.h"
#include "com/app/Buttons.h"
#include "com/app/ParentalGate.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace com::app {
namespace {

struct Link {
    std::string_view button;
    std::string_view address;
};

// Which of these a device offers is up to the two frames of `linksType`.
constexpr Link links[] = {
    {"twitterButton", settings::TWITTER}, {"facebookButton", settings::FACEBOOK},
    {"youtubeButton", settings::YOUTUBE}, {"appsButton", settings::APPS},
    {"appsButton2", settings::ITUNES},    {"familiesButton", settings::FAMILIES},
    {"schoolsButton", settings::SCHOOLS}, {"nurseriesButton", settings::NURSERIES},
};

} // namespace

LinkScreen::LinkScreen(const Symbol& symbol) : BaseScreen(symbol) {
    stop();
}

void LinkScreen::initScreen(const ScreenGeometry& screen, bool ios) {
    ios_ = ios;
    layOut(screen);
    auto& gate = child<ParentalGate>("gate");
    gate.passed.add(this, &LinkScreen::showLinks);
    gate.ask();
    wireButton(*this, "popupControls.closeButton", this, &LinkScreen::sendCancel);
}

// Keeps the current page while choosing its layout: frames below 4 count as the gate and go to 2
// or 3, later ones go to 4 or 5. initScreen calls this before it looks up the gate, so that the
// gate's page is showing by then.
void LinkScreen::layOut(const ScreenGeometry& screen) {
    wide_ = screen.getWidescreen();
    showPage(currentFrame() < linksFrame ? gateFrame : linksFrame);
    screen.placeStrip(child("popupControls"), Edge::LEFT, false);
}

void LinkScreen::showLinks() {
    // The gate is found by name on the current page, so its listeners have to come off before the
    // page changes.
    ParentalGate::clearIn(*this);
    showPage(linksFrame);
    Clip& page = child("linksType");
    page.gotoAndStop(ios_ ? 2 : 1);
    // A link whose address this build was not given is shown greyed and takes no press, rather than click for nothing.
    for (const Link& link : links)
        if (page.find(link.button)) {
            if (link.address.empty())
                page.child<control::BasicButton>(link.button).enableButton(false);
            else
                wireButton(page, link.button, this, &LinkScreen::openLink);
        }
}

// Only buttons named in `links` are wired to this, so the search finds an entry and its result can
// be used without a check.
void LinkScreen::openLink(Clip& button) {
    runtime().device().openLink(std::ranges::find(links, button.name(), &Link::button)->address);
}

// Works on either page, since a gate, a links page or a button that is not there is skipped.
void LinkScreen::cleanUp() {
    retireButton(*this, "popupControls.closeButton");
    ParentalGate::clearIn(*this);
    if (const Clip* page = find("linksType"))
        for (const Link& link : links) retireButton(*page, link.button);
}

} // namespace com::app
