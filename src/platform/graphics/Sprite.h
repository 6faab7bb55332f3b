#pragma once

#include "platform/graphics/Bitmap.h"

namespace platform {

/// A drawing as pixels, ready to be laid on the screen. Flat artwork is mostly long runs of one colour, so each row is
/// kept as its runs: a backdrop takes a twentieth of the memory of a bitmap, and clear pixels cost nothing at all.
class Sprite {
public:
    /// `area` is where it lies, measured from the drawing's origin, as all coordinates here are.
    explicit Sprite(const PixelRect& area);

    /// Rows are added from the top.
    void addRow(std::span<const std::uint32_t> pixels);
    void recolour(const ColourTransform& transform);
    std::size_t bytes() const;

    /// Whether it is opaque all over the region.
    bool hides(const PixelRect& region) const;
    /// Lays row `y` over `pixels`, the first of which is at `x`. `opacity` is out of 255.
    void blendRow(int x, int y, std::span<std::uint32_t> pixels, std::uint32_t opacity = 255) const;

private:
    struct Run {
        std::uint32_t first : 16;
        std::uint32_t length : 15;
        std::uint32_t flat : 1;

        int storedPixels() const { return flat ? 1 : length; }
    };
    struct Row {
        std::uint32_t firstRun;
        std::uint32_t firstPixel;
        /// Its longest opaque stretch.
        std::uint16_t solidFrom = 0;
        std::uint16_t solidTo = 0;
    };

    void addRun(int first, std::span<const std::uint32_t> pixels, bool flat);
    void findSolidStretch();

    PixelRect area_;
    /// One more than there are, so that each ends where the next begins.
    std::vector<Row> rows_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> pixels_;
};

/// Changes premultiplied pixels' colours, as a colour transform says.
void recolourPixels(std::span<std::uint32_t> pixels, const ColourTransform& transform);
/// Sets every pixel to one value.
void fillPixels(std::span<std::uint32_t> pixels, std::uint32_t pixel);
/// Lays premultiplied pixels over others.
void blendPixels(const std::uint32_t* front, std::span<std::uint32_t> back, std::uint32_t opacity = 255);
/// Thins each pixel to the opacity of the mask's.
void maskPixels(const std::uint32_t* mask, std::span<std::uint32_t> pixels);

} // namespace platform
