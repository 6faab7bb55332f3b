#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/stage/Colour.h"
#include "platform/stage/Geometry.h"

#include <string>

struct _RsvgHandle;

namespace platform {

/// One SVG file, whole or as a sheet of parts. A part is a group with an id, drawn about its own origin; the
/// `translate` on that group only lays the sheet out for an editor, and is cancelled.
class SvgSheet {
public:
    /// Throws, naming the file, when it is missing or damaged.
    SvgSheet(std::string path, std::optional<Colour> currentColour);

    bool is(const std::string& path, std::optional<Colour> currentColour) const;
    /// The part of the file's own space that the whole picture covers.
    Rect viewBox() const { return viewBox_; }
    /// Draws one part, or everything when `part` is empty.
    void draw(Canvas& canvas, const std::string& part) const;

private:
    Point placeOnSheet(const std::string& part) const;

    std::string path_;
    std::optional<Colour> colour_;
    std::string source_;
    std::unique_ptr<_RsvgHandle, void (*)(void*)> handle_;
    Rect viewBox_;
};

} // namespace platform
