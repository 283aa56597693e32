/*
 * Works out angles in degrees, directions and affine maps. Angles are first brought into one turn
 * by WrapAngle, so later code compares against a single range.
 */
#include "platform/base/Math.h"

namespace vexa {

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-9 rounds to 360 in the sum, which lies outside the range,
    // so it becomes 0.
    return wrapped < 360 ? wrapped : 0;
}

float AngleBetween(float fromDegrees, float toDegrees) {
    const float turn = WrapAngle(toDegrees - fromDegrees);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

Vec2 DirectionOf(float degrees) {
    const float angle = WrapAngle(degrees);
    // Sine and cosine of a rounded pi leave small residues at right angles, so these four are
    // answered directly.
    if (angle == 0)
        return {1, 0};
    if (angle == 90)
        return {0, 1};
    if (angle == 180)
        return {-1, 0};
    if (angle == 270)
        return {0, -1};
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

float AngleOf(Vec2 direction) {
    return WrapAngle(Degrees(std::atan2(direction.y, direction.x)));
}

Vec2 Rotated(Vec2 vector, float degrees) {
    return Affine::From({}, degrees, {1, 1}).Vector(vector);
}

Vec2 Normalized(Vec2 vector) {
    constexpr float kShortest = 1e-9f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vec2{};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 axis = degrees == 0 ? Vec2{1, 0} : DirectionOf(degrees);
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both mapped sides: 4 by 2 turned by 90 degrees gives 2
    // by 4.
    return Rect::Around(Point(rect.Center()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = Cross(x, y);
    if (determinant == 0)
        return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // Uses the inverted axes, so they must be set first.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

} // namespace vexa
