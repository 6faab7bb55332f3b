/*
 * Turns poses into matrices, multiplies and inverts them, and carries boxes through them. Each
 * result depends on the values passed in alone, so no call needs an earlier one. A box without
 * width or height counts as nothing: it adds nothing to a union and overlaps nothing.
 */
#include "platform/stage/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

bool Rect::overlaps(const Rect& other) const {
    return !intersected(other).empty();
}

Rect Rect::united(const Rect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Boxes that merely touch give the zero box, since 0 to 10 and 10 to 20 share a width of 0.
Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect shared{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return shared.empty() ? Rect{} : shared;
}

Rect Matrix::map(const Rect& r) const {
    const Point corner = map(Point{r.x, r.y});
    // An edge that runs left or up after mapping pulls the corner with it. With a = -1, a box at x
    // 10 of width 20 has its corner mapped to -10, then pulled to -30, and is still 20 wide.
    return {corner.x + std::min(a * r.width, 0.0) + std::min(c * r.height, 0.0),
            corner.y + std::min(b * r.width, 0.0) + std::min(d * r.height, 0.0),
            std::abs(a * r.width) + std::abs(c * r.height), std::abs(b * r.width) + std::abs(d * r.height)};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    // This turns away NaN, infinite and subnormal determinants as well as zero, before anything is
    // divided by them.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer.map(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

Matrix Pose::matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    // Quarter turns must be exact, or boxes gain a hair's breadth and upright pictures blur.
    const auto snapped = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
    // The cosine of 90 degrees comes out near 6e-17 and is snapped to 0.
    const double cosine = snapped(std::cos(rotation * std::numbers::pi / 180));
    const double sine = snapped(std::sin(rotation * std::numbers::pi / 180));
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

} // namespace platform
