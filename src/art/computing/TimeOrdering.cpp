// Time ordering: the dog's painting studio in the attic, with a row of easels and the pictures on the dust sheet.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_TimeOrdering.h"

#include <algorithm>

namespace art {
namespace {

using Rules = com::games::ICT_TimeOrdering;

/// Each is a file of pictures 120 square, "step1" onwards.
constexpr std::array<std::string_view, Rules::sequences> sequenceNames{
    "chick",      "apple",     "candle",  "ice-cream", "balloon",    "juice",     "banana", "present",
    "sunflower",  "frog",      "bath",                                                               //
    "year",       "butterfly", "snowman", "pizza",     "painting",   "stairs",    "rocket", "toast", //
    "growing-up", "house",     "rings",   "cake",      "sandcastle", "apple-tree"};

/// A word picture that completes one step of a sequence.
struct Extra {
    // Has to be spelled as in `sequenceNames`; a name that matches none is simply never drawn.
    std::string_view sequence;
    // Counts from 1, like the picture names.
    int step;
    const char* word;
    Pose pose;
};

// On the stairs the cat moves about 28 right and 20 up from one step to the next, so the four
// poses must stay in line with the drawn treads.
constexpr std::array extras{
    Extra{"chick", 3, "chick", at(4, 2).scaled(0.72)},   Extra{"balloon", 3, "pop", at(0, 0).scaled(0.85)},
    Extra{"present", 3, "duck", at(16, 20).scaled(0.6)}, Extra{"frog", 3, "frog", at(0, -2).scaled(0.74)},
    Extra{"stairs", 1, "cat", at(-43, 27).scaled(0.36)}, Extra{"stairs", 2, "cat", at(-15, 7).scaled(0.36)},
    Extra{"stairs", 3, "cat", at(13, -13).scaled(0.36)}, Extra{"stairs", 4, "cat", at(40, -33).scaled(0.36)},
};

// Spacing and scale for one level's row of easels and its row of cards. The more crowded the row,
// the smaller both become.
struct Layout {
    double easelSpacing, easelCentre, easelScale, cardSpacing, cardScale;
};

// Indexed by the level counted from 0, whereas the scene's frames count levels from 1.
constexpr std::array<Layout, 3> layouts{
    {{200, 480, 1.16, 190, 1.22}, {156, 474, 1.06, 176, 1.16}, {129, 470, 0.92, 152, 1.06}}};
constexpr double easelFloor = 338;
// From the middle of the canvas down to the easel's feet, before scaling.
constexpr double canvasHeight = 148;
constexpr double cardRow = 432;

// The dog's frames before this are his wait.
constexpr int firstRightFrame = 97;
/// The middle of the floor, where he has room to celebrate, as he measures it.
constexpr Point dustSheet{420, 250};

Art part(const std::string& name) {
    return "computing/studio#" + name;
}

// Starts from the numbered picture and lays any matching extras over it. For example, "stairs"
// step 2 gets the cat at (-15, 7), while a step without an extra stays as it is.
Symbol step(std::string_view sequence, int number) {
    Symbol picture;
    picture.place("computing/sequences/" + std::string(sequence) + numbered("#step", number));
    for (const Extra& extra : extras)
        if (extra.sequence == sequence && extra.step == number)
            picture.place(std::string("things/words/") + extra.word, extra.pose);
    return picture;
}

/// One frame a sequence, each with its own `picture`.
Symbol everySequence(const Art& backing) {
    // Sequence `i` is on frame `i + 1`. The child is called "picture" on each of those frames, so
    // code can reach it by one name whichever sequence is showing.
    return Symbol().stopAt(1).place(backing).repeat(Rules::sequences, [](Symbol& self, int i) {
        // Finds the level whose range holds this sequence. `firstSequence` must be ascending,
        // counted from 1, and begin with 1, or the result would be -1. If the levels began at 1,
        // 12 and 20, sequence 12 would give upper_bound index 2, less 1, so level 1: the first
        // sequence of a level belongs to that level and not to the one before.
        const auto level = std::ranges::upper_bound(Rules::firstSequence, i + 1) - Rules::firstSequence.begin() - 1;
        std::vector<Art> steps;
        // The level sets how many steps are built, so moving a name to a later level in
        // `sequenceNames` may call for more pictures of it.
        for (int n = 1; n <= Rules::picturesAt(static_cast<int>(level)); ++n)
            steps.push_back(step(sequenceNames[i], n));
        self.child("picture", choices(steps), on(i + 1));
    });
}

/// Its origin is the middle of its canvas.
Symbol easel() {
    const Symbol sign =
        Symbol().place(part("sign")).child("pos_text", text("1st", {.size = 46, .bold = true}), at(0, 16));
    return Symbol().place(part("easel")).child("sign", sign, at(0, 106));
}

// `acting` is a copy, so setting the beret leaves the caller's value alone; it also replaces any
// hat the caller chose.
Art painter(Act act, cast::Acting acting = {}) {
    acting.hat = part("beret");
    return cast::dog(act, acting);
}

/// Blobs of paint flung from the dog's brush, one after another, which stay where they land.
void flingPaint(Symbol& dog, int first, int last) {
    dog.repeat(3, [&](Symbol&, int i) {
        // The frame within the throw's cycle at which the paint leaves the brush. `throwFrame`
        // counts from 1, hence the -1.
        const int thrown = first + i * cast::length(Act::Throw) + cast::throwFrame - 1;
        // Five frames in the air, cut short if the story ends first, so that a late blob still
        // lands within it.
        const int landed = std::min(thrown + 5, last);
        // The splats land at x 250, 440 and 630, with their heights varied a little by `jitter`.
        const Point start{70, -130}, end{250 + 190.0 * i, 110 + 30 * jitter(i)};
        const Colour paint = colour::bright[i];
        // The blob goes on the frame before the splat appears, so the two never show together.
        // `fly` takes a displacement from where the blob is placed, hence `end - start`.
        dog.place(picture("computing/studio#blob", paint), at(start), during(thrown, landed - 1),
                  fly(thrown, landed, end - start, 90))
            .place(picture("computing/studio#splat", paint), at(end), during(landed, last), popIn(landed, 3))
            .sound(landed, "Splat");
    });
}

// The four stories, this one and the three below, share one signature so that `dog` can keep them
// in an array. Each must fill its frames from `first` to `last`, both included. Here he slides for
// 18 frames, and the hearts begin 2 frames before he arrives.
void dance(Symbol& dog, int first, int last) {
    dog.place(painter(Act::Dance), during(first, last), slide(first, first + 18, dustSheet, Ease::Out))
        .place(effects::hearts(), at(dustSheet).moved(90, -150), during(first + 16, last))
        .sound(first + 8, "PainterDances");
}

void paint(Symbol& dog, int first, int last) {
    dog.place(painter(Act::Throw), during(first, last));
    flingPaint(dog, first, last);
}

/// Runs along the row to see the pictures, and jumps for joy under them.
void admire(Symbol& dog, int first, int last) {
    // He runs up to and including this frame; the cheer takes over on the next, at the spot where
    // the slide ended.
    const int arrived = first + 14;
    dog.place(painter(Act::Run), during(first, arrived), slide(first, arrived, dustSheet, Ease::Linear))
        .place(painter(Act::Cheer), at(dustSheet), during(arrived + 1, last))
        .place(effects::confetti(), at(dustSheet).moved(0, -150), during(arrived + 1, last))
        .sound(first + 1, "Footsteps")
        .sound(arrived + 1, "Bark");
}

/// Leaps until he is giddy.
void leap(Symbol& dog, int first, int last) {
    // Three whole cheers, then dizziness. The slide covers all three, so he reaches the dust sheet
    // just as they end. The story has to be longer than that, or the giddy part has no frames.
    const int giddy = first + 3 * cast::length(Act::Cheer);
    dog.place(painter(Act::Cheer), during(first, giddy - 1), slide(first, giddy - 1, dustSheet, Ease::Linear))
        .place(painter(Act::Dizzy), at(dustSheet), during(giddy, last))
        .place(effects::sparkles(130), at(dustSheet).moved(0, -150), during(giddy, last))
        .repeat(3, [=](Symbol& self, int i) { self.sound(first + 2 + i * cast::length(Act::Cheer), "Boing"); })
        .sound(giddy, "Giggle");
}

Symbol dog() {
    // In the order of `Rules::dogEndFrames`: story `i` ends on entry `i`, so reordering one means
    // reordering the other.
    constexpr std::array stories{dance, paint, admire, leap};
    // The eyelids start hidden under the name "blink", so that they can be shown without
    // disturbing the idle act.
    const Symbol eyes = Symbol().place(cast::eyes(Who::Dog, Eyes::Open)).child("blink", part("eyelids"), hidden);
    Symbol dog;
    dog.stopAt(1).place(painter(Act::Idle, {.ownEyes = eyes}), during(1, firstRightFrame - 1));
    int first = firstRightFrame;
    for (int i = 0; i < std::ssize(stories); ++i) {
        // A story begins on the frame after the last one's end, so the end frames must ascend. If
        // the first ended at 140, the second would start at 141. The stop on `last` keeps one
        // story from running on into the next.
        const int last = Rules::dogEndFrames[i];
        stories[i](dog.label(first, numbered("right", i)).stopAt(last), first, last);
        first = last + 1;
    }
    return dog;
}

void placeEasels(Symbol& scene, int level, const Art& canvas) {
    const Layout& layout = layouts[level];
    const int count = Rules::picturesAt(level);
    scene.repeat(count, [&](Symbol&, int i) {
        // The easel's origin is the middle of its canvas, so it is raised by the scaled canvas
        // height to stand on the floor. At level 0 that is 338 - 148 * 1.16, about 166; at level 2
        // it is about 202.
        const Pose pose =
            at(spread(i, count, layout.easelSpacing, layout.easelCentre), easelFloor - canvasHeight * layout.easelScale)
                .scaled(layout.easelScale);
        // The canvas has the easel's own pose and comes after it, so it covers the easel exactly
        // once it is shown. It starts hidden.
        scene.child(numbered("easel_", i), easel(), pose, on(level + 1), decor)
            .child(numbered("canvas_", i), canvas, pose, on(level + 1), decor, hidden);
    });
}

void placeCards(Symbol& scene, int level, const Art& card) {
    const Layout& layout = layouts[level];
    const int count = Rules::picturesAt(level);
    scene.repeat(count, [&](Symbol&, int i) {
        // Level `level` is on scene frame `level + 1`, as for the easels, so the two rows change
        // together.
        scene.child(numbered("option_", i), card,
                    at(spread(i, count, layout.cardSpacing), cardRow).scaled(layout.cardScale), on(level + 1));
    });
}

Symbol scene() {
    // Both come from the same builder, so a given frame number shows the same sequence on a canvas
    // and on a card; the canvas just has an empty backing.
    const Art canvas = everySequence(Symbol());
    const Art card = everySequence(part("card"));
    // The dog goes between the two rows, so he passes in front of the easels and behind the cards.
    return Symbol::of<Rules>()
        .stopAt(1)
        .place(part("attic"), decor)
        .repeat(layouts.size(), [&](Symbol& self, int level) { placeEasels(self, level, canvas); })
        .child("dog", dog(), at(80, 338).scaled(0.76), decor)
        .repeat(layouts.size(), [&](Symbol& self, int level) { placeCards(self, level, card); });
}

Symbol icon() {
    return Symbol()
        .place(part("attic"), at(-200, -130).scaled(0.5))
        .place(Symbol().place(part("card")).place(step("chick", 1)), at(-42, -38).scaled(0.46).turned(-10))
        .place(Symbol().place(part("card")).place(step("chick", 2)), at(38, -34).scaled(0.46).turned(9))
        .place(Symbol().place(part("card")).place(step("chick", 3)), at(-2, 32).scaled(0.58));
}

const ActivityEntry entry{"TimeOrdering", scene, icon};

} // namespace
} // namespace art
