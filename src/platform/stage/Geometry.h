#pragma once

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}
double distance(Point a, Point b);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    bool contains(const Rect& other) const;
    bool overlaps(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect map(const Rect& r) const;
    /// Nothing when the map flattens the plane.
    std::optional<Matrix> inverse() const;

    bool operator==(const Matrix&) const = default;
};

/// The map that applies `inner` first.
Matrix operator*(const Matrix& outer, const Matrix& inner);

/// Where a thing stands in its parent and how it is held. Rotation is in degrees, clockwise.
struct Pose {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;

    constexpr Pose moved(double dx, double dy) const { return *this + Pose{.x = dx, .y = dy}; }
    constexpr Pose scaled(double factor) const { return stretched(factor, factor); }
    constexpr Pose stretched(double sx, double sy) const { return *this + Pose{.scaleX = sx, .scaleY = sy}; }
    constexpr Pose flipped() const { return stretched(-1, 1); }
    constexpr Pose turned(double degrees) const { return *this + Pose{.rotation = degrees}; }
    constexpr Pose faded(double opacity) const { return *this + Pose{.alpha = opacity}; }
    constexpr Point position() const { return {x, y}; }
    Matrix matrix() const;

    /// Lays a change over a pose: positions and rotations add, scales and alphas multiply.
    constexpr Pose operator+(const Pose& by) const {
        return {x + by.x, y + by.y, scaleX * by.scaleX, scaleY * by.scaleY, rotation + by.rotation, alpha * by.alpha};
    }
};

constexpr Pose at(double x, double y) {
    return {.x = x, .y = y};
}
constexpr Pose at(Point p) {
    return at(p.x, p.y);
}

} // namespace platform
