/*
 * Makes drawings on request and remembers them by a hash of all that shapes them. A picture or
 * text is looked up first and, if new, recorded once and passed through `keep`, which now and then
 * drops what nobody else holds. Parsed sheets wait in a short list ordered by last use, so that
 * several parts can come from one parse. Failures are remembered apart and never swept.
 */
#include "platform/graphics/Gallery.h"

#include "platform/base/Trace.h"
#include "platform/graphics/Hash.h"
#include "platform/graphics/RecordedDrawing.h"
#include "platform/graphics/SvgSheet.h"
#include "platform/graphics/Typesetter.h"

#include <algorithm>
#include <numbers>

namespace platform {
namespace {

constexpr std::size_t sheetsKept = 6;
/// How many drawings may pile up before those that nothing shows are dropped.
constexpr std::size_t spareDrawings = 600;
// Stands for a missing colour in a hash, so it must differ from every colour in use.
constexpr Colour noColour = 0xFFFFFFFF;

class BoxDrawing : public Drawing {
public:
    explicit BoxDrawing(const Box& box) : box_(box) {
        // A 40 by 20 box asked for radius 15 gets 10. Anything larger would turn the core, the box
        // less its radius on each side, inside out.
        box_.radius = std::min({box.radius, box.rect.width / 2, box.rect.height / 2});
    }

    // Hashes the capped radius, so boxes that look the same share an identity.
    std::uint64_t identity() const override {
        const Rect& r = box_.rect;
        return Hash::of(r.x, r.y, r.width, r.height, box_.colour.value_or(noColour), box_.radius);
    }

    Rect bounds() const override { return box_.rect; }
    // Without a colour it is not painted, but `contains` still answers for its shape.
    bool blank() const override { return !box_.colour; }
    bool rectangular() const override { return box_.radius == 0; }

    bool contains(Point point) const override {
        const Rect core = box_.rect.grown(-box_.radius);
        const Point nearest{std::min(std::max(point.x, core.x), core.right()),
                            std::min(std::max(point.y, core.y), core.bottom())};
        // A point is inside if it lies within the radius of the core. In a 40 by 20 box at the
        // origin with radius 10, the core runs from (10, 10) to (30, 10), so (2, 2) is 11.3 away
        // and falls outside the rounded corner.
        return box_.rect.contains(point) && distance(point, nearest) <= box_.radius;
    }

    void paint(Canvas& canvas) const override {
        constexpr double quarter = std::numbers::pi / 2;
        const Rect core = box_.rect.grown(-box_.radius);
        // Cairo joins each arc to the next with a straight side. With y pointing down the angles
        // run clockwise, and at radius 0 the arcs shrink to the corners of a plain rectangle.
        cairo_arc(canvas, core.right(), core.bottom(), box_.radius, 0, quarter);
        cairo_arc(canvas, core.x, core.bottom(), box_.radius, quarter, 2 * quarter);
        cairo_arc(canvas, core.x, core.y, box_.radius, 2 * quarter, 3 * quarter);
        cairo_arc(canvas, core.right(), core.y, box_.radius, 3 * quarter, 4 * quarter);
        const auto [red, green, blue] = channels(box_.colour.value_or(0));
        cairo_set_source_rgb(canvas, red, green, blue);
        cairo_fill(canvas);
    }

private:
    Box box_;
};

/// What stands for a picture that cannot be read.
class Nothing : public Drawing {
public:
    explicit Nothing(std::uint64_t identity) : identity_(identity) {}

