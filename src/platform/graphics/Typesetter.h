#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/stage/Drawing.h"

#include <vector>

namespace platform {

/// Sets text in Andika, as outlines, so that it scales and turns like any other drawing.
class Typesetter {
public:
    /// Throws when the font is missing.
    explicit Typesetter(const std::string& fontFolder);

    Rect measure(const std::string& text, const TextStyle& style) const;
    void draw(Canvas& canvas, const std::string& text, const TextStyle& style) const;

private:
    using Font = std::unique_ptr<cairo_scaled_font_t, void (*)(cairo_scaled_font_t*)>;
    struct Line {
        std::vector<cairo_glyph_t> glyphs;
        double width = 0;
    };

    static Font load(const std::string& path);
    cairo_scaled_font_t* font(const TextStyle& style) const { return (style.bold ? bold_ : regular_).get(); }
    Line setLine(const std::string& text, const TextStyle& style) const;
    std::vector<Line> setLines(const std::string& text, const TextStyle& style) const;

    Font regular_;
    Font bold_;
};

} // namespace platform
