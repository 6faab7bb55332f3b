/*
 * Builds a playing figure out of a rig, an act and the caller's changes. The public functions
 * choose a rig and hand it to `perform`, which works out a posture for each frame and then places
 * the shadow, the bones and the hat, back to front. Poses and pictures are settled while the
 * symbol is built, so a bone's move only looks up a table by frame. Idle, Hold and ArmsUp, unless
 * played once, get an extra frame, from which `stagger` sends each clip into its loop.
 */
#include "art/cast/Cast.h"

#include "art/cast/Rig.h"
#include "platform/stage/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::cast {
namespace {

/// An act played by one figure: its posture on each frame of the symbol.
struct Performance {
    const Rig& rig;
    const View& view;
    std::vector<Posture> postures;
};

/// The move that takes each frame's pose from that frame's posture.
Move following(const Performance& show, const std::function<Pose(const Posture&)>& poseIn) {
    // The poses sit behind a shared pointer because the move outlives `show`, which only refers to
    // the rig and the view. Frames count from 1, so frame 1 reads entry 0, and `at` throws past
    // the last posture.
    auto poses = std::make_shared<std::vector<Pose>>();
    std::ranges::transform(show.postures, std::back_inserter(*poses), poseIn);
    return [poses](int frame) { return poses->at(static_cast<size_t>(frame - 1)); };
}

Move following(const Performance& show, const Bone& bone) {
    return following(show, [&](const Posture& posture) { return poseOf(show.rig, show.view, bone, posture); });
}

/// Places a bone once for each run of frames in which it keeps one picture.
void placeBone(Symbol& symbol, const Performance& show, const Bone& bone) {
    const auto pictureOn = [&](int frame) {
        return pictureOf(show.rig, bone, show.postures.at(static_cast<size_t>(frame - 1)));
    };
    const Move move = following(show, bone);
    const int frames = static_cast<int>(show.postures.size());
    // Pictures A, A, B over three frames give the spans 1 to 2 and 3 to 3: the inner loop
    // stretches `last`, and `first = ++last` starts the next run just after it. One move serves
    // all the runs, as it is indexed by the symbol's frame.
    for (int first = 1, last = 1; first <= frames; first = ++last) {
        const std::string picture = pictureOn(first);
        while (last < frames && pictureOn(last + 1) == picture) ++last;
        if (!picture.empty()) symbol.place(PictureName{picture, bone.colour}, during(first, last), move);
    }
}

/// A bone for something that rides on top of the head.
Bone crown(const Rig& rig) {
    // Anchors are given at the figure's final size, but bones before scaling and, on the head,
    // from the neck. The little monster's top of -121.2 becomes -202 when divided by .6, and -82
    // from its neck at -120.
    return {.at = rig.anchors.top * (1 / rig.scale) - rig.front.neck, .onHead = true};
}

/// How far round the loop, from 0 to 1, is number `i` of three things that follow one another.
double lap(int frame, int length, int i) {
    return std::fmod(static_cast<double>(frame - 1) / length + i / 3.0, 1);
}

// Each snore fades to nothing at both ends of its lap, so that its jump back to the start goes
// unseen. The square root tempers the size: for a worm 84 high it is .65, where plain proportion
// would give .42.
void addSnores(Symbol& symbol, const Anchors& anchors, int length) {
    const double size = std::sqrt(anchors.height / 200);
    symbol.repeat(3, [&](Symbol&, int i) {
        symbol.place("things/effects#snore", Move([=](int frame) {
                         const double t = lap(frame, length, i);
                         return at(anchors.top + Point{58 + 40 * t, 40 - 70 * t} * size)
                             .scaled((.5 + .7 * t) * size)
                             .turned(15 - 25 * t)
                             .faded(std::min({1., t * 6, (1 - t) * 4}));
                     }));
    });
}

void addStars(Symbol& symbol, const Anchors& anchors, int length) {
    const double size = std::sqrt(anchors.height / 200);
    symbol.repeat(3, [&](Symbol&, int i) {
        symbol.place("things/effects#star", Move([=](int frame) {
                         const double angle = 2 * std::numbers::pi * lap(frame, length, i);
                         const Point orbit{52 * std::cos(angle), 11 * std::sin(angle) - 14};
                         return at(anchors.top + orbit * size).scaled((.5 + .12 * std::sin(angle)) * size);
                     }));
    });
}

/// Sends each new clip to a different place in its loop. Frame 1 is only the way in; the last frame stands for it.
/// The count starts afresh on each stage, so that a seeded run repeats exactly however many runs came before it.
void stagger(Symbol& symbol, const Rig& rig, int length) {
    auto first = static_cast<unsigned>(rig.anchors.height);
    for (const Bone& bone : rig.front.bones) first += bone.colour.value_or(0) % 97;
    struct Count {
        std::weak_ptr<const platform::Node> stage;
        unsigned next = 0;
    };
    auto count = std::make_shared<Count>();
    symbol.loop(2, length + 1).script(1, [count, first, length](Clip& clip) {
        // `lock` gives null once the old stage is gone, so a new stage that happens to have the
        // same address still resets the count.
        if (count->stage.lock().get() != &platform::stage()) *count = {platform::stage().weak_from_this(), first};
        // 17 shares no factor with 48 or 36, the lengths staggered here, so successive clips visit
        // each frame of the loop before one repeats. For 48 the targets run from 2 to 49.
        count->next += 17;
        clip.gotoAndPlay(2 + static_cast<int>(count->next % static_cast<unsigned>(length)));
    });
}

std::vector<Posture> posturesOf(const Routine& routine, const Acting& acting, int frames) {
    std::vector<Posture> postures;
    for (int i = 0; i < frames; ++i) {
        // The second modulo brings a negative phase into range: -3 in a loop of 8 gives step 5,
        // hence frame 6. On the extra frame of a staggered act the step comes round to that of
        // frame 1.
        const int step = ((i + acting.phase) % routine.length + routine.length) % routine.length;
        Posture& posture = postures.emplace_back(routine.at(step + 1));
        posture.eyes = acting.eyes.value_or(posture.eyes);
        posture.mouth = acting.mouth.value_or(posture.mouth);
    }
    return postures;
}

Art perform(const Rig& rig, Act act, const Acting& acting) {
    const Routine& steps = routine(act, rig.build);
    const bool staggered = (act == Act::Idle || act == Act::Hold || act == Act::ArmsUp) && !acting.once;
    const int frames = steps.length + (staggered ? 1 : 0);
    const Performance show{rig, steps.sideView ? rig.side : rig.front, posturesOf(steps, acting, frames)};

    Symbol symbol;
    symbol.lastFrame(frames);
    if (acting.shadow && act != Act::Fly)
        symbol.place("cast/shadow", following(show, [&](const Posture& p) { return shadowOf(rig, show.view, p); }));
    for (const Bone& bone : show.view.bones) {
        if (bone.joint == Joint::Eyes && acting.ownEyes)
            symbol.child("eyes", *acting.ownEyes, following(show, bone));
        else if (bone.joint == Joint::Mouth && acting.ownMouth)
            symbol.child("mouth", *acting.ownMouth, following(show, bone));
        else
            placeBone(symbol, show, bone);
    }
    if (acting.hat) symbol.place(*acting.hat, following(show, crown(rig)));
    if (act == Act::Sleep) addSnores(symbol, rig.anchors, steps.length);
    if (act == Act::Dizzy) addStars(symbol, rig.anchors, steps.length);
    if (staggered) stagger(symbol, rig, steps.length);
    if (acting.once) symbol.stopAt(frames);
    return symbol;
}

Rig rigOf(Who who) {
    switch (who) {
    case Who::Dog: return dogRig();
    case Who::Cat: return catRig();
    case Who::Monster: return monsterRig({});
    case Who::MrsMonster: return monsterRig({.kin = Kin::Mrs});
    case Who::LittleMonster: return monsterRig({.kin = Kin::Little});
    case Who::Townsman: return townRig({});
    case Who::Bird: return birdRig(colour::blue);
    case Who::Worm: break;
    }
    return wormRig(wormPink);
}

// The front view has to hold a bone for `joint`, as the result of the search is used at once.
// `face` supplies both the eyes and the mouth.
Art feature(Who who, Joint joint, const Posture& posture) {
    const Rig rig = rigOf(who);
    return pictureOf(rig, *std::ranges::find(rig.front.bones, joint, &Bone::joint), posture);
}

} // namespace

