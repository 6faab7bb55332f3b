// Match the caption: three paintings on easels in the monsters' studio. The right one comes to life and wins a rosette.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/literacy/Captions.h"
#include "art/things/Effects.h"
#include "com/games/literacy/LIT_MatchTheCaption.h"
#include "com/ui/elements/CustomClickable.h"

namespace art {
namespace {

using Rules = com::games::LIT_MatchTheCaption;

// The hardest level must end at the last caption, 88. Adding a caption without widening the range,
// or the reverse, stops the build here.
static_assert(Rules::rangeOf(com::games::HARD).last == captions::count);

constexpr double easelFeet = 502;
constexpr double paintingY = easelFeet - 196;

// A painting's frames.
constexpr int reward = 2;
// The rosette comes on frame 14 and the painting's last frame is 30.
constexpr int prize = reward + 12;
constexpr int end = prize + 16;

double easelX(int index) {
    return spread(index, 3, 260);
}

Art pictureFrame(Colour colour) {
    return picture("literacy/caption-easels#frame", colour);
}

// Frame and caption number are the same, as they are in sign(). Each scene is held on its own
// first frame, so it stays a still painting until something plays it.
Symbol anyScene() {
    Symbol scenes;
    for (int number = 1; number <= captions::count; ++number)
        scenes.child("item", captions::scene(number), on(number), stoppedAt(1));
    return scenes.stopAt(1);
}

// Frame 1 is the painting at rest in a blue frame; from "reward" the frame is yellow. The picture
// and the yellow frame share the same lift, so they dip to 0.96 and swell to 1.08 as one. The
// script plays "item.item", the scene itself: the outer "item" has to stay where it is, since
// playing it would run on through the other captions.
Symbol painting() {
    const Move lift =
        keys({{1, {}}, {reward, at(0, 4).scaled(0.96)}, {reward + 3, at(0, -8).scaled(1.08), Ease::Overshoot}});
    const Point corner{92, 84};
    return Symbol::of<com::tools::CustomMovieClip2>()
        .stopAt(1)
        .label(reward, "reward")
        .lastFrame(end)
        .child("item", anyScene(), lift, decor)
        .place(pictureFrame(colour::blue), on(1), decor)
        .place(pictureFrame(colour::yellow), from(reward), lift, decor)
        .place(effects::sparkles(170), from(reward + 1))
        .place(effects::confetti(), at(0, 40), from(prize - 3))
        .place("literacy/caption-easels#rosette", at(corner), from(prize), popIn(prize), wiggle(prize + 3, end, 12),
               decor)
        .child("hit", Symbol::of<com::ui::elements::CustomClickable>().place(hitArea(248, 208)))
        .script(reward, [](Clip& self) { self.child("item.item").play(); })
        .sound(reward, "CaptionRosette");
}

// One line of text for each caption, on the frame of its number. The "letters" child is given no
// frames, so it is there under every caption.
Symbol sign() {
    Symbol lines;
    for (int number = 1; number <= captions::count; ++number)
        lines.child("tempText", text(std::string(captions::words(number))), at(0, 16), on(number));
    lines.stopAt(1).child("letters", Symbol().child("letterPos_mc", hitArea(2, 2)), at(0, 2));
    return Symbol().place("literacy/caption-easels#banner").child("caption_mc", lines);
}

// Frame 1 has the two at work and "cheer" is frame 2. Their arms go up there, so the palette and
// the brush are placed anew, lying on the floor, and before the monsters so as to be behind them.
// The palette is flattened to look as if it lies down.
Symbol painters() {
    const cast::Acting inBeret{.hat = Art("literacy/caption-easels#beret")};
    const cast::MonsterLook pupil{.colour = colour::orange, .kin = Kin::Little};
    const Pose master = at(270, 586).scaled(0.62);
    const Pose beside = at(530, 586).scaled(0.72);
    // The grip is an offset from the figure's hand anchor, so `who` must be the same creature as
    // the figure. The tool goes on after the figure, in front of it.
    const auto holding = [](Who who, const Art& figure, const Art& tool, Pose grip) {
        return Symbol().place(figure).place(tool, at(cast::anchors(who).hands) + grip);
    };
    const Art palette = "literacy/caption-easels#palette";
    const Art brush = "literacy/caption-easels#brush";
    return Symbol()
        .stopAt(1)
        .label(2, "cheer")
        .place(holding(Who::Monster, cast::monster(Act::Hold, {}, inBeret), palette, at(0, 10).scaled(1.1)), master,
               on(1))
        .place(holding(Who::LittleMonster, cast::monster(Act::Hold, pupil), swaying(brush, 5), at(0, 6).turned(70)),
               beside, on(1))
        .place(palette, at(360, 572).stretched(0.7, 0.45), on(2))
        .place(brush, at(450, 578).scaled(0.72).turned(-84), on(2))
        .place(cast::monster(Act::Cheer, {}, inBeret), master, on(2))
        .place(cast::monster(Act::Dance, pupil), beside, on(2));
}

// The paintings go on in a pass of their own after all the easels, so a painting that swells is
// not covered by the easel beside it. The painters are placed with no offset, so their positions
// are the scene's own.
Symbol scene() {
    return Symbol::of<Rules>()
        .place("literacy/caption-studio", decor)
        .child("caption_mc", sign(), at(400, 122), decor)
        .repeat(3, [](Symbol& self,
                      int i) { self.place("literacy/caption-easels#easel", at(easelX(i), easelFeet), decor); })
        .repeat(
            3, [](Symbol& self, int i) { self.child(numbered("item", i), "standingcopy11", at(easelX(i), paintingY)); })
        .child("painters", painters(), decor);
}

Symbol icon() {
    // The easel's foot is at 84 and a painting hangs 196 above it, so at this scale its middle is
    // at 84 - 196 * 0.52, or about -18. The caption below is written out by hand, and has to be
    // changed along with the first scene.
    const Pose canvas = at(0, -18).scaled(0.52);
    return Symbol()
        .place("literacy/caption-studio", at(-160, -140).scaled(0.4))
        .place("literacy/caption-easels#easel", at(0, 84).scaled(0.52))
        .place(captions::scene(1), canvas, stoppedAt(1))
        .place(pictureFrame(colour::blue), canvas)
        .place(box(Rect::around({0, 55}, 112, 40), colour::ink, 12))
        .place(box(Rect::around({0, 55}, 106, 34), colour::paper, 9))
        .place(text("a cat", {.size = 34, .bold = true}), at(0, 65));
}

// scene() places its three paintings by this name, so the two must match.
const Entry paintingEntry{"standingcopy11", painting};
const ActivityEntry entry{"MatchTheCaption", scene, icon};

} // namespace
} // namespace art
