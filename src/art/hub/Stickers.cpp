/*
 * Turns a sticker's number into its picture, its backing and the clip that plays when it comes
 * away. The number divided by ten gives the page: page 0 is drawn from the cast through `friends`,
 * and the others come from `thingPages`. `drawing` hides that difference and returns the plain
 * art, which `backing` stamps into a border and `dieCut` lays on top of that border. `sticker`
 * shows the plain drawing on frame 1 and the die-cut one from frame 2, where a friend acts on the
 * spot and a thing gets a move, a burst and a sound.
 */
#include "art/hub/Stickers.h"

#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/hub/Progress.h"

#include <cmath>
#include <numbers>

namespace art::hub {
namespace {

// The last frame of a sticker's clip. Moves made by `shaped`, and the spin, are timed by it, while
// the hop and the drives have their own frames and must finish before it.
constexpr int trickEnd = 21;
// Friends are scaled to twice this in height, and `pivotFor` takes it as the distance from a
// sticker's centre to its top or bottom edge.
constexpr double halfSize = 64;

enum class Trick { Hop, Rock, Swing, Spin, Twirl, Wobble, Swell, DriveLeft, DriveRight, Loop, Float };
enum class Burst { Stars, Hearts, Drops, Dust, Confetti, Notes };

// `word` names the picture, after the page's prefix, unless `own` is set.
struct Thing {
    const char* word;
    Trick trick;
    Burst burst;
    const char* sound;
    /// A part of "hub/menu/stickers" that stands in for the word's picture, whose silhouette says too little or whose
    /// arrow points at what the word names, which a sticker need not.
    const char* own = nullptr;
};

struct Page {
    StickerTheme theme;
    /// In rows of three, four and three.
    std::array<Thing, stickersPerPage> things;
    /// What comes before a thing's word in the name of its picture.
    const char* pictures = "things/words/";
};

using enum Trick;
using enum Burst;

// The cast has the first page. Saved stickers are known by their places here, so the order must not change.
constexpr std::array<Page, 9> thingPages{{
    {{"On the farm", "farm"},
     {{{"hen", Rock, Hearts, "Cluck"},
       {"chick", Hop, Hearts, "Tweet"},
       {"cart", DriveRight, Dust, "Bump"},
       {"sheep", Hop, Stars, "Baa"},
       {"goat", Rock, Stars, "Baa"},
       {"bull", DriveLeft, Dust, "Moo"},
       {"ram", DriveLeft, Dust, "Baa"},
       {"pig", Wobble, Hearts, "Oink"},
       {"pup", Hop, Hearts, "Bark"},
       {"duck", Float, Drops, "Quack"}}}},
    {{"In the woods", "wood"},
     {{{"bat", Loop, Stars, "Squeak"},
       {"bee", Loop, Stars, "Buzz"},
       {"moth", Float, Stars, "Sparkle"},
       {"fly", Loop, Dust, "Buzz"},
       {"fox", Rock, Hearts, "Bark"},
       {"bug", Spin, Hearts, "Giggle"},
       {"rat", DriveLeft, Dust, "Squeak"},
       {"frog", Hop, Drops, "Boing"},
       {"snail", Wobble, Hearts, "SlideUp"},
       {"toad", Swell, Drops, "Gulp"}}}},
    {{"At the seaside", "seaside"},
     {{{"boat", Float, Drops, "splash"},
       {"sun", Spin, Stars, "Sparkle"},
       {"ship", Float, Drops, "Toot"},
       {"ark", Rock, Drops, "splash"},
       {"fish", Loop, Drops, "Bubbles"},
       {"shark", DriveLeft, Drops, "Munch"},
       {"rod", Swing, Drops, "splash"},
       {"shell", Swell, Stars, "Sparkle"},
       {"ball", Hop, Dust, "Boing", "bouncing-ball"},
       {"net", Rock, Drops, "Whoosh"}}}},
    {{"Off we go!", "travel"},
     {{{"plane", Loop, Dust, "Whoosh"},
       {"brolly", Float, Drops, "SlideUp"},
       {"jet", Loop, Stars, "Whoosh"},
       {"car", DriveRight, Dust, "Toot"},
       {"bus", DriveRight, Dust, "Ding", "bus"},
       {"van", DriveLeft, Dust, "Toot"},
       {"jeep", Hop, Dust, "Bump"},
       {"train", DriveLeft, Dust, "Toot"},
       {"trolly", DriveRight, Stars, "Squeak"},
       {"run", DriveRight, Dust, "Footsteps"}}}},
    {{"Tea party", "tea"},
     {{{"lolly", Spin, Confetti, "Sparkle"},
       {"cook", Hop, Hearts, "TaDa"},
       {"pear", Swing, Stars, "Munch"},
       {"jelly", Wobble, Stars, "Boing"},
       {"bun", Swell, Confetti, "Munch"},
       {"pie", Hop, Hearts, "Splat"},
       {"jam", Twirl, Hearts, "PopSound"},
       {"cup", Rock, Drops, "Gulp"},
       {"jug", Rock, Drops, "splash"},
       {"pea", Wobble, Stars, "PopSound"}}}},
    {{"Playtime", "toys"},
     {{{"top", Twirl, Stars, "SlideUp"},
       {"dolly", Hop, Hearts, "Giggle"},
       {"horn", Swell, Notes, "Toot"},
       {"bell", Swing, Notes, "Ding"},
       {"cub", Rock, Hearts, "Miaow"},
       {"chess", Hop, Stars, "TaDa"},
       {"wool", Spin, Stars, "Whoosh"},
       {"hoop", Twirl, Confetti, "Giggle"},
       {"moat", Swell, Confetti, "TaDa", "castle"},
       {"sing", Wobble, Notes, "Sparkle"}}}},
    {{"Dressing up", "dressing"},
     {{{"hat", Spin, Stars, "TaDa"},
       {"king", Hop, Confetti, "TaDa"},
       {"cap", Twirl, Stars, "Whoosh"},
       {"tie", Swing, Stars, "SlideDown"},
       {"coat", Twirl, Hearts, "Whoosh"},
       {"ring", Swell, Stars, "Sparkle"},
       {"bag", Swing, Hearts, "Giggle"},
       {"shoe", Hop, Dust, "Footsteps"},
       {"sock", Wobble, Stars, "Squeak"},
       {"welly", Hop, Drops, "splash"}}}},
    {{"Up in space", "space"},
     {{{"rocket", Loop, Stars, "Whoosh"},
       {"planet", Twirl, Stars, "Sparkle"},
       {"comet", DriveLeft, Stars, "SlideDown"},
       {"satellite", Spin, Notes, "Ding"},
       {"saucer", Float, Stars, "SlideUp"},
       {"globe", Swell, Hearts, "Giggle"},
       {"astronaut", Loop, Stars, "TaDa"},
       {"alien", Wobble, Hearts, "Boing"},
       {"rover", DriveRight, Dust, "Toot"},
       {"telescope", Rock, Stars, "Sparkle"}}},
     "hub/menu/space#"},
    {{"Time for bed", "bedtime"},
     {{{"torch", Rock, Stars, "Sparkle"},
       {"moon", Float, Stars, "Snore"},
       {"clock", Rock, Notes, "Ding"},
       {"tap", Wobble, Drops, "splash"},
       {"soap", Loop, Drops, "Bubbles"},
       {"mug", Swell, Hearts, "Gulp"},
       {"book", Twirl, Stars, "Sparkle", "open-book"},
       {"bath", Rock, Drops, "Bubbles"},
       {"bed", Hop, Stars, "Boing"},
       {"cot", Float, Hearts, "Giggle"}}}},
}};

// `pageOf` and `stickerTheme` count the cast's page as page 0, hence the one added here: nine
// pages of things and one of friends make a hundred stickers. Adding a page without raising the
// count stops the build.
static_assert((thingPages.size() + 1) * stickersPerPage == com::hub::stickerCount);

// `act` is what the friend does from frame 2; at rest it is drawn in `Act::Still`. `look` is read
// for townsfolk alone.
struct Friend {
    Who who;
    Act act;
    const char* sound;
    /// Which of the townsfolk.
    int look = 0;
};

constexpr std::array<Friend, stickersPerPage> friends{{
    {Who::Dog, Act::Cheer, "Bark"},
    {Who::Bird, Act::Fly, "Tweet"},
    {Who::Cat, Act::Dance, "Miaow"},
    {Who::Townsman, Act::Wave, "Giggle", 7},
    {Who::Monster, Act::Eat, "Munch"},
    {Who::MrsMonster, Act::Dance, "TaDa"},
    {Who::Townsman, Act::Cheer, "CheerSound", 1},
    {Who::Worm, Act::Dance, "Squeak"},
    {Who::LittleMonster, Act::Hop, "Boing"},
    {Who::Townsman, Act::Dance, "Applause", 11},
}};

/// The white border is the art's own silhouette, stamped all the way round it.
Symbol backing(const Art& art) {
    // One stamp every 30 degrees. At a distance of 5.5 neighbouring stamps are less than 3 apart,
    // close enough for the outline to look continuous.
    constexpr int stamps = 12;
    constexpr double border = 5.5;
    // The first copy is the shadow, a little right and 8.5 down, so it has to go in before the
    // white stamps that cover most of it.
    return Symbol().place(art, at(2, border + 3), tinted(0xC9BFD6, 1)).repeat(stamps, [&](Symbol& cut, int i) {
        const double angle = 2 * std::numbers::pi * i / stamps;
        cut.place(art, at(border * std::cos(angle), border * std::sin(angle)), tinted(colour::white, 1));
    });
}

Symbol dieCut(const Art& art) {
    return backing(art).place(art);
}

// The cast's own figure serves for the default case; the others need a look, or a colour and kin,
// that `Who` alone does not carry. No ground shadow is drawn, or the border would be stamped round
// that too.
Art friendFigure(const Friend& pal, Act act) {
    const cast::Acting acting{.shadow = false};
    switch (pal.who) {
    case Who::Townsman: return cast::townsman(act, cast::townLook(pal.look), acting);
    case Who::MrsMonster: return cast::monster(act, {colour::pink, Kin::Mrs}, acting);
    case Who::LittleMonster: return cast::monster(act, {colour::orange, Kin::Little}, acting);
    default: return cast::figure(pal.who, act, acting);
    }
}

Symbol friendPicture(const Friend& pal, Act act) {
    const double headroom = pal.who == Who::Townsman ? 18 : 0;
    // The feet stand at y 64 and the figure with its headroom reaches up to -64. A townsman 110
    // high would have 128 to fit into 128 and so be drawn at scale 1.
    const double scale = 2 * halfSize / (cast::anchors(pal.who).height + headroom);
    return Symbol().place(friendFigure(pal, act), at(0, halfSize).scaled(scale));
}

// Valid from sticker 10 upwards. A friend's number would give index -1, which `at` rejects by
// throwing. Sticker 47 has index 3, "Off we go!", and its place 7 there is the train.
const Page& pageOf(int number) {
    return thingPages.at(number / stickersPerPage - 1);
}

const Thing& thingOf(int number) {
    return pageOf(number).things.at(number % stickersPerPage);
}

// Sticker 38 is the ball, which has its own part and becomes "hub/menu/stickers#bouncing-ball".
// Sticker 80 is the rocket, whose page has another prefix, and becomes "hub/menu/space#rocket".
Art drawing(int number) {
    if (number < stickersPerPage) return friendPicture(friends.at(number), Act::Still);
    const Thing& thing = thingOf(number);
    if (thing.own) return std::string("hub/menu/stickers#") + thing.own;
    return std::string(pageOf(number).pictures) + thing.word;
}

// `direction` is 1 for right and -1 for left, and mirrors the shifts and tilts. The sticker first
// backs away by 16, then rushes to 56, drifts on to 62 and is home by frame 19.
Move drive(double direction) {
    return keys({{1, Pose{}},
                 {4, at(-16 * direction, 0).turned(-7 * direction)},
                 {9, at(56 * direction, 0).stretched(1.1, 0.95), Ease::In},
                 {11, at(62 * direction, 0).turned(6 * direction), Ease::Out},
                 {19, Pose{}}});
}

/// A move made of its progress, which must come back to where it began.
Move shaped(Ease ease, Pose (*pose)(double angle, double strength)) {
    return between(2, trickEnd - 1, [=](int frame) {
        // Progress is measured from frame 1 to 21 but the move covers 2 to 20, so the start and
        // end of the cycle fall just outside it. The angle makes one full circle while the
        // strength fades from 1 to 0. `pose` is a plain function pointer, so the lambdas passed in
        // cannot capture anything.
        const double t = progress(frame, 1, trickEnd, ease);
        return pose(2 * std::numbers::pi * t, 1 - t);
    });
}

Move moveFor(Trick trick) {
    switch (trick) {
    case Hop: return hop(2, 20, 36, 3);
    // Rock and Swing share one motion, three dying sways of up to 26 degrees. What sets them apart
    // is `pivotFor`, which holds one by the bottom and the other by the top.
    case Rock:
    case Swing: return shaped(Ease::Linear, [](double a, double s) { return Pose{}.turned(26 * s * std::sin(3 * a)); });
    case Spin: return turn(1, trickEnd, 720, Ease::InOut);
    // The width follows a cosine through zero to -1 and back, twice. Negative width shows the
    // sticker mirrored, so it seems to turn about an upright axis.
    case Twirl: return shaped(Ease::InOut, [](double a, double) { return Pose{}.stretched(std::cos(2 * a), 1); });
    case Wobble:
        return shaped(Ease::Linear, [](double a, double s) {
            return Pose{}.stretched(1 + 0.3 * s * std::sin(4 * a), 1 - 0.3 * s * std::sin(4 * a));
        });
    case Swell:
        // Starts at scale 1, reaches 1.3 and returns, twice over.
        return shaped(Ease::Linear, [](double a, double) { return Pose{}.scaled(1.15 - 0.15 * std::cos(2 * a)); });
    case DriveLeft: return drive(-1);
    case DriveRight: return drive(1);
    case Loop:
        // An ellipse 80 wide and 52 high that rises from the resting place. `1 - s` recovers the
        // progress, so the sticker makes one whole turn on the way round.
        return shaped(Ease::InOut, [](double a, double s) {
            return at(-40 * std::sin(a), 26 * (std::cos(a) - 1)).turned(360 * (1 - s));
        });
    case Float:
        return shaped(Ease::Linear, [](double a, double) {
            // The sideways sway has half the frequency of the rise and fall, which traces a figure
            // of eight.
            return at(22 * std::sin(a), -14 * std::sin(2 * a)).turned(12 * std::sin(2 * a));
        });
    }
    return {};
}

/// How far below its centre a sticker is held while it plays its trick.
double pivotFor(Trick trick) {
    if (trick == Swing) return -halfSize;
    return trick == Hop || trick == Rock || trick == Wobble ? halfSize : 0;
}

Symbol notes() {
    return Symbol().stopAt(16).repeat(3, [](Symbol& all, int i) {
        // The notes start on frames 1, 4 and 7. The last one finishes its slide on frame 15, just
        // before the clip stops on 16.
        const int first = 1 + 3 * i;
        all.place(picture("things/effects#note", colour::bright[i]), at(spread(i, 3, 44, 0), 0), popIn(first),
                  slide(first, first + 8, {10, -50}, Ease::Out), popOut(first + 6));
    });
}

Symbol burstFor(Burst burst) {
    switch (burst) {
    case Stars: return effects::sparkles(100);
    case Hearts: return Symbol().place(effects::hearts(), at(0, -30));
    case Drops: return Symbol().place(effects::splash(colour::blue, 90), at(0, 20));
    case Dust: return Symbol().place(effects::puff(0.8), at(0, 54));
    case Confetti: return effects::confetti(110);
    case Notes: return Symbol().place(notes(), at(0, -40));
    }
    return {};
}

} // namespace

// Page 0 has no entry in `thingPages`, so the rest are looked up one lower. A page past the last
// makes `at` throw.
StickerTheme stickerTheme(int page) {
    return page == 0 ? StickerTheme{"My friends", "friends"} : thingPages.at(page - 1).theme;
}

Art stickerPicture(int number) {
    return dieCut(drawing(number));
}

Art stickerBacking(int number) {
    return backing(drawing(number));
}

Symbol sticker(int number) {
    Symbol clip = Symbol().stopAt(1).lastFrame(trickEnd).place(hitArea(140, 140)).place(drawing(number), on(1), decor);
    if (number < stickersPerPage) {
        const Friend& pal = friends.at(number);
        // The border is cut from the acting figure, not the still one, so it follows the movement.
        return clip.place(dieCut(friendPicture(pal, pal.act)), from(2), decor).sound(2, pal.sound);
    }
    const Thing& thing = thingOf(number);
    const double pivot = pivotFor(thing.trick);
    return clip
        .place(Symbol().place(stickerPicture(number), at(0, -pivot)), at(0, pivot), moveFor(thing.trick), from(2),
               decor)
        .place(burstFor(thing.burst), from(2), decor)
        .sound(2, thing.sound);
}

} // namespace art::hub
