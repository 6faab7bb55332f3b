// Alliteration robot: an inventor's workshop. What the robot eats springs up on a screen out of its head.
#include "art/Catalogue.h"
#include "art/controls/Controls.h"
#include "art/literacy/Feeding.h"
#include "art/things/Effects.h"
#include "art/things/Words.h"
#include "com/control/BasicButton.h"
#include "com/games/literacy/LIT_AlliterationRobot.h"

#include <set>

namespace art {
namespace {

using Rules = com::games::LIT_AlliterationRobot;

/// Each adjective starts with its noun's sound, not merely with its letter.
constexpr std::string_view pairs[] = {
    "bag_big",     "bag_best",    "boot_big",     "boot_brown", "box_big",    "box_brown",  "bug_busy",   "bug_bouncy",
    "can_cold",    "cap_cool",    "car_cool",     "cat_cuddly", "cat_cute",   "dish_deep",  "dish_dotty", "dog_dizzy",
    "dog_dancing", "duck_dizzy",  "duck_diving",  "fish_funny", "fish_fast",  "fox_fast",   "fox_furry",  "goal_good",
    "goat_greedy", "gong_golden", "hat_handsome", "hat_huge",   "hen_happy",  "hen_hungry", "lid_little", "lid_loose",
    "lock_little", "log_long",    "log_lumpy",    "map_magic",  "moon_magic", "mug_messy",  "pen_pointy", "pig_pink",
    "pot_perfect", "ram_rough",   "rat_racing",   "ring_round", "rug_red",    "sheep_shy",  "ship_shiny", "six_silly",
    "six_super",   "sock_soft",   "sock_silly",   "sun_super",  "tap_tiny",   "ten_tidy",   "toad_tired", "wig_wavy",
    "wig_wild"};

// In scene coordinates. The robot is placed here and Stand::toMouth measures from here too, so
// moving this point also moves the target of both throws.
constexpr Point robotFeet{400, 566};
// From the robot's feet.
constexpr Point facePlace{0, -246};
// Also counted from the feet. With robotFeet it puts the mouth at (400, 358) in the scene, which
// is where the animals aim.
constexpr Point mouthPlace{0, -208};

// The distance from an adjective's label to the frame that jumps back to rest, so each adjective
// takes twelve frames in mouth().
constexpr int adjectiveFrames = 11;
/// The size of a thing as it reaches the mouth, beside its size in the paws.
constexpr double mouthful = 0.5;

Art part(const char* name) {
    return std::string("literacy/robot#") + name;
}

// One frame for each pair, labelled with the whole pair but showing just the noun: "bag_big" and
// "bag_best" are frames 1 and 2, and both show the bag. Whatever the caller has already placed in
// the symbol it passes lies behind the pictures. Each pair needs its underscore, since the noun is
// cut off there.
Symbol items(Symbol frames = {}) {
    int frame = 0;
    for (const std::string_view pair : pairs) {
        ++frame;
        frames.label(frame, pair).place(things::word(pair.substr(0, pair.find('_'))), on(frame));
    }
    return frames.stopAt(1);
}

// The card goes in first and without a frame range, so that it backs each picture.
Symbol itemCards() {
    return items(Symbol().place(feeding::pictureCard()));
}

// Two meals share one timeline. "eat_1" opens the mouth for as long as the card is in the air,
// then jumps over the whole picture meal to the frame before cardCaughtFrame. "eat_0" starts 13
// frames before pictureEatenFrame and bites 5 frames later, which leaves 9 frames of chewing. The
// food shrinks up to the bite and is gone once the chewing begins.
Symbol innerMouth() {
    constexpr int cardMeal = 2;
    constexpr int cardNearlyThere = cardMeal + feeding::throwFrames - 1;
    constexpr int pictureMeal = Rules::pictureEatenFrame - 13;
    constexpr int bite = pictureMeal + 5;
    const Art chewing = flipbook({part("mouth-shut"), part("mouth-ajar")}, 2);
    return Symbol()
        .stopAt(1)
        .label(cardMeal, "eat_1")
        .gotoAndPlayAt(cardNearlyThere, Rules::cardCaughtFrame - 1)
        .label(pictureMeal, "eat_0")
        .place(part("mouth-shut"), on(1))
        .place(part("mouth-open"), during(cardMeal, bite - 1))
        .place(chewing, during(bite, Rules::pictureEatenFrame))
        .place(part("mouth-open"), during(Rules::pictureEatenFrame + 1, Rules::cardEatenFrame))
        // The mouth waits on the first frame of the meal while the picture is still in the air.
        .child("items", itemCards(), Pose{}.scaled(mouthful * 1.1), during(pictureMeal, bite - 1),
               fadeIn(pictureMeal, pictureMeal + 1), grow(pictureMeal + 1, bite, 0.2, Ease::In))
        .child("item0", feeding::wordTile(), Pose{}.scaled(mouthful * feeding::tileScale),
               during(Rules::cardCaughtFrame, Rules::cardEatenFrame),
               grow(Rules::cardCaughtFrame + 1, Rules::cardEatenFrame, 0.1, Ease::In))
        .sound(bite, "RobotCrunch")
        .sound(Rules::cardEatenFrame - 2, "RobotCrunch");
}

Symbol mouth() {
    // The set drops repeats: "big" belongs to the bag, the boot and the box but needs one label
    // and one sound. It also sorts, so the frame numbers follow the alphabet and not the table.
    std::set<std::string> adjectives;
    for (const std::string_view pair : pairs) adjectives.emplace(pair.substr(pair.find('_') + 1));

    // The inner mouth has no frame range, so it is there both at rest and through each adjective,
    // and keeps a timeline of its own for eating.
    Symbol mouth = Symbol().stopAt(1).child("mouth", innerMouth());
    int first = 2;
    // "best" comes first, on frame 2, and returns to rest from frame 13; "big" then starts on
    // frame 14. Without the jump back, one adjective would run on into the next.
    for (const std::string& adjective : adjectives) {
        mouth.label(first, adjective).sound(first, "robot_" + adjective).gotoAndStopAt(first + adjectiveFrames, 1);
        first += adjectiveFrames + 1;
    }
    // Frame 1 is left out, so the voice shows only while an adjective plays.
    return mouth.place(flipbook({part("voice-loud"), part("voice-soft")}, 2), from(2));
}

// At rest only the aerial shows above the head. Between headRestFrame and headOpenFrame the screen
// springs up in its place, and from settled on it sways in an endless loop.
Symbol head() {
    constexpr int settled = Rules::headOpenFrame + 3;
    // The loop from settled to last is twelve frames, the same number that is given to sway, so
    // the end meets the beginning. Change both together.
    constexpr int last = settled + 11;
    const Symbol mop =
        Symbol().place(part("spring"), at(0, 66)).place(part("screen")).child("items", items(), Pose{}.scaled(0.9));
    const Move springUp = slide(Rules::headRestFrame, Rules::headOpenFrame, {0, -166}, Ease::Overshoot);
    return Symbol()
        .lastFrame(last)
        .loop(settled, last)
        .place(swaying(part("aerial"), 8), at(0, -72), during(1, Rules::headRestFrame))
        .place(effects::sparkles(190), at(0, -160), from(Rules::headOpenFrame - 1))
        .child("mop", mop, springUp, between(settled, last, delayed(settled - 1, sway(3, 12))))
        .sound(Rules::headRestFrame + 1, "RobotReveal");
}

// A cycle of forty frames with the eyes shut for the last two. Callers can start it at another
// frame to put two blinkers out of step.
Symbol blinking(const Art& open, const Art& closed) {
    return Symbol().place(open, during(1, 38)).place(closed, during(39, 40));
}

// Frame 1 is the robot at rest. Playing on from it reaches frame 2, which jumps straight to the
// rattle; after digestedFrame comes the proud pose, which loops until something else moves the
// robot.
Symbol robot() {
    // It rattles for just over a second, which is as long as a child cares to wait.
    constexpr int rattle = Rules::digestedFrame - 12;
    constexpr int proud = Rules::digestedFrame + 1;
    // Twelve frames of pride hold two full waves of the raised arms, whose period is 6, so the
    // loop does not jerk.
    constexpr int last = proud + 11;
    // Five to the right on even frames and five to the left on odd ones. The head, face, busy eyes
    // and mouth all take this same move, because they are separate pieces and would slide apart if
    // one were left out.
    const Move shake =
        between(rattle, Rules::digestedFrame, [](int frame) { return at(frame % 2 == 0 ? 5 : -5, 2 * jitter(frame)); });
    // Written for one arm: hanging until the rattle, then flapping around -35 degrees, then waving
    // around -75. The other arm gets the opposite sign below.
    const Move armRaised = [](int frame) {
        return Pose{}.turned(frame < rattle  ? 0
                             : frame < proud ? -35 + 20 * wave(frame, 4)
                                             : -75 + 14 * wave(frame, 6));
    };
    Symbol robot = Symbol().stopAt(1).gotoAndPlayAt(2, rattle).loop(proud, last).sound(rattle, "RobotWhirr");
    // The side, -1 or 1, mirrors the position, the drawing and the turn. It also staggers the
    // puffs: the left one starts at rattle + 1 and the right one at rattle + 7.
    for (const double side : {-1, 1}) {
        const Move mirrored = [=](int frame) { return Pose{}.turned(side * armRaised(frame).rotation); };
        robot.place(swaying(part("arm"), 4, 36), at(side * 72, -128).stretched(side, 1), mirrored, decor)
            .place(effects::puff(), at(facePlace).moved(side * 140, -30),
                   during(rattle + 4 + static_cast<int>(side) * 3, proud));
    }
    // The order is from back to front. The arms are already in, so the body covers their
    // shoulders, and the head comes before the face so that the screen rises from behind it. The
    // two cogs, slow and fast, take over from each other at the rattle.
    return robot.place(part("body"), decor)
        .place(spinning(part("cog"), 48), at(0, -100), during(1, rattle - 1), decor)
        .place(spinning(part("cog"), 10), at(0, -100), during(rattle, last), decor)
        .child("head", head(), at(facePlace).moved(0, -8), shake, decor)
        .place(part("face"), at(facePlace), shake, decor)
        .place(blinking(part("eyes-open"), part("eyes-closed")), at(facePlace), during(1, rattle - 1), decor)
        .place(part("eyes-busy"), at(facePlace), during(rattle, proud - 1), shake, decor)
        .place(part("eyes-happy"), at(facePlace), from(proud), decor)
        .child("mouth", mouth(), at(mouthPlace), shake, decor)
        .place(hitArea({-110, -330, 220, 330}));
}

// Where one animal stands. The name is also the name of its clips, so code that looks them up
// depends on it.
struct Stand {
    const char* name;
    Who who;
    Point feet;

