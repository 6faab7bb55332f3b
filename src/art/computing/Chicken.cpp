/*
 * Builds the hen from a few drawings: walking() sets body() on two swinging legs, while bump() is
 * a separate puff that rests until its label is played.
 */
#include "art/computing/Chicken.h"

#include "art/things/Effects.h"

namespace art::chicken {

Symbol body(bool flapping) {
    // Open for 28 frames and shut for 2, a blink every 30.
    const Symbol eye =
        Symbol().place("computing/chicken#eye", during(1, 28)).place("computing/chicken#eye-shut", during(29, 30));
    const Art wing = "computing/chicken#wing";
    return Symbol()
        .place("computing/chicken#body")
        .place(flapping ? Art("computing/chicken#eye-shut") : Art(eye), at(26, -92))
        .place(flapping ? looping(4, wing, Pose{}.turned(45), sway(35, 4)) : swaying(wing, 4), at(6, -54));
}

Symbol walking() {
    // The legs swing in opposition over one stride, and the body bobs once per step, which is
    // every 4 frames.
    constexpr int stride = 8;
    return Symbol()
        .lastFrame(stride)
        .place("computing/chicken#leg", at(-8, -26), sway(38, stride))
        .place("computing/chicken#leg", at(6, -26), sway(-38, stride))
        .place(body(), bob(3, stride / 2), sway(3, stride));
}

Symbol bump(std::string_view label) {
    return Symbol()
        .stopAt(1)
        .label(2, label)
        .place(effects::puff(1.3), from(2))
        .place(effects::sparkles(70), at(0, -40), from(2))
        .stopAt(12);
}

} // namespace art::chicken
