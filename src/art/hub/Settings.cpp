/*
 * Builds the settings dialog as one clip whose three pages, settings, confirmation and gate, stand
 * on separate stretches of its timeline. dialogBox lays the shade first and then calls one
 * function for each page, which labels the page's first frame and places its parts on that page's
 * frames. The smaller builders supply the settings page with its difficulty scroller, star
 * counters, game list and board. Texts that change start empty and are named children, so that
 * code can fill them.
 */
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/hub/GamesAlbum.h"
#include "art/hub/Panels.h"
#include "com/app/DialogScreen.h"
#include "com/hub/SettingsPage.h"

namespace art::hub {
namespace {

// A page's wide layout stands two frames after its label.
constexpr int settingsFrame = 2;
constexpr int confirmFrame = 5;
constexpr int gateFrame = 8;
// The pages take frames 2 to 4, 5 to 7 and 8 to 10. They touch without overlapping, so a larger
// value here would run one page into the next unless the starts move too.
constexpr int toWide = 2;

// Read from the scroller's own class, so that the marks drawn here stay on the stops that the code
// uses.
constexpr double stopSpacing = com::hub::DifficultyScroller::stopSpacing;

// The dim form comes first and the bold one second, so the first choice means a level that is not
// lit.
Symbol levelLabel(const std::string& name) {
    const TextStyle unlit{.size = 20, .colour = colour::darker(colour::slate, 0.4)};
    return choices({text(name, unlit), text(name, heading(20))});
}

// The hit area is tied to neither choice, so it stays the same size in both colours.
Symbol handle() {
    const auto knob = [](Colour colour) { return picture("hub/menu/buttons#handle", colour); };
    return choices({knob(colour::yellow), knob(colour::orange)}).place(hitArea(72, 76));
}

/// Names a counter, and points from it to the stop where its level begins.
Symbol counterPointer(const std::string& words, double stopX) {
    // A square of 20 turned by 45 degrees reaches about 14 from its centre. Centred on the
    // counter's top edge at y -50, it shows as a small arrowhead up to y -64, and its lower half
    // merges with the counter in the same colour.
    return Symbol()
        .place(box(Rect::around({}, 20, 20), colour::paper, 3), at(stopX, -50).turned(45))
        .place(text(words, caption(18)), at(0, -29));
}

Symbol starCounter() {
    // The buttons are placed at a scale of 0.66, so a hit area of 96 comes out about 63 across.
    const auto stepButton = [](const char* icon) { return roundButton(colour::blue, icon).place(hitArea(96, 96)); };
    return Symbol()
        .place(box({-100, -50, 200, 88}, colour::paper, 18))
        .child("pointer", choices({counterPointer("Medium from", 43), counterPointer("Hard from", -43)}))
        .place("things/effects#star", at(27, 5).scaled(0.48))
        .child("txt", text("", {.size = 28, .bold = true, .align = Align::Right}), at(10, 15))
        .child("downStars", stepButton("controls/controls#minus"), at(-70, 4).scaled(0.66))
        .child("upStars", stepButton("controls/controls#plus"), at(70, 4).scaled(0.66));
}

Symbol difficultyScroller() {
    // The bar is three levels wide, one stop spacing for each. The labels stand at 0.5, 1.5 and
    // 2.5 spacings, the middle of each level.
    constexpr Rect track{0, -20, 3 * stopSpacing, 40};
    return Symbol()
        .place(box(track.grown(3), colour::ink, 10))
        .place(box(track, 0xE6EBF4, 7))
        .child("maskBar", box(track, colour::lighter(colour::green, 0.25)))
        .repeat(2,
                [&](Symbol& bar, int i) {
                    // A divider is 3 wide, and taking off 1.5 centres it on the stop. The counters
                    // hang 43 to the left of the first stop and 43 to the right of the second, and
                    // their pointers sit at 43 and -43, so each tip comes back exactly under its
                    // divider. Change these offsets together.
                    bar.place(box({(i + 1) * stopSpacing - 1.5, -20, 3, 40}, colour::ink));
                })
        .child("easyTxt", levelLabel("Easy"), at(0.5 * stopSpacing, 7))
        .child("mediumTxt", levelLabel("Medium"), at(1.5 * stopSpacing, 7))
        .child("hardTxt", levelLabel("Hard"), at(2.5 * stopSpacing, 7))
        .child("lvlUp1", starCounter(), at(stopSpacing - 43, 100))
        .child("lvlUp2", starCounter(), at(2 * stopSpacing + 43, 100))
        .child("slider1", handle())
        .child("slider2", handle());
}

/// The list starts further right in the wide layout, so its window is moved back to the middle.
Symbol activityList(bool wide) {
    // The start cancels out. The window's centre is start + 55 + 285, so it is shifted by 60 -
    // start and its left edge always lands at x 115. That gives 115 to 685, which leaves a margin
    // of 4 inside the paper box drawn from 111 to 689 by settingsBoard.
    const double start = com::hub::SettingsPage::listLayout(wide).start;
    const Rect window{start + 55, 0, 570, 178};
    return Symbol().place(listWindow(window, 0), at(400 - window.centre().x, 382));
}

Symbol limitNotice() {
    return board(Rect::around({}, 380, 32), colour::yellow, 16)
        .place(text("At least 3 games must stay on.", heading(21)), at(0, 7));
}

// Only the fixed art is here. The live controls are laid over it by placeSettingsPage with
// coordinates of their own, such as the timer button at x 562 above the word at x 562, so a
// section and its controls must be moved together.
Symbol settingsBoard() {
    const Colour section = colour::lighter(colour::blue, 0.82);
    const TextStyle sectionTitle{.size = 24, .bold = true, .align = Align::Left};
    return board({14, 50, 772, 532})
        .place(titleBoard("Settings", 240), at(400, 44))
        .place(box({30, 92, 446, 232}, section, 20))
        .place(text("Difficulty", sectionTitle), at(48, 124))
        .place(box({488, 92, 282, 232}, section, 20))
        .place(text("Timer", heading(20)), at(562, 196))
        .place(text("Music", heading(20)), at(696, 196))
        .place(text("Reset progress", heading(20)), at(629, 311))
        .place(box({30, 336, 740, 232}, section, 20))
        .place(box({111, 380, 578, 182}, colour::paper, 8))
        .place(text("Games", sectionTitle), at(48, 370));
}

void placeSettingsPage(Symbol& dialog) {
    // The settings page covers frames 2 to 4. The list is placed twice, with its narrow form on 2
    // and 3 and its wide form on 4, so exactly one stands on each frame.
    const Option page = during(settingsFrame, settingsFrame + toWide);
    // The icon for the timer being off is the first choice, the reverse of musicButton, where on
    // comes first.
    const Symbol timerIcon = choices({"hub/menu/buttons#timer-off", "hub/menu/buttons#timer"});
    dialog.label(settingsFrame, "settings")
        .place(settingsBoard(), page)
        .child("difficultyScroller", difficultyScroller(), at(68, 172), page)
        .child("timerButton", roundButton(colour::green, timerIcon), at(562, 136), page)
        .child("audioButton", musicButton(), at(696, 136), page)
        .child("resetButton", roundButton(colour::red, "hub/menu/buttons#bin"), at(629, 250), page)
        .child("gameLog", text("", {.size = 24, .bold = true, .align = Align::Right}), at(752, 370), page)
        .place(activityList(false), during(settingsFrame, settingsFrame + toWide - 1))
        .place(activityList(true), on(settingsFrame + toWide))
        .child("scrollLeft", arrowButton(-1, colour::blue), at(73, 468), page)
        .child("scrollRight", arrowButton(1, colour::blue), at(727, 468), page)
        .child("gameLimit", limitNotice(), at(400, 360), page, decor)
        .child("closeButton", backButton(), closeButtonPose(), page);
}

void placeConfirmPage(Symbol& dialog) {
    const Option page = during(confirmFrame, confirmFrame + toWide);
    // The question is built once and shown on all three frames of the page. The monster is wrapped
    // in steady because it moves, while the rest is still.
    const Symbol question =
        board({130, 96, 540, 420})
            .place(titleBoard("Reset progress?", 360), at(400, 92))
            .place(text("All stars, stickers, unlocked games", caption(25)), at(400, 180))
            .place(text("and achievements will be lost.", caption(25)), at(400, 214))
            .place(text("The timer, difficulty and game choices are reset too.", caption(20)), at(400, 250))
            .place(steady(cast::monster(Act::Sad)), at(400, 482));
    dialog.label(confirmFrame, "confirm")
        .place(question, page)
        .place(text("Reset", heading(24)), at(212, 478), page)
        .place(text("Keep", heading(24)), at(588, 478), page)
        .child("yesButton", tickButton(), at(212, 394).scaled(1.3), page)
        .child("noButton", crossButton(), at(588, 394).scaled(1.3), page);
}

/// In front of the reset, which a child could otherwise reach in three taps.
void placeGatePage(Symbol& dialog) {
    // The close button has the same child name as on the settings page. Their frames, 8 to 10 and
    // 2 to 4, never meet, so one at most stands at a time.
    const Option page = during(gateFrame, gateFrame + toWide);
    dialog.label(gateFrame, "gate")
        .child("gate", parentalGate(), page)
        .child("closeButton", backButton(), closeButtonPose(), page);
}

Symbol dialogBox() {
    // The shade must go in before the pages or it would dim them too. It starts at frame 2, which
    // leaves frame 1 empty for the closed dialog. The pages share no frame, so their order among
    // themselves does not matter.
    Symbol dialog = Symbol::of<com::app::DialogScreen>().place(shade(), from(settingsFrame));
    placeSettingsPage(dialog);
    placeConfirmPage(dialog);
    placeGatePage(dialog);
    return dialog;
}

const Entry entry("DialogBox", dialogBox);

} // namespace
} // namespace art::hub
