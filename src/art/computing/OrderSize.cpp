// Order size: bedtime in a moonlit wood, where owls on a log go up to their nests along a bough.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/things/Effects.h"
#include "com/games/computing/ICT_OrderSize.h"
#include "com/tools/CustomMovieClip.h"

#include <algorithm>
#include <numeric>

namespace art {
namespace {

using Rules = com::games::ICT_OrderSize;

/// At every level each owl is at least a sixth bigger than the one before.
constexpr std::array<double, Rules::sizeCount> scales{0.36, 0.427, 0.465, 0.506, 0.6, 0.711, 0.775, 0.843, 1};
constexpr double boughY = 276;
constexpr double logY = 502;

struct Layout {
    double scale, spacing;
    /// The middles of the first and the last nest.
    double firstNest, lastNest;
};
// Far enough in from the edges for the owls' flapping wings.
constexpr std::array<Layout, 3> layouts{{{1.08, 190, 150, 640}, {1.08, 142, 70, 650}, {0.95, 108, 50, 670}}};

/// A nest's straw reaches this far to either side of its middle, in its owl's units.
constexpr double nestHalfWidth = 69;

/// The nests' x. Each gap is first wide enough that neither nest reaches an owl let go anywhere over the other, since
/// the nests are tried from left to right and the small ones would otherwise take an owl let go over the near edge
/// of the next. The rest of the bough is shared out in proportion to the owls on either side of each gap, so that
/// the small ones sit close together and the big ones have room to spread their wings.
std::vector<double> nestsAlong(const Layout& layout, const std::vector<int>& sizes) {
    std::vector<double> apart;
    std::vector<double> shares;
    for (size_t i = 1; i < sizes.size(); ++i) {
        const double wider = std::max(scales[sizes[i - 1]], scales[sizes[i]]);
        apart.push_back(Rules::slotReach.x + nestHalfWidth * wider * layout.scale);
        shares.push_back(scales[sizes[i - 1]] + scales[sizes[i]]);
    }
    const double spare = layout.lastNest - layout.firstNest - std::reduce(apart.begin(), apart.end());
    const double stretch = spare / std::reduce(shares.begin(), shares.end());
    std::vector<double> xs{layout.firstNest};
    for (size_t i = 0; i < apart.size(); ++i) xs.push_back(xs.back() + apart[i] + shares[i] * stretch);
    return xs;
}

// A figure's three celebrations follow its held pose.
constexpr int celebrationLength = 22;
constexpr int leap = Rules::heldFrame + 1;
constexpr int dance = leap + celebrationLength;
constexpr int tumble = dance + celebrationLength;
constexpr int end = tumble + celebrationLength;

Art part(const std::string& name) {
    return "computing/owls#" + name;
}

Symbol owl(const Art& wing, const Art& eyes, const char* beak) {
    return Symbol()
        .place(part("body"))
        .place(wing, at(44, -88))
        .place(wing, at(-44, -88).flipped())
        .place(eyes, at(0, -114))
        .place(part(beak), at(0, -98));
}

Symbol stillOwl() {
    return owl(part("wing"), part("eyes"), "beak");
}

Symbol restingOwl(int size) {
    const int blink = 4 + size * 17 % 45;
    const Symbol eyes = Symbol()
                            .place(part("eyes"), during(1, blink - 1))
                            .place(part("eyes-shut"), during(blink, blink + 1))
                            .place(part("eyes"), during(blink + 2, 54));
    return owl(part("wing"), eyes, "beak");
}

Symbol flappingOwl(const char* eyes) {
    return owl(looping(4, part("wing"), at(0, 0).turned(-70), sway(34, 4)), part(eyes), "beak-open");
}

Symbol figure(int size) {
    // Held by its middle, so that it can turn head over heels.
    const Symbol centred = Symbol().place(flappingOwl("eyes-happy"), at(0, 80));
    Symbol self = Symbol::of<com::tools::CustomMovieClip>();
    self.stopAt(Rules::standingFrame)
        .place(restingOwl(size), during(1, Rules::heldFrame - 1))
        .place(flappingOwl("eyes"), on(Rules::heldFrame))
        .place(flappingOwl("eyes-happy"), during(leap, tumble - 1), hop(leap, dance - 1, 44, 2),
               between(dance, tumble - 2, sway(14, 7)))
        .place(centred, at(0, -80), during(tumble, end - 1), fly(tumble + 2, tumble + 14, {}, 50),
               turn(tumble + 3, tumble + 13, 360, Ease::InOut), squash(tumble + 14));
    for (int i = 0; i < Rules::celebrations; ++i) {
        const int first = leap + i * celebrationLength;
        self.segment(first, first + celebrationLength - 1, numbered("celebrate", i))
            .place(effects::sparkles(100), at(0, -90), during(first + 8, first + 18));
    }
    return self.label(leap + 2, "jump").label(dance + 2, "gen1").label(dance + 12, "gen2").label(tumble + 2, "woo");
}

/// Where in its own clip an owl is drawn, as it stands on the point that it is measured from.
Symbol anyOwl(Point drawnAt = {}) {
    return Symbol().stopAt(1).repeat(Rules::sizeCount, [&](Symbol& self, int size) {
        const Pose pose = at(drawnAt);
        self.place(hitArea({-44, -84, 88, 92}), pose, on(size + 1))
            .child(numbered("creature", size), figure(size), pose.scaled(scales[size]), on(size + 1));
    });
}

void layOut(Symbol& scene, int level) {
    const Layout layout = layouts[level];
    const std::vector<int> sizes = Rules::order(level);
    const int count = static_cast<int>(sizes.size());
    const Option frame = on(level + 1);
    const Art creature = anyOwl();
    // A slot reaches as far above as below a point a little under its own place. The slot stands that much above its
    // nest and draws its owl that much lower, so that an owl let go just where it would sit in the nest is in the
    // middle of the reach, and one let go beside or above the nest is out of it.
    const Art slot = anyOwl(Rules::slotSag * (1 / layout.scale));
    const std::vector<double> nests = nestsAlong(layout, sizes);
    for (int i = 0; i < count; ++i) {
        const Pose bough = at(nests[i], boughY).scaled(layout.scale);
        const Pose nest = bough.scaled(scales[sizes[i]]);
        const Pose place = at(Point{nests[i], boughY} - Rules::slotSag).scaled(layout.scale);
        if (i == 0 || i == count - 1) scene.child(numbered("ghost", i), part("ghost"), nest, frame, decor);
        scene.place(part("nest-back"), nest, frame, decor)
            .child(numbered("answer", i), slot, place, frame, decor)
            .place(part("nest"), nest, frame, decor);
    }
    for (int i = 0; i < count; ++i)
        scene.child(numbered("creature", i), creature, at(spread(i, count, layout.spacing), logY).scaled(layout.scale),
                    frame);
}

Symbol scene() {
    constexpr std::array<Point, 6> fireflies{{{-150, 380}, {30, 350}, {250, 120}, {560, 340}, {770, 370}, {950, 400}}};
    return Symbol::of<Rules>()
        .place("computing/night-wood#wood", decor)
        .repeat(std::ssize(fireflies),
                [&](Symbol& self, int i) {
                    self.place(bobbing("computing/night-wood#firefly", 9, 30), at(fireflies[i]), startingAt(1 + 5 * i),
                               decor);
                })
        .place(cast::worm(Act::Sleep), at(560, 592).scaled(0.55), decor)
        .repeat(3, layOut);
}

Symbol icon() {
    return Symbol()
        .place("computing/night-wood#wood", at(-110, -118).scaled(0.6))
        .place(stillOwl(), at(-58, 52).scaled(0.28))
        .place(stillOwl(), at(-18, 52).scaled(0.42))
        .place(stillOwl(), at(41, 52).scaled(0.62));
}

const ActivityEntry entry{"OrderSize", scene, icon};

} // namespace
} // namespace art
