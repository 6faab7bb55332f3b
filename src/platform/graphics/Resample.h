#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/stage/Geometry.h"

namespace platform {

/// Fills a blank `target` from `source`, bilinearly. `toSource` maps the target's pixel coordinates to the source's,
/// whose outermost pixels must be clear. On flat artwork this is several times quicker than Cairo's general filter.
void resample(const Bitmap& source, Bitmap& target, const Matrix& toSource);

} // namespace platform
