/*
 * Runs the pages of one clip and funnels their presses into a single signal. A page is shown with
 * showDialog first and its buttons are added afterwards, because they are looked up on the current
 * frame. A press stores the button's name before selectButton is emitted, so a listener can read
 * getButton to learn which it was.
 */
#include "com/app/DialogScreen.h"

#include "com/app/Buttons.h"

namespace com::app {
namespace {

constexpr int toggleOff = 1;
constexpr int toggleOn = 2;

} // namespace

DialogScreen::DialogScreen(const Symbol& symbol) : BaseScreen(symbol) {
    stop();
}

void DialogScreen::addButton(const ScreenGeometry& screen, std::string_view buttonName, std::string_view clipName,
                             int pos) {
    Clip* holder = clipName.empty() ? nullptr : find(clipName);
    if (holder) {
        screen.layOut(*holder);
        if (pos != 0) holder->setX(screen.getStageBorder(pos < 0 ? Edge::LEFT : Edge::RIGHT));
    } else {
        // Without a sub-clip, or when it is not found, the button is looked for directly in the
        // dialog and `pos` has no effect.
        holder = this;
    }
    if (holder->find<control::BasicButton>(buttonName))
        wireButton(*holder, buttonName, this, &DialogScreen::buttonPressed);
}

void DialogScreen::addToggle(std::string_view buttonName, bool toggleSelected) {
    if (!find<control::BasicButton>(buttonName)) return;
    const Clip& toggle = wireButton(*this, buttonName, this, &DialogScreen::togglePressed);
    if (Clip* icon = toggle.find("icon")) icon->gotoAndStop(toggleSelected ? toggleOn : toggleOff);
}

bool DialogScreen::getToggleState(std::string_view buttonName) const {
    const Clip* icon = find(std::string(buttonName) + ".icon");
    return icon && icon->currentFrame() == toggleOn;
}

void DialogScreen::buttonPressed(Clip& button) {
    buttonSelected_ = button.name();
    selectButton.emit();
}

// The icon flips before the press is reported, so a listener that calls getToggleState gets the
// new state: an icon on frame 1 moves to 2 and reads as on.
void DialogScreen::togglePressed(Clip& toggle) {
    if (Clip* icon = toggle.find("icon")) {
        icon->gotoAndStop(icon->currentFrame() == toggleOff ? toggleOn : toggleOff);
        if (toggle.name() == "audioButton" && icon->currentFrame() == toggleOff) mixer().play("Click");
    }
    buttonPressed(toggle);
}

void DialogScreen::showDialog(std::string_view dialogFrame) {
    cleanUp();
    gotoAndStop(dialogFrame);
}

// Buttons are retired while their page is still showing, before the rewind. Children without a
// name cannot be looked up by path and are passed over.
void DialogScreen::cleanUp() {
    for (const auto& node : children())
        if (!node->name().empty()) retireButton(*this, node->name());
    gotoAndStop(1);
}

} // namespace com::app
