// Wake the dog: he has overslept in his basket, and a girl with a megaphone shows what to do about it.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/SoundMeter.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_WakeDog.h"

namespace art {
namespace {

using Rules = com::games::ICT_WakeDog;

// The next two are counted from this: he is in the air from 36 to 45 and cheers from 48, and
// moving the shock moves them as well.
constexpr int shock = 36;
constexpr int landing = shock + 9;
constexpr int cheer = landing + 3;

const char* const nightcap = "computing/bedroom#nightcap";

Art sleeper() {
    return cast::dog(Act::Sleep, {.hat = nightcap, .shadow = false});
}

// The sleeper wears the nightcap as his hat until frame 35. From the shock on, a loose cap starts
// at the same head anchor, so it seems to fly off him.
Symbol dog() {
    const Point head = cast::anchors(Who::Dog).top;
    // Layers from back to front: the basket's back, the dog, the blanket, the basket's front. The
    // hop begins a frame before the surprised dog appears, so he is already rising when first
    // seen. The cap's flight subtracts `head.y`, so it ends at y 10 however tall the dog is, after
    // one full turn and 15 degrees more.
    return Symbol()
        .label(shock, "sudden shock")
        .place("computing/bedroom#basket-back")
        .place(sleeper(), at(0, -8), during(1, shock - 1))
        .place(cast::dog(Act::Surprised, {.shadow = false}), at(0, -8), hop(shock - 1, landing, 24), squash(landing),
               during(shock, cheer - 1))
        .place(cast::dog(Act::Cheer, {.shadow = false}), at(0, -14), during(cheer, Rules::awakeFrame))
        .place("computing/bedroom#blanket", fly(shock, landing, {-150, 34}, 110), turn(shock, landing, -8))
        .place("computing/bedroom#basket-front")
        .place(nightcap, at(head), fly(shock, cheer, {110, 10 - head.y}, 230), turn(shock, cheer, 375), from(shock))
        .place(effects::hearts(), at(head).moved(0, -10), from(cheer + 2))
        .sound(shock, "Boing")
        .sound(cheer, "Bark");
}

Symbol shouter() {
    const Point mouth = cast::anchors(Who::Townsman).mouth;
    // The waves start on frames 2, 5 and 8, each farther out and larger, at scales 0.7, 1 and 1.3.
    // They vanish together after 14, which leaves a pause up to 18 before the next shout.
    const Symbol shout = Symbol().lastFrame(18).repeat(3, [](Symbol& self, int i) {
        self.place("computing/bedroom#sound-wave", at(82 + 15 * i, -8).scaled(0.7 + 0.3 * i), during(2 + 3 * i, 14));
    });
    return Symbol()
        .place(cast::townsman(Act::Hold,
                              {.colour = colour::green,
                               .shirt = cast::Shirt::Spots,
                               .skin = cast::skins::brown,
                               .hair = cast::Hair::Bunches,
                               .hairColour = cast::hairs::black},
                              {.mouth = Mouth::Wide}))
        .place("computing/bedroom#megaphone", at(mouth).moved(14, 4))
        .place(shout, at(mouth).moved(14, 4));
}

Symbol scene() {
    // The meter gets one frame more than `loudest`, which makes room for silence as well as for
    // the levels from 1 up.
    return Symbol::of<Rules>()
        .place("computing/bedroom#room")
        .child("dog", dog(), at(478, 505).scaled(1.45))
        .place(shouter(), at(105, 480).scaled(1.4))
        .child("soundBar", soundMeter(Rules::loudest + 1), at(722, 446));
}

// Reuses the sleeper and the blanket without the basket, so changes to either show here too.
Symbol icon() {
    return Symbol()
        .place(box(iconArea, 0xCFC4F0))
        .place(Symbol().place(sleeper()).place("computing/bedroom#blanket"), at(-4, 106).scaled(0.72));
}

const ActivityEntry entry{"WakeDog", scene, icon};

} // namespace
} // namespace art
