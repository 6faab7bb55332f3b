/*
 * Builds the splash scene, its title and the two button strips, and `placeSplash` puts them
 * together on one frame of the root. A character is a row of data whose `figure` function draws it
 * in whatever act is asked for. `reacting` turns that row into a clip that idles on frame 1 and
 * plays the reaction from frame 2, and `splash` pops those clips in one after another. `title`
 * makes two versions from the same letters, one that assembles itself and one at rest, and
 * `splash` swaps them on its last frame. Their timings meet in `starLands` and `splashLength`,
 * which both functions read.
 */
#include "art/cast/Cast.h"
#include "art/hub/Screens.h"
#include "art/things/Effects.h"

namespace art::hub {
namespace {

using namespace colour;

constexpr int splashLength = 34;
constexpr int reactionLength = 20;
// Counted in the splash's own frames. The title enters there on frame 2, so the same moment is
// frame 18 inside the title, which is why `title` works with one less than this.
constexpr int starLands = 19;

struct TitleLetter {
    const char* picture;
    double x;
    Colour colour = green;
};

// Left to right, by distance from the title's origin. `title` hangs the star over the third entry,
// so a letter put in before that one would move the star too.
constexpr TitleLetter titleLetters[] = {{"hub/title#g", -258}, {"hub/title#l", -160},      {"hub/title#i", -103},
                                        {"hub/title#m", -8},   {"hub/title#m", 128, blue}, {"hub/title#e", 252},
                                        {"hub/title#t", 340}};

using Figure = std::function<Art(Act, const cast::Acting&)>;

// `who` decides the eyes and the height of the hit area, while `figure` does the drawing, so the
// two must describe the same sort of creature.
struct Character {
    Who who;
    Figure figure;
    Pose pose;
    Act reaction;
    const char* sound;
};

// This and the other figure makers capture by value, because the `Figure` is kept in a `Character`
// and outlives the call that made it.
Figure usual(Who who) {
    return [=](Act act, const cast::Acting& acting) { return cast::figure(who, act, acting); };
}

Figure monster(Colour colour, Kin kin) {
    return [=](Act act, const cast::Acting& acting) { return cast::monster(act, {colour, kin}, acting); };
}

Figure townsman(int look) {
    return [=](Act act, const cast::Acting& acting) { return cast::townsman(act, cast::townLook(look), acting); };
}

// The acting is taken by value so that the shadow can be switched off without touching the
// caller's copy. A bird asked to idle flies instead; its reactions pass through unchanged.
Figure bird(Colour colour) {
    return [=](Act act, cast::Acting acting) {
        acting.shadow = false;
        return cast::bird(act == Act::Idle ? Act::Fly : act, colour, acting);
    };
}

Figure worm(Colour colour) {
    return [=](Act act, const cast::Acting& acting) { return cast::worm(act, colour, acting); };
}

/// Back to front.
std::vector<Character> characters() {
    return {
        {Who::Bird, bird(blue), at(62, 316).scaled(0.8), Act::Cheer, "Tweet"},
        {Who::Bird, bird(red), at(742, 312).scaled(0.75).flipped(), Act::Dizzy, "Tweet"},
        {Who::Townsman, townsman(7), at(150, 400).scaled(0.8), Act::Wave, "Giggle"},
        {Who::Townsman, townsman(10), at(660, 404).scaled(0.8), Act::Dance, "Toot"},
        {Who::MrsMonster, monster(pink, Kin::Mrs), at(288, 436).scaled(0.72), Act::Dance, "Giggle"},
        {Who::Monster, monster(green, Kin::Mr), at(514, 436).scaled(0.7), Act::Surprised, "SlideUp"},
        {Who::Townsman, townsman(1), at(62, 470).scaled(0.9), Act::Cheer, "Squeak"},
        {Who::Townsman, townsman(4), at(744, 450).scaled(0.85), Act::Hop, "Boing"},
        {Who::Monster, usual(Who::Monster), at(400, 486).scaled(0.92), Act::Cheer, "CarTiltRoar"},
        {Who::Dog, usual(Who::Dog), at(196, 526).scaled(0.72), Act::Cheer, "Bark"},
        {Who::Cat, usual(Who::Cat), at(596, 526).scaled(0.72), Act::Wave, "Miaow"},
        {Who::LittleMonster, monster(orange, Kin::Little), at(306, 566).scaled(0.8), Act::Hop, "Boing"},
        {Who::Townsman, townsman(11), at(494, 570).scaled(0.9), Act::Cheer, "Giggle"},
        {Who::Worm, worm(cast::wormPink), at(398, 584).scaled(0.8), Act::Dance, "Squeak"},
        {Who::Worm, worm(yellow), at(592, 592).scaled(0.66).flipped(), Act::Surprised, "SlideUp"},
    };
}

/// At rest on frame 1; from frame 2 they blink and look from side to side.
Symbol glancingEyes(Who who, Eyes expression) {
    // The glance holds for three frames at either side, 6 to 9 and 11 to 14, and is back at the
    // middle on frame 16, so the loop joins up without a jump.
    const Art open = cast::eyes(who, expression);
    return Symbol()
        .stopAt(1)
        .place(open, on(1))
        .place(cast::eyes(who, Eyes::Closed), during(2, 3))
        .place(open, from(4), keys({{4, {}}, {6, at(-5, 0)}, {9, at(-5, 0)}, {11, at(5, 0)}, {14, at(5, 0)}, {16, {}}}))
        .lastFrame(16);
}

Symbol reacting(const Character& character) {
    const Eyes delight = character.reaction == Act::Surprised ? Eyes::Wide
                         : character.reaction == Act::Dizzy   ? Eyes::Dizzy
                                                              : Eyes::Happy;
    // The figure stands on its origin, so the hit area and the sparkles are both measured upwards
    // from the feet. For a height of 100 the area would run from y -100 to 0, with sparkles of
    // size 100 centred at -70.
    const double height = cast::anchors(character.who).height;
    return Symbol()
        .stopAt(1)
        .place(hitArea({-44, -height, 88, height}))
        .place(effects::sparkles(50 + height / 2), at(0, -height * 0.7), during(2, 11))
        .place(character.figure(Act::Idle, {.ownEyes = glancingEyes(character.who, Eyes::Open)}), on(1))
        .place(character.figure(character.reaction, {.ownEyes = glancingEyes(character.who, delight)}),
               during(2, reactionLength))

        .sound(2, character.sound, 0.5);
}

Symbol splash() {
    Symbol scene;
    scene.lastFrame(splashLength)
        .place("hub/meadow")
        .place(drifting("things/scenery#cloud", 24), at(-40, 160).scaled(0.8))
        .place(drifting("things/scenery#cloud-long", 30, 300), at(960, 170))
        .place(swaying("things/scenery#sun", 6, 48), at(-200, 130).scaled(0.8))
        .place(title(true), at(378, 222).scaled(0.92), during(2, splashLength - 1), decor)
        .place(title(), at(378, 222).scaled(0.92), on(splashLength), decor)
        .sound(starLands, "TaDa", 0.6);
    int number = 0;
    // Numbers start at 1, so the first row becomes m1 and pops in from frame 14, and the fifteenth
    // becomes m15 and pops in from frame 28. Reordering the rows changes the names and the timing
    // as well as the depth.
    for (const Character& character : characters()) {
        ++number;
        scene.child(numbered("m", number), reacting(character), character.pose, popIn(13 + number));
    }
    return scene;
}

Symbol leftControls() {
    return controlStrip()
        .child("settingsButton", settingsButton(), leftSlot(0))
        .child("aboutButton", aboutButton(), leftSlot(1))
        .child("likeButton", roundButton(pink, "hub/links#like"), at(leftSlot(0).x, -554).scaled(0.95));
}

// The strip is placed at the bottom right corner of the design area, so negative x runs towards
// the middle of the screen and negative y runs up from the bottom edge.
Symbol rightControls() {
    return controlStrip()
        .child("playButton", playButton(), at(-76, -80).scaled(1.7))
        .child("closeButton", roundButton(red, "controls/controls#cross"), at(rightSlot(0).x, -554).scaled(0.95));
}

Symbol twinkle(Colour colour) {
    return looping(30, picture("hub/title#spark", colour), popIn(1), popOut(8, 4));
}

} // namespace

Symbol title(bool entrance) {
    Symbol word;
    // Standing in for the entrance moves, this lets one chain of calls build both versions of the
    // title.
    const Move still = [](int) { return Pose{}; };
    int first = 1;
    // A letter falls for four frames and the next sets off after two, so they overlap. The first
    // runs from frame 1 to 5 and the seventh from 13 to 17, just before the star lands on 18.
    for (const TitleLetter& letter : titleLetters) {
        word.place(picture(letter.picture, letter.colour), at(letter.x, 0),
                   entrance ? arrive(first, first + 4, {0, -280}, Ease::In) : still,
                   entrance ? squash(first + 4, 0.2) : still);
        first += 2;
    }
    word.place(swaying("hub/title#star", 10, 24), at(titleLetters[2].x, -142),
               entrance ? arrive(starLands - 7, starLands - 1, {420, -180}, Ease::In) : still);
    if (entrance)
        return word.place(effects::sparkles(130), at(titleLetters[2].x, -142), from(starLands - 1))
            .stopAt(splashLength);
    // The resting title twinkles instead. Different starting frames in the same 30-frame loop keep
    // the three from flashing together.
    return word.place(twinkle(white), at(-50, -160), startingAt(14))
        .place(twinkle(yellow), at(210, -128), startingAt(22))
        .place(twinkle(white), at(-330, -140), startingAt(29));
}

void placeSplash(Symbol& root) {
    // What lies under the splash is the launch image.
    root.place("hub/meadow", on(splashFrame))
        .child("appTitle", title(), at(378, 330).scaled(0.92), on(splashFrame))
        .child("splash", splash(), on(splashFrame))
        .child("splashControls1", leftControls(), at(0, designArea.height), on(splashFrame))
        .child("splashControls2", rightControls(), at(designArea.width, designArea.height), on(splashFrame));
}

} // namespace art::hub
