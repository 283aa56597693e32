#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace vexa {

/// A point or a direction; y is up. Not zeroed unless written `Vec2{}`.
using Vec2 = glm::vec2;

/// The canvas in design units, and how many of them make one world unit.
inline constexpr Vec2 kCanvasSize{1080, 1920};
inline constexpr float kDesignUnitsPerWorldUnit = 960;

constexpr float Radians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in (-180, 180].
float AngleBetween(float fromDegrees, float toDegrees);
/// The unit vector that is turned counter-clockwise from +x by the angle; exact at right angles.
Vec2 DirectionOf(float degrees);
/// The angle of a direction in [0, 360).
float AngleOf(Vec2 direction);
Vec2 Rotated(Vec2 vector, float degrees);
/// The unit vector; zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
/// Steps towards a target without passing it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

/// An upright rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2-D affine map: where the axes point and where the origin lands.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// The upright rectangle around a mapped one.
    Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; everything then maps to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

/// A colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace vexa