    // 1 for an animal to the left of the robot and -1 for one to the right; it turns the throw and
    // puts the speaker button on the robot's side.
    double towardsRobot() const { return feet.x < robotFeet.x ? 1 : -1; }
    // The path of a throw, counted from where the thing is held. For the cat, at (122, 486), it is
    // (278, -128) less the held position.
    Point toMouth(const Pose& held) const { return robotFeet + mouthPlace - feet - held.position(); }
};

/// The throw, the cheer after it and the speaker button, which are the same for a picture and for a card.
void addActing(Symbol& inner, const Stand& stand, int throwFrame) {
    const auto speaker = controls::speakerButton(Symbol::of<com::control::BasicButton>());
    // Both callers add the held thing after this, so it is drawn in front of the thrower.
    feeding::addThrow(inner, stand.who, throwFrame, stand.towardsRobot());
    inner.place(cast::figure(stand.who, Act::Cheer), from(throwFrame + feeding::throwFrames + 1), decor)
        .place(hitArea({-92, -390, 184, 400}))
        .child("speakerButton", speaker, at(stand.towardsRobot() * 128, -300), during(1, throwFrame - 1));
}

// The animal starts with the picture small in its paws, lifts it overhead and stops at holdFrame.
// "throw1_0" then plays the throw, and on arrival jumps ahead to lastThrowFrame. The picture ends
// there, so the stop one frame later shows empty paws.
Symbol withPicture(const Stand& stand) {
    constexpr int lift = 5;
    constexpr int arrival = Rules::firstThrowFrame + feeding::throwFrames - 1;
    const Pose held = feeding::cardHeldBy(stand.who);
    // Moves are added to the held pose, so the paws are given as an offset from it. The keys bring
    // that offset back to nothing between frames 5 and 9.
    const Pose inPaws = at(cast::anchors(stand.who).hands - held.position()).scaled(0.5);
    // These eyes rest open and close only from the "blink" label, unlike those in withCard, which
    // blink by themselves.
    const Symbol eyes = Symbol()
                            .stopAt(1)
                            .label(2, "blink")
                            .place(cast::eyes(stand.who, Eyes::Open), on(1))
                            .place(cast::eyes(stand.who, Eyes::Closed), during(2, 3));
    Symbol inner = Symbol()
                       .stopAt(1)
                       .stopAt(Rules::holdFrame)
                       .label(Rules::firstThrowFrame, "throw1_0")
                       .gotoAndPlayAt(arrival, Rules::lastThrowFrame)
                       .stopAt(Rules::lastThrowFrame + 1)
                       .place(cast::figure(stand.who, Act::Hold), during(1, lift + 1), decor)
                       .child(stand.name, cast::figure(stand.who, Act::ArmsUp, {.ownEyes = eyes}),
                              during(lift + 2, Rules::holdFrame), decor);
    addActing(inner, stand, Rules::firstThrowFrame);
    return inner.child("item0", itemCards(), held, during(1, Rules::lastThrowFrame), decor,
                       keys({{lift, inPaws}, {lift + 4, {}, Ease::Out}}),
                       feeding::thrown(Rules::firstThrowFrame, stand.toMouth(held), mouthful));
}

// The throw follows directly on cardHoldFrame, and the last frame is the first one of the cheer,
// so the animal stays cheering.
Symbol withCard(const Stand& stand) {
    constexpr int throwFrame = Rules::cardHoldFrame + 1;
    constexpr int last = throwFrame + feeding::throwFrames + 1;
    const Pose held = feeding::tileHeldBy(stand.who);
    // The cat and the dog start the blink at different frames so that they do not blink together.
    const Art eyes = Symbol().place(blinking(cast::eyes(stand.who, Eyes::Open), cast::eyes(stand.who, Eyes::Closed)),
                                    startingAt(stand.who == Who::Cat ? 1 : 17));
    Symbol inner = Symbol().stopAt(last).place(cast::figure(stand.who, Act::ArmsUp, {.ownEyes = eyes}),
                                               during(1, Rules::cardHoldFrame), decor);
    addActing(inner, stand, throwFrame);
    return inner.child("item0", feeding::wordTile(), held, during(1, throwFrame + feeding::throwFrames - 2), decor,
                       feeding::thrown(throwFrame, stand.toMouth(held), mouthful));
}

// Both children carry the same name, and their frames do not overlap, so a lookup by name finds
// the picture clip before wordFrame and the card clip on it.
Symbol animal(const Stand& stand) {
    return Symbol()
        .stopAt(1)
        .child(stand.name, withPicture(stand), during(1, Rules::wordFrame - 1))
        .child(stand.name, withCard(stand), on(Rules::wordFrame));
}

Symbol scene() {
    Symbol scene = Symbol::of<Rules>()
                       .place("literacy/workshop#room", decor)
                       .place(spinning("literacy/workshop#cog", 120), at(296, 112).scaled(0.8), decor)
                       .place(spinning("literacy/workshop#cog", -84), at(504, 116).scaled(0.6), decor)
                       .child("robot", robot(), at(robotFeet));
    // The animals stand 278 to either side of the robot, and come after it so that what they throw
    // passes in front.
    for (const Stand& stand : {Stand{"cat", Who::Cat, {122, 486}}, Stand{"dog", Who::Dog, {678, 486}}})
        scene.child(stand.name, animal(stand), at(stand.feet));
    return scene;
}

// The portrait keeps the robot's own measurements from the feet. With the feet at 142 and a scale
// of 0.56, the face lands at about 4, near the middle.
Symbol icon() {
    const Symbol portrait = Symbol()
                                .place(part("body"))
                                .place(part("aerial"), at(facePlace).moved(0, -76))
                                .place(part("face"), at(facePlace))
                                .place(part("eyes-open"), at(facePlace))
                                .place(part("voice-loud"), at(mouthPlace));
    return Symbol()
        .place("literacy/workshop#room", at(-160, -130).scaled(0.4))
        .place(portrait, at(0, 142).scaled(0.56));
}

const ActivityEntry entry{"AlliterationRobot", scene, icon};

} // namespace
} // namespace art
