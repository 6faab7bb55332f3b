/*
 * Loads an SVG file once and draws from it many times, either whole or one group at a time. The
 * constructor reads the text, puts a real colour in place of the colour keyword, and parses the
 * result with librsvg. The text is kept beside the parsed handle because `draw` searches it for
 * the group's layout offset, which it then cancels on the canvas.
 */
#include "platform/graphics/SvgSheet.h"

#include "platform/base/Trace.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace platform {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("The picture " + path + (std::filesystem::exists(path) ? " cannot be read" : " is missing"));
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void fixCurrentColour(std::string& source, Colour colour) {
    // Each keyword becomes six padded digits, so the colour 0xff00 is written as #00ff00. The
    // search goes on from the replacement, which cannot contain the keyword itself.
    constexpr std::string_view keyword = "currentColor";
    std::ostringstream hex;
    hex << '#' << std::hex << std::setw(6) << std::setfill('0') << colour;
    for (auto at = source.find(keyword); at != std::string::npos; at = source.find(keyword, at))
        source.replace(at, keyword.size(), hex.str());
}

/// The library's own words on what is wrong go to the trace, for whoever mends the file.
[[noreturn]] void failAsDamaged(const std::string& path, GError* error) {
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
    trace("The picture " + path + ": " + (error ? error->message : "it has no viewBox"));
    throw Error("The picture " + path + " is damaged");
}

} // namespace

SvgSheet::SvgSheet(std::string path, std::optional<Colour> currentColour)
    : path_(std::move(path)), colour_(currentColour), source_(readFile(path_)), handle_(nullptr, g_object_unref) {
    if (colour_) fixCurrentColour(source_, *colour_);
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source_.c_str()), source_.size(), &error));
    if (!handle_) failAsDamaged(path_, error);
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle_.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    // `draw` uses this box as its viewport, so a picture without one is refused here.
    if (!hasViewBox) failAsDamaged(path_, nullptr);
    viewBox_ = {viewBox.x, viewBox.y, viewBox.width, viewBox.height};
}

bool SvgSheet::is(const std::string& path, std::optional<Colour> currentColour) const {
    return path == path_ && currentColour == colour_;
}

void SvgSheet::draw(Canvas& canvas, const std::string& part) const {
    const Point place = part.empty() ? Point{} : placeOnSheet(part);
    // A group at translate(120,40) is drawn with the canvas moved by (-120,-40), which puts its
    // own origin at the caller's. The move stays on the canvas afterwards, so a caller that draws
    // more must save and restore around this.
    cairo_translate(canvas, -place.x, -place.y);
    const std::string id = '#' + part;
    const RsvgRectangle viewBox{viewBox_.x, viewBox_.y, viewBox_.width, viewBox_.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(handle_.get(), canvas, part.empty() ? nullptr : id.c_str(), &viewBox, &error))
        failAsDamaged(path_, error);
}

Point SvgSheet::placeOnSheet(const std::string& part) const {
    // This is a plain text search: the id must follow a space and stand in double quotes.
    const auto id = source_.find(" id=\"" + part + '"');
    if (id == std::string::npos) throw Error("The picture " + path_ + " has no part \"" + part + '"');
    const auto tagStart = source_.rfind('<', id);
    std::string tag = source_.substr(tagStart, source_.find('>', id) - tagStart);

    constexpr std::string_view opening = " transform=\"translate(";
    const auto numbers = tag.find(opening);
    if (numbers == std::string::npos) return {};
    // Both "12,5" and "12 5" are then read alike, and a lone "12" leaves y at zero.
    std::ranges::replace(tag, ',', ' ');
    Point place;
    std::istringstream(tag.substr(numbers + opening.size())) >> place.x >> place.y;
    return place;
}

} // namespace platform
