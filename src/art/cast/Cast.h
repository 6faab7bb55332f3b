// The characters, alive and ready to place. Each stands on its origin and loops one act (Acts.h lists them):
//
//     scene.place(cast::dog(), at(150, 520))
//         .place(cast::monster(Act::Eat, {.kin = Kin::Mrs}), at(400, 480))
//         .place(cast::townsman(Act::Walk, cast::townLook(3), {.mouth = Mouth::Open}), at(700, 500).flipped());
//
// To change act, place one over some frames and another over the next. Heights: the dog and the cat 210, the monster
// 220 and the little one 135, townsfolk 130, the bird 90, the worm 85.
#pragma once

#include "art/Vocabulary.h"
#include "art/cast/Acts.h"
#include "art/cast/Looks.h"

#include <optional>

namespace art::cast {

/// Changes to the way an act is played.
struct Acting {
    /// An expression kept throughout, in place of the act's own.
    std::optional<Eyes> eyes;
    std::optional<Mouth> mouth;
    /// Art that rides on the face in place of the figure's own, as its child "eyes" or "mouth", with its origin on the
    /// anchor. An empty `Symbol{}` leaves the place blank.
    std::optional<Art> ownEyes;
    std::optional<Art> ownMouth;
    /// Art that rides on top of the head, standing on its origin.
    std::optional<Art> hat;
    bool shadow = true;
    /// Stops on the act's last frame.
    bool once = false;
    /// Starts this many frames into the loop, to put a crowd out of step. Idle, Hold and ArmsUp see to that themselves.
    int phase = 0;
};

Art dog(Act act = Act::Idle, const Acting& acting = {});
Art cat(Act act = Act::Idle, const Acting& acting = {});
Art monster(Act act = Act::Idle, const MonsterLook& look = {}, const Acting& acting = {});
Art townsman(Act act = Act::Idle, const TownLook& look = {}, const Acting& acting = {});
/// The bird always faces right.
Art bird(Act act = Act::Idle, Colour colour = colour::blue, const Acting& acting = {});
Art worm(Act act = Act::Idle, Colour colour = wormPink, const Acting& acting = {});
/// Any of them in their usual look, for a scene that treats two characters alike.
Art figure(Who who, Act act = Act::Idle, const Acting& acting = {});

Anchors anchors(Who who);
/// The number of frames in one loop of an act.
int length(Act act);

/// One of the townsfolk's hats, sized for the `Acting::hat` of the dog, the cat or the monster.
Art hat(Hat hat, Colour colour);

/// One expression as a picture, from which to make an `ownEyes` or an `ownMouth`. A pet's mouth includes its nose.
Art eyes(Who who, Eyes eyes);
Art mouth(Who who, Mouth mouth);

} // namespace art::cast

namespace art {
using cast::Act, cast::Eyes, cast::Kin, cast::Mouth, cast::Who;
}
