/*
 * Turns strings into positioned glyphs and paints them as filled and optionally stroked paths.
 * Both `measure` and `draw` go through `setLines`, which breaks the text and has `setLine` place
 * each line's glyphs from x = 0, so the measured box and the painted text agree on breaks and
 * widths. Alignment and baselines are added last. The two fonts are loaded once, at a large
 * reference size, and advances are scaled down to the style's size.
 */
#include "platform/graphics/Typesetter.h"

#include "platform/base/Trace.h"

#include <cairo-ft.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace platform {
namespace {

/// Glyphs are measured at this size and scaled.
constexpr double referenceSize = 1000;
// In ems. Andika's own leading leaves room for stacked accents that we never set.
constexpr double lineHeight = 1.25;
// The box starts this far above the first baseline, which leaves 0.3 em of each line below it.
constexpr double ascent = 0.95;

double leftEdge(double width, Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? -width / 2 : -width;
}

void setColour(Canvas& canvas, Colour colour) {
    const auto [red, green, blue] = channels(colour);
    cairo_set_source_rgb(canvas, red, green, blue);
}

FT_Library freeType() {
    // Never closed: Cairo's font cache holds faces until the process ends.
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    return library;
}

} // namespace

Typesetter::Typesetter(const std::string& fontFolder)
    : regular_(load(fontFolder + "/Andika-Regular.ttf")), bold_(load(fontFolder + "/Andika-Bold.ttf")) {}

Typesetter::Font Typesetter::load(const std::string& path) {
    FT_Face file = nullptr;
    if (FT_New_Face(freeType(), path.c_str(), 0, &file) != 0)
        throw Error("The font " + path + " is missing or damaged");
    const std::unique_ptr<cairo_font_face_t, CairoDeleter> face(
        cairo_ft_font_face_create_for_ft_face(file, FT_LOAD_NO_HINTING));
    // Cairo needs the FreeType face for as long as its own face lives, so the closing is tied to
    // that face as user data. The key counts by its address, hence the static.
    static const cairo_user_data_key_t owner{};
    cairo_font_face_set_user_data(face.get(), &owner, file,
                                  [](void* data) { FT_Done_Face(static_cast<FT_Face>(data)); });

    const std::unique_ptr<cairo_font_options_t, void (*)(cairo_font_options_t*)> options(cairo_font_options_create(),
                                                                                         cairo_font_options_destroy);
    // Hinted metrics would be rounded to whole units; without them, advances scale evenly to any
    // size.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    const cairo_matrix_t size{referenceSize, 0, 0, referenceSize, 0, 0};
    const cairo_matrix_t identity{1, 0, 0, 1, 0, 0};
    // The scaled font holds its own reference to the face, so `face` may let go on return.
    return {cairo_scaled_font_create(face.get(), &size, &identity, options.get()), cairo_scaled_font_destroy};
}

Typesetter::Line Typesetter::setLine(const std::string& text, const TextStyle& style) const {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font(style), 0, 0, text.c_str(), -1, &glyphs, &count, nullptr, nullptr,
                                         nullptr) != CAIRO_STATUS_SUCCESS)
        throw Error("Cannot set the text \"" + text + '"');
    Line line{{glyphs, glyphs + count}};
    cairo_glyph_free(glyphs);
    for (cairo_glyph_t& glyph : line.glyphs) {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font(style), &glyph, 1, &extents);
        // The position from Cairo is at reference size and is replaced. At size 20 with spacing 1,
        // an advance of 600 moves the next glyph on by 12 + 1 = 13.
        glyph.x = line.width;
        line.width += extents.x_advance * style.size / referenceSize + style.spacing;
    }
    // Spacing belongs between glyphs, so the one after the last is taken back. An empty line stays
    // at width 0.
    if (count > 0) line.width -= style.spacing;
    return line;
}

// A blank paragraph still gives a line and takes up height, but empty text gives none, and a
// newline at the very end adds none.
std::vector<Typesetter::Line> Typesetter::setLines(const std::string& text, const TextStyle& style) const {
    std::vector<Line> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (style.wrap) {
            // The paragraph is emptied into the word stream, and the same string then gathers the
            // current line. Runs of spaces collapse to one.
            std::istringstream words(std::exchange(paragraph, {}));
            for (std::string word; words >> word;) {
                // A line is broken before the word that would overflow it. A single word wider
                // than the limit gets a line to itself, uncut.
                if (!paragraph.empty() && setLine(paragraph + ' ' + word, style).width > style.width)
                    lines.push_back(setLine(std::exchange(paragraph, {}), style));
                paragraph += paragraph.empty() ? word : ' ' + word;
            }
        }
        lines.push_back(setLine(paragraph, style));
    }
    return lines;
}

Rect Typesetter::measure(const std::string& text, const TextStyle& style) const {
    const auto lines = setLines(text, style);
    const double width = lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
    // Three lines at size 20 give a box from -19 down, 3 * 1.25 * 20 = 75 high. The outline is not
    // counted.
    return {leftEdge(width, style.align), -ascent * style.size, width,
            static_cast<double>(lines.size()) * lineHeight * style.size};
}

void Typesetter::draw(Canvas& canvas, const std::string& text, const TextStyle& style) const {
    cairo_set_scaled_font(canvas, font(style));
    // Setting the scaled font also sets its size of 1000, so the real size must come after it.
    cairo_set_font_size(canvas, style.size);
    double baseline = 0;
    for (Line& line : setLines(text, style)) {
        for (cairo_glyph_t& glyph : line.glyphs) {
            glyph.x += leftEdge(line.width, style.align);
            glyph.y = baseline;
        }
        cairo_glyph_path(canvas, line.glyphs.data(), static_cast<int>(line.glyphs.size()));
        baseline += lineHeight * style.size;
    }
    if (style.outline > 0) {
        setColour(canvas, style.outlineColour);
        // A stroke straddles the edge and the fill then covers its inner half, so an outline of 3
        // needs a stroke of 6. The path is preserved for that fill.
        cairo_set_line_width(canvas, 2 * style.outline);
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(canvas);
    }
    setColour(canvas, style.colour);
    cairo_fill(canvas);
}

} // namespace platform
