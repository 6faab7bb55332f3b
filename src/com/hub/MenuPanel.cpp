/*
 * Makes panels on opening and drops them on closing. `show` and `remove` keep `panel_` either null
 * or pointing at the one clip on the stage, which is what `isOpen` and `layOut` go by. Toggles
 * change `subjectsOn` at once, but only closing the panel rebuilds the games album and saves.
 */
#include "com/hub/MenuPanel.h"

#include "com/Glimmet.h"
#include "com/app/Buttons.h"

#include <algorithm>
#include <utility>

namespace com::hub {

void MenuPanel::pinCloseButton(const Clip& panel, const app::ScreenGeometry& screen) {
    // Without a widescreen the left edge counts as 0, so the button's x is 44.35; with a border at
    // -100 it would be -55.65.
    const double left = screen.getWidescreen() ? screen.getStageBorder(app::Edge::LEFT, true) : 0;
    panel.child("closeButton").setX(left + closeButtonInset);
}

void MenuPanel::layOut() {
    if (!panel_) return;
    hub_.screen().layOut(*panel_);
    pinCloseButton(*panel_, hub_.screen());
}

Clip& MenuPanel::show(std::string_view symbol) {
    remove();
    panel_ = &hub_.addChild(create(symbol));
    layOut();
    return *panel_;
}

void MenuPanel::remove() {
    // Clears `panel_` before the clip leaves, so a second call does nothing.
    if (panel_) std::exchange(panel_, nullptr)->removeFromParent();
}

void SubjectsPanel::openSubjects() {
    const Clip& panel = show("SubjectsPanel");
    for (int subject = 0; subject < std::ssize(hub_.progress().subjectsOn); ++subject) {
        Clip& toggle = panel.child(numbered("range", subject));
        showState(toggle, subject);
        // The listener sits on the toggle itself, so the captured reference lasts as long as it
        // can be called.
        toggle.pointerDown.add(this, [this, &toggle, subject] { clickRange(toggle, subject); });
    }
    app::wireButton(panel, "closeButton", this, &SubjectsPanel::closeSubjects);
}

void SubjectsPanel::clickRange(Clip& toggle, int subject) {
    mixer().play("Click");
    auto& subjectsOn = hub_.progress().subjectsOn;
    // The last subject cannot be switched off: with only numeracy on, tapping it changes nothing,
    // while tapping literacy turns that on.
    const bool lastOneOn = subjectsOn.at(subject) && std::ranges::count(subjectsOn, true) == 1;
    if (!lastOneOn) subjectsOn.at(subject) = !subjectsOn.at(subject);
    showState(toggle, subject);
}

void SubjectsPanel::showState(Clip& toggle, int subject) const {
    toggle.gotoAndStop(hub_.progress().subjectsOn.at(subject) ? onFrame : offFrame);
}

void SubjectsPanel::closeSubjects() {
    remove();
    // This may switch activities back on, and what is saved must be playable.
    hub_.menu().gamesAlbum().setupGames();
    hub_.progress().saveData();
}

void AchievementPanel::openAchievements() {
    const Clip& panel = show("AchievementPanel");
    for (int num = 0; num < achievementNum; ++num)
        panel.child(numbered("tick", num)).setVisible(hub_.progress().achievementsUnlocked.at(num));
    app::wireButton(panel, "closeButton", this, &AchievementPanel::closeAchievements);
}

} // namespace com::hub
