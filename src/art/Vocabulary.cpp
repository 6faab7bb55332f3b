/*
 * Gives short names to the pieces from which pictures are put together. Some functions wrap a
 * picture, box or text as Art, and others return Options that set fields of a Placement. The rest
 * build whole Symbols, either by looping a move or by placing one picture after another.
 */
#include "art/Vocabulary.h"

namespace art {

Art picture(std::string name, Colour colour) {
    return PictureName{std::move(name), colour};
}

Art box(const Rect& rect, Colour colour, double radius) {
    return Box{rect, colour, radius};
}

Art hitArea(const Rect& rect) {
    return Box{rect};
}

Art hitArea(double width, double height) {
    return hitArea(Rect::around({}, width, height));
}

Art text(std::string words, const TextStyle& style) {
    return {std::move(words), style};
}

Option during(int first, int last) {
    return Option([=](Placement& placement) {
        placement.first = first;
        placement.last = last;
    });
}

Option from(int first) {
    return during(first, 0);
}

Option on(int frame) {
    return during(frame, frame);
}

const Option decor([](Placement& placement) { placement.takesInput = false; });
const Option hidden([](Placement& placement) { placement.visible = false; });
const Option drawnWhole([](Placement& placement) { placement.drawnWhole = true; });
const Option tumbling([](Placement& placement) { placement.tumbles = true; });
const Option asMask([](Placement& placement) { placement.isMask = true; });

Option alikeEvery(double degrees) {
    return Option([=](Placement& placement) { placement.alikeEvery = degrees; });
}

// Sets both the frame and the stop, whereas `startingAt` leaves `stopped` as it was.
Option stoppedAt(int frame) {
    return Option([=](Placement& placement) {
        placement.startFrame = frame;
        placement.stopped = true;
    });
}

Option startingAt(int frame) {
    return Option([=](Placement& placement) { placement.startFrame = frame; });
}

Option tinted(Colour colour, double strength) {
    return Option([=](Placement& placement) { placement.colourTransform = ColourTransform::tint(colour, strength); });
}

// The loop is exactly one period long, so its end meets its start without a jump.
Symbol bobbing(const Art& art, double height, int period) {
    return looping(period, art, bob(height, period));
}

Symbol swaying(const Art& art, double degrees, int period) {
    return looping(period, art, sway(degrees, period));
}

Symbol breathing(const Art& art, int period) {
    return looping(period, art, breathe(period));
}

// The length has to be positive, while the signed period still goes to `spin` to set the
// direction.
Symbol spinning(const Art& art, int period) {
    return looping(period < 0 ? -period : period, art, spin(period));
}

// Goes `distance` to each side of the origin, so the whole path is twice that wide.
Symbol drifting(const Art& art, double distance, int period) {
    return looping(period, art, Move([=](int frame) { return at(distance * wave(frame, period), 0); }));
}

Symbol choices(const std::vector<Art>& pictures) {
    return flipbook(pictures).stopAt(1);
}

// Each picture's frames begin right after those of the one before: with a hold of 3, the first has
// 1 to 3 and the second 4 to 6.
Symbol flipbook(const std::vector<Art>& pictures, int hold) {
    return Symbol().repeat(static_cast<int>(pictures.size()),
                           [&](Symbol& book, int i) { book.place(pictures[i], during(i * hold + 1, (i + 1) * hold)); });
}

// Scrambles the two numbers into a value from -1 to just under 1. The same pair gives the same
// value each time, so a picture built again looks the same. Adding 1 to the index keeps index 0
// with salt 0 from staying 0 through every multiplication. The arithmetic is unsigned because it
// relies on wrapping round.
double jitter(int index, int salt) {
    auto bits = static_cast<std::uint32_t>(index + 1) * 0x9E3779B1U + static_cast<std::uint32_t>(salt) * 0x7FEB352DU;
    bits = (bits ^ bits >> 15) * 0x85EBCA6BU;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35U;
    return (bits ^ bits >> 16) / 2147483648.0 - 1;
}

} // namespace art