Art dog(Act act, const Acting& acting) {
    return perform(dogRig(), act, acting);
}

Art cat(Act act, const Acting& acting) {
    return perform(catRig(), act, acting);
}

Art monster(Act act, const MonsterLook& look, const Acting& acting) {
    return perform(monsterRig(look), act, acting);
}

Art townsman(Act act, const TownLook& look, const Acting& acting) {
    return perform(townRig(look), act, acting);
}

Art bird(Act act, Colour colour, const Acting& acting) {
    return perform(birdRig(colour), act, acting);
}

Art worm(Act act, Colour colour, const Acting& acting) {
    return perform(wormRig(colour), act, acting);
}

Art figure(Who who, Act act, const Acting& acting) {
    return perform(rigOf(who), act, acting);
}

Anchors anchors(Who who) {
    return rigOf(who).anchors;
}

// Any build would do, since a build's own routine keeps the length of the act that it replaces.
int length(Act act) {
    return routine(act, Build::Upright).length;
}

Art hat(Hat hat, Colour colour) {
    // The hats are drawn about a townsman's neck, and for his smaller head.
    if (hat == Hat::None) return Symbol{};
    // The top of a townsman's head is 66 above his neck. Enlarged 1.4 times that is 92.4, and
    // moving down by 90 leaves it 2.4 above the origin, which `crown` sets on top of the wearer's
    // head.
    return Symbol().place(picture("cast/townsfolk#" + hatPart(hat), colour), at(0, 90).scaled(1.4));
}

Art eyes(Who who, Eyes eyes) {
    return feature(who, Joint::Eyes, {.eyes = eyes});
}

Art mouth(Who who, Mouth mouth) {
    return feature(who, Joint::Mouth, {.mouth = mouth});
}

} // namespace art::cast
