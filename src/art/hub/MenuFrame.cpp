/*
 * Builds the fairground menu and puts it on the root: the day and night scenes, the start button,
 * the two pets holding albums, the corner controls and the stars. placeMenu adds its children from
 * back to front, so its order of calls is also the order of depth. Some children last through the
 * play frame as well and others leave with the menu frame. placeMenuOverlays adds what must lie
 * above the rest, so it belongs after everything that it should cover.
 */
#include "art/hub/MenuFrame.h"

#include "art/cast/Cast.h"
#include "art/hub/Achievements.h"
#include "art/hub/Panels.h"
#include "art/hub/Shop.h"
#include "art/hub/StickerAlbum.h"
#include "art/things/Effects.h"
#include "com/control/BasicButton.h"
#include "com/controls/BasicButton.h"
#include "com/hub/FallingStars.h"

namespace art::hub {
namespace {

using com::control::SelectButton;
using com::hub::FallingStars;

// The turning stars are placed relative to this point too, so they move with the button.
constexpr Point startPosition{400, 214};

Symbol skyThings(bool night) {
    Symbol sky;
    if (night) {
        constexpr std::array bursts{Point{-190, 110}, Point{120, 130}, Point{600, 150}, Point{1010, 90}};
        for (int i = 0; i < std::ssize(bursts); ++i) {
            const Art firework = picture("hub/menu/sky-things#firework", colour::lighter(colour::bright[i]));
            // Each firework repeats every 36 frames, and the four start 9 frames apart, at 1, 10,
            // 19 and 28, so the bursts follow one another evenly and never all come at once.
            sky.place(looping(36, firework, popIn(1, 7), fadeOut(8, 16)), at(bursts[i]), startingAt(1 + 9 * i));
        }
        return sky;
    }
    return sky.place("things/scenery#sun", at(84, 112).scaled(0.85))
        .place(drifting("things/scenery#cloud-long", 24), at(-130, 96))
        .place(drifting("things/scenery#cloud", 16), at(716, 190).scaled(0.8), startingAt(80))
        .place(drifting("things/scenery#cloud-small", 16), at(214, 130), startingAt(160))
        .place(bobbing(picture("hub/menu/sky-things#balloon", 0xC3A5F0), 8, 72), at(-40, 190).scaled(0.8))
        .place(bobbing(picture("hub/menu/sky-things#balloon", 0xFFC08A), 6, 60), at(1062, 130).scaled(0.6));
}

/// The ground and the fair under the night sky.
Option dusk(bool night) {
    // By day the strength is 0, which leaves the picture as it is, so callers need no case of
    // their own.
    return tinted(0x4B3FA0, night ? 0.3 : 0);
}

Symbol fair(bool night) {
    Symbol scene;
    scene.place(night ? "hub/menu/night" : "hub/menu/day")
        .place(skyThings(night))
        .place("hub/menu/fair", dusk(night))
        .repeat(4, [](Symbol& sky, int i) { sky.place("hub/menu/sky-things#bunting", at(-300 + 350 * i, -2)); });
    constexpr std::array plants{Point{-250, 560}, Point{-190, 480}, Point{-90, 500}, Point{-30, 466}, Point{470, 596},
                                Point{620, 590},  Point{850, 480},  Point{930, 500}, Point{1050, 570}};
    constexpr std::array kinds{"things/scenery#daisy", "things/scenery#tuft", "things/scenery#flower"};
    // The three kinds take turns along the list, so the order of the points decides which plant
    // stands where.
    for (std::size_t i = 0; i < plants.size(); ++i) scene.place(kinds[i % kinds.size()], at(plants[i]), dusk(night));
    return steady(scene);
}

/// The monster holds the button up. He bounces it at each burst of stars, and throws it sky high to start a run.
Symbol startButton() {
    constexpr int idle = 2;
    constexpr int go = 20;
    constexpr int thrown = go + 3;
    constexpr int last = go + 17;
    constexpr Pose feet = at(0, 306).scaled(0.86);
    const Symbol disc = Symbol().place("hub/menu/buttons#start").place(steady(breathing("hub/menu/buttons#play", 16)));
    // The first key holds the button unmoved up to frame 19, which leaves the idle bounce alone.
    // It is then pressed down until frame 22, leaves the hands on 23 and is at the top of its
    // flight by 28.
    const Move pressed = keys({{go - 1, Pose{}},
                               {go, at(0, 8).stretched(1.04, 0.94)},
                               {thrown - 1, at(0, 18).stretched(1.12, 0.84)},
                               {thrown, at(0, -50).stretched(0.92, 1.1)},
                               {thrown + 5, at(0, -370).turned(200), Ease::Out}});
    // Idle plays from 2 to 18 and returns to rest from 19; go runs from 20 to 37 and stays there.
    // The monster changes from holding to cheering on frame 23, the same frame on which the button
    // flies, the sparkles start and the sound is heard. The squash is limited to end before the
    // press, so that the two do not add up.
    return Symbol()
        .stopAt(1)
        .label(idle, "idle")
        .gotoAndStopAt(go - 1, 1)
        .label(go, "go")
        .stopAt(last)
        .place(hitArea({-100, -100, 200, 400}))
        .place(steady(cast::monster(Act::ArmsUp, {}, {.mouth = Mouth::Open})), feet, during(1, thrown - 1), decor)
        .place(cast::monster(Act::Cheer), feet, from(thrown), decor)
        .place(disc, hop(idle, idle + 12, 34), between(idle + 12, go - 1, squash(idle + 12, 0.08)), pressed)
        .place(effects::sparkles(190), from(thrown))
        .place(effects::confetti(300), at(0, 110), from(thrown))
        .sound(thrown, "Whoosh");
}

/// A pet holds an album up. `size` is the album's, and the origin is where the pet sits.
Symbol albumButton(Who pet, const Art& album, Point size) {
    constexpr double petScale = 0.7;
    // Works back from the pet's raised paws: the album's lower edge comes 6 below that point, so
    // the paws overlap it whatever the album's height.
    const Point centre{0, cast::anchors(pet).overhead.y * petScale - size.y / 2 + 6};
    const Move pressed = between(SelectButton::pressedFrame, SelectButton::pressedFrame,
                                 [=](int) { return at(0, 8).stretched(1.04, 0.94); });
    return Symbol::of<com::controls::BasicButton>()
        .lastFrame(SelectButton::pressedFrame)
        .place(hitArea({-size.x / 2, centre.y - size.y / 2, size.x, size.y / 2 - centre.y}))
        .place(steady(cast::figure(pet, Act::ArmsUp)), Pose{}.scaled(petScale))
        .place(steady(swaying(album, 2, 36)), at(centre), pressed)
        .child("star0", honourStar(), at(centre + Point{-size.x / 2, -size.y / 2}).scaled(0.6))
        .child("star1", honourStar(), at(centre + Point{size.x / 2, -size.y / 2}).scaled(0.6));
}

Symbol shopControls() {
    // Moves the picture only; the hit area keeps its place during the press.
    const Move pressed = between(SelectButton::pressedFrame, SelectButton::pressedFrame, [](int) { return at(0, 5); });
    const Symbol shopButton = Symbol::of<com::control::BasicButton>()
                                  .lastFrame(SelectButton::pressedFrame)
                                  .place(hitArea(112, 112))
                                  .place("hub/menu/buttons#shop", pressed);
    return controlStrip()
        .child("shopButton", shopButton, at(-68, 68))
        .child("subjects", roundButton(colour::paper, "hub/menu/buttons#subjects"), at(-172, 50));
}

Symbol achievementControls() {
    const Symbol trophy = Symbol().place("hub/menu/buttons#trophy", at(0, 1).scaled(0.68));
    return controlStrip().child("achievementButton", roundButton(colour::purple, trophy),
                                rightSlot(0).moved(-8, -8).scaled(1.2));
}

/// A smiling star that turns on and on. Its body, alike at each fifth of a turn, is kept at the angles that it comes
/// back to, and only its face is drawn afresh at each angle.
Symbol turningStar() {
    return Symbol()
        .place(picture("hub/menu/buttons#smiling-star-body", colour::yellow), alikeEvery(72))
        .place("hub/menu/buttons#smiling-star-face");
}

Symbol fallingStar(int index) {
    // The index alone decides the size: small below `firstMedium`, medium from there, big from
    // `firstBig`. The big ones must come last, because they take the smiling picture through the
    // test for medium.
    const bool big = index >= FallingStars::firstBig;
    const bool medium = index >= FallingStars::firstMedium;
    const Art star = picture("hub/menu/buttons#smiling-star", big ? colour::pink : colour::orange);
    return Symbol().place(medium ? star : "things/effects#star", Pose{}.scaled(big ? 1.15 : medium ? 0.72 : 0.8));
}

} // namespace

// What stands on the play frame too stays in view until the run's opening cover has hidden it.
void placeMenu(Symbol& root) {
    const Option untilCovered = during(menuFrame, playFrame);
    root.child("menuBG", choices({fair(false), fair(true)}), untilCovered, decor);
    constexpr std::array stars{at(-142, -84).scaled(0.8), at(150, -64).scaled(0.66), at(-104, -146).scaled(0.45)};
    // The offsets are added to the button's position, so the first star stands at 258, 130. Placed
    // before the button, the stars lie behind it.
    for (int i = 0; i < std::ssize(stars); ++i)
        root.child(numbered("buttonStar", i), turningStar(), at(startPosition) + stars[i], untilCovered, decor,
                   tumbling);
    root.child("stickerButton", albumButton(Who::Dog, "hub/menu/buttons#book", {160, 164}), at(160, 504), untilCovered)
        .child("gamesButton", albumButton(Who::Cat, "hub/menu/buttons#handheld", {184, 122}), at(640, 504),
               untilCovered);
    // The falling stars wait at `parkedY` until they are moved. Their place in this order makes
    // them pass in front of the pets and behind the start button.
    for (int i = 0; i < FallingStars::count; ++i)
        root.child(numbered("fallingStar", i), fallingStar(i), at(0, FallingStars::parkedY), untilCovered, decor,
                   tumbling);
    // The corner controls and the sticker album leave as soon as the root moves to the play frame.
    // `gamesCont` is an empty holder, the last and so the topmost child placed here.
    root.child("startButton", startButton(), at(startPosition), untilCovered)
        .child("shopControls", shopControls(), on(menuFrame))
        .child("achievementControls", achievementControls(), at(0, designArea.height), on(menuFrame))
        .child("stickerAlbum", stickerAlbum(), on(menuFrame))
        .child("gamesCont", Symbol(), untilCovered);
}

void placeMenuOverlays(Symbol& root) {
    // The achievement popup is given no frames, so unlike the bubble it is not tied to the menu
    // and can also appear during play.
    root.child("prizeBubble", prizeBubble(), during(menuFrame, playFrame))
        .child("achievement", achievementPopup(), decor);
}

} // namespace art::hub
