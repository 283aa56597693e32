/*
 * Traces a shot by casting a circle of the ball's radius and draws each stretch as a segment.
 * Segments are kept between calls and redrawn, and those that a shorter path does not need are
 * hidden, not destroyed. Clear alone removes them.
 */
#include "game/turn/AimPreview.h"

#include "board/balls/BallKinds.h"
#include "game/Game_Normal.h"
#include "platform/physics/Physics.h"

namespace vexa {
namespace {

constexpr float kLowestAngle = 7;
/// How much of the normal line's bounce is shown, in design units.
constexpr int kBounceLength = 280;
constexpr size_t kGoldSegments = 4;
constexpr float kReach = 1000;

} // namespace

Vec2 ClampAim(Vec2 direction) {
    // Taking the height as positive keeps the angle between 0 and 180, so a flat shot to the left
    // clamps to 173 degrees and one to the right to 7.
    const float angle = Degrees(std::atan2(std::abs(direction.y), direction.x));
    const float clamped = std::clamp(angle, kLowestAngle, 180 - kLowestAngle);
    return clamped == angle ? Normalized(direction) : DirectionOf(clamped);
}

void AimPreview::DrawNormalLine(Vec2 start, Vec2 direction) {
    const float radius = mGame.ShootBall()->Radius();
    // Only walls are in the mask, which is why this line passes through bricks.
    const auto wall = Physics::Get().CircleCast(start, radius, direction, kReach, LayerMask{"Border"});
    if (!wall)
        return HideFrom(0);
    // The ball's centre at the moment of contact lies one radius off the surface; the bounce
    // starts from there.
    const Vec2 contact = wall->point + wall->normal * radius;
    Segment(0).DrawLine(start, contact, mGame.LineRoot(), 0);

    const Vec2 bounce = glm::reflect(direction, wall->normal);
    const auto next = Physics::Get().CircleCast(contact, radius, bounce, kReach, LayerMask{"Border", "Recycle"});
    if (!next)
        return HideFrom(1);
    Segment(1).DrawLine(contact, next->point, mGame.LineRoot(), kBounceLength);
    HideFrom(2);
}

void AimPreview::DrawGoldLine(Vec2 start, Vec2 direction) {
    const float radius = mGame.ShootBall()->Radius();
    const Layer returnLine("Recycle");
    const LayerMask solid{"Border", "Brick", "Recycle"};
    size_t drawn = 0;
    for (bool last = false; !last; ++drawn) {
        const auto hit = Physics::Get().CircleCast(start, radius, direction, kReach, solid);
        if (!hit)
            break;
        const Vec2 contact = hit->point + hit->normal * radius;
        // The path ends at the fourth segment, after three bounces, or earlier where it meets the
        // return line.
        last = drawn + 1 == kGoldSegments || hit->object->GetLayer() == returnLine;
        Segment(drawn).DrawGoldLine(start, contact, mGame.LineRoot(), last);
        start = contact;
        direction = glm::reflect(direction, hit->normal);
    }
    HideFrom(drawn);
}

void AimPreview::Clear() {
    for (AimLine& line : mLines)
        line.DestroyLine();
    mLines.clear();
}

AimLine& AimPreview::Segment(size_t index) {
    // Adds at most one segment, so indices must be asked for in order from 0.
    return index < mLines.size() ? mLines[index] : mLines.emplace_back();
}

void AimPreview::HideFrom(size_t index) {
    for (; index < mLines.size(); ++index)
        mLines[index].ShowLine(false);
}

} // namespace vexa
