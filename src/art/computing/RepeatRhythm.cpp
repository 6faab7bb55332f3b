// Repeat rhythm: the cat and the dog practise in a garage, beside a tower of odds and ends.
#include "art/Catalogue.h"
#include "art/computing/Percussionist.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_RepeatRhythm.h"

namespace art {
namespace {

using Rules = com::games::ICT_RepeatRhythm;
using percussionist::Stroke;

// A tower's kind is the index here, so the names must be as many as Rules::towerKinds.
constexpr std::array<const char*, Rules::towerKinds> pieceNames{"tin", "block", "parcel", "pot", "tyre"};
constexpr double pieceHeight = 58;
/// Where each piece comes to rest, from the lowest.
constexpr std::array<Pose, 6> heap{at(0, -29),
                                   at(76, -8).turned(90),
                                   at(-78, 6).turned(-180),
                                   at(30, -82).turned(16),
                                   at(-52, -62).turned(-200),
                                   at(-8, 26).turned(352)};
// The fall begins on the frame after the wobble ends. The top piece lands last, nine frames into
// the fall, which leaves eleven more for the dust and sparkles before the clip stops.
constexpr int fall = Rules::wobbleEnd + 1;
constexpr int settled = fall + 20;

Art part(const char* name) {
    return std::string("computing/garage#") + name;
}

Symbol playing(Who pet, Stroke stroke) {
    return Symbol()
        .place(percussionist::body(pet, stroke))
        .place(percussionist::arm(pet, stroke, part("stick"), 116), decor);
}

Symbol drummer(Who pet) {
    // The frame numbers come from the rules, which send the clip to a stroke. Only the celebration
    // runs over several frames, and the second stop keeps it from running on past its end.
    return Symbol()
        .stopAt(Rules::Resting)
        .place(hitArea({-80, -215, 160, 220}))
        .place(playing(pet, Stroke::Resting), on(Rules::Resting), decor)
        .place(playing(pet, Stroke::Raised), on(Rules::Ready), decor)
        .place(playing(pet, Stroke::Down), on(Rules::Striking), decor)
        .place(cast::figure(pet, Act::Cheer), during(Rules::Celebrating, Rules::Celebrated), decor)
        .stopAt(Rules::Celebrated);
}

Symbol drum() {
    // The flattened drum stays from the cat's frame to the dog's, so the cat's must come first.
    // The two blows differ only in their sound and in the side that the boom is on.
    constexpr Pose struck = at(0, 0).stretched(1.06, 0.92);
    const Symbol skin = Symbol()
                            .stopAt(Rules::Still)
                            .place(part("drum"), on(Rules::Still))
                            .place(part("drum"), struck, during(Rules::StruckByCat, Rules::StruckByDog))
                            .place(part("boom"), at(-14, -122), on(Rules::StruckByCat))
                            .place(part("boom"), at(14, -122).flipped(), on(Rules::StruckByDog))
                            .sound(Rules::StruckByCat, "CatDrumBeat")
                            .sound(Rules::StruckByDog, "DogDrumBeat");
    return Symbol().place(hitArea({-108, -170, 216, 190})).child("drum", skin, decor);
}

/// The higher a piece is, the further it leans.
Move wobble(int height) {
    return between(2, Rules::wobbleEnd, [=](int frame) {
        // One lean for each frame from 2 on, so wobbleEnd can be at most 5 before at() throws.
        constexpr std::array leans{0.5, 1.0, -0.7, 0.3};
        // The height counts once in the lean and again in the shift. At frame 3 the top piece,
        // height 5, leans 5 and so moves 22.5 across and 10 up, turned by 10, while the lowest,
        // height 0, does not stir.
        const double lean = leans.at(frame - 2) * height;
        return at(lean * height * 0.9, -std::abs(lean) * 2).turned(lean * 2);
    });
}

Move tumble(int height, Point start) {
    // The heap is given in the tower's own coordinates, but a move is added to where the piece
    // already stands, so the flight covers only the difference from its start. Higher pieces fly
    // in a higher arc and land a frame later each, from fall + 4 to fall + 9.
    const Pose rest = heap.at(height);
    const int landing = fall + 4 + height;
    const Move flight = fly(fall, landing, rest.position() - start, 8 + 22 * height);
    const Move roll = turn(fall, landing, rest.rotation);
    return [=, bump = squash(landing, 0.15)](int frame) { return flight(frame) + roll(frame) + bump(frame); };
}

Symbol tower(int kind) {
    const std::string piece = std::string("computing/garage#") + pieceNames.at(kind);
    return Symbol()
        .stopAt(1)
        .label(Rules::wobbleEnd, "collapse")
        .stopAt(settled)
        .place("cast/shadow")
        .repeat(static_cast<int>(heap.size()),
                [&](Symbol& self, int i) {
                    // A piece is placed by its middle, so the lowest is at -29 and the sixth at
                    // -319, with a small sideways shift that depends on both piece and kind.
                    const Point slot{6 * jitter(i, kind), -(i + 0.5) * pieceHeight};
                    // Adding the kind shifts the colours along, so that towers next to each other
                    // in kind do not start with the same paint. The remainder wraps round at the
                    // end of the palette.
                    const Colour paint = colour::bright.at((i + kind) % colour::bright.size());
                    self.place(picture(piece, paint), at(slot), wobble(i), tumble(i, slot));
                })
        .place(effects::puff(), at(84, 20), from(fall + 5))
        .place(effects::puff(), at(-90, 20), from(fall + 6))
        .place(effects::sparkles(110), at(0, -110), from(fall + 10))
        .sound(fall + 1, "ToppleSound");
}

Symbol towers() {
    // Every kind has the same child name, each on its own frame, so that the tower on show is
    // found as "tower" whatever its kind.
    return Symbol().stopAt(1).repeat(Rules::towerKinds,
                                     [](Symbol& self, int i) { self.child("tower", tower(i), on(i + 1)); });
}

Symbol scene() {
    return Symbol::of<Rules>()
        .place(part("garage"), decor)
        .place(swaying(part("lamp"), 2, 48), at(310, 0), decor)
        .child("drum", drum(), at(310, 522))
        .child("cat", drummer(Who::Cat), at(122, 452).scaled(1.2))
        .child("dog", drummer(Who::Dog), at(498, 456).scaled(1.2).flipped())
        .child("tower", towers(), at(676, 474), decor);
}

Symbol icon() {
    return Symbol()
        .place(part("garage"), at(-186, -220).scaled(0.6))
        .place(part("drum"), at(0, 58).scaled(0.62))
        .place(part("stick"), at(-54, -60).scaled(0.7).turned(135))
        .place(part("stick"), at(54, -60).scaled(0.7).turned(-135));
}

const ActivityEntry entry{"RepeatRhythm", scene, icon};

} // namespace
} // namespace art