    std::uint64_t identity() const override { return identity_; }
    Rect bounds() const override { return {}; }
    bool blank() const override { return true; }
    bool contains(Point) const override { return false; }
    void paint(Canvas&) const override {}

private:
    std::uint64_t identity_;
};

} // namespace

Gallery::Gallery(std::string picturesFolder, const std::string& fontFolder)
    : folder_(std::move(picturesFolder)), typesetter_(std::make_unique<Typesetter>(fontFolder)),
      sweepAt_(spareDrawings) {}

// Defined here because the header only declares `SvgSheet` and `Typesetter`, and their owners need
// the whole types to delete them.
Gallery::~Gallery() = default;

std::string Gallery::defaultFontFolder() {
    return GLIMMET_FONT_FOLDER;
}

std::shared_ptr<const Drawing> Gallery::picture(const PictureName& picture) {
    const auto identity = Hash::of(picture.name, picture.colour.value_or(noColour));
    if (const auto known = drawings_.find(identity); known != drawings_.end()) return known->second;
    if (const auto known = unreadable_.find(identity); known != unreadable_.end()) return known->second;
    // "toys#ball" asks for part "ball" of the file "toys"; a name without the mark is all file.
    const auto mark = picture.name.find('#');
    const std::string file = picture.name.substr(0, mark);
    const std::string part = mark == std::string::npos ? "" : picture.name.substr(mark + 1);
    try {
        // A file that failed before goes straight to the empty drawing, neither read nor reported
        // again.
        if (!unreadableFiles_.contains(file)) {
            const SvgSheet& source = sheet(file, picture.colour);
            // The recording runs the lambda before its constructor returns, so the references it
            // captures are still good, even though a later call may drop the sheet.
            return keep(
                std::make_shared<RecordedDrawing>(identity, [&](Canvas& canvas) { source.draw(canvas, part); }));
        }
    } catch (const Error& error) {
        // A sheet that fails as it draws may fail so for each of its parts.
        if (told_.emplace(error.what()).second) report(error.what());
    }
    // Nothing is drawn in its place, and it is not looked for again. A button still has the hit area of its symbol.
    return unreadable_.emplace(identity, std::make_shared<Nothing>(identity)).first->second;
}

std::shared_ptr<const Drawing> Gallery::box(const Box& box) {
    return std::make_shared<BoxDrawing>(box);
}

std::shared_ptr<const Drawing> Gallery::text(const std::string& text, const TextStyle& style) {
    // The width counts only when the text wraps, so unwrapped texts that differ in nothing else
    // share one recording.
    const auto identity = Hash::of(text, style.size, style.colour, int{style.bold}, static_cast<int>(style.align),
                                   style.spacing, style.wrap ? style.width : -1, style.outline, style.outlineColour);
    if (const auto known = drawings_.find(identity); known != drawings_.end()) return known->second;
    return keep(
        std::make_shared<RecordedDrawing>(identity, [&](Canvas& canvas) { typesetter_->draw(canvas, text, style); }));
}

Rect Gallery::measure(const std::string& text, const TextStyle& style) {
    return typesetter_->measure(text, style);
}

const SvgSheet& Gallery::sheet(const std::string& file, std::optional<Colour> colour) {
    const std::string path = folder_ + '/' + file + ".svg";
    // A sheet found moves to the back: asking for A in A, B, C leaves B, C, A. The front is thus
    // the one unused for longest.
    const auto known = std::ranges::find_if(sheets_, [&](const auto& each) { return each->is(path, colour); });
    if (known != sheets_.end())
        std::rotate(known, known + 1, sheets_.end());
    else
        try {
            sheets_.push_back(std::make_unique<SvgSheet>(path, colour));
        } catch (const Error&) {
            // Noted before the error goes on to `picture`. Only a failure to load condemns the
            // whole file; one while drawing a part leaves the others to be tried.
            unreadableFiles_.insert(file);
            throw;
        }
    if (sheets_.size() > sheetsKept) sheets_.erase(sheets_.begin());
    return *sheets_.back();
}

std::shared_ptr<const Drawing> Gallery::keep(std::shared_ptr<const Drawing> drawing) {
    if (drawings_.size() >= sweepAt_) {
        // A count of 1 means that only this map still holds the drawing. The new one is added
        // after the sweep, so it cannot be caught by it.
        std::erase_if(drawings_, [](const auto& entry) { return entry.second.use_count() == 1; });
        // If 150 survive, the next sweep waits for 750, so a large scene in use does not cause one
        // at every addition.
        sweepAt_ = drawings_.size() + spareDrawings;
    }
    drawings_.emplace(drawing->identity(), drawing);
    return drawing;
}

} // namespace platform
