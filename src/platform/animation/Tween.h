#pragma once

#include <functional>

#include "platform/animation/Curve.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Scheduler.h"

namespace vexa {

class SceneObject;

/// Changes a property from what it is now to a target over some seconds of game time, or of the pausable clock that
/// its object runs on (`SceneObject::SetClock`):
///
///     Tween::Move(coin, purse, 0.5f).Ease(Ease::In).OnFinished({this, &Hud::OnCoinArrived});
///
/// An object has one tween of each kind. A new one replaces the old one and its callback, even from inside that
/// callback. Tweens go on while their object is hidden, and end without a callback when it is destroyed or its clock
/// is cleared.
/// The reference that a start returns is only for setting it up.
class Tween {
public:
    enum class Kind { Position, Scale, Rotation, Alpha, Value, Shake };

    static Tween& Move(SceneObject& object, Vec2 worldPosition, float seconds);
    static Tween& MoveLocal(SceneObject& object, Vec2 localPosition, float seconds);
    static Tween& Scale(SceneObject& object, Vec2 scale, float seconds);
    static Tween& Scale(SceneObject& object, float scale, float seconds) { return Scale(object, Vec2(scale), seconds); }
    /// From the local angle, which is in [0, 360), straight to `degrees`, which may be anything: -360 is a full turn
    /// clockwise from 0.
    static Tween& Rotate(SceneObject& object, float degrees, float seconds);
    /// See `SetAlphaOf`.
    static Tween& Alpha(SceneObject& object, float alpha, float seconds);
    /// Hands each step's number to `set`. The owner is usually a component.
    static Tween& Value(const Trackable& owner, float from, float to, float seconds, Delegate<void(float)> set);
    /// Jolts the object to and fro about its local position, ever less, and leaves it where it was. `strength` is in
    /// local units; each jolt goes back the way the last one came, give or take `randomness` degrees.
    static Tween& Shake(SceneObject& object, float seconds, float strength, float joltsPerSecond = 10,
                        float randomness = 90);

    /// Stops it where it is, without its callback.
    static void Stop(const Trackable& owner, Kind kind);
    static void StopAll(const Trackable& owner);
    static bool IsRunning(const Trackable& owner, Kind kind);

    /// Linear unless set.
    Tween& Ease(Curve curve);
    Tween& Delay(float seconds);
    /// These two repeat for ever.
    Tween& Loop();
    Tween& PingPong();
    /// Rounds every step to whole units.
    Tween& Snap();
    /// Runs after the last step, never inside the call that started the tween.
    Tween& OnFinished(Action callback);

private:
    class Runner;
    enum class Repeat { Once, Loop, PingPong };
    using Setter = std::function<void(Vec2)>;

    static Tween& Start(const Trackable& owner, Kind kind, Vec2 from, Vec2 to, float seconds, Setter set);
    bool IsLive() const { return !mEnded && mOwner.IsAlive() && !mTime.IsCut(); }
    void Advance(float seconds);
    void Apply(float progress) const;
    void Cancel();

    Lifeline mOwner;
    ClockReader mTime;
    Kind mKind = Kind::Value;
    /// A single number travels in x.
    Vec2 mFrom{};
    Vec2 mTo{};
    Setter mSet;
    Curve mCurve;
    Action mOnFinished;
    double mElapsed = 0;
    float mSeconds = 0;
    Repeat mRepeat = Repeat::Once;
    bool mSnaps = false;
    bool mEnded = false;
};

} // namespace vexa
