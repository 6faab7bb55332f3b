#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/stage/Drawing.h"

#include <functional>

namespace platform {

/// A drawing kept as Cairo's own list of strokes and fills, to be replayed sharply at any size.
class RecordedDrawing : public Drawing {
public:
    RecordedDrawing(std::uint64_t identity, const std::function<void(Canvas&)>& draw);

    std::uint64_t identity() const override { return identity_; }
    Rect bounds() const override { return bounds_; }
    bool contains(Point point) const override;
    void paint(Canvas& canvas) const override;

private:
    std::uint64_t identity_;
    Surface recording_;
    Rect bounds_;
};

} // namespace platform
