#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/stage/Geometry.h"

namespace platform {

/// A sprite over `area`, sampled bilinearly from `source`, whose outermost pixels must be clear. `toSource` maps the
/// sprite's coordinates to the source's. On flat artwork this is several times quicker than Cairo's general filter.
Sprite resample(const Bitmap& source, const Matrix& toSource, const PixelRect& area);
/// Row `y` of what `resample` would make, from column `x` for as many pixels as `line` holds, pixel for pixel the same.
void resampleRow(const Bitmap& source, const Matrix& toSource, const PixelRect& area, int x, int y,
                 std::span<std::uint32_t> line);

} // namespace platform
