/*
 * Judges what shows on the stage by geometry, visibility, opacity and masks, without rendering
 * anything. `shownPartOf` is the basis: `seen` asks whether its result is empty, and the searches
 * for pictures and text keep only leaves that pass `seen`. `touchPoint` stands apart and asks the
 * stage which target a press would hit.
 */
#include "players/Sight.h"

#include "platform/base/Trace.h"
#include "platform/device/Device.h"
#include "platform/stage/Runtime.h"
#include "platform/stage/Viewport.h"

#include <algorithm>

namespace players {
namespace {

// Walks up from the node, narrowing the screen's visible area by each mask on the way. Opacities
// multiply: 0.3 inside 0.3 is 0.09, below the limit of 0.1, so the node counts as hidden although
// each value alone would pass.
Rect shownPartOf(const Node& node) {
    if (!node.onStage()) return {};
    const PixelSize screen = runtime().device().screenSize();
    Rect area = Viewport(screen.width, screen.height).visible;
    double alpha = 1;
    for (const Node* each = &node; each; each = each->parent()) {
        alpha *= each->alpha();
        if (!each->visible() || alpha < 0.1) return {};
        if (each->asClip() && each->asClip()->mask()) area = area.intersected(each->asClip()->mask()->stageBounds());
    }
    return area.intersected(node.stageBounds());
}

template <class Leaf>
void gather(const Node& node, std::vector<const Leaf*>& found, const std::function<bool(const Leaf&)>& wanted) {
    // Only a shortcut past hidden branches; `seen` checks each leaf against all its parents,
    // including those above the starting node.
    if (!node.visible()) return;
    if (const auto* leaf = dynamic_cast<const Leaf*>(&node); leaf && wanted(*leaf) && seen(*leaf))
        found.push_back(leaf);
    if (const Clip* clip = node.asClip())
        for (const auto& child : clip->children())
            if (child.get() != clip->mask()) gather(*child, found, wanted);
}

} // namespace

bool seen(const Node& node) {
    return !shownPartOf(node).empty();
}

std::vector<const Picture*> picturesIn(const Node& node, std::string_view namePrefix) {
    std::vector<const Picture*> found;
    gather<Picture>(node, found, [&](const Picture& picture) { return picture.source().name.starts_with(namePrefix); });
    return found;
}

std::vector<std::string> pictureNamesIn(const Node& node, std::string_view namePrefix) {
    std::vector<std::string> names;
    for (const Picture* picture : picturesIn(node, namePrefix)) names.push_back(picture->source().name);
    return names;
}

std::string textIn(const Node& node) {
    std::vector<const TextField*> fields;
    gather<TextField>(node, fields, [](const TextField&) { return true; });
    std::string text;
    for (const TextField* field : fields) text += field->text();
    return text;
}

int numberIn(const Node& node) {
    // Fields are joined without a separator, so "1" and "2" in two fields read as 12.
    const std::string text = textIn(node);
    // `std::stoi` would take "12abc" as 12, so anything but digits is refused first, signs and
    // spaces included. Digits too large for an `int` still make `std::stoi` throw.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        throw Error('"' + node.name() + "\" shows \"" + text + "\", not a number");
    return std::stoi(text);
}

std::optional<Point> touchPoint(const Clip& clip) {
    // Unseen hit areas count, so this goes by the box on the screen and not by what shows.
    const PixelSize screen = runtime().device().screenSize();
    const Rect box = clip.stageBounds().intersected(Viewport(screen.width, screen.height).visible);
    if (box.empty()) return std::nullopt;
    constexpr int rings = 5;
    // Tries the centre, then square rings around it, so the first hit is on the innermost ring
    // that has one. In a box 120 wide the columns are 10 apart and the outermost lies 50 from the
    // centre, inside the edge at 60.
    for (int ring = 0; ring <= rings; ++ring)
        for (int row = -ring; row <= ring; ++row)
            for (int column = -ring; column <= ring; ++column) {
                // Skips the points inside this ring, which earlier rings have tried.
                if (std::max(std::abs(row), std::abs(column)) != ring) continue;
                const Point point = box.centre() + Point{column * box.width, row * box.height} * (0.5 / (rings + 1));
                if (stage().targetAt(point).isWithin(clip)) return point;
            }
    return std::nullopt;
}

} // namespace players
