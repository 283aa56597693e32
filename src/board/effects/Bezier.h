#pragma once

#include <optional>

#include "platform/animation/Curve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Scheduler.h"

namespace vexa {

class GameEffect;

/// Flies its object from one point to another along a bow.
class Bezier final : public Component {
public:
    /// Flies the effect, if there is one, from where it is to a place in the world, bowing to a random side.
    static void Launch(const GameEffect* effect, Vec2 target);

    void Describe(Fields& fields) override;

    /// These two do nothing during a flight. `Upend` flies the same bow from the end to the start.
    void Play();
    void Upend();
    /// Leaves the object where it is, without the callback.
    void Stop() { ifPlay = false; }
    bool IsPlaying() const { return ifPlay; }

    /// The point at the fraction `offect.x` of the way, moved `offect.y` to the right of it.
    static Vec2 GetThirdPoint(Vec2 start, Vec2 end, Vec2 offect);
    static float GetTangentAngle(Vec2 p0, Vec2 p1, Vec2 p2, float t);
    /// A point of the curve of the first, second or third degree.
    static Vec2 GetPoint_1(Vec2 p0, Vec2 p1, float t) { return p0 * (1 - t) + p1 * t; }
    static Vec2 GetPoint_2(Vec2 p0, Vec2 p1, Vec2 p2, float t);
    static Vec2 GetPoint_3(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

    Vec2 mStart{};
    Vec2 mEnd{};
    Action OnPlayFin;

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;
    void UpdatePostion(float t);

    float mTime = 1;
    /// Progress by seconds flown, in place of an even pace. The flight ends when it passes 1.
    std::optional<Curve> mCurve;
    Vec2 mOffset{0.5f, 0};
    bool bAutoPlay = false;
    bool bWorld = true;
    bool bRotate = true;

    Vec2 mFrom{};
    Vec2 mControl{};
    Vec2 mTo{};
    float PlayTime = 0;
    ClockReader mClock;
    bool ifPlay = false;
};

} // namespace vexa
