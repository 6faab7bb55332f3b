/*
 * Puts a worm together from one of two body pictures and a head whose eyes and mouth follow its
 * mood, and supplies the ring and the drops for the water round it.
 */
#include "art/numeracy/Paddlers.h"

#include "art/cast/Cast.h"
#include "art/things/Effects.h"

namespace art::paddlers {
namespace {

Symbol head(Mood mood) {
    const Eyes eyes = mood == Mood::Calm ? Eyes::Open : mood == Mood::Startled ? Eyes::Wide : Eyes::Happy;
    const Mouth mouth = mood == Mood::Calm ? Mouth::Smile : mood == Mood::Startled ? Mouth::Oh : Mouth::Wide;
    return Symbol()
        .place(picture("cast/worm#head", cast::wormPink))
        .place(cast::eyes(Who::Worm, eyes), at(0, -22))
        .place(cast::mouth(Who::Worm, mouth), at(0, -9));
}

} // namespace

Symbol worm(int pose, Mood mood) {
    // Where the head sits on each body, and its tilt. A pose other than 0 or 1 makes at() throw.
    constexpr std::array necks{at(12, -29).turned(6), at(10, -29).turned(-16)};
    return Symbol().place(numbered("numeracy/paddlers#body-", pose)).place(head(mood), necks.at(pose).scaled(0.8));
}

Art ripple() {
    return "numeracy/paddlers#ripple";
}

Symbol splash() {
    return Symbol().place(effects::splash(colour::white, 110), Pose{}.scaled(0.45));
}

} // namespace art::paddlers
