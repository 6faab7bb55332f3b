#pragma once

#include "platform/graphics/Bitmap.h"

namespace lab {

/// Pictures of one size in a grid, each with a caption under it. Captions need a runtime.
class ContactSheet {
public:
    void add(platform::Bitmap picture, const std::string& caption);
    void save(const std::string& path, int columns) const;

private:
    std::vector<platform::Bitmap> cells_;
};

} // namespace lab
