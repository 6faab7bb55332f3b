// Cat splat: moonlit rooftops, and a cat who pops out of the chimneys.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_CatSplat.h"

namespace art {
namespace {

using Rules = com::games::ICT_CatSplat;

/// The middle of each chimney's rim.
constexpr std::array<Point, 5> chimneys{{{140, 292}, {400, 280}, {660, 292}, {270, 500}, {530, 500}}};

// A hole's frames after the rise.
constexpr int moveDown = Rules::upFrame + 1;
// The cat needs four frames to sink after moveDown, and the hole comes to rest here with the cat
// out of sight.
constexpr int gone = moveDown + 4;
constexpr int answerRight = gone + 1;
// Both delays count from answerRight. The poses below need celebrateAfter to be at least 3, for
// the dizzy cat, and winDelay to be at least 2 more than that, for the confetti; otherwise their
// frame ranges would be empty.
constexpr int celebrate = answerRight + Rules::celebrateAfter;
constexpr int celebrated = answerRight + Rules::winDelay;
// The frames for a wrong answer begin only after the celebration has ended, so the two outcomes
// share none.
constexpr int wrong = celebrated + 1;
constexpr int end = wrong + Rules::loseDelay;

// Shared by all the cat's poses, so that it stays in place when one act replaces another.
constexpr Pose catPose = at(0, 4).scaled(0.9);
constexpr Point boardCentre{0, -46};

Art part(const std::string& name) {
    return "computing/rooftops#" + name;
}

// The cat and its board both follow this path and so move as one. They are 290 down at gone, and
// the key on the next frame, answerRight, puts them straight back at full height to receive the
// answer.
Move popUpAndDown() {
    constexpr Pose sunk = at(0, 290);
    return keys({{1, sunk},
                 {2, at(0, 135)},
                 {Rules::upFrame, {}, Ease::Out},
                 {moveDown, at(0, -10)},
                 {gone, sunk, Ease::In},
                 {answerRight, {}}});
}

/// A ball of paint comes from the child's side and bursts on the cat's head, two frames after `first`.
void throwPaint(Symbol& hole, int first, int last, Colour paint) {
    // The ball shows for two frames and then gives way to the splat. From (40, 30) it moves by
    // (-40, -170) to (0, -140), close to the splat at (0, -128).
    const int hit = first + 2;
    hole.place(picture("computing/rooftops#paint-ball", paint), at(40, 30).scaled(2), during(first, hit - 1),
               slide(first, hit, {-40, -170}, Ease::Linear), grow(first, hit, 0.4))
        .place(picture("computing/rooftops#splat", paint), at(0, -128), during(hit, last), popIn(hit, 2),
               popOut(hit + 3))
        .place(effects::splash(paint, 130), at(0, -130), during(hit, last))
        .sound(hit, "Splat");
}

Symbol hole() {
    const Art paintCap = picture("computing/rooftops#paint-cap", colour::yellow);
    Symbol hole;
    // The flue goes in before the cat and the chimney after it, so the cat moves between them. The
    // mask ends 100 below the rim: a head at about -130, sunk by 290, is at 160 and out of view.
    // The second hit area is there only on upFrame, where the hole waits.
    hole.label(moveDown, "moveDown")
        .label(answerRight, "answerRight")
        .label(celebrate, "celebrate")
        .label(wrong, "wrong")
        .place(hitArea({-260, -330, 520, 430}), asMask)
        .place(part("flue"))
        .place(hitArea({-90, -195, 180, 195}), on(Rules::upFrame))
        .place(cast::cat(Act::Hold, {.shadow = false}), catPose, during(2, answerRight + 1), popUpAndDown())
        .place(cast::cat(Act::Dizzy, {.hat = paintCap, .shadow = false}), catPose,
               during(answerRight + 2, celebrate - 1), squash(answerRight + 2))
        .place(cast::cat(Act::Cheer, {.hat = paintCap, .shadow = false}), catPose, during(celebrate, celebrated))
        .place(cast::cat(Act::Hold, {.eyes = Eyes::Sad, .mouth = Mouth::Sad, .shadow = false}), catPose, from(wrong),
               wiggle(wrong, end, 7))
        .child("board", choices({part("board-tick"), part("board-cross")}), at(boardCentre), popUpAndDown(),
               between(answerRight, celebrated, slide(celebrate - 3, celebrate, {0, 200}, Ease::In)),
               between(wrong, end, grow(wrong, wrong + 3, 1.15, Ease::Overshoot)), wiggle(wrong, end, 14))
        .place(part("chimney"))
        .place(effects::puff(0.8), at(0, -14), during(moveDown + 2, gone - 1))
        .place(effects::sparkles(130), at(0, -130), during(celebrate, celebrated))
        .place(effects::confetti(170), at(0, -110), during(celebrate + 2, celebrated));
    // Starting at answerRight makes the paint hit on answerRight + 2, the frame on which the dizzy
    // cat in its paint cap takes over. Move one and the other must move with it.
    throwPaint(hole, answerRight, celebrate, colour::yellow);
    // Four stretches end in a stop: the rise, the sinking, the right answer and the wrong one.
    // There is no stop at celebrate, so a right answer plays through it to celebrated.
    return hole.sound(2, "CatPopsUp")
        .sound(moveDown, "CatDucks")
        .sound(celebrate, "CatCelebrates")
        .sound(wrong, "CatGrumbles")
        .stopAt(Rules::upFrame)
        .stopAt(gone)
        .stopAt(celebrated)
        .stopAt(end);
}

Symbol scene() {
    constexpr std::array<Point, 6> stars{{{40, 130}, {262, 96}, {300, 190}, {520, 200}, {-170, 110}, {960, 150}}};
    // The hole is built once, when the lambda is made, and that one Art is placed at all five
    // chimneys. Inside the capture, hole() still means the function.
    const auto addHole = [hole = Art(hole())](Symbol& self, int i) {
        self.child(numbered("hole", i), hole, at(chimneys[i]));
    };
    return Symbol::of<Rules>()
        .place(part("night"), decor)
        .repeat(std::ssize(stars),
                [&](Symbol& self, int i) {
                    // The starts are 1, 8, 15 and so on, so that the stars do not twinkle
                    // together.
                    self.place(looping(24, part("twinkle"), breathe(24, 0.35)), at(stars[i]), startingAt(1 + 7 * i),
                               decor);
                })
        .place(cast::bird(Act::Sleep, colour::pink, {.shadow = false}), at(742, 452).scaled(0.58).flipped(), decor)
        .place(cast::bird(Act::Idle, colour::orange, {.shadow = false}), at(62, 452).scaled(0.58), decor)
        .repeat(std::ssize(chimneys), addHole);
}

Symbol icon() {
    // The same layers in the same order as in hole(), but with a still cat and without mask or
    // timeline.
    const Symbol popped = Symbol()
                              .place(part("flue"))
                              .place(cast::cat(Act::Still, {.shadow = false}), catPose)
                              .place(part("board-tick"), at(boardCentre))
                              .place(part("chimney"));
    return Symbol()
        .place(part("night"), at(-170, -85).scaled(0.4))
        .place(picture("computing/rooftops#splat", colour::yellow), at(0, -18).scaled(0.8))
        .place(popped, at(0, 52).scaled(0.64));
}

const ActivityEntry entry{"CatSplat", scene, icon};

} // namespace
} // namespace art
