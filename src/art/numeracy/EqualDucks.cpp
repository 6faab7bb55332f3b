// Equal ducks: two ponds in an autumn park, with the park keeper on the path between them.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/controls/BasicButton.h"
#include "com/games/numeracy/NUM_EqualDucks.h"

namespace art {
namespace {

using Rules = com::games::NUM_EqualDucks;

// Both middles lie 204 from x 400, where keeper() puts the equals sign.
constexpr std::array<double, 2> pondX{196, 604};
constexpr double pondY = 346;
/// About a pond's middle. The lowest is high enough for its duck to be parked out of sight.
constexpr std::array<Point, Rules::DUCK_COUNT> homes{{{-50, -118},
                                                      {50, -118},
                                                      {-104, -59},
                                                      {0, -57},
                                                      {104, -59},
                                                      {-116, 2},
                                                      {-6, 4},
                                                      {112, 2},
                                                      {-104, 63},
                                                      {4, 65},
                                                      {106, 63},
                                                      {-52, 124},
                                                      {52, 124}}};

Art part(const std::string& name) {
    return "numeracy/duck-ponds#" + name;
}

/// It faces left, with its origin on the waterline.
Symbol duck() {
    // The frames fall into three stretches: afloat from frame 1, a flight that repeats up to
    // landing - 1, and the touchdown from landing to settled. Because the loop closes before
    // landing, the touchdown needs a jump from outside this symbol.
    constexpr int flight = Rules::flightFrame;
    constexpr int landing = Rules::landingFrame;
    constexpr int settled = landing + 7;
    // The wing's height goes from full through 0.45 to -0.8, and the negative value turns it over
    // for the downstroke. On touchdown the ripple grows by 1.3 and then by 1 / 1.3, which brings
    // it back to its first size before settled hands over to frame 1.
    return Symbol()
        .stopAt(1)
        .place(part("ripple"), during(1, Rules::quackFrame))
        .place(part("swimming"), on(1))
        .place(part("swimming"), at(0, 1.5).turned(-3), on(2))
        .place(part("swimming-quack"), on(Rules::quackFrame))
        .place(part("flying"), during(flight, landing - 1))
        .place(
            part("wing"), at(6, -24), during(flight, landing - 1),
            keys({{flight, Pose{}}, {flight + 1, Pose{}.stretched(1, 0.45)}, {flight + 2, Pose{}.stretched(1, -0.8)}}))
        .loop(flight, landing - 1)
        .place(part("ripple"), from(landing), grow(landing, landing + 3, 1.3), grow(landing + 3, settled, 1 / 1.3))
        .place(effects::splash(colour::paper, 130), Pose{}.scaled(0.55), from(landing))
        .place(part("landing"), during(landing, landing + 1), turn(landing, landing + 1, -8))
        .place(part("swimming"), from(landing + 2), squash(landing + 2, 0.2))
        .gotoAndStopAt(settled, 1);
}

/// When he plays, he jumps for joy and an equals sign joins the ponds.
Symbol keeper() {
    constexpr cast::TownLook look{.colour = colour::red,
                                  .shirt = cast::Shirt::Stripes,
                                  .face = cast::Face::Beard,
                                  .hat = cast::Hat::Bobble,
                                  .hatColour = colour::green};
    // scene() adds this symbol without a position, so the places in here are stage coordinates.
    // That lets one clip cover the path and both ponds, and moving it to frame 2 starts the whole
    // celebration.
    Symbol keeper;
    keeper.stopAt(1)
        .place(cast::townsman(Act::Idle, look), at(400, 236), on(1))
        .place(cast::townsman(Act::Cheer, look), at(400, 236), from(2))
        .place(part("equals"), at(400, pondY), from(2), popIn(2));
    for (double x : pondX) keeper.place(effects::sparkles(150), at(x, pondY), from(2));
    return keeper.sound(2, "TaDa").stopAt(6);
}

Symbol scene() {
    const Art anyDuck = duck();
    Symbol scene = Symbol::of<Rules>();
    scene.place(part("park"), decor)
        .place(drifting("things/scenery#cloud-small"), at(250, 50), decor)
        .child("keeper", keeper(), decor)
        .child("tick", controls::tickButton(Symbol::of<com::controls::BasicButton>()), at(400, 536).scaled(1.3));
    // A name gives the pond first and the home second, as in duck_0_12. The homes run from the far
    // row to the near one, so nearer ducks are added later and overlap those behind. Duck 0 of
    // pond 0 sits at {146, 228}.
    for (int pond : {0, 1})
        for (int i = 0; i < Rules::DUCK_COUNT; ++i)
            scene.child(numbered("duck_", pond) + numbered("_", i), anyDuck, at(Point{pondX[pond], pondY} + homes[i]),
                        decor);
    return scene;
}

Symbol icon() {
    // The drawing faces left, so the left-hand duck is the flipped one and the two look at each
    // other.
    const Art afloat = Symbol().place(part("ripple")).place(part("swimming"));
    return Symbol()
        .place(part("park"), at(-160, -100).scaled(0.4))
        .place(afloat, at(-42, 48).scaled(0.9).flipped())
        .place(afloat, at(42, 48).scaled(0.9))
        .place(part("equals"), at(0, -42).scaled(0.7));
}

const ActivityEntry entry{"EqualDucks", scene, icon};

} // namespace
} // namespace art
